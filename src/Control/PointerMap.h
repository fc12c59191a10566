// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CONTROL_POINTERMAP_H
#define KORVATH_CONTROL_POINTERMAP_H

// Where the game's picture lies in the window when the window shows it
// scaled (a larger window, or full screen with bars): pointer positions are
// mapped back to the picture's own pixels, and the picture's centre out to
// the window's, for the captured pointer. All zero: the window is the picture.

struct PointerMap {
    // The picture's top-left corner and size in the window.
    int offsetX = 0;
    int offsetY = 0;
    int shownW = 0;
    int shownH = 0;
    // The picture's own size.
    int pictureW = 0;
    int pictureH = 0;

    bool isIdentity() const { return shownW == 0 || shownH == 0 || pictureW == 0 || pictureH == 0; }
    int toPictureX(int x) const { return isIdentity() ? x : (x - offsetX) * pictureW / shownW; }
    int toPictureY(int y) const { return isIdentity() ? y : (y - offsetY) * pictureH / shownH; }
    int toWindowX(int x) const { return isIdentity() ? x : offsetX + x * shownW / pictureW; }
    int toWindowY(int y) const { return isIdentity() ? y : offsetY + y * shownH / pictureH; }
};

#endif
