// SPDX-License-Identifier: GPL-3.0-or-later
// The game in French or in English: every message of the template has its
// translation in each catalog; the accents of the French catalog are drawn
// with the font's own glyphs; with a language chosen the hangar, a mission,
// the pause and the help lay their longer texts out with nothing drawn over
// anything else; with none (whatever the system's locale) every text is the
// game's own, byte for byte, at its own place. The choice comes from the
// settings or from --language.

#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "Records/HangarProgress.h"
#include "Records/ResultsPanel.h"
#include "Screens/GameOverPrompt.h"
#include "Screens/HelpOverlay.h"
#include "Screens/OptionsScreen.h"
#include "Screens/PauseOverlay.h"
#include "Settings/LanguageSetting.h"
#include "Settings/Options.h"
#include "Settings/Settings.h"
#include "TestSupport.h"
#include "Text/Catalog.h"
#include "Text/Glyphs.h"
#include "Text/Language.h"
#include "Text/PoFile.h"
#include "Text/Tr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Compares the catalogs with their template, checks the conversion to font glyphs and the choice
// of language, then plays scripted games and searches their draws for overlaps. Keys are scheduled
// by frame number before menu, rush or run starts; FrameLog gives the draws of a frame back for
// boxOf, cross and overlaps to judge. Expected texts pass through tr and glyphsOf or toCp437,
// because draws hold font bytes and not UTF-8. The language is state shared by the whole program,
// so tests that set it clear it again. This limit ends a game whose script fails to.
constexpr unsigned kSafetyFrames = 2000;

// A file that cannot be opened gives an empty string and no error, so callers have to check for
// that themselves.
std::string readWhole(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Turns each problem the reader reports into a failure of the running test without stopping it;
// the entries that could be read are still returned, so one bad line does not hide the results for
// the others.
std::vector<PoEntry> readCatalogFile(const std::string& name) {
    std::vector<std::string> problems;
    const std::string text = readWhole(std::string(KORVATH_PO_DIR) + "/" + name);
    EXPECT_FALSE(text.empty()) << name;
    std::vector<PoEntry> entries = readPo(text, problems);
    for (const std::string& problem : problems) {
        ADD_FAILURE() << name << ": " << problem;
    }
    return entries;
}

// Draws overlap when their 8-pixel cells cross; a ship's own cells (one
// character each) are left to the ship's drawing, which lays them on a grid.
struct Box {
    int left;
    int top;
    int right;
    int bottom;
};

// Draws hold one byte per glyph, so the byte count is the width in cells: "Oui" at (50, 20) covers
// x 50 to 74 and y 20 to 28. Given UTF-8 text instead, an accented letter would count twice.
Box boxOf(const DrawCall& call) {
    return Box{call.x, call.y, call.x + 8 * static_cast<int>(call.text.size()), call.y + 8};
}

// The right and bottom edges lie outside the box, hence the strict comparisons: a text ending at x
// 74 and one starting at x 74 touch without crossing.
bool cross(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The overlaps among the draws from the first one of text on: an overlay's
// dark panel hides what was drawn before its own texts.
std::vector<std::string> overlaps(const std::vector<DrawCall>& calls,
                                  const std::string& from = "") {
    std::vector<std::string> found;
    std::size_t first = 0;
    // Skips to the first draw whose text equals from. An empty from skips nothing, so the whole
    // frame is compared.
    while (!from.empty() && first < calls.size() && calls[first].text != from) {
        ++first;
    }
    // Fails when the text was not drawn, and also for a frame without draws; otherwise the loops
    // would find no pairs and the layout would seem fine.
    EXPECT_LT(first, calls.size()) << "no \"" << from << "\" drawn";
    for (std::size_t i = first; i < calls.size(); ++i) {
        // Starting after i compares each pair once and never a draw with itself.
        for (std::size_t j = i + 1; j < calls.size(); ++j) {
            // Skips pairs in which both texts are shorter than two characters. A single ship cell
            // is still compared with a longer text, so a label drawn across a ship is reported.
            if (calls[i].text.size() < 2 && calls[j].text.size() < 2) {
                continue;
            }
            if (cross(boxOf(calls[i]), boxOf(calls[j]))) {
                found.push_back("\"" + calls[i].text + "\" at (" + std::to_string(calls[i].x) +
                                ", " + std::to_string(calls[i].y) + ") and \"" + calls[j].text +
                                "\" at (" + std::to_string(calls[j].x) + ", " +
                                std::to_string(calls[j].y) + ")");
            }
        }
    }
    return found;
}

// Sets an environment variable for one test, and puts it back after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        const char* before = std::getenv(name);
        // Remembers whether the variable existed, as one set to an empty text and one not set at
        // all have to be put back differently.
        m_had = before != nullptr;
        // Copied before setenv, which may make the pointer from getenv invalid.
        m_before = m_had ? before : "";
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (m_had) {
            setenv(m_name.c_str(), m_before.c_str(), 1);
        } else {
            unsetenv(m_name.c_str());
        }
    }
    // A copy would put the old value back a second time, at the end of its own life.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    std::string m_before;
    bool m_had = false;
};

// The parameter is a language code. It serves both as the catalog's file name without ".po" and as
// the key for Language::catalogOf.
class CatalogTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CatalogTest, EveryMessageOfTheTemplateIsTranslated) {
    const std::vector<PoEntry> messages = readCatalogFile("korvath.pot");
    // A template that was cut short or misread would let the loops below pass with little or
    // nothing to check.
    ASSERT_GT(messages.size(), 100U);
    const std::string name = std::string(GetParam()) + ".po";
    const std::vector<PoEntry> entries = readCatalogFile(name);
    const Catalog catalog(entries);
    std::vector<std::string> missing;
    for (const PoEntry& message : messages) {
        // A fuzzy or empty translation is not found either, so it counts as missing here although
        // its entry is in the file.
        if (catalog.find(message.id) == nullptr) {
            missing.push_back(message.id);
        }
    }
    // Gathers the missing messages into one failure, so that a single run names them all.
    std::string list;
    for (const std::string& id : missing) {
        list += "\n  \"" + id + "\"";
    }
    EXPECT_TRUE(missing.empty()) << name << " lacks " << missing.size() << ":" << list;
    std::set<std::string> known;
    for (const PoEntry& message : messages) {
        known.insert(message.id);
    }
    for (const PoEntry& entry : entries) {
        // The other direction: an entry whose message is no longer in the template is a leftover
        // and fails as well.
        EXPECT_EQ(known.count(entry.id), 1U) << name << ": no source uses \"" << entry.id << "\"";
    }
}

// A translation keeps the places of its message: a lost %1 would drop a
// number or a name from what the player reads.
TEST_P(CatalogTest, TranslationsKeepEveryPlaceOfTheirMessage) {
    for (const PoEntry& entry : readCatalogFile(std::string(GetParam()) + ".po")) {
        // Checks %1 to %9 one by one, in both directions: a place lost and a place added both
        // fail. It asks whether the mark occurs, not how often or in which order, so a translation
        // may move its places around.
        for (char place = '1'; place <= '9'; ++place) {
            const std::string mark = std::string("%") + place;
            EXPECT_EQ(entry.id.find(mark) != std::string::npos,
                      entry.text.find(mark) != std::string::npos)
                << GetParam() << ": " << mark << " in \"" << entry.id << "\" / \"" << entry.text
                << "\"";
        }
    }
}

// The programs carry the catalogs as the build found them in po/.
TEST_P(CatalogTest, TheProgramCarriesTheCatalog) {
    const Catalog* carried = Language::catalogOf(GetParam());
    ASSERT_NE(carried, nullptr);
    const Catalog onDisk(readCatalogFile(std::string(GetParam()) + ".po"));
    // Compares the sizes alone: a catalog that gained or lost entries since the build shows here,
    // a reworded translation does not.
    EXPECT_EQ(carried->size(), onDisk.size());
}

// Runs each CatalogTest once per code. A language added here needs its .po file in the catalog
// folder and a catalog carried by the program.
INSTANTIATE_TEST_SUITE_P(Languages, CatalogTest, ::testing::Values("fr", "en"));

TEST(PoFile, ReadsPiecesEscapesContextsAndFuzzyEntries) {
    std::vector<std::string> problems;
    const std::vector<PoEntry> entries = readPo("# comment\n"
                                                "msgid \"\"\n"
                                                "msgstr \"Language: fr\\n\"\n"
                                                "\n"
                                                "#: src/Game.cpp\n"
                                                "msgid \"Two \"\n"
                                                "\"pieces \\\"quoted\\\"\"\n"
                                                "msgstr \"Deux\\tmorceaux\\n\"\n"
                                                "\n"
                                                "#, fuzzy\n"
                                                "msgctxt \"hangar\"\n"
                                                "msgid \"Yes\"\n"
                                                "msgstr \"Oui\"\n"
                                                "msgid \"bad\"\n"
                                                "msgstr unquoted\n",
                                                problems);
    // Four msgid lines give three entries: the header is not among them, while "bad" stays with an
    // empty text although its msgstr could not be read.
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].id, "Two pieces \"quoted\"");
    EXPECT_EQ(entries[0].text, "Deux\tmorceaux\n");
    // The line of the entry's msgid, counted from 1, and not that of its comment or its msgstr.
    EXPECT_EQ(entries[0].line, 6U);
    EXPECT_FALSE(entries[0].fuzzy);
    EXPECT_EQ(entries[1].id, "Yes");
    EXPECT_TRUE(entries[1].fuzzy);
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_EQ(problems[0], "line 15: not a quoted text: msgstr unquoted");
    const Catalog catalog(entries);
    EXPECT_EQ(catalog.find("Yes"), nullptr) << "a fuzzy translation is not used";
    EXPECT_EQ(catalog.find("bad"), nullptr) << "nor an empty one";
}

// Every letter beyond ASCII that the French catalog writes has a glyph of
// the font, or stands for one (a capital drawn bare, a typographic mark).
TEST(Glyphs, EveryAccentOfTheFrenchCatalogHasItsGlyph) {
    std::set<std::string> letters;
    for (const PoEntry& entry : readCatalogFile("fr.po")) {
        const std::string& text = entry.text;
        for (std::size_t k = 0; k < text.size();) {
            // Where char is signed, the lead byte of an accented letter is negative and would pass
            // for ASCII without this cast.
            const auto lead = static_cast<unsigned char>(text[k]);
            // The lead byte of a UTF-8 character tells its length: below 0x80 one byte, below 0xE0
            // two, below 0xF0 three, else four. 'é' is C3 A9, so its lead 0xC3 gives two bytes,
            // and k moves past both.
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            if (length > 1) {
                letters.insert(text.substr(k, length));
            }
            k += length;
        }
    }
    // Stops here if no accented letter was collected, as the loop below would then check nothing.
    ASSERT_FALSE(letters.empty());
    for (const std::string& letter : letters) {
        const std::string glyph = toCp437(letter);
        EXPECT_FALSE(glyph.empty()) << letter;
        // toCp437 writes '?' for what the font cannot show, so a '?' in the result means the
        // letter has no glyph.
        EXPECT_EQ(glyph.find('?'), std::string::npos) << letter << " has no glyph";
    }
}

TEST(Glyphs, TheFrenchLettersAreTheirCodePage437Glyphs) {
    const struct {
        const char* letter;
        unsigned char glyph;
    } cases[] = {
        {"é", 0x82}, {"è", 0x8A}, {"ê", 0x88}, {"à", 0x85}, {"â", 0x83}, {"ç", 0x87},
        {"ô", 0x93}, {"û", 0x96}, {"ù", 0x97}, {"ï", 0x8B}, {"î", 0x8C}, {"ë", 0x89},
        {"ü", 0x81}, {"É", 0x90}, {"Ç", 0x80}, {"«", 0xAE}, {"»", 0xAF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toCp437(c.letter), std::string(1, static_cast<char>(c.glyph))) << c.letter;
    }
    // The literal is split after \x90 because a hex escape takes in every hex digit that follows,
    // and the 'c' of "chap" is one. The same holds for "\xFF" and "a" below.
    EXPECT_EQ(toCp437("Échap : rentrer à la base"), "\x90"
                                                    "chap : rentrer \x85 la base");
    EXPECT_EQ(toCp437("À Ê Ô cœur"), "A E O coeur") << "capitals drawn bare, œ written out";
    EXPECT_EQ(toCp437("→"), "?") << "what the font cannot show";
    // 0xC3 announces a second byte that is not there; the result is one '?' and nothing is read
    // past the end.
    EXPECT_EQ(toCp437("\xC3"), "?") << "a cut character";
    // 0xFF cannot start a UTF-8 character, so that byte alone is replaced and the 'a' after it is
    // kept.
    EXPECT_EQ(toCp437("\xFF"
                      "a"),
              "?a");
}

TEST(LanguageChoice, AutoFollowsTheLocaleAsTheCLibraryReadsIt) {
    using Language::Choice;
    // The columns stand in the order they are consulted, and the first one that is set and not
    // empty decides. With "", "fr_BE.UTF-8" and "en_US" the empty LC_ALL is passed over and French
    // wins, while "POSIX" in LC_ALL hides the fr_FR after it and gives English. A language without
    // a catalog, such as de_DE, gives English too, and "FR_fr@euro" shows that case does not
    // matter.
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* spoken;
    } cases[] = {
        {nullptr, nullptr, "fr_FR.UTF-8", "fr"}, {nullptr, nullptr, "fr_CA", "fr"},
        {nullptr, nullptr, "en_GB.UTF-8", "en"}, {nullptr, nullptr, "de_DE.UTF-8", "en"},
        {nullptr, nullptr, "C", "en"},           {nullptr, nullptr, nullptr, "en"},
        {"en_US", nullptr, "fr_FR", "en"},       {"", "fr_BE.UTF-8", "en_US", "fr"},
        {"POSIX", "fr_FR", nullptr, "en"},       {nullptr, nullptr, "FR_fr@euro", "fr"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Language::resolve(Choice::Auto, c.lcAll, c.lcMessages, c.lang), c.spoken)
            << (c.lang != nullptr ? c.lang : "(no LANG)");
    }
    // A language chosen outright wins over a locale that says the opposite.
    EXPECT_EQ(Language::resolve(Choice::French, "en_US", nullptr, nullptr), "fr");
    EXPECT_EQ(Language::resolve(Choice::English, "fr_FR", nullptr, nullptr), "en");
    // None yields no language code even under a French locale, which keeps the game's own texts
    // apart from English.
    EXPECT_EQ(Language::resolve(Choice::None, "fr_FR", nullptr, nullptr), "");
}

TEST(LanguageChoice, TheCommandLineAndTheSettingsChooseIt) {
    ScratchDir scratch;
    const char* args[] = {"korvath", "--language", "fr"};
    const CommandLine line = parseCommandLine(3, args, "1.0");
    ASSERT_TRUE(line.play);
    EXPECT_EQ(line.options.language, Language::Choice::French);
    // askedLanguage takes the same arguments and has to agree with the full parse above.
    EXPECT_EQ(askedLanguage(3, args), Language::Choice::French);
    const char* equals[] = {"korvath", "--language=auto"};
    EXPECT_EQ(parseCommandLine(2, equals, "1.0").options.language, Language::Choice::Auto);
    const char* bad[] = {"korvath", "--language", "de"};
    const CommandLine refused = parseCommandLine(3, bad, "1.0");
    // A language that is not known refuses the start with status 2 and an error naming the
    // accepted values, and does not fall back to another language.
    EXPECT_FALSE(refused.play);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.errors.find("bad value \"de\" for --language (fr, en or auto)"),
              std::string::npos)
        << refused.errors;

    writeFile("settings.txt", "language = en\n");
    Settings settings;
    settings.load("settings.txt");
    EXPECT_EQ(settings.language(), Language::Choice::English);
    // applyOptions changes the settings in memory and leaves the file alone; setLanguage below
    // changes both.
    settings.applyOptions(line.options);
    EXPECT_EQ(settings.language(), Language::Choice::French) << "the command line wins";
    EXPECT_EQ(readWhole("settings.txt"), "language = en\n") << "for this run only";
    EXPECT_TRUE(settings.setLanguage(Language::Choice::Auto));
    EXPECT_EQ(readWhole("settings.txt"), "language = auto\n");

    Settings none;
    none.load("missing.txt");
    EXPECT_EQ(none.language(), Language::Choice::None) << "no line: no language chosen";
    writeFile("bad.txt", "language = klingon\n");
    Settings badLine;
    badLine.load("bad.txt");
    // An unknown word in the settings file counts as no choice at all, whereas on the command line
    // it is refused.
    EXPECT_EQ(badLine.language(), Language::Choice::None);
}

// Games built as the program builds them, in the language asked for.
class SpokenGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        writeIndex("Levels", {"> Drift", "Une planete de test"});
        // The Guepe needs a shield and a Disper the pilot lacks; the Moineau flies.
        writeIndex("Ships", {"Guepe", "Moineau"});
        writePlayerShip("Guepe", {"([<m"});
        writePlayerShip("Moineau", {"[-m"});
        writeIndex("Saves", {"Ace"});
        writePilot("Ace", pilotSave(40, 3, false));
        writeEnemyShip("Drift", "drifter", {"m"});
        writeWaveFile("Drift", 1, "drifter 10 0\n");
    }
    void TearDown() override {
        // Reaching the limit means that the scheduled keys did not end the game, so what the test
        // saw is not what it was written to check.
        EXPECT_FALSE(FakePlatform::frameLimitHit());
        // The language outlives the Game and the Settings; left in place it would change the texts
        // in later tests.
        Language::use("");
    }

    // Writes the setting to a file and loads it, so the language arrives the way a player's choice
    // does. configure comes before init, so the game is set up with the settings already applied.
    // A failed init is reported, but the game is still returned.
    std::unique_ptr<Game> start(const char* language) {
        writeFile("settings.txt", std::string("language = ") + language + "\n");
        m_settings.load("settings.txt");
        auto game = std::make_unique<Game>();
        game->configure(m_settings, false);
        EXPECT_TRUE(game->init());
        FakePlatform::setTicks(100000);
        return game;
    }

    ScratchDir m_scratch;
    // A member of the fixture, so it outlives the Game objects that the tests keep as locals.
    Settings m_settings;
};

TEST_F(SpokenGameTest, TheHangarMissionPauseAndHelpOverlapNothingInEachLanguage) {
    for (const char* language : {"fr", "en"}) {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        std::unique_ptr<Game> game = start(language);
        ASSERT_EQ(Language::current(), language);
        // F1 opens the help at frame 3 and closes it at 6. Right, at 8, moves from the Guepe,
        // which this pilot cannot fly, to the Moineau, and Return at 10 takes off. Frame 1
        // therefore shows the plain hangar and frame 5 the help.
        FakePlatform::keyPress(3, SDLK_F1);
        FakePlatform::keyPress(6, SDLK_F1);
        FakePlatform::keyPress(8, SDLK_RIGHT);
        FakePlatform::keyPress(10, SDLK_RETURN);
        FrameLog hangar;
        EXPECT_EQ(game->menu(), "> Drift");
        const std::string help = glyphsOf(tr(HelpOverlay::kTitle));
        // Each pair holds a frame and the text to start comparing from; the help's title leaves
        // out the hangar drawn beneath its panel.
        for (const auto& [frame, from] :
             {std::make_pair(1U, std::string()), std::make_pair(5U, help)}) {
            ASSERT_FALSE(hangar.frame(frame).empty()) << language << " frame " << frame;
            for (const std::string& overlap : overlaps(hangar.frame(frame), from)) {
                ADD_FAILURE() << language << ", hangar frame " << frame << ": " << overlap;
            }
        }
        EXPECT_TRUE(hasText(hangar.frame(1), glyphsOf(tr("Nombre de victoires :"))));

        // Frames keep counting from the hangar into the mission, so the mission's keys are set
        // relative to this number: pause at m + 5, on again at m + 10, leave at m + 15. Frame m +
        // 2 shows the flight and m + 7 the pause.
        const unsigned m = FakePlatform::frames();
        FakePlatform::keyPress(m + 5, SDLK_p);
        FakePlatform::keyPress(m + 10, SDLK_p);
        FakePlatform::keyPress(m + 15, SDLK_ESCAPE);
        FrameLog mission;
        game->rush("Drift");
        const std::string pause = glyphsOf(tr(PauseOverlay::kBanner));
        for (const auto& [frame, from] :
             {std::make_pair(m + 2, std::string()), std::make_pair(m + 7, pause)}) {
            ASSERT_FALSE(mission.frame(frame).empty()) << language << " frame " << frame;
            for (const std::string& overlap : overlaps(mission.frame(frame), from)) {
                ADD_FAILURE() << language << ", mission frame " << frame << ": " << overlap;
            }
        }
        EXPECT_TRUE(
            hasText(mission.frame(m + 2), std::string(language) == "fr" ? "Vague 1" : "Wave 1"));
    }
}

// The options, a won mission's results, the hangar's progress rows after it,
// and a lost mission's results with the continue hint: laid out in each
// language with nothing over anything.
TEST_F(SpokenGameTest, TheOptionsResultsProgressAndContinueOverlapNothingInEachLanguage) {
    // Two planets, so that one mission can be won and the next one lost in the same run.
    writeIndex("Levels", {"> Drift", "Une planete de test", "> Breach", "Ils passent."});
    writeIndex("Ships", {"Moineau"});
    // "m|]-]" in flight: the Gun and Cutter mounts on the heart's row.
    writePlayerShip("Moineau", {"[-[|m"});
    writePilot("Ace", pilotSave(100, 0, false, "11000000"));
    writeEnemyShip("Drift", "scout", {"##m"});
    writeEnemyShip("Breach", "scout", {"##m"});
    writeWaveFile("Drift", 1, "scout 50 0\n");
    // On the top row, out of the guns' reach: it gets through.
    writeWaveFile("Breach", 1, "scout 0 -1200\n");
    for (const char* language : {"fr", "en"}) {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        std::unique_ptr<Game> game = start(language);
        // These translated texts tell the screens apart: the script below acts when one of them
        // shows up, not at fixed frames, since a mission's length is not known beforehand.
        const std::string hangar = glyphsOf(tr("CPU needed :"));
        const std::string options = glyphsOf(tr(OptionsScreen::kTitle));
        const std::string won = glyphsOf(tr(ResultsPanel::kWonTitle));
        const std::string lost = glyphsOf(tr(ResultsPanel::kLostTitle));
        const std::string progress = glyphsOf(tr(HangarProgress::kHeading));
        std::map<std::string, std::vector<DrawCall>> shown;
        int step = 0;
        // Frames before this one are ignored, which gives a key time to take effect; otherwise the
        // same screen could trigger two steps.
        unsigned next = 0;
        // Schedules a key for one frame and sets next two frames after its release: a press at 11
        // is released at 12, and the script looks again from 14.
        const auto press = [&next](unsigned frame, int key) {
            FakePlatform::keyDown(frame, key);
            FakePlatform::keyUp(frame + 1, key);
            next = frame + 3;
        };
        FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
            if (frame < next) {
                return;
            }
            if (step == 0 && hasText(calls, hangar)) {
                press(frame + 1, SDLK_o);
                ++step;
            } else if (step == 1 && hasText(calls, options)) {
                shown["options"] = calls;
                press(frame + 1, SDLK_ESCAPE);
                // The options are drawn over the hangar, whose texts are still in the frame, so
                // the hangar counts as back only when the options title is gone.
                ++step;
            } else if (step == 2 && hasText(calls, hangar) && !hasText(calls, options)) {
                press(frame + 1, SDLK_RETURN);
                // press has already moved next to frame + 4, so Space goes down at frame + 6,
                // after Return has started the mission, and stays down to keep firing until the
                // win.
                FakePlatform::keyDown(next + 2, SDLK_SPACE);
                ++step;
            } else if (step == 3 && hasText(calls, won)) {
                shown["won"] = calls;
                // Space is released first, so it is not still held when the second mission starts.
                FakePlatform::keyUp(frame + 1, SDLK_SPACE);
                press(frame + 2, SDLK_ESCAPE);
                ++step;
            } else if (step == 4 && hasText(calls, progress)) {
                shown["hangar"] = calls;
                press(frame + 1, SDLK_DOWN);
                // next is copied into the call before press changes it: Down goes down at frame +
                // 1 and Return at frame + 4, after Down was released.
                press(next, SDLK_RETURN);
                ++step;
            } else if (step == 5 && hasText(calls, lost)) {
                shown["lost"] = calls;
                press(frame + 1, SDLK_ESCAPE);
                ++step;
            } else if (step == 6 && hasText(calls, hangar)) {
                // Escape in the hangar ends the run; without this step the game would go on to the
                // frame limit.
                press(frame + 1, SDLK_ESCAPE);
                ++step;
            }
        });
        game->run();
        // Seven steps mean that each screen appeared in its turn. A lower number tells at which
        // one the walk stopped.
        EXPECT_EQ(step, 7) << language << ": the walk stopped short";
        for (const char* name : {"options", "won", "hangar", "lost"}) {
            ASSERT_FALSE(shown[name].empty()) << language << ": no " << name << " frame";
            // The options screen's dark panel hides the hangar drawn before it.
            const std::string from = std::string(name) == "options" ? options : std::string();
            for (const std::string& overlap : overlaps(shown[name], from)) {
                ADD_FAILURE() << language << ", " << name << ": " << overlap;
            }
        }
        // rfind with position 0 tests for a prefix, as the row goes on after the planet's name.
        EXPECT_TRUE(
            std::any_of(shown["hangar"].begin(), shown["hangar"].end(),
                        [](const DrawCall& c) { return c.text.rfind("[X] Drift", 0) == 0; }))
            << language << ": the hangar marks the planet won";
        // Builds the row as the screen does, from the translated word and the language code, and
        // looks for it behind two blanks.
        const std::string row = glyphsOf(trf("%1 : %2", {tr("Langue"), language}));
        EXPECT_TRUE(std::any_of(shown["options"].begin(), shown["options"].end(),
                                [&row](const DrawCall& c) { return c.text == "  " + row; }))
            << language << ": the language row shows the choice";
        const std::string hint = glyphsOf(tr(GameOverPrompt::kContinue));
        const bool hinted =
            std::any_of(shown["lost"].begin(), shown["lost"].end(), [&hint](const DrawCall& c) {
                // Tests whether the draw ends with the hint. The size comes first because the
                // subtraction would wrap round for a shorter text and compare would throw.
                return c.text.size() >= hint.size() &&
                       c.text.compare(c.text.size() - hint.size(), hint.size(), hint) == 0;
            });
        EXPECT_TRUE(hinted) << language << ": the continue hint shows beside the lost panel";
    }
}

// A mod's ship and planet are named above their panels, in each language,
// with nothing over the hangar's own texts.
TEST_F(SpokenGameTest, TheModLabelsOverlapNothingInEachLanguage) {
    writeFile("mods/mods.txt", "Nova\n");
    writeIndex("mods/Nova/Levels", {"> Nova", "A mod's planet."});
    writeShape("mods/Nova/Levels/Nova/w_1.txt", {"drifter 50 0"});
    writeShape("mods/Nova/Levels/Nova/drifter.txt", {"#m"});
    writeIndex("mods/Nova/Ships", {"Wasp"});
    writeShape("mods/Nova/Ships/Wasp.txt", {"[-m"});
    for (const char* language : {"fr", "en"}) {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        std::unique_ptr<Game> game = start(language);
        // Both keys step backwards from the first entry and wrap round to the last, where the
        // mod's entries stand. Frame 6 is read after both moves and before Escape at 8.
        FakePlatform::keyPress(2, SDLK_LEFT); // the last ship: the mod's
        FakePlatform::keyPress(4, SDLK_UP);   // the last planet: the mod's
        FakePlatform::keyPress(8, SDLK_ESCAPE);
        FrameLog log;
        EXPECT_EQ(game->menu(), "Quit");
        const std::vector<DrawCall>& frame = log.frame(6);
        const std::string label = glyphsOf(trf("mod : %1", {"Nova"}));
        // Exactly two, one above each panel; a single one would mean that the ship or the planet
        // is not marked as the mod's.
        EXPECT_EQ(drawsWithText(frame, label).size(), 2u)
            << language << ": the ship and the planet";
        for (const std::string& overlap : overlaps(frame)) {
            ADD_FAILURE() << language << ": " << overlap;
        }
    }
}

// A translation longer than every label the game has pushes its values
// along, and the refusal after them, with nothing drawn over anything.
TEST_F(SpokenGameTest, LongTranslationsPushTheirValuesAlong) {
    std::vector<std::string> problems;
    const Catalog wordy(readPo("msgid \"CPU needed :\"\n"
                               "msgstr \"Puissance de calcul requise par ce vaisseau :\"\n"
                               "msgid \"Can be driven :\"\n"
                               "msgstr \"Ce pilote peut-il le piloter :\"\n"
                               "msgid \"Nombre de victoires :\"\n"
                               "msgstr \"Victoires remportées jusqu'ici par ce pilote :\"\n"
                               "msgid \": Inconnue\"\n"
                               "msgstr \": pas encore débloquée par ce pilote\"\n",
                               problems));
    ASSERT_TRUE(problems.empty());
    // The file has no language line, so the game starts with none chosen and the catalog below is
    // the one in use.
    writeFile("settings.txt", "music = true\n");
    m_settings.load("settings.txt");
    auto game = std::make_unique<Game>();
    game->configure(m_settings, false);
    ASSERT_TRUE(game->init());
    // Put in place after configure and init, so the choice taken from the settings cannot replace
    // it.
    Language::useCatalog("xx", wordy);
    FakePlatform::keyPress(2, SDLK_ESCAPE);
    FrameLog log;
    game->menu();
    // Frame 1 comes before Escape at frame 2, so it shows the hangar as it first appears.
    for (const std::string& overlap : overlaps(log.frame(1))) {
        ADD_FAILURE() << overlap;
    }
    const DrawCall* label =
        findText(log.frame(1), toCp437("Puissance de calcul requise par ce vaisseau :"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(hasText(log.frame(1), toCp437("Victoires remportées jusqu'ici par ce pilote :")));
    const auto reason =
        std::find_if(log.frame(1).begin(), log.frame(1).end(),
                     [](const DrawCall& c) { return c.text.rfind("Il manque", 0) == 0; });
    ASSERT_NE(reason, log.frame(1).end()) << "the refusal still shows";
    // The longest label, "Victoires remportées jusqu'ici par ce pilote :", has 46 characters once
    // 'é' is one byte, which makes 368 pixels. The refusal has to start beyond that.
    EXPECT_GT(reason->x, label->x + 8 * 46) << "right of the answer after the longest label";
}

TEST_F(SpokenGameTest, TheHangarsValuesMoveWithTheirLabels) {
    std::unique_ptr<Game> game = start("fr");
    FakePlatform::keyPress(2, SDLK_ESCAPE);
    FrameLog log;
    game->menu();
    const DrawCall* label = findText(log.frame(1), toCp437("Possède le bouclier :"));
    ASSERT_NE(label, nullptr);
    // "Non" may answer more than one question in the hangar, so the one on the label's own row is
    // picked by its y.
    const std::vector<DrawCall> answers = drawsWithText(log.frame(1), "Non");
    const auto onItsRow = std::find_if(answers.begin(), answers.end(),
                                       [label](const DrawCall& c) { return c.y == label->y; });
    ASSERT_NE(onItsRow, answers.end());
    const DrawCall* answer = &*onItsRow;
    EXPECT_EQ(answer->y, label->y);
    // "Possède le bouclier :" takes 21 cells, and one empty column puts the answer 22 cells, or
    // 176 pixels, right of the label's start.
    EXPECT_EQ(answer->x, label->x + 8 * 22) << "one column past the widest label";
}

TEST_F(SpokenGameTest, TheTenthWaveIsWrittenInFull) {
    // The flight below starts at wave 10, so the planet needs its files up to that number; the
    // fixture wrote just the first.
    for (int wave = 1; wave <= 10; ++wave) {
        writeWaveFile("Drift", wave, "drifter 10 0\n");
    }
    std::unique_ptr<Game> game = start("en");
    // Comes before rush, whose first frame must already show the tenth wave.
    game->prepareFlight(10, false);
    FakePlatform::keyPress(3, SDLK_ESCAPE);
    FrameLog log;
    game->rush("Drift");
    EXPECT_TRUE(hasText(log.frame(1), "Wave 10"));
}

// Whatever the system's language, a game that chose none (no setting, or
// never configured) shows and prints the game's own texts.
TEST_F(SpokenGameTest, WithNoLanguageChosenEveryTextIsTheGamesOwnUnderAnyLocale) {
    for (const char* locale : {"fr_FR.UTF-8", "en_US.UTF-8", "C"}) {
        const ScopedEnv lang("LANG", locale);
        // LC_ALL goes before LANG, so it is set as well; a value from the machine running the
        // tests would otherwise decide.
        const ScopedEnv all("LC_ALL", locale);
        // A game that was configured with no language and one that was never configured must show
        // the same texts, apart from the two rows checked at the end.
        for (const bool configured : {true, false}) {
            FakePlatform::reset();
            FakePlatform::setFrameLimit(kSafetyFrames);
            // No test step writes none.txt, so these settings hold no language.
            m_settings.load("none.txt");
            auto game = std::make_unique<Game>();
            if (configured) {
                game->configure(m_settings, false);
            }
            ASSERT_TRUE(game->init());
            EXPECT_FALSE(Language::chosen()) << locale;
            for (const PoEntry& message : readCatalogFile("korvath.pot")) {
                // With no language tr hands back the message itself, checked for each entry of the
                // template and not just for the texts on screen.
                EXPECT_EQ(tr(message.id.c_str()), message.id) << locale;
            }
            FakePlatform::keyPress(2, SDLK_ESCAPE);
            FrameLog log;
            game->menu();
            const DrawCall* cpu = findText(log.frame(1), "CPU needed :");
            ASSERT_NE(cpu, nullptr) << locale;
            // Fixed columns: without a language the labels keep their own places and are not laid
            // out by width as in the tests above.
            EXPECT_EQ(cpu->x, 50);
            const DrawCall* shield = findText(log.frame(1), "Possede le bouclier :");
            ASSERT_NE(shield, nullptr);
            EXPECT_TRUE(hasText(log.frame(1), "Non"));
            EXPECT_EQ(findText(log.frame(1), "Non")->x, 224);
            EXPECT_TRUE(hasText(log.frame(1), ": Inconnue"));
            // The program's own rows keep their texts as written too.
            EXPECT_EQ(hasText(log.frame(1), "Planetes gagnees, meilleur score et temps :"),
                      configured)
                << locale;
            // Comparing with configured checks both ways: the row is there after configure and
            // absent without it.
            EXPECT_EQ(hasText(log.frame(1), "F1 ou H : aide    N : nouveau pilote    O : options"),
                      configured)
                << locale;
        }
    }
}

// What the options screen calls: the language changes at once and stays.
TEST(LanguageChoice, ChoosingInTheGameSpeaksItAndKeepsItInTheSettings) {
    ScratchDir scratch;
    writeFile("settings.txt", "music = true\n");
    Settings settings;
    settings.load("settings.txt");
    // True means that the choice changed; the same choice again, further down, returns false.
    EXPECT_TRUE(chooseLanguage(settings, Language::Choice::French));
    EXPECT_EQ(Language::current(), "fr");
    EXPECT_EQ(Language::choice(), Language::Choice::French);
    EXPECT_STREQ(tr("Yes"), "Oui");
    // The new line is added at the end and the player's other setting is kept.
    EXPECT_EQ(readWhole("settings.txt"), "music = true\nlanguage = fr\n");
    EXPECT_FALSE(chooseLanguage(settings, Language::Choice::French)) << "no change";
    EXPECT_TRUE(chooseLanguage(settings, Language::Choice::None));
    EXPECT_FALSE(Language::chosen());
    EXPECT_STREQ(tr("Yes"), "Yes");
    // Going back to no language rewrites the line as "none" and does not delete it.
    EXPECT_EQ(readWhole("settings.txt"), "music = true\nlanguage = none\n");
}

TEST(WaveCounter, WithNoLanguageTheTenthWaveKeepsItsOneCharacter) {
    // With no language the message comes back with its %1 unfilled. This relies on earlier tests
    // having cleared the language.
    EXPECT_EQ(tr("Vague numero %1"), std::string("Vague numero %1"));
    ASSERT_TRUE(Language::use("fr"));
    // The French catalog shortens the game's own French text too: "Vague numero %1" turns into
    // "Vague %1", and the place takes both digits.
    EXPECT_EQ(trf("Vague numero %1", {"10"}), "Vague 10");
    ASSERT_TRUE(Language::use("en"));
    EXPECT_EQ(trf("Vague numero %1", {"10"}), "Wave 10");
    // A refused language leaves the one in use, here English, as it was.
    EXPECT_FALSE(Language::use("de")) << "no catalog: nothing changes";
    EXPECT_EQ(Language::current(), "en");
    // Clears the shared choice for the tests that run after this one.
    Language::use("");
    EXPECT_FALSE(Language::chosen());
}

} // namespace
