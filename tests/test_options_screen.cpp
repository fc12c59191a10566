// SPDX-License-Identifier: GPL-3.0-or-later
// The options screen: its rows and their values, each change written to the
// settings file at once with the rest of the file kept, the scales this
// screen takes, the rebinding of a control (the key it waits for taken by it
// alone), the clashes it shows and the game's own controls restored; in the
// game, O opens it over the hangar and the pause, and the hangar takes keys
// again only once Escape and Return are released. And the hangar's
// remembered selection across runs.

#include "Control/BindingText.h"
#include "Control/Bindings.h"
#include "Control/Controls.h"
#include "Control/Input.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "LogCapture.h"
#include "Screens/ActionLabels.h"
#include "Screens/HelpOverlay.h"
#include "Screens/OptionsScreen.h"
#include "Screens/PauseOverlay.h"
#include "Settings/Settings.h"
#include "TestSupport.h"
#include "Text/Language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the options screen two ways. The first fixture holds the screen itself, feeds it
// scheduled keys frame by frame, then compares row texts, bindings and the settings file on disk;
// the second runs the whole game, scheduling keys by frame number before a blocking menu() or
// rush() call and looking afterwards at what was drawn in given frames. Both lean on the fake
// platform's frame counter, so reset() comes before keys are scheduled and a key must be scheduled
// before the frame that reads it. Settings and bindings are shared with the code under test, which
// is why the tests can read changes straight from their own objects.
constexpr const char* kSettingsFile = "settings.txt";
// Two comments and a blank line surround the one setting, so that a rewrite which dropped or moved
// what the player typed would show. Its music volume equals the top of the range, which leaves
// Right nothing to raise.
constexpr const char* kPlayerFile = "# my own settings\n"
                                    "music_volume = 100\n"
                                    "\n"
                                    "# keep this one\n";

// The options screen read by keys through the fake platform, one poll and
// one flip a frame.
class OptionsScreenTest : public ::testing::Test {
protected:
    // Key names come from the platform's keyboard, which opens with its video.
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_Quit(); }

    void SetUp() override {
        FakePlatform::reset();
        // The file has to exist before the load, and the tests that compare it whole count on
        // nothing else having written to it. Settings a test changes after this, but before
        // open(), are those the rows start from.
        writeFile(kSettingsFile, kPlayerFile);
        m_settings.load(kSettingsFile);
    }

    // Builds a new screen over the fixture's settings and bindings and drops the one before, so a
    // reference returned by an earlier call is dead after the next. Calling it again in a loop
    // gives a screen whose selection is back on the first row.
    OptionsScreen& open(bool inMission = false, std::vector<double> scales = {1, 1.5, 2}) {
        OptionsScreen::Hooks hooks;
        // Records each window request as text and answers with m_windowTakes, read at the time of
        // the call. std::to_string writes a double with six decimals, so a windowed 1.25 is kept
        // as "0 1.250000".
        hooks.window = [this](bool fullscreen, double scale) {
            m_windows.push_back(std::to_string(fullscreen) + " " + std::to_string(scale));
            return m_windowTakes;
        };
        hooks.sound = [this] { ++m_soundCalls; };
        OptionsScreen::Place place;
        place.inMission = inMission;
        place.scales = std::move(scales);
        m_screen = std::make_unique<OptionsScreen>(m_settings, m_bindings, hooks, place);
        return *m_screen;
    }

    // One frame: the poll, the screen's update, the flip.
    void frame() {
        m_input.updateEvenements();
        m_controls.read();
        // The screen must answer true in each frame run through here, so this helper does not suit
        // a key that makes update() answer false; the closing by Escape is tested through the
        // whole game instead.
        EXPECT_TRUE(m_screen->update(m_controls));
        SDL_Flip(nullptr);
    }
    // A key pressed and released over two frames.
    void press(int key) {
        // frames() counts the frames done, which is also the number of the frame about to run, so
        // the key goes down in the very next poll. The second frame lets the release be read;
        // without it, the same key pressed again could pass for one still held.
        FakePlatform::keyPress(FakePlatform::frames(), key);
        frame();
        frame();
    }
    // Walks to a row with the Down key as a player would. A failed ASSERT leaves this helper
    // alone, not the test that called it, but it does keep the loop below from looking for a row
    // that does not exist.
    void select(const std::string& label) {
        const std::size_t row = m_screen->rowOf(label);
        ASSERT_LT(row, m_screen->rows().size()) << label;
        // Down is the one direction used, so a row above the selection is reached by going past
        // the last row to the first. Should that wrap go, the loop would not end for such a row.
        while (m_screen->selected() != row) {
            press(SDLK_DOWN);
        }
    }
    std::string shown(const std::string& label) const {
        return m_screen->rowText(m_screen->rowOf(label));
    }
    std::string bindRow(Action action) const {
        return m_screen->rowText(m_screen->rowOf(actionLabel(action)));
    }

    ScratchDir m_scratch;
    Settings m_settings;
    Bindings m_bindings = Bindings::defaults();
    Input m_input;
    // Built from the input and the bindings, so it must stay declared after both: members are
    // initialised in the order of their declaration, whatever the order of use.
    Controls m_controls{m_input, m_bindings};
    // Declared after the settings and bindings it works on, and so destroyed before them.
    std::unique_ptr<OptionsScreen> m_screen;
    std::vector<std::string> m_windows;
    bool m_windowTakes = true;
    int m_soundCalls = 0;
};

// The speed and the autofire are set before open(), to show that rows take the current values and
// not the defaults. The list fixes the order of the twelve settings rows too; the game tests below
// count on that number to reach a control's row.
TEST_F(OptionsScreenTest, TheRowsShowTheSettingsAsTheyAre) {
    m_settings.setGameSpeed(70);
    m_settings.setAutofire(true);
    OptionsScreen& screen = open();
    const std::vector<std::string> expected = {
        "Volume de la musique : 100",
        "Volume des effets : 100",
        "Son coupe : non",
        "Plein ecran : non",
        "Echelle de la fenetre : 1",
        "Aide : une fuite coute du blindage : non",
        "Aide : vitesse du jeu (%) : 70",
        "Aide : tir automatique : oui",
        "Aide : vaisseau invulnerable : non",
        "Aide : marque sur le coeur : non",
        "Retenir pilote, vaisseau et planete : non",
        "Langue : aucune",
    };
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(screen.rowText(k), expected[k]);
    }
    EXPECT_EQ(bindRow(Action::Launch), "Lancer la mission : Return");
    EXPECT_EQ(bindRow(Action::Options), "Options : O");
    // The row that restores the controls is the last one, after the settings and the controls; the
    // wrap test and the walks by label rely on no fixed number for it.
    EXPECT_EQ(screen.rowText(screen.rows().size() - 1), OptionsScreen::kDefaultsRow);
    EXPECT_EQ(screen.selected(), 0U);
    EXPECT_FALSE(screen.capturing());
}

// Left and Right go round auto, fr, en and none; each choice is spoken at
// once (the rows are drawn in it from the next frame) and written to the file.
TEST_F(OptionsScreenTest, TheLanguageRowSpeaksTheChoiceAtOnceAndKeepsIt) {
    OptionsScreen& screen = open();
    // Kept before any language is chosen, to be compared once the choice has gone round to none.
    // It differs from the French texts, which carry accents: "Son coupe" here, "Son coupé" in fr.
    const std::string designedFirst = screen.rowText(0);
    select("Langue");
    press(SDLK_RIGHT);
    EXPECT_EQ(Language::choice(), Language::Choice::Auto);
    EXPECT_NE(readFile(kSettingsFile).find("language = auto"), std::string::npos);
    press(SDLK_RIGHT);
    EXPECT_EQ(shown("Langue"), "Langue : fr");
    EXPECT_EQ(screen.rowText(0), "Volume de la musique : 100");
    EXPECT_EQ(screen.rowText(2), "Son coupé : non");
    EXPECT_NE(readFile(kSettingsFile).find("language = fr"), std::string::npos);
    press(SDLK_RIGHT);
    // The row is still found by the label "Langue" although it now reads "Language: en"; further
    // down it is found by "Language" as well. A lookup by label must therefore keep working after
    // the language has changed under it.
    EXPECT_EQ(shown("Langue"), "Language: en");
    EXPECT_EQ(screen.rowText(0), "Music volume: 100");
    EXPECT_EQ(bindRow(Action::Launch), "Launch the mission: Return");
    EXPECT_EQ(screen.statusLine(), "");
    EXPECT_NE(readFile(kSettingsFile).find("language = en"), std::string::npos);
    EXPECT_NE(readFile(kSettingsFile).find("# keep this one"), std::string::npos);
    press(SDLK_RIGHT);
    EXPECT_EQ(Language::choice(), Language::Choice::None);
    EXPECT_EQ(screen.rowText(0), designedFirst) << "none gives the game's own texts back";
    EXPECT_EQ(shown("Langue"), "Langue : aucune");
    press(SDLK_LEFT);
    EXPECT_EQ(shown("Language"), "Language: en") << "Left goes back the other way";
    // The choice is held by Language itself and not by the fixture, so it outlives this test. Left
    // on en, it would make the tests that follow read English rows.
    Language::choose(Language::Choice::None);
}

// Each change by Left, Right or Return, and the line the file then holds.
struct Change {
    const char* row;
    int key;
    const char* shown;
    const char* line;
};

// Each entry starts from the player's file loaded anew, with the switches off and the numbers at
// 100. A switch is turned on by Return, Left or Right alike, as the two entries for the mute and
// the Left on the invulnerable ship show; a number goes down by 10 on Left.
const Change kChanges[] = {
    {"Volume de la musique", SDLK_LEFT, "Volume de la musique : 90", "music_volume = 90"},
    {"Volume des effets", SDLK_LEFT, "Volume des effets : 90", "effects_volume = 90"},
    {"Son coupe", SDLK_RETURN, "Son coupe : oui", "mute = true"},
    {"Son coupe", SDLK_RIGHT, "Son coupe : oui", "mute = true"},
    {"Aide : une fuite coute du blindage", SDLK_RETURN, "Aide : une fuite coute du blindage : oui",
     "assist_escapes = true"},
    {"Aide : vitesse du jeu (%)", SDLK_LEFT, "Aide : vitesse du jeu (%) : 90", "game_speed = 90"},
    {"Aide : tir automatique", SDLK_RETURN, "Aide : tir automatique : oui", "autofire = true"},
    {"Aide : vaisseau invulnerable", SDLK_LEFT, "Aide : vaisseau invulnerable : oui",
     "invulnerable = true"},
    {"Aide : marque sur le coeur", SDLK_RETURN, "Aide : marque sur le coeur : oui",
     "heart_marker = true"},
    {"Retenir pilote, vaisseau et planete", SDLK_RETURN,
     "Retenir pilote, vaisseau et planete : oui", "remember_selection = true"},
};

TEST_F(OptionsScreenTest, EachChangeIsWrittenAtOnceAndTheFileKeepsTheRest) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.row);
        writeFile(kSettingsFile, kPlayerFile);
        // The load must bring back the defaults for what the file does not name. Two entries in a
        // row turn the mute on: if the first one's value stayed, the second would start from "oui"
        // and prove nothing.
        m_settings.load(kSettingsFile);
        open();
        select(change.row);
        press(change.key);
        EXPECT_EQ(shown(change.row), change.shown);
        const std::string file = readFile(kSettingsFile);
        // The newline in the search closes the value, so "music_volume = 90" cannot be found
        // inside a longer number such as 900.
        EXPECT_NE(file.find(std::string(change.line) + "\n"), std::string::npos) << file;
        // rfind with position 0 can match at the very start only, so this checks that the player's
        // first comment is still the first line and nothing was put above it.
        EXPECT_EQ(file.rfind("# my own settings\n", 0), 0U) << file;
        EXPECT_NE(file.find("\n# keep this one\n"), std::string::npos) << file;
        // And read back by a fresh start.
        Settings again;
        again.load(kSettingsFile);
        EXPECT_EQ(again.musicVolume(), m_settings.musicVolume());
        EXPECT_EQ(again.gameSpeed(), m_settings.gameSpeed());
        EXPECT_EQ(again.mute(), m_settings.mute());
        EXPECT_EQ(again.autofire(), m_settings.autofire());
        EXPECT_EQ(again.rememberSelection(), m_settings.rememberSelection());
    }
}

// The ends of a range stop a value and do not wrap it. A key that changes nothing must not call
// the sound hook either, so the number of calls is the number of real changes.
TEST_F(OptionsScreenTest, VolumesAndSpeedStayInTheirRangesAndTheSoundFollows) {
    open();
    press(SDLK_RIGHT);
    EXPECT_EQ(shown("Volume de la musique"), "Volume de la musique : 100");
    EXPECT_EQ(m_soundCalls, 0) << "no change, nothing to apply";
    // Two presses more than needed: from 100, ten steps of 10 reach 0, and the last two find
    // nothing to lower. Hence 10 sound calls and not 12.
    for (int k = 0; k < 12; ++k) {
        press(SDLK_LEFT);
    }
    EXPECT_EQ(m_settings.musicVolume(), 0);
    EXPECT_EQ(m_soundCalls, 10);
    select("Aide : vitesse du jeu (%)");
    // From 100, five steps reach 50, the lowest speed, and the other three are without effect. The
    // Right that follows gives 60, which shows that the extra presses were not stored up.
    for (int k = 0; k < 8; ++k) {
        press(SDLK_LEFT);
    }
    EXPECT_EQ(m_settings.gameSpeed(), 50);
    press(SDLK_RIGHT);
    EXPECT_EQ(m_settings.gameSpeed(), 60);
}

TEST_F(OptionsScreenTest, OnlyTheScalesThatFitTheScreenAreOffered) {
    // 1280x720 doubled is 2560x1440: a 1600x900 screen takes 1.25 at most.
    EXPECT_EQ(OptionsScreen::scaleChoices(1600, 900), (std::vector<double>{1, 1.25}));
    EXPECT_EQ(OptionsScreen::scaleChoices(2600, 1500),
              (std::vector<double>{1, 1.25, 1.5, 1.75, 2}));
    // Even a screen smaller than 1280x720 is offered scale 1, so the list is not empty and the row
    // has a value to show.
    EXPECT_EQ(OptionsScreen::scaleChoices(800, 600), (std::vector<double>{1}));
    EXPECT_EQ(OptionsScreen::scaleChoices(0, 0).size(), 13U) << "an unknown screen takes any";

    // The first Right goes from 1 to 1.25, the last choice; the second has nowhere to go and must
    // not reach the window hook, so one request is recorded for two presses.
    open(false, OptionsScreen::scaleChoices(1600, 900));
    select("Echelle de la fenetre");
    press(SDLK_RIGHT);
    press(SDLK_RIGHT);
    EXPECT_EQ(shown("Echelle de la fenetre"), "Echelle de la fenetre : 1.25");
    EXPECT_EQ(m_windows, (std::vector<std::string>{"0 1.250000"})) << "no scale past the screen";
    EXPECT_NE(readFile(kSettingsFile).find("scale = 1.25\n"), std::string::npos);
    press(SDLK_LEFT);
    EXPECT_EQ(m_settings.scale(), 1.0);
}

// On a screen where only the first scale fits, Left and Right on the scale
// change nothing: the line under the rows names the scales that fit, so the
// key is not taken for a fault.
TEST_F(OptionsScreenTest, TheScaleRowNamesTheScalesThatFitTheScreen) {
    // The tighter of the two sides decides. On 1280x800 the height would allow 800 / 720, about
    // 1.11, but the width allows exactly 1; on 2600x1500 both sides pass 2 and neither reaches
    // 2.25.
    const struct {
        int w;
        int h;
        const char* note;
    } cases[] = {
        {1280, 800, "Echelles qui tiennent sur cet ecran : 1"},
        {1600, 900, "Echelles qui tiennent sur cet ecran : 1, 1.25"},
        {2600, 1500, "Echelles qui tiennent sur cet ecran : 1, 1.25, 1.5, 1.75, 2"},
    };
    for (const auto& c : cases) {
        OptionsScreen& screen = open(false, OptionsScreen::scaleChoices(c.w, c.h));
        EXPECT_EQ(screen.statusLine(), "") << "not on the first row";
        select("Echelle de la fenetre");
        EXPECT_EQ(screen.statusLine(), c.note) << c.w << "x" << c.h;
        // statusLine() is only the text; lines() is what gets drawn. Both are checked, since a
        // note that is computed but left out of the lines would not be seen by the player.
        const std::vector<OptionsScreen::Line> lines = screen.lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&c](const OptionsScreen::Line& line) {
            return line.text == c.note;
        })) << "the note is drawn";
        press(SDLK_DOWN);
        EXPECT_EQ(screen.statusLine(), "") << "the next row has no note";
    }
}

TEST_F(OptionsScreenTest, AScaleTooLargeForTheScreenShowsAsTheLargestThatFits) {
    // Set before the screen opens, as a file written for a larger screen would do. The scale is
    // not among the choices, so the row shows the nearest one below it, here 1.25.
    m_settings.setScale(4);
    open(false, OptionsScreen::scaleChoices(1600, 900));
    EXPECT_EQ(shown("Echelle de la fenetre"), "Echelle de la fenetre : 1.25");
}

// The hook is asked first and its answer decides. On false the row goes back to, or stays on, the
// old value and the file is compared whole, so not even an unchanged setting may be written into
// it.
TEST_F(OptionsScreenTest, AWindowModeRefusedIsNotSaved) {
    m_windowTakes = false;
    open();
    select("Plein ecran");
    press(SDLK_RETURN);
    EXPECT_EQ(m_windows, (std::vector<std::string>{"1 1.000000"}));
    EXPECT_EQ(shown("Plein ecran"), "Plein ecran : non");
    EXPECT_EQ(readFile(kSettingsFile), kPlayerFile);
}

TEST_F(OptionsScreenTest, ControlsRowWaitsForAKeyThatReplacesItsKeysAndKeepsThePad) {
    OptionsScreen& screen = open();
    select(actionLabel(Action::FireDisper));
    // The Return that chose the row, held on, is no press: nothing is bound
    // until a new one.
    FakePlatform::keyDown(FakePlatform::frames(), SDLK_RETURN);
    frame();
    ASSERT_TRUE(screen.capturing());
    // While it waits, the screen claims the whole keyboard and refuses to be closed by the leave
    // key. That is what lets Escape or F11 be bound like other keys.
    EXPECT_TRUE(screen.takesEveryKey());
    EXPECT_FALSE(screen.closesOnLeave());
    EXPECT_EQ(screen.statusLine(), "Appuyer sur la touche, le bouton ou la commande pour : Disper");
    frame();
    frame();
    FakePlatform::keyUp(FakePlatform::frames(), SDLK_RETURN);
    frame();
    EXPECT_TRUE(screen.capturing());
    press(SDLK_f);
    EXPECT_FALSE(screen.capturing());
    // The new key takes the place of the keyboard bindings and stands first; the pad button is
    // kept after it. The settings text follows the same order, with a comma between bindings.
    EXPECT_EQ(m_bindings.of(Action::FireDisper),
              (std::vector<Binding>{keyBinding(SDLK_f), padButtonBinding(2)}));
    EXPECT_EQ(m_settings.binding("bind_fire_disper"), "key f, pad button 2");
    EXPECT_NE(readFile(kSettingsFile).find("bind_fire_disper = key f, pad button 2\n"),
              std::string::npos);
    // Read back at the next start as the same controls.
    std::vector<Binding> read;
    std::string why;
    // The text must parse back to the same list in the same order, since the comparison below is
    // between vectors. On a refusal, the parser's reason is printed.
    ASSERT_TRUE(BindingText::parse(m_settings.binding("bind_fire_disper"), read, why)) << why;
    EXPECT_EQ(read, m_bindings.of(Action::FireDisper));
}

TEST_F(OptionsScreenTest, EscapeAndTheMouseAreTakenByTheWaitAlone) {
    OptionsScreen& screen = open();
    select(actionLabel(Action::FireGun));
    press(SDLK_RETURN);
    press(SDLK_ESCAPE);
    EXPECT_FALSE(screen.capturing());
    EXPECT_EQ(m_bindings.of(Action::FireGun).front(), keyBinding(SDLK_ESCAPE));
    // Escape is now the gun's and still the way back to the base: a clash.
    EXPECT_EQ(screen.statusLine(), "Conflit avec : Quitter, rentrer a la base");
    // Return still chooses the row after Escape has been bound, so a second wait can begin. The
    // mouse button then replaces the key, for keyboard and mouse bindings are replaced together
    // while pad button 0 stays, and the clash goes with the Escape that caused it.
    press(SDLK_RETURN);
    FakePlatform::mouseClick(FakePlatform::frames(), SDL_BUTTON_MIDDLE, 10, 10);
    frame();
    frame();
    EXPECT_EQ(m_bindings.of(Action::FireGun),
              (std::vector<Binding>{mouseBinding(SDL_BUTTON_MIDDLE), padButtonBinding(0)}));
    EXPECT_EQ(screen.statusLine(), "");
}

// A key may serve two actions as long as they are not read on the same screen. Up does so by
// default and is no clash; Space given to Disper is one, as it already fires all the weapons in
// the same mission.
TEST_F(OptionsScreenTest, AClashIsShownInRedOnlyWithinOneScreen) {
    OptionsScreen& screen = open();
    // Up is the hangar's previous planet and the mission's climb: no clash.
    EXPECT_EQ(bindRow(Action::SteerUp), "Monter : Up, W");
    select(actionLabel(Action::SteerUp));
    EXPECT_EQ(screen.statusLine(), "");
    select(actionLabel(Action::FireDisper));
    press(SDLK_RETURN);
    press(SDLK_SPACE);
    EXPECT_EQ(screen.statusLine(), "Conflit avec : Toutes les armes");
    // Moves the selection off the Disper row, so the colour is checked on a row marked for its
    // clash and not for being selected. Both sides of the clash must be red, not just the one last
    // changed.
    press(SDLK_DOWN);
    bool redDisper = false;
    bool redAll = false;
    for (const OptionsScreen::Line& line : screen.lines()) {
        const bool red = line.colour.r == 255 && line.colour.g == 0 && line.colour.b == 0;
        redDisper = redDisper || (red && line.text == "  Disper : Space");
        redAll = redAll || (red && line.text == "  Toutes les armes : Space");
    }
    EXPECT_TRUE(redDisper);
    EXPECT_TRUE(redAll);
}

TEST_F(OptionsScreenTest, DefaultsPutBackEveryControlAndTheFileSaysSo) {
    writeFile(kSettingsFile, std::string(kPlayerFile) + "bind_pause = key k\n");
    m_settings.load(kSettingsFile);
    // Loading the settings does not touch the fixture's bindings, which are a separate object, so
    // the file's "key k" is bound by hand. The screen then starts with a control changed in an
    // earlier run, besides the one the test changes itself.
    m_bindings.clear(Action::Pause);
    m_bindings.bind(Action::Pause, keyBinding(SDLK_k));
    OptionsScreen& screen = open();
    select(actionLabel(Action::FireAll));
    press(SDLK_RETURN);
    press(SDLK_x);
    EXPECT_EQ(bindRow(Action::FireAll), "Toutes les armes : X");
    select(OptionsScreen::kDefaultsRow);
    press(SDLK_RETURN);
    EXPECT_FALSE(screen.capturing());
    EXPECT_EQ(bindRow(Action::FireAll), "Toutes les armes : Space");
    EXPECT_EQ(bindRow(Action::Pause), "Pause : P, Pause");
    // The cast needs the actions to be numbered from 0 to kActionCount - 1 without a gap.
    // Comparing the whole lists covers the pad and mouse bindings that the row texts above do not
    // show.
    for (std::size_t k = 0; k < kActionCount; ++k) {
        const Action action = static_cast<Action>(k);
        EXPECT_EQ(m_bindings.of(action), Bindings::defaults().of(action)) << actionName(action);
    }
    const std::string file = readFile(kSettingsFile);
    // The restored controls are written out in full, over the old line for the pause. Had only the
    // bindings in memory been reset, "bind_pause = key k" would come back at the next start.
    EXPECT_NE(file.find("bind_pause = key p, key pause\n"), std::string::npos) << file;
    EXPECT_NE(file.find("bind_fire_all = key space, pad button 7\n"), std::string::npos) << file;
}

// Over a mission, both ways of changing a control, a control's own row and the row of the
// defaults, answer with the same message and start no wait. The refusal covers the controls only:
// the volume still goes from 100 to 90.
TEST_F(OptionsScreenTest, OverTheMissionTheControlsAreNotChanged) {
    OptionsScreen& screen = open(true);
    select(actionLabel(Action::Pause));
    press(SDLK_RETURN);
    EXPECT_FALSE(screen.capturing());
    EXPECT_EQ(screen.statusLine(), OptionsScreen::kNoRebindingHere);
    select(OptionsScreen::kDefaultsRow);
    press(SDLK_RETURN);
    EXPECT_EQ(screen.statusLine(), OptionsScreen::kNoRebindingHere);
    // The settings still change.
    select("Volume des effets");
    press(SDLK_LEFT);
    EXPECT_EQ(m_settings.effectsVolume(), 90);
}

TEST_F(OptionsScreenTest, UpFromTheFirstRowGoesToTheLast) {
    OptionsScreen& screen = open();
    press(SDLK_UP);
    EXPECT_EQ(screen.selected(), screen.rows().size() - 1);
    press(SDLK_DOWN);
    EXPECT_EQ(screen.selected(), 0U);
}

// The lines are compared whole, with their two leading spaces, and the option key is listed once
// for the hangar and once for the pause.
TEST_F(OptionsScreenTest, TheHelpNamesTheKeyOfTheOptions) {
    const HelpOverlay help(m_bindings, false, "Saves");
    std::vector<std::string> texts;
    for (const HelpOverlay::Line& line : help.lines()) {
        texts.push_back(line.text);
    }
    for (const char* line : {"  Options : O", "  Options (en pause) : O"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
    }
}

// The settings the options screen adds, as a player may write them.
struct SettingLine {
    const char* line;
    // The speed expected after the load; 100 where the line sets something else, as that is the
    // default.
    int speed;
    bool autofire;
    const char* pilot;
    const char* message; // on standard error, empty for none
};

// 50 is accepted in silence, while 40 and 101 are brought to the nearer bound with a message that
// names the file, the line and the value used. Spaces around a name are dropped but the one inside
// "Ace Two" is kept.
const SettingLine kSettingLines[] = {
    {"game_speed = 75", 75, false, "", ""},
    {"game_speed = 50", 50, false, "", ""},
    {"game_speed = 40", 50, false, "", "settings.txt:1: game_speed \"40\" is below 50, using 50\n"},
    {"game_speed = 101", 100, false, "",
     "settings.txt:1: game_speed \"101\" is above 100, using 100\n"},
    {"autofire = yes", 100, true, "", ""},
    {"last_pilot =   Ace Two  ", 100, false, "Ace Two", ""},
};

TEST_F(OptionsScreenTest, TheNewSettingsReadAsWrittenOrAsTheirDefault) {
    for (const SettingLine& entry : kSettingLines) {
        SCOPED_TRACE(entry.line);
        writeFile(kSettingsFile, std::string(entry.line) + "\n");
        // Must exist before the load to catch what it reports. The text is compared whole, so an
        // empty expectation means that no message at all was printed.
        LogCapture log;
        Settings settings;
        settings.load(kSettingsFile);
        EXPECT_EQ(settings.gameSpeed(), entry.speed);
        EXPECT_EQ(settings.autofire(), entry.autofire);
        EXPECT_EQ(settings.lastPilot(), entry.pilot);
        EXPECT_EQ(log.take(), entry.message);
    }
}

TEST_F(OptionsScreenTest, ARememberedNameIsWrittenInPlaceAndABadOneIsRefused) {
    writeFile(kSettingsFile, "# mine\nlast_ship = Old\nmute = true\n");
    Settings settings;
    settings.load(kSettingsFile);
    // The setters answer whether the value changed. An existing line is rewritten where it stands,
    // and a setting the file does not have yet is added at the end, as the exact text below shows.
    EXPECT_TRUE(settings.setLastShip("New One"));
    EXPECT_FALSE(settings.setLastShip("New One")) << "no change, no write";
    EXPECT_TRUE(settings.setLastPilot("Ace"));
    EXPECT_EQ(readFile(kSettingsFile),
              "# mine\nlast_ship = New One\nmute = true\nlast_pilot = Ace\n");
    LogCapture log;
    // These two names could not be read back as given: a newline would split the entry into two
    // lines, and the leading space would be trimmed by the load. They are refused, the old value
    // stays and the log says so.
    EXPECT_FALSE(settings.setLastLevel("two\nlines"));
    EXPECT_FALSE(settings.setLastLevel(" padded"));
    EXPECT_EQ(settings.lastLevel(), "");
    EXPECT_NE(log.take().find("cannot keep last_level"), std::string::npos);
    // Unlike a bad name, a number out of range is corrected and kept: 10 becomes 50, and the
    // answer is true because 50 differs from the 100 it had.
    EXPECT_EQ(settings.setGameSpeed(10), true);
    EXPECT_EQ(settings.gameSpeed(), 50) << "brought into its range";
}

// The game as the program configures it, its settings in a file.
class OptionsGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        // A key scheduled wrongly could leave menu() or rush() waiting without end. The limit
        // stops such a run and TearDown() turns it into a failure; the tests here need a few
        // hundred frames at most.
        FakePlatform::setFrameLimit(3000);
        // Three of each kind, so that the first, second and third can be told apart when a
        // selection is remembered. The levels carry "> " in their index, and menu() returns them
        // with it, while rush() and the settings use the bare name.
        writeIndex("Levels", {"> Alpha", "First.", "> Beta", "Second.", "> Gamma"});
        writeIndex("Saves", {"Ace", "Bob", "Cid"});
        writePilot("Ace", pilotSave(100000, 0, true, "11111111"));
        writePilot("Bob", pilotSave(100000, 0, true, "11111111"));
        writePilot("Cid", pilotSave(100000, 0, true, "11111111"));
        writeIndex("Ships", {"Gunner", "Cutter", "Dart"});
        writePlayerShip("Gunner", {"[-m"});
        writePlayerShip("Cutter", {"[|m"});
        writePlayerShip("Dart", {"[-m", "[-#"});
        for (const char* planet : {"Alpha", "Beta", "Gamma"}) {
            writeEnemyShip(planet, "scout", {"m[-"});
            writeWaveFile(planet, 1, "scout 50 0\n");
        }
    }
    void TearDown() override { EXPECT_FALSE(FakePlatform::frameLimitHit()); }

    Game& start(bool configured = true, const std::string& settingsText = "") {
        // An empty text leaves the file as it is, which is how a second start() reads what the
        // first run wrote. A test that wants a file without settings must therefore pass
        // something, such as a comment.
        if (!settingsText.empty()) {
            writeFile(kSettingsFile, settingsText);
        }
        m_settings = std::make_unique<Settings>();
        m_settings->load(kSettingsFile);
        m_game = std::make_unique<Game>();
        // Without configure() the game has no settings to change, and the options key must then do
        // nothing.
        if (configured) {
            m_game->configure(*m_settings, false);
        }
        EXPECT_TRUE(m_game->init());
        return *m_game;
    }

    static bool optionsShown(const std::vector<DrawCall>& calls) {
        return hasText(calls, OptionsScreen::kTitle);
    }
    static std::string shownShip(const std::vector<DrawCall>& calls) {
        return textAt(calls, 50, 50);
    }
    static std::string shownPilot(const std::vector<DrawCall>& calls) {
        return textAt(calls, 50, 360);
    }
    static std::string shownLevel(const std::vector<DrawCall>& calls) {
        return textAt(calls, 640, 50);
    }
    // Finds a text by the exact place it is drawn at, and gives the first one there, or an empty
    // string if nothing was drawn at that point. The three helpers above depend on the hangar's
    // layout, so moving a name on the screen means changing its coordinates here.
    static std::string textAt(const std::vector<DrawCall>& calls, int x, int y) {
        for (const DrawCall& call : calls) {
            if (call.x == x && call.y == y) {
                return call.text;
            }
        }
        return "";
    }

    ScratchDir m_scratch;
    // Shared with the game, so the tests read here what was changed from inside it. Declared
    // before the game, so at the end of a test the game is destroyed first.
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<Game> m_game;
};

TEST_F(OptionsGameTest, OOpensTheOptionsOverTheHangarAndEscapeClosesThem) {
    Game& game = start();
    // The keys are all scheduled in advance, because menu() runs its own frames and returns only
    // on a choice. The frames inspected lie a little after each key, 5 for the key of frame 3, to
    // leave the screen time to be drawn.
    FakePlatform::keyPress(3, SDLK_o);
    FakePlatform::keyPress(10, SDLK_ESCAPE);
    FakePlatform::keyPress(20, SDLK_ESCAPE);
    FrameLog log;
    EXPECT_EQ(game.menu(), "Quit");
    EXPECT_FALSE(optionsShown(log.frame(2)));
    EXPECT_TRUE(optionsShown(log.frame(5)));
    EXPECT_FALSE(optionsShown(log.frame(12)));
    // Frames are counted from 0, so an Escape read in frame 20 ends the run with 21 frames done.
    // Had the first Escape quit as well, the count would be 11.
    EXPECT_EQ(FakePlatform::frames(), 21U) << "the second Escape quits, not the first";
}

TEST_F(OptionsGameTest, AGameNeverConfiguredHasNoOptions) {
    Game& game = start(false);
    FakePlatform::keyPress(3, SDLK_o);
    FakePlatform::keyPress(10, SDLK_ESCAPE);
    FrameLog log;
    EXPECT_EQ(game.menu(), "Quit");
    for (const std::vector<DrawCall>& frame : log.frames()) {
        EXPECT_FALSE(optionsShown(frame));
    }
    // With no options to close, the Escape of frame 10 goes straight to the hangar and quits.
    EXPECT_EQ(FakePlatform::frames(), 11U);
}

TEST_F(OptionsGameTest, AHeldEscapeDoesNotQuitNorAHeldReturnLaunch) {
    Game& game = start();
    FakePlatform::keyPress(3, SDLK_o);
    // Escape closes the options and is held on for a long while.
    FakePlatform::keyDown(10, SDLK_ESCAPE);
    FakePlatform::keyUp(60, SDLK_ESCAPE);
    // Reopened; Return toggles the music's row... held on, then Escape.
    FakePlatform::keyPress(70, SDLK_o);
    FakePlatform::keyDown(80, SDLK_RETURN);
    // Escape closes the options while Return is still down, and is itself released long before it.
    // The hangar must wait for both keys: if it watched Escape alone, the Return held until frame
    // 140 would launch a mission.
    FakePlatform::keyPress(85, SDLK_ESCAPE);
    FakePlatform::keyUp(140, SDLK_RETURN);
    FakePlatform::keyPress(150, SDLK_ESCAPE);
    FrameLog log;
    EXPECT_EQ(game.menu(), "Quit") << "no launch on the held Return";
    EXPECT_FALSE(optionsShown(log.frame(20)));
    EXPECT_TRUE(optionsShown(log.frame(75)));
    EXPECT_FALSE(optionsShown(log.frame(90)));
    EXPECT_EQ(FakePlatform::frames(), 151U) << "only the Escape after the releases quits";
}

TEST_F(OptionsGameTest, ADesktopKeyPressedForARebindingIsTheRebindingsAlone) {
    Game& game = start();
    FakePlatform::keyPress(3, SDLK_o);
    // Down to the mute control's row: twelve settings, then the controls.
    const unsigned muteRow = 12 + static_cast<unsigned>(actionIndex(Action::Mute));
    unsigned frame = 5;
    // One press every two frames, so each is released before the next. The loop leaves frame at 5
    // + 2 * muteRow, the point from which the later keys are counted.
    for (unsigned k = 0; k < muteRow; ++k, frame += 2) {
        FakePlatform::keyPress(frame, SDLK_DOWN);
    }
    FakePlatform::keyPress(frame + 2, SDLK_RETURN);
    FakePlatform::keyPress(frame + 6, SDLK_F11);
    // By now the wait is over, so this Escape closes the options and the next one quits. If F11
    // had not ended the wait, this one would have been bound instead, and the count of frames
    // would not match.
    FakePlatform::keyPress(frame + 10, SDLK_ESCAPE);
    FakePlatform::keyPress(frame + 14, SDLK_ESCAPE);
    EXPECT_EQ(game.menu(), "Quit");
    EXPECT_EQ(m_settings->binding("bind_mute"), "key f11");
    EXPECT_FALSE(m_settings->fullscreen()) << "F11 went to the rebinding, not the window";
    EXPECT_EQ(FakePlatform::frames(), frame + 15);
}

TEST_F(OptionsGameTest, AControlReboundInTheHangarIsUsedInTheMission) {
    Game& game = start();
    FakePlatform::keyPress(3, SDLK_o);
    const unsigned pauseRow = 12 + static_cast<unsigned>(actionIndex(Action::Pause));
    unsigned frame = 5;
    for (unsigned k = 0; k < pauseRow; ++k, frame += 2) {
        FakePlatform::keyPress(frame, SDLK_DOWN);
    }
    FakePlatform::keyPress(frame + 2, SDLK_RETURN);
    FakePlatform::keyPress(frame + 6, SDLK_k);
    FakePlatform::keyPress(frame + 10, SDLK_ESCAPE);
    // The Escape four frames earlier has been released by then, so the hangar takes this Return as
    // a new press and launches the first level.
    FakePlatform::keyPress(frame + 14, SDLK_RETURN);
    EXPECT_EQ(game.menu(), "> Alpha");
    EXPECT_EQ(m_settings->binding("bind_pause"), "key k");
    // In the mission: P no longer pauses, K does.
    const unsigned first = FakePlatform::frames();
    FakePlatform::keyPress(first + 5, SDLK_p);
    FakePlatform::keyPress(first + 20, SDLK_k);
    FakePlatform::keyPress(first + 40, SDLK_ESCAPE);
    FrameLog log;
    game.rush("Alpha");
    // P is pressed at 5 and looked for at 12, before K is pressed at 20, so a pause seen at 30 can
    // come from K alone.
    EXPECT_FALSE(hasText(log.frame(first + 12), PauseOverlay::kBanner));
    EXPECT_TRUE(hasText(log.frame(first + 30), PauseOverlay::kBanner));
}

TEST_F(OptionsGameTest, OverThePauseTheOptionsGiveThePauseBack) {
    Game& game = start();
    FakePlatform::keyPress(2, SDLK_RETURN);
    EXPECT_EQ(game.menu(), "> Alpha");
    const unsigned first = FakePlatform::frames();
    FakePlatform::keyPress(first + 5, SDLK_o); // no pause yet: nothing
    FakePlatform::keyPress(first + 10, SDLK_p);
    FakePlatform::keyPress(first + 15, SDLK_o);
    // The options open on their first row, the music volume, so one Left takes it from 100 to 90.
    // Reading 90 afterwards also proves that the O pressed over the pause did open them.
    FakePlatform::keyPress(first + 20, SDLK_LEFT);
    FakePlatform::keyDown(first + 25, SDLK_ESCAPE);
    FakePlatform::keyUp(first + 40, SDLK_ESCAPE);
    FakePlatform::keyPress(first + 50, SDLK_ESCAPE);
    FrameLog log;
    game.rush("Alpha");
    EXPECT_FALSE(optionsShown(log.frame(first + 8)));
    EXPECT_TRUE(optionsShown(log.frame(first + 18)));
    // The options are drawn in place of the pause's banner, not together with it. The banner is
    // back at frame 30 while Escape is still down, so the held key closed the options but did not
    // leave the pause.
    EXPECT_FALSE(hasText(log.frame(first + 18), PauseOverlay::kBanner));
    EXPECT_TRUE(hasText(log.frame(first + 30), PauseOverlay::kBanner));
    EXPECT_FALSE(optionsShown(log.frame(first + 30)));
    EXPECT_EQ(m_settings->musicVolume(), 90);
    EXPECT_EQ(FakePlatform::frames(), first + 51) << "the held Escape left nothing";
}

// Steps the hangar to the second ship, the third pilot and the second
// planet, then quits.
void selectAndQuit(Game& game) {
    // The ship moves with Right, the pilot with d and the planet with Down, each press two frames
    // after the last so the key is released in between; the two d presses would otherwise run
    // together.
    FakePlatform::keyPress(3, SDLK_RIGHT);
    FakePlatform::keyPress(5, SDLK_d);
    FakePlatform::keyPress(7, SDLK_d);
    FakePlatform::keyPress(9, SDLK_DOWN);
    FakePlatform::keyPress(12, SDLK_ESCAPE);
    EXPECT_EQ(game.menu(), "Quit");
}

TEST_F(OptionsGameTest, TheRememberedSelectionOpensTheNextRunWhereTheLastLeft) {
    // The selection is written when the hangar is left by quitting; the launch is covered by a
    // later test. The level is stored without the "> " it is shown with.
    selectAndQuit(start(true, "remember_selection = true\n"));
    const std::string file = readFile(kSettingsFile);
    EXPECT_NE(file.find("last_pilot = Cid\n"), std::string::npos) << file;
    EXPECT_NE(file.find("last_ship = Cutter\n"), std::string::npos) << file;
    EXPECT_NE(file.find("last_level = Beta\n"), std::string::npos) << file;
    // Puts the frame counter back to 0, so the frames below are those of the second run. Looking
    // at its frame 0 shows that the names are in place from the first drawing, before a key is
    // read.
    FakePlatform::reset();
    FakePlatform::keyPress(3, SDLK_ESCAPE);
    FrameLog log;
    EXPECT_EQ(start().menu(), "Quit");
    EXPECT_EQ(shownShip(log.frame(0)), "Cutter");
    EXPECT_EQ(shownPilot(log.frame(0)), "Cid");
    EXPECT_EQ(shownLevel(log.frame(0)), "> Beta");
}

TEST_F(OptionsGameTest, WithoutTheSettingEachRunOpensOnTheFirstOfEach) {
    // The comment serves as a non-empty text, so the file is really written, yet it sets nothing.
    // The selection moves as in the test above, and the file must still come out unchanged to the
    // last character.
    selectAndQuit(start(true, "# nothing to remember\n"));
    EXPECT_EQ(readFile(kSettingsFile), "# nothing to remember\n") << "nothing written";
    FakePlatform::reset();
    FakePlatform::keyPress(3, SDLK_ESCAPE);
    FrameLog log;
    EXPECT_EQ(start().menu(), "Quit");
    EXPECT_EQ(shownShip(log.frame(0)), "Gunner");
    EXPECT_EQ(shownPilot(log.frame(0)), "Ace");
    EXPECT_EQ(shownLevel(log.frame(0)), "> Alpha");
}

TEST_F(OptionsGameTest, ANameNoLongerThereFallsBackToTheFirst) {
    FakePlatform::keyPress(3, SDLK_ESCAPE);
    FrameLog log;
    // Each name is looked up on its own: the pilot Bob exists and is kept, while the missing ship
    // and level fall back to the first of their lists without taking the pilot with them.
    Game& game = start(true, "remember_selection = true\nlast_pilot = Bob\nlast_ship = Gone\n"
                             "last_level = Nowhere\n");
    EXPECT_EQ(game.menu(), "Quit");
    EXPECT_EQ(shownShip(log.frame(0)), "Gunner");
    EXPECT_EQ(shownPilot(log.frame(0)), "Bob");
    EXPECT_EQ(shownLevel(log.frame(0)), "> Alpha");
}

TEST_F(OptionsGameTest, TheSelectionIsKeptAtLaunchAndTheRunsLaterHangarsKeepTheirOwn) {
    Game& game = start(true, "remember_selection = true\n");
    FakePlatform::keyPress(3, SDLK_DOWN);
    FakePlatform::keyPress(6, SDLK_RETURN);
    EXPECT_EQ(game.menu(), "> Beta");
    EXPECT_EQ(m_settings->lastLevel(), "Beta");
    // A later hangar of the same run stays where the player left it, even
    // after the file changed under it.
    m_settings->setLastLevel("Gamma");
    // The number of the second hangar's first frame, so the check below sees what it opens on and
    // not a place reached by later keys.
    const unsigned next = FakePlatform::frames();
    FakePlatform::keyPress(next + 3, SDLK_ESCAPE);
    FrameLog log;
    EXPECT_EQ(game.menu(), "Quit");
    EXPECT_EQ(shownLevel(log.frame(next)), "> Beta");
}

} // namespace
