#!/usr/bin/env bash
# Starts the real program, under Xvfb, in the ways that must end in one clear line. Usage: launch_test.sh BUILD_DIR
set -uo pipefail
vorn=$1/bin/vorn
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT

fail() { echo "FAILED: $*"; exit 1; }

# A game's window is looked for only once it is shown: where the display draws in software, the game opens its window
# again to draw through another interface, and the first, never shown, is soon gone.

# On a display narrower than the first window, it opens within the display; the size the player leaves it at is the
# size of the next start.
on_small_display() {
    local save=$scratch/small geometry
    "$vorn" --data-dir "$save" 2>/dev/null &
    local game=$!
    local window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vorn$' | head -1)
    geometry=$(xdotool getwindowgeometry --shell "$window")
    eval "$geometry"
    ((X >= 0 && X + WIDTH <= 1280 && WIDTH > 1000)) || fail "the first window lay outside the screen: $geometry"
    # A slow build may still be fitting its first window as this resizes it: the size is asked again until it holds.
    for _ in $(seq 20); do
        xdotool windowsize --sync "$window" 900 600
        sleep 1
        eval "$(xdotool getwindowgeometry --shell "$window")"
        ((WIDTH == 900 && HEIGHT == 600)) && break
    done
    sleep 1
    kill -TERM $game
    wait $game || fail "the game did not end cleanly"
    "$vorn" --data-dir "$save" 2>/dev/null &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vorn$' | head -1)
    geometry=$(xdotool getwindowgeometry --shell "$window")
    eval "$geometry"
    kill -TERM $game
    wait $game
    ((WIDTH == 900 && HEIGHT == 600)) || fail "the window's size was not kept: $geometry"
}

# Starts the game and reads where its window lies, into X, Y, WIDTH and HEIGHT; what it says goes to $scratch/log.
open_game() {
    "$vorn" "$@" 2>"$scratch/log" &
    game=$!
    local window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vorn$' | head -1)
    [[ -n $window ]] || fail "$* opened no window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

quit_game() {
    sleep 1
    kill -TERM $game
    wait $game || fail "the game did not end cleanly: $(tail -5 "$scratch/log")"
}

# On a display with no room for the size asked, the window opens within it, in that shape, and says so. A size left
# that the display cannot show in its shape without a side shorter than a screen may have gives way to the first
# window's, and the next start opens as that window was left.
on_large_display() {
    open_game --data-dir "$scratch/tall" --size 720x1480
    quit_game
    ((X >= 0 && Y >= 0 && X + WIDTH <= 1920 && Y + HEIGHT <= 1200)) || fail "720x1480 opened at $WIDTH x $HEIGHT + $X + $Y"
    ((WIDTH * 1480 - HEIGHT * 720 <= 1480 && HEIGHT * 720 - WIDTH * 1480 <= 1480)) ||
        fail "720x1480 opened in another shape: $WIDTH x $HEIGHT"
    grep -qFx "vorn: the display has no room for 720x1480; the window opens at ${WIDTH}x$HEIGHT, the picture scaled down" \
        "$scratch/log" || fail "a window opened smaller than asked was not told: $(<"$scratch/log")"
    local left
    for left in 8192x240 240x8192; do
        mkdir -p "$scratch/$left"
        echo "$left" >"$scratch/$left/window-size"
        open_game --data-dir "$scratch/$left"
        quit_game
        ((X >= 0 && Y >= 0 && X + WIDTH <= 1920 && Y + HEIGHT <= 1200 && WIDTH >= 240 && HEIGHT >= 240)) ||
            fail "a window left at $left opened at $WIDTH x $HEIGHT + $X + $Y"
        [[ $(<"$scratch/$left/window-size") == "${WIDTH}x$HEIGHT" ]] ||
            fail "a window left at $left, opened at ${WIDTH}x$HEIGHT, was remembered as $(<"$scratch/$left/window-size")"
    done
}

# The first game must find the display answering: on a busy machine, the server just started, or the one of the test
# before, may not yet be ready or gone. Should it never answer, the servers that the machine holds are named.
answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }
for _ in $(seq 100); do answers && break; sleep 0.1; done
answers || fail "DISPLAY=${DISPLAY-} does not answer; the servers held: $(ls -d /tmp/.X11-unix/* /tmp/.X*-lock 2>/dev/null | xargs)"

# Under a display a refused start is said in a box too, for a player who sees no terminal, and ends once it is closed.
# The window library draws the box itself where the display has its fonts, and else asks the desktop's dialog program;
# a stand-in for that program says what it was asked. The test's own display has the fonts, and a second is started
# without them, so that each way is taken in turn: $way says which this display's boxes must take.
way=drawn
mkdir "$scratch/desktop"
printf '#!/bin/sh\necho "$@" >"%s/asked"\n' "$scratch" >"$scratch/desktop/zenity"
chmod +x "$scratch/desktop/zenity"
# The window library names the box that it draws in a form that a search by name cannot read, so each window that
# the display holds is asked its name.
window_named() {
    local window
    for window in $(xdotool search --maxdepth 1 --class '' 2>/dev/null); do
        [[ $(xdotool getwindowname "$window" 2>/dev/null) == "$1" ]] && { echo "$window"; return; }
    done
}
# Whether the box $1 (a window, if drawn) was shown the way that this display's boxes must take; says why not.
shown_the_way() {
    case $way,${1:+drawn},$([[ -e $scratch/asked ]] && echo asked) in
    drawn,drawn, | asked,,asked) return 0 ;;
    drawn,,asked) echo "the box was asked of the dialog program, though the display has the fonts to draw it" ;;
    asked,drawn,) echo "the box was drawn, though the display has no fonts to draw it with" ;;
    *) echo "no box was shown" ;;
    esac
    return 1
}
# A process has ended once it is gone or only waits to be reaped, which may come late for one whose parent has ended.
ended() {
    local stat
    { stat=$(<"/proc/$1/stat"); } 2>/dev/null || return 0
    stat=${stat##*) }
    [[ ${stat%% *} == Z ]]
}
# Closes the box titled $1, which says $2, that the game $3 shows; false when it shows none, or not in the way that
# it must, or the game then succeeds.
box_closed() {
    local title=$1 expected=$2 game=$3 box=
    : >"$scratch/why"
    for _ in $(seq 300); do
        [[ -e $scratch/asked ]] && break
        box=$(window_named "$title")
        [[ -n $box ]] && { xdotool windowfocus --sync "$box" key Return; break; }
        sleep 0.2
    done
    shown_the_way "$box" >"$scratch/why" &&
        [[ -n $box || $(<"$scratch/asked") == *"--title $title --text "*"$expected"* ]] && ! wait $game
}
refuses_in_box() {
    local expected=$1 output
    shift
    rm -f "$scratch/asked"
    PATH="$scratch/desktop:$PATH" "$@" >"$scratch/said" 2>&1 &
    box_closed "Vorn cannot start" "$expected" $! ||
        fail "$* showed no box, or succeeded: $(<"$scratch/why");" \
            "asked $(cat "$scratch/asked" 2>/dev/null), said $(<"$scratch/said")"
    output=$(<"$scratch/said")
    [[ $output == *"$expected"* && $output != *$'\n'* ]] || fail "$* printed: $output"
}

shows_boxes() {
    refuses_in_box "OpenGL ES 3.0" env __EGL_VENDOR_LIBRARY_FILENAMES=/dev/null/none "$vorn" \
        --data-dir "$scratch/unseen"
    refuses_in_box "OpenGL ES 3.0" env LIBGL_DRIVERS_PATH=/dev/null/none "$vorn" --data-dir "$scratch/unseen"

    mkdir -p "$scratch/damaged/bin" "$scratch/damaged/share"
    cp "$vorn" "$scratch/damaged/bin"
    cp -r "$1/share/vorn" "$scratch/damaged/share"
    truncate --size=1000 "$scratch/damaged/share/vorn/documents.pack"
    refuses_in_box "documents.pack is damaged" "$scratch/damaged/bin/vorn" --data-dir "$scratch/untouched"
    [[ ! -e $scratch/untouched ]] || fail "damaged content touched the save"
    # Content damaged once the game runs ends it when it is next read, and the box says that the game stopped.
    mkdir -p "$scratch/playing/bin" "$scratch/playing/share"
    cp "$vorn" "$scratch/playing/bin"
    cp -r "$1/share/vorn" "$scratch/playing/share"
    rm -f "$scratch/asked"
    PATH="$scratch/desktop:$PATH" "$scratch/playing/bin/vorn" --data-dir "$scratch/played" --size 640x360 \
        >"$scratch/said" 2>&1 &
    game=$!
    timeout 60 xdotool search --sync --onlyvisible --name '^Vorn$' >/dev/null || fail "no window opened"
    : >"$scratch/playing/share/vorn/documents.pack"
    box_closed "Vorn has stopped" "documents.pack is damaged" $game ||
        fail "damage in play showed no box, or succeeded: $(<"$scratch/why")"
    [[ $(tail -1 "$scratch/said") == *"documents.pack is damaged"* ]] ||
        fail "damage in play was not told: $(<"$scratch/said")"
    # SIGTERM, SIGINT and SIGHUP end a game whose box is open, and the box with it, as they would have without one.
    # Here the stand-in for the desktop's dialog program stays until it is ended, and the game is started to heed
    # SIGINT, which a shell's background job ignores.
    mkdir "$scratch/desktop-open"
    printf '#!/bin/sh\necho $$ >"%s/asked"\nexec sleep 600\n' "$scratch" >"$scratch/desktop-open/zenity"
    chmod +x "$scratch/desktop-open/zenity"
    local signal box dialog status
    for signal in TERM INT HUP; do
        rm -rf "$scratch/asked" "$scratch/playing/share/vorn"
        cp -r "$1/share/vorn" "$scratch/playing/share"
        PATH="$scratch/desktop-open:$PATH" env --default-signal=INT "$scratch/playing/bin/vorn" \
            --data-dir "$scratch/played" --size 640x360 >"$scratch/said" 2>&1 &
        game=$!
        timeout 60 xdotool search --sync --onlyvisible --name '^Vorn$' >/dev/null || fail "no window opened"
        : >"$scratch/playing/share/vorn/documents.pack"
        box=
        for _ in $(seq 300); do
            box=$(window_named "Vorn has stopped")
            [[ -n $box || -s $scratch/asked ]] && break
            sleep 0.2
        done
        shown_the_way "$box" >"$scratch/why" || fail "damage in play before SIG$signal: $(<"$scratch/why")"
        sleep 1
        kill -$signal $game
        for _ in $(seq 50); do
            ended $game && break
            sleep 0.2
        done
        ended $game || { kill -KILL $game; fail "SIG$signal did not end the game while its box was open"; }
        wait $game
        status=$?
        ((status == 128 + $(kill -l $signal))) ||
            fail "the game ended by SIG$signal with status $status: $(<"$scratch/said")"
        # The display takes the box away once it hears that the box's process has ended, which may come a little later.
        for _ in $(seq 50); do
            [[ -z $(window_named "Vorn has stopped") ]] && break
            sleep 0.1
        done
        [[ -z $(window_named "Vorn has stopped") ]] || fail "the box stayed open after SIG$signal"
        if [[ $way == asked ]]; then
            dialog=$(<"$scratch/asked")
            for _ in $(seq 50); do
                ended "$dialog" && break
                sleep 0.1
            done
            ended "$dialog" || { kill -KILL "$dialog"; fail "the dialog stayed open after SIG$signal"; }
        fi
    done
}

case ${2-} in
--on-small-display)
    on_small_display
    exit
    ;;
--on-large-display)
    on_large_display
    exit
    ;;
--without-fonts)
    way=asked
    shows_boxes "$1"
    exit
    ;;
esac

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
refuses "no display server answers at DISPLAY=:7913" env -u WAYLAND_DISPLAY DISPLAY=:7913 "$vorn" --data-dir "$scratch/unseen"
shows_boxes "$1"

# With no sound device at all, the game plays silent and says so in one line, though the sound layer would say more.
empty_config="$scratch/no-cards.conf"
: >"$empty_config"
SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$empty_config" "$vorn" --data-dir "$scratch/save" --size 640x360 2>"$scratch/log" &
first=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Vorn$' >/dev/null || fail "no window opened"
refuses_in_box "already" "$vorn" --data-dir "$scratch/save"
sleep 2
kill -TERM $first
wait $first || fail "the game did not end cleanly: $(tail -5 "$scratch/log")"
[[ $(<"$scratch/log") == "vorn: there is no sound device; the game runs silent" ]] ||
    fail "a missing sound device was not told in one line: $(head -5 "$scratch/log")"
# Where GLX cannot draw directly, the window that draws in software stays with EGL, rather than the X server's refusal
# ending the process.
LIBGL_ALWAYS_INDIRECT=1 "$vorn" --data-dir "$scratch/indirect" --size 640x360 2>"$scratch/log" &
game=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Vorn$' >/dev/null || fail "no window opened without direct GLX"
sleep 2
kill -TERM $game
wait $game || fail "without direct GLX the game did not end cleanly: $(tail -5 "$scratch/log")"

xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -noreset' "$0" "$1" --on-small-display || exit 1
xvfb-run --auto-servernum --server-args='-screen 0 1920x1200x24 -noreset' "$0" "$1" --on-large-display || exit 1
xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -noreset -fp built-ins' "$0" "$1" --without-fonts || exit 1
