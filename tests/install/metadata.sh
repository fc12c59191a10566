#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a distribution or a store meets it: one version everywhere
# (the programs' --version, the manual pages, the metainfo's newest release,
# Debian's changelog and the package), the releases of the metainfo those of
# CHANGELOG.md, the metainfo valid for AppStream (strict, offline; the one
# warning allowed asks for a reverse domain name as the id, which stays
# "korvath" until the project has a home), the desktop entry valid, the
# licence and the machine-readable copyright file, and the Debian package
# with no lintian error or warning.
#
# Usage: metadata.sh <build-folder> <repo-root>

set -u

build=${1:?build folder}
repo=${2:?repository root}

# shellcheck source=../support/xserver.sh
. "$repo/tests/support/xserver.sh"
open_scratch korvath-metadata
logs=("$tmp/out.txt")
# shellcheck disable=SC2034 # read by fail
log_lines=60

ok() { echo "ok: $*"; }
need() {
    command -v "$1" >/dev/null || fail "$1 is not installed (scripts/deps installs $2)"
}
need appstreamcli appstream
need desktop-file-validate desktop-file-utils
need xmllint libxml2-utils
need dpkg-parsechangelog dpkg-dev
need lintian lintian

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
grep -Eq "^project\(Korvath VERSION ${version}[ )]" "$repo/CMakeLists.txt" ||
    fail "the build's version $version is not that of CMakeLists.txt: reconfigure $build"
configured="$build/packaging"

# --- One version -----------------------------------------------------------

for program in "$build/korvath" "$build/tools/korvath-check"; do
    [ -x "$program" ] || fail "no program $program"
    "$program" --version >"$tmp/out.txt" 2>&1 || fail "$(basename "$program") --version fails"
    grep -qxF "$(basename "$program") $version" "$tmp/out.txt" ||
        fail "$(basename "$program") --version does not say '$(basename "$program") $version'"
done
for page in korvath.6 korvath-check.6 fr/korvath.6; do
    [ -f "$configured/$page" ] || fail "no configured manual page $configured/$page"
    head -n 1 "$configured/$page" | grep -qF "\"Korvath $version\"" ||
        fail "$page's title line does not name Korvath $version: $(head -n 1 "$configured/$page")"
    if grep -q '@[A-Z_]*@' "$configured/$page"; then
        fail "$page keeps a placeholder: $(grep '@[A-Z_]*@' "$configured/$page")"
    fi
done
ok "version $version: korvath, korvath-check and the manual pages"

# --- The releases ----------------------------------------------------------

metainfo="$configured/korvath.metainfo.xml"
[ -f "$metainfo" ] || fail "no configured metainfo $metainfo"
xmllint --noout "$metainfo" 2>"$tmp/out.txt" || fail "the metainfo is not well-formed XML"
if grep -q '@[A-Z_]*@' "$metainfo"; then
    fail "the metainfo keeps a placeholder"
fi
xml() { xmllint --xpath "$1" "$metainfo" 2>/dev/null; }
[ "$(xml 'string(/component/project_license)')" = "GPL-3.0-or-later" ] ||
    fail "project_license is '$(xml 'string(/component/project_license)')'"
[ -n "$(xml 'string(/component/metadata_license)')" ] || fail "no metadata_license"
[ "$(xml 'string(/component/id)')" = "korvath" ] || fail "the id is '$(xml 'string(/component/id)')'"
[ "$(xml "string(/component/content_rating[@type='oars-1.1']/content_attribute[@id='violence-cartoon'])")" != "" ] ||
    fail "the OARS rating names no cartoon violence"
# Nothing online: every attribute of the rating but the cartoon violence is
# left out (none) or says none.
others=$(xml "count(/component/content_rating/content_attribute[@id!='violence-cartoon'][.!='none'])")
[ "$others" = "0" ] || fail "the OARS rating has $others attribute(s) beyond cartoon violence"

# The metainfo's releases, newest first, as "version date" lines, against
# the headings "## version (date)" of CHANGELOG.md.
count=$(xml 'count(/component/releases/release)')
[ "$count" -gt 0 ] 2>/dev/null || fail "the metainfo has no releases"
: >"$tmp/releases.txt"
for ((i = 1; i <= count; i++)); do
    echo "$(xml "string(/component/releases/release[$i]/@version)") $(xml "string(/component/releases/release[$i]/@date)")" \
        >>"$tmp/releases.txt"
done
sed -n 's/^## \([0-9][0-9.]*\) (\([0-9-]*\))$/\1 \2/p' "$repo/CHANGELOG.md" >"$tmp/changes.txt"
diff "$tmp/changes.txt" "$tmp/releases.txt" >"$tmp/out.txt" ||
    fail "the metainfo's releases (right) are not those of CHANGELOG.md (left)"
[ "$(head -n 1 "$tmp/releases.txt" | cut -d' ' -f1)" = "$version" ] ||
    fail "the newest release is $(head -n 1 "$tmp/releases.txt"), the version is $version"
for ((i = 1; i <= count; i++)); do
    [ -n "$(xml "/component/releases/release[$i]/description/p")" ] ||
        fail "release $(sed -n "${i}p" "$tmp/releases.txt") has no description"
done
ok "releases $(cut -d' ' -f1 "$tmp/releases.txt" | tr '\n' ' ')as in CHANGELOG.md"

# --- The validators --------------------------------------------------------

# Strict and offline; the only warning allowed is the id's.
validate_metainfo() { # file
    appstreamcli validate --strict --no-net --no-color "$1" >"$tmp/out.txt" 2>&1
    if grep -Ev '^W: [^ ]+: cid-desktopapp-is-not-rdns ' "$tmp/out.txt" | grep -Eq '^[EW]:'; then
        fail "appstreamcli validate --strict finds problems in $1"
    fi
    grep -Eq 'cid-desktopapp-is-not-rdns|Validation was successful' "$tmp/out.txt" ||
        fail "appstreamcli did not validate $1"
}
validate_metainfo "$metainfo"
[ -z "$(xml '/component/url')" ] || fail "the metainfo has url entries although none was given"
[ -z "$(xml '/component/screenshots')" ] || fail "the metainfo has screenshots although no web folder was given"

# With the packager's addresses, configured in a build folder of its own: a
# home page, a tracker and the screenshots of docs/, and still valid.
cmake -S "$repo" -B "$tmp/urls" -DKORVATH_TESTS=OFF \
    -DKORVATH_HOMEPAGE_URL=https://korvath.example.org/ \
    -DKORVATH_BUGTRACKER_URL=https://korvath.example.org/issues \
    -DKORVATH_SCREENSHOT_BASE_URL=https://korvath.example.org/pictures/ >"$tmp/out.txt" 2>&1 ||
    fail "cmake cannot configure with the packager's addresses"
metainfo="$tmp/urls/packaging/korvath.metainfo.xml"
validate_metainfo "$metainfo"
[ "$(xml "string(/component/url[@type='homepage'])")" = "https://korvath.example.org/" ] || fail "no homepage url"
[ "$(xml "string(/component/url[@type='bugtracker'])")" = "https://korvath.example.org/issues" ] ||
    fail "no bugtracker url"
for picture in "$repo"/docs/*.png; do
    url="https://korvath.example.org/pictures/$(basename "$picture")"
    [ -n "$(xml "/component/screenshots/screenshot/image[.='$url']")" ] ||
        fail "no screenshot $url"
done
[ "$(xml "count(/component/screenshots/screenshot[@type='default'])")" = "1" ] ||
    fail "not exactly one default screenshot"
ok "appstreamcli validate --strict --no-net: only the id's warning, with and without the packager's addresses"

desktop-file-validate "$repo/packaging/korvath.desktop" >"$tmp/out.txt" 2>&1 ||
    fail "desktop-file-validate"
[ ! -s "$tmp/out.txt" ] || fail "desktop-file-validate has something to say"
ok "desktop-file-validate"

# --- The licence -----------------------------------------------------------

[ -f "$repo/COPYING" ] || fail "no COPYING"
{ grep -q 'GNU GENERAL PUBLIC LICENSE' "$repo/COPYING" && grep -q 'Version 3, 29 June 2007' "$repo/COPYING"; } ||
    fail "COPYING is not the GNU GPL version 3"
if [ -f /usr/share/common-licenses/GPL-3 ]; then
    cmp -s /usr/share/common-licenses/GPL-3 "$repo/COPYING" || fail "COPYING is not the GPL-3 text"
fi
copyright="$repo/packaging/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file does not start with the DEP-5 Format line"
grep -A2 -x 'Files: \*' "$copyright" | grep -qx 'License: GPL-3.0-or-later' ||
    fail "the copyright file's 'Files: *' is not under GPL-3.0-or-later"
# Every licence named in a Files paragraph has a paragraph of its text.
for name in $(awk '/^Files:/ { f = 1 } /^$/ { f = 0 } f && /^License:/ { print $2 }' "$copyright" | sort -u); do
    awk -v n="$name" 'BEGIN { p = 1 } /^$/ { p = 1; next } p && $0 == "License: " n { found = 1 } { p = 0 }
        END { exit !found }' "$copyright" || fail "the copyright file has no text of $name"
done
grep -q '^## Licence' "$repo/README.md" || fail "the README has no Licence section"
ok "COPYING, the copyright file and the README's licence"

# --- The modding guide's example -------------------------------------------

# The example mod is copied over the shipped data, so its index files must be
# the shipped ones with its own lines at their end.
mod="$repo/docs/example-mod"
[ -f "$repo/docs/modding.md" ] || fail "no docs/modding.md"
for index in Levels/index.txt Ships/index.txt Saves/index.txt; do
    [ -f "$mod/$index" ] || fail "the example mod has no $index"
    lines=$(wc -l <"$repo/data/$index")
    head -n "$lines" "$mod/$index" | cmp -s - "$repo/data/$index" ||
        fail "the example mod's $index does not start with the shipped one"
done
ok "the example mod's index files add to the shipped ones"

# --- Debian's changelog ----------------------------------------------------

changelog="$configured/changelog"
[ -f "$changelog" ] || fail "no Debian changelog $changelog"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version 2>"$tmp/out.txt")" = "$version" ] ||
    fail "Debian's changelog's newest version is not $version"
[ "$(dpkg-parsechangelog -l "$changelog" --all --format rfc822 2>"$tmp/out.txt" |
    sed -n 's/^Version: //p' | tr '\n' ' ')" = \
    "$(cut -d' ' -f1 "$tmp/changes.txt" | tr '\n' ' ')" ] ||
    fail "Debian's changelog's versions are not those of CHANGELOG.md"
ok "Debian's changelog"

# --- The package under lintian ---------------------------------------------

# Built once for the install tests by tests/support/make-package.sh.
deb=$(ls "$build"/test-package/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package in $build/test-package: the test install.packaging makes it"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's Version is $(dpkg-deb -f "$deb" Version)"
dpkg-deb -c "$deb" >"$tmp/contents.txt" || fail "dpkg-deb cannot list the package"
for file in usr/share/doc/korvath/copyright usr/share/doc/korvath/changelog.gz \
    usr/share/man/man6/korvath.6.gz usr/share/man/man6/korvath-check.6.gz \
    usr/share/man/fr/man6/korvath.6.gz usr/games/korvath \
    usr/games/korvath-check usr/share/doc/korvath/modding.md; do
    grep -q " \./$file\$" "$tmp/contents.txt" || fail "the package has no $file"
done
lintian --tag-display-limit 0 "$deb" >"$tmp/out.txt" 2>&1
if grep -Eq '^[EW]: ' "$tmp/out.txt"; then
    fail "lintian finds errors or warnings in $(basename "$deb")"
fi
ok "lintian: no error, no warning on $(basename "$deb")"
exit 0
