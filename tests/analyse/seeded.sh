#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# clang-tidy, with the repository's .clang-tidy, finds each fault seeded in
# Seeded.cpp by the check meant to find it: settings that quietly analyse
# less (a check dropped, the analyser's budget spent elsewhere) fail here.
#
# Usage: seeded.sh <repo-root>
set -u
repo=${1:?repository root}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
cd "$repo/tests/analyse" || exit 1
command -v clang-tidy >/dev/null || { echo "FAIL: no clang-tidy: scripts/deps installs it"; exit 1; }
clang-tidy --quiet Seeded.cpp -- -std=c++17 > "$out" 2>&1
failed=0
expect() { # line, check
    if ! grep -Eq "Seeded\.cpp:$1:[0-9]+: warning: .*\[$2[],]" "$out"; then
        echo "FAIL: no $2 finding at line $1 of Seeded.cpp"
        failed=1
    fi
}
line() { # the line holding the seeded fault named $1
    grep -n "// seeded: $1\$" Seeded.cpp | cut -d: -f1
}
expect "$(line 'null pointer')" clang-analyzer-core.NullDereference
expect "$(line 'freed memory')" clang-analyzer-cplusplus.NewDelete
expect "$(line leak)" clang-analyzer-cplusplus.NewDeleteLeaks
expect "$(line 'moved from')" bugprone-use-after-move
expect "$(line 'garbage returned')" clang-analyzer-core.uninitialized.UndefReturn
if [ "$failed" -ne 0 ]; then
    cat "$out"
    exit 1
fi
echo "ok: every seeded fault is found"
