#!/usr/bin/env bash
# Starts the real program, under Xvfb, in the ways that must end in one clear line. Usage: launch_test.sh BUILD_DIR
set -uo pipefail
vorn=$1/bin/vorn
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT

fail() { echo "FAILED: $*"; exit 1; }

refuses() {
    local expected=$1 output
    shift
    output=$(timeout 60 "$@" 2>&1) && fail "$* succeeded"
    [[ $output == *"$expected"* && $output != *$'\n'* ]] || fail "$* printed: $output"
}

refuses "--size" "$vorn" --size 12
refuses "--frobnicate" "$vorn" --frobnicate
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$vorn" --data-dir "$scratch/unseen"
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$scratch" "$vorn" --data-dir "$scratch/unseen"
refuses "OpenGL ES 3.0" env __EGL_VENDOR_LIBRARY_FILENAMES=/dev/null/none "$vorn" --data-dir "$scratch/unseen"
refuses "OpenGL ES 3.0" env LIBGL_DRIVERS_PATH=/dev/null/none "$vorn" --data-dir "$scratch/unseen"

mkdir -p "$scratch/damaged/bin" "$scratch/damaged/share"
cp "$vorn" "$scratch/damaged/bin"
cp -r "$1/share/vorn" "$scratch/damaged/share"
truncate --size=1000 "$scratch/damaged/share/vorn/documents.pack"
refuses "documents.pack is damaged" "$scratch/damaged/bin/vorn" --data-dir "$scratch/untouched"
[[ ! -e $scratch/untouched ]] || fail "damaged content touched the save"

# With no sound device at all, the game plays silent.
ALSOFT_DRIVERS=none "$vorn" --data-dir "$scratch/save" --size 640x360 --log 2>"$scratch/log" &
first=$!
timeout 60 xdotool search --sync --name '^Vorn$' >/dev/null || fail "no window opened"
refuses "already" "$vorn" --data-dir "$scratch/save"
sleep 2
kill -TERM $first
wait $first || fail "the game did not end cleanly: $(tail -5 "$scratch/log")"
grep -q "runs silent" "$scratch/log" || fail "a missing sound device went unnoticed"
