# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The game in a real window on a private X server, for the tests and scripts
# that run it so: a scratch folder cleaned up at exit, the X server, the
# game's window, and the game quit with Escape. Sourced (it runs nothing by
# itself); safe under set -e and set -u.
#
# The caller sets $logs (files shown when a check fails; $log_lines, when set,
# shows only their last lines), starts the game in the background and puts
# its process id in $game_pid.

# Makes the scratch folder $tmp, named after $1, and removes it at exit
# together with the game and the X server if they still run.
open_scratch() {
    tmp=$(mktemp -d "${TMPDIR:-/tmp}/$1-XXXXXX")
    xvfb_pid=""
    game_pid=""
    logs=()
    log_lines=""
    trap close_scratch EXIT
}

close_scratch() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
        kill -KILL "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$tmp"
}

# Says what failed, shows the files of $logs that are not empty, and ends.
fail() {
    echo "FAIL: $*"
    local f
    for f in "${logs[@]}"; do
        if [ -s "$f" ]; then
            echo "--- $(basename "$f")"
            if [ -n "$log_lines" ]; then
                tail -n "$log_lines" "$f"
            else
                cat "$f"
            fi
        fi
    done
    exit 1
}

# A sanitized build of the game checks for leaks at exit; the X library's own
# allocations that it never frees are not the game's.
suppress_x_leaks() {
    printf 'leak:libX11.so\n' >"$tmp/lsan.supp"
    export LSAN_OPTIONS="suppressions=$tmp/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

# A private X server on a display nobody uses; it names the display itself,
# which is exported as $DISPLAY once the server answers. $1 is the screen
# (default 1280x800x24).
start_xserver() {
    local screen=${1:-1280x800x24} tool
    for tool in Xvfb xdotool xdpyinfo import compare convert; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps installs it)"
    done
    # -noreset: the server would otherwise reset itself each time its last
    # client leaves, and refuse the next game that connects meanwhile.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$tmp/display" \
        >"$tmp/xvfb.log" 2>&1 &
    xvfb_pid=$!
    # A loaded machine can keep a starting X server busy for many seconds
    # (it compiles its keymap first): up to 60 s for each step, while it runs.
    local display=""
    for _ in $(seq 1 600); do
        display=$(head -n 1 "$tmp/display" 2>/dev/null) || true
        [ -n "$display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
        sleep 0.1
    done
    [ -n "$display" ] || fail "Xvfb named no display within 60 s"
    export DISPLAY=":$display"
    for _ in $(seq 1 600); do
        xdpyinfo >/dev/null 2>&1 && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "the X server on $DISPLAY ended"
        sleep 0.1
    done
    xdpyinfo >/dev/null 2>&1 || fail "X server $DISPLAY does not answer within 60 s"
}

# Waits up to 20 s for the game's window; its id in $window.
find_game_window() {
    window=""
    for _ in $(seq 1 100); do
        window=$(xdotool search --name '^Korvath$' 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window appeared"
        sleep 0.2
    done
    [ -n "$window" ] || fail "no window named Korvath within 20 s"
    # The window opens before the game has read its sounds; keys pressed and
    # released meanwhile are never seen as pressed. Wait, up to 60 s, for the
    # first picture (a game that ends first, or draws nothing, goes on).
    wait_until 60 window_drawn "$window" || true
}

# Whether window $1 shows anything but black.
# shellcheck disable=SC2317 # called through wait_until
window_drawn() {
    local lit
    window_shot "$tmp/drawn.png" "$1" || return 1
    lit=$(convert "$tmp/drawn.png" -format '%[fx:mean]' info: 2>/dev/null) ||
        return 1
    [ "${lit:-0}" != "0" ]
}

# Gives the keyboard to window $1, and waits up to 20 s until the X server
# says it has it; keys go to the focused window. A window not yet shown
# cannot take it, and one that never got it would see keys only while the
# pointer is over it (and lose it, the mission then pausing by itself, when
# the pointer leaves). When the server names another window all along (a
# library may give the keyboard to a window of its own), that window is said
# on standard error and the test goes on: its own checks tell whether the
# keys arrived.
focus_window() {
    local focused=""
    for _ in $(seq 1 100); do
        xdotool windowfocus "$1" >/dev/null 2>&1 || true
        focused=$(xdotool getwindowfocus 2>/dev/null) || true
        [ "$focused" = "$1" ] && return 0
        sleep 0.2
    done
    echo "note: window $1 was given the keyboard, the X server says window ${focused:-none} has it" >&2
}

# Holds key $1 for a moment, long enough for several frames to see it.
tap() {
    xdotool keydown "$1"
    sleep 0.3
    xdotool keyup "$1"
}

# The picture of window $2 as the X server shows it, written to file $1; a
# failure after 15 s. A capture begun as the game ended, its window going,
# once waited on the X server for good.
window_shot() {
    timeout 15 import -silent -window "$2" "$1" 2>/dev/null
}

# Number of pixels that differ between two pictures.
differ() {
    compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

# Whether window $1 shows a picture that holds still: three screenshots, a
# third of a second apart, all the same. A mission in play never holds still
# that long; a screen waiting for a key, or a paused mission, does.
# shellcheck disable=SC2317 # called through wait_until
picture_still() {
    window_shot "$tmp/still-1.png" "$1" || return 1
    sleep 0.3
    window_shot "$tmp/still-2.png" "$1" || return 1
    [ "$(differ "$tmp/still-1.png" "$tmp/still-2.png")" = "0" ] || return 1
    sleep 0.3
    window_shot "$tmp/still-3.png" "$1" || return 1
    [ "$(differ "$tmp/still-2.png" "$tmp/still-3.png")" = "0" ]
}

# Whether window $1 keeps showing the picture of file $2 for $3 tenths of a
# second: a picture taken every tenth, each the same as the file. It watches
# the whole time, so that a picture that moves and comes back is caught.
holds_still_for() {
    local end=$(($(date +%s%N) + $3 * 100000000))
    while [ "$(date +%s%N)" -lt "$end" ]; do
        window_shot "$tmp/held-now.png" "$1" || return 1
        [ "$(differ "$2" "$tmp/held-now.png")" = "0" ] || return 1
        sleep 0.1
    done
}

# Whether window $1 shows another picture than file $2.
# shellcheck disable=SC2317 # called through wait_until
picture_differs() {
    window_shot "$tmp/now.png" "$1" || return 1
    [ "$(differ "$2" "$tmp/now.png")" != "0" ]
}

# Whether window $1 shows "Mission accomplie !" and the line under it, in
# white at the top left, below the wave's and the planet's lines: over two
# hundred white pixels where nothing else is drawn during a mission.
# shellcheck disable=SC2317 # called through wait_until
mission_accomplished() {
    local white
    window_shot "$tmp/accomplished.png" "$1" || return 1
    white=$(convert "$tmp/accomplished.png" -crop 400x18+12+30 +repage -fill black +opaque white \
        -format '%[fx:round(mean*w*h)]' info: 2>/dev/null) || return 1
    [ "${white:-0}" -gt 200 ]
}

# Waits up to $2 seconds for process $1 to end; its exit status in $status.
wait_for_exit() {
    local pid=$1 seconds=$2
    local tenths=$((seconds * 10))
    for _ in $(seq 1 "$tenths"); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        return 1
    fi
    status=0
    wait "$pid" || status=$?
    return 0
}

# Waits at least $1 seconds for the command after it to succeed; fails when
# it never does, or when the game ended. It tries again soon at first, most
# answers coming within a frame or two, then every quarter of a second: a
# picture's check takes screenshots and compares them, and tried back to
# back it kept a core busy beside the game it watches.
wait_until() {
    local deadline=$(($(date +%s%N) + $1 * 1000000000))
    local pause
    shift
    for pause in 0.05 0.1 0.15 0.2; do
        "$@" && return 0
        [ -z "$game_pid" ] || kill -0 "$game_pid" 2>/dev/null || return 1
        sleep "$pause"
    done
    while [ "$(date +%s%N)" -lt "$deadline" ]; do
        "$@" && return 0
        [ -z "$game_pid" ] || kill -0 "$game_pid" 2>/dev/null || return 1
        sleep 0.25
    done
    "$@"
}

# Ends the game in window $1 with Escape, sent again every few seconds in case
# the window was not yet taking keys; its exit status in $status. Fails the
# caller with $2 when the game has not ended within 20 s.
quit_with_escape() {
    status=""
    for _ in 1 2 3 4 5; do
        focus_window "$1" || true
        tap Escape
        wait_for_exit "$game_pid" 4 && break
    done
    [ -n "$status" ] || fail "$2"
    game_pid=""
}

# Sound on, as a player has it, written to a file by SDL's disk driver instead
# of a device: $tmp/audio.raw.
use_disk_audio() {
    export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/audio.raw" SDL_DISKAUDIODELAY=10
}

# The game's rendered sounds, beside the program in its build folder, copied
# into the working directory $1.
copy_sounds() {
    local sounds
    sounds="$(dirname "$korvath")/Sounds"
    [ -d "$sounds" ] || fail "no rendered sounds at $sounds"
    cp -R "$sounds" "$1/"
}

# What the game wrote to standard error (file $1), less SDL's own notice that
# it writes the sound to a file (the classic library's, then sdl12-compat's).
game_errors() {
    grep -v -e '^WARNING: You are using the SDL disk writer audio driver!$' \
        -e '^ Writing to file \[.*\]\.$' \
        -e '^CRITICAL: You are using the SDL disk i/o audio driver!$' \
        -e '^CRITICAL: *Writing to file \[.*\]\.$' "$1" || true
}

# Whether the sound file holds anything but silence.
audio_heard() {
    [ -s "$tmp/audio.raw" ] && od -An -v -tx1 "$tmp/audio.raw" | grep -qv '^\( 00\)*$'
}
