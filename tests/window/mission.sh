#!/bin/bash
# Plays one real mission in a window on a private X server: Return in the
# hangar, Space held until the only wave is destroyed and the mission is
# accomplished, Escape back to the hangar, Escape again to quit; the pilot's
# save must then show the victory and the planet's loot. Then checks that a
# missing level index is reported and ends the game normally.
#
# Usage: mission.sh <path-to-korvath> <repo-root>

set -u

korvath=${1:?path to the korvath program}

first_line="Il y a 323 touches sur le clavier."
last_line="Programme terminé."
index_problem="Problème de lecture d'un index."

tmp=$(mktemp -d "${TMPDIR:-/tmp}/korvath-mission-XXXXXX")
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
    for f in "$tmp/out.txt" "$tmp/err.txt" "$tmp/xvfb.log" "$tmp/run/Saves/Pilote.txt"; do
        if [ -s "$f" ]; then
            echo "--- $(basename "$f")"
            cat "$f"
        fi
    done
    exit 1
}

[ -x "$korvath" ] || fail "no game program at $korvath"
# The game runs from a working directory of its own.
korvath="$(cd "$(dirname "$korvath")" && pwd)/$(basename "$korvath")"

# A level of one wave: a scout on the player's row, whose heart bursts under
# a Gun hit and a Cutter hit. The ship flies as "m|]-]", both mounts on the
# heart's row. Alderande grants the Disper (weapon 3, line 6 of a save).
run="$tmp/run"
mkdir -p "$run/Levels/Alderande" "$run/Ships" "$run/Saves"
printf '> Alderande\nOne scout.\n' >"$run/Levels/index.txt"
printf 'scout 50 0\n' >"$run/Levels/Alderande/w_1.txt"
printf '##m\n' >"$run/Levels/Alderande/scout.txt"
printf 'Moineau\n' >"$run/Ships/index.txt"
printf '[-[|m\n' >"$run/Ships/Moineau.txt"
printf 'Pilote\n' >"$run/Saves/index.txt"
printf '100\n0\n0\n1\n1\n0\n0\n0\n0\n0\n0\n' >"$run/Saves/Pilote.txt"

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

# Holds a key for a moment, long enough for several frames to see it.
tap() {
    xdotool keydown "$1"
    sleep 0.3
    xdotool keyup "$1"
}

# Line $1 of the pilot's save.
save_line() {
    sed -n "${1}p" "$run/Saves/Pilote.txt"
}

won_saved() {
    [ "$(save_line 2)" = "1" ] && [ "$(save_line 6)" = "1" ]
}

# 1. A mission won in a real window.
(cd "$run" && exec env -u SDL_VIDEODRIVER "$korvath" >"$tmp/out.txt" 2>"$tmp/err.txt") &
game_pid=$!

window=$(timeout 20 xdotool search --sync --name '^Korvath$' 2>/dev/null | head -n 1)
if [ -z "$window" ]; then
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window appeared"
    fail "no window named Korvath within 20 s"
fi
timeout 5 xdotool windowfocus --sync "$window" >/dev/null 2>&1 ||
    xdotool windowfocus "$window" >/dev/null 2>&1

# The mission steers by the pointer's distance from the window centre: put
# it there while the hangar still leaves it free, so the ship keeps its row.
xdotool mousemove --window "$window" 640 360

# The scout dies about two seconds in and the mission is accomplished three
# seconds later; a slow machine may need another try, from the hangar.
for attempt in 1 2 3; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended during try $attempt"
    tap Return
    xdotool keydown space
    sleep $((6 + 4 * attempt))
    xdotool keyup space
    tap Escape
    for _ in $(seq 1 50); do
        won_saved && break
        sleep 0.1
    done
    won_saved && break
    echo "try $attempt: no victory saved yet"
done
won_saved || fail "the save shows no victory with the Disper after three tries"
echo "ok: the mission was won and the save shows the victory and the Disper"

# Back in the hangar: Escape ends the game.
status=""
for _ in 1 2 3 4 5; do
    tap Escape
    wait_for_exit "$game_pid" 4 && break
done
if [ -z "$status" ]; then
    fail "the game did not end within 20 s of Escape in the hangar"
fi
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status after Escape, expected 0"
[ "$(head -n 1 "$tmp/out.txt")" = "$first_line" ] || fail "unexpected first line"
[ "$(tail -n 1 "$tmp/out.txt")" = "$last_line" ] || fail "unexpected last line"
[ ! -s "$tmp/err.txt" ] || fail "the game wrote to standard error"
expected_save=$(printf '100\n1\n0\n1\n1\n1\n0\n0\n0\n0\n0')
[ "$(cat "$run/Saves/Pilote.txt")" = "$expected_save" ] ||
    fail "the save is not the pilot's profile with one victory and the Disper"
echo "ok: Escape in the hangar ended the game with status 0"

# 2. No level index: the hangar reports it and the game ends normally.
rm "$run/Levels/index.txt"
(cd "$run" && exec env -u SDL_VIDEODRIVER "$korvath" >"$tmp/out.txt" 2>"$tmp/err.txt") &
game_pid=$!
status=""
wait_for_exit "$game_pid" 20 || fail "the game did not end within 20 s without a level index"
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status without a level index, expected 0"
expected_out=$(printf '%s\n%s\n%s' "$first_line" "$index_problem" "$last_line")
[ "$(cat "$tmp/out.txt")" = "$expected_out" ] ||
    fail "without a level index the game printed: $(cat "$tmp/out.txt")"
[ ! -s "$tmp/err.txt" ] || fail "the game wrote to standard error"
echo "ok: a missing level index is reported and the game ends with status 0"
exit 0
