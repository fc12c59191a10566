#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser page against the desktop game: the desktop's hangar is
# captured in a real window under Xvfb, before and after Right, with the
# shipped data; then the page, served on 127.0.0.1 and run in headless
# Chromium (page.js), must show the same pixels, change the ship on Right,
# fly a mission on Return and come back on Escape, play its recording, keep
# a new pilot through a reload, and log no error. A page or a browser that is not there fails
# the test: scripts/web builds and installs them.
#
# Usage: page.sh <path-to-korvath> <repo-root> <build-web folder>

set -u

korvath=${1:?path to the korvath program}
repo=${2:?repository root}
web=${3:?the folder scripts/web builds into}

. "$repo/tests/support/xserver.sh"
open_scratch korvath-web
logs=("$tmp/out.txt" "$tmp/err.txt" "$tmp/xvfb.log")

[ -x "$korvath" ] || fail "no game program at $korvath"
korvath=$(realpath "$korvath")

# scripts/test builds the page beside CTest, and names the file its build's
# exit status is written to once it has ended: the page is looked for after
# that (15 minutes at most). Without it, the page is there or not.
page_built() {
    local status_file=${KORVATH_PAGE_BUILD_STATUS:-}
    if [ -n "$status_file" ]; then
        local deadline=$(($(date +%s) + 900))
        while [ ! -s "$status_file" ]; do
            [ "$(date +%s)" -lt "$deadline" ] || fail "the page's build did not end within 15 minutes"
            sleep 0.5
        done
        [ "$(cat "$status_file")" = 0 ] ||
            fail "the page's build failed: its log is $(dirname "$status_file")/web-page.log"
    fi
    [ -f "$web/site/korvath.wasm" ] || fail "no page in $web/site: scripts/web builds it"
    [ -d "$web/node/node_modules/playwright-core" ] || fail "no playwright-core in $web/node: scripts/web installs it"
    command -v chromium >/dev/null || fail "no chromium: scripts/web installs it"
    command -v node >/dev/null || fail "no node"
}
suppress_x_leaks

# The shipped data, as the page carries it; no sounds, which draw nothing.
run="$tmp/run"
mkdir -p "$run"
cp -r "$repo/data/Levels" "$repo/data/Ships" "$repo/data/Saves" "$run/"
export XDG_CONFIG_HOME="$tmp/config"

start_xserver 1280x800x24
(cd "$run" && exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$korvath" \
    >"$tmp/out.txt" 2>"$tmp/err.txt") &
game_pid=$!
find_game_window
focus_window "$window"
wait_until 20 picture_still "$window" || fail "the desktop's hangar did not settle"
window_shot "$tmp/hangar.png" "$window" || fail "no picture of the desktop's hangar"
tap Right
wait_until 20 picture_differs "$window" "$tmp/hangar.png" || fail "Right changed nothing on the desktop"
wait_until 20 picture_still "$window" || fail "the desktop's hangar did not settle after Right"
window_shot "$tmp/hangar-right.png" "$window" || fail "no picture of the desktop's hangar after Right"
xdotool key Escape
wait_for_exit "$game_pid" 20
convert "$tmp/hangar.png" -depth 8 "rgb:$tmp/hangar.rgb" || fail "the desktop's picture does not convert"
convert "$tmp/hangar-right.png" -depth 8 "rgb:$tmp/hangar-right.rgb" ||
    fail "the desktop's picture after Right does not convert"

page_built
logs+=("$tmp/page.txt")
NODE_PATH="$web/node/node_modules" node "$repo/tests/web/page.js" "$web/site" \
    "$tmp/hangar.rgb" "$tmp/hangar-right.rgb" "$(command -v chromium)" "$tmp" >"$tmp/page.txt" 2>&1 ||
    fail "the page does not play as the desktop does"
cat "$tmp/page.txt"
