// SPDX-License-Identifier: GPL-3.0-or-later
#include "Text/Catalog.h"

Catalog::Catalog(const std::vector<PoEntry>& entries) {
    for (const PoEntry& entry : entries) {
        if (!entry.fuzzy && !entry.text.empty()) {
            // When two usable entries share an id, the later one replaces the earlier, so the last
            // translation in the list wins.
            m_texts[entry.id] = entry.text;
        }
    }
}

const std::string* Catalog::find(const std::string& message) const {
    const auto found = m_texts.find(message);
    return found != m_texts.end() ? &found->second : nullptr;
}
