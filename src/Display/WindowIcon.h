// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_DISPLAY_WINDOWICON_H
#define KORVATH_DISPLAY_WINDOWICON_H

// The window's icon: the game's own, the picture the build paints for the
// desktop entry, carried by the game program as the bytes of a BMP file.

#include <cstddef>

// Gives the window the icon of the BMP bytes; false, with one line on
// standard error, when they are no picture.
bool setWindowIcon(const unsigned char* bmp, std::size_t size);

#endif
