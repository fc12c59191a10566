// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SETTINGS_OPTIONS_H
#define KORVATH_SETTINGS_OPTIONS_H

// The game's command line: what it asks of this run, read by one function
// that touches nothing, so that main only acts on its answer (play, or print
// a text and end with a status) and the tests can try any argument list.
//
//   --fullscreen, --windowed  full screen or a window (the last one given wins)
//   --scale N, --scale=N      window scale, 1 to 4, fractions like 1.5 allowed
//   --settings PATH           another settings file than the usual one
//   --mute, --no-music        no sound, or no music, for this run
//   --language fr|en|auto     the language of the game's texts, for this run
//   --replay FILE             shows a replay file in the window, then ends
//   --verify FILE             plays a replay file headless and checks it
//   --fly PLANET              flies that planet's mission at once, then ends;
//     --wave N, --ship SHIP, --pilot PILOT, --invulnerable  its choices
//   --mods                    the mods of mods/ and what each adds, then ends
//   --scores                  lists the high scores, each recording verified
//   --assist-escapes, --game-speed N, --autofire, --heart-marker
//                             the assists, for this run
//   -h, --help                the options and the controls, on standard error
//   --version                 "korvath <version>" on standard error
//
// Arguments are read in order and the first help, version or error decides;
// a repeated option takes its last value.

#include "Text/Language.h"

#include <SDL.h>

#include <optional>
#include <string>

// What the command line asks of this run; unset fields leave the settings
// file's values.
struct Options {
    std::string settingsPath; // empty: the usual settings file
    // A replay file to show (or, with verify, to check) instead of playing;
    // empty: play. Of --replay and --verify, the last one given wins.
    std::string replayPath;
    // A test flight of the planet instead of the hangar; empty: none. Its
    // ship and pilot (empty: the first of its index), first wave, and
    // whether the ship takes no damage.
    std::string flyPlanet;
    std::string flyShip;
    std::string flyPilot;
    std::optional<double> scale;
    std::optional<bool> fullscreen;
    std::optional<Language::Choice> language;
    Uint16 flyWave = 1;
    bool mute = false;
    bool noMusic = false;
    bool verify = false;
    bool invulnerable = false;
    // List the mods instead of playing.
    bool listMods = false;
    // List the high scores of Records/ instead of playing.
    bool scores = false;
    // The assists asked for this run; unset leaves the settings'.
    bool assistEscapes = false;
    std::optional<int> gameSpeed;
    bool autofire = false;
    bool heartMarker = false;
};

// The answer for main: play with the options, or print the output (help,
// version) and then the errors, both to standard error, and end with status.
struct CommandLine {
    bool play = true;
    Options options;
    std::string output;
    std::string errors;
    int status = 0;
};

// Reads argv[1] to argv[argc - 1]; version is what --version shows.
CommandLine parseCommandLine(int argc, const char* const* argv, const std::string& version);

// The language the command line asks for, read before anything else so
// that the help and the command line's own errors are written in it.
std::optional<Language::Choice> askedLanguage(int argc, const char* const* argv);

// The text of --help: the options and the controls of the hangar and of a
// mission.
std::string usageText();

#endif
