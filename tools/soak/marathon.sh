# The monkey and the bot take turns, while services fail, the focus goes and the game is started again.

random_mishap() {
    case $((RANDOM % 12)) in
        0) printf '%s\n' 'focus lost' 'wait 2' 'focus gained' ;;
        1) echo "clock $((RANDOM * 4))" ;;
        2 | 3) one_of "service "{game,adverts,network}" "{fail,silent} ;;
        4) printf '%s\n' 'print frame' restart ;;
    esac
}

marathon_round() {
    random_mishap
    echo "monkey $((1 + RANDOM % 60))"
    printf 'service %s ok\n' game adverts network
    echo "autoplay 3600 until mission RUN"
    echo "autoplay $((1 + RANDOM % 60))"
    echo "monkey $((1 + RANDOM % 5))"
    echo "autoplay $((1 + RANDOM % 30))"
    expect_no_debt
}

# run_marathon GAMES ROUNDS: the hours are counted from the frames that each process prints at its end.
run_marathon() {
    local seed round
    for ((seed = first_seed; seed < first_seed + $1; ++seed)); do
        RANDOM=$seed
        {
            random_save
            for ((round = 0; round < $2; ++round)); do marathon_round; done
            game_goes_on
            echo "print frame"
        } >"$seed.play"
        start $seed $seed
    done
    wait
    cat ./*.out | awk -v trial="$trial" -v games="$1" '
        { frames += $1 }
        END { printf "%s: %.2f game hours in %d games\n", trial, frames / 60 / 3600, games }'
}

trial_marathon() { run_marathon "$(by_form 2 50)" "$(by_form 2 10)"; }

# A share of other games, small enough for a sanitized driver.
trial_sanitized() { first_seed=$((first_seed + 1000)) run_marathon "$(by_form 1 8)" "$(by_form 2 4)"; }
