// SPDX-License-Identifier: GPL-3.0-or-later
// The window around the picture: by default the game's own window is the
// picture; a scaled or full-screen window shows the 1280x720 picture copied
// nearest pixel, and pointer positions map back to the picture's pixels. A
// scale too large for the screen is lowered to the largest that fits.

#include "Common/Log.h"
#include "Control/Input.h"
#include "Display/Display.h"
#include "Display/VideoDriver.h"
#include "FakePlatform.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// The pitch counts bytes and may be wider than the pixels of a row, so the row is found in bytes
// before the cast to pixels. This holds for 32-bit surfaces only, and nothing checks the bounds: x
// and y must lie inside the surface.
Uint32 pixelAt(const SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

void setPixel(SDL_Surface* surface, int x, int y, Uint32 value) {
    auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    reinterpret_cast<Uint32*>(row)[x] = value;
}

// Display takes m_screen by reference and repoints it: at a scale above 1 it becomes the 1280x720
// canvas, at scale 1 the window again. A test that needs the window itself must therefore ask
// SDL_GetVideoSurface(). Each Display is a local of its test, so it is gone before TearDown quits
// SDL.
class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake platform's state outlives a test, so frames, events and warps left by an
        // earlier one are cleared first.
        FakePlatform::reset();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        m_screen = SDL_SetVideoMode(1280, 720, 32, SDL_HWSURFACE | SDL_DOUBLEBUF);
        ASSERT_NE(m_screen, nullptr);
    }
    // The display has freed its canvas as it went; the window goes with SDL.
    void TearDown() override { SDL_Quit(); }
    SDL_Surface* m_screen = nullptr;
};

TEST_F(DisplayTest, TheGamesOwnWindowIsLeftAsItIs) {
    SDL_Surface* window = m_screen;
    Display display(m_screen);
    EXPECT_TRUE(display.apply(false, 1.0));
    EXPECT_EQ(m_screen, window) << "no new window, no canvas";
    EXPECT_TRUE(display.pointerMap().isIdentity());
    // Only the difference is checked, as setting up may already have counted frames.
    const unsigned frames = FakePlatform::frames();
    display.present();
    EXPECT_EQ(FakePlatform::frames(), frames + 1);
}

TEST_F(DisplayTest, AScaledWindowShowsThePictureDoubledPixelForPixel) {
    Display display(m_screen);
    ASSERT_TRUE(display.apply(false, 2.0));
    // Fetched after apply(), because setting a new video mode replaces the surface SDL had handed
    // out.
    SDL_Surface* window = SDL_GetVideoSurface();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->w, 2560);
    EXPECT_EQ(window->h, 1440);
    ASSERT_NE(m_screen, window);
    EXPECT_EQ(m_screen->w, 1280) << "the game still draws on 1280x720";
    EXPECT_EQ(m_screen->h, 720);

    // A black canvas lets the table expect 0 wherever no pixel was set.
    SDL_FillRect(m_screen, nullptr, 0);
    const Uint32 red = SDL_MapRGB(m_screen->format, 255, 0, 0);
    const Uint32 green = SDL_MapRGB(m_screen->format, 0, 255, 0);
    setPixel(m_screen, 0, 0, red);
    setPixel(m_screen, 1279, 719, green);
    setPixel(m_screen, 640, 360, red);
    display.present();
    // At scale 2 the picture's pixel (x, y) fills the window from (2x, 2y) to (2x+1, 2y+1). The
    // red at (640, 360) covers 1280-1281 by 720-721, so 1282 is already black; the green corner at
    // (1279, 719) ends exactly on the window's last pixel, (2559, 1439).
    const struct {
        int x;
        int y;
        Uint32 pixel;
    } expected[] = {
        {0, 0, red},      {1, 1, red},         {2, 0, 0},
        {0, 2, 0},        {2558, 1438, green}, {2559, 1439, green},
        {1280, 720, red}, {1281, 721, red},    {1282, 720, 0},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(pixelAt(window, e.x, e.y), e.pixel) << e.x << "," << e.y;
    }
    // Positions in the window read as the picture's.
    const PointerMap map = display.pointerMap();
    // Odd window positions round down: 2559 / 2 is 1279.5 and gives 1279, the last column, never
    // 1280, which would be outside the picture. In the same way 721 gives 360.
    EXPECT_EQ(map.toPictureX(2559), 1279);
    EXPECT_EQ(map.toPictureY(721), 360);
    EXPECT_EQ(map.toWindowX(640), 1280);
}

TEST_F(DisplayTest, ScalesOutsideTheRangeAreBroughtIntoItAndOneBringsTheGamesWindowBack) {
    Display display(m_screen);
    // 9.0 comes down to the largest scale, 4: 1280 * 4 is 5120.
    ASSERT_TRUE(display.apply(false, 9.0));
    EXPECT_EQ(display.scale(), Display::kMaxScale);
    EXPECT_EQ(SDL_GetVideoSurface()->w, 5120);
    ASSERT_TRUE(display.apply(false, 1.5));
    EXPECT_EQ(SDL_GetVideoSurface()->w, 1920);
    // 1919 / 1.5 is 1279.33, so the last window column still lands on the last picture column at a
    // scale that is not whole.
    EXPECT_EQ(display.pointerMap().toPictureX(1919), 1279);
    ASSERT_TRUE(display.apply(false, 0.25));
    EXPECT_EQ(display.scale(), 1.0);
    EXPECT_EQ(m_screen, SDL_GetVideoSurface()) << "the window is the picture again";
    EXPECT_TRUE(display.pointerMap().isIdentity());
}

TEST_F(DisplayTest, TheCapturedPointerIsHeldAtThePicturesCentreInTheWindow) {
    Display display(m_screen);
    ASSERT_TRUE(display.apply(false, 2.0));
    Input input;
    // Without the map, Input would take window positions for picture positions, and the centre
    // would be held at (640, 360) of the window.
    input.setPointerMap(display.pointerMap());
    input.placerPtr(m_screen);
    input.capturerPointeur(true);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 1280;
    motion.motion.y = 720 + 20; // 20 window pixels down: 10 of the picture
    FakePlatform::schedule(0, motion);
    input.updateEvenements();
    // 740 in the window is 370 in the picture, 10 below its centre row of 360.
    EXPECT_EQ(input.getYRel(), 10);
    ASSERT_FALSE(FakePlatform::warps().empty());
    // The warp is in window pixels: the picture's centre (640, 360), doubled.
    EXPECT_EQ(FakePlatform::warps().back(), (std::pair<Uint16, Uint16>(1280, 720)));
}

// Classic SDL 1.2 ended at patch 15, while sdl12-compat reports 50 and above, so the patch number
// tells which library is running.
bool overSdl2() {
    const SDL_version* linked = SDL_Linked_Version();
    return linked->patch >= 50;
}

TEST(ScreenFitTest, AScaleTooLargeForTheScreenIsLoweredByQuartersNeverBelowOne) {
    struct Case {
        double asked;
        int screenW;
        int screenH;
        double fitted;
    };
    // The tighter side decides, cut down to a quarter. On 3000x2000 the width allows 2.34 and the
    // height 2.78, which gives 2.25; on 1366x768 both allow 1.07, which gives 1.
    const Case cases[] = {
        {4.0, 2600, 1500, 2.0}, // the real-window tests' screen
        {2.0, 2600, 1500, 2.0}, // fits as it is
        {2.0, 2560, 1440, 2.0}, // exactly
        {2.0, 1920, 1080, 1.5}, // the common desktop
        {1.5, 1920, 1080, 1.5},
        {4.0, 3840, 2160, 3.0}, // by quarters: 3840 / 1280 is 3
        {2.5, 3840, 2160, 2.5},
        {4.0, 3000, 2000, 2.25}, // 3000 / 1280 is 2.34: its quarter below
        {3.0, 1366, 768, 1.0},
        {2.0, 1024, 768, 1.0}, // a screen smaller than the picture: never below 1
        {1.0, 800, 600, 1.0},
        {1.3, 1600, 900, 1.25},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Display::fittingScale(c.asked, c.screenW, c.screenH), c.fitted)
            << c.asked << " on " << c.screenW << "x" << c.screenH;
    }
}

TEST(ScreenFitTest, ALoweredScaleIsSaidOnStandardErrorAndAFittingOneIsNot) {
    std::ostringstream log;
    Log::redirect(&log);
    EXPECT_DOUBLE_EQ(Display::fitToScreen(4.0, 2600, 1500), 2.0);
    EXPECT_EQ(log.str(), "korvath: scale 4 is too large for the 2600x1500 screen; the window "
                         "opens at scale 2\n");
    // Emptied so that the next check sees only its own message.
    log.str("");
    EXPECT_DOUBLE_EQ(Display::fitToScreen(2.5, 1920, 1080), 1.5);
    EXPECT_EQ(log.str(), "korvath: scale 2.5 is too large for the 1920x1080 screen; the window "
                         "opens at scale 1.5\n");
    log.str("");
    EXPECT_DOUBLE_EQ(Display::fitToScreen(1.5, 1920, 1080), 1.5);
    EXPECT_DOUBLE_EQ(Display::fitToScreen(1.0, 800, 600), 1.0);
    EXPECT_EQ(log.str(), "");
    // The log must let go of the local stream before it is destroyed.
    Log::redirect(nullptr);
}

// The call returns true when it has put x11 in SDL_VIDEODRIVER. Empty variables count as unset,
// and a driver already named is left alone even with no display.
TEST(VideoDriverTest, NoWindowSystemAsksForTheX11DriverAndANamedDriverIsKept) {
    const struct {
        const char* driver;
        const char* display;
        const char* wayland;
        bool asked;
        const char* after;
    } cases[] = {
        {nullptr, nullptr, nullptr, true, "x11"},
        {"", "", "", true, "x11"},
        {nullptr, ":0", nullptr, false, nullptr},
        // Wayland without X: a window only over SDL 2 (sdl12-compat).
        {nullptr, nullptr, "wayland-0", !overSdl2(), overSdl2() ? nullptr : "x11"},
        {"dummy", nullptr, nullptr, false, "dummy"},
    };
    // Null removes the variable and "" sets it empty, so the table can tell the two apart.
    const auto put = [](const char* name, const char* value) {
        if (value == nullptr) {
            unsetenv(name);
        } else {
            setenv(name, value, 1);
        }
    };
    // All three variables are written for each case, so nothing carries over from the one before
    // or from the caller's environment.
    for (const auto& c : cases) {
        put("SDL_VIDEODRIVER", c.driver);
        put("DISPLAY", c.display);
        put("WAYLAND_DISPLAY", c.wayland);
        EXPECT_EQ(refuseTextModeVideo(), c.asked);
        const char* now = std::getenv("SDL_VIDEODRIVER");
        EXPECT_EQ(now == nullptr ? std::string() : std::string(now),
                  c.after == nullptr ? std::string() : std::string(c.after));
    }
    // The environment belongs to the whole process: tests that run later get the dummy driver,
    // which needs no window system.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
}

} // namespace
