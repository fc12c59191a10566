// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TEXT_POFILE_H
#define KORVATH_TEXT_POFILE_H

// The reader of the translators' catalogs, gettext's .po text: each entry a
// msgid (the game's own text) and its msgstr (the translation), both as one
// or more quoted pieces put end to end. The catalog and the tests that hold
// the catalogs complete read them through here.

#include <string>
#include <vector>

struct PoEntry {
    std::string id;
    std::string text;
    // Marked "#, fuzzy": a translator's guess, not used by the game.
    bool fuzzy = false;
    // The line of its msgid, from 1, for messages.
    std::size_t line = 0;
};

// Every entry of the text in order, the header (the empty msgid) apart.
// What cannot be read is named in problems ("line 12: ...") and skipped.
std::vector<PoEntry> readPo(const std::string& text, std::vector<std::string>& problems);

#endif
