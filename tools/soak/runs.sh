# Running the driver. A run NAME plays NAME.play in the trial's folder and leaves NAME.out and NAME.err there.

readonly seconds_until_hung=900
readonly languages=(en ko)
readonly screen_sizes=(1480x720 1280x720 1024x768 2560x1080 640x480)

# by_form SHORT LONG
by_form() { if [[ $form == short ]]; then echo "$1"; else echo "$2"; fi; }

fail() { echo "FAILED $trial: $*" | tee -a "$work/failures" >&2; }

# play NAME [OPTION...]
play() {
    local name=$1
    shift
    timeout $seconds_until_hung "$driver" "$@" "$name.play" >"$name.out" 2>"$name.err" && return
    fail "status $? from $driver $* $PWD/$name.play"
    head -n 30 "$name.err" >&2
    return 1
}

# in_background COMMAND...: waits for a free place first. The trial ends with `wait`.
in_background() {
    while (($(jobs -pr | wc -l) >= ${JOBS:-1})); do wait -n || true; done
    "$@" &
}

# start NAME SEED: plays in the background, in a language and at a size that follow from the seed.
start() {
    local seed=$2
    in_background play "$1" --seed "$seed" --language "${languages[seed % ${#languages[@]}]}" \
        --size "${screen_sizes[seed % ${#screen_sizes[@]}]}"
}

# one_of WORD...: not in a subshell, which would not follow the seed.
one_of() {
    shift $((RANDOM % $#))
    echo "$1"
}

count_runs() { find . -name '*.play' | wc -l; }

expect_no_debt() { printf 'expect %s >=0\n' coin gem xp; }

# The game goes on if the bot can leave the scene that it is in and get into a fight.
game_goes_on() {
    printf '%s\n' 'mark scene' 'autoplay 3600 until scene !=marked' 'autoplay 3600 until mission RUN'
    expect_no_debt
}
