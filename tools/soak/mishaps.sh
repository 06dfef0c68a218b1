# What a device can do to a game: damaged keys, a wrong clock, lost focus and slow frames.

readonly seconds_in_a_year=$((365 * 24 * 3600))
readonly stored_keys=(
    VER STA COI ZAM ROG EXP SKI-{0..4} BUF-{0..3} ITM-{500,800,101} ITU-{500,800} INV CTM SNT VornSel_{W,2,3}
    VornDeath{W,T} VornUnlimit VornEnding ExchangeXP UA_P_{0,1} ADreward ADreward_no vorn_noti_play vorn_auto_aim
    lesson_{move,lobby} '[K_Z_Num]' '[RATING]' '[MuteNotice]' '[MuteBGM]' '[MuteEffect]' '[GrahpicQuality]' '[SEL_WP_IDX]'
)
readonly damaged_values=(
    'int -2147483648' 'int 2147483647' 'int -1' 'int 101' 'text' 'text %s{0},,ÿ' 'text -1e300,NaN' 'text 1e300'
    'text 7FFFFFFF,FFFFFFFF,True' 'text 101,1000,800,800'
)

# A player with two weapons and every timer running. The driver's clock starts at 1750248000000.
busy_save() {
    save_with 9000 9 2000 8
    lobby_lessons_done
    printf 'pref set %s int %s\n' ITM-800 1 ITM-101 200 BUF-0 30 VornDeathW 0
    printf 'pref set %s text %s\n' STA 0,vigil,False INV 800,500 ADreward 1750248300000,0.5
    printf 'pref set %s text 1750248300000\n' ROG VornDeathT VornUnlimit ExchangeXP
}

# Opens every page of the lobby, and fights for a moment.
look_around() {
    local button
    echo "autoplay 3600 until page TOP"
    for button in weapons skills buffs shop options; do
        printf '%s\n' 'settle 60' "tap $button" 'wait 1' 'settle 60' back
    done
    printf '%s\n' 'monkey 10' 'autoplay 3600 until mission RUN' 'autoplay 10'
    expect_no_debt
}

trial_keys() {
    local key value run=0 one_in
    one_in=$(by_form 53 1)
    for key in "${stored_keys[@]}"; do
        for value in "${damaged_values[@]}"; do
            ((++run % one_in == 0)) || continue
            { busy_save && echo "pref set $key $value" && look_around; } >"$run.play"
            start $run $((first_seed + run))
        done
    done
    wait
    echo "keys: $(count_runs) runs over ${#stored_keys[@]} keys and ${#damaged_values[@]} kinds of damage"
}

# The timers that a stored time holds. The daily gift and the trade are held instead by the days that they paid on,
# whose rule the page tests go through, so their times of the last claim may lie ahead of a clock set back.
readonly timers=(VornUnlimit VornDeathT ADreward)

# A day on, the longest that a timer's own rule lasts, prints the stored times after a restart, which reads them all.
a_day_on() { printf '%s\n' 'clock 86400' restart 'autoplay 60 until page TOP' "print ${timers[*]/#/pref:}"; }

# Each time that a_day_on printed must lie before the clock of that moment.
# The driver's clock starts at 1750248000000; RUN.moves holds, for each print, how far the jumps and a_day_on had moved
# it, and the bot's play adds a few hours at most.
check_timers() {
    local run moved times time timer
    for run in $(seq "$1"); do
        while read -r moved <&3 && read -r times <&4; do
            timer=0
            for time in $(tr ' ' '\n' <<<"$times" | cut -d, -f1); do
                timer=$((timer + 1))
                [[ $time == none ]] && continue
                [[ $time =~ ^[0-9]+(\.[0-9]*)?$ ]] &&
                    ((${time%.*} < 1750248000000 + (moved + 4 * 3600) * 1000)) ||
                    fail "$run.play kept ${timers[timer - 1]} running to $time, a day after the clock moved by $moved s"
            done
        done 3<"$run.moves" 4<"$run.out"
    done
}

trial_clock() {
    local jump moment run=0
    local moments=('autoplay 60 until page TOP' 'autoplay 600 until mission RUN' 'wait 0.1' 'monkey 20' 'autoplay 90')
    for jump in -$seconds_in_a_year $seconds_in_a_year; do
        for moment in "${moments[@]:0:$(by_form 1 ${#moments[@]})}"; do
            {
                busy_save
                printf '%s\n' "$moment" "clock $jump" 'monkey 10'
                game_goes_on
                a_day_on
                echo restart
                look_around
                echo "clock $((-jump))"
                game_goes_on
                a_day_on
            } >"$((++run)).play"
            printf '%s\n' $((jump + 86400)) $((2 * 86400)) >"$run.moves"
            start $run $((first_seed + run))
        done
    done
    wait
    check_timers $run
    echo "clock: $(count_runs) runs, every stored time behind the clock a day after each jump"
}

lose_focus() { printf '%s\n' 'print page pop' 'focus lost' 'wait 1' 'focus gained'; }

# The play scripts of the screens visit every page and pop. Each is cut short after each of its lines in turn; a new
# player's first minutes add the title, the lessons and the talks.
trial_focus() {
    local script line run=0 one_in
    one_in=$(by_form 60 1)
    for script in "$here"/../../tests/play/{lobby_*,stage_pages}.play; do
        for line in $(grep -nE '^(tap|until|wait|back|touch)' "$script" | cut -d: -f1); do
            ((++run % one_in == 0)) || continue
            {
                head -n "$line" "$script"
                lose_focus
                printf 'service %s ok\n' game adverts network
                printf '%s\n' 'autoplay 3600 until page STAGE' 'autoplay 1'
            } >"$run.play"
            in_background play $run
        done
    done
    {
        for line in $(seq "$(by_form 20 600)"); do lose_focus && echo "autoplay $((RANDOM % 3)).$((RANDOM % 10))"; done
        game_goes_on
    } >new_player.play
    start new_player "$first_seed"
    wait
    echo "focus: lost $(cat ./*.out | wc -l) times"
    echo "  on the pages $(cut -d' ' -f1 ./*.out | sort -u | xargs)"
    echo "  under the pops $(cut -d' ' -f2 ./*.out | sort -u | xargs)"
}

trial_slow() {
    local seed
    for ((seed = first_seed; seed < first_seed + $(by_form 2 30); ++seed)); do
        {
            random_save
            printf '%s\n' 'frame 0.3334' 'autoplay 120' 'monkey 300' 'autoplay 120' 'bot saves'
            game_goes_on
        } >"$seed.play"
        start $seed $seed
    done
    wait
    echo "slow: $(count_runs) games at three frames a second"
}
