#!/bin/sh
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
# A sanitized game checks for leaks at exit: what SDL 2 and the libraries
# under it (D-Bus, X) never free is not the game's. The window tests' own
# suppressions come before these in LSAN_OPTIONS, so these name X too.
supp="$dest/lsan.supp"
printf 'leak:libSDL2-2.0.so\nleak:libSDL-1.2.so\nleak:libdbus-1.so\nleak:libX11.so\n' >"$supp"
LSAN_OPTIONS="suppressions=$supp:print_suppressions=0"
export LSAN_OPTIONS
echo "running against $(cat "$dest/name") from $libdir"
exec "$@"
