#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a desktop: no display gives the set-up error at once; --scale 2
# opens a window twice as large showing the picture doubled, --scale 4 one as
# large as the screen lets it be, with a line saying so; F11 covers the
# screen and is remembered in the settings; P freezes a mission and resumes
# it; a minimised window pauses; a pilot typed quickly after N is saved
# under the name typed; a 10 ms tap of Escape quits the hangar.
#
# Usage: desktop.sh <path-to-korvath> <repo-root>

set -u

korvath=${1:?path to the korvath program}
repo=${2:?repository root}

sdl_failure="Impossible d'initialiser la SDL: "

. "$repo/tests/support/xserver.sh"
open_scratch korvath-desktop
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
# The player's settings of these runs, not the machine's.
export XDG_CONFIG_HOME="$tmp/config"
settings="$XDG_CONFIG_HOME/korvath/settings.txt"

start_game() {
    (cd "$run" && exec env -u SDL_VIDEODRIVER "$korvath" "$@" \
        >"$tmp/out.txt" 2>"$tmp/err.txt") &
    game_pid=$!
    find_game_window
    focus_window "$window"
    # A scaled window may stand partly off the screen, where it cannot be
    # seen whole: its caller brings it in first.
    [ "${1:-}" = --scale ] || hangar_shown
}

# Waits for the hangar drawn and waiting for keys.
hangar_shown() {
    wait_until 20 picture_still "$window" || fail "the hangar did not settle in its window"
}

# Whether the window has the size $1.
# shellcheck disable=SC2317 # called through wait_until
sized() {
    [ "$(geometry)" = "$1" ]
}

# The window's picture, as the X server shows it.
shot() {
    window_shot "$1" "$window" || fail "no screenshot of the window"
}

geometry() {
    xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' '
}

# 1. No window system at all: the set-up error, at once.
start=$(date +%s%N)
(cd "$run" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$korvath" \
    >"$tmp/out.txt" 2>"$tmp/err.txt") &
game_pid=$!
wait_for_exit "$game_pid" 10 || fail "the game did not end without a display"
game_pid=""
elapsed=$((($(date +%s%N) - start) / 1000000))
[ "$status" -eq 1 ] || fail "exit status $status without a display, expected 1"
[ "$elapsed" -lt 2000 ] || fail "the game took $elapsed ms to give up without a display"
grep -q "^$sdl_failure" "$tmp/out.txt" || fail "no line starting \"$sdl_failure\""
echo "ok: no display ends with status 1 in $elapsed ms"

suppress_x_leaks
use_disk_audio
copy_sounds "$run"
start_xserver 2600x1500x24

# 2. The picture at its own size, then twice as large.
start_game
shot "$tmp/plain.png"
[ "$(geometry)" = "WIDTH=1280 HEIGHT=720 " ] || fail "the game's own window is $(geometry)"
# The game's icon: as the classic library gives it (an icon pixmap in the
# window manager hints) or as sdl12-compat does (_NET_WM_ICON).
xprop -id "$window" | grep -qE 'bitmap id # to use for icon|^_NET_WM_ICON' ||
    fail "the window has no icon"
quit_with_escape "$window" "the game did not end on Escape"
start_game --scale 2
wait_until 10 sized "WIDTH=2560 HEIGHT=1440 " || fail "--scale 2 gives a window of $(geometry)"
# Without a window manager, a window that grew where it opened may stand
# partly off the screen (sdl12-compat keeps its first place): bring it in.
xdotool windowmove --sync "$window" 0 0 2>/dev/null || xdotool windowmove "$window" 0 0
hangar_shown
# shellcheck disable=SC2317 # called through wait_until
doubled() {
    window_shot "$tmp/double.png" "$window" || return 1
    convert "$tmp/double.png" -sample 50% "$tmp/halved.png"
    [ "$(differ "$tmp/plain.png" "$tmp/halved.png")" = "0" ]
}
wait_until 10 doubled || fail "the doubled window is not the picture doubled"
quit_with_escape "$window" "the scaled game did not end on Escape"
[ ! -e "$settings" ] || fail "a run that changed no setting wrote $settings"
echo "ok: --scale 2 shows the 1280x720 picture doubled in a 2560x1440 window"

# 2b. A scale too large for the 2600x1500 screen: the largest that fits.
start_game --scale 4
wait_until 10 sized "WIDTH=2560 HEIGHT=1440 " || fail "--scale 4 gives a window of $(geometry)"
grep -q "^korvath: scale 4 is too large for the 2600x1500 screen; the window opens at scale 2$" \
    "$tmp/err.txt" || fail "no line on standard error for the lowered scale"
quit_with_escape "$window" "the game at a lowered scale did not end on Escape"
echo "ok: --scale 4 on a 2600x1500 screen opens at scale 2 and says so"

# 3. F11 covers the screen, the game still answers, and the setting is kept.
# shellcheck disable=SC2317 # called through wait_until
full_screen() {
    window=$(xdotool search --name '^Korvath$' | head -n 1)
    [ -n "$window" ] && [ "$(geometry)" = "WIDTH=2600 HEIGHT=1500 " ]
}
# shellcheck disable=SC2317 # called through wait_until
full_screen_kept() {
    grep -qE '^fullscreen *= *(true|yes|on|1)$' "$settings" 2>/dev/null
}
start_game
xdotool key F11
wait_until 10 full_screen || fail "after F11 the window is $(geometry)"
wait_until 10 full_screen_kept || fail "F11 was not written to $settings"
quit_with_escape "$window" "the game in full screen did not end on Escape"
[ "$status" -eq 0 ] || fail "exit status $status in full screen"
rm -f "$settings"
echo "ok: F11 fills the screen, Escape still quits, the settings remember it"

# 4. P freezes a mission and P resumes it; a minimised window pauses too.
start_game
shot "$tmp/hangar.png"
xdotool mousemove --window "$window" 640 360
tap Return
wait_until 10 picture_differs "$window" "$tmp/hangar.png" || fail "Return started no mission"
xdotool key p
# Paused, the picture holds still, and it holds for a second more.
wait_until 10 picture_still "$window" || fail "the paused picture moved"
cp "$tmp/still-3.png" "$tmp/p2.png"
holds_still_for "$window" "$tmp/p2.png" 10 || fail "the paused picture moved within a second"
xdotool key p
wait_until 10 picture_differs "$window" "$tmp/p2.png" || fail "the mission did not resume"
# With no window manager to iconify it, the window is taken off the screen
# as a minimised one is, for half a second, as a player would.
xdotool windowunmap --sync "$window"
sleep 0.5
xdotool windowmap --sync "$window"
focus_window "$window"
wait_until 10 picture_still "$window" || fail "the minimised mission went on"
cp "$tmp/still-3.png" "$tmp/m1.png"
holds_still_for "$window" "$tmp/m1.png" 10 || fail "the minimised mission went on within a second"
echo "ok: P pauses and resumes, a minimised window pauses"
# Escape leaves the mission; quit_with_escape sends it again until the
# hangar has taken one too.
tap Escape
quit_with_escape "$window" "the game did not end from the hangar"

# 5. A new pilot typed quickly in the hangar is saved under the name typed,
# capitals and order kept, and listed.
# The pilot panel, where the prompt opens over it.
panel_of() {
    convert "$1" -crop 560x156+40+352 +repage "$2"
}
# shellcheck disable=SC2317 # called through wait_until
panel_changed() {
    shot "$tmp/now.png"
    panel_of "$tmp/now.png" "$tmp/panel-now.png"
    [ "$(differ "$tmp/panel-before.png" "$tmp/panel-now.png")" != "0" ]
}
# shellcheck disable=SC2317 # called through wait_until
pilot_saved() {
    [ -f "$run/Saves/$1.txt" ] && grep -qx "$1" "$run/Saves/index.txt"
}
start_game
shot "$tmp/before.png"
panel_of "$tmp/before.png" "$tmp/panel-before.png"
xdotool key n
wait_until 10 panel_changed || fail "N opened no prompt over the pilot panel"
xdotool type --delay 12 KaZo9x
xdotool key Return
wait_until 10 pilot_saved KaZo9x ||
    fail "no save file and index line for KaZo9x; Saves holds: $(cd "$run/Saves" && echo *)"
[ "$(tail -n 1 "$run/Saves/index.txt")" = "KaZo9x" ] || fail "KaZo9x is not the index's last line"
quit_with_escape "$window" "the game did not end after the new pilot"
echo "ok: a pilot typed quickly in the hangar has a save file and a line in the index"

# 6. A 10 ms tap of Escape quits the hangar.
start_game
xdotool keydown Escape
sleep 0.01
xdotool keyup Escape
wait_for_exit "$game_pid" 5 || fail "a 10 ms tap of Escape did not quit the hangar"
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status after a tap of Escape"
echo "ok: a 10 ms tap of Escape quits the hangar"
exit 0
