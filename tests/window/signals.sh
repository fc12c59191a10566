#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A mission in a real window ended from outside. SIGHUP (the terminal
# closed), SIGTERM and SIGINT each end it as a close request does: the
# recording kept whole and verifying as played, the last line printed,
# status 0. The X server killed under the game ends it from inside the X
# library: the recording is kept cut at the last frame played, which
# --verify refuses as cut (status 2) and --replay shows to its end.
#
# Usage: signals.sh <path-to-korvath> <repo-root>

set -u

korvath=${1:?path to the korvath program}
repo=${2:?repository root}

first_line="Il y a 323 touches sur le clavier."
last_line="Programme terminé."

# shellcheck source=tests/support/xserver.sh
. "$repo/tests/support/xserver.sh"
open_scratch korvath-signals
logs=("$tmp/out.txt" "$tmp/err.txt" "$tmp/verify.txt" "$tmp/xvfb.log")

[ -x "$korvath" ] || fail "no game program at $korvath"
korvath="$(cd "$(dirname "$korvath")" && pwd)/$(basename "$korvath")"

# A level of one scout, which flies past: the mission goes on until ended.
run="$tmp/run"
mkdir -p "$run/Levels/Alderande" "$run/Ships" "$run/Saves"
printf '> Alderande\nOne scout.\n' >"$run/Levels/index.txt"
printf 'scout 50 0\n' >"$run/Levels/Alderande/w_1.txt"
printf '##m\n' >"$run/Levels/Alderande/scout.txt"
printf 'Moineau\n' >"$run/Ships/index.txt"
printf '[-[|m\n' >"$run/Ships/Moineau.txt"
printf 'Pilote\n' >"$run/Saves/index.txt"
printf '100\n0\n0\n1\n1\n0\n0\n0\n0\n0\n0\n' >"$run/Saves/Pilote.txt"

suppress_x_leaks
use_disk_audio
copy_sounds "$run"
export XDG_CONFIG_HOME="$tmp/config"
start_xserver 1280x800x24

recording() {
    find "$run/Replays" -name '*_Pilote_Alderande.txt' 2>/dev/null | head -n 1
}

# The frames a recording holds, its runs' counts added up.
frames_in() {
    awk '/^controls$/ { on = 1; next } /^end$/ { on = 0 }
         on && $1 != "=" && $1 != "first-wave" {
             n += ($9 ~ /^\*/) ? substr($9, 2) : 1 }
         END { print n + 0 }' "$1"
}

# Starts the game, launches the mission and waits until its recording,
# written as the mission goes, holds two seconds of checks.
fly_a_while() {
    rm -rf "$run/Replays"
    (cd "$run" && exec env -u SDL_VIDEODRIVER "$korvath" >"$tmp/out.txt" 2>"$tmp/err.txt") &
    game_pid=$!
    find_game_window
    focus_window "$window"
    xdotool mousemove --window "$window" 640 360
    local file=""
    for attempt in 1 2 3; do
        tap Return
        for _ in $(seq 1 100); do
            file=$(recording)
            [ -n "$file" ] && grep -q '^= 120 ' "$file" && return 0
            kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the mission"
            sleep 0.1
        done
        echo "try $attempt: no mission recorded yet"
    done
    fail "no recording of two seconds of mission after three tries"
}

# 1. Signals: the mission ends as on a close request.
for signal in HUP TERM INT; do
    fly_a_while
    kill -s "$signal" "$game_pid"
    status=""
    wait_for_exit "$game_pid" 20 || fail "SIG$signal: the game did not end within 20 s"
    game_pid=""
    [ "$status" -eq 0 ] || fail "SIG$signal: exit status $status, expected 0"
    [ "$(head -n 1 "$tmp/out.txt")" = "$first_line" ] || fail "SIG$signal: unexpected first line"
    [ "$(tail -n 1 "$tmp/out.txt")" = "$last_line" ] ||
        fail "SIG$signal: the last line is \"$(tail -n 1 "$tmp/out.txt")\""
    [ -z "$(game_errors "$tmp/err.txt")" ] || fail "SIG$signal: the game wrote to standard error"
    file=$(recording)
    grep -qx 'outcome left' "$file" || fail "SIG$signal: the recording has no ending"
    # The frame that ended the mission is the close request.
    last_run=$(sed -n '/^end$/q; /^[0-9]/p' "$file" | tail -n 1)
    [ "$(echo "$last_run" | cut -d' ' -f8)" = "c" ] ||
        fail "SIG$signal: the last frame \"$last_run\" is no close request"
    (cd "$run" && "$korvath" --verify "$file") >"$tmp/verify.txt" 2>&1
    verified=$?
    if [ "$verified" -ne 0 ] || ! grep -q ': as recorded$' "$tmp/verify.txt"; then
        fail "SIG$signal: --verify gave status $verified"
    fi
    echo "ok: SIG$signal ended the mission, kept its recording of $(frames_in "$file") frames and the last line"
done

# 2. The X server killed under the game.
fly_a_while
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=""
status=""
wait_for_exit "$game_pid" 20 || fail "the game did not end within 20 s of losing its X server"
game_pid=""
[ "$status" -ne 0 ] || fail "the game ended with status 0 without its X server"
! grep -qxF "$last_line" "$tmp/out.txt" || fail "the game said its last line without its X server"
file=$(recording)
frames=$(frames_in "$file")
grep -qxF "korvath: the game ended before the mission did: its replay, cut after frame $frames, is kept in Replays/$(basename "$file")" "$tmp/err.txt" ||
    fail "no word of the recording cut after its $frames frames"
! grep -qx 'end' "$file" || fail "the recording of a mission that did not end has an ending"
last_check=$(grep '^= ' "$file" | tail -n 1 | cut -d' ' -f2)
if [ "$last_check" -lt 120 ] || [ "$frames" -lt "$last_check" ]; then
    fail "the cut recording holds $frames frames, checked to $last_check"
fi
echo "ok: the X server killed: status $status, the recording kept cut after frame $frames"

(cd "$run" && "$korvath" --verify "$file") >"$tmp/verify.txt" 2>&1
verified=$?
[ "$verified" -eq 2 ] || fail "--verify of a cut recording gave status $verified, expected 2"
grep -q "cut short after line .*, at frame $frames: the game ended before the mission did" "$tmp/verify.txt" ||
    fail "--verify did not say the recording is cut"
echo "ok: --verify refuses it as cut: $(grep korvath "$tmp/verify.txt")"

start_xserver 1280x800x24
(cd "$run" && exec env -u SDL_VIDEODRIVER "$korvath" --replay "$file" >"$tmp/out.txt" 2>"$tmp/err.txt") &
game_pid=$!
status=""
wait_for_exit "$game_pid" 60 || fail "the cut recording was not shown to its end within 60 s"
game_pid=""
[ "$status" -eq 0 ] || fail "--replay of the cut recording gave status $status"
grep -qxF "korvath: $file: shown up to frame $frames, where the recording was cut (the game ended before the mission did)" "$tmp/err.txt" ||
    fail "--replay did not show the cut recording to its frame $frames"
echo "ok: --replay shows the cut recording to its frame $frames"
exit 0
