// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TEXT_LANGUAGE_H
#define KORVATH_TEXT_LANGUAGE_H

// The language the game speaks, one for the whole program: none at start,
// so that every text is the game's own (its original French and English
// mix), until the program chooses French or English from the settings
// ("language = fr|en|auto") or the command line (--language). "auto" takes
// the first of LC_ALL, LC_MESSAGES and LANG that is set, as the C library
// does, and English for a language the game has no catalog of.
//
// The options screen calls current(), choice() and choose() with a
// Settings::setLanguage to keep the choice.

#include <optional>
#include <string>

class Catalog;

namespace Language {

enum class Choice { None, French, English, Auto };

// "none", "fr", "en" or "auto" (any case), else nothing.
std::optional<Choice> parseChoice(const std::string& word);
// The word of the choice, as the settings file writes it.
const char* wordOf(Choice choice);

// The language code a choice comes to: "" for none, else "fr" or "en",
// for Auto from the given values of LC_ALL, LC_MESSAGES and LANG (each may
// be null): "fr_FR.UTF-8" is "fr", "C", "POSIX" and the unknown ones "en".
std::string resolve(Choice choice, const char* lcAll, const char* lcMessages, const char* lang);
// The same with the program's environment.
std::string resolve(Choice choice);

// Speaks the choice from now on.
void choose(Choice choice);
// Speaks the language of the code ("" for none, or the name of a po/
// catalog); false, with nothing changed, for a code without a catalog.
bool use(const std::string& code);
// Speaks a catalog the caller keeps alive (a translator's draft read from a
// file, a test's), under the code given.
void useCatalog(const std::string& code, const Catalog& catalog);
// The code spoken: "" while no language is chosen.
const std::string& current();
// What was last chosen (None at start), Auto kept as Auto.
Choice choice();
// Whether a language is chosen: texts are translated and laid out for it.
bool chosen();
// The catalog spoken, or null while none is chosen.
const Catalog* catalog();
// The catalog of a code, or null when there is none; read on first use.
const Catalog* catalogOf(const std::string& code);

} // namespace Language

#endif
