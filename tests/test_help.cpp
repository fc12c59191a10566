// SPDX-License-Identifier: GPL-3.0-or-later
// The help and the lines under "GAME OVER": the help lists the controls as
// they are bound now (a rebound key shows its new name; the pad only when one
// is connected), the rules of winning and losing, and where the saves live;
// F1 or H closes it. Under a lost mission's banner, what to do and why.

#include "Control/Bindings.h"
#include "Control/Controls.h"
#include "Control/Input.h"
#include "DrawnFrame.h"
#include "FakePlatform.h"
#include "Screens/GameOverPrompt.h"
#include "Screens/HelpOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Each test builds a HelpOverlay from a Bindings, a flag for a connected pad and the path of the
// saves folder, then checks the lines it reports. The layout test goes on to capture the drawn
// text, and the closing test feeds key presses through Input and Controls. SDL's video is opened
// once for the whole suite, while the fake platform is reset before each test.
class HelpTest : public ::testing::Test {
protected:
    // Key names come from the platform's keyboard, which opens with its video.
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_Quit(); }
    void SetUp() override { FakePlatform::reset(); }

    // Keeps the text of each line, in the overlay's own order, so that tests can search the
    // wording without knowing the layout.
    static std::vector<std::string> texts(const HelpOverlay& help) {
        std::vector<std::string> out;
        for (const HelpOverlay::Line& line : help.lines()) {
            out.push_back(line.text);
        }
        return out;
    }
    // Compares whole lines, indent included: "  Disper : E" is not found in "  Disper : E, F". A
    // check that a line is absent therefore says nothing about longer lines that begin the same
    // way.
    static bool shows(const HelpOverlay& help, const std::string& text) {
        const std::vector<std::string> all = texts(help);
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    // GoogleTest makes a new fixture object for each test, so a test can rebind keys here without
    // changing what the next one sees.
    Bindings m_bindings = Bindings::defaults();
};

TEST_F(HelpTest, TheControlsAreListedAsTheyAreBound) {
    const HelpOverlay help(m_bindings, false, "/home/ace/.local/share/korvath/Saves");
    // A control's line is two spaces, the action, " : ", then its bindings joined by ", ". One key
    // may serve several actions: Down picks the next planet and also steers down, and both lines
    // must show it.
    for (const char* line : {
             "  Lancer la mission : Return",
             "  Vaisseau suivant : Right",
             "  Pilote precedent : A, Q",
             "  Planete suivante : Down",
             "  Clic sur un panneau, suivant : clic gauche",
             "  Quitter le jeu : Escape",
             "  Nouveau pilote : N",
             "  Gun : clic gauche",
             "  Cutter : clic droit",
             "  Disper : E",
             "  Sniper Rifle : Y",
             "  Monter : Up, W",
             "  Descendre : Down, S",
             "  Toutes les armes : Space",
             "  Pause : P, Pause",
             "  Rentrer a la base : Escape",
             "  Aide : F1, H",
             "  Plein ecran : F11",
             "F1, H ou Escape : fermer l'aide",
         }) {
        EXPECT_TRUE(shows(help, line)) << line;
    }
}

TEST_F(HelpTest, AReboundKeyShowsItsNewName) {
    // bind() adds to what an action already has, so the old key has to be cleared first or E would
    // still be listed beside F.
    m_bindings.clear(Action::FireDisper);
    m_bindings.bind(Action::FireDisper, keyBinding(SDLK_f));
    // Bound without a clear, so Return stays and the middle click is listed after it.
    m_bindings.bind(Action::Launch, mouseBinding(SDL_BUTTON_MIDDLE));
    // An action left with no binding keeps its line, which then reads "(rien)".
    m_bindings.clear(Action::Mute);
    const HelpOverlay help(m_bindings, false, "Saves");
    EXPECT_TRUE(shows(help, "  Disper : F"));
    EXPECT_FALSE(shows(help, "  Disper : E"));
    EXPECT_TRUE(shows(help, "  Lancer la mission : Return, clic milieu"));
    EXPECT_TRUE(shows(help, "  Son coupe ou remis : (rien)"));
    m_bindings.clear(Action::SteerUp);
    m_bindings.bind(Action::SteerUp, keyBinding(SDLK_i));
    // A second overlay is built after the steering change, so the test does not depend on whether
    // an existing overlay follows later changes to its bindings.
    const HelpOverlay steered(m_bindings, false, "Saves");
    EXPECT_TRUE(shows(steered, "  Monter : I"));
    EXPECT_TRUE(shows(steered, "  Descendre : Down, S"));
}

TEST_F(HelpTest, ThePadShowsOnlyWhenOneIsConnected) {
    // Starts without defaults(), so the exact lines expected below come from the bindings added
    // here.
    Bindings bindings;
    bindings.bind(Action::FireGun, mouseBinding(SDL_BUTTON_LEFT));
    bindings.bind(Action::FireGun, padButtonBinding(0));
    bindings.bind(Action::NextShip, keyBinding(SDLK_RIGHT));
    // The second argument is the direction on the axis. Axis 0 serves two actions, told apart by
    // the sign: 1 is shown as "+", -1 as "-".
    bindings.bind(Action::NextShip, padAxisBinding(0, 1));
    bindings.bind(Action::PreviousShip, keyBinding(SDLK_LEFT));
    bindings.bind(Action::PreviousShip, padAxisBinding(0, -1));
    // Both overlays get the same bindings and differ just in the pad flag, so a pad name missing
    // from the first is due to that flag.
    const HelpOverlay without(bindings, false, "Saves");
    const HelpOverlay with(bindings, true, "Saves");
    EXPECT_TRUE(shows(without, "  Gun : clic gauche"));
    EXPECT_TRUE(shows(without, "  Vaisseau precedent : Left"));
    EXPECT_TRUE(shows(with, "  Gun : clic gauche, manette bouton 0"));
    EXPECT_TRUE(shows(with, "  Vaisseau suivant : Right, manette axe 0 +"));
    EXPECT_TRUE(shows(with, "  Vaisseau precedent : Left, manette axe 0 -"));
}

TEST_F(HelpTest, EveryBindingHasAName) {
    struct NameCase {
        Binding binding;
        const char* name;
    };
    // Mouse buttons 1 to 5 have names of their own, 4 and 5 being the wheel; button 7 stands for
    // the others, which are named by number. Pad buttons and axes always carry their number.
    const NameCase cases[] = {
        {keyBinding(SDLK_RETURN), "Return"},
        {keyBinding(SDLK_F1), "F1"},
        {keyBinding(SDLK_h), "H"},
        {keyBinding(SDLK_SPACE), "Space"},
        {mouseBinding(1), "clic gauche"},
        {mouseBinding(2), "clic milieu"},
        {mouseBinding(3), "clic droit"},
        {mouseBinding(4), "molette haut"},
        {mouseBinding(5), "molette bas"},
        {mouseBinding(7), "bouton 7 de la souris"},
        {padButtonBinding(3), "manette bouton 3"},
        {padAxisBinding(1, -1), "manette axe 1 -"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(HelpOverlay::bindingName(c.binding), c.name);
    }
}

TEST_F(HelpTest, TheRulesAndTheSavesFolderAreThere) {
    const HelpOverlay help(m_bindings, false, "/home/ace/.local/share/korvath/Saves");
    const std::vector<std::string> all = texts(help);
    std::string text;
    for (const std::string& line : all) {
        // The newline keeps a searched part from matching across two lines.
        text += line + "\n";
    }
    for (const char* part :
         {"Gagner une mission", "Perdre une mission", "GAME OVER", "bord droit",
          "coeur du vaisseau", "Butin", "CPU", "Bouclier", "Missile Launcher et",
          "Sniper Rifle : aucune planete", "  /home/ace/.local/share/korvath/Saves/<pilote>.txt",
          "Enregistrements", "  /home/ace/.local/share/korvath/Replays/", "--replay"}) {
        // The parts are sought as pieces of the text, so the rest of a sentence can be reworded
        // without breaking the test.
        EXPECT_NE(text.find(part), std::string::npos) << part;
    }
    // Plain ASCII only: the font has no accents.
    for (const std::string& line : all) {
        // The range is codes 32 to 126. It also refuses a newline or tab inside a line, so the
        // overlay has to split its text before lines() returns it.
        for (const char c : line) {
            EXPECT_TRUE(c >= ' ' && c <= '~') << line;
        }
    }
    // A folder too long for its column shows its end.
    const std::string deep = "/" + std::string(120, 'd') + "/Saves";
    // With "/<pilote>.txt" added, this path is 140 characters long: 127 for the folder and 13 for
    // the file name.
    const HelpOverlay deepHelp(m_bindings, false, deep);
    bool shown = false;
    for (const std::string& line : texts(deepHelp)) {
        // rfind with position 0 can match only at the start, so this asks whether the line begins
        // with "...". The "dd" before "/Saves" shows that some of the long folder name is kept.
        shown = shown || (line.rfind("...", 0) == 0 &&
                          line.find("dd/Saves/<pilote>.txt") != std::string::npos);
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(HelpOverlay::currentSavesFolder().substr(0, 1), "/");
    // A saves folder named alone: the recordings' beside it, named alone too.
    EXPECT_TRUE(shows(HelpOverlay(m_bindings, false, "Saves"), "  Replays/"));
}

TEST_F(HelpTest, TheTextsLieInsideTheDarkPanelAndNoneCoversAnother) {
    SDL_Surface* screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 1280, 720, 32, 0, 0, 0, 0);
    ASSERT_NE(screen, nullptr);
    // The screen starts white, so a pixel that is still white after drawing was not covered by the
    // panel.
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
    // A pad binding, a connected pad and a folder of 201 characters together make long lines,
    // which put the right margin to the test.
    m_bindings.bind(Action::FireGun, padButtonBinding(0));
    const HelpOverlay help(m_bindings, true, "/" + std::string(200, 'x'));
    const std::vector<DrawCall> drawn = drawnFrame([&] { help.draw(screen); });
    // One draw call per line: a line that was skipped or drawn in two pieces would fail here,
    // before the positions are looked at.
    ASSERT_EQ(drawn.size(), help.lines().size());
    const auto pixel = [screen](int x, int y) {
        // pitch counts bytes, and a pixel takes 4 of them at 32 bits, so the division turns the
        // row offset into pixels.
        return static_cast<Uint32*>(screen->pixels)[y * screen->pitch / 4 + x];
    };
    const Uint32 white = SDL_MapRGB(screen->format, 255, 255, 255);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const DrawCall& a = drawn[i];
        // A character is 8 pixels wide and high: ten characters at x 80 end at 160, which is the
        // first column after the text.
        const int right = a.x + 8 * static_cast<int>(a.text.size());
        // The allowed area leaves 80 pixels free at the left and right of the 1280 wide screen,
        // and 30 at the top and bottom of its 720 rows.
        EXPECT_GE(a.x, 80) << a.text;
        EXPECT_LE(right, 1200) << a.text;
        EXPECT_GE(a.y, 30) << a.text;
        EXPECT_LE(a.y + 8, 690) << a.text;
        // Under each text, the dark panel, not the screen below.
        EXPECT_NE(pixel(a.x, a.y), white) << a.text;
        EXPECT_NE(pixel(right - 1, a.y + 7), white) << a.text;
        // Starting at i + 1 compares each pair once and never a text with itself.
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const DrawCall& b = drawn[j];
            const int bRight = b.x + 8 * static_cast<int>(b.text.size());
            // Two boxes are apart when one ends at or before the start of the other, on either
            // axis. Touching is allowed: rows at y 40 and 48 pass, since 40 + 8 <= 48.
            const bool apart = right <= b.x || bRight <= a.x || a.y + 8 <= b.y || b.y + 8 <= a.y;
            EXPECT_TRUE(apart) << a.text << " / " << b.text;
        }
    }
    SDL_FreeSurface(screen);
}

TEST_F(HelpTest, F1OrHClosesItAndNothingElseDoes) {
    struct CloseCase {
        int key;
        // What update() must return: true while the help stays open, false when the key closes it.
        bool stays;
    };
    const CloseCase cases[] = {{SDLK_F1, false},    {SDLK_h, false}, {SDLK_ESCAPE, true},
                               {SDLK_RETURN, true}, {SDLK_p, true},  {SDLK_d, true}};
    Input input;
    Controls controls(input, m_bindings);
    HelpOverlay help(m_bindings, false, "Saves");
    // Escape is in the table as a key that update() ignores; closing on it is announced through
    // closesOnLeave() instead.
    EXPECT_TRUE(help.closesOnLeave()) << "Escape closes it without leaving";
    unsigned frame = 0;
    for (const CloseCase& c : cases) {
        // The press is set for the frame about to be read. Each case uses two frames, one for the
        // press and one for the release, so frame has to grow by 2 to stay in step with the two
        // flips.
        FakePlatform::keyPress(frame, c.key);
        input.updateEvenements();
        controls.read();
        EXPECT_EQ(help.update(controls), c.stays) << SDL_GetKeyName(static_cast<SDLKey>(c.key));
        SDL_Flip(nullptr);
        input.updateEvenements(); // the key's release
        controls.read();
        EXPECT_TRUE(help.update(controls)) << "a key held on closes nothing";
        SDL_Flip(nullptr);
        frame += 2;
    }
}

TEST(GameOverPromptTest, ThePromptSitsUnderTheBannerAndTheCausesBelowIt) {
    using Line = GameOverPrompt::Line;
    // Folds position and text into one string, such as "12,40 Appuyer...", so a single comparison
    // checks the place, wording, number and order of the lines.
    const auto shown = [](const MissionLoss& loss) {
        std::vector<std::string> out;
        for (const Line& line : GameOverPrompt::lines(loss)) {
            out.push_back(std::to_string(line.x) + "," + std::to_string(line.y) + " " + line.text);
        }
        return out;
    };
    const std::string prompt = std::string("12,40 ") + GameOverPrompt::kPrompt;
    // The flags are, in order, heart destroyed, enemy got through, and mission already won.
    EXPECT_EQ(shown({true, false, false}),
              (std::vector<std::string>{prompt,
                                        std::string("12,50 ") + GameOverPrompt::kHeartDestroyed}));
    // Causes close up: with the heart intact, the enemy's line takes row 50, not the row 60 it has
    // when both causes are shown.
    EXPECT_EQ(
        shown({false, true, false}),
        (std::vector<std::string>{prompt, std::string("12,50 ") + GameOverPrompt::kEnemyThrough}));
    EXPECT_EQ(
        shown({true, true, false}),
        (std::vector<std::string>{prompt, std::string("12,50 ") + GameOverPrompt::kHeartDestroyed,
                                  std::string("12,60 ") + GameOverPrompt::kEnemyThrough}));
    // Won, then the ship died: "Mission accomplie !" and its prompt hold
    // rows 30 and 40, the same prompt, so only the cause is added below.
    EXPECT_EQ(shown({true, false, true}),
              (std::vector<std::string>{std::string("12,50 ") + GameOverPrompt::kHeartDestroyed}));
    // The checks above compare the prompt with its own constant and would pass with any wording,
    // so the text itself is pinned here.
    EXPECT_EQ(std::string(GameOverPrompt::kPrompt), "Appuyer sur ECHAP pour rentrer a la base.");
}

TEST(GameOverPromptTest, TheLinesAreDrawnInWhite) {
    // A plain TEST has no fixture to reset the fake platform, so it is done by hand.
    FakePlatform::reset();
    const std::vector<DrawCall> drawn = drawnFrame([] {
        GameOverPrompt::draw(nullptr, MissionLoss{false, true, false});
    });
    // Two calls: the prompt and the one cause that is set.
    ASSERT_EQ(drawn.size(), 2u);
    for (const DrawCall& call : drawn) {
        EXPECT_EQ(std::vector<int>({call.r, call.g, call.b, call.a}),
                  std::vector<int>({255, 255, 255, 255}));
    }
}

} // namespace
