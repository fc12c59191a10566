// SPDX-License-Identifier: GPL-3.0-or-later
// A new pilot from the hangar: the name typed on the pilot panel (letters,
// digits, '-' and '_' as the keys type them, in the order typed, whatever the
// layout; Backspace to edit, 16 characters at most), Return to create it.
// A good name gets a new pilot's save and the last line of the pilot index;
// a taken or refused one shows why and writes nothing.

#include "Control/Bindings.h"
#include "Control/Controls.h"
#include "Control/Input.h"
#include "DrawnFrame.h"
#include "FakePlatform.h"
#include "Screens/PilotCreation.h"
#include "SdlEvents.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kNewPilotSave = "40\n0\n0\n1\n0\n0\n0\n0\n0\n0\n0\n";

// A key press and the character it types, with or without Shift.
struct Stroke {
    int key;
    Uint16 character;
    bool shift;
};

// Keys that type no name's character, with what the platform gives for them.
const Stroke kBackspace = {SDLK_BACKSPACE, '\b', false};
const Stroke kReturn = {SDLK_RETURN, '\r', false};
const Stroke kKeypadEnter = {SDLK_KP_ENTER, '\r', false};
const Stroke kEscape = {SDLK_ESCAPE, 27, false};

// The key of a US keyboard for a character of a name.
Stroke usKey(char c) {
    const auto character = static_cast<Uint16>(c);
    if (c >= 'a' && c <= 'z') {
        return {SDLK_a + (c - 'a'), character, false};
    }
    if (c >= 'A' && c <= 'Z') {
        return {SDLK_a + (c - 'A'), character, true};
    }
    if (c >= '0' && c <= '9') {
        return {SDLK_0 + (c - '0'), character, false};
    }
    return {SDLK_MINUS, character, c == '_'};
}

// One event of a script: at its frame, a key goes down (typing its
// character, if any) or up.
struct ScriptedKey {
    unsigned frame;
    bool down;
    int key;
    Uint16 character;
};

ScriptedKey down(unsigned frame, int key, Uint16 character = 0) {
    return {frame, true, key, character};
}
ScriptedKey up(unsigned frame, int key) {
    return {frame, false, key, 0};
}

// Text as a quick typist (or xdotool type) sends it, a few characters a
// frame: each with its own Shift press around it when it needs one.
std::vector<ScriptedKey> typedQuickly(const std::string& text, unsigned perFrame) {
    std::vector<ScriptedKey> script;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto frame = static_cast<unsigned>(i / perFrame);
        const Stroke stroke = usKey(text[i]);
        if (stroke.shift) {
            script.push_back(down(frame, SDLK_LSHIFT));
        }
        script.push_back(down(frame, stroke.key, stroke.character));
        script.push_back(up(frame, stroke.key));
        if (stroke.shift) {
            script.push_back(up(frame, SDLK_LSHIFT));
        }
    }
    return script;
}

class PilotCreationTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        writeFile("Saves/index.txt", "Pilote\n");
        writeFile("Saves/Pilote.txt", kNewPilotSave);
    }

    // Keys pressed one frame each, from the next frame on, each typing its
    // character as a US keyboard does; Shift held around the shifted ones.
    void press(const std::vector<Stroke>& strokes) {
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            const unsigned frame = m_frame + 2 * static_cast<unsigned>(i);
            if (strokes[i].shift) {
                FakePlatform::keyDown(frame, SDLK_LSHIFT);
                FakePlatform::keyUp(frame + 1, SDLK_LSHIFT);
            }
            FakePlatform::typeKey(frame, strokes[i].key, strokes[i].character);
        }
        stepFrames(2 * static_cast<unsigned>(strokes.size()));
    }

    // Events of a script, each at its frame counted from the next one, then
    // frames until the last of them has been seen.
    void play(const std::vector<ScriptedKey>& script) {
        unsigned last = 0;
        for (const ScriptedKey& k : script) {
            const SDL_Event event = keyEvent(k.down ? SDL_KEYDOWN : SDL_KEYUP, k.key, k.character);
            FakePlatform::schedule(m_frame + k.frame, event);
            last = std::max(last, k.frame);
        }
        stepFrames(last + 1);
    }

    void stepFrames(unsigned frames) {
        for (unsigned i = 0; i < frames; ++i) {
            step();
        }
    }

    // One hangar frame with the overlay open; false once it closes.
    bool step() {
        m_input.updateEvenements();
        m_controls.read();
        m_open = m_open && m_creation.update(m_controls);
        m_refusedCharacterShown =
            m_refusedCharacterShown || m_creation.refusal() == PilotCreation::kRefusedCharacter;
        SDL_Flip(nullptr);
        ++m_frame;
        return m_open;
    }

    void typeName(const std::string& name) {
        std::vector<Stroke> strokes;
        for (const char c : name) {
            strokes.push_back(usKey(c));
        }
        press(strokes);
    }

    ScratchDir m_dir;
    Input m_input;
    Bindings m_bindings = Bindings::defaults();
    Controls m_controls{m_input, m_bindings};
    PilotCreation m_creation;
    unsigned m_frame = 0;
    bool m_open = true;
    bool m_refusedCharacterShown = false;
};

TEST_F(PilotCreationTest, LettersDigitsMinusAndUnderscoreAreTypedShiftGivingCapitals) {
    typeName("Ace-2_x");
    EXPECT_EQ(m_creation.name(), "Ace-2_x");
    // Underscore as a key of its own, and the keypad's digits and minus.
    press({{SDLK_UNDERSCORE, '_', false}, {SDLK_KP7, '7', false}, {SDLK_KP_MINUS, '-', false}});
    EXPECT_EQ(m_creation.name(), "Ace-2_x_7-");
    // Keys that type no character of a name; a character is said refused.
    press({{SDLK_F1, 0, false}, kEscape});
    EXPECT_EQ(m_creation.name(), "Ace-2_x_7-");
    EXPECT_EQ(m_creation.refusal(), "");
    press({{SDLK_PERIOD, '.', false}, {SDLK_SLASH, '/', false}, {SDLK_SPACE, ' ', false}});
    EXPECT_EQ(m_creation.name(), "Ace-2_x_7-");
    EXPECT_EQ(m_creation.refusal(), PilotCreation::kRefusedCharacter);
    EXPECT_TRUE(m_open) << "only Return closes it of itself";
    EXPECT_TRUE(m_creation.closesOnLeave());
}

// Key events as the platform sends them, and the name they save.
struct TypedCase {
    const char* what;
    std::vector<ScriptedKey> script;
    const char* saved;
    bool refusedOnTheWay; // the refusal row names a refused character
};

std::vector<TypedCase> typedCases() {
    return {
        {"one character a frame", typedQuickly("KaZo9x", 1), "KaZo9x", false},
        {"two a frame, Shift pressed and released within one", typedQuickly("KaZo9x", 2), "KaZo9x",
         false},
        {"all of them in one poll, in the order typed", typedQuickly("KaZo9x", 6), "KaZo9x", false},
        {"digits before letters in one frame", typedQuickly("9x0y", 4), "9x0y", false},
        {"minus and Shift's underscore in one frame", typedQuickly("a-_b", 4), "a-_b", false},
        {"Shift held across letters",
         {down(0, SDLK_LSHIFT), down(0, SDLK_a, 'A'), up(1, SDLK_a), down(2, SDLK_b, 'B'),
          up(2, SDLK_b), up(3, SDLK_LSHIFT), down(3, SDLK_c, 'c'), up(4, SDLK_c)},
         "ABc",
         false},
        // SDL holds Caps Lock down for as long as it is on; Shift then gives
        // small letters, and digits stay digits.
        {"Caps Lock",
         {down(0, SDLK_CAPSLOCK), down(1, SDLK_a, 'A'), down(1, SDLK_7, '7'), down(2, SDLK_LSHIFT),
          down(2, SDLK_b, 'b'), up(3, SDLK_LSHIFT), up(3, SDLK_CAPSLOCK), down(4, SDLK_c, 'c'),
          up(5, SDLK_a), up(5, SDLK_7), up(5, SDLK_b), up(5, SDLK_c)},
         "A7bc",
         false},
        {"Shift's !@# typed nothing",
         {down(0, SDLK_n, 'n'), down(1, SDLK_LSHIFT), down(1, SDLK_1, '!'), down(1, SDLK_2, '@'),
          down(1, SDLK_3, '#'), up(2, SDLK_LSHIFT), up(2, SDLK_1), up(2, SDLK_2), up(2, SDLK_3)},
         "n",
         true},
        // The keys' symbols are not the characters they type: 'a' on the key
        // of a US 'q', '&' unshifted and '1' with Shift on the first digit.
        {"a French layout",
         {down(0, SDLK_q, 'a'), down(0, SDLK_w, 'z'), down(0, SDLK_a, 'q'),
          down(1, SDLK_AMPERSAND, '&'), down(2, SDLK_LSHIFT), down(2, SDLK_AMPERSAND, '1'),
          up(3, SDLK_LSHIFT), down(3, SDLK_MINUS, '-'), down(3, SDLK_UNDERSCORE, '_')},
         "azq1-_",
         true},
        {"letters outside ASCII",
         {down(0, SDLK_e, 'e'), down(0, SDLK_WORLD_73, 0xE9), down(0, SDLK_WORLD_63, 0xDF),
          down(1, SDLK_e, 0x20AC), down(1, SDLK_n, 'n')},
         "en",
         true},
    };
}

TEST_F(PilotCreationTest, TheNameIsTheCharactersTypedInTheirOrderWhateverTheLayout) {
    for (const TypedCase& c : typedCases()) {
        writeFile("Saves/index.txt", "Pilote\n");
        m_creation = PilotCreation();
        m_open = true;
        m_refusedCharacterShown = false;
        play(c.script);
        EXPECT_EQ(m_creation.name(), c.saved) << c.what;
        EXPECT_EQ(m_refusedCharacterShown, c.refusedOnTheWay) << c.what;
        press({kReturn});
        EXPECT_EQ(m_creation.created(), c.saved) << c.what;
        EXPECT_EQ(readFile("Saves/index.txt"), std::string("Pilote\n") + c.saved + "\n") << c.what;
        const std::string save = std::string("Saves/") + c.saved + ".txt";
        EXPECT_EQ(readFile(save), kNewPilotSave) << c.what;
        std::remove(save.c_str());
    }
}

// Whoever opens and closes the prompt, keys type characters exactly while
// it is open; a prompt replacing another keeps them typing in between.
TEST(PilotCreationTextEntry, KeysTypeCharactersExactlyWhileAPromptIsOpen) {
    FakePlatform::reset();
    ASSERT_FALSE(FakePlatform::unicodeOn());
    {
        PilotCreation first;
        EXPECT_TRUE(FakePlatform::unicodeOn());
        auto second = std::make_unique<PilotCreation>();
        first = *second;
        second.reset();
        EXPECT_TRUE(FakePlatform::unicodeOn()) << "the first is still open";
    }
    EXPECT_FALSE(FakePlatform::unicodeOn());
    EXPECT_EQ(FakePlatform::unicodeCalls(), (std::vector<int>{1, 0}));
}

TEST_F(PilotCreationTest, BackspaceTakesBackTheLastCharacterAndSixteenIsTheMost) {
    typeName("Vega");
    press({kBackspace, kBackspace});
    EXPECT_EQ(m_creation.name(), "Ve");
    typeName("ronique0123456789");
    EXPECT_EQ(m_creation.name(), "Veronique0123456");
    EXPECT_EQ(m_creation.name().size(), PilotCreation::kMaxNameLength);
    press({kBackspace});
    typeName("Z");
    EXPECT_EQ(m_creation.name(), "Veronique012345Z");
    press(std::vector<Stroke>(PilotCreation::kMaxNameLength + 1, kBackspace));
    EXPECT_EQ(m_creation.name(), "");
}

TEST_F(PilotCreationTest, ReturnCreatesTheSaveOfANewPilotAndTheIndexLine) {
    typeName("Nova");
    press({kReturn});
    EXPECT_FALSE(m_open);
    EXPECT_EQ(m_creation.created(), "Nova");
    EXPECT_EQ(m_creation.refusal(), "");
    EXPECT_EQ(readFile("Saves/index.txt"), "Pilote\nNova\n");
    EXPECT_EQ(readFile("Saves/Nova.txt"), kNewPilotSave);
    // The same profile as the shipped starter pilot.
    EXPECT_EQ(readFile("Saves/Nova.txt"), readFile(shippedDataDir() + "/Saves/Pilote.txt"));
}

TEST_F(PilotCreationTest, AnIndexWithoutItsLastLineFeedGetsTheNameOnALineOfItsOwn) {
    writeFile("Saves/index.txt", "Pilote\nAce");
    typeName("Nova");
    press({kKeypadEnter});
    EXPECT_EQ(m_creation.created(), "Nova");
    EXPECT_EQ(readFile("Saves/index.txt"), "Pilote\nAce\nNova\n");
}

// What a refused Return shows, and that it leaves every file as it was.
struct RefusedCase {
    const char* what;
    const char* name;
    const char* reason;
};

TEST_F(PilotCreationTest, ARefusedNameShowsWhyAndCreatesNothing) {
    writeFile("Saves/index.txt", "Pilote\nAce\n");
    writeFile("Saves/Lost.txt", "300\n9\n1\n1\n1\n1\n1\n0\n1\n1\n0\n"); // in no index line
    const RefusedCase cases[] = {
        {"no name", "", PilotCreation::kTooShort},
        {"a pilot of the index", "Ace", PilotCreation::kTaken},
        {"the starter pilot", "Pilote", PilotCreation::kTaken},
        {"a save outside the index", "Lost", PilotCreation::kFileTaken},
    };
    for (const RefusedCase& c : cases) {
        m_creation = PilotCreation();
        m_open = true;
        typeName(c.name);
        press({kReturn});
        EXPECT_TRUE(m_open) << c.what;
        EXPECT_EQ(m_creation.refusal(), c.reason) << c.what;
        EXPECT_EQ(m_creation.created(), "") << c.what;
        EXPECT_EQ(m_creation.panelLines().back(), c.reason) << c.what;
        EXPECT_EQ(readFile("Saves/index.txt"), "Pilote\nAce\n") << c.what;
        EXPECT_EQ(readFile("Saves/Lost.txt"), "300\n9\n1\n1\n1\n1\n1\n0\n1\n1\n0\n");
        EXPECT_EQ(readFile("Saves/Ace.txt"), "") << c.what;
    }
    // Typing again clears the reason; a free name then goes through.
    typeName("2");
    EXPECT_EQ(m_creation.refusal(), "");
    press({kReturn});
    EXPECT_EQ(m_creation.created(), "Lost2");
}

TEST_F(PilotCreationTest, AnIndexThatCannotBeWrittenLeavesNoSaveBehind) {
    ASSERT_EQ(std::remove("Saves/index.txt"), 0);
    ASSERT_EQ(mkdir("Saves/index.txt", 0700), 0); // renaming over a folder fails
    typeName("Nova");
    press({kReturn});
    EXPECT_TRUE(m_open);
    EXPECT_EQ(m_creation.refusal(), PilotCreation::kUnwritable);
    EXPECT_EQ(m_creation.created(), "");
    EXPECT_FALSE(fileExists("Saves/Nova.txt"));
}

TEST_F(PilotCreationTest, EscapeTypesNothingAndWritesNothing) {
    typeName("Nova");
    press({kEscape});
    EXPECT_EQ(m_creation.name(), "Nova");
    EXPECT_EQ(m_creation.created(), "");
    EXPECT_EQ(readFile("Saves/index.txt"), "Pilote\n");
    EXPECT_FALSE(fileExists("Saves/Nova.txt"));
}

TEST_F(PilotCreationTest, ThePanelCoversThePilotPanelOnADarkGround) {
    typeName("Nova");
    SDL_Surface* screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 1280, 720, 32, 0, 0, 0, 0);
    ASSERT_NE(screen, nullptr);
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
    const std::vector<DrawCall> drawn = drawnFrame([&] { m_creation.draw(screen); });
    const std::vector<std::string> lines = m_creation.panelLines();
    ASSERT_EQ(drawn.size(), lines.size());
    EXPECT_EQ(lines[1], "Nom : Nova_");
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].x, 50);
        EXPECT_EQ(drawn[i].y, 360 + 12 * static_cast<int>(i));
        EXPECT_LE(50 + 8 * static_cast<int>(drawn[i].text.size()), 600) << drawn[i].text;
    }
    // The pilot panel's corners (its name row, the end of its last weapon
    // row) lie under the dark ground.
    const auto pixel = [screen](int x, int y) {
        return static_cast<Uint32*>(screen->pixels)[y * screen->pitch / 4 + x];
    };
    const Uint32 white = SDL_MapRGB(screen->format, 255, 255, 255);
    for (const auto& at :
         {std::make_pair(50, 360), std::make_pair(300, 499), std::make_pair(590, 430)}) {
        EXPECT_NE(pixel(at.first, at.second), white) << at.first << "," << at.second;
    }
    EXPECT_EQ(pixel(700, 400), white) << "the level panel is not covered";
    SDL_FreeSurface(screen);
}

} // namespace
