# Kills the game at random moments of errands.play. That script is first played to its end, printing the save after
# each whole deed; a killed game must leave one of those saves, and one of those cloud copies. In every other run the
# store's log is deleted first, at a moment of its own: then too the save may not go back behind the last deed that
# the killed game printed.

# Of each line of `prefs`, what was paid and what was got for it. A buff of no minutes is the same as none. The
# stage spends rounds as it goes, so of ammunition it only counts whether there is any.
ledgers() {
    local line
    grep '^{.*"ITM-500"' "$1" | while read -r line; do
        grep -oE '"(COI|ZAM|EXP|STA|ExchangeXP|(SKI|ITM|ITU|BUF)-[0-9]+)":("[^"]*"|[0-9-]+)' <<<"$line" |
            grep -vxE '"BUF-[0-9]":0' | sed -E 's/^("ITM-1[01][0-9]"):[1-9].*/\1:some/' | paste -s
    done
}

now_ms() { date +%s%3N; }

# The place of a ledger among those of the whole run: the first where it was reached, or the last where it held.
place_of() { grep -nxF -e "$1" whole.order | cut -d: -f1 | "$2" -n 1; }

# kill_and_check NAME MILLISECONDS [MILLISECONDS_UNTIL_THE_LOG_IS_DELETED]
kill_and_check() {
    local name=$1 folders=(--data-dir "$1" --cloud-dir "$1/cloud") status=0 seen
    cp -r prepared "$name"
    # Only while the game runs: a log deleted after the kill takes commits that no game could still save.
    if [[ -n ${3:-} ]]; then (sleep "$3e-3" && rm -f "$name/prefs.db-wal" && touch "$name.log-deleted") & fi
    timeout --foreground --preserve-status --signal KILL "$2e-3" \
        "$driver" "${folders[@]}" "$here/errands.play" >"$name.seen" || status=$?
    if [[ -n ${3:-} ]]; then kill $! 2>/dev/null || true; wait $! 2>/dev/null || true; fi
    if ((status == 137)); then touch "$name.killed"; elif ((status != 0)); then fail "$name ended with status $status"; fi

    printf '%s\n' prefs cloud 'autoplay 60 until scene vorn_top_menu' 'settle 60' >"$name.play"
    play "$name" "${folders[@]}" || return 0
    [[ ! -s $name.err ]] || fail "$name did not open cleanly: $(<"$name.err")"
    ledgers "$name.out" >"$name.ledger"
    grep -qxFf whole.ledgers "$name.ledger" || { fail "$name is half done: $(<"$name.ledger")" && return 0; }
    grep -qxFe "$(sed -n 2p "$name.out")" whole.out || fail "$name left a broken cloud copy"
    seen=$(ledgers "$name.seen" | tail -n 1)
    if [[ -e $name.log-deleted && -n $seen ]] &&
        (($(place_of "$(<"$name.ledger")" tail) < $(place_of "$seen" head))); then
        fail "$name went back behind a deed that it had done, once its log was deleted"
    fi
}

count_kills() { find . -maxdepth 1 -name '*.killed' | wc -l; }

trial_kills() {
    local kills began duration attempt=0 missing moment log_gone
    kills=$(by_form 12 500)
    { save_with 9000 9 2000 8 && lobby_lessons_done && echo 'pref set STA text 0,crypts,False'; } >prepare.play
    play prepare --data-dir prepared || return 0

    cp -r prepared whole
    cp "$here/errands.play" whole.play
    began=$(now_ms)
    play whole --data-dir whole --cloud-dir whole/cloud || return 0
    duration=$(($(now_ms) - began))
    ledgers whole.out >whole.order
    sort -u whole.order >whole.ledgers

    # A game that ends before its moment comes does not count.
    while missing=$((kills - $(count_kills))) && ((missing > 0)) && [[ ! -e $work/failures ]]; do
        for (( ; missing > 0; --missing)); do
            moment=$((100 + RANDOM % duration)) log_gone=
            ((++attempt % 2 == 0)) || log_gone=$((RANDOM % (moment - 50)))
            in_background kill_and_check "kill-$attempt" $moment $log_gone
        done
        wait
    done
    echo "kills: $(count_kills), which left $(sort -u ./*.ledger | wc -l) of the $(wc -l <whole.ledgers) whole saves;" \
        "$(find . -maxdepth 1 -name '*.log-deleted' | wc -l) after a deleted log"
}
