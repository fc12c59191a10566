// SPDX-License-Identifier: GPL-3.0-or-later
#include "Display/Display.h"

#include "Common/Log.h"
#include "Platform/Platform.h"
#include "Rules/GameLimits.h"
#include "Text/Tr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

// Switches the window between the plain size, a larger scale and full screen, and shows each frame
// in it. A mode change goes through apply, which has switchTo open the window, then choose the
// surface the game draws on: the window itself, or a canvas of the picture's size. For a canvas,
// placePicture works out the pointer map and the lookup tables that copyScaled later reads at each
// present. The game's surface pointer is held by reference, so a switch changes the surface the
// game sees.
constexpr int kPictureW = kWindowWidth;
constexpr int kPictureH = kWindowHeight;
constexpr int kDepth = 32;

constexpr double kScaleSteps = 4.0; // quarters

// The size of the full screen: the screen's, else the picture's own.
void fullscreenSize(int& w, int& h) {
    if (!Display::screenSize(w, h)) {
        w = kPictureW;
        h = kPictureH;
    }
}

// A stream writes 1.5 where std::to_string would write 1.500000.
std::string scaleText(double scale) {
    std::ostringstream text;
    text << scale;
    return text.str();
}

} // namespace

bool Display::screenSize(int& w, int& h) {
    SDL_Rect** modes = SDL_ListModes(nullptr, SDL_FULLSCREEN | SDL_SWSURFACE);
    // The library answers -1 for "any size".
    if (modes == nullptr || reinterpret_cast<std::intptr_t>(modes) == -1 || modes[0] == nullptr) {
        return false;
    }
    // SDL lists the modes from largest to smallest, so the first is the largest.
    w = modes[0]->w;
    h = modes[0]->h;
    return true;
}

double Display::fittingScale(double scale, int screenW, int screenH) {
    const auto fits = [screenW, screenH](double s) {
        return std::lround(kPictureW * s) <= screenW && std::lround(kPictureH * s) <= screenH;
    };
    if (fits(scale)) {
        return scale;
    }
    const double room = std::min(static_cast<double>(screenW) / kPictureW,
                                 static_cast<double>(screenH) / kPictureH);
    // Rounds down to a quarter so that the window still fits. Scale 2 on a 1920x1080 screen: room
    // is 1.5, 1.5 * 4 = 6, and 6 / 4 gives 1.5. On 1024x600 room is 0.8, which rounds down to 0.75
    // and is raised to 1, so the result can still exceed a small screen.
    return std::max(kMinScale, std::floor(room * kScaleSteps) / kScaleSteps);
}

double Display::fitToScreen(double scale) {
    int w = 0;
    int h = 0;
    return screenSize(w, h) ? fitToScreen(scale, w, h) : scale;
}

double Display::fitToScreen(double scale, int screenW, int screenH) {
    const double fitted = fittingScale(scale, screenW, screenH);
    if (fitted < scale) {
        Log::line(trf("korvath: scale %1 is too large for the %2x%3 screen; the window opens at "
                      "scale %4",
                      {scaleText(scale), std::to_string(screenW), std::to_string(screenH),
                       scaleText(fitted)}));
    }
    return fitted;
}

Display::Display(SDL_Surface*& screen)
    : m_screen(screen), m_canvas(nullptr), m_window(screen), m_fullscreen(false), m_scale(1.0) {}

bool Display::apply(bool fullscreen, double scale) {
    scale = std::min(std::max(scale, kMinScale), kMaxScale);
    // The exact comparison of doubles works because m_scale holds an earlier value of this same
    // clamped number. It also spares reopening the window when nothing changes.
    if (fullscreen == m_fullscreen && scale == m_scale) {
        return true;
    }
    if (switchTo(fullscreen, scale)) {
        return true;
    }
    Log::line(trf(fullscreen ? N_("korvath: cannot open the window in full screen: %1")
                             : N_("korvath: cannot open the window at that scale: %1"),
                  {SDL_GetError()}));
    // m_fullscreen and m_scale still describe the old mode, as switchTo sets them only on success.
    // The error text is read before this call, which may replace it.
    switchTo(m_fullscreen, m_scale);
    return false;
}

bool Display::switchTo(bool fullscreen, double scale) {
    int w = static_cast<int>(std::lround(kPictureW * scale));
    int h = static_cast<int>(std::lround(kPictureH * scale));
    if (fullscreen) {
        fullscreenSize(w, h);
    }
    if (!openWindow(w, h, fullscreen)) {
        return false;
    }
    const bool plain = !fullscreen && w == kPictureW && h == kPictureH;
    if (plain) {
        // The canvas is freed just before m_screen is pointed at the window, so the game must not
        // draw between the two steps, nor keep its own copy of the old pointer.
        dropCanvas();
        m_screen = m_window;
        m_map = PointerMap();
    } else {
        if (!useCanvas()) {
            return false;
        }
        placePicture(w, h);
    }
    m_fullscreen = fullscreen;
    m_scale = scale;
    return true;
}

bool Display::openWindow(int w, int h, bool fullscreen) {
    const bool plain = !fullscreen && w == kPictureW && h == kPictureH;
    // The game's own window is double-buffered in video memory; a scaled one
    // is written by the copy, in system memory.
    const Uint32 flags = plain ? (SDL_HWSURFACE | SDL_DOUBLEBUF)
                               : (SDL_SWSURFACE | (fullscreen ? SDL_FULLSCREEN : 0U));
    // A successful call makes the previous window surface invalid, so m_window is replaced at
    // once. The surface belongs to SDL and is not freed here.
    SDL_Surface* window = SDL_SetVideoMode(w, h, kDepth, flags);
    if (window == nullptr) {
        return false;
    }
    m_window = window;
    return true;
}

bool Display::useCanvas() {
    if (m_canvas == nullptr) {
        const SDL_PixelFormat* f = m_window->format;
        // The canvas takes the window's colour masks and depth, which lets copyScaled move whole
        // 32-bit pixels without converting them. Once made, it is reused from one scaled mode to
        // the next.
        m_canvas = SDL_CreateRGBSurface(SDL_SWSURFACE, kPictureW, kPictureH, kDepth, f->Rmask,
                                        f->Gmask, f->Bmask, 0);
        if (m_canvas == nullptr) {
            Log::line(trf("korvath: cannot make the picture's canvas: %1", {SDL_GetError()}));
            return false;
        }
    }
    m_screen = m_canvas;
    return true;
}

Display::~Display() {
    dropCanvas();
}

void Display::dropCanvas() {
    if (m_canvas != nullptr) {
        SDL_FreeSurface(m_canvas);
        m_canvas = nullptr;
    }
}

void Display::placePicture(int windowW, int windowH) {
    // The smaller ratio keeps the whole picture visible. In a 1920x1200 window the ratios are 1.5
    // and 1.67, so the picture is shown at 1920x1080 with offsetX 0 and offsetY (1200 - 1080) / 2
    // = 60.
    const double fit = std::min(static_cast<double>(windowW) / kPictureW,
                                static_cast<double>(windowH) / kPictureH);
    m_map.shownW = std::max(1, static_cast<int>(std::lround(kPictureW * fit)));
    m_map.shownH = std::max(1, static_cast<int>(std::lround(kPictureH * fit)));
    m_map.offsetX = (windowW - m_map.shownW) / 2;
    m_map.offsetY = (windowH - m_map.shownH) / 2;
    m_map.pictureW = kPictureW;
    m_map.pictureH = kPictureH;
    m_columns.resize(static_cast<std::size_t>(m_map.shownW));
    for (int x = 0; x < m_map.shownW; ++x) {
        // Computed once per mode change, which spares a division for each pixel of each frame. At
        // 1920 columns for 1280, columns 0 to 3 read canvas columns 0, 0, 1 and 2.
        m_columns[static_cast<std::size_t>(x)] = x * kPictureW / m_map.shownW;
    }
    m_rows.resize(static_cast<std::size_t>(m_map.shownH));
    for (int y = 0; y < m_map.shownH; ++y) {
        m_rows[static_cast<std::size_t>(y)] = y * kPictureH / m_map.shownH;
    }
    // The bars stay black: only the picture's place is written at each frame.
    SDL_FillRect(m_window, nullptr, 0);
}

void Display::present() {
    if (m_canvas != nullptr && m_screen == m_canvas) {
        copyScaled();
        Platform::present(m_window);
        return;
    }
    Platform::present(m_screen);
}

// Nearest pixel, a row of the window at a time; a window row that shows the
// same canvas row as the one above is copied from it.
void Display::copyScaled() {
    // If the lock fails, this frame's copy is skipped and the window keeps what it held.
    if (SDL_MUSTLOCK(m_window) && SDL_LockSurface(m_window) < 0) {
        return;
    }
    const auto* source = static_cast<const Uint8*>(m_canvas->pixels);
    auto* target = static_cast<Uint8*>(m_window->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(m_map.shownW) * sizeof(Uint32);
    Uint32* previous = nullptr;
    int previousRow = -1;
    for (int y = 0; y < m_map.shownH; ++y) {
        const int sy = m_rows[static_cast<std::size_t>(y)];
        // The pitch counts bytes, so the row is found on the byte pointer before the cast; offsetX
        // then counts pixels.
        auto* out = reinterpret_cast<Uint32*>(target + (m_map.offsetY + y) * m_window->pitch) +
                    m_map.offsetX;
        if (sy == previousRow && previous != nullptr) {
            std::copy_n(reinterpret_cast<const Uint8*>(previous), rowBytes,
                        reinterpret_cast<Uint8*>(out));
            continue;
        }
        const auto* in = reinterpret_cast<const Uint32*>(source + sy * m_canvas->pitch);
        for (int x = 0; x < m_map.shownW; ++x) {
            out[x] = in[m_columns[static_cast<std::size_t>(x)]];
        }
        previous = out;
        // The tables never decrease, so equal canvas rows are neighbours and remembering the last
        // one is enough.
        previousRow = sy;
    }
    if (SDL_MUSTLOCK(m_window)) {
        SDL_UnlockSurface(m_window);
    }
}
