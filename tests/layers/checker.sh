#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The include rules' checker, scripts/layers, on a copy of src/ and its
# layers.txt: the copy as it is passes; an include planted against a rule
# fails it, with one error naming the file, line and column of the include;
# an allowance in the table lets that one include through, and fails the
# check once nothing needs it; a fault of the table is named at its line.
#
#   checker.sh SOURCE-ROOT
set -eu
ROOT="$1"
LAYERS="$ROOT/scripts/layers"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A copy of src/ as it is in the tree.
fresh() {
    rm -rf "$WORK/src"
    cp -R "$ROOT/src" "$WORK/src"
}

# Text made line 2 of a file of the copy.
plant() { # file text
    awk -v text="$2" 'NR == 2 { print text } { print }' "$WORK/src/$1" > "$WORK/planted"
    cat "$WORK/planted" > "$WORK/src/$1"
}

# A line added at the end of the copy's table.
add_to_table() { # text
    printf '%s\n' "$1" >> "$WORK/src/layers.txt"
}

run() {
    status=0
    "$LAYERS" "$WORK/src" > "$WORK/out" 2>&1 || status=$?
}

expect_pass() { # what
    run
    if [ "$status" -ne 0 ] || [ -s "$WORK/out" ]; then
        fail "$1: the check fails (status $status):"
        cat "$WORK/out"
    fi
}

# The check fails with one error, at file:line:column, that says words.
expect_one() { # what file line column words
    run
    if [ "$status" -ne 1 ]; then
        fail "$1: exit status $status, not 1"
    fi
    if [ "$(wc -l < "$WORK/out")" -ne 1 ]; then
        fail "$1: not one error but:"
        cat "$WORK/out"
        return
    fi
    case "$(cat "$WORK/out")" in
    "$WORK/src/$2:$3:$4: error: "*"$5"*" [layers]") ;;
    *)
        fail "$1: not the error at $2:$3:$4 that says \"$5\", but:"
        cat "$WORK/out"
        ;;
    esac
}

fresh
expect_pass "the tree as it is"

# Includes a rule forbids: the file, the line planted at line 2, the column
# of its opening quote or bracket, and what the error says.
while IFS='|' read -r file text column words; do
    fresh
    plant "$file" "$text"
    expect_one "$text in $file" "$file" 2 "$column" "$words"
done <<'EOF'
Rules/LootTable.h|#include <SDL.h>|10|Rules/ may not include <SDL.h>
Rules/WaveReader.cpp|#include <SDL_gfxPrimitives.h>|10|Rules/ may not include <SDL_gfxPrimitives.h>
Rules/SaveNumbers.cpp|#include "SpaceShip.h"|10|Rules/ may not include SpaceShip.h
Rules/ShipShape.cpp|#include "Sim/Saturate.h"|10|Rules/ may not include Sim/Saturate.h
Common/Log.cpp|#include "Rules/GameLimits.h"|10|Common/ may not include Rules/GameLimits.h
Replay/ReplayText.cpp|#include "Game.h"|10|Replay/ may not include Game.h
Replay/Replay.h|  #  include "Game.h"|14|Replay/ may not include Game.h
Replay/ReplaySource.cpp|#include "Screens/Overlay.h"|10|Replay/ may not include Screens/Overlay.h
SpaceShip.cpp|#include "Sound/Sound.h"|10|SpaceShip.* may not include Sound/Sound.h
WaveManager.h|#include "Screens/Overlay.h"|10|WaveManager.* may not include Screens/Overlay.h
HitManager.cpp|#include "Display/Display.h"|10|HitManager.* may not include Display/Display.h
Score.cpp|#include "Settings/Settings.h"|10|Score.* may not include Settings/Settings.h
Foe.h|#include "Mission/MissionTap.h"|10|Foe.* may not include Mission/MissionTap.h
Ally.cpp|#include "Hangar/RefusalFlash.h"|10|Ally.* may not include Hangar/RefusalFlash.h
Shot/Gun.cpp|#include "Replay/Replay.h"|10|Shot/ may not include Replay/Replay.h
Sim/ShotIndex.cpp|#include "App/FrameLoop.h"|10|Sim/ may not include App/FrameLoop.h
Events/GameEvents.cpp|#include "Game.h"|10|Events/ may not include Game.h
Sound/Mixer.cpp|#include "Mixer.h"|10|Mixer.h is no file of src/: includes are written from src/
EOF

# What the rules allow passes: a lower folder, the part's own files, the
# standard library.
fresh
plant Rules/LootTable.cpp '#include "Common/TextFile.h"'
plant Common/Log.cpp '#include <vector>'
plant Replay/ReplayText.cpp '#include "SpaceShip.h"'
plant Shot/Gun.cpp '#include "Shot/Part.h"'
expect_pass "includes the rules allow"

# A folder that no line rules.
fresh
mkdir "$WORK/src/Network"
printf '// SPDX-License-Identifier: GPL-3.0-or-later\n' > "$WORK/src/Network/Lobby.cpp"
expect_one "a folder without a line" Network/Lobby.cpp 1 1 "says what Network/ may include"

# An allowance lets its one include through, of either kind.
fresh
plant Replay/ReplayText.cpp '#include "Game.h"'
plant Rules/LootTable.h '#include <SDL.h>'
add_to_table 'allow Replay/ReplayText.cpp: Game.h   # until the text no longer needs the game'
add_to_table 'allow Rules/LootTable.h: <SDL.h>'
expect_pass "allowed includes"

# ... and only that one: the same include elsewhere still fails.
plant Replay/ReplaySource.cpp '#include "Game.h"'
expect_one "an allowance for another file" Replay/ReplaySource.cpp 2 10 \
    "Replay/ may not include Game.h"

# An allowance no include needs any more fails, at its line of the table.
fresh
add_to_table 'allow Replay/ReplayText.cpp: Game.h'
line="$(wc -l < "$WORK/src/layers.txt")"
expect_one "an allowance no longer needed" layers.txt "$line" 1 \
    "the allowance for Replay/ReplayText.cpp to include Game.h is not needed"

# An allowance for what the rules allow anyway is not needed either.
fresh
add_to_table 'allow Rules/LootTable.cpp: Rules/LootTable.h'
line="$(wc -l < "$WORK/src/layers.txt")"
expect_one "an allowance the rules make needless" layers.txt "$line" 1 "is not needed"

# Faults of the table are named at their line.
fresh
line="$(grep -n '^Events/:' "$WORK/src/layers.txt" | cut -d: -f1)"
sed 's|^Events/:[^#]*|Events/: Rulez/ SDL |' "$WORK/src/layers.txt" > "$WORK/table"
cat "$WORK/table" > "$WORK/src/layers.txt"
expect_one "a misspelt folder in a list" layers.txt "$line" 1 "Rulez/ is no folder of src/"

fresh
add_to_table 'Rules/: Common/'
line="$(wc -l < "$WORK/src/layers.txt")"
expect_one "a second line for a folder" layers.txt "$line" 1 "a second line for Rules/"

fresh
add_to_table 'Rules/LootTable.cpp Common/'
line="$(wc -l < "$WORK/src/layers.txt")"
expect_one "a line without its colon" layers.txt "$line" 1 "a line reads: PART: what it may include"

if [ "$failures" -ne 0 ]; then
    echo "$failures failures"
    exit 1
fi
echo "scripts/layers: every case as expected"
