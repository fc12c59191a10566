#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build folder once, into <build>/test-package/,
# for the install tests that look into it side by side (CTest's fixture
# korvath_deb): cpack writes the build folder's install manifest, so two
# packagings at once would clash.
#
# Usage: make-package.sh <build-folder>
set -eu
build=${1:?build folder}
out="$build/test-package"
[ -f "$build/CPackConfig.cmake" ] || { echo "FAIL: no CPackConfig.cmake in $build"; exit 1; }
rm -rf "$out"
mkdir -p "$out"
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" > "$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    echo "FAIL: cpack could not build the package"
    exit 1
fi
set -- "$out"/*.deb
[ -f "$1" ] || { cat "$out/cpack.log"; echo "FAIL: cpack made no .deb"; exit 1; }
echo "ok: $(basename "$1"), $(wc -c < "$1") bytes"
