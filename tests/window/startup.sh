#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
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

. "$repo/tests/support/xserver.sh"
open_scratch korvath-window
logs=("$tmp/out.txt" "$tmp/err.txt" "$tmp/xvfb.log")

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

suppress_x_leaks
use_disk_audio
copy_sounds "$run"
export XDG_CONFIG_HOME="$tmp/config"
start_xserver

# 1. A normal run: the hangar opens in a window and Escape ends the game.
(cd "$run" && exec env -u SDL_VIDEODRIVER "$korvath" >"$tmp/out.txt" 2>"$tmp/err.txt") &
game_pid=$!

find_game_window
quit_with_escape "$window" "the game did not end within 20 s of Escape"

[ "$status" -eq 0 ] || fail "exit status $status after Escape, expected 0"
[ "$(head -n 1 "$tmp/out.txt")" = "$first_line" ] ||
    fail "first line is \"$(head -n 1 "$tmp/out.txt")\", expected \"$first_line\""
[ "$(tail -n 1 "$tmp/out.txt")" = "$last_line" ] ||
    fail "last line is \"$(tail -n 1 "$tmp/out.txt")\", expected \"$last_line\""
[ "$(tail -c 1 "$tmp/out.txt" | od -An -c | tr -d ' ')" = '\n' ] ||
    fail "the last line does not end with a newline"
[ "$(grep -c '' "$tmp/out.txt")" -eq 2 ] ||
    fail "expected just the start-up and end lines, got: $(cat "$tmp/out.txt")"
[ -z "$(game_errors "$tmp/err.txt")" ] || fail "the game wrote to standard error"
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
