// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_DISPLAY_VIDEODRIVER_H
#define KORVATH_DISPLAY_VIDEODRIVER_H

// With no window system to open a window on, SDL would fall back to drawing
// the game as text art in the terminal. The game asks then for the X11
// driver, which fails as a missing display should: the game's own set-up
// error, and status 1. A driver the player names is always used.

// Sets SDL_VIDEODRIVER to x11 when it is unset and DISPLAY is too, unless a
// Wayland display is there for sdl12-compat to open a window on; true when
// it did.
bool refuseTextModeVideo();

#endif
