#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# korvath-check knows the game through the game's rules and readers alone
# (src/Rules/ and src/Common/): the program needs no SDL library, where the
# game itself needs SDL's, which shows that the look-up finds them.
#
#   check_without_sdl.sh KORVATH-CHECK KORVATH
set -eu
if ! command -v objdump > /dev/null 2>&1; then
    echo "no objdump to read the programs' libraries with"
    exit 77
fi

# The shared libraries a program names, one a line.
needed() { # program
    objdump -p "$1" | awk '$1 == "NEEDED" { print $2 }'
}

status=0
sdl="$(needed "$1" | grep SDL || true)"
if [ -n "$sdl" ]; then
    echo "FAIL: $1 needs SDL's libraries:"
    echo "$sdl"
    status=1
fi
if ! needed "$2" | grep -q '^libSDL'; then
    echo "FAIL: $2 names no SDL library, so the look-up proves nothing:"
    needed "$2"
    status=1
fi
[ "$status" -eq 0 ] && echo "korvath-check needs no SDL library"
exit "$status"
