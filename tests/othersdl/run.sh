#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test command against the other SDL 1.2 library fetched by fetch.sh:
# the same binaries, the other library first on the loader's path. Exits 77
# (skipped, with the reason) when there is no other library to run against.
#
# Usage: run.sh <folder> <program> [arguments...]

set -eu
dest=${1:?folder}
shift
if [ -f "$dest/skip" ]; then
    echo "skipped: $(cat "$dest/skip")"
    exit 77
fi
[ -f "$dest/libdir" ] || { echo "FAIL: the other SDL 1.2 library was not fetched"; exit 1; }
libdir=$(cat "$dest/libdir")
LD_LIBRARY_PATH="$libdir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
export LD_LIBRARY_PATH
# The game's own leaks are checked by the runs on the build's library. Over
# SDL 2, libraries loaded and unloaded at run time (X's, D-Bus) leave
# allocations no suppression can name, so this run checks everything else.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS
echo "running against $(cat "$dest/name") from $libdir"
exec "$@"
