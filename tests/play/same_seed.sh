#!/bin/sh
# The same seed and script give the same game, with or without pictures; another seed gives another.
set -eu
playtest=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Plays into the second stage, with the command $2 after every stretch, and prints the state.
play() {
    {
        for _ in 1 2 3 4; do printf 'autoplay 30\n%s\n' "$2"; done
        printf 'expect stage !=0-0\nstate\n'
    } | "$playtest" --seed "$1" --size 740x360 -
}

digest_of() { echo "$1" | sed -n 's/.*"digest":"\([0-9a-f]*\)".*/\1/p'; }

plain=$(play 7 "")
drawn=$(play 7 "shot $scratch/picture.png")
other=$(play 8 "")
printf '%s\n' "$plain" "$drawn" "$other"

test -s "$scratch/picture.png"
test "$(digest_of "$plain")" = "$(digest_of "$drawn")"
test "$(digest_of "$plain")" != "$(digest_of "$other")"
