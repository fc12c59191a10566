// SPDX-License-Identifier: GPL-3.0-or-later
#include "Display/WindowIcon.h"

#include "Common/Log.h"
#include "Text/Tr.h"

#include <SDL.h>

#include <string>

// Decodes a BMP held in memory, hands it to the window manager through SDL, and frees the decoded
// surface afterwards.
bool setWindowIcon(const unsigned char* bmp, std::size_t size) {
    if (bmp == nullptr || size == 0) {
        return false;
    }
    SDL_RWops* bytes = SDL_RWFromConstMem(bmp, static_cast<int>(size));
    // The 1 makes SDL close the byte stream itself, even when loading fails.
    SDL_Surface* icon = bytes != nullptr ? SDL_LoadBMP_RW(bytes, 1) : nullptr;
    if (icon == nullptr) {
        Log::line(trf("korvath: the window's icon cannot be read: %1", {SDL_GetError()}));
        return false;
    }
    SDL_WM_SetIcon(icon, nullptr);
    SDL_FreeSurface(icon);
    return true;
}
