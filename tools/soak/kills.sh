# Kills the game at random moments of errands.play. That script is first played to its end, printing the save after
# each whole deed; a killed game must leave one of those saves, and one of those cloud copies.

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

# kill_and_check NAME MILLISECONDS
kill_and_check() {
    local name=$1 folders=(--data-dir "$1" --cloud-dir "$1/cloud") status=0
    cp -r prepared "$name"
    timeout --foreground --preserve-status --signal KILL "$2e-3" \
        "$driver" "${folders[@]}" "$here/errands.play" >/dev/null || status=$?
    if ((status == 137)); then touch "$name.killed"; elif ((status != 0)); then fail "$name ended with status $status"; fi

    printf '%s\n' prefs cloud 'autoplay 60 until scene vorn_top_menu' 'settle 60' >"$name.play"
    play "$name" "${folders[@]}" || return 0
    [[ ! -s $name.err ]] || fail "$name did not open cleanly: $(<"$name.err")"
    ledgers "$name.out" >"$name.ledger"
    grep -qxFf whole.ledgers "$name.ledger" || fail "$name is half done: $(<"$name.ledger")"
    grep -qxFe "$(sed -n 2p "$name.out")" whole.out || fail "$name left a broken cloud copy"
}

count_kills() { find . -maxdepth 1 -name '*.killed' | wc -l; }

trial_kills() {
    local kills began duration attempt=0 missing
    kills=$(by_form 12 500)
    { save_with 9000 9 2000 8 && lobby_lessons_done && echo 'pref set STA text 0,crypts,False'; } >prepare.play
    play prepare --data-dir prepared || return 0

    cp -r prepared whole
    cp "$here/errands.play" whole.play
    began=$(now_ms)
    play whole --data-dir whole --cloud-dir whole/cloud || return 0
    duration=$(($(now_ms) - began))
    ledgers whole.out | sort -u >whole.ledgers

    # A game that ends before its moment comes does not count.
    while missing=$((kills - $(count_kills))) && ((missing > 0)) && [[ ! -e $work/failures ]]; do
        for (( ; missing > 0; --missing)); do
            in_background kill_and_check "kill-$((++attempt))" $((1 + RANDOM % duration))
        done
        wait
    done
    echo "kills: $(count_kills), which left $(sort -u ./*.ledger | wc -l) of the $(wc -l <whole.ledgers) whole saves"
}
