// SPDX-License-Identifier: GPL-3.0-or-later
#include "Control/TextEntry.h"

#include <SDL.h>

namespace {

// The entries open now. One thread reads the keyboard, so no lock.
int& openEntries() {
    static int count = 0;
    return count;
}

} // namespace

TextEntry::TextEntry() {
    open();
}

TextEntry::~TextEntry() {
    close();
}

TextEntry::TextEntry(const TextEntry& /*other*/) {
    open();
}

TextEntry::TextEntry(TextEntry&& /*other*/) noexcept {
    open();
}

// Both entries are open before and after: the count stays.
TextEntry& TextEntry::operator=(const TextEntry& /*other*/) = default;
TextEntry& TextEntry::operator=(TextEntry&& /*other*/) noexcept = default;

bool TextEntry::isOpen() {
    return openEntries() > 0;
}

// Only the first entry and the last one call the platform: one prompt
// replacing another leaves the translation on in between.
void TextEntry::open() {
    if (openEntries()++ == 0) {
        SDL_EnableUNICODE(1);
    }
}

void TextEntry::close() {
    if (--openEntries() == 0) {
        SDL_EnableUNICODE(0);
    }
}
