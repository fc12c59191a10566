#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser page's frame against the desktop's, on one scenario: the
# shipped first mission flown with Space held. The page's side (frames.js)
# times each frame callback in headless Chromium; the desktop's side flies
# the same mission in a real window under Xvfb (a Release build) and takes
# the processor time the game used over the frames it showed. Prints both
# and their ratio. A figure, not a test: the machine's load moves it.
#
# Usage: bench/web/frames.sh [SECONDS]   (after scripts/web)
set -eu
repo="$(cd "$(dirname "$0")/../.." && pwd)"
web="$repo/build-web"
seconds=${1:-10}
frames=$((seconds * 60))

[ -f "$web/site/korvath.wasm" ] || { echo "no page: run scripts/web first" >&2; exit 1; }
cmake --build "$web/desktop" --target korvath -j 4 >/dev/null
korvath="$web/desktop/korvath"

. "$repo/tests/support/xserver.sh"
open_scratch korvath-web-bench
logs=("$tmp/err.txt")
run="$tmp/run"
mkdir -p "$run"
cp -r "$repo/data/Levels" "$repo/data/Ships" "$repo/data/Saves" "$run/"
export XDG_CONFIG_HOME="$tmp/config"
start_xserver 1280x800x24
(cd "$run" && exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$korvath" \
    >/dev/null 2>"$tmp/err.txt") &
game_pid=$!
find_game_window
focus_window "$window"
wait_until 20 picture_still "$window" || fail "the desktop's hangar did not settle"
xdotool key Return
xdotool keydown space
ticks=$(getconf CLK_TCK)
cpu_of() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
before=$(cpu_of)
began=$(date +%s.%N)
sleep "$seconds"
after=$(cpu_of)
ended=$(date +%s.%N)
xdotool keyup space
# The desktop paces a mission frame to 16 ms.
desktop=$(awk -v c=$((after - before)) -v t="$ticks" -v b="$began" -v e="$ended" \
    'BEGIN { printf "%.3f", (c / t * 1000) / ((e - b) * 1000 / 16) }')
echo "desktop ms per frame (processor time) $desktop"
page=$(NODE_PATH="$web/node/node_modules" node "$repo/bench/web/frames.js" "$web/site" \
    "$(command -v chromium)" "$frames")
echo "$page"
script=$(echo "$page" | awk '/script ms/ {print $NF}')
awk -v p="$script" -v d="$desktop" 'BEGIN { printf "page script / desktop frame: %.2f\n", p / d }'
