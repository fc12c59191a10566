// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CONTROL_TEXTENTRY_H
#define KORVATH_CONTROL_TEXTENTRY_H

// Typing text: while one lives, the platform gives every key press the
// character it types (SDL's Unicode translation), which the input object
// keeps for each poll. A prompt that takes text holds one as a member, so
// that the translation is on exactly while the prompt is open, whoever opens
// and closes it; the last one to go turns it off again, and the game outside
// such a prompt keeps its own set-up. Key repeat is left as it is (off).

class TextEntry {
public:
    TextEntry();
    ~TextEntry();
    // Every copy is one more entry open; assigning changes none.
    TextEntry(const TextEntry& other);
    TextEntry(TextEntry&& other) noexcept;
    TextEntry& operator=(const TextEntry& other);
    TextEntry& operator=(TextEntry&& other) noexcept;

    // Whether some text entry is open, so that keys type characters.
    static bool isOpen();

private:
    static void open();
    static void close();
};

#endif
