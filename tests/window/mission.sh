#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one real mission in a window on a private X server: Return in the
# hangar, Space held until the only wave is destroyed and the mission is
# accomplished, Escape back to the hangar, Escape again to quit; the pilot's
# save must then show the victory and the planet's loot. Then checks that a
# missing level index is reported and ends the game normally.
#
# Usage: mission.sh <path-to-korvath> <repo-root>

set -u

korvath=${1:?path to the korvath program}
repo=${2:?repository root}

first_line="Il y a 323 touches sur le clavier."
last_line="Programme terminé."
index_problem="Problème de lecture d'un index."

. "$repo/tests/support/xserver.sh"
open_scratch korvath-mission
logs=("$tmp/out.txt" "$tmp/err.txt" "$tmp/xvfb.log" "$tmp/run/Saves/Pilote.txt")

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

suppress_x_leaks
use_disk_audio
copy_sounds "$run"
export XDG_CONFIG_HOME="$tmp/config"
start_xserver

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

find_game_window
focus_window "$window"

# The mission steers by the pointer's distance from the window centre: put
# it there while the hangar still leaves it free, so the ship keeps its row.
xdotool mousemove --window "$window" 640 360

# The scout dies about two seconds in and the mission is accomplished three
# seconds later: fire is held until the window says so. A slow machine may
# need another try, from the hangar.
for attempt in 1 2 3; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended during try $attempt"
    tap Return
    xdotool keydown space
    wait_until 90 mission_accomplished "$window" || echo "try $attempt: no \"Mission accomplie !\" within 90 s"
    xdotool keyup space
    tap Escape
    wait_until 5 won_saved && break
    echo "try $attempt: no victory saved yet"
done
won_saved || fail "the save shows no victory with the Disper after three tries"
audio_heard || fail "the mission was silent: nothing but zeros in the sound file"
echo "ok: the mission was won and the save shows the victory and the Disper"

# Back in the hangar: Escape ends the game.
quit_with_escape "$window" "the game did not end within 20 s of Escape in the hangar"
[ "$status" -eq 0 ] || fail "exit status $status after Escape, expected 0"
[ "$(head -n 1 "$tmp/out.txt")" = "$first_line" ] || fail "unexpected first line"
[ "$(tail -n 1 "$tmp/out.txt")" = "$last_line" ] || fail "unexpected last line"
[ -z "$(game_errors "$tmp/err.txt")" ] || fail "the game wrote to standard error"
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
[ -z "$(game_errors "$tmp/err.txt")" ] || fail "the game wrote to standard error"
echo "ok: a missing level index is reported and the game ends with status 0"
exit 0
