#!/bin/bash
# Starts the built game in a real window on a private X server, leaves the
# hangar with Escape and checks the game's first and last lines and its exit
# status; then checks the start-up failure with a video driver that does not
# exist.
#
# Usage: startup.sh <path-to-korvath> <repo-root>

set -u

korvath=${1:?path to the korvath program}
repo=${2:?repository root}

first_line="Il y a 323 touches sur le clavier."
last_line="Programme terminé."
sdl_failure="Impossible d'initialiser la SDL: "

tmp=$(mktemp -d "${TMPDIR:-/tmp}/korvath-window-XXXXXX")
xvfb_pid=""
game_pid=""

cleanup() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
        kill -KILL "$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
    fi
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    for f in "$tmp/out.txt" "$tmp/err.txt" "$tmp/xvfb.log"; do
        if [ -s "$f" ]; then
            echo "--- $(basename "$f")"
            cat "$f"
        fi
    done
    exit 1
}

[ -x "$korvath" ] || fail "no game program at $korvath"
# The game runs from a working directory of its own.
korvath=$(realpath "$korvath")

# The game's data folders, in a working directory of their own. The shipped
# data when it is complete, else the least the hangar needs to open.
run="$tmp/run"
mkdir -p "$run"
if [ -f "$repo/data/Levels/index.txt" ] && [ -f "$repo/data/Ships/index.txt" ] &&
    [ -f "$repo/data/Saves/index.txt" ]; then
    cp -R "$repo/data/." "$run/"
else
    mkdir -p "$run/Levels" "$run/Ships" "$run/Saves"
    printf '> Tutoriel\nA first flight.\n' >"$run/Levels/index.txt"
    printf 'Moineau\n' >"$run/Ships/index.txt"
    printf '%s\n' ' [' '[-m' ' [' >"$run/Ships/Moineau.txt"
    printf 'Pilote\n' >"$run/Saves/index.txt"
    printf '40\n0\n0\n1\n0\n0\n0\n0\n0\n0\n0\n' >"$run/Saves/Pilote.txt"
fi

# A sanitized build of the game checks for leaks at exit; the X library's own
# allocations that it never frees are not the game's.
printf 'leak:libX11.so\n' >"$tmp/lsan.supp"
export LSAN_OPTIONS="suppressions=$tmp/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# A private X server on a display nobody uses; it names the display itself.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 1 100); do
    display=$(head -n 1 "$tmp/display" 2>/dev/null)
    [ -n "$display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
    sleep 0.1
done
[ -n "$display" ] || fail "Xvfb named no display"
export DISPLAY=":$display"
for _ in $(seq 1 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || fail "X server $DISPLAY does not answer"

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
    wait "$pid"
    status=$?
    return 0
}

# 1. A normal run: the hangar opens in a window and Escape ends the game.
(cd "$run" && exec env -u SDL_VIDEODRIVER "$korvath" >"$tmp/out.txt" 2>"$tmp/err.txt") &
game_pid=$!

window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --name '^Korvath$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window appeared"
    sleep 0.2
done
[ -n "$window" ] || fail "no window named Korvath within 20 s"

# Escape held ends the hangar. The key goes to the focused window; it is sent
# again every few seconds in case the window was not yet taking keys.
status=""
for _ in 1 2 3 4 5; do
    timeout 5 xdotool windowfocus --sync "$window" >/dev/null 2>&1 ||
        xdotool windowfocus "$window" >/dev/null 2>&1
    xdotool keydown Escape
    sleep 0.2
    xdotool keyup Escape
    wait_for_exit "$game_pid" 4 && break
done
if [ -z "$status" ]; then
    kill -KILL "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=""
    fail "the game did not end within 20 s of Escape"
fi
game_pid=""

[ "$status" -eq 0 ] || fail "exit status $status after Escape, expected 0"
[ "$(head -n 1 "$tmp/out.txt")" = "$first_line" ] ||
    fail "first line is \"$(head -n 1 "$tmp/out.txt")\", expected \"$first_line\""
[ "$(tail -n 1 "$tmp/out.txt")" = "$last_line" ] ||
    fail "last line is \"$(tail -n 1 "$tmp/out.txt")\", expected \"$last_line\""
[ "$(tail -c 1 "$tmp/out.txt" | od -An -c | tr -d ' ')" = '\n' ] ||
    fail "the last line does not end with a newline"
[ "$(grep -c '' "$tmp/out.txt")" -eq 2 ] ||
    fail "expected just the start-up and end lines, got: $(cat "$tmp/out.txt")"
[ ! -s "$tmp/err.txt" ] || fail "the game wrote to standard error"
echo "ok: the game opened its window, left on Escape and ended with status 0"

# 2. A video driver that does not exist: the set-up fails with status 1.
(cd "$run" && exec env SDL_VIDEODRIVER=nosuchdriver "$korvath" >"$tmp/out.txt" 2>"$tmp/err.txt") &
game_pid=$!
status=""
if ! wait_for_exit "$game_pid" 20; then
    fail "the game did not end within 20 s with a missing video driver"
fi
game_pid=""
[ "$status" -eq 1 ] || fail "exit status $status with a missing video driver, expected 1"
[ "$(head -n 1 "$tmp/out.txt")" = "$first_line" ] ||
    fail "first line is \"$(head -n 1 "$tmp/out.txt")\", expected \"$first_line\""
grep -q "^$sdl_failure" "$tmp/out.txt" ||
    fail "no line starting \"$sdl_failure\""
if grep -qxF "$last_line" "$tmp/out.txt"; then
    fail "\"$last_line\" written although the set-up failed"
fi
echo "ok: a missing video driver is reported and the game ends with status 1"
exit 0
