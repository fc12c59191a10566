// SPDX-License-Identifier: GPL-3.0-or-later
// Bindings from the settings file: each bind_ entry replaces its control's
// keys, buttons and pad controls; a bad entry is one line naming its file and
// line, and the control keeps its defaults; a key given to two controls of
// one screen is allowed and said once.

#include "Common/Log.h"
#include "Control/BindingText.h"
#include "Control/Bindings.h"
#include "Settings/BindingSettings.h"
#include "Settings/Settings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

class BindingSettingsTest : public ::testing::Test {
protected:
    // Key names are the platform's, known once the video has started.
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0); }
    void TearDown() override {
        Log::redirect(nullptr);
        SDL_Quit();
    }

    // The table after the file's bind_ lines, and what was said of them.
    Bindings apply(const std::string& file, std::string& said) {
        writeFile("settings.txt", file);
        std::ostringstream log;
        Log::redirect(&log);
        Settings settings;
        settings.load("settings.txt");
        Bindings bindings = Bindings::defaults();
        applyBindingSettings(settings, bindings);
        Log::redirect(nullptr);
        said = log.str();
        return bindings;
    }

    ScratchDir m_scratch;
};

TEST_F(BindingSettingsTest, ATableOfFilesGivesItsControls) {
    struct Case {
        const char* file;
        Action action;
        std::vector<Binding> bindings;
        const char* said;
    };
    const std::vector<Binding> defaultGun = Bindings::defaults().of(Action::FireGun);
    const Case cases[] = {
        {"bind_fire_gun = key g\n", Action::FireGun, {keyBinding(SDLK_g)}, ""},
        {"bind_fire_gun = KEY G , mouse 1, pad button 9\n",
         Action::FireGun,
         {keyBinding(SDLK_g), mouseBinding(1), padButtonBinding(9)},
         ""},
        {"bind_fire_hecto = pad axis 4-\n", Action::FireHecto, {padAxisBinding(4, -1)}, ""},
        {"bind_leave = key left shift\n", Action::Leave, {keyBinding(SDLK_LSHIFT)}, ""},
        {"bind_pause =\n", Action::Pause, {}, ""},
        {"# a comment\n\nbind_fire_gun = key nosuchkey\n", Action::FireGun, defaultGun,
         "settings.txt:3: unknown key \"nosuchkey\" for fire_gun, keeping its default\n"},
        {"bind_fire_gun = pad button 32\n", Action::FireGun, defaultGun,
         "settings.txt:1: no pad button \"32\" (0 to 31) for fire_gun, keeping its default\n"},
        {"bind_fire_gun = pad axis 2\n", Action::FireGun, defaultGun,
         "settings.txt:1: no pad axis \"2\" (0 to 15, then + or -) for fire_gun, keeping its "
         "default\n"},
        {"bind_fire_gun = joystick 1\n", Action::FireGun, defaultGun,
         "settings.txt:1: \"joystick 1\" is no key, mouse button or pad control for fire_gun, "
         "keeping its default\n"},
        {"bind_fire_everything = key f\n", Action::FireGun, defaultGun,
         "settings.txt:1: unknown control \"bind_fire_everything\", ignored\n"},
        {"bind_fire_gun = key \x01\n", Action::FireGun, defaultGun,
         "settings.txt:1: unreadable bytes in \"bind_fire_gun = key \\x01\", ignored\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string said;
        const Bindings bindings = apply(c.file, said);
        EXPECT_EQ(bindings.of(c.action), c.bindings);
        EXPECT_EQ(said, c.said);
    }
}

TEST_F(BindingSettingsTest, AKeyOfTwoControlsOfOneScreenIsAllowedAndSaidOnce) {
    std::string said;
    const Bindings bindings = apply("bind_fire_gun = key e\nbind_pause = key m\n"
                                    "bind_next_ship = key e\nbind_new_pilot = key return\n",
                                    said);
    EXPECT_EQ(bindings.of(Action::FireGun), (std::vector<Binding>{keyBinding(SDLK_e)}));
    // E is the Disper's in the mission, M the mute key on both screens; E
    // for the hangar's next ship clashes with nothing there.
    EXPECT_EQ(said, "settings.txt:1: key e of fire_gun is also fire_disper's\n"
                    "settings.txt:2: key m of pause is also mute's\n"
                    "settings.txt:4: key return of new_pilot is also launch's\n");
}

TEST_F(BindingSettingsTest, BindingsAreWrittenAsTheyAreRead) {
    const std::vector<Binding> list = {keyBinding(SDLK_F1), mouseBinding(3), padButtonBinding(7),
                                       padAxisBinding(5, 1), padHatBinding(SDL_HAT_LEFT)};
    const std::string text = BindingText::format(list);
    EXPECT_EQ(text, "key f1, mouse 3, pad button 7, pad axis 5+, pad hat left");
    std::vector<Binding> again;
    std::string why;
    ASSERT_TRUE(BindingText::parse(text, again, why)) << why;
    EXPECT_EQ(again, list);
}

} // namespace
