# Puts an older save in place of the store while the game plays errands.play: right after one of the game's calls on
# the store or its log, for each of those calls in turn, the game is stopped, the older save is renamed over the store
# (or, in a second round, written over it in place) and the game goes on to the end. The next start must have all that
# the game printed last, and the older save must lie beside the store.

# trace_store NAME TRACE [TRACER_OPTION...]: the game's calls on the store of folder NAME, while it plays errands.play.
trace_store() {
    local data=$PWD/$1 trace=$2
    shift 2
    strace -qq -o "$trace" -P "$data/prefs.db" -P "$data/prefs.db-wal" -e trace=%file,%desc "$@" \
        "$driver" --data-dir "$data" --cloud-dir "$data/cloud" "$here/errands.play"
}

# The places to stop at, as `CALL ORDINAL` lines: after each call, but only after the last of looks that follow each
# other, since a save put in place between two of them meets the same next look. Those from the game's last look on
# are left out: a save put in place after it is one put in place after the game has ended.
stopping_points() {
    awk -F'(' '$1 != "---" { name[++count] = $1 }
        END {
            for (last = count; last > 1 && !(name[last] == "fdatasync" && name[last - 1] == "newfstatat"); --last);
            for (end = last; end > 1 && name[end - 1] == "newfstatat"; --end);
            for (i = 1; i < end; ++i) {
                ++ordinal[name[i]];
                if (name[i] != "newfstatat" || name[i + 1] != "newfstatat") print name[i], ordinal[name[i]];
            }
        }' "$1"
}

child_of() {
    local children
    children=$(<"/proc/$1/task/$1/children")
    echo "${children%% *}"
}

# replace_and_check NAME renamed|written CALL ORDINAL
replace_and_check() {
    local name=$1 how=$2 data=$PWD/$1 tracer game
    cp -r prepared "$name"
    cp prepared/prefs.db "$name.older"
    trace_store "$name" "$name.trace" -e inject="$3:signal=SIGSTOP:when=$4" >"$name.seen" 2>"$name.err" &
    tracer=$!
    until grep -q '^--- stopped by SIGSTOP' "$name.trace" 2>/dev/null; do
        kill -0 $tracer 2>/dev/null || { touch "$name.unreached" && wait $tracer && return 0; }
        sleep 0.02
    done
    game=$(child_of "$(child_of $tracer)")  # the tracer's, which is this background job's
    if [[ $how == renamed ]]; then mv "$name.older" "$data/prefs.db"; else cp "$name.older" "$data/prefs.db"; fi
    kill -CONT $game
    wait $tracer || { fail "$name ended with status $?" && return 0; }

    echo prefs >"$name-next.play"
    play "$name-next" --data-dir "$data" --cloud-dir "$data/cloud" || return 0
    if [[ "$(ledgers "$name-next.out")" != "$(ledgers "$name.seen" | tail -n 1)" ]]; then
        touch "$name.lost"
        fail "$name lost what was played, after $3 $4: $(ledgers "$name-next.out")"
    fi
    cmp -s prepared/prefs.db "$data/prefs.db.replaced-1" && touch "$name.kept"
}

count_of() { find . -maxdepth 1 -name "$1" | wc -l; }

trial_replacements() {
    local how call ordinal point=0 every
    command -v strace >/dev/null || { fail "strace is needed" && return 0; }
    every=$(by_form 10 1)
    { save_with 9000 9 2000 8 && lobby_lessons_done && echo 'pref set STA text 0,crypts,False'; } >prepare.play
    play prepare --data-dir prepared || return 0
    cp -r prepared whole
    trace_store whole whole.trace >whole.out 2>whole.err || { fail "errands.play ended with status $?" && return 0; }
    stopping_points whole.trace >points

    for how in renamed written; do
        while read -r call ordinal; do
            ((point++ % every == 0)) || continue
            in_background replace_and_check "$how-$point" "$how" "$call" "$ordinal"
        done <points
    done
    wait
    for how in renamed written; do
        echo "replacements, $how: $(count_of "$how-*.seen") stops, of which $(count_of "$how-*.lost") lost what" \
            "was played and $(count_of "$how-*.kept") kept the older save beside the store;" \
            "$(count_of "$how-*.unreached") were not reached"
    done
}
