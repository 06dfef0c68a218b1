# Puts other files in place of the store and its log while the game plays errands.play. Right after one of the game's
# calls on the store or its log, for each of those calls in turn, the game is stopped and, in one round each:
#   renamed        the save from before the errands is renamed over the store;
#   written        that save is written over the store in place;
#   log            the other copy's log is renamed over the store's;
#   file-then-log  the other copy's file is renamed over the store, and its log over the store's a moment later;
#   log-then-file  its log, and a moment later its file;
#   full           the disk is left with room for the log but for no whole file, to the end;
#   full-then-room so, and a moment later it has room again.
# The other copy is the same save played on another machine, taken while that game ran, as a sync tool takes it: its
# log holds commits that its file lacks. A moment later is the game's sixtieth look at the store after the first stop,
# about a second in the lobby. The game then plays on to the end, and the next start must:
#   - have all that the game printed last, the game having printed all that it prints when nothing is put in place;
#   - hold what one of the two games committed, and no weapon in the inventory that is not owned;
#   - open without damage;
#   - keep aside only the files that were put in place, byte for byte, and at most one of them. A file written over the
#     store in place while the game writes into it may be kept with the game's pages in it.
# Two more stops put the other copy's log, or its file and log, in place once the game has ended: the next start must
# not replay a log that the game did not write, and may hold the other copy only whole. Last, a tool puts the older
# save back as fast as it can while the game plays errands.play: the game must keep only a few copies.
#
# STOP='ROUND CALL ORDINAL LOOKS', as a failure names it, plays that stop alone.

readonly looks_later=60 most_kept=5

# start_traced NAME SCRIPT [TRACER_OPTION...]: plays SCRIPT on folder NAME in the background, leaving NAME.seen and
# NAME.err, while the tracer writes the game's calls on the store and its log to NAME.trace. Sets `game` and `tracer`.
# The game waits for the tracer, so that the first of those calls is counted too.
start_traced() {
    local name=$1 data=$PWD/$1 script=$2
    shift 2
    mkfifo "$name.go"
    # shellcheck disable=SC2016
    sh -c 'read -r _ <"$0" && exec "$@"' "$name.go" env LD_PRELOAD="$no_room" NO_ROOM="$data.full" "$driver" \
        --data-dir "$data" --cloud-dir "$data/cloud" "$script" >"$name.seen" 2>"$name.err" &
    game=$!
    strace -y -o "$name.trace" -p $game -P "$data/prefs.db" -P "$data/prefs.db-wal" -P "$data/prefs.db.new" \
        -e trace=%file,%desc "$@" 2>"$name.tracer" &
    tracer=$!
    until grep -qs attached "$name.tracer"; do
        has_ended $tracer && { fail "the tracer did not hold $name: $(<"$name.tracer")" && return 1; }
        sleep 0.01
    done
    echo >"$name.go"
}

has_ended() { [[ ! -e /proc/$1/stat || $(cut -d' ' -f3 "/proc/$1/stat") == Z ]]; }

# wait_for_stop NAME COUNT: until the game has stopped COUNT times; fails when the game ends first.
wait_for_stop() {
    until (($(grep -c '^--- stopped by SIGSTOP' "$1.trace" 2>/dev/null || true) >= $2)); do
        has_ended $game && return 1
        sleep 0.02
    done
}

# Lets the stopped game go on untraced, and waits for its end.
let_go() {
    kill -TERM $tracer && wait $tracer || true
    kill -CONT $game
    wait $game
}

# The places to stop at, as `CALL ORDINAL LOOKS` lines, LOOKS being the looks at the store until then. A call that
# changes the store or its log is followed by a stop. Of calls that only look or read, one after another, only the
# first of each kind and the last are: a file put in place between two of the same kind meets the same next one.
# Calls from the last look before the game's last write on are left out: a file put in place then is one put in place
# after the game has ended. The tracer also follows the game's draft, for its rename over the store, which the tracer
# counts only under the name that it comes from; of the draft's own calls none is a place to stop.
stopping_points() {
    awk '/^(---|\+\+\+)/ { next }
        {
            name[++count] = substr($0, 1, index($0, "(") - 1)
            kind[count] = $0
            sub(/[,)].*/, "", kind[count])
            store[count] = $0 ~ /prefs\.db(-wal)?[">]/
            changing = "^(p?writev?2?|pwrite64|fs?datasync|fsync|ftruncate|fch(own|mod)|rename|unlink|(sym)?link)"
            change[count] = $0 !~ /\) += -1 / &&
                (name[count] ~ changing || name[count] == "openat" && $0 ~ /O_CREAT|O_TRUNC/)
            look[count] = name[count] == "newfstatat" && $0 ~ /AT_FDCWD[^,]*, "[^"]*prefs\.db"/
            write[count] = change[count] && name[count] ~ /^(p?write|rename|link)/
        }
        END {
            for (last = count; last > 0 && !(store[last] && write[last]); --last);
            for (end = last; end > 0 && !look[end]; --end);
            for (; end > 1 && store[end - 1] && !change[end - 1]; --end);
            for (i = 1; i < end; ++i) {
                ++ordinal[name[i]]
                if (!store[i]) continue
                if (change[i]) delete seen
                if (change[i] || !(kind[i] in seen) || i + 1 == end || change[i + 1]) {
                    print name[i], ordinal[name[i]], ordinal["newfstatat"] + 0
                }
                if (!change[i]) seen[kind[i]] = 1
            }
        }' "$1"
}

# Of each line of `prefs`: its ledger, and the weapons carried.
holdings() {
    local line
    grep '^{.*"ITM-500"' "$1" | while read -r line; do
        printf '%s\t%s\n' "$(ledgers <(echo "$line"))" "$(grep -oE '"INV":"[^"]*"' <<<"$line" || true)"
    done
}

# The kinds that a line of `prefs` carries without owning them.
not_owned() {
    local kind
    for kind in $(grep -oE '"INV":"[^"]*"' <<<"$1" | grep -oE '[0-9]+'); do
        grep -qE "\"ITM-$kind\":[1-9]" <<<"$1" || echo "$kind"
    done
}

# A file put in the store's place. The copy is made beside it first, so that what reaches the folder is one rename.
put_in_place() {
    local data=$1
    case $2 in
        older-renamed) cp prepared/prefs.db "$data.incoming" && mv "$data.incoming" "$data/prefs.db" ;;
        older-written) cp prepared/prefs.db "$data/prefs.db" ;;
        other-log) cp other/prefs.db-wal "$data.incoming" && mv "$data.incoming" "$data/prefs.db-wal" ;;
        other-file) cp other/prefs.db "$data.incoming" && mv "$data.incoming" "$data/prefs.db" ;;
        no-room) touch "$data.full" ;;
        room) rm -f "$data.full" ;;
    esac
}

# What a round puts in place at its first and second stop.
steps_of() {
    case $1 in
        renamed) echo older-renamed ;;
        written) echo older-written ;;
        log) echo other-log ;;
        file-then-log) echo other-file other-log ;;
        log-then-file) echo other-log other-file ;;
        full) echo no-room ;;
        full-then-room) echo no-room room ;;
    esac
}

# check_next NAME ROUND STOP [before-read]: plays the next start of folder NAME, and checks it and the copies kept beside it. With
# the other copy's file put in place after the game, that copy may be what the next start holds.
check_next() {
    local name=$1 round=$2 stop=$3 data=$PWD/$1 next seen file kept=0 most=1
    local strangers=(other/prefs.db other/prefs.db-wal)
    echo prefs >"$name-next.play"
    play "$name-next" --data-dir "$data" --cloud-dir "$data/cloud" || return 0
    next=$(grep -m 1 '^{' "$name-next.out" || true)
    if grep -q 'could not be read' "$name-next.err"; then
        touch "$name.damaged"
        fail "$name found the store damaged at the next start, after $stop: $(<"$name-next.err")"
    fi
    seen=$(ledgers "$name.seen" | tail -n 1)
    if [[ $(ledgers "$name-next.out") != "$seen" && $round != ended-both ]]; then
        touch "$name.lost"
        fail "$name lost what was played, after $stop: $(ledgers "$name-next.out"), where the game printed $seen last"
    fi
    # The game prints the same as when nothing is put in place, unless it took in what it had not written. A file put in
    # place before the game first read the store is the store that it starts from.
    if [[ $(holdings "$name.seen") != "$(holdings whole.out)" && ${4:-} != before-read ]]; then
        touch "$name.strayed"
        fail "$name took in what it had not written, after $stop:" \
            "$(diff <(holdings whole.out) <(holdings "$name.seen") | grep -m 1 '^>')"
    fi
    if ! grep -qxFf <(holdings "$name-next.out") <(holdings "$name.seen" && cat committed) ||
        [[ -n $(not_owned "$next") ]]; then
        touch "$name.mixed"
        fail "$name holds what neither game committed, after $stop: $(holdings "$name-next.out")"
    fi

    [[ $round =~ ^(renamed|written|often)$ ]] && strangers=(prepared/prefs.db)
    [[ $round != full* ]] || strangers=(/dev/null)
    [[ $round != often ]] || most=$most_kept
    for file in "$data"/*replaced*; do
        [[ -s $file ]] || continue
        [[ $file == *-wal ]] || ((++kept))
        if cmp -s "$file" "${strangers[0]}" || { [[ -n ${strangers[1]:-} ]] && cmp -s "$file" "${strangers[1]}"; }; then
            if [[ $file == *-wal ]]; then
                touch "$name.log-kept"
            else
                touch "$name.kept"
            fi
        elif cmp -s "$file" "$name.own-1" || cmp -s "$file" "$name.own-2" ||
            grep -qxFf <(keep_read "$name" "$file") <(holdings "$name.seen" | tail -n +2); then
            touch "$name.own"
            fail "$name kept the game's own file aside as ${file##*/}, after $stop"
        elif [[ $round != written ]]; then
            touch "$name.strange"
            fail "$name kept aside ${file##*/}, which is no file that was put in place, after $stop"
        fi
    done
    # A file put in place that was neither kept nor the same as the game's own was dropped.
    if [[ $round =~ ^(renamed|written|file-then-log|log-then-file)$ && ! -e $name.kept ]] &&
        ! cmp -s "${strangers[0]}" "$name.own-1" && ! cmp -s "${strangers[0]}" "$name.own-2"; then
        touch "$name.dropped"
    fi
    if ((kept > most)); then
        touch "$name.many"
        fail "$name kept $kept copies aside, after $stop"
    fi
}

# keep_read NAME FILE: the holdings of a kept copy, read alone in a folder of its own.
keep_read() {
    rm -rf "$1.read" && mkdir "$1.read" && cp "$2" "$1.read/prefs.db"
    echo prefs >"$1.read.play"
    "$driver" --data-dir "$1.read" --cloud-dir "$1.read/cloud" "$1.read.play" >"$1.read.out" 2>/dev/null || true
    holdings "$1.read.out"
}

# replace_and_check NAME ROUND CALL ORDINAL LOOKS
replace_and_check() {
    local name=$1 round=$2 data=$PWD/$1 steps step=0 second stop options status=0
    read -ra steps <<<"$(steps_of "$round")"
    cp -r prepared "$name"
    options=(-e "inject=$3:signal=SIGSTOP:when=$4")
    stop="$3 #$4"
    if ((${#steps[@]} == 2)); then
        second=$(($5 + looks_later))
        stop+=" and newfstatat #$second"
        if [[ $3 == newfstatat ]]; then
            options=(-e "inject=newfstatat:signal=SIGSTOP:when=$4..$second+$((second - $4))")
        else
            options+=(-e "inject=newfstatat:signal=SIGSTOP:when=$second")
        fi
    fi
    stop+=" (STOP='$round $3 $4 $5')"
    start_traced "$name" "$here/errands.play" "${options[@]}"
    while ((step < ${#steps[@]})) && wait_for_stop "$name" $((step + 1)); do
        cp "$data/prefs.db" "$name.own-$((step + 1))" 2>/dev/null || true
        put_in_place "$data" "${steps[step++]}"
        ((step == ${#steps[@]})) || kill -CONT $game
    done
    if ((step < ${#steps[@]})); then
        touch "$name.unreached"
        wait $game || fail "$name ended with status $?"
        wait $tracer || true
        return 0
    fi
    let_go || status=$?
    if ((status != 0)); then
        touch "$name.broke"
        fail "$name ended with status $status, after $stop: $(head -n 2 "$name.err" | paste -sd ' ')"
    fi
    local first_read at
    first_read=$(grep -n -m 1 '^openat ' points | cut -d: -f1)
    at=$(grep -nxF -m 1 "$3 $4 $5" points | cut -d: -f1)
    if ((${at:-first_read} < first_read)); then
        check_next "$name" "$round" "$stop" before-read
    else
        check_next "$name" "$round" "$stop"
    fi
}

# after_the_end NAME log|both: the other copy's log, or its file and then its log, put in place after the game.
after_the_end() {
    local name=$1 data=$PWD/$1
    cp -r prepared "$name"
    cp "$here/errands.play" "$name.play"
    play "$name" --data-dir "$data" --cloud-dir "$data/cloud" || return 0
    mv "$name.out" "$name.seen"
    [[ $2 == log ]] || put_in_place "$data" other-file
    put_in_place "$data" other-log
    check_next "$name" "ended-$2" "the game's end (the other copy's $2)"
}

# The other copy: from the same save, a skill bought, and then more that only its log holds: coins, and a weapon. Taken
# at the last of its calls on the store before it ends; its own prefs lines are in other.out.
make_other_copy() {
    local point
    { sed -n '1,/^settle 30/p' "$here/errands.play" &&
        printf '%s\n' 'tap skills' 'until page SKILL 2' 'wait 0.5' 'tap skill_AIM' 'wait 0.5' 'tap ok' 'settle 10' \
            prefs back 'until page TOP 2' 'pref set COI int 4321' 'pref set ITM-801 int 1' \
            'pref set INV text 801,500' 'pref set VornSel_W int 801' 'wait 0.5' prefs 'pref set ZAM int 3' 'wait 0.5' \
            prefs 'wait 1'; } >other.play
    cp -r prepared other-whole
    start_traced other-whole "$PWD/other.play"
    wait $game || { fail "other.play ended with status $?" && return 1; }
    wait $tracer || true
    read -ra point <<<"$(stopping_points other-whole.trace | tail -n 1)"
    cp -r prepared other-run
    start_traced other-run "$PWD/other.play" -e "inject=${point[0]}:signal=SIGSTOP:when=${point[1]}"
    wait_for_stop other-run 1 || { fail "the other copy was not reached" && return 1; }
    mkdir other
    cp other-run/prefs.db other-run/prefs.db-wal other/
    kill -KILL $game
    { wait $game $tracer; } 2>/dev/null || true
    mv other-whole.seen other.out  # the killed game's own was never written out whole
    cp -r other other-read
    echo prefs >other-read.play
    play other-read --data-dir other-read || return 1
    if [[ $(holdings other-read.out) != "$(holdings other.out | tail -n 1)" || ! -s other/prefs.db-wal ]] ||
        [[ $(keep_read other other/prefs.db) == "$(holdings other.out | tail -n 1)" ]]; then
        fail "the other copy holds nothing beyond its file in its log: $(holdings other-read.out)"
        return 1
    fi
}

# The older save renamed over the store as fast as a tool can, until the game has printed all but its last ten lines,
# which come within a moment at the end of the stage. Some seconds of play follow, so that a put still under way lands
# while the game plays, not after it has ended.
put_back_often() {
    local data=$PWD/often puts=0 kept lines
    lines=$(($(wc -l <whole.out) - 10))
    cp -r prepared often
    : >often.seen
    "$driver" --data-dir "$data" --cloud-dir "$data/cloud" "$here/errands.play" >often.seen 2>often.err &
    game=$!
    while (($(wc -l <often.seen) < lines)) && ! has_ended $game; do
        put_in_place "$data" older-renamed
        ((++puts))
    done
    wait $game || { fail "often ended with status $?" && return 0; }
    kept=$(find often -maxdepth 1 -name '*replaced*' ! -name '*-wal' | wc -l)
    echo "replacements, often: the older save put back $puts times, and $kept copies kept"
    check_next often often "the older save put back $puts times"
}

# count_of ROUND KIND: how many of the round's stops left a NAME.KIND.
count_of() { find . -maxdepth 1 -regex "\./$1-[a-z0-9]*\.$2" | wc -l; }

trial_replacements() {
    local round call ordinal looks point=0 every
    command -v strace >/dev/null || { fail "strace is needed" && return 0; }
    # Makes the game's writes into a new file of the store fail for lack of room while the file NO_ROOM names exists.
    no_room=$(dirname "$driver")/vorn-no-room.so
    [[ -e $no_room ]] || { fail "$no_room is needed" && return 0; }
    every=$(by_form 20 1)
    { save_with 9000 9 2000 8 && lobby_lessons_done && echo 'pref set STA text 0,crypts,False'; } >prepare.play
    play prepare --data-dir prepared || return 0
    cp -r prepared whole
    start_traced whole "$here/errands.play"
    wait $game || { fail "errands.play ended with status $?" && return 0; }
    wait $tracer || true
    mv whole.seen whole.out
    stopping_points whole.trace >points
    make_other_copy || return 0
    { holdings whole.out && holdings other.out; } >committed

    if [[ -n ${STOP:-} ]]; then
        read -r round call ordinal looks <<<"$STOP"
        replace_and_check "$round-alone" "$round" "$call" "$ordinal" "$looks"
        return 0
    fi
    for round in renamed written log file-then-log log-then-file full full-then-room; do
        while read -r call ordinal looks; do
            ((point++ % every == 0)) || continue
            in_background replace_and_check "$round-$point" "$round" "$call" "$ordinal" "$looks"
        done <points
    done
    in_background after_the_end ended-log log
    in_background after_the_end ended-both both
    wait
    put_back_often
    for round in renamed written log file-then-log log-then-file full full-then-room ended; do
        echo "replacements, $round: $(count_of "$round" seen) stops, of which $(count_of "$round" lost) lost what" \
            "was played, $(count_of "$round" mixed) held what neither game committed, $(count_of "$round" damaged)" \
            "were damaged, $(count_of "$round" own) kept the game's own file aside, $(count_of "$round" strange) kept" \
            "a file that was not put in place, $(count_of "$round" many) kept more than one, and" \
            "$(count_of "$round" kept) kept the file put in place ($(count_of "$round" dropped) dropped it, unlike" \
            "the game's own), $(count_of "$round" log-kept) the other copy's log; $(count_of "$round" strayed) took in what the game had not written as it played," \
            "$(count_of "$round" broke) ended in a fault, and $(count_of "$round" unreached) were not reached"
    done
}
