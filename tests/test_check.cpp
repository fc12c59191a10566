// SPDX-License-Identifier: GPL-3.0-or-later
// korvath-check, the modders' data checker: it reads a data folder the way
// the game does and points at each file, line and column that would not play
// as its author meant, with an exit status of 1 when there is an error (or a
// warning, with --werror).

#include "CheckFixtures.h"
#include "CheckTables.h"
#include "Common/TextFile.h"
#include "DataCheck.h"
#include "HitManager.h"
#include "LogCapture.h"
#include "NameHints.h"
#include "Report.h"
#include "Rules/HangarIndex.h"
#include "Rules/ShipShape.h"
#include "Rules/SoundNames.h"
#include "Rules/WaveReader.h"
#include "SaveFile.h"
#include "Score.h"
#include "ShapeJoins.h"
#include "SpaceShip.h"
#include "TestSupport.h"
#include "Visible.h"
#include "WaveFile.h"
#include "WaveManager.h"
#include "WaveTimeline.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The finding at that place ("path:line", or "path:line:column" when it
// has a column) whose message holds the words.
const Finding* findingAt(const Report& report, const std::string& where, const std::string& words) {
    // The findings are searched in report order and the first match wins. The pointer returned
    // leads into the report's own list, so the caller must keep that report alive while it uses
    // the finding, and must not call this on a temporary report and keep the result.
    for (const Finding& finding : report.findings()) {
        std::string place = finding.path + ":" + std::to_string(finding.line);
        if (finding.column != 0) {
            place += ":" + std::to_string(finding.column);
        }
        // The words are searched in the formatted finding, which also holds its place and
        // severity, so they should be specific to the message. Place and words are both needed,
        // because one place can carry several findings.
        if (place == where && Report::format(finding).find(words) != std::string::npos) {
            return &finding;
        }
    }
    // Null tells the caller that nothing matched; the tests that go on to read the finding assert
    // on it first.
    return nullptr;
}

// A broken data folder: the clean one with the files of an overlay folder
// written over it and one file or folder taken away.
struct BrokenData {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits, or GoogleTest refuses it.
    const char* name;
    // Two rows may share one overlay when a fault gives two findings: "enemy_blank_line" has one
    // row for the blank line itself and one for the cells it cuts off.
    const char* overlay; // under tests/data/check/cases, or ""
    const char* removed; // a path of the clean data, or ""
    Severity severity;
    const char* where;    // "path:line" or "path:line:column" of the finding, under data/
    const char* says;     // words of its message, or all of it
    // The exact count for the whole report, not only for the finding of this row, so a fault that
    // starts to be told twice, or that hides another finding, fails the row. Notes are not
    // counted.
    std::size_t findings; // errors and warnings
    // The exit status without --werror: 1 as soon as the report holds an error, 0 when it holds
    // warnings alone. A row whose own finding is a warning can still have 1 here, as
    // "RecordWithAWordTooMany" does, because its report has an error as well.
    int status;
};

// One-letter forms that keep the table's rows short. The table itself can hold only errors and
// warnings: its test expects each row to fail under --werror, and a note never does. The note form
// serves a separate test below.
constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;
constexpr Severity N = Severity::Note;

// Many messages carry numbers worked out from the fixture, so a change to the clean Drone (5 x 3
// cells, 40 x 24 pixels) or to the window changes them. With a delay of 32767 the left edge is at
// -(32767 + 40) = -32807, and adding 65536 for the wrap gives 32729. A delay of 30000 puts the
// first pixel on screen in frame 30001, and 30001 x 0.016 s is 480.02 s. A Drone with its top edge
// at y 712 shows 720 - 712 = 8 pixels.
const BrokenData kBrokenData[] = {
    // The index files: the game quits at once without any of them.
    {"LevelIndexMissing", "", "Levels/index.txt", E, "Levels/index.txt:0",
     "the level index is missing", 1, 1},
    {"LevelIndexEmpty", "level_index_empty", "", E, "Levels/index.txt:0", "holds no line", 1, 1},
    {"LevelIndexWithoutHeader", "level_index_no_header", "", E, "Levels/index.txt:0",
     "holds no level header", 2, 1},
    {"ShipIndexMissing", "", "Ships/index.txt", E, "Ships/index.txt:0", "the ship index is missing",
     1, 1},
    {"ShipIndexEmpty", "ship_index_empty", "", E, "Ships/index.txt:0", "holds no ship name", 1, 1},
    {"PilotIndexMissing", "", "Saves/index.txt", E, "Saves/index.txt:0",
     "the pilot index is missing", 1, 1},
    {"PilotIndexEmpty", "pilot_index_empty", "", E, "Saves/index.txt:0", "holds no pilot name", 1,
     1},
    // The level index.
    {"LinesBeforeTheFirstHeader", "lines_before_header", "", W, "Levels/index.txt:1",
     "before the first level header", 1, 0},
    {"HeaderWithoutPlanet", "header_without_planet", "", E, "Levels/index.txt:21",
     "names no planet", 1, 1},
    {"HeaderSeparatorIsDropped", "header_separator", "", W, "Levels/index.txt:1:2",
     "the planet is 'Tutoriel'", 1, 0},
    {"DescriptionInUtf8", "description_utf8", "", W, "Levels/index.txt:2:6", "non-ASCII byte 0xC3",
     1, 0},
    {"PlanetCloseToALootPlanet", "planet_close_to_loot", "", W, "Levels/index.txt:21",
     "planet 'Genij' has no loot", 1, 0},
    {"LootPlanetNotInTheIndex", "loot_planet_not_indexed", "", W, "Levels/index.txt:0",
     "loot planet 'Genii' is not in the level index: its loot (a CPU capacity of 300)", 2, 0},
    // Planet folders and wave files.
    {"PlanetFolderMissing", "", "Levels/Genii", E, "Levels/index.txt:19",
     "its folder data/Levels/Genii is missing", 1, 1},
    {"FirstWaveMissing", "", "Levels/Faiz/w_1.txt", E, "Levels/index.txt:5",
     "has no first wave file data/Levels/Faiz/w_1.txt", 1, 1},
    {"FirstWaveEmpty", "first_wave_empty", "", E, "Levels/Faiz/w_1.txt:0",
     "the first wave holds no foe record", 1, 1},
    {"LaterWaveEmpty", "later_wave_empty", "", W, "Levels/Faiz/w_2.txt:0",
     "the level ends after wave 1", 2, 0},
    {"WaveAfterAGap", "wave_gap", "", W, "Levels/Faiz/w_3.txt:0",
     "wave 3 is never played: the waves end at wave 1, before w_2.txt", 1, 0},
    {"TenthWaveMisnamed", "wave_ten_misnamed", "", W, "Levels/Faiz/w_10.txt:0",
     "not a wave file name the game reads", 1, 0},
    {"EnemyShapeMissing", "enemy_shape_missing", "", E, "Levels/Faiz/w_1.txt:2:1",
     "enemy ship 'Spectre': its shape file data/Levels/Faiz/Spectre.txt is missing", 1, 1},
    {"RecordCutShort", "record_cut_short", "", E, "Levels/Faiz/w_1.txt:2:1",
     "record cut short: ship 'Drone' has no delay", 1, 1},
    {"RecordWithAWord", "record_unreadable", "", E, "Levels/Faiz/w_1.txt:2:7",
     "the position of ship 'Drone' is 'fifty'", 1, 1},
    {"RecordBeyond16Bits", "record_out_of_range", "", E, "Levels/Faiz/w_1.txt:1:10",
     "the delay of ship 'Drone' is '40000'", 1, 1},
    {"EnemyBelowTheWindow", "enemy_outside_window", "", W, "Levels/Faiz/w_1.txt:2:7",
     "top edge at y 720, wholly outside the window", 1, 0},
    {"EnemyTooNarrow", "enemy_too_narrow", "", W, "Levels/Faiz/Drone.txt:0",
     "2 columns wide: fast shots can pass through", 1, 0},
    {"EnemyWithTwentyTwoShieldCells", "enemy_too_many_shields", "", E, "Levels/Faiz/Drone.txt:1",
     "22 shield cells", 1, 1},
    // The player's ships.
    {"ShipIndexEmptyLine", "ship_index_empty_name", "", E, "Ships/index.txt:2",
     "empty line: a ship with no name", 1, 1},
    {"ShipIndexWithDosLineEnds", "ship_index_crlf", "", E, "Ships/index.txt:1",
     "saved with Windows line endings: 1 line ends with a carriage return \\r: the game keeps "
     "each as the last character of its line, so the ship names end with it and name no shape "
     "file: the hangar shows those ships empty, dead from the start (the rest of this check "
     "reads the file as its author meant it)",
     1, 1},
    {"ShipShapeMissing", "ship_shape_missing", "", E, "Ships/index.txt:2",
     "ship 'Fantome': its shape file data/Ships/Fantome.txt is missing", 1, 1},
    {"ShipWithoutHeartOnABlankCorner", "ship_no_heart_blank", "", E, "Ships/Moineau.txt:1",
     "dead from the start", 1, 1},
    {"ShipWithoutHeartOnACell", "ship_no_heart_corner", "", W, "Ships/Moineau.txt:1",
     "stands in as the heart", 1, 0},
    {"ShipShapeEmpty", "ship_empty_shape", "", E, "Ships/Moineau.txt:0", "the shape file is empty",
     1, 1},
    {"ShipWithDosLineEnds", "ship_crlf", "", W, "Ships/Moineau.txt:1",
     "saved with Windows line endings: 3 lines end with a carriage return \\r: the game makes "
     "each an armoured cell at the end of its line, which the ship's author never drew (save "
     "the file with Unix line endings)",
     1, 0},
    {"ShipWithATab", "ship_tab", "", W, "Ships/Moineau.txt:2:6",
     "tab: it becomes one armoured cell", 1, 0},
    {"ShipInUtf8", "ship_utf8", "", W, "Ships/Moineau.txt:3:3", "non-ASCII byte 0xC3", 1, 0},
    {"ShipWithAMissileLauncher", "ship_missile", "", W, "Ships/Moineau.txt:2",
     "mounts Missile Launcher, which no planet's loot unlocks", 1, 0},
    {"ShipWithASniperRifle", "ship_sniper", "", W, "Ships/Moineau.txt:2",
     "mounts Sniper Rifle, which no planet's loot unlocks", 1, 0},
    // Pilots and their save files.
    {"PilotNameOutsideSaves", "pilot_unsafe_name", "", E, "Saves/index.txt:2",
     "outside the Saves folder", 1, 1},
    {"SaveFileMissing", "", "Saves/Pilote.txt", W, "Saves/index.txt:1",
     "pilot 'Pilote' has no save file", 1, 0},
    {"SaveCutShort", "save_cut_short", "", E, "Saves/Pilote.txt:2", "holds 2 values of 11", 1, 1},
    {"SaveFlagOtherThanZeroOrOne", "save_bad_flag", "", E, "Saves/Pilote.txt:3",
     "the third value, the shield flag, is '2'", 1, 1},
    {"SaveWithASignedCpu", "save_signed_cpu", "", E, "Saves/Pilote.txt:1",
     "the first value, the CPU capacity, is '-40'", 1, 1},
    {"SaveBeyond32Bits", "save_too_big", "", E, "Saves/Pilote.txt:1", "'4294967296'", 1, 1},
    {"SaveWithATwelfthValue", "save_extra_values", "", W, "Saves/Pilote.txt:12",
     "after the eleventh are never read", 1, 0},
    // Files saved with Windows line endings or a byte-order mark: one finding
    // for the file, saying what the game makes of it.
    {"WaveWithAByteOrderMark", "wave_bom", "", E, "Levels/Faiz/w_1.txt:1:1",
     "a UTF-8 byte-order mark U+FEFF starts the file, and the game reads it "
     "as part of the first word: the first ship's name, 'U+FEFFDrone', which "
     "names no shape file: that ship is empty and dead from the start (save "
     "the file without the mark; the rest of this check reads it so)",
     1, 1},
    {"LevelIndexWithWindowsLineEnds", "level_index_crlf", "", E, "Levels/index.txt:1",
     "saved with Windows line endings: 20 lines end with a carriage return "
     "\\r: the game keeps each as the last character of its line, so 10 "
     "planet names end with it and name no folder: those missions are won at "
     "once, with no wave (the rest of this check reads the file as its author "
     "meant it)",
     1, 1},
    {"LevelIndexWithAByteOrderMark", "level_index_bom", "", E, "Levels/index.txt:1:1",
     "a UTF-8 byte-order mark U+FEFF starts the file: line 1 then starts with "
     "its bytes, not with '>', and is no level header: the hangar never "
     "offers planet 'Tutoriel' (the rest of this check reads the file as its "
     "author meant it)",
     1, 1},
    {"PilotIndexWithWindowsLineEnds", "pilot_index_crlf", "", E, "Saves/index.txt:1",
     "saved with Windows line endings: 1 line ends with a carriage return "
     "\\r: the game keeps each as the last character of its line, so the "
     "pilot names end with it and name no save file: the hangar shows those "
     "pilots with the values of the pilot shown before, and their next "
     "mission saves to another file (the rest of this check reads the file as "
     "its author meant it)",
     1, 1},
    {"SaveWithAByteOrderMark", "save_bom", "", E, "Saves/Pilote.txt:1:1",
     "a UTF-8 byte-order mark U+FEFF starts the file, and the game reads it "
     "as part of the first value: it cannot read the CPU capacity, reads no "
     "further and keeps the previous pilot's values",
     1, 1},
    {"RecordWithAWordTooMany", "record_word_too_many", "", W, "Levels/Faiz/w_1.txt:1:13",
     "the line holds 4 words where a record has 3 (ship name, position, "
     "delay): the game reads words, not lines, and takes 'Drone' 30 60, then "
     "'extra' as the name of a ship whose position is 'Drone' from line 2",
     3, 1},
    {"RecordShiftedByAWordTooMany", "record_word_too_many", "", E, "Levels/Faiz/w_1.txt:2:1",
     "reading word by word, the game takes 'Drone' as the position of ship "
     "'extra' from line 1, and it is not a number from -32768 to 32767: the "
     "game takes 0 and reads no further in this file (the rest of line 2 is "
     "never read)",
     3, 1},
    {"RecordWithALetterInItsPosition", "record_bad_position", "", E, "Levels/Faiz/w_1.txt:1:7",
     "the position of ship 'Drone' is '5O', not a number from -32768 to "
     "32767: the game reads '5' as the position and takes the rest, 'O', as "
     "the delay, which is no number either; it takes 0 for it and reads no "
     "further in this file (the rest of line 1 is never read)",
     1, 1},
    {"RecordWithAWordTooFew", "record_short_line", "", W, "Levels/Faiz/w_1.txt:1:1",
     "the line holds 2 words where a record has 3 (ship name, position, "
     "delay): the game reads words, not lines, and takes 'Drone' 30 as the "
     "name and position of a ship whose delay is '60' from line 2",
     2, 0},
    {"RecordsGluedTogether", "record_split_word", "", W, "Levels/Faiz/w_1.txt:1:17",
     "the line holds 5 words where a record has 3 (ship name, position, "
     "delay): the game reads words, not lines, and takes 'Drone' 50 0 (from "
     "'0Drone'), then 'Drone' 20 0 (from '0Drone')",
     1, 0},
    {"RecordSpreadOverLines", "records_spread", "", W, "Levels/Faiz/w_1.txt:3:12",
     "the line holds 4 words where a record has 3 (ship name, position, "
     "delay): the game reads words, not lines, and takes '0' as the delay of "
     "ship 'Drone' from line 1, then 'Drone' 20 0",
     3, 0},
    {"ShipWithASecondHeart", "ship_second_heart", "", W, "Ships/Moineau.txt:1:3",
     "2 heart cells 'm': the game takes the last one, at line 2 column 4, as "
     "the heart, and the others are plain armour",
     1, 0},
    {"ShipWithABracketBeforeNoMountCode", "ship_bad_mount", "", W, "Ships/Moineau.txt:3:1",
     "'[' before 'x', which is no mount code (-|<O>{~=): the game mounts no "
     "weapon there, and the cells are plain armour",
     1, 0},
    {"ShipWithAnUnknownLaserColour", "ship_unknown_laser", "", W, "Ships/Moineau.txt:2:5",
     "laser '{q}': the letter names no laser colour (y, r, g, b), so the game "
     "draws a white beam, half transparent: a grey one",
     1, 0},
    {"EnemyWithANegativeDelay", "enemy_negative_delay", "", W, "Levels/Faiz/w_1.txt:1:10",
     "enemy ship 'Drone' has a negative delay, -16: it appears with 16 of its "
     "40 pixels of width already inside the window, instead of flying in from "
     "beyond the left edge",
     1, 0},
    {"EnemyMostlyBelowTheWindow", "enemy_mostly_outside", "", W, "Levels/Faiz/w_1.txt:1:7",
     "enemy ship 'Drone' at position 99 has its top edge at y 712: only 8 of "
     "its 24 pixels of height are inside the window, so it flies mostly "
     "off-screen",
     1, 0},
    {"EnemyDelayBeyond16Bits", "enemy_delay_wraps", "", E, "Levels/Faiz/w_1.txt:1:10",
     "enemy ship 'Drone', 40 pixels wide, with a delay of 32767: its left edge would start "
     "at x -32807, beyond 16 bits, and wraps round to x 32729, past the right edge: it "
     "escapes at once, and the mission is lost",
     1, 1},
    {"ShipListedTwice", "ship_index_duplicate", "", W, "Ships/index.txt:2",
     "ship 'Moineau' is listed twice (first on line 1): the hangar offers it "
     "twice",
     1, 0},
    {"PilotListedTwice", "pilot_index_duplicate", "", W, "Saves/index.txt:2",
     "pilot 'Pilote' is listed twice (first on line 1): the hangar offers it "
     "twice",
     1, 0},
    {"PlanetListedTwice", "level_index_duplicate", "", W, "Levels/index.txt:21",
     "planet 'Faiz' is listed twice (first on line 5): the hangar offers it "
     "twice",
     1, 0},
    {"PlanetFolderNoIndexNames", "planet_folder_unused", "", W, "Levels/Nebula:0",
     "no level header of data/Levels/index.txt names planet 'Nebula': the "
     "hangar never offers it",
     1, 0},
    {"EnemyShapeNoWaveNames", "enemy_shape_unused", "", W, "Levels/Faiz/Spare.txt:0",
     "no wave of planet 'Faiz' names ship 'Spare': the game never reads this "
     "file",
     1, 0},
    {"ShipFileNoIndexNames", "ship_unlisted", "", W, "Ships/Extra.txt:0",
     "no line of data/Ships/index.txt names ship 'Extra': the hangar never "
     "offers it",
     1, 0},
    {"EnemyShapePutInShips", "enemy_shape_in_ships", "", E, "Levels/Faiz/w_1.txt:1:1",
     "enemy ship 'Frelon': its shape file data/Levels/Faiz/Frelon.txt is "
     "missing, so the ship is empty and dead from the start (there is "
     "data/Ships/Frelon.txt, but an enemy's shape is read from its planet's "
     "folder only)",
     3, 1},
    {"EnemyShapeInShipsIsUnlisted", "enemy_shape_in_ships", "", W, "Ships/Frelon.txt:0",
     "no line of data/Ships/index.txt names ship 'Frelon': the hangar never "
     "offers it; data/Levels/Faiz/w_1.txt:1 names it as an enemy, but an "
     "enemy's shape is read from its planet's folder, Levels/Faiz/",
     3, 1},
    {"PlayerShipOnlyInALevelFolder", "player_ship_in_level", "", E, "Ships/index.txt:2",
     "ship 'Faucon': its shape file data/Ships/Faucon.txt is missing, so the "
     "hangar shows an empty ship, dead from the start (there is "
     "data/Levels/Faiz/Faucon.txt, but the player's ships are read from "
     "Ships/ only)",
     1, 1},
    {"EnemyNameMisspelt", "enemy_misspelt", "", E, "Levels/Faiz/w_1.txt:1:1",
     "enemy ship 'Dronne': its shape file data/Levels/Faiz/Dronne.txt is "
     "missing, so the ship is empty and dead from the start (did you mean "
     "'Drone'?)",
     1, 1},
    {"ShipNameMisspelt", "ship_misspelt", "", E, "Ships/index.txt:2",
     "ship 'Mouete': its shape file data/Ships/Mouete.txt is missing, so the "
     "hangar shows an empty ship, dead from the start (did you mean "
     "'Mouette'?)",
     1, 1},
    {"PlanetNameInTheWrongCase", "planet_misspelt", "", E, "Levels/index.txt:5",
     "planet 'faiz': its folder data/Levels/faiz is missing, so its mission "
     "is won at once, with no wave (did you mean 'Faiz'?)",
     3, 1},
    {"DescriptionWiderThanThePanel", "description_too_long", "", W, "Levels/index.txt:6:81",
     "the line is 91 characters long, and the level panel shows 80 (from x "
     "640 to the right edge of the window): the hangar cuts off the last 11, "
     "'s and wait.'",
     1, 0},
    {"SoundWithAnUnknownName", "sound_unknown_name", "", W, "Sounds/gunn.wav:0",
     "'gunn' is no sound of the game: it never plays this file (did you mean "
     "'gun'?)",
     1, 0},
    {"SoundTheGameCannotRead", "sound_unreadable", "", W, "Sounds/gun.wav:0",
     "the game cannot read this sound (it is not a RIFF WAVE file): that "
     "sound stays silent (the Gun fires)",
     2, 0},
    {"SoundMissingFromASoundFolder", "sound_unreadable", "", W, "Sounds:0",
     "38 of the game's 39 sounds have no .wav or .ogg file, and stay silent: "
     "cutter, disper, protoseeker, missile, brexit, hecto, sniper, "
     "armour_hit, shield_hit, break_up, explosion_small, explosion_medium, "
     "explosion_large, player_hit, player_lost, enemy_escaped, wave_start, "
     "mission_complete, list_move, ship_refused, launch, enemy_gun, enemy_cutter, "
     "enemy_disper, enemy_protoseeker, enemy_missile, enemy_brexit, enemy_hecto, "
     "enemy_sniper, music_hangar, "
     "music_act1, music_act2, music_act3, music_act1_last, music_act2_last, "
     "music_act3_last, sting_win, sting_loss",
     2, 0},
    {"SoundWithAnotherEnding", "sound_wrong_ending", "", W, "Sounds/gun.mp3:0",
     "the game reads only sound files ending in .wav or .ogg: it never plays "
     "this one",
     1, 0},
    // A wave as it flies: every enemy comes its delay in frames after the
    // wave starts, at 62.5 frames a second, and flies 1 pixel a frame.
    {"EnemyComingAfterEightMinutes", "wave_late_start", "", W, "Levels/Faiz/w_1.txt:1:10",
     "enemy ship 'Drone', the first of its wave to come on screen, comes 480.02 s after the "
     "wave starts (its delay of 30000 is in pixels, flown at 1 pixel a frame, 62.5 frames a "
     "second): the screen stays empty that long",
     1, 0},
    {"EnemyComingAfterAllOthersHaveLeft", "wave_ship_after_all_left", "", W,
     "Levels/Faiz/w_1.txt:2:10",
     "enemy ship 'Drone' comes on screen 480.02 s after the wave starts, when every ship "
     "before it has left (the last to leave, enemy ship 'Drone' of line 3, at 22.72 s): the "
     "player must shoot them all down before they get past the right edge, and then faces an "
     "empty screen for at least 457.30 s",
     1, 0},
    {"EnemyComingJustAfterTheLastHasLeft", "wave_short_empty_screen", "", W,
     "Levels/Faiz/w_1.txt:2:10",
     "comes on screen 22.42 s after the wave starts, when every ship before it has left (the "
     "last to leave, enemy ship 'Drone' of line 1, at 21.12 s): the player must shoot them all "
     "down before they get past the right edge, and then faces an empty screen for at least "
     "1.30 s",
     1, 0},
    {"TwoEnemiesOnOneSpot", "wave_same_spot", "", W, "Levels/Faiz/w_1.txt:3:1",
     "enemy ship 'Drone' lies on enemy ship 'Drone' of line 1: 9 of its 9 cells cover cells of "
     "that ship, and as every enemy flies at the same speed, they stay so for the whole flight: "
     "the game draws the later over the earlier, and the player sees one ship where there are "
     "two",
     1, 0},
    {"TwoEnemiesPartlyOnOneAnother", "wave_ships_partly_overlap", "", W, "Levels/Faiz/w_1.txt:2:1",
     "enemy ship 'Drone' lies on enemy ship 'Drone' of line 1: 3 of its 9 cells cover cells of "
     "that ship, and as every enemy flies at the same speed, they stay so for the whole flight: "
     "the game draws the later over the earlier",
     1, 0},
    // How a shape holds together: side by side from the heart.
    {"EnemyCellJoinedByACornerOnly", "enemy_loose_cell", "", E, "Levels/Faiz/Drone.txt:3:6",
     "1 cell is not joined to the heart, at line:column 3:6: a cell holds to the heart only "
     "side by side through other cells, never by a corner, so the ship carries it only until "
     "its armour is first hit; then it breaks away as debris",
     1, 1},
    // The player's ship is turned round, but the finding names the file's column.
    {"ShipCellJoinedToNothing", "ship_loose_cells", "", E, "Ships/Moineau.txt:1:8",
     "1 cell is not joined to the heart, at line:column 1:8", 1, 1},
    {"EnemyWithABlankLine", "enemy_blank_line", "", W, "Levels/Faiz/Drone.txt:2",
     "blank line inside the shape: the game keeps every line as a row of the ship, so a blank "
     "one is a row of empty cells, a gap across the whole ship that no cell is joined over",
     2, 1},
    {"EnemyCutInTwoByABlankLine", "enemy_blank_line", "", E, "Levels/Faiz/Drone.txt:1:2",
     "2 cells are not joined to the heart, at line:column 1:2, 1:3:", 2, 1},
    {"ShipWithBlankLines", "ship_blank_lines", "", W, "Ships/Moineau.txt:3",
     "blank line inside the shape (and 1 more, the last on line 4): the game keeps every line", 2,
     1},
    {"ShipCutInTwoByBlankLines", "ship_blank_lines", "", E, "Ships/Moineau.txt:5:2",
     "3 cells are not joined to the heart, at line:column 5:2, 5:3, 5:4:", 2, 1},
    // Names that miss the game's by a little.
    {"WaveNamedWithoutItsUnderscore", "wave_name_no_underscore", "", W, "Levels/Faiz/w1.txt:0",
     "not a wave file name the game reads: waves 1 to 9 are w_1.txt to w_9.txt, wave 10 is "
     "w_:.txt, wave 11 w_;.txt, and so on (did you mean w_1.txt, wave 1? there is one, and the "
     "game plays that one)",
     1, 0},
    {"WaveNamedInCapitals", "wave_name_capital", "", W, "Levels/Faiz/W_1.txt:0",
     "(did you mean w_1.txt, wave 1? there is one, and the game plays that one)", 1, 0},
    {"WaveNamedWithALeadingZero", "wave_name_leading_zero", "", W, "Levels/Faiz/w_01.txt:0",
     "(did you mean w_1.txt, wave 1? there is one, and the game plays that one)", 1, 0},
    {"TenthWaveMisnamedGetsItsName", "wave_ten_misnamed", "", W, "Levels/Faiz/w_10.txt:0",
     "not a wave file name the game reads: waves 1 to 9 are w_1.txt to w_9.txt, wave 10 is "
     "w_:.txt, wave 11 w_;.txt, and so on (did you mean w_:.txt, wave 10?)",
     1, 0},
    {"WaveNamedTxtTwice", "wave_name_txt_twice", "", W, "Levels/Faiz/w_2.txt.txt:0",
     "(did you mean w_2.txt, wave 2?)", 1, 0},
    {"EnemyShapeNamedTxtTwice", "enemy_shape_txt_twice", "Levels/Faiz/Drone.txt", E,
     "Levels/Faiz/w_1.txt:1:1",
     "enemy ship 'Drone': its shape file data/Levels/Faiz/Drone.txt is missing, so the ship is "
     "empty and dead from the start (did you mean data/Levels/Faiz/Drone.txt.txt? its name ends "
     "in .txt twice: rename it Drone.txt)",
     1, 1},
    {"EnemyShapeInAnotherCase", "enemy_shape_other_case", "Levels/Faiz/Drone.txt", E,
     "Levels/Faiz/w_1.txt:1:1",
     "its shape file data/Levels/Faiz/Drone.txt is missing, so the ship is empty and dead from "
     "the start (did you mean 'drone'?)",
     1, 1},
    {"EnemyNamedWithItsTxt", "enemy_name_with_txt", "", E, "Levels/Faiz/w_1.txt:1:1",
     "enemy ship 'Drone.txt': its shape file data/Levels/Faiz/Drone.txt.txt is missing, so the "
     "ship is empty and dead from the start (the game adds .txt to the name itself: did you "
     "mean 'Drone'?)",
     1, 1},
    {"EnemyShapeOnlyInAnotherPlanet", "", "Levels/Faiz/Drone.txt", E, "Levels/Faiz/w_1.txt:1:1",
     "enemy ship 'Drone': its shape file data/Levels/Faiz/Drone.txt is missing, so the ship is "
     "empty and dead from the start (did you mean data/Levels/Alderande/Drone.txt? an enemy's "
     "shape is read from its own planet's folder only: copy it here)",
     1, 1},
    {"UnusedShapeNamedTxtTwice", "enemy_shape_unused_txt_twice", "", W,
     "Levels/Faiz/Spare.txt.txt:0",
     "no wave of planet 'Faiz' names ship 'Spare.txt': the game never reads this file (its "
     "name ends in .txt twice)",
     1, 0},

};

// One test per row, so a failing row is named on its own and cannot stop the others.
class BrokenDataCheck : public ::testing::TestWithParam<BrokenData> {};

// Builds the broken folder in three steps (clean copy, overlay, removal), runs the checker once,
// and then holds the report against the row: first that the finding is there, then its severity,
// then the totals.
TEST_P(BrokenDataCheck, PointsAtTheFileAndLine) {
    const BrokenData& c = GetParam();
    // Has to come before the copy: from here on the data folder is named by the relative path
    // "data", which is meant to lie in this scratch folder and not in the source tree.
    ScratchDir dir;
    copyCleanData();
    // An empty overlay means that the row breaks the data by removal alone. The overlay replaces
    // files of the same name and leaves the rest of the clean data in place.
    if (*c.overlay != '\0') {
        copyTree(checkFixture(std::string("cases/") + c.overlay), "data");
    }
    // The removal comes after the overlay, so a removed path stays gone whatever the overlay
    // holds. "EnemyShapeNamedTxtTwice" needs both steps: the overlay brings Drone.txt.txt, then
    // Drone.txt is taken away.
    if (*c.removed != '\0') {
        // remove_all takes a single file or a whole folder and returns how many entries it
        // deleted, 0 when the path does not exist. A mistyped path in the table therefore stops
        // the test here, instead of letting it check undamaged data.
        ASSERT_TRUE(fs::remove_all(std::string("data/") + c.removed) > 0) << c.removed;
    }

    // The folder is passed as "data", and the checker puts that same text at the start of each
    // path it reports, which is why "data/" is set before the row's place below.
    const Report report = DataCheck("data").run();

    const Finding* finding = findingAt(report, std::string("data/") + c.where, c.says);
    // A fatal assertion, since the next line reads through the pointer. Its message lists what was
    // found instead, which is usually enough to see whether the place or the wording moved.
    ASSERT_NE(finding, nullptr) << "no finding at " << c.where << " saying \"" << c.says
                                << "\"; found:" << allFindings(report);
    EXPECT_EQ(finding->severity, c.severity) << Report::format(*finding);
    // Compared with the exact number, so that a second report of the same fault, or a new check
    // that fires on this fixture, shows up here even though the expected finding is present.
    EXPECT_EQ(problems(report), c.findings) << allFindings(report);
    EXPECT_EQ(report.exitStatus(), c.status) << allFindings(report);
    // With --werror every one of them fails.
    EXPECT_EQ(report.exitStatus(true), 1);
}

// GoogleTest copies the rows when it registers the tests; the strings in them are literals, so the
// copied pointers stay valid. The generated names read like
// "Fixtures/BrokenDataCheck.PointsAtTheFileAndLine/ShipWithATab", which lets one row be run alone
// with a filter.
INSTANTIATE_TEST_SUITE_P(Fixtures, BrokenDataCheck, ::testing::ValuesIn(kBrokenData),
                         [](const auto& info) { return std::string(info.param.name); });

// Every planet a mod adds has no loot, as it must: a note, which fails
// nothing, not even with --werror; a name close to a loot planet's is a
// warning (above).
TEST(DataCheckNotes, ANewPlanetWithoutLootIsANoteOnly) {
    // The same steps as for a row of the broken-data table, kept apart because that table expects
    // a failure under --werror, and here there must be none.
    ScratchDir dir;
    copyCleanData();
    copyTree(checkFixture("cases/planet_without_loot"), "data");
    const Report report = DataCheck("data").run();
    const Finding* finding =
        findingAt(report, "data/Levels/index.txt:21", "planet 'Nebula' has no loot");
    ASSERT_NE(finding, nullptr) << allFindings(report);
    EXPECT_EQ(finding->severity, N);
    // The finding exists and yet the count is zero: this is what fixes that notes stay out of the
    // problem count. The next check fixes the same for the strict exit status.
    EXPECT_EQ(problems(report), 0u) << allFindings(report);
    EXPECT_EQ(report.exitStatus(true), 0);
}

// The baseline of the fixture tests. Each of them starts from a copy of this folder and counts
// problems, so a warning here would shift the expected counts of the whole table. The folder is
// only read, so no scratch copy is needed.
TEST(DataCheck, TheCleanFixtureHasNoFindingButTheNoteOfItsSilence) {
    const Report report = DataCheck(checkFixture("base")).run();
    // Fatal, because the next check takes the first finding by index, which needs the list not to
    // be empty. All findings are counted here, notes included, unlike in the tests that use the
    // problem count.
    ASSERT_EQ(report.findings().size(), 1u) << allFindings(report);
    EXPECT_EQ(Report::format(report.findings()[0]),
              checkFixture("base") +
                  "/Sounds:0: note: there is no sound folder: the game plays without its sounds, "
                  "and says so with one line on standard error");
    EXPECT_EQ(report.exitStatus(true), 0);
}

// Data that looks odd but plays as meant.
struct SoundData {
    const char* name;
    // Needed in every row: the test copies it without looking whether it is empty.
    const char* overlay;
};

// Several rows sit just on the accepted side of a limit that the broken data crosses. At 3000
// points a cell, 21 shield cells give 63000, and the 22 of "EnemyWithTwentyTwoShieldCells" would
// give 66000, past the 65535 of 16 bits. A start in frame 625 is 625 x 0.016 = 10.00 s. Together
// they guard against a limit that is off by one and against false alarms.
const SoundData kSoundData[] = {
    // A wave file's carriage returns are whitespace to the game's stream.
    {"WaveWithWindowsLineEnds", "wave_crlf"},
    // Eleven values on one line load as the eleven-line form does.
    {"SaveOnOneLine", "save_one_line"},
    // 21 shield cells give 63000 points, which 16 bits still hold.
    {"TwentyOneShieldCells", "enemy_shields_at_limit"},
    // The first ship comes on screen 625 frames in: 10 s exactly.
    {"WaveStartingAtTenSeconds", "wave_starts_at_ten_seconds"},
    // The second ship comes on screen in the frame the first has gone.
    {"ShipComingAsTheLastLeaves", "wave_ship_as_last_leaves"},
    // Ships whose hit boxes touch, or whose boxes meet only where a shape
    // has no cell.
    {"ShipsSideBySide", "wave_ships_side_by_side"},
    // Blank lines after the last row of cells.
    {"ShipWithBlankLinesAtItsEnd", "ship_blank_line_at_end"},
};

class SoundDataCheck : public ::testing::TestWithParam<SoundData> {};

// The counterpart of the broken-data test: the same copy and overlay, but the report must hold no
// error and no warning.
TEST_P(SoundDataCheck, HasNoFinding) {
    ScratchDir dir;
    copyCleanData();
    copyTree(checkFixture(std::string("cases/") + GetParam().overlay), "data");
    const Report report = DataCheck("data").run();
    // The problem count is used and not the list of findings, because the clean data has no sound
    // folder and so always brings one note.
    EXPECT_EQ(problems(report), 0u) << allFindings(report);
    EXPECT_EQ(report.exitStatus(true), 0);
}

// The names come from the table, as for the broken data, so they too must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Fixtures, SoundDataCheck, ::testing::ValuesIn(kSoundData),
                         [](const auto& info) { return std::string(info.param.name); });

// Shapes too large to keep as fixture files are made here.
std::vector<std::string> filledShape(std::size_t columns, std::size_t rows) {
    // A solid rectangle, so that each cell is joined side by side to the heart and no finding
    // about loose cells mixes with the one about size.
    std::vector<std::string> shape(rows, std::string(columns, '#'));
    // The heart goes in the first column of the middle row: row index 1 of 3, row index 0 of 1.
    // Both sizes must be at least 1, or this write would fall outside the shape. The heart
    // replaces a '#', so the cell count stays columns x rows.
    shape[rows / 2][0] = 'm';
    return shape;
}

// One size of the enemy ship with the finding it must bring. Unlike the broken-data rows it holds
// no count of findings, so a row with a finding does not claim that it is the only one.
struct ShapeSize {
    const char* name;
    std::size_t columns;
    std::size_t rows;
    const char* where; // "" when the size is fine
    const char* says;
    // Without --werror, so a row that expects only the warning about the window has 0 here; 1
    // appears only where the ship model's own limit is reached.
    int status;
};

const ShapeSize kShapeSizes[] = {
    {"AsWideAsTheWindow", 160, 3, "", "", 0},
    {"WiderThanTheWindow", 161, 3, "Levels/Faiz/Drone.txt:0",
     "161 columns wide, wider than the window (160 columns)", 0},
    {"AsTallAsTheWindow", 5, 90, "", "", 0},
    {"TallerThanTheWindow", 5, 91, "Levels/Faiz/Drone.txt:0",
     "91 rows, taller than the window (90 rows)", 0},
    {"JustBelowTheColumnLimit", 8191, 1, "Levels/Faiz/Drone.txt:0", "8191 columns wide", 0},
    {"AtTheColumnLimit", 8192, 1, "Levels/Faiz/Drone.txt:1",
     "8192 columns wide: a shape must stay below 8192 columns", 1},
    {"AtTheRowLimit", 3, 8192, "Levels/Faiz/Drone.txt:8192",
     "8192 rows: a shape must stay below 8192 rows", 1},
};

class ShapeSizeCheck : public ::testing::TestWithParam<ShapeSize> {};

// Puts the generated shape in the place of the clean Drone, the ship that the clean waves of Faiz
// already name, so no wave file has to change for the checker to look at it.
TEST_P(ShapeSizeCheck, MeasuresTheEnemyShipAgainstTheWindowAndTheShipModel) {
    const ShapeSize& c = GetParam();
    ScratchDir dir;
    copyCleanData();
    writeShape("data/Levels/Faiz/Drone.txt", filledShape(c.columns, c.rows));
    const Report report = DataCheck("data").run();
    // An empty place means that the size must pass without any error or warning. Otherwise only
    // the presence of the finding is checked, so other findings about such an extreme shape do not
    // fail the row.
    if (*c.where == '\0') {
        EXPECT_EQ(problems(report), 0u) << allFindings(report);
    } else {
        EXPECT_NE(findingAt(report, std::string("data/") + c.where, c.says), nullptr)
            << allFindings(report);
    }
    // Checked for both kinds of row: this is what tells a shape that merely exceeds the window (0)
    // from one that the ship model cannot hold (1).
    EXPECT_EQ(report.exitStatus(), c.status) << allFindings(report);
}

INSTANTIATE_TEST_SUITE_P(Generated, ShapeSizeCheck, ::testing::ValuesIn(kShapeSizes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataCheck, AShipNoPilotCanEverAffordIsAWarning) {
    ScratchDir dir;
    copyCleanData();
    // 3 rows of 100 cells: a CPU need of 300 cells and the Gun's 20.
    std::vector<std::string> shape = filledShape(100, 3);
    // Two '#' of the top row become a Gun mount. Replacing two characters with two keeps the row
    // at 100 columns, so the shape still has 300 cells, and the heart in the middle row is
    // untouched. The need is then 300 + 20 = 320.
    shape[0].replace(0, 2, "[-");
    writeShape("data/Ships/Moineau.txt", shape);
    const Report report = DataCheck("data").run();
    EXPECT_NE(findingAt(report, "data/Ships/Moineau.txt:0",
                        "the ship needs 320 CPU, more than any loot or pilot's save gives (300)"),
              nullptr)
        << allFindings(report);
    // A warning only: the data loads and plays, the ship just cannot be taken.
    EXPECT_EQ(report.exitStatus(), 0);

    // A pilot whose save gives that much can fly it.
    writeFile("data/Saves/Pilote.txt", "320\n0\n0\n1\n0\n0\n0\n0\n0\n0\n0\n");
    const Report affordable = DataCheck("data").run();
    // The ship file has not changed since the first report, so the warning can have gone only
    // because of the save: the checker weighs each ship against the pilots as well as the loot.
    EXPECT_EQ(problems(affordable), 0u) << allFindings(affordable);
}

// Covers the summary, which is kept apart from the findings: data without a fault still has one.
TEST(DataCheck, SumsUpShipsPlanetsAndPilots) {
    ScratchDir dir;
    copyCleanData();
    // One shape with something for each part of the ship's line. Blanks are not cells, so the rows
    // hold 4 + 7 + 2 = 13 cells, and the widest row makes the ship 7 columns wide. The laser adds
    // nothing to the CPU need beyond its own cells.
    writeShape("data/Ships/Moineau.txt", {
                                             " [-()",
                                             "[-#m{r}",
                                             " [<",
                                         });
    // A second wave beside the clean first one, so that the planet's wave count and the count of
    // ships in a wave are both tested with a number above 1.
    writeFile("data/Levels/Faiz/w_2.txt", "Drone 20 0\nDrone 60 30\n");
    const Report report = DataCheck("data").run();
    const std::vector<std::string>& summary = report.summaryLines();
    // These lines are compared whole, leading blanks included, since the indent shows which planet
    // or wave a line belongs to. The Drone's need of 9 is its nine cells and nothing else, as it
    // has no weapon.
    const std::vector<std::string> expected = {
        // 13 cells, two Guns, a Disper and a shield cell: 13 + 40 + 24 + 30.
        "  Moineau: 7 x 3 cells, CPU need 107, weapons: Gun ([-) x2, Disper ([<) x1, shield: "
        "1 cell, 1 laser",
        "  Faiz: 2 waves",
        "    wave 1 (w_1.txt): Drone x1",
        "    wave 2 (w_2.txt): Drone x2",
        "    enemy Drone: 5 x 3 cells, CPU need 9, weapons: none, shield: none",
        "  Pilote: CPU 40, 0 victories, shield no, weapons: Gun",
    };
    // The whole summary is gathered first, so that a missing line can be shown next to the lines
    // that were really there.
    std::string shown;
    for (const std::string& line : summary) {
        shown += "\n" + line;
    }
    // Each line is looked for anywhere in the summary. Its order is not tested, apart from the
    // heading checked after the loop, so other lines may come between these.
    for (const std::string& line : expected) {
        EXPECT_TRUE(std::find(summary.begin(), summary.end(), line) != summary.end())
            << "missing \"" << line << "\" in:" << shown;
    }
    EXPECT_EQ(summary.front(), "Ships (data/Ships/index.txt):");
    EXPECT_EQ(problems(report), 0u) << allFindings(report);
}

// The game flies the first 1000 ships of a wave and leaves the rest unread;
// the checker points at the first of those and counts them.
TEST(DataCheck, AWaveLongerThanTheGameReadsIsAnErrorAtItsFirstUnreadRecord) {
    ScratchDir dir;
    copyCleanData();
    // Twenty rows of ships, each row a ship's width behind the one before,
    // so that no ship lies on another and the screen never empties.
    std::string wave;
    // Ship i gets position (i % 20) x 5 and delay (i / 20) x 40. Ship 0 is "Drone 0 0", ship 19 is
    // "Drone 95 0", ship 20 starts the next row with "Drone 0 40". The 40 is the Drone's width in
    // pixels, so rows touch without covering each other. With overlaps or gaps, the checker would
    // add warnings and the count of one problem below would fail.
    for (int i = 0; i < 1200; ++i) {
        wave += "Drone " + std::to_string(i % 20 * 5) + " " + std::to_string(i / 20 * 40) + "\n";
    }
    writeFile("data/Levels/Faiz/w_1.txt", wave);

    const Report report = DataCheck("data").run();
    const Finding* finding =
        findingAt(report, "data/Levels/Faiz/w_1.txt:1001:1",
                  "the game reads only the first 1000 ships of a wave; 200 records are left "
                  "unread");
    ASSERT_NE(finding, nullptr) << allFindings(report);
    EXPECT_EQ(finding->severity, Severity::Error);
    // One finding for all 200 unread records, not one for each.
    EXPECT_EQ(problems(report), 1u) << allFindings(report);
    EXPECT_EQ(report.exitStatus(), 1);
    const std::vector<std::string>& summary = report.summaryLines();
    // The summary counts the ships that the game flies, not the 1200 records of the file.
    EXPECT_NE(std::find(summary.begin(), summary.end(), "    wave 1 (w_1.txt): Drone x1000"),
              summary.end());

    // The game, in the same data folder, flies 1000 and says so.
    fs::current_path("data");
    // Declared before the wave manager, which is handed its address, so that it is destroyed after
    // it.
    HitManager hits;
    WaveManager waves;
    waves.giveHitManager(&hits);
    waves.setPlanet("Faiz");
    // Both captures must be in place before the wave is loaded, as that is when the message is
    // written. The empty text checked first shows that the message does not go to standard output.
    StdoutCapture out;
    LogCapture errors;
    waves.nextWave();
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(errors.take(), "Vague trop longue, seuls les 1000 premiers vaisseaux sont lus : "
                             "Levels/Faiz/w_1.txt\n");
    // The number that the checker reported and the number that the game really flies are compared
    // with the same 1000. If the game's limit changes, this line and the checks above must change
    // together.
    EXPECT_EQ(waves.getFoes()->size(), 1000u);
    waves.clean();
    hits.clean();
    // The working directory belongs to the whole process, so it is moved back from data to the
    // scratch folder.
    fs::current_path(dir.path());
}

// A ship that hangs on a neck is a note: it plays, and the note tells what
// breaks off with the neck, the biggest piece first.
TEST(DataCheckNotes, AShipHangingOnANeckIsANoteNamingWhatBreaksOff) {
    ScratchDir dir;
    copyCleanData();
    // The cell right of the heart holds the whole tail; the tail's own necks
    // go with it and are not told apart.
    writeShape("data/Levels/Faiz/Drone.txt", {
                                                 "  ##",
                                                 "m#####",
                                                 "  ##",
                                             });
    // Ten cells: 2 + 6 + 2. Without the cell at 2:2 only the heart is left joined, so 10 - 1 - 1 =
    // 8 cells break off. Cells further along the tail are necks too, but they are lost with this
    // one, so a single finding is expected.
    const Report one = DataCheck("data").run();
    const Finding* finding =
        findingAt(one, "data/Levels/Faiz/Drone.txt:2:2",
                  "the ship hangs on a neck: when the cell at 2:2 (line:column) is shot away, "
                  "8 of the ship's 10 cells break off with it as debris");
    ASSERT_NE(finding, nullptr) << allFindings(one);
    // Asserted as a note, and the next two lines make sure that it neither counts as a problem nor
    // fails a strict run: a narrow ship is a choice of design.
    EXPECT_EQ(finding->severity, N);
    EXPECT_EQ(problems(one), 0u) << allFindings(one);
    EXPECT_EQ(one.exitStatus(true), 0);

    // Two pieces of their own, the bigger first; a tip of one cell is not told.
    writeShape("data/Levels/Faiz/Drone.txt", {
                                                 "###m####",
                                                 "   #",
                                                 "   #",
                                             });
    // The heart is at column 4 of the top row. Without 1:5 the cells 1:6 to 1:8 are lost, three of
    // them; without 1:3, the cells 1:1 and 1:2. Below the heart, 2:4 holds only 3:4, a single
    // cell, so it is not named.
    const Report two = DataCheck("data").run();
    EXPECT_NE(findingAt(two, "data/Levels/Faiz/Drone.txt:1:5",
                        "the ship hangs on 2 necks, single cells that each hold a part of it to "
                        "the heart: when one is shot away, its part breaks off with it as "
                        "debris (line:column, of the ship's 10 cells): 1:5 holds 3 cells, 1:3 "
                        "holds 2"),
              nullptr)
        << allFindings(two);
    EXPECT_EQ(problems(two), 0u) << allFindings(two);
}

// The cells of a ship that still have armour.
std::size_t standingCells(const SpaceShip& ship, const ShipShape& shape) {
    // Counts over the whole grid of the shape. Blank places have no armour and add nothing, so on
    // an undamaged ship this equals the number of its cells. The ship must have been loaded from
    // the same rows as the shape, as the shape gives the bounds of the loops.
    std::size_t standing = 0;
    for (std::uint16_t i = 0; i < shape.rows; ++i) {
        for (std::uint16_t j = 0; j < shape.columns; ++j) {
            standing += ship.armourAt(i, j) != 0 ? 1 : 0;
        }
    }
    return standing;
}

// The cells the checker finds never joined to the heart are those the
// ship's own break-up turns into debris at its first hit, and each neck it
// tells takes with it the cells it says.
TEST(ShapeJoins, AgreeWithTheShipsBreakUp) {
    // Two independent ways to the same answer: the checker works out loose cells and necks from
    // the text alone, and the game's ship is then broken up to see what really falls off. If the
    // ship's rule for holding together changes, this test shows that the checker no longer tells
    // the truth.
    const std::vector<std::vector<std::string>> shapes = {
        {" /\\", "<#m#>", " \\/  #"},                  // a cell that touches at a corner
        {"#  #", " m##", "#  #"},                      // four corners
        {"  ##", "m#####", "  ##"},                    // a tail on one neck
        {"###m####", "   #", "  ##"},                  // pieces on three sides
        {"# # #", "#####", "  m", "", "###"},          // a blank line
        {"#####", "#   #", "# m #", "#   #", "#####"}, // a ring round a lone heart
    };
    for (const std::vector<std::string>& rows : shapes) {
        ScratchDir dir;
        writeShape("ship.txt", rows);
        // The checker's shape comes from the rows and the game's ship from the file with the same
        // rows. Both must lay the cells out the same way round, because rows and columns of one
        // are used directly to index the other below.
        const ShipShape shape = ShipShape::fromLines(rows, false);
        const ShapeJoins joins = joinsOf(shape);
        HitManager hits;

        SpaceShip whole;
        whole.giveHitManager(&hits);
        whole.loadShape("ship.txt");
        // Runs the ship's break-up without a shot, which drops the cells that are not joined to
        // the heart.
        whole.integrity();
        std::size_t loose = 0;
        for (const ShapeCell& cell : joins.loose) {
            EXPECT_EQ(whole.armourAt(cell.row, cell.column), 0) << rows[cell.row];
            ++loose;
        }
        // The loop above shows that each cell called loose has fallen; this sum shows that no
        // other has. In the first shape, of 10 cells, the corner cell is loose and 9 stand: 1 + 9
        // = 10. Had the checker missed a loose cell, the sum would come out too small.
        EXPECT_EQ(loose + standingCells(whole, shape), shape.cellCount()) << rows.front();

        // Each neck is tried on a newly loaded ship, since shooting one away destroys part of it
        // and would falsify the count for the next.
        for (const ShapeNeck& neck : joins.necks) {
            SpaceShip ship;
            ship.giveHitManager(&hits);
            ship.loadShape("ship.txt");
            // Loose cells are dropped before the first count. Otherwise they would fall in the
            // second break-up and be charged to the neck.
            ship.integrity();
            const std::size_t before = standingCells(ship, shape);
            // Stands for a shot that destroys exactly this cell: its armour is set to 0, and the
            // break-up is run again.
            ship.getSolid()[neck.cell.row][neck.cell.column] = 0;
            ship.integrity();
            // The neck's own cell is taken off, as the checker counts only what falls with it. In
            // the shape with a tail, 10 cells stand before and only the heart after: 10 - 1 - 1 =
            // 8.
            EXPECT_EQ(before - 1 - standingCells(ship, shape), neck.cutOff)
                << "neck at " << neck.cell.row << ":" << neck.cell.column;
        }
        hits.clean();
    }
}

// Time on screen is told in frames of 16 ms.
TEST(WaveTimeline, TellsFramesInSecondsAtTheMissionsPace) {
    // One frame is 0.016 s, rounded to two decimals: 1 frame gives 0.02, 625 give exactly 10.00,
    // and 30001 give 480.016, shown as 480.02. The checker's messages on late enemies use these
    // same figures.
    EXPECT_EQ(secondsOf(0), "0.00 s");
    EXPECT_EQ(secondsOf(1), "0.02 s");
    EXPECT_EQ(secondsOf(625), "10.00 s");
    EXPECT_EQ(secondsOf(30001), "480.02 s");
}

// Reads the shipped folder in place, since the checker is only asked to report. Notes are allowed;
// a warning fails the test even though the exit status would still be 0.
TEST(DataCheck, TheShippedDataChecksClean) {
    const Report report = DataCheck(shippedDataDir()).run();
    EXPECT_EQ(problems(report), 0u) << allFindings(report);
    EXPECT_EQ(report.exitStatus(), 0) << allFindings(report);
}

std::string silentWav() {
    // Writes a number as so many bytes, lowest first, as RIFF files need, whatever the byte order
    // of the machine. le(22050, 4), with 22050 = 0x5622, gives the bytes 22 56 00 00.
    const auto le = [](std::uint32_t v, int bytes) {
        std::string out;
        for (int k = 0; k < bytes; ++k) {
            out += static_cast<char>((v >> (8 * k)) & 0xFFu);
        }
        return out;
    };
    // Four sample frames of silence: 16 bytes at 2 channels of 2 bytes each.
    const std::string data(16, '\0');
    // The fields of a plain PCM format chunk: format 1, 2 channels, 22050 samples a second, 22050
    // x 4 = 88200 bytes a second, 4 bytes a frame, 16 bits a sample. Together they are 16 bytes,
    // the chunk size written before them; the rates and sizes must agree with each other if the
    // layout changes.
    const std::string format =
        le(1, 2) + le(2, 2) + le(22050, 4) + le(22050 * 4, 4) + le(4, 2) + le(16, 2);
    const std::string body = "WAVEfmt " + le(16, 4) + format + "data" +
                             le(static_cast<std::uint32_t>(data.size()), 4) + data;
    // The size in the header leaves out the "RIFF" tag and the size field itself. Here the body
    // has 8 + 4 + 16 + 4 + 4 + 16 = 52 bytes, so 52 is written and the file is 60 bytes long.
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

TEST(SoundCheck, AFullSoundFolderIsCleanAndEachMissingSoundIsNamed) {
    ScratchDir dir;
    copyCleanData();
    // Goes through the list of sound names in the rules, so a sound added there is given a file
    // here without a change to this test.
    for (const SoundName& sound : kSoundNames) {
        writeFile(std::string("data/Sounds/") + sound.name + ".wav", silentWav());
    }
    const Report full = DataCheck("data").run();
    // The whole list of findings is empty, not only the problem count: with a sound folder in
    // place, the note about the silent game is gone as well.
    EXPECT_TRUE(full.findings().empty()) << allFindings(full);

    fs::remove("data/Sounds/gun.wav");
    // The matching hecto.wav is still there, so this file only tests which of the two endings
    // wins. Its four characters are no playable sound, yet the expected list holds no complaint
    // about that, only that it is never read.
    writeFile("data/Sounds/hecto.ogg", "OggS");
    const Report gaps = DataCheck("data").run();
    std::vector<std::string> found;
    for (const Finding& finding : gaps.findings()) {
        found.push_back(Report::format(finding));
    }
    const std::vector<std::string> expected = {
        "data/Sounds/hecto.ogg:0: warning: never read: the game plays hecto.wav when both are "
        "there",
        "data/Sounds:0: warning: no gun.wav or gun.ogg: that sound stays silent (the Gun fires)",
    };
    // Compares the full texts and their order: the finding on a file in the folder comes before
    // the one on the folder as a whole.
    EXPECT_EQ(found, expected);
}

bool loadsAlive(const std::string& path, bool ally) {
    SpaceShip ship(ally);
    ship.loadShape(path);
    std::vector<std::string> lines;
    // Asks for a shape within the side limit in both directions. The same call fills the lines in
    // which the heart is then searched.
    const bool fits = readLinesWithin(path, kMaxShapeSide, kMaxShapeSide, lines);
    const bool heart = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find('m') != std::string::npos;
    });
    // Being alive is not enough. A shape without an 'm' can still live when another cell stands in
    // as its heart, and its author would not expect that, so the heart must be in the text too. A
    // file that yields no line has no heart and fails here.
    return fits && heart && ship.getIsAlive();
}

// The lines of a text that hold a word: the records its author wrote.
std::size_t linesWithWords(const std::string& text) {
    std::istringstream lines(text);
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string word;
        // Only the first word is tried, so a line counts once however many words it has, and blank
        // lines, or lines with just a carriage return, count nothing. "Drone 50 0", an empty line
        // and "Drone 20 0" give 2.
        count += (words >> word) ? 1 : 0;
    }
    return count;
}

// The places where the game, through its own readers, plays a data folder
// otherwise than its files say: a planet of the level index without its
// folder, a wave that flies fewer live enemies than it has lines of
// records, wave files past the last wave played, and ships of the ship
// index that load empty, dead or without a heart.
std::size_t surprisesOf(const std::string& folder) {
    // How far to look for wave files after the last wave played. A fixed bound is needed because a
    // gap in the numbers says nothing about the files behind it.
    constexpr int kWaveFilesLookedAt = 12;
    std::size_t surprises = 0;
    for (const auto& entry :
         HangarIndex::groupLevelEntries(readLines(folder + "/Levels/index.txt"))) {
        // The first line of a group is its header, where the name follows '>' and one separator.
        // The length is tested first because substr throws when the start lies past the end of the
        // string.
        const std::string planet = entry.front().size() > 2 ? entry.front().substr(2) : "";
        const std::string base = folder + "/Levels/" + planet + "/";
        // Counted once, and the waves are then skipped, as there is nothing to read in a folder
        // that is not there.
        if (!fs::is_directory(base)) {
            ++surprises;
            continue;
        }
        int played = 0;
        for (int wave = 1; wave <= kLastWave; ++wave) {
            const ::WaveReading reading = WaveReader::readFile(base + waveFileName(wave));
            // The first wave without a record ends the level, so the waves behind it count as not
            // played even if their files are good.
            if (reading.records.empty()) {
                break;
            }
            ++played;
            std::size_t alive = 0;
            for (const WaveRecord& record : reading.records) {
                alive += loadsAlive(base + record.shipName + ".txt", false) ? 1 : 0;
            }
            // At most one surprise a wave, however many ships are missing. With three lines of
            // records and one misspelt name, 2 live enemies are fewer than 3 lines, so it counts.
            // More live enemies than lines, as when records share a line, do not.
            surprises += alive < linesWithWords(readFile(base + waveFileName(wave))) ? 1 : 0;
        }
        // Starts at the wave that ended the level, so a file that exists but holds no record
        // counts too. With w_1 to w_3 present and w_2 emptied, one wave is played, and w_2 and w_3
        // add 2.
        for (int wave = played + 1; wave <= kWaveFilesLookedAt; ++wave) {
            surprises += fs::exists(base + waveFileName(wave)) ? 1 : 0;
        }
    }
    for (const std::string& name : readLines(folder + "/Ships/index.txt")) {
        // The ships of the index are loaded as the player's, the enemies above as not, since a
        // ship's side matters to how its shape is loaded.
        surprises += loadsAlive(folder + "/Ships/" + name + ".txt", true) ? 0 : 1;
    }
    return surprises;
}

// One random change to a file's text: a byte changed, a line removed, or a
// word added.
std::string mutated(const std::string& text, std::mt19937& random) {
    static const char* const kWords[] = {"extra", "7", "-40", "Larve", "m", "[", "{q}", "5O"};
    // Holds a null character and bytes outside ASCII, so it is an array of single characters and
    // not a string. Its size in bytes is then also the number of choices.
    static const char kBytes[] = {'\r', '\t', '\0', ' ', '\n',   'x',    '9',
                                  '-',  'm',  '[',  '>', '\xEF', '\xC3', '#'};
    // An empty text has no place to change, and picking one among zero would make the upper bound
    // wrap round to a huge number.
    if (text.empty()) {
        return "extra";
    }
    std::string out = text;
    const auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    // The place is drawn before the kind of change. The order of draws is part of what a seed
    // means: drawing in another order gives other changes for the same seeds.
    const std::size_t at = pick(out.size());
    switch (pick(3)) {
    case 0:
        // The byte drawn can equal the one already there, so a change may leave the text as it
        // was. The caller copes, as it demands a report only when the data plays worse.
        out[at] = kBytes[pick(sizeof kBytes)];
        break;
    case 1: {
        // Finds the line that holds the chosen place. In "ab\ncd\nef" with place 4, the newline
        // before it is at 2 and the one after it at 5, so characters 3 to 5 go and "ab\nef" is
        // left. When the place is itself a newline, the search starts before it, so the line it
        // ends is the one removed.
        const std::size_t start = out.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t from = start == std::string::npos || at == 0 ? 0 : start + 1;
        const std::size_t end = out.find('\n', at);
        // A last line without a newline is erased to the end of the text. That case is kept apart
        // because npos must not enter the subtraction.
        out.erase(from, end == std::string::npos ? std::string::npos : end - from + 1);
        break;
    }
    default:
        // The blanks make the addition a word of its own, and inside a word they also split it:
        // "Drone 50" with "7" put at place 2 becomes "Dr 7 one 50".
        out.insert(at, std::string(" ") + kWords[pick(std::size(kWords))] + " ");
        break;
    }
    return out;
}

// Random changes to the shipped data, each with a fixed seed of its own: the
// checker never crashes or hangs, and every change after which the game would
// fly fewer enemies than a wave's lines, a shorter level, or an empty or
// heartless ship is reported in the changed file. The changes come in shares,
// each a test of its own, so that they run side by side.
constexpr int kMutationShares = 6;
// Changes in each share, so the six shares try 300 in all.
constexpr int kMutationsEach = 50;

class CheckProperty : public ::testing::TestWithParam<int> {};

// Compares two judgements of the same changed folder: the checker's report and what the game's own
// readers make of the data. The rule goes one way only: what plays worse must be reported, but the
// checker may also report a change that plays no worse.
TEST_P(CheckProperty, EveryChangeThatPlaysWorseIsReportedInItsFile) {
    ScratchDir dir;
    copyTree(shippedDataDir(), "data");
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator("data")) {
        const std::string path = entry.path().string();
        // Sound files are left out, as the measure of what plays worse does not look at them. The
        // 11 is the length of "data/Sounds".
        if (entry.is_regular_file() && path.compare(0, 11, "data/Sounds") != 0) {
            files.push_back(path);
        }
    }
    // The order in which a folder is listed is not specified. Sorting makes a seed pick the same
    // file again on another file system.
    std::sort(files.begin(), files.end());
    // Must be zero before the first change, or the loop would blame a change for a surprise that
    // was in the shipped data all along.
    ASSERT_EQ(surprisesOf("data"), 0u);
    int worse = 0;
    // The shares cover ranges that follow each other without overlap: share 2 runs i from 100 to
    // 149, with seeds 121 to 170.
    for (int i = GetParam() * kMutationsEach; i < (GetParam() + 1) * kMutationsEach; ++i) {
        // A new generator for each change, so that change i does not depend on those before it and
        // a failing one can be repeated alone.
        std::mt19937 random(static_cast<std::mt19937::result_type>(21 + i));
        const std::string& file =
            files[std::uniform_int_distribution<std::size_t>(0, files.size() - 1)(random)];
        const std::string original = readFile(file);
        const std::string text = mutated(original, random);
        writeFile(file, text);
        // Run for each change, even one that does no harm, because part of the test is that the
        // checker gets through any such input without a crash.
        const Report report = DataCheck("data").run();
        if (surprisesOf("data") > 0) {
            ++worse;
            // The report must name the very file that was changed, and as a warning or an error; a
            // note, or a finding in another file that refers to it, is not enough. The paths can
            // be compared as text because both start with "data/".
            const bool told = std::any_of(
                report.findings().begin(), report.findings().end(),
                [&](const Finding& f) { return f.path == file && f.severity != Severity::Note; });
            EXPECT_TRUE(told) << file << " changed to:\n"
                              << visible(text) << "\nfound:" << allFindings(report);
        }
        // Puts the file back, so each change is judged against the shipped data and changes do not
        // pile up.
        writeFile(file, original);
    }
    // The changes are strong enough to break the data often.
    EXPECT_GT(worse, kMutationsEach / 10);
}

// The end of the range is not included, so the shares are numbered 0 to 5.
INSTANTIATE_TEST_SUITE_P(Shares, CheckProperty, ::testing::Range(0, kMutationShares));

// The folders of the game's bad-input table, each broken on purpose: the
// checker reads every one without a crash and reports it.
TEST(DataCheck, ReportsEveryFolderOfTheBadInputTable) {
    // The folders are listed at run time and read in place, so a folder added to the table is
    // covered without a change here.
    const std::string bad = fixtureDir() + "/bad";
    for (const auto& entry : fs::directory_iterator(bad)) {
        const std::string name = entry.path().filename().string();
        const Report report = DataCheck(entry.path().string()).run();
        // The folder "base" is the starting point of the others and not a broken one: it may bring
        // warnings, but no error. Each other folder must bring at least one error or warning;
        // which one is left open here.
        if (name == "base") {
            EXPECT_EQ(report.count(Severity::Error), 0u) << allFindings(report);
        } else {
            EXPECT_GT(problems(report), 0u) << name;
        }
    }
}

// The example mod, where there is one, checks clean over the shipped data.
TEST(DataCheck, TheExampleModChecksCleanOverTheShippedData) {
    const fs::path mod = fs::path(shippedDataDir()).parent_path() / "docs" / "example-mod";
    // Skipped, not failed, so that a tree without the documentation can still run the tests.
    if (!fs::is_directory(mod)) {
        GTEST_SKIP() << "no example mod in " << mod.string();
    }
    ScratchDir dir;
    copyTree(shippedDataDir(), "data");
    // The order matters: the mod is copied second, so its files replace the shipped ones of the
    // same name, as when a player copies a mod over the game's data.
    copyTree(mod.string(), "data");
    const Report report = DataCheck("data").run();
    // The mod is judged together with the shipped data, because its own folder is not a complete
    // data folder. A warning is enough to fail, since modders take this example as their model.
    EXPECT_EQ(problems(report), 0u) << allFindings(report);
}

} // namespace
