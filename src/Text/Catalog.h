// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TEXT_CATALOG_H
#define KORVATH_TEXT_CATALOG_H

// One language's translations of the game's texts, by message: the message
// is the game's own text, as it is written in the sources and shown when no
// language is chosen. Built from a .po catalog; a fuzzy or empty
// translation counts as missing, and a missing one shows the game's own text.

#include "Text/PoFile.h"

#include <string>
#include <unordered_map>
#include <vector>

class Catalog {
public:
    Catalog() = default;
    explicit Catalog(const std::vector<PoEntry>& entries);

    // The translation of the message, or null when the catalog has none.
    // The text stays in place for as long as the catalog lives.
    const std::string* find(const std::string& message) const;
    std::size_t size() const { return m_texts.size(); }

private:
    std::unordered_map<std::string, std::string> m_texts;
};

#endif
