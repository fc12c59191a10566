#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Records a real mission in a window on a private X server, flown with
# xdotool: Return in the hangar, the pointer moved up and down with Space
# held, the mission paused with P and resumed, the help opened with F1 and
# closed, until the level's only wave is destroyed, then Escape back to the
# hangar and Escape again to quit. The mission must have left its replay in
# Replays/, which --verify must find played again exactly; a replay file cut
# short must be refused with status 2.
#
# Usage: replay.sh <path-to-korvath> <repo-root>

set -u

korvath=${1:?path to the korvath program}
repo=${2:?repository root}

. "$repo/tests/support/xserver.sh"
open_scratch korvath-replay
logs=("$tmp/out.txt" "$tmp/err.txt" "$tmp/verify.txt" "$tmp/xvfb.log")

[ -x "$korvath" ] || fail "no game program at $korvath"
korvath="$(cd "$(dirname "$korvath")" && pwd)/$(basename "$korvath")"

# The settings of a player of its own; the sound written to a file.
export XDG_CONFIG_HOME="$tmp/config"
use_disk_audio

# A level of one wave of two scouts on the player's row, the second two
# seconds behind the first, so that the recording holds steering, fire, hits
# and the wave destroyed: a mission won.
run="$tmp/run"
mkdir -p "$run/Levels/Alderande" "$run/Ships" "$run/Saves"
printf '> Alderande\nTwo scouts.\n' >"$run/Levels/index.txt"
printf 'scout 50 0\nscout 50 120\n' >"$run/Levels/Alderande/w_1.txt"
printf '##m\n' >"$run/Levels/Alderande/scout.txt"
printf 'Moineau\n' >"$run/Ships/index.txt"
printf '[-[|m\n' >"$run/Ships/Moineau.txt"
printf 'Pilote\n' >"$run/Saves/index.txt"
printf '100\n0\n0\n1\n1\n0\n0\n0\n0\n0\n0\n' >"$run/Saves/Pilote.txt"

copy_sounds "$run"
suppress_x_leaks
start_xserver

replay_file() {
    find "$run/Replays" -name '*_Pilote_Alderande.txt' 2>/dev/null | head -n 1
}

(cd "$run" && exec env -u SDL_VIDEODRIVER "$korvath" >"$tmp/out.txt" 2>"$tmp/err.txt") &
game_pid=$!
find_game_window
focus_window "$window"
xdotool mousemove --window "$window" 640 360

# Fly for a few seconds: fire held, the ship nudged up and back down.
tap Return
xdotool keydown space
for _ in 1 2 3 4; do
    sleep 1
    xdotool mousemove_relative -- 0 -30
    sleep 0.5
    xdotool mousemove_relative -- 0 30
done
# The pause and the help, each for a moment: the recording keeps them.
# (Waiting on the picture instead, over sdl12-compat the second P was not
# taken; these half seconds stand for a player looking at each.)
tap p
sleep 0.5
tap p
tap F1
sleep 0.5
tap F1
# Fire held on until the wave is destroyed.
wait_until 90 mission_accomplished "$window" || fail "the wave was not destroyed within 90 s"
xdotool keyup space
tap Escape
# shellcheck disable=SC2317 # called through wait_until
replay_kept() {
    [ -n "$(replay_file)" ]
}
wait_until 5 replay_kept || true
quit_with_escape "$window" "the game did not end within 20 s of Escape in the hangar"
[ "$status" -eq 0 ] || fail "exit status $status after Escape, expected 0"

file=$(replay_file)
[ -n "$file" ] || fail "the mission left no replay in Replays/"
echo "ok: the mission was recorded as $(basename "$file") ($(wc -c <"$file") bytes)"

# Played again headless, it ends exactly as it was flown.
(cd "$run" && "$korvath" --verify "$file") >"$tmp/verify.txt" 2>&1
status=$?
if [ "$status" -ne 0 ]; then
    # Kept beside the test's other output, to be played again and looked into.
    kept="$PWD/unverified-$(basename "$file")"
    cp "$file" "$kept" 2>/dev/null || kept="(could not be kept)"
    fail "--verify gave status $status: $(cat "$tmp/verify.txt"); the recording: $kept"
fi
grep -q ': as recorded$' "$tmp/verify.txt" || fail "--verify said: $(cat "$tmp/verify.txt")"
grep -q ': won, ' "$tmp/verify.txt" || fail "the mission recorded was not won: $(cat "$tmp/verify.txt")"
grep -qx 'features pause help' "$file" || fail "the recording does not say it was played with the pause and the help"
# The mission clock stands still while the mission is paused: frames of no
# step beyond the first.
[ "$(grep -c '^0 ' "$file")" -ge 2 ] || fail "the recording holds no paused frame"
echo "ok: $(grep 'verify' "$tmp/verify.txt")"

# The same file cut short is refused with one line and status 2.
head -n 20 "$file" >"$tmp/cut.txt"
(cd "$run" && "$korvath" --verify "$tmp/cut.txt") >"$tmp/verify.txt" 2>&1
status=$?
[ "$status" -eq 2 ] || fail "a replay cut short gave status $status, expected 2"
echo "ok: a replay cut short is refused: $(grep korvath "$tmp/verify.txt")"
exit 0
