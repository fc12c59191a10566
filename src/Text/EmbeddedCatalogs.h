// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TEXT_EMBEDDEDCATALOGS_H
#define KORVATH_TEXT_EMBEDDEDCATALOGS_H

// The catalogs of po/, carried by the programs as they were at build time
// (the build writes their table from every po/*.po file): nothing to
// install or find at run time, and the same in the browser.

#include <cstddef>

struct EmbeddedCatalog {
    const char* language; // the file's name without .po: "fr", "en"
    const char* poText;
};

extern const EmbeddedCatalog kEmbeddedCatalogs[];
extern const std::size_t kEmbeddedCatalogCount;

#endif
