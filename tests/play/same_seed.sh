#!/bin/sh
# The same seed and script give the same game, with or without pictures, music or sounds, at any quality, and whatever
# is only seen or heard; another seed gives another.
#
# With "sector" after the driver it plays the whole first sector instead, with its turrets and supply drops, and then
# the orchard of the third sector, whose mage draws how long it chases before each rest, and compares only what is
# played, with what is seen and heard seeded three other ways and shown otherwise. Either way the two seeds must play
# two games and the show seeds show as many, so that a `play` that folds nothing, or a driver that ignores the show
# seed, fails.
set -eu
playtest=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The value of the state's KEY, a hash; the test fails where a state has none.
hash_of() {
    value=$(echo "$2" | sed -n "s/.*\"$1\":\"\([0-9a-f]*\)\".*/\1/p")
    if [ -z "$value" ]; then
        echo "no $1 in the state: $2" >&2
        exit 1
    fi
    echo "$value"
}
# Both states hold KEY, and it reads the same in both (with "!=", differently).
compare() {
    key=$1 relation=$2
    first=$(hash_of "$key" "$3") || exit 1
    second=$(hash_of "$key" "$4") || exit 1
    if ! test "$first" "$relation" "$second"; then
        echo "$key: $first and $second, where $relation was wanted" >&2
        exit 1
    fi
}

if [ "${2:-}" = sector ]; then
    through_sector() { printf 'autoplay 1500 until sector 1\nstate\n' | "$playtest" --seed "$@" -; }
    # The first sector holds no mage: a save that has reached the orchard.
    in_orchard() {
        save='pref set ITM-500 int 1\npref set INV text 500\npref set STA text 2,orchard,False\n'
        printf "${save}autoplay 90\nstate\n" | "$playtest" --seed "$@" -
    }
    for seed in 1 7; do
        for run in through_sector in_orchard; do
            plain=$($run "$seed")
            printf '%s\n' "$plain"
            # The other seed plays another game.
            if [ "$seed" = 7 ]; then
                eval "first=\$first_$run"
                compare play != "$first" "$plain"
            fi
            eval "first_$run=\$plain"
            # A draw of a few outcomes, as the deaths until a room's key falls, can come out the same under another
            # show seed: under three, one of two outcomes is missed on both seeds once in 64.
            shown_digests=
            for show_seed in $((seed + 50)) $((seed + 51)) $((seed + 52)); do
                shown_otherwise=$($run "$seed" --show-seed "$show_seed" --show-otherwise)
                printf '%s\n' "$shown_otherwise"
                # What is shown did change, and what is played did not.
                compare digest != "$plain" "$shown_otherwise"
                compare play = "$plain" "$shown_otherwise"
                # Each show seed shows something else.
                shown_digest=$(hash_of digest "$shown_otherwise") || exit 1
                case " $shown_digests " in
                    *" $shown_digest "*)
                        echo "digest: $shown_digest under more than one show seed" >&2
                        exit 1
                        ;;
                esac
                shown_digests="$shown_digests $shown_digest"
            done
        done
    done
    exit 0
fi

# Plays into the second stage, with the command $2 after every stretch and music and sounds muted or not ($3), and
# prints the state. Further arguments go to the driver. The preferences read the same again before the state, whose
# digest holds them.
play() {
    seed=$1 command=$2 muted=$3
    shift 3
    {
        printf 'pref set [MuteBGM] int %s\npref set [MuteEffect] int %s\n' "$muted" "$muted"
        for _ in 1 2 3 4; do printf 'autoplay 30\n%s\n' "$command"; done
        printf 'expect stage !=0-0\npref set [MuteBGM] int 0\npref set [MuteEffect] int 0\nstate\n'
    } | "$playtest" --seed "$seed" --size 740x360 "$@" -
}

plain=$(play 7 "" 0)
drawn=$(play 7 "shot $scratch/picture.png" 0)
muted=$(play 7 "" 1 --quality 0)
other=$(play 8 "" 0)
other_muted=$(play 8 "shot $scratch/picture.png" 1 --quality 0)
# Other sparks, sounds and tips, fewer effects and one more tip drawn: a draw of what is only seen or heard that is
# taken from the game's numbers, or one of the game's that is taken from theirs, changes what is played.
shown_otherwise=$(play 7 "" 0 --show-seed 70 --show-otherwise)
shown_otherwise_again=$(play 7 "" 0 --show-seed 71 --show-otherwise)
other_shown_otherwise=$(play 8 "" 1 --show-seed 80 --show-otherwise)
printf '%s\n' "$plain" "$drawn" "$muted" "$other" "$other_muted" "$shown_otherwise" "$shown_otherwise_again" \
    "$other_shown_otherwise"

test -s "$scratch/picture.png"
compare digest = "$plain" "$drawn"
compare digest = "$plain" "$muted"
compare digest = "$other" "$other_muted"
# The other seed plays another game, so that a `play` that folds nothing fails here.
compare digest != "$plain" "$other"
compare play != "$plain" "$other"
compare digest != "$plain" "$shown_otherwise"
compare digest != "$other" "$other_shown_otherwise"
# The show seed alone changes what is shown, so that a driver that ignores it fails here.
compare digest != "$shown_otherwise" "$shown_otherwise_again"
compare play = "$plain" "$shown_otherwise"
compare play = "$plain" "$shown_otherwise_again"
compare play = "$other" "$other_shown_otherwise"
