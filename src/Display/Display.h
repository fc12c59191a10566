// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_DISPLAY_DISPLAY_H
#define KORVATH_DISPLAY_DISPLAY_H

// The window the game's picture is shown in. The game always draws on a
// 1280x720 surface; by default that surface is the window itself, as the
// game's own set-up opens it. Asked for a larger window (a scale) or for full
// screen, the display opens the window at that size, gives the game a
// 1280x720 canvas instead and copies it into the window at each frame,
// nearest pixel, the aspect kept with black bars.

#include "Control/PointerMap.h"

#include <SDL.h>

#include <vector>

class Display {
public:
    // screen is the game's drawing surface, opened by the game's set-up; the
    // display replaces it by its canvas while the window is scaled.
    explicit Display(SDL_Surface*& screen);
    // The canvas goes with the display; the window's surface is the library's.
    ~Display();

    // Opens the window for the mode; false (and one line on standard error)
    // when the library refuses it, the previous mode kept.
    bool apply(bool fullscreen, double scale);
    bool isFullscreen() const { return m_fullscreen; }
    double scale() const { return m_scale; }
    // Shows the frame drawn on the game's surface.
    void present();
    // Where the picture lies in the window, for the pointer.
    PointerMap pointerMap() const { return m_map; }

    // The largest scale the window may take: 1 up to 4, by quarters.
    static constexpr double kMinScale = 1.0;
    static constexpr double kMaxScale = 4.0;

    // The screen's size, as the library's largest full-screen mode; false
    // when the library does not say (it takes any size).
    static bool screenSize(int& w, int& h);
    // The scale, or the largest by quarters at which the window fits a
    // screen of that size when it does not; never below 1.
    static double fittingScale(double scale, int screenW, int screenH);
    // The scale the window opens at: the one asked, lowered to fit this
    // screen, with one line on standard error when it is.
    static double fitToScreen(double scale);
    static double fitToScreen(double scale, int screenW, int screenH);

    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

private:
    bool switchTo(bool fullscreen, double scale);
    bool openWindow(int w, int h, bool fullscreen);
    bool useCanvas();
    void dropCanvas();
    void placePicture(int windowW, int windowH);
    void copyScaled();

    SDL_Surface*& m_screen;
    SDL_Surface* m_canvas;
    SDL_Surface* m_window;
    bool m_fullscreen;
    double m_scale;
    PointerMap m_map;
    // For each window column and row of the picture, the canvas column and row.
    std::vector<int> m_columns;
    std::vector<int> m_rows;
};

#endif
