// SPDX-License-Identifier: GPL-3.0-or-later
// A new pilot from the hangar: the name typed on the pilot panel (letters,
// digits, '-' and '_', Shift for capitals and '_', Backspace to edit, 16
// characters at most), Return to create it. A good name gets a new pilot's
// save and the last line of the pilot index; a taken or refused one shows
// why and writes nothing.

#include "Control/Bindings.h"
#include "Control/Controls.h"
#include "Control/Input.h"
#include "DrawnFrame.h"
#include "FakePlatform.h"
#include "Screens/PilotCreation.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

const std::string kNewPilotSave = "40\n0\n0\n1\n0\n0\n0\n0\n0\n0\n0\n";

class PilotCreationTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        writeFile("Saves/index.txt", "Pilote\n");
        writeFile("Saves/Pilote.txt", kNewPilotSave);
    }

    // Keys pressed one frame each, from the next frame on; Shift held around
    // the ones written in capitals in shifted.
    void press(const std::vector<int>& keys, const std::vector<bool>& shifted = {}) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const bool shift = i < shifted.size() && shifted[i];
            const unsigned frame = m_frame + 2 * static_cast<unsigned>(i);
            if (shift) {
                FakePlatform::keyDown(frame, SDLK_LSHIFT);
                FakePlatform::keyUp(frame + 1, SDLK_LSHIFT);
            }
            FakePlatform::keyPress(frame, keys[i]);
        }
        const unsigned frames = 2 * static_cast<unsigned>(keys.size());
        for (unsigned i = 0; i < frames; ++i) {
            step();
        }
    }

    // One hangar frame with the overlay open; false once it closes.
    bool step() {
        m_input.updateEvenements();
        m_controls.read();
        m_open = m_open && m_creation.update(m_controls);
        SDL_Flip(nullptr);
        ++m_frame;
        return m_open;
    }

    void typeName(const std::string& name) {
        std::vector<int> keys;
        std::vector<bool> shifted;
        for (const char c : name) {
            if (c >= 'a' && c <= 'z') {
                keys.push_back(SDLK_a + (c - 'a'));
                shifted.push_back(false);
            } else if (c >= 'A' && c <= 'Z') {
                keys.push_back(SDLK_a + (c - 'A'));
                shifted.push_back(true);
            } else if (c >= '0' && c <= '9') {
                keys.push_back(SDLK_0 + (c - '0'));
                shifted.push_back(false);
            } else if (c == '-') {
                keys.push_back(SDLK_MINUS);
                shifted.push_back(false);
            } else if (c == '_') {
                keys.push_back(SDLK_MINUS);
                shifted.push_back(true);
            }
        }
        press(keys, shifted);
    }

    ScratchDir m_dir;
    Input m_input;
    Bindings m_bindings = Bindings::defaults();
    Controls m_controls{m_input, m_bindings};
    PilotCreation m_creation;
    unsigned m_frame = 0;
    bool m_open = true;
};

TEST_F(PilotCreationTest, LettersDigitsMinusAndUnderscoreAreTypedShiftGivingCapitals) {
    typeName("Ace-2_x");
    EXPECT_EQ(m_creation.name(), "Ace-2_x");
    // Underscore as a key of its own, and the keypad's digits and minus.
    press({SDLK_UNDERSCORE, SDLK_KP7, SDLK_KP_MINUS});
    EXPECT_EQ(m_creation.name(), "Ace-2_x_7-");
    // Keys that type nothing in a name.
    press({SDLK_PERIOD, SDLK_SLASH, SDLK_SPACE, SDLK_F1, SDLK_ESCAPE});
    EXPECT_EQ(m_creation.name(), "Ace-2_x_7-");
    EXPECT_TRUE(m_open) << "only Return closes it of itself";
    EXPECT_TRUE(m_creation.closesOnLeave());
}

TEST_F(PilotCreationTest, BackspaceTakesBackTheLastCharacterAndSixteenIsTheMost) {
    typeName("Vega");
    press({SDLK_BACKSPACE, SDLK_BACKSPACE});
    EXPECT_EQ(m_creation.name(), "Ve");
    typeName("ronique0123456789");
    EXPECT_EQ(m_creation.name(), "Veronique0123456");
    EXPECT_EQ(m_creation.name().size(), PilotCreation::kMaxNameLength);
    press({SDLK_BACKSPACE});
    typeName("Z");
    EXPECT_EQ(m_creation.name(), "Veronique012345Z");
    press(std::vector<int>(PilotCreation::kMaxNameLength + 1, SDLK_BACKSPACE));
    EXPECT_EQ(m_creation.name(), "");
}

TEST_F(PilotCreationTest, ReturnCreatesTheSaveOfANewPilotAndTheIndexLine) {
    typeName("Nova");
    press({SDLK_RETURN});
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
    press({SDLK_KP_ENTER});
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
        press({SDLK_RETURN});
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
    press({SDLK_RETURN});
    EXPECT_EQ(m_creation.created(), "Lost2");
}

TEST_F(PilotCreationTest, AnIndexThatCannotBeWrittenLeavesNoSaveBehind) {
    ASSERT_EQ(std::remove("Saves/index.txt"), 0);
    ASSERT_EQ(mkdir("Saves/index.txt", 0700), 0); // renaming over a folder fails
    typeName("Nova");
    press({SDLK_RETURN});
    EXPECT_TRUE(m_open);
    EXPECT_EQ(m_creation.refusal(), PilotCreation::kUnwritable);
    EXPECT_EQ(m_creation.created(), "");
    EXPECT_FALSE(fileExists("Saves/Nova.txt"));
}

TEST_F(PilotCreationTest, EscapeTypesNothingAndWritesNothing) {
    typeName("Nova");
    press({SDLK_ESCAPE});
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
