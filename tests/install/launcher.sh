#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher (the installed korvath command) as players' homes meet it,
# with a stand-in game program that only says where it was started: a data
# home that has become read-only starts the game when its links are already
# in place (and says why when one is missing); an XDG_DATA_HOME that is
# empty or relative is ignored for HOME's, as the freedesktop base
# directories say, and never makes a folder where the game is started from.
#
# Usage: launcher.sh <build-folder> <repo-root>

set -u

repo=$(cd "${2:?repository root}" && pwd)
launcher="$repo/scripts/korvath-launcher"

# shellcheck source=tests/support/xserver.sh
. "$repo/tests/support/xserver.sh"
open_scratch korvath-launcher
logs=("$tmp/out.txt" "$tmp/err.txt")

[ -x "$launcher" ] || fail "no launcher at $launcher"

# The game's data, and a game that writes its working directory and its
# arguments to standard output.
data="$tmp/share"
mkdir -p "$data/Levels" "$data/Ships" "$data/Saves" "$data/Sounds"
printf 'Pilote\n' >"$data/Saves/index.txt"
printf '40\n0\n0\n1\n0\n0\n0\n0\n0\n0\n0\n' >"$data/Saves/Pilote.txt"
game="$tmp/game"
# shellcheck disable=SC2016
printf '#!/bin/sh\necho "started in $(pwd) with $*"\n' >"$game"
chmod +x "$game"

# Runs the launcher from the folder $1 with the environment's other
# arguments; its exit status in $status.
launch_from() {
    local from=$1
    shift
    status=0
    (cd "$from" && env -i PATH="$PATH" KORVATH_GAME="$game" KORVATH_DATA="$data" "$@" \
        "$launcher" --mute) >"$tmp/out.txt" 2>"$tmp/err.txt" || status=$?
}

# 1. XDG_DATA_HOME, set, empty or relative, and HOME.
start="$tmp/start"
home="$tmp/home"
mkdir -p "$start" "$home"
# value of XDG_DATA_HOME | where the working directory must be made
cases=(
    "$tmp/xdg|$tmp/xdg/korvath"
    "|$home/.local/share/korvath"
    "relative|$home/.local/share/korvath"
    "./xdg|$home/.local/share/korvath"
)
for case in "${cases[@]}"; do
    value=${case%%|*}
    work=${case#*|}
    rm -rf "$tmp/xdg" "$home/.local"
    launch_from "$start" HOME="$home" XDG_DATA_HOME="$value"
    [ "$status" -eq 0 ] || fail "XDG_DATA_HOME='$value': status $status"
    [ "$(cat "$tmp/out.txt")" = "started in $work with --mute" ] ||
        fail "XDG_DATA_HOME='$value': the game $(cat "$tmp/out.txt"), expected in $work"
    [ -z "$(ls -A "$start")" ] ||
        fail "XDG_DATA_HOME='$value' made $(ls -A "$start") where the game was started"
    [ "$(readlink "$work/Levels")" = "$data/Levels" ] ||
        fail "XDG_DATA_HOME='$value': Levels points at '$(readlink "$work/Levels")'"
    [ -f "$work/Saves/Pilote.txt" ] || fail "XDG_DATA_HOME='$value': no pilot seeded"
    echo "ok: XDG_DATA_HOME='$value' starts the game in $work"
done

# Neither an absolute XDG_DATA_HOME nor an absolute HOME: nothing is made.
for home_value in "" "home"; do
    launch_from "$start" HOME="$home_value" XDG_DATA_HOME="relative"
    [ "$status" -eq 1 ] || fail "HOME='$home_value' and a relative XDG_DATA_HOME: status $status"
    grep -qx "korvath: neither HOME nor XDG_DATA_HOME is set to an absolute path" "$tmp/err.txt" ||
        fail "HOME='$home_value': the launcher said $(cat "$tmp/err.txt")"
    [ -z "$(ls -A "$start")" ] || fail "HOME='$home_value' made $(ls -A "$start")"
done
echo "ok: without an absolute HOME or XDG_DATA_HOME the launcher ends with status 1 and makes nothing"

# 2. A read-only data home. A private mount of its own made read-only needs
# user namespaces; without them, files the player may not write do (but not
# for root, whom permissions do not stop).
xdg="$tmp/ro"
work="$xdg/korvath"
launch_from "$start" XDG_DATA_HOME="$xdg"
[ "$status" -eq 0 ] || fail "the first start in $xdg: status $status"
if unshare -rm true 2>/dev/null; then
    how="a read-only file system"
elif [ "$(id -u)" -ne 0 ]; then
    how="a data home without write permission"
else
    echo "skipped: a read-only data home (root without user namespaces)"
    exit 0
fi

# Runs the launcher on the data home made read-only; its status in $status.
launch_read_only() {
    status=0
    if [ "$how" = "a read-only file system" ]; then
        # shellcheck disable=SC2016
        (cd "$start" && unshare -rm sh -c \
            'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && shift && exec "$@"' \
            "$xdg" x env -i PATH="$PATH" KORVATH_GAME="$game" KORVATH_DATA="$data" \
            XDG_DATA_HOME="$xdg" "$launcher") >"$tmp/out.txt" 2>"$tmp/err.txt" || status=$?
    else
        chmod -R a-w "$xdg"
        launch_from "$start" XDG_DATA_HOME="$xdg"
        chmod -R u+w "$xdg"
    fi
}

launch_read_only
[ "$status" -eq 0 ] || fail "$how with every link in place: status $status"
[ "$(cat "$tmp/out.txt")" = "started in $work with " ] || fail "$how: the game $(cat "$tmp/out.txt")"
[ ! -s "$tmp/err.txt" ] || fail "$how: the launcher said $(cat "$tmp/err.txt")"
echo "ok: $how with its links in place starts the game"

# A link missing cannot be made there: the launcher says so and stops.
rm "$work/Ships"
launch_read_only
[ "$status" -eq 1 ] || fail "$how without the Ships link: status $status"
[ ! -s "$tmp/out.txt" ] || fail "$how without the Ships link: the game $(cat "$tmp/out.txt")"
grep -q "Ships" "$tmp/err.txt" || fail "$how without the Ships link: no word of it"
echo "ok: $how missing a link ends with status 1: $(head -n 1 "$tmp/err.txt")"
exit 0
