#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder, unpacks it (nothing is
# installed on the machine) and checks it as a player meets it: the layout,
# the desktop entry, icon, metainfo and manual pages, then the installed
# launcher started with a fresh home, which prepares the player's working
# directory, opens the hangar on the installed data and quits on Escape, and
# a second start that keeps the pilot's save. Last, the installed checker
# finds no error in the installed data.
#
# Usage: package.sh <build-folder> <repo-root>

set -u

build=${1:?build folder}
repo=${2:?repository root}

last_line="Programme terminé."
index_problem="Problème de lecture d'un index."

. "$repo/tests/support/xserver.sh"
open_scratch korvath-package
logs=("$tmp/out.txt" "$tmp/err.txt" "$tmp/xvfb.log")
log_lines=40

ok() { echo "ok: $*"; }

# The sanitizers' settings of the test run, for the programs started with a
# clean environment.
suppress_x_leaks
sanitizer_env=("LSAN_OPTIONS=$LSAN_OPTIONS")
[ -n "${ASAN_OPTIONS:-}" ] && sanitizer_env+=("ASAN_OPTIONS=$ASAN_OPTIONS")
[ -n "${UBSAN_OPTIONS:-}" ] && sanitizer_env+=("UBSAN_OPTIONS=$UBSAN_OPTIONS")

# --- The package -----------------------------------------------------------

# Built once for the install tests by tests/support/make-package.sh.
deb=$(ls "$build"/test-package/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package in $build/test-package: the test install.packaging makes it"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$(basename "$deb")" = "korvath_${version}_$(dpkg --print-architecture).deb" ] ||
    fail "package file named $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "korvath" ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = "games" ] || fail "Section is '$(field Section)'"
field Maintainer | grep -Eq '^[^<]+ <[^>]+@[^>]+>$' || fail "Maintainer is '$(field Maintainer)'"
[ -n "$(field Description)" ] || fail "no Description"
for dependency in libsdl1.2debian libsdl-gfx1.2-5; do
    field Depends | tr ',' '\n' | grep -Eq "^ *$dependency( |$)" ||
        fail "Depends does not name $dependency: $(field Depends)"
done
ok "$(basename "$deb"): section games, depends on SDL 1.2 and SDL_gfx"

root="$tmp/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb cannot unpack the package"
usr="$root/usr"
for program in games/korvath games/korvath-check libexec/korvath/korvath; do
    [ -x "$usr/$program" ] || fail "no program usr/$program"
done
cmp -s "$usr/games/korvath" "$repo/scripts/korvath-launcher" ||
    fail "usr/games/korvath is not the launcher"
# The sounds are rendered by the build from the recipes kept in data/.
diff -r -x '*~' -x '*.swp' -x '*.tmp' -x Sounds "$repo/data" "$usr/share/korvath" >"$tmp/out.txt" 2>&1 ||
    fail "usr/share/korvath differs from the shipped data"
diff -r "$build/Sounds" "$usr/share/korvath/Sounds" >"$tmp/out.txt" 2>&1 ||
    fail "usr/share/korvath/Sounds differs from the rendered sounds"
for folder in Levels Ships Saves; do
    [ -f "$usr/share/korvath/$folder/index.txt" ] || fail "no usr/share/korvath/$folder/index.txt"
done
writable=$(find "$usr/share" -type f -perm /022)
[ -z "$writable" ] || fail "data files writable by others: $writable"
ok "layout: launcher, game in libexec, checker, the shipped data read-only to players"

desktop="$usr/share/applications/korvath.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
for line in "[Desktop Entry]" "Type=Application" "Name=Korvath" "Exec=korvath" "Icon=korvath" \
    "Categories=Game;ArcadeGame;" "Terminal=false"; do
    grep -qxF "$line" "$desktop" || fail "the desktop entry has no line '$line'"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" >"$tmp/out.txt" 2>&1 || fail "desktop-file-validate"
fi
svg="$usr/share/icons/hicolor/scalable/apps/korvath.svg"
[ -f "$svg" ] || fail "no scalable icon"
xmllint --noout "$svg" 2>"$tmp/out.txt" || fail "the icon is not well-formed XML"
grep -q '<svg ' "$svg" || fail "the icon is no SVG"
ok "desktop entry and icon"

metainfo="$usr/share/metainfo/korvath.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo"
xmllint --noout "$metainfo" 2>"$tmp/out.txt" || fail "the metainfo is not well-formed XML"
for xpath in "/component[@type='desktop-application']/id" "/component/name[.='Korvath']" \
    "/component/summary" "/component/description/p" \
    "/component/launchable[@type='desktop-id'][.='korvath.desktop']" \
    "/component/content_rating[@type='oars-1.1']" "/component/releases/release[@version='$version']" \
    "/component/metadata_license"; do
    [ -n "$(xmllint --xpath "$xpath" "$metainfo" 2>/dev/null)" ] ||
        fail "the metainfo has no $xpath"
done
if command -v appstreamcli >/dev/null; then
    # Errors fail; the one warning asks for a reverse-DNS id.
    appstreamcli validate --no-net "$metainfo" >"$tmp/out.txt" 2>&1
    if grep -q '^E:' "$tmp/out.txt"; then
        fail "appstreamcli finds errors in the metainfo"
    fi
fi
ok "AppStream metainfo"

# The French page in fr/, where man looks for a French locale.
for page in man6/korvath.6 man6/korvath-check.6 fr/man6/korvath.6; do
    [ -f "$usr/share/man/$page.gz" ] || fail "no manual page $page.gz"
    if command -v groff >/dev/null; then
        gzip -dc "$usr/share/man/$page.gz" | groff -K utf8 -man -ww -z >"$tmp/out.txt" 2>&1 ||
            fail "groff cannot format $page"
        [ ! -s "$tmp/out.txt" ] || fail "groff warns about $page"
    fi
done
ok "manual pages"

# --- The installed checker on the installed data ---------------------------

"$usr/games/korvath-check" --quiet "$usr/share/korvath" >"$tmp/out.txt" 2>"$tmp/err.txt" ||
    fail "korvath-check finds errors in the installed data"
ok "korvath-check: $(tail -n 1 "$tmp/out.txt")"

# The installed example mod of the mods folder, as the guide installs it
# beside a copy of the installed data, checks clean.
example="$usr/share/doc/korvath/example-mods/Pleiades"
[ -f "$example/Levels/index.txt" ] || fail "the package has no example mod $example"
mkdir -p "$tmp/modded/mods"
cp -r "$usr/share/korvath/." "$tmp/modded/"
cp -r "$example" "$tmp/modded/mods/"
"$usr/games/korvath-check" --quiet --werror --mod Pleiades "$tmp/modded" >"$tmp/out.txt" 2>"$tmp/err.txt" ||
    fail "korvath-check --mod finds problems in the installed example mod: $(cat "$tmp/out.txt" "$tmp/err.txt")"
ok "korvath-check --mod Pleiades: the installed example mod is clean"

# --- The launcher, headless ------------------------------------------------
# Started through a symbolic link, as from a ~/bin of the player's. A real
# Levels folder of the player's own is left alone: here an empty one, so the
# game finds no level index and quits at once.
mkdir -p "$tmp/bin"
ln -s "$usr/games/korvath" "$tmp/bin/korvath"
xdg="$tmp/xdg"
work="$xdg/korvath"
mkdir -p "$work/Levels"
env -i PATH="$PATH" HOME="$tmp/nohome" XDG_DATA_HOME="$xdg" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "${sanitizer_env[@]}" "$tmp/bin/korvath" >"$tmp/out.txt" 2>"$tmp/err.txt" </dev/null
status=$?
[ "$status" -eq 0 ] || fail "exit status $status with an empty Levels folder, expected 0"
grep -qxF "$index_problem" "$tmp/out.txt" || fail "no line \"$index_problem\""
[ "$(tail -n 1 "$tmp/out.txt")" = "$last_line" ] || fail "last line is not \"$last_line\""
[ -d "$work/Levels" ] && [ ! -L "$work/Levels" ] || fail "the player's Levels folder was replaced"
[ "$(readlink "$work/Ships")" = "$(cd "$usr/share/korvath/Ships" && pwd)" ] ||
    fail "Ships points at '$(readlink "$work/Ships")'"
[ ! -e "$tmp/nohome" ] || fail "the launcher wrote into HOME although XDG_DATA_HOME is set"
ok "through a link, XDG_DATA_HOME is used and a player's own Levels folder is kept"

# --- The launcher in a real window -----------------------------------------

start_xserver

home="$tmp/home"
mkdir -p "$home"
work="$home/.local/share/korvath"

# Starts the installed launcher with the test's home, waits for the hangar's
# window, holds Escape until the game ends; its exit status in $status.
play_and_quit() {
    (exec env -i PATH="$PATH" HOME="$home" DISPLAY="$DISPLAY" SDL_AUDIODRIVER=dummy \
        "${sanitizer_env[@]}" "$usr/games/korvath" >"$tmp/out.txt" 2>"$tmp/err.txt" </dev/null) &
    game_pid=$!
    find_game_window
    quit_with_escape "$window" "the game did not end within 20 s of Escape"
    [ "$status" -eq 0 ] || fail "exit status $status after Escape, expected 0"
    [ "$(tail -n 1 "$tmp/out.txt")" = "$last_line" ] || fail "last line is not \"$last_line\""
    if grep -qxF "$index_problem" "$tmp/out.txt"; then
        fail "the game could not read the installed index files"
    fi
    [ ! -s "$tmp/err.txt" ] || fail "the game wrote to standard error"
}

# 1. The first start prepares the working directory and opens the hangar.
play_and_quit
for folder in Levels Ships; do
    [ -L "$work/$folder" ] || fail "$folder is not a symbolic link"
    [ "$(readlink "$work/$folder")" = "$(cd "$usr/share/korvath/$folder" && pwd)" ] ||
        fail "$folder points at '$(readlink "$work/$folder")'"
done
for save in "$usr"/share/korvath/Saves/*; do
    name=$(basename "$save")
    [ -f "$work/Saves/$name" ] && [ ! -L "$work/Saves/$name" ] ||
        fail "Saves/$name was not seeded as a file of the player's"
    cmp -s "$save" "$work/Saves/$name" || fail "Saves/$name differs from the shipped one"
done
ok "the first start links Levels and Ships, seeds Saves and quits cleanly"

# 2. A second start keeps what the player's pilots have become.
pilot=$(head -n 1 "$work/Saves/index.txt")
[ -n "$pilot" ] || fail "no pilot in the seeded Saves/index.txt"
printf '300\n7\n1\n1\n1\n1\n1\n0\n1\n1\n0\n' >"$work/Saves/$pilot.txt"
cp "$work/Saves/$pilot.txt" "$tmp/expected-save"
play_and_quit
cmp -s "$tmp/expected-save" "$work/Saves/$pilot.txt" ||
    fail "the second start overwrote the save of $pilot: $(cat "$work/Saves/$pilot.txt")"
ok "a second start keeps the pilot's save"
exit 0
