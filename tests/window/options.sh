#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The options screen driven by keys in a real window: O opens it over the
# hangar, Left lowers the music's volume, which is written at once to the
# settings file (the player's comment kept) and shown again at the next
# start; Escape held after closing it does not quit; a control rebound
# there (the pause, to K) is written to the file and pauses the mission
# that follows, where P no longer does.
#
# Usage: options.sh <path-to-korvath> <repo-root>

set -u

korvath=${1:?path to the korvath program}
repo=${2:?repository root}

. "$repo/tests/support/xserver.sh"
open_scratch korvath-options
logs=("$tmp/out.txt" "$tmp/err.txt" "$tmp/xvfb.log")

[ -x "$korvath" ] || fail "no game program at $korvath"
korvath=$(realpath "$korvath")

run="$tmp/run"
mkdir -p "$run/Levels/Tutoriel" "$run/Ships" "$run/Saves"
printf '> Tutoriel\nA first flight.\n' >"$run/Levels/index.txt"
printf 'm\n' >"$run/Levels/Tutoriel/drone.txt"
printf 'drone 20 0\ndrone 60 300\n' >"$run/Levels/Tutoriel/w_1.txt"
printf 'Moineau\n' >"$run/Ships/index.txt"
printf '%s\n' ' [' '[-m' ' [' >"$run/Ships/Moineau.txt"
printf 'Pilote\n' >"$run/Saves/index.txt"
printf '40\n0\n0\n1\n0\n0\n0\n0\n0\n0\n0\n' >"$run/Saves/Pilote.txt"
export XDG_CONFIG_HOME="$tmp/config"
settings="$XDG_CONFIG_HOME/korvath/settings.txt"
mkdir -p "$(dirname "$settings")"
printf '# my own settings\nmusic_volume = 100\n' >"$settings"

suppress_x_leaks
use_disk_audio
copy_sounds "$run"
start_xserver

start_game() {
    (cd "$run" && exec env -u SDL_VIDEODRIVER "$korvath" >"$tmp/out.txt" 2>"$tmp/err.txt") &
    game_pid=$!
    find_game_window
    focus_window "$window"
    wait_until 20 picture_still "$window" || fail "the hangar did not settle in its window"
    cp "$tmp/still-3.png" "$tmp/hangar.png"
}

# Whether the window shows the picture of file $1.
# shellcheck disable=SC2317 # called through wait_until
showing() {
    window_shot "$tmp/now.png" "$window" || return 1
    [ "$(differ "$1" "$tmp/now.png")" = "0" ]
}

# Whether the settings file holds line $1.
# shellcheck disable=SC2317 # called through wait_until
saved() {
    grep -qxF "$1" "$settings" 2>/dev/null
}

open_options() {
    xdotool key o
    wait_until 10 picture_differs "$window" "$tmp/hangar.png" || fail "O opened nothing"
    wait_until 10 picture_still "$window" || fail "the options screen did not settle"
}

# 1. The music's volume lowered, saved at once with the comment kept.
start_game
open_options
cp "$tmp/still-3.png" "$tmp/options-100.png"
xdotool key Left
wait_until 10 saved "music_volume = 90" || fail "Left wrote no music_volume = 90 to $settings"
saved "# my own settings" || fail "the player's comment was lost from $settings"
wait_until 10 picture_differs "$window" "$tmp/options-100.png" || fail "the volume shown did not change"
wait_until 10 picture_still "$window" || fail "the options screen did not settle"
cp "$tmp/still-3.png" "$tmp/options-90.png"
# Escape closes it and is held on: the hangar comes back and stays.
xdotool keydown Escape
wait_until 10 showing "$tmp/hangar.png" || fail "Escape did not give the hangar back"
wait_until 10 picture_still "$window" || fail "the hangar did not settle"
kill -0 "$game_pid" 2>/dev/null || fail "the Escape held after the options quit the game"
xdotool keyup Escape
quit_with_escape "$window" "the game did not end on Escape"
echo "ok: Left lowers the music to 90, saved at once with the comment kept; a held Escape stays"

# 2. Read back at the next start: the options show 90 as they did.
start_game
open_options
showing "$tmp/options-90.png" || fail "the options at the next start do not show the saved volume"
echo "ok: the next start shows the saved volume"

# 3. The pause rebound to K: twelve settings rows, then the controls in
# their order (the pause is the twentieth).
# One Down at a time, each once the screen has shown the last: a menu takes
# one step a frame, and a loaded machine may draw a frame in more time than
# a quick typist leaves between two keys.
for row in $(seq 1 31); do
    window_shot "$tmp/row.png" "$window" || fail "no picture of the options screen"
    xdotool key Down
    wait_until 10 picture_differs "$window" "$tmp/row.png" || fail "Down $row did not move the selection"
done
xdotool key Return
wait_until 10 picture_still "$window" || fail "the options screen did not settle"
xdotool key k
wait_until 10 saved "bind_pause = key k" || fail "K was not written as the pause's key to $settings"
xdotool key Escape
wait_until 10 showing "$tmp/hangar.png" || fail "Escape did not give the hangar back"
xdotool mousemove --window "$window" 640 360
xdotool key Return
wait_until 10 picture_differs "$window" "$tmp/hangar.png" || fail "Return started no mission"
xdotool key p
# P is no longer the pause: the mission goes on, also well after P was read.
for n in 1 2 3; do
    window_shot "$tmp/after-p.png" "$window" || fail "no screenshot of the window"
    wait_until 10 picture_differs "$window" "$tmp/after-p.png" || fail "P still paused the mission ($n)"
done
xdotool key k
wait_until 10 picture_still "$window" || fail "K did not pause the mission"
cp "$tmp/still-3.png" "$tmp/paused.png"
xdotool key k
wait_until 10 picture_differs "$window" "$tmp/paused.png" || fail "K did not resume the mission"
echo "ok: the pause rebound to K in the options pauses the mission, P no longer does"
tap Escape
quit_with_escape "$window" "the game did not end from the hangar"
[ "$status" -eq 0 ] || fail "exit status $status"
echo "ok: options"
