// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the player's settings file: every good line gives its value, every
// line the game cannot use is named on standard error with its file and line
// and leaves the setting's default, and nothing the file holds stops the game.

#include "Common/Log.h"
#include "LogCapture.h"
#include "Settings/Options.h"
#include "Settings/SettingValues.h"
#include "Settings/Settings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

namespace {

// The six values a settings file gives, in the order of the file's entries.
struct Values {
    // The fields are filled by position in kDefaults, in valuesOf and in the braced rows of the
    // tables below, so a field added or moved here must be added or moved there too. Neighbours of
    // one type, such as the two volumes, can be swapped without a compile error.
    bool fullscreen;
    double scale;
    int effectsVolume;
    int musicVolume;
    bool mute;
    bool music;
};

// Expected both for a setting the file leaves out and for one whose last line is refused. The same
// numbers are written out in the expected messages ("using 1", "using 100", "using true"), so a
// changed default has to be changed there as well.
constexpr Values kDefaults = {false, 1.0, 100, 100, false, true};

// Reads through the public getters and so sees the values in force: after applyOptions the result
// includes the options, not only what the file says.
Values valuesOf(const Settings& settings) {
    return {settings.fullscreen(),  settings.scale(), settings.effectsVolume(),
            settings.musicVolume(), settings.mute(),  settings.music()};
}

// Uses EXPECT and not ASSERT, so a failing row reports each field that differs and the table still
// goes on to its next row. The scale can be compared exactly because the expected ones (1, 1.5, 2,
// 3, 4) have exact binary forms.
void expectValues(const Values& got, const Values& want, const std::string& what) {
    EXPECT_EQ(got.fullscreen, want.fullscreen) << what;
    EXPECT_EQ(got.scale, want.scale) << what;
    EXPECT_EQ(got.effectsVolume, want.effectsVolume) << what;
    EXPECT_EQ(got.musicVolume, want.musicVolume) << what;
    EXPECT_EQ(got.mute, want.mute) << what;
    EXPECT_EQ(got.music, want.music) << what;
}

// A scratch folder and the lines the settings send to standard error.
class SettingsTest : public ::testing::Test {
protected:
    // The lines logged since the last call.
    std::string logged() { return m_log.take(); }

    // The tests write and load by relative path, so they count on this folder being the working
    // one. Declared before m_log, it is destroyed after it.
    ScratchDir m_dir;
    LogCapture m_log;
};

// The log is the complete text expected from one load, not a part of it: an empty string demands
// silence, and one message too many fails the row.
struct FileCase {
    const char* what;
    // A std::string because the row of binary junk has a zero byte inside, where a C string would
    // end. That row passes its length by hand: 11 bytes for "mute = yes" with its line feed and 8
    // for the junk line with its own, 19 in all.
    std::string content;
    Values values;
    std::string log;
};

TEST_F(SettingsTest, EachLineGivesItsValueOrOneMessageAndTheDefault) {
    // Longer than the 40 characters a message shows of a value, so the expected text is 40 times
    // "x" and then "...".
    const std::string longValue(100, 'x');
    // The byte order mark stands in a literal of its own because the "f" of "fullscreen" is a hex
    // digit and would be read into the \xBF escape. The last two rows sit on either side of the
    // length limit: "# " and 1023 letters make 1025 bytes, one too many, while "#" and 1023
    // letters make exactly 1024 and pass as a comment.
    const FileCase cases[] = {
        {"an empty file", "", kDefaults, ""},
        {"every entry",
         "fullscreen = yes\nscale = 1.5\neffects_volume = 40\nmusic_volume = 0\n"
         "mute = on\nmusic = false\n",
         {true, 1.5, 40, 0, true, false},
         ""},
        {"comments, blank lines, blanks around the name and the value",
         "# my settings\n\n   # indented comment\n\tscale=3\t\n  mute   =   1  \n",
         {false, 3.0, 100, 100, true, true},
         ""},
        {"a file written on Windows",
         "scale = 2\r\nmusic = no\r\n\r\n",
         {false, 2.0, 100, 100, false, false},
         ""},
        {"a byte order mark before the first line",
         "\xEF\xBB\xBF"
         "fullscreen = true\n",
         {true, 1.0, 100, 100, false, true},
         ""},
        {"a last line without its line feed",
         "effects_volume = 7",
         {false, 1.0, 7, 100, false, true},
         ""},
        {"a setting given twice: the later line wins",
         "scale = 2\nscale = 4\n",
         {false, 4.0, 100, 100, false, true},
         ""},
        {"a key binding is kept, not checked", "bind_fire = Space\nbind_up = ??? 12\n", kDefaults,
         ""},
        {"an unknown setting",
         "scale = 2\nfoo = 1\n",
         {false, 2.0, 100, 100, false, true},
         "settings.txt:2: unknown setting \"foo\", ignored\n"},
        {"names are lower case", "Fullscreen = true\n", kDefaults,
         "settings.txt:1: unknown setting \"Fullscreen\", ignored\n"},
        {"a scale that is not a number", "scale = x\n", kDefaults,
         "settings.txt:1: bad value \"x\" for scale (1 to 4), using 1\n"},
        {"a scale above 4", "scale = 4.5\n", kDefaults,
         "settings.txt:1: bad value \"4.5\" for scale (1 to 4), using 1\n"},
        {"a decimal comma", "scale = 1,5\n", kDefaults,
         "settings.txt:1: bad value \"1,5\" for scale (1 to 4), using 1\n"},
        {"a bad line puts the default back over an earlier good one",
         "effects_volume = 30\neffects_volume = loud\n", kDefaults,
         "settings.txt:2: bad value \"loud\" for effects_volume (0 to 100), using 100\n"},
        {"a volume below 0 is read as 0",
         "effects_volume = -5\n",
         {false, 1.0, 0, 100, false, true},
         "settings.txt:1: effects_volume \"-5\" is below 0, using 0\n"},
        {"a volume above 100 is read as 100", "music_volume = 30\nmusic_volume = 150\n", kDefaults,
         "settings.txt:2: music_volume \"150\" is above 100, using 100\n"},
        {"just above 100", "effects_volume = 101\n", kDefaults,
         "settings.txt:1: effects_volume \"101\" is above 100, using 100\n"},
        {"a volume far below 0",
         "music_volume = -99999999999999999999\n",
         {false, 1.0, 100, 0, false, true},
         "settings.txt:1: music_volume \"-99999999999999999999\" is below 0, using 0\n"},
        {"a bare minus sign or a plus sign is no volume", "music_volume = -\neffects_volume = +5\n",
         kDefaults,
         "settings.txt:1: bad value \"-\" for music_volume (0 to 100), using 100\n"
         "settings.txt:2: bad value \"+5\" for effects_volume (0 to 100), using 100\n"},
        {"a flag that is neither", "music = maybe\n", kDefaults,
         "settings.txt:1: bad value \"maybe\" for music (true or false), using true\n"},
        {"an empty value", "mute =\n", kDefaults,
         "settings.txt:1: bad value \"\" for mute (true or false), using false\n"},
        {"a comment after a value is part of the value", "music_volume = 50 # half\n", kDefaults,
         "settings.txt:1: bad value \"50 # half\" for music_volume (0 to 100), using 100\n"},
        {"a line without =", "\n\nfullscreen true\n", kDefaults,
         "settings.txt:3: no \"=\" in \"fullscreen true\", ignored\n"},
        {"a line without a name", "= 3\n", kDefaults,
         "settings.txt:1: no setting name before \"=\", ignored\n"},
        {"binary junk, shown escaped",
         std::string("mute = yes\n\x01\x02\xFF=\x7F\0z\n", 19),
         {false, 1.0, 100, 100, true, true},
         "settings.txt:2: unreadable bytes in \"\\x01\\x02\\xFF=\\x7F\\x00z\", ignored\n"},
        {"a carriage return inside a line", "scale = 2\r3\n", kDefaults,
         "settings.txt:1: unreadable bytes in \"scale = 2\\r3\", ignored\n"},
        {"a tab and a high byte in a name, shown escaped", "f\to\xC3\xA9 = 1\n", kDefaults,
         "settings.txt:1: unknown setting \"f\\to\\xC3\\xA9\", ignored\n"},
        {"a long value is cut in the message", "scale = " + longValue + "\n", kDefaults,
         "settings.txt:1: bad value \"" + std::string(40, 'x') +
             "...\" for scale (1 to 4), using 1\n"},
        {"a line longer than 1024 bytes",
         "mute = yes\n# " + std::string(1023, 'c') + "\n",
         {false, 1.0, 100, 100, true, true},
         "settings.txt:2: line longer than 1024 bytes, ignored\n"},
        {"a line of exactly 1024 bytes is read",
         "#" + std::string(1023, 'c') + "\nmute = 1\n",
         {false, 1.0, 100, 100, true, true},
         ""},
    };
    // Each row gets a new Settings object, so no value carries over from the row before; the file
    // of the same name is replaced by the row's own content.
    for (const FileCase& c : cases) {
        writeFile("settings.txt", c.content);
        Settings settings;
        settings.load("settings.txt");
        expectValues(valuesOf(settings), c.values, c.what);
        // Taking the log also empties it, so this must run in every round, rows that expect
        // silence included, or a message would be charged to the next row.
        EXPECT_EQ(logged(), c.log) << c.what;
    }
}

// A first start has no file yet, so this case is silent, unlike a path that exists but is no plain
// file. Loading must not create the parent folder either.
TEST_F(SettingsTest, AMissingFileGivesTheDefaultsQuietly) {
    Settings settings;
    settings.load("nowhere/settings.txt");
    expectValues(valuesOf(settings), kDefaults, "missing file");
    EXPECT_EQ(logged(), "");
    EXPECT_FALSE(fileExists("nowhere"));
}

// Opening a pipe for reading normally waits until somebody opens it for writing, and nobody does
// here. A load that opened the path that way before looking at its type would hang this test
// instead of failing it.
TEST_F(SettingsTest, AFolderOrAPipeGivenAsTheFileGivesTheDefaultsAndOneLine) {
    // The folder itself is the path loaded below. The file inside it holds a value other than the
    // default, so a load that went looking for it there would show up in mute.
    writeFile("folder/settings.txt", "mute = yes\n");
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    for (const char* path : {"folder", "pipe"}) {
        Settings settings;
        settings.load(path);
        expectValues(valuesOf(settings), kDefaults, path);
        // The message has a path but no line number, since it is about the file as a whole.
        EXPECT_EQ(logged(),
                  std::string(path) +
                      ": cannot read the settings (not a plain file), using the defaults\n");
    }
}

TEST_F(SettingsTest, AHugeFileIsReadUpTo64KiBOnly) {
    // The scale comes first; the mute line lies past the bound, and so does
    // the end of the line the bound cuts.
    std::string content = "scale = 3\n";
    // Each filler line has 9 bytes. Starting from the 10 bytes of the scale line, the loop stops
    // at 65539, the first size not below 65531. The bound of 65536 thus falls 6 bytes into the
    // last filler line, and the mute line starts 3 bytes past it.
    while (content.size() < 64 * 1024 - 5) {
        content += "# filler\n";
    }
    content += "mute = yes\n";
    writeFile("settings.txt", content);
    Settings settings;
    settings.load("settings.txt");
    // Mute stays false although the file says yes further on, while the scale read before the
    // bound still counts: a file that is too large is used in part, not refused.
    expectValues(valuesOf(settings), {false, 3.0, 100, 100, false, true}, "huge file");
    EXPECT_EQ(logged(), "settings.txt: larger than 65536 bytes, read up to there only\n");
}

TEST_F(SettingsTest, AFileOfJunkNamesTwentyLinesAndCountsTheRest) {
    std::string content;
    // Thirty bad lines against a limit of twenty named ones leave ten for the closing count.
    for (int k = 0; k < 30; ++k) {
        content += "junk\n";
    }
    writeFile("settings.txt", content);
    Settings settings;
    settings.load("settings.txt");
    std::string want;
    for (int line = 1; line <= 20; ++line) {
        want += "settings.txt:" + std::to_string(line) + ": no \"=\" in \"junk\", ignored\n";
    }
    // The count comes once, after the named lines, and gives only the lines left out: 30 - 20 =
    // 10.
    want += "settings.txt: 10 more bad lines, not shown\n";
    EXPECT_EQ(logged(), want);
}

// The second bind_fire line replaces the value but keeps the place of the first, so bind_fire
// still comes before bind_up. The last line is split at its first "=", which leaves the second one
// as the value.
TEST_F(SettingsTest, KeyBindingsAreKeptInTheirOrderAndTheLaterLineWins) {
    writeFile("settings.txt", "bind_fire = Space\nbind_up = W\nbind_fire = Left Ctrl\nbind_ = =\n");
    Settings settings;
    settings.load("settings.txt");
    const std::vector<std::pair<std::string, std::string>> want = {
        {"bind_fire", "Left Ctrl"}, {"bind_up", "W"}, {"bind_", "="}};
    EXPECT_EQ(settings.bindings(), want);
    EXPECT_EQ(settings.binding("bind_up"), "W");
    // A name with no binding gives an empty string and no message, so a caller can ask for any key
    // without checking first.
    EXPECT_EQ(settings.binding("bind_down"), "");
    EXPECT_EQ(logged(), "");
}

TEST_F(SettingsTest, OptionsOverrideTheFileForThisRun) {
    writeFile("settings.txt", "fullscreen = true\nscale = 2\nmute = no\nmusic = yes\n");
    struct OptionCase {
        const char* what;
        Options options;
        Values values;
    };
    // Fullscreen set to false here must beat the file's true, while a default Options leaves that
    // true alone. An option not given is therefore different from one given as false.
    Options windowed;
    windowed.fullscreen = false;
    windowed.scale = 1.5;
    // These two only switch something on or off for the run: left unset, they leave the file's
    // mute and music as they are. The second is inverted, so noMusic = true must give music =
    // false.
    Options quiet;
    quiet.mute = true;
    quiet.noMusic = true;
    const OptionCase cases[] = {
        {"no options", Options(), {true, 2.0, 100, 100, false, true}},
        {"--windowed --scale 1.5", windowed, {false, 1.5, 100, 100, false, true}},
        {"--mute --no-music", quiet, {true, 2.0, 100, 100, true, false}},
    };
    for (const OptionCase& c : cases) {
        Settings settings;
        settings.load("settings.txt");
        // The order matters: the options are laid over values already loaded, so the load has to
        // come first.
        settings.applyOptions(c.options);
        expectValues(valuesOf(settings), c.values, c.what);
    }
}

// A null pointer stands for a variable that is not set, as getenv reports it. An empty path is the
// expected answer when neither variable gives an absolute folder.
struct PathCase {
    const char* configHome;
    const char* home;
    const char* path;
};

TEST(SettingsPath, TheFileLivesInTheConfigFolderOfTheBaseDirectories) {
    const PathCase cases[] = {
        {"/cfg", "/home/p", "/cfg/korvath/settings.txt"},
        {nullptr, "/home/p", "/home/p/.config/korvath/settings.txt"},
        // Empty or relative counts as unset.
        {"", "/home/p", "/home/p/.config/korvath/settings.txt"},
        {"cfg", "/home/p", "/home/p/.config/korvath/settings.txt"},
        {"/cfg", nullptr, "/cfg/korvath/settings.txt"},
        {nullptr, nullptr, ""},
        {"", "", ""},
        {nullptr, "home/p", ""},
    };
    // The config folder is used as it is, while the home folder gets "/.config" added. "cfg" with
    // home "/home/p" falls back to /home/p/.config/korvath/settings.txt, but "home/p" alone is
    // relative as well and gives no path.
    for (const PathCase& c : cases) {
        EXPECT_EQ(Settings::defaultPathFrom(c.configHome, c.home), c.path)
            << (c.configHome != nullptr ? c.configHome : "(unset)") << ", "
            << (c.home != nullptr ? c.home : "(unset)");
    }
}

// The checks are EXPECTs, so a failed one does not leave the function before the environment is
// put back for the tests that follow in the same process.
TEST(SettingsPath, TheEnvironmentChoosesTheFile) {
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied at once, because the setenv calls below may change or release the text getenv points
    // to. Afterwards the two pointers are only compared with null, to tell a variable that was
    // unset from one that was empty.
    const std::string keptConfig = savedConfig != nullptr ? savedConfig : "";
    const std::string keptHome = savedHome != nullptr ? savedHome : "";

    setenv("HOME", "/home/pilot", 1);
    setenv("XDG_CONFIG_HOME", "/elsewhere", 1);
    EXPECT_EQ(Settings::defaultPath(), "/elsewhere/korvath/settings.txt");
    setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(Settings::defaultPath(), "/home/pilot/.config/korvath/settings.txt");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Settings::defaultPath(), "/home/pilot/.config/korvath/settings.txt");

    savedConfig != nullptr ? setenv("XDG_CONFIG_HOME", keptConfig.c_str(), 1)
                           : unsetenv("XDG_CONFIG_HOME");
    savedHome != nullptr ? setenv("HOME", keptHome.c_str(), 1) : unsetenv("HOME");
}

// An empty optional means that the parser must refuse the text.
template <typename T> struct SpellingCase {
    const char* text;
    std::optional<T> value;
};

TEST(SettingValues, FlagsVolumesAndScalesAcceptTheirSpellingsOnly) {
    // Upper and lower case are equal, but the whole text has to match: "truee" and "y" are
    // refused. So is " true", since the parser trims nothing; blanks around a value are gone
    // before it gets there.
    const SpellingCase<bool> flags[] = {
        {"true", true},
        {"TRUE", true},
        {"Yes", true},
        {"on", true},
        {"1", true},
        {"false", false},
        {"no", false},
        {"OFF", false},
        {"0", false},
        {"", std::nullopt},
        {"2", std::nullopt},
        {"y", std::nullopt},
        {"truee", std::nullopt},
        {" true", std::nullopt},
    };
    for (const auto& c : flags) {
        EXPECT_EQ(parseFlag(c.text), c.value) << '"' << c.text << '"';
    }
    // The strict reading: a number outside 0 to 100 is refused like any other bad text, where
    // parseClampedVolume below would bring it to the nearer end. Leading zeros do not make a
    // number octal, so "050" is 50.
    const SpellingCase<int> volumes[] = {
        {"0", 0},
        {"100", 100},
        {"050", 50},
        {"101", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {"5.0", std::nullopt},
        {"", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1e2", std::nullopt},
    };
    for (const auto& c : volumes) {
        EXPECT_EQ(parseVolume(c.text), c.value) << '"' << c.text << '"';
    }
    // Only digits after at most one minus sign are a number here. A number too long for an int is
    // still clamped, not refused, so the twenty digits give 100.
    const SpellingCase<int> clamped[] = {
        {"0", 0},
        {"100", 100},
        {"050", 50},
        {"101", 100},
        {"150", 100},
        {"99999999999999999999", 100},
        {"-1", 0},
        {"-150", 0},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {"--5", std::nullopt},
        {"5-", std::nullopt},
        {"-5.0", std::nullopt},
        {"", std::nullopt},
        {"1e2", std::nullopt},
    };
    for (const auto& c : clamped) {
        EXPECT_EQ(parseClampedVolume(c.text), c.value) << '"' << c.text << '"';
    }
    // Both ends of 1 to 4 are allowed. A fraction needs digits on both sides of its point, and the
    // exponents, hex and names such as "inf" that strtod would take are refused.
    const SpellingCase<double> scales[] = {
        {"1", 1.0},
        {"4", 4.0},
        {"1.5", 1.5},
        {"2.25", 2.25},
        {"4.0", 4.0},
        {"01.5", 1.5},
        {"0.99", std::nullopt},
        {"4.01", std::nullopt},
        {"0", std::nullopt},
        {"-2", std::nullopt},
        {"1e0", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {".5", std::nullopt},
        {"2.", std::nullopt},
        {"1,5", std::nullopt},
        {"0x2", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : scales) {
        EXPECT_EQ(parseScale(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(SettingValues, NumbersAreWrittenInTheFewestDigitsThatReadBack) {
    EXPECT_EQ(formatNumber(2.0), "2");
    EXPECT_EQ(formatNumber(1.5), "1.5");
    EXPECT_EQ(formatNumber(100.0), "100");
    // Four thirds has no short decimal form, so this equality holds only if formatNumber writes
    // enough digits for parseScale to get the very same double back.
    EXPECT_EQ(parseScale(formatNumber(4.0 / 3.0)), 4.0 / 3.0);
    EXPECT_EQ(formatFlag(true), "true");
    EXPECT_EQ(formatFlag(false), "false");
}

} // namespace
