#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches the other SDL 1.2 library than the one the build uses (the classic
# libsdl1.2 or sdl12-compat over SDL 2), unpacked into a folder of the build
# tree, so that the same game binary can be run against it through
# LD_LIBRARY_PATH. Nothing is installed. When the distribution offers no
# other library, the folder says so and the tests that need it are skipped.
#
# Usage: fetch.sh <folder>

set -eu
dest=${1:?folder}
rm -rf "$dest"
mkdir -p "$dest"

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

if installed libsdl1.2debian; then
    this=libsdl1.2debian
    other=libsdl1.2-compat
elif installed libsdl1.2-compat; then
    this=libsdl1.2-compat
    other=libsdl1.2debian
else
    echo "no SDL 1.2 package installed (neither libsdl1.2debian nor libsdl1.2-compat)" >"$dest/skip"
    cat "$dest/skip"
    exit 0
fi

if ! apt-cache show "$other" >/dev/null 2>&1; then
    echo "the distribution offers no other SDL 1.2 than $this ($other is not available)" >"$dest/skip"
    cat "$dest/skip"
    exit 0
fi

(cd "$dest" && apt-get download -q "$other") >"$dest/download.log" 2>&1 || {
    echo "FAIL: $other is offered but could not be fetched:"
    cat "$dest/download.log"
    exit 1
}
deb=$(ls "$dest"/*.deb)
dpkg-deb -x "$deb" "$dest/root"
lib=$(find "$dest/root" -name 'libSDL-1.2.so.0*' | head -n 1)
[ -n "$lib" ] || { echo "FAIL: $deb holds no libSDL-1.2.so.0"; exit 1; }
dir=$(dirname "$lib")
[ -e "$dir/libSDL-1.2.so.0" ] || ln -s "$(basename "$lib")" "$dir/libSDL-1.2.so.0"
# sdl12-compat loads SDL 2 as it starts: fetched too where it is not there.
if [ "$other" = libsdl1.2-compat ] && ! installed libsdl2-2.0-0; then
    (cd "$dest" && apt-get download -q libsdl2-2.0-0) >>"$dest/download.log" 2>&1 || {
        echo "FAIL: libsdl2-2.0-0, which sdl12-compat needs, could not be fetched:"
        cat "$dest/download.log"
        exit 1
    }
    dpkg-deb -x "$(ls "$dest"/libsdl2-2.0-0_*.deb)" "$dest/root"
    sdl2=$(find "$dest/root" -name 'libSDL2-2.0.so.0*' | head -n 1)
    dir="$dir:$(dirname "$sdl2")"
fi
echo "$dir" >"$dest/libdir"
echo "$other" >"$dest/name"
echo "fetched $other into $dir"
