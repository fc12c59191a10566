// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line: the options a player may give, what each asks of
// the run, and the help, version and errors that end the game before any
// window opens.

#include "Control/Action.h"
#include "Settings/Options.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Checks the game's command line at two levels: in process, through parseCommandLine, and as the
// built program started from a shell. The in-process tests go through parse, which puts a program
// name first, as main would receive it, and passes 9.8.7 as the version the expected texts repeat.
// Their tables are walked row by row, with joined giving each failure a label. The tests of the
// built program first make a ScratchDir, because out.txt, err.txt and the copied game data all
// land in the working directory, and a flight finds its planets, ships and pilots there.
CommandLine parse(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv{"korvath"};
    // The loop takes references because argv only borrows each string's characters: a copy made
    // per turn would be gone before parseCommandLine reads it.
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    // The count includes the program name, so {"--scale", "2"} is passed as 3. No null pointer
    // closes this argv, which leaves the count as the only bound.
    return parseCommandLine(static_cast<int>(argv.size()), argv.data(), "9.8.7");
}

// Used only for failure messages. Both an empty list and a single empty argument give "(none)",
// since the text stays empty in either case.
std::string joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        text += (text.empty() ? "" : " ") + argument;
    }
    return text.empty() ? "(none)" : text;
}

struct PlayCase {
    std::vector<std::string> arguments;
    std::string settingsPath;
    // An empty optional means the player said nothing, which differs from an explicit choice:
    // --windowed gives fullscreen = false, while no option at all gives nullopt. The comparisons
    // below tell the two apart.
    std::optional<double> scale;
    std::optional<bool> fullscreen;
    bool mute;
    bool noMusic;
};

TEST(Options, EachOptionAsksItsOwnThingOfTheRun) {
    // Both spellings of a value are covered, "--scale 2" and "--scale=1.5". In
    // "--settings=/tmp/a=b.txt" only the first '=' separates, so the path keeps its own.
    const PlayCase cases[] = {
        {{}, "", std::nullopt, std::nullopt, false, false},
        {{"--fullscreen"}, "", std::nullopt, true, false, false},
        {{"--windowed"}, "", std::nullopt, false, false, false},
        {{"--scale", "2"}, "", 2.0, std::nullopt, false, false},
        {{"--scale=1.5"}, "", 1.5, std::nullopt, false, false},
        {{"--settings", "my.txt"}, "my.txt", std::nullopt, std::nullopt, false, false},
        {{"--settings=/tmp/a=b.txt"}, "/tmp/a=b.txt", std::nullopt, std::nullopt, false, false},
        // The value of --settings is taken whatever it looks like.
        {{"--settings", "--mute"}, "--mute", std::nullopt, std::nullopt, false, false},
        {{"--mute"}, "", std::nullopt, std::nullopt, true, false},
        {{"--no-music"}, "", std::nullopt, std::nullopt, false, true},
        {{"--mute", "--windowed", "--no-music", "--scale", "4"}, "", 4.0, false, true, true},
        // Conflicting and repeated options: the last one given wins.
        {{"--fullscreen", "--windowed"}, "", std::nullopt, false, false, false},
        {{"--windowed", "--fullscreen"}, "", std::nullopt, true, false, false},
        {{"--scale", "2", "--scale=3"}, "", 3.0, std::nullopt, false, false},
        {{"--settings", "a", "--settings", "b"}, "b", std::nullopt, std::nullopt, false, false},
    };
    for (const PlayCase& c : cases) {
        const CommandLine result = parse(c.arguments);
        const std::string what = joined(c.arguments);
        EXPECT_TRUE(result.play) << what;
        EXPECT_EQ(result.status, 0) << what;
        EXPECT_EQ(result.output, "") << what;
        EXPECT_EQ(result.errors, "") << what;
        EXPECT_EQ(result.options.fullscreen, c.fullscreen) << what;
        // Exact comparison of doubles is sound here: 1.5, 2, 3 and 4 all have exact binary forms.
        EXPECT_EQ(result.options.scale, c.scale) << what;
        EXPECT_EQ(result.options.settingsPath, c.settingsPath) << what;
        EXPECT_EQ(result.options.mute, c.mute) << what;
        EXPECT_EQ(result.options.noMusic, c.noMusic) << what;
    }
}

struct EndCase {
    std::vector<std::string> arguments;
    int status;
    std::string output; // the whole of standard output, or "usage"
    // Empty when nothing is expected on the error side; otherwise it holds no line end, as the
    // test adds that itself.
    std::string error;  // the first line of standard error, followed by the usage
};

TEST(Options, HelpVersionAndErrorsEndTheRunWithTheirText) {
    // The row with the escape byte expects it spelled out as the four characters \x1B, so that an
    // argument echoed in an error cannot drive the terminal. Values are quoted as typed, even the
    // empty one of "--scale=".
    const EndCase cases[] = {
        {{"--help"}, 0, "usage", ""},
        {{"-h"}, 0, "usage", ""},
        {{"--version"}, 0, "korvath 9.8.7\n", ""},
        // The first help, version or error decides.
        {{"--mute", "--version", "--bogus"}, 0, "korvath 9.8.7\n", ""},
        {{"--help", "--bogus"}, 0, "usage", ""},
        {{"--bogus", "--help"}, 2, "", "korvath: unknown option \"--bogus\""},
        {{"--bogus"}, 2, "", "korvath: unknown option \"--bogus\""},
        {{"-x"}, 2, "", "korvath: unknown option \"-x\""},
        {{"--Fullscreen"}, 2, "", "korvath: unknown option \"--Fullscreen\""},
        {{"--bogus=1"}, 2, "", "korvath: unknown option \"--bogus=1\""},
        {{"Levels"}, 2, "", "korvath: unexpected argument \"Levels\""},
        {{""}, 2, "", "korvath: unexpected argument \"\""},
        {{"--\x1b[2J"}, 2, "", "korvath: unknown option \"--\\x1B[2J\""},
        {{"--scale"}, 2, "", "korvath: --scale needs a value"},
        {{"--settings"}, 2, "", "korvath: --settings needs a value"},
        {{"--settings="}, 2, "", "korvath: --settings needs a file"},
        {{"--scale", "5"}, 2, "", "korvath: bad value \"5\" for --scale (1 to 4)"},
        {{"--scale=big"}, 2, "", "korvath: bad value \"big\" for --scale (1 to 4)"},
        {{"--scale", "-1"}, 2, "", "korvath: bad value \"-1\" for --scale (1 to 4)"},
        {{"--scale="}, 2, "", "korvath: bad value \"\" for --scale (1 to 4)"},
        {{"--mute=yes"}, 2, "", "korvath: --mute takes no value"},
        {{"--help=all"}, 2, "", "korvath: --help takes no value"},
    };
    for (const EndCase& c : cases) {
        const CommandLine result = parse(c.arguments);
        const std::string what = joined(c.arguments);
        EXPECT_FALSE(result.play) << what;
        EXPECT_EQ(result.status, c.status) << what;
        // The word "usage" in a row stands for the full help text, which spares the table a copy
        // of it.
        EXPECT_EQ(result.output, c.output == "usage" ? usageText() : c.output) << what;
        // The whole error text is compared: the row's line, a line end, then the help. A row
        // without an error demands that nothing at all be said there.
        EXPECT_EQ(result.errors, c.error.empty() ? "" : c.error + "\n" + usageText()) << what;
    }
}

TEST(Options, TheHelpListsEveryOptionAndTheControls) {
    const std::string usage = usageText();
    // The runs of spaces inside the weapon entries are part of the check: they tie each key to its
    // weapon on the same line, so realigning the columns of the help means changing these strings
    // too.
    const char* const expected[] = {
        "--fullscreen", "--windowed", "--scale N", "--settings PATH", "--mute", "--no-music",
        "--help", "--version",
        // The hangar.
        "Right / Left", "D / A (or Q)", "Down / Up", "Return", "Escape",
        // A mission's weapons.
        "Left button          Gun", "Right button         Cutter", "E                    Disper",
        "A                    ProtoSeeker", "Z                    Missile Launcher",
        "R                    Brexit Launcher", "T                    Hecto Combustion",
        "Y                    Sniper Rifle", "Space                every weapon at once",
        // The keys of every screen.
        "F1 or H", "P or Pause", "M ", "F11 or Alt+Return"};
    for (const char* text : expected) {
        EXPECT_NE(usage.find(text), std::string::npos) << text;
    }
    for (const char c : usage) {
        // Holds whether char is signed or not: a byte from 0x80 up is either negative and fails
        // the lower bound, or large and fails the upper one. Tabs are refused as well.
        EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << "not plain ASCII: " << int(c);
    }
}

// The paragraph of the help that lists the controls a settings line can bind
// names every one of them: a control left out is one a player cannot find
// the name of without reading the sources.
TEST(Options, TheHelpNamesEveryControlThatCanBeBound) {
    const std::string usage = usageText();
    const std::size_t from = usage.find("Controls: ");
    ASSERT_NE(from, std::string::npos);
    // The paragraph runs up to the first full stop that ends a line. The added space lets the last
    // name match like the others, which are searched with a space on both sides.
    const std::string list = usage.substr(from, usage.find(".\n", from) - from) + " ";
    std::string words = " " + list.substr(std::string("Controls: ").size());
    // The help wraps its lines, so a name may stand next to a line end instead of a space.
    std::replace(words.begin(), words.end(), '\n', ' ');
    for (std::size_t i = 0; i < kActionCount; ++i) {
        // The cast relies on the actions being numbered from 0 without gaps up to kActionCount.
        const std::string name = actionName(static_cast<Action>(i));
        EXPECT_NE(words.find(" " + name + " "), std::string::npos) << name;
    }
}

// The hangar's own keys beside the designed ones: the reading of the files
// again and the options, which the options screen and the help offer too.
TEST(Options, TheHelpNamesTheHangarsReloadAndOptionsKeys) {
    const std::string usage = usageText();
    // Cut from the hangar's heading to the mission's, so that a key listed only for missions does
    // not count. Should the first heading be renamed, find gives npos and substr throws.
    const std::string hangar = usage.substr(
        usage.find("In the hangar:"), usage.find("In a mission") - usage.find("In the hangar:"));
    // The line end and two spaces in front require the key to open its own line, rather than be
    // mentioned within another.
    EXPECT_NE(hangar.find("\n  F5 "), std::string::npos) << hangar;
    EXPECT_NE(hangar.find("\n  O "), std::string::npos) << hangar;
}

// The built game, run in a scratch folder with its two outputs kept apart.
struct GameRun {
    int status;
    std::string output;
    std::string errors;
};

// The arguments go to the shell unquoted, so they are split at spaces and must hold no shell
// characters. SDL's dummy drivers let the program run without a display or sound device. Each run
// overwrites the two output files of the one before.
GameRun runGame(const std::string& arguments) {
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                                std::string(KORVATH_PROGRAM) + " " + arguments +
                                " >out.txt 2>err.txt </dev/null";
    const int status = std::system(command.c_str());
    // WEXITSTATUS means something only after a normal exit. EXPECT is used because ASSERT cannot
    // return from a function that gives back a value.
    EXPECT_TRUE(WIFEXITED(status)) << command;
    return {WEXITSTATUS(status), readFile("out.txt"), readFile("err.txt")};
}

TEST(Options, TheGameAnswersHelpVersionAndBadOptionsWithoutAWindow) {
    ScratchDir dir;
    const GameRun help = runGame("--help");
    // The game's standard output is its own lines only: the answers of the
    // options go to standard error.
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output, "");
    EXPECT_EQ(help.errors, usageText());

    const GameRun version = runGame("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "");
    // The program reports the version it was built with, not the 9.8.7 that parse hands over.
    EXPECT_EQ(version.errors, std::string("korvath ") + KORVATH_VERSION + "\n");

    // Not even the input's start-up line: the game object is never made.
    const GameRun bogus = runGame("--bogus");
    EXPECT_EQ(bogus.status, 2);
    EXPECT_EQ(bogus.output, "");
    EXPECT_EQ(bogus.errors, "korvath: unknown option \"--bogus\"\n" + usageText());

    // The valid --fullscreen in front does not save the run: one bad value later on still ends it
    // with status 2.
    const GameRun badScale = runGame("--fullscreen --scale 0");
    EXPECT_EQ(badScale.status, 2);
    EXPECT_EQ(badScale.output, "");
    EXPECT_EQ(badScale.errors.substr(0, badScale.errors.find('\n')),
              "korvath: bad value \"0\" for --scale (1 to 4)");
}

TEST(Options, AFlightTakesItsPlanetWaveShipPilotAndInvulnerability) {
    // With --fly alone the flight starts at wave 1, and the ship and pilot stay empty, meaning
    // none was named.
    const CommandLine plain = parse({"--fly", "Titan"});
    ASSERT_TRUE(plain.play);
    EXPECT_EQ(plain.options.flyPlanet, "Titan");
    EXPECT_EQ(plain.options.flyWave, 1);
    EXPECT_EQ(plain.options.flyShip, "");
    EXPECT_EQ(plain.options.flyPilot, "");
    EXPECT_FALSE(plain.options.invulnerable);

    const CommandLine full =
        parse({"--fly=Genii", "--wave", "10", "--ship", "Egide", "--pilot=Ace", "--invulnerable"});
    ASSERT_TRUE(full.play) << full.errors;
    EXPECT_EQ(full.options.flyPlanet, "Genii");
    EXPECT_EQ(full.options.flyWave, 10);
    EXPECT_EQ(full.options.flyShip, "Egide");
    EXPECT_EQ(full.options.flyPilot, "Ace");
    EXPECT_TRUE(full.options.invulnerable);
}

struct FlightError {
    std::vector<std::string> arguments;
    std::string line;
};

TEST(Options, AFlightsChoicesAloneOrBesideAReplayAreRefused) {
    // Three kinds of refusal: a flight's choices without --fly, --fly beside a replay, and bad or
    // missing values. Wave 99999 is refused here as a value, whereas 300 gets as far as the
    // planet's own limit in the test of the built game below.
    const FlightError cases[] = {
        {{"--wave", "3"}, "korvath: --wave, --ship, --pilot and --invulnerable go with --fly"},
        {{"--ship", "Egide"}, "korvath: --wave, --ship, --pilot and --invulnerable go with --fly"},
        {{"--invulnerable"}, "korvath: --wave, --ship, --pilot and --invulnerable go with --fly"},
        {{"--fly", "Titan", "--replay", "a.txt"},
         "korvath: --fly cannot go with --replay or --verify"},
        {{"--fly", "Titan", "--wave", "0"},
         "korvath: bad value \"0\" for --wave (a wave number from 1)"},
        {{"--fly", "Titan", "--wave", "x"},
         "korvath: bad value \"x\" for --wave (a wave number from 1)"},
        {{"--fly", "Titan", "--wave", "99999"},
         "korvath: bad value \"99999\" for --wave (a wave number from 1)"},
        {{"--fly="}, "korvath: --fly needs a planet"},
        {{"--fly"}, "korvath: --fly needs a value"},
        {{"--fly", "Titan", "--invulnerable=yes"}, "korvath: --invulnerable takes no value"},
    };
    for (const FlightError& c : cases) {
        const CommandLine result = parse(c.arguments);
        EXPECT_FALSE(result.play) << joined(c.arguments);
        EXPECT_EQ(result.status, 2) << joined(c.arguments);
        // Only the first line is compared; what follows it is left unchecked.
        EXPECT_EQ(result.errors.substr(0, result.errors.find('\n')), c.line) << joined(c.arguments);
    }
}

// What a flight cannot fly is one line on standard error and status 2, and
// no window; the shipped data serves as the data folder.
TEST(Options, AFlightOfUnknownNamesOrWavesEndsWithItsOneLine) {
    ScratchDir dir;
    copyTree(shippedDataDir(), ".");
    struct Case {
        const char* arguments;
        const char* line;
    };
    // Names must match in case too: "titan" is not Titan.
    const Case cases[] = {
        {"--fly Nowhere", "korvath: --fly: no planet \"Nowhere\" in Levels/index.txt\n"},
        {"--fly titan", "korvath: --fly: no planet \"titan\" in Levels/index.txt\n"},
        {"--fly Titan --wave 9",
         "korvath: --fly: no wave 9 on Titan (Fichier introuvable : Levels/Titan/w_9.txt)\n"},
        {"--fly Titan --wave 300",
         "korvath: --fly: no wave 300 on Titan: the waves go up to 207\n"},
        {"--fly Titan --ship Ghost", "korvath: --fly: no ship \"Ghost\" in Ships/index.txt\n"},
        {"--fly Titan --pilot Ghost", "korvath: --fly: no pilot \"Ghost\" in Saves/index.txt\n"},
    };
    for (const Case& c : cases) {
        const GameRun run = runGame(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.output, "") << c.arguments;
        // The comparison covers the whole of standard error, so unlike a bad option these refusals
        // must not be followed by the help.
        EXPECT_EQ(run.errors, c.line) << c.arguments;
    }
    // Ghost is listed only now, after the loop, whose rows need it to be unknown. Its shape has no
    // 'm', so the ship is found in the index but refused for its missing heart.
    writeFile("Ships/index.txt", "Moineau\nGhost\n");
    writeFile("Ships/Ghost.txt", "[-#\n");
    const GameRun dead = runGame("--fly Titan --ship Ghost");
    EXPECT_EQ(dead.status, 2);
    EXPECT_EQ(dead.errors,
              "korvath: --fly: the ship Ghost cannot fly (Pas de coeur : Ships/Ghost.txt)\n");
}

// The built game flies its mission headless until a close request comes
// (SIGTERM, which SDL turns into a close request as for the window's close button), ends with
// status 0, saves nothing and keeps the recording.
TEST(Options, AFlightEndsOnACloseRequestWithStatusZeroAndKeepsItsRecording) {
    ScratchDir dir;
    copyTree(shippedDataDir(), ".");
    // Kept from before the flight, to show afterwards that the pilot's save has not changed by a
    // byte.
    const std::string save = readFile("Saves/Pilote.txt");
    // The game runs in the background so that the shell can signal it after three seconds, which
    // must be enough for it to start and handle the signal. Because wait comes last, the shell
    // exits with the game's own status; a game killed outright by SIGTERM would show as 143, that
    // is 128 + 15.
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                                std::string(KORVATH_PROGRAM) +
                                " --fly Tutoriel --mute >out.txt 2>err.txt </dev/null & "
                                "pid=$!; sleep 3; kill -TERM $pid; wait $pid";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << readFile("err.txt");
    EXPECT_EQ(readFile("Saves/Pilote.txt"), save);
    EXPECT_TRUE(std::filesystem::is_directory("Replays"));
    std::size_t recordings = 0;
    for (const auto& entry : std::filesystem::directory_iterator("Replays")) {
        // Adds 1 for a matching name and 0 otherwise. No --pilot was given, yet the recording is
        // expected under Pilote.
        recordings += entry.path().string().find("_Pilote_Tutoriel.txt") != std::string::npos;
    }
    EXPECT_EQ(recordings, 1U);
}

} // namespace
