// SPDX-License-Identifier: GPL-3.0-or-later
#include "Text/Tr.h"

#include "Text/Catalog.h"
#include "Text/Language.h"

const char* tr(const char* message) {
    const Catalog* catalog = Language::catalog();
    if (catalog == nullptr) {
        return message;
    }
    const std::string* text = catalog->find(message);
    // The pointer leads into the catalog's own string, so it holds only as long as that catalog
    // lives.
    return text != nullptr ? text->c_str() : message;
}

std::string trf(const char* message, std::initializer_list<std::string> values) {
    const std::string pattern = tr(message);
    std::string text;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
        // "%2" gives place 1, the second value. A character below '1' wraps to a huge number, but
        // the range test rejects it. With two values, "%3" stays as written.
        const auto place = static_cast<std::size_t>(next - '1');
        if (pattern[k] == '%' && next >= '1' && next <= '9' && place < values.size()) {
            text += *(values.begin() + place);
            ++k;
        } else {
            text += pattern[k];
        }
    }
    return text;
}
