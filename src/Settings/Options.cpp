// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings/Options.h"

#include "Settings/SettingValues.h"
#include "Text/Tr.h"

#include <algorithm>
#include <array>

namespace {

// Turns the argument list into a CommandLine without printing or ending the program. Each argument
// is split at its equals sign, looked up in a table and applied to the options gathered so far;
// the first error, help or version replaces the whole result and stops the reading. What depends
// on several options together is checked after the last argument, as they may come in any order. A
// separate pass looks for the language alone and passes over the rest, so that it can be known
// before any message is built.
constexpr int kUsageStatus = 2;

// What an option does, apart from its spelling: --help and -h share one value. The switch in apply
// names every value and has no default, so a value added here needs a case there, and a row in
// kOptionNames to be reached.
enum class Action {
    Fullscreen,
    Windowed,
    Scale,
    Settings,
    Mute,
    NoMusic,
    Replay,
    Verify,
    Fly,
    Wave,
    Ship,
    Pilot,
    Invulnerable,
    Mods,
    Scores,
    AssistEscapes,
    GameSpeed,
    Autofire,
    HeartMarker,
    Language,
    Help,
    Version
};

struct OptionName {
    const char* name;
    Action action;
    // True lets the next argument serve as the value when none is attached; false makes an
    // attached one an error.
    bool takesValue;
};

// The size must match the rows: a smaller one does not compile, and a larger one would add rows
// with a null name, which findOption would hand to a string comparison.
constexpr std::array<OptionName, 23> kOptionNames = {{
    {"--fullscreen", Action::Fullscreen, false},
    {"--windowed", Action::Windowed, false},
    {"--scale", Action::Scale, true},
    {"--settings", Action::Settings, true},
    {"--mute", Action::Mute, false},
    {"--no-music", Action::NoMusic, false},
    {"--replay", Action::Replay, true},
    {"--verify", Action::Verify, true},
    {"--fly", Action::Fly, true},
    {"--wave", Action::Wave, true},
    {"--ship", Action::Ship, true},
    {"--pilot", Action::Pilot, true},
    {"--invulnerable", Action::Invulnerable, false},
    {"--mods", Action::Mods, false},
    {"--scores", Action::Scores, false},
    {"--assist-escapes", Action::AssistEscapes, false},
    {"--game-speed", Action::GameSpeed, true},
    {"--autofire", Action::Autofire, false},
    {"--heart-marker", Action::HeartMarker, false},
    {"--language", Action::Language, true},
    {"--help", Action::Help, false},
    {"-h", Action::Help, false},
    {"--version", Action::Version, false},
}};

// Stays an untranslated constant here; usageText translates it at each call, when the language is
// known. The limits it quotes, such as 1 to 4 for the scale and 50 to 100 for the speed, repeat
// those the parsers enforce, so both must change together.
constexpr const char* kUsage =
    N_("Usage: korvath [OPTION]...\n"
       "Korvath, a space shooter drawn in characters. Start it from the folder that\n"
       "holds Levels/, Ships/ and Saves/ (the installed launcher does).\n"
       "\n"
       "Options, for this run only (the settings file keeps its values):\n"
       "      --fullscreen     play in full screen\n"
       "      --windowed       play in a window (of --fullscreen and --windowed, the\n"
       "                       last one given wins)\n"
       "      --scale N        window scale, 1 to 4; fractions like 1.5 allowed\n"
       "      --settings PATH  the settings file to read and write, instead of\n"
       "                       ${XDG_CONFIG_HOME:-~/.config}/korvath/settings.txt\n"
       "      --mute           no sound\n"
       "      --no-music       no music\n"
       "      --language L     the language of the game's texts: fr, en, or auto\n"
       "                       (the system's, from LC_ALL, LC_MESSAGES or LANG)\n"
       "      --replay FILE    show a recorded mission (Replays/*.txt) in the window,\n"
       "                       then end; Escape stops it, Space or Right held doubles\n"
       "                       its pace\n"
       "      --verify FILE    play a recorded mission without a window as fast as\n"
       "                       possible and check it ends as recorded (status 0), not\n"
       "                       (1), or that the file cannot be used (2)\n"
       "      --fly PLANET     fly that planet's mission at once, with no hangar and\n"
       "                       nothing saved (the recording is kept in Replays/);\n"
       "                       Escape or closing the window ends it (status 0); an\n"
       "                       unknown planet, ship, pilot or wave is status 2\n"
       "      --wave N         with --fly: start at wave N (the file w_N, where the\n"
       "                       tenth wave is w_:), skipping the earlier ones\n"
       "      --ship SHIP      with --fly: that ship of Ships/index.txt (default:\n"
       "                       the first)\n"
       "      --pilot PILOT    with --fly: that pilot of Saves/index.txt (default:\n"
       "                       the first)\n"
       "      --invulnerable   with --fly: the ship takes no damage and enemies\n"
       "                       that get past it leave the wave; the mission counts\n"
       "                       no victory\n"
       "      --mods           list the mods of mods/ in the order they are read\n"
       "                       (mods/mods.txt), what each adds and replaces, and end\n"
       "      --scores         list the high scores of Records/, verifying each recording\n"
       "      --assist-escapes --game-speed N --autofire --heart-marker\n"
       "                       the assists below, for this run (N: 50 to 100)\n"
       "  -h, --help           show this help and end\n"
       "      --version        show the version and end\n"
       "\n"
       "In the hangar:\n"
       "  Right / Left         next / previous ship (or a left / right click in the\n"
       "                       top-left quarter)\n"
       "  D / A (or Q)         next / previous pilot (or a click in the bottom-left\n"
       "                       quarter)\n"
       "  Down / Up            next / previous level (or a click in the right half)\n"
       "  Return               launch the mission, when the pilot can drive the ship\n"
       "  N                    a new pilot: type a name, Return creates it\n"
       "  F5                   read every index, the mods and the chosen ship and\n"
       "                       pilot again (after editing the data)\n"
       "  O                    the options: sound, window, assists, controls\n"
       "  Escape               quit\n"
       "\n"
       "In a mission the mouse moves your ship up and down:\n"
       "  Up / Down, W / S     steer up / down while held\n"
       "  Left button          Gun\n"
       "  Right button         Cutter\n"
       "  E                    Disper\n"
       "  A                    ProtoSeeker\n"
       "  Z                    Missile Launcher\n"
       "  R                    Brexit Launcher\n"
       "  T                    Hecto Combustion\n"
       "  Y                    Sniper Rifle\n"
       "  Space                every weapon at once\n"
       "  Escape               back to the hangar (the mission counts as won once\n"
       "                       \"Mission accomplie !\" shows)\n"
       "  P or Pause           pause (so does the window losing the keyboard)\n"
       "  O                    while paused: the options\n"
       "  C                    while GAME OVER shows, before \"Mission accomplie !\":\n"
       "                       the wave again with the ship whole (each continue\n"
       "                       is counted in the mission's result)\n"
       "\n"
       "Everywhere:\n"
       "  F1 or H              help\n"
       "  M                    sound on or off\n"
       "  F11 or Alt+Return    full screen or window\n"
       "\n"
       "With a pad (an Xbox-style layout): the left stick steers; A, B, X, Y fire the\n"
       "Gun, Cutter, Disper and ProtoSeeker, the shoulders the Missile and Brexit\n"
       "Launchers, the triggers Hecto Combustion and the Sniper Rifle; Start fires\n"
       "everything, Back leaves. In the hangar the stick or the cross moves in the\n"
       "levels (up/down) and the ships (left/right), the shoulders in the pilots, A\n"
       "launches, Back quits.\n"
       "\n"
       "Any control can be rebound in the settings file, one line per control:\n"
       "  bind_fire_gun = key g, mouse 1, pad button 0\n"
       "  bind_fire_hecto = key t, pad axis 2+\n"
       "Controls: fire_gun fire_cutter fire_disper fire_protoseeker fire_missile\n"
       "fire_brexit fire_hecto fire_sniper fire_all leave launch next_ship\n"
       "previous_ship next_pilot previous_pilot next_level previous_level\n"
       "point_forward point_back pause mute fullscreen help new_pilot steer_up\n"
       "steer_down reload continue options.\n"
       "\n"
       "Assists, off unless the options (O) or the settings file turn them on (a\n"
       "mission flown with one says so and enters no high score): assist_escapes =\n"
       "true (an enemy that gets past costs a quarter of the heart's armour instead\n"
       "of the mission), game_speed = 50 to 100 (percent), autofire = true (every\n"
       "weapon fires without a key), invulnerable = true (no damage; no victory,\n"
       "loot or save), heart_marker = true (a frame around your heart cell).\n");

// The name must match in full: "--full" is not taken for "--fullscreen". The pointer leads into
// the constant table, so it stays valid for the whole run; null means no such option.
const OptionName* findOption(const std::string& name) {
    const auto* found =
        std::find_if(kOptionNames.begin(), kOptionNames.end(),
                     [&name](const OptionName& option) { return name == option.name; });
    return found != kOptionNames.end() ? found : nullptr;
}

// Starts from a fresh CommandLine, so the options read before the mistake are dropped. The message
// and the usage text both go to errors, and output stays empty.
CommandLine failure(const std::string& message) {
    CommandLine result;
    result.play = false;
    result.errors = "korvath: " + message + "\n" + usageText();
    result.status = kUsageStatus;
    return result;
}

// The status keeps its default of 0, since asking for the help or the version is a success.
CommandLine ending(const std::string& output) {
    CommandLine result;
    result.play = false;
    result.output = output;
    return result;
}

// One argument split into its option name and, in the "--name=value" form,
// its value.
struct Argument {
    std::string name;
    // Unset when there is no equals sign, but set and empty for "--settings=". The first lets the
    // next argument supply the value; the second counts as a value given.
    std::optional<std::string> value;
};

Argument splitArgument(const std::string& text) {
    const std::size_t equals = text.find('=');
    // Searching backwards from position 0 can match only at the start, so rfind is a prefix test
    // here. A single-dash argument or a plain word stays whole even with an equals sign in it.
    // "--replay=a=b.txt" splits at the first one, into "--replay" and "a=b.txt".
    if (text.rfind("--", 0) != 0 || equals == std::string::npos) {
        return {text, std::nullopt};
    }
    return {text.substr(0, equals), text.substr(equals + 1)};
}

// Control characters come out escaped, so an argument holding a line break still takes one line of
// the message.
std::string quoted(const std::string& text) {
    return "\"" + shownText(text) + "\"";
}

// A wave number: 1 or more in plain digits, within the 16 bits of a wave.
std::optional<Uint16> parseWave(const std::string& text) {
    // Five digits are enough for 65535, and the bound keeps stoul from overflowing and throwing.
    // Leading zeros count towards the length: "00012" gives 12, while "000012" is refused.
    if (text.empty() || text.size() > 5 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const unsigned long wave = std::stoul(text);
    // Five digits still reach 99999, so this test must come before the cast: 65536 would wrap to
    // wave 0.
    if (wave < 1 || wave > 65535) {
        return std::nullopt;
    }
    return static_cast<Uint16>(wave);
}

// A game speed: a whole percentage from 50 to 100.
std::optional<int> parseGameSpeed(const std::string& text) {
    // parseVolume already refuses signs, fractions and anything above 100, which leaves the lower
    // end to test: "101" fails there, "49" fails here.
    const std::optional<int> speed = parseVolume(text);
    if (!speed || *speed < 50) {
        return std::nullopt;
    }
    return speed;
}

// A flight's choice given without the flight, or a flight beside a replay.
std::optional<CommandLine> checkFlight(const Options& options, bool waveGiven) {
    const bool flying = !options.flyPlanet.empty();
    // waveGiven is needed because flyWave is 1 by default, so an explicit "--wave 1" leaves no
    // trace in the options.
    if (!flying && (waveGiven || !options.flyShip.empty() || !options.flyPilot.empty() ||
                    options.invulnerable)) {
        return failure(tr("--wave, --ship, --pilot and --invulnerable go with --fly"));
    }
    // Both --replay and --verify fill replayPath, so one test covers the two.
    if (flying && !options.replayPath.empty()) {
        return failure(tr("--fly cannot go with --replay or --verify"));
    }
    return std::nullopt;
}

// Applies one option with its value; the failure or the end it causes, if any.
std::optional<CommandLine> apply(Action action, const std::string& value, Options& options,
                                 const std::string& version) {
    switch (action) {
    case Action::Fullscreen:
        // Any value here overrides the settings file, which an unset field leaves alone.
        // --windowed writes false over an earlier --fullscreen, which is how the last one wins.
        options.fullscreen = true;
        break;
    case Action::Windowed:
        options.fullscreen = false;
        break;
    case Action::Scale:
        // Stored before it is tested: a bad value leaves the field unset, but failure builds its
        // own CommandLine, so these options go no further.
        options.scale = parseScale(value);
        if (!options.scale) {
            return failure(trf("bad value %1 for --scale (1 to 4)", {quoted(value)}));
        }
        break;
    case Action::Settings:
        // An empty settingsPath stands for the usual file, so without this test "--settings="
        // would quietly do nothing.
        if (value.empty()) {
            return failure(tr("--settings needs a file"));
        }
        options.settingsPath = value;
        break;
    case Action::Mute:
        options.mute = true;
        break;
    case Action::NoMusic:
        options.noMusic = true;
        break;
    case Action::Replay:
    case Action::Verify:
        if (value.empty()) {
            return failure(
                trf("%1 needs a file", {action == Action::Replay ? "--replay" : "--verify"}));
        }
        options.replayPath = value;
        // Assigned by both options, so "--verify a --replay b" ends with b shown and verify off
        // again.
        options.verify = action == Action::Verify;
        break;
    case Action::Fly:
        // checkFlight takes an empty planet for no flight at all, so it has to be refused here.
        if (value.empty()) {
            return failure(tr("--fly needs a planet"));
        }
        options.flyPlanet = value;
        break;
    case Action::Ship:
        if (value.empty()) {
            return failure(tr("--ship needs a ship"));
        }
        options.flyShip = value;
        break;
    case Action::Pilot:
        if (value.empty()) {
            return failure(tr("--pilot needs a pilot"));
        }
        options.flyPilot = value;
        break;
    case Action::Wave: {
        const std::optional<Uint16> wave = parseWave(value);
        if (!wave) {
            return failure(trf("bad value %1 for --wave (a wave number from 1)", {quoted(value)}));
        }
        options.flyWave = *wave;
        break;
    }
    case Action::Invulnerable:
        options.invulnerable = true;
        break;
    case Action::Mods:
        options.listMods = true;
        break;
    case Action::Scores:
        options.scores = true;
        break;
    case Action::AssistEscapes:
        options.assistEscapes = true;
        break;
    case Action::GameSpeed:
        options.gameSpeed = parseGameSpeed(value);
        if (!options.gameSpeed) {
            return failure(trf("bad value %1 for --game-speed (50 to 100)", {quoted(value)}));
        }
        break;
    case Action::Autofire:
        options.autofire = true;
        break;
    case Action::HeartMarker:
        options.heartMarker = true;
        break;
    case Action::Language:
        options.language = Language::parseChoice(value);
        if (!options.language) {
            return failure(trf("bad value %1 for --language (fr, en or auto)", {quoted(value)}));
        }
        break;
    case Action::Help:
        // Ends the reading at once: "--help --bogus" shows the help, while "--bogus --help" is an
        // error.
        return ending(usageText());
    case Action::Version:
        return ending("korvath " + version + "\n");
    }
    return std::nullopt;
}

} // namespace

CommandLine parseCommandLine(int argc, const char* const* argv, const std::string& version) {
    CommandLine result;
    bool waveGiven = false;
    // Starts past the program's own name. The body also advances k when it takes a value from the
    // next argument.
    for (int k = 1; k < argc; ++k) {
        const Argument argument = splitArgument(argv[k]);
        const OptionName* option = findOption(argument.name);
        if (option == nullptr) {
            // The dash only picks the wording, as both cases fail. An empty argument counts as an
            // unexpected one, and the message quotes the whole argument, with any "=value" part.
            const bool looksLikeOption = !argument.name.empty() && argument.name[0] == '-';
            return failure(
                trf(looksLikeOption ? N_("unknown option %1") : N_("unexpected argument %1"),
                    {quoted(argv[k])}));
        }
        // "--mute=" is refused just as "--mute=1" is, since an empty value is still a value.
        if (!option->takesValue && argument.value) {
            return failure(trf("%1 takes no value", {option->name}));
        }
        std::string value = argument.value.value_or("");
        if (option->takesValue && !argument.value) {
            if (k + 1 == argc) {
                return failure(trf("%1 needs a value", {option->name}));
            }
            // Taken as it stands, even with a leading dash, and stepped over so that it is not
            // read as an option too: "--scale -h" is a bad scale, not a call for help.
            value = argv[++k];
        }
        waveGiven = waveGiven || option->action == Action::Wave;
        if (std::optional<CommandLine> end =
                apply(option->action, value, result.options, version)) {
            return *end;
        }
    }
    // Reached only when nothing ended the reading. "--ship S" alone fails here, "--ship S --help"
    // has already shown the help, and "--ship S --fly P" passes in either order.
    if (std::optional<CommandLine> end = checkFlight(result.options, waveGiven)) {
        return *end;
    }
    return result;
}

std::string usageText() {
    return tr(kUsage);
}

// Accepts the same two forms, "--language fr" and "--language=fr", but reports no mistake. It
// reads on past a help option or an unknown one, so "--help --language fr" still gives French for
// the help.
std::optional<Language::Choice> askedLanguage(int argc, const char* const* argv) {
    std::optional<Language::Choice> asked;
    for (int k = 1; k < argc; ++k) {
        const Argument argument = splitArgument(argv[k]);
        if (argument.name != "--language") {
            continue;
        }
        // Stays null when --language is the last argument with no value attached; that is an error
        // for parseCommandLine to report.
        const char* value = argument.value ? argument.value->c_str() : nullptr;
        if (!argument.value && k + 1 < argc) {
            value = argv[++k];
        }
        if (value != nullptr) {
            // A value that does not parse leaves the last good choice in place. With "--language
            // fr --language xx" the answer is French, and the error about "xx" can be written in
            // it.
            if (const std::optional<Language::Choice> choice = Language::parseChoice(value)) {
                asked = choice;
            }
        }
    }
    return asked;
}
