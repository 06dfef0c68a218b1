#!/usr/bin/env bash
# A user who is not root and has no sudo, or one that refuses, is sent to root once, with one line that names every
# package that `make run`, `make test` and `make package` need; once those are installed, no target asks for more. It
# runs the Makefile of a fresh copy, with the package tools and the build's tools replaced by stand-ins.
# Usage: packages_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAILED: $*"; exit 1; }

tree=$scratch/tree
mkdir -p "$tree/tools/scripts" "$tree/src" "$tree/tests"
cp "$source_dir/Makefile" "$tree"
cp "$source_dir/tools/scripts/install-packages" "$tree/tools/scripts"

# Only these commands are on the path: no sudo, and a user id that is not root's.
bin=$scratch/bin
mkdir "$bin"
for tool in bash env cat rm mktemp find xargs grep; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
done
stand_in() { printf '#!/bin/sh\n%s\n' "$2" >"$bin/$1" && chmod +x "$bin/$1"; }
stand_in id 'echo 1000'
stand_in dpkg-query 'for last; do :; done; grep -qx -- "$last" "'"$scratch"'/installed" && printf installed'
stand_in apt-get 'exit 0'
for tool in cmake ctest cpack clang-format; do
    stand_in $tool 'exit 0'
done
: >"$scratch/installed"

make_target() {
    env -i PATH="$bin" HOME="$scratch" "$(command -v make)" --no-print-directory -C "$tree" JOBS=1 "$1" 2>&1
}

# With nothing installed, each target stops at once and names everything, with no sudo and with a sudo that this user
# may not use, which asks for the password first: the user is told what is missing and that sudo will install it
# before that.
named() { tr ' ' '\n' <<<"${1#*apt-get install }" | sort; }
packages=
for sudo in none refusing; do
    [[ $sudo == refusing ]] &&
        stand_in sudo 'echo "[sudo] password for nobody:" >&2; echo "Sorry, user nobody may not run sudo." >&2; exit 1'
    for target in run test package; do
        output=$(make_target $target) && fail "make $target succeeded with nothing installed"
        [[ $sudo == none || $(grep -B1 -xF '[sudo] password for nobody:' <<<"$output" | head -1) == \
            "Missing packages: "*"; sudo will install them" ]] || fail "make $target let sudo ask first: $output"
        asked=$(grep -c 'as root, run apt-get install' <<<"$output")
        ((asked == 1)) || fail "make $target sent the user to root $asked times, with $sudo sudo: $output"
        line=$(grep 'as root, run apt-get install' <<<"$output")
        [[ -z $packages || $(named "$line") == "$packages" ]] ||
            fail "make $target named other packages, with $sudo sudo: $line"
        packages=$(named "$line")
    done
done
rm "$bin/sudo"
packages=$(tr '\n' ' ' <<<"$packages")
for package in g++ libsdl2-dev libgtest-dev clang-format xvfb xdotool dpkg-dev file; do
    [[ " $packages " == *" $package "* ]] || fail "the line does not name $package: $line"
done
[[ $(tr ' ' '\n' <<<"$packages" | sort | uniq -d) == "" ]] || fail "the line names a package twice: $line"

# Once what the line names is installed, no target installs or asks for anything more.
tr ' ' '\n' <<<"$packages" >"$scratch/installed"
for target in run test package; do
    output=$(make_target $target)
    [[ $output != *"Missing packages"* && $output != *Installing* ]] || fail "make $target wanted more: $output"
done

# With some installed already, only the others are named.
printf '%s\n' g++ clang-format file >"$scratch/installed"
output=$(make_target package)
line=$(grep 'as root, run apt-get install' <<<"$output")
[[ $line == *" cmake "* && $line == *dpkg-dev* && $line != *"g++"* && $line != *clang-format* && $line != *" file"* ]] ||
    fail "the installed packages were named again: $line"

# As root, with packages missing, each of apt-get's two slow steps is told before it starts, in the order they run.
stand_in id 'echo 0'
stand_in apt-get 'echo "(apt-get $1)" >>"'"$scratch"'/told"'
: >"$scratch/installed"
: >"$scratch/told"
make_target packages >>"$scratch/told" || fail "make packages failed as root: $(cat "$scratch/told")"
told=$(cat "$scratch/told")
[[ $(grep -c '^(apt-get' <<<"$told") == 2 ]] || fail "apt-get did not run twice: $told"
[[ $(grep -B1 -x '(apt-get update)' <<<"$told" | head -1) == *"package lists"*"may take"* ]] ||
    fail "the update of the package lists was not told before it: $told"
[[ $(grep -B1 -x '(apt-get install)' <<<"$told" | head -1) == Installing*g++*"may take"* ]] ||
    fail "the install was not told before it: $told"
echo "every package named in one line, and each slow step told"
