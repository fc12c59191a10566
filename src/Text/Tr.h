// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TEXT_TR_H
#define KORVATH_TEXT_TR_H

// Every text the game shows or prints goes through tr, by message: the
// message is the game's own text, written in full where it is used, and is
// what tr gives back while no language is chosen (so the game's own texts
// stay byte for byte what they are) and when the language's catalog lacks it.
//
// To add a message:
//   1. write the text where it is used, wrapped: tr("Mission accomplie !"),
//      or with numbered places for what changes: trf("%1 more lines", {n}),
//      or, for a text kept in a table or a constant and translated where it
//      is shown, marked N_("Pause") there and passed through tr() when shown
//      (the literal itself must sit inside the call, on its own or as
//      pieces put end to end, so that the extractor finds it);
//   2. run scripts/po-extract, which writes po/korvath.pot from src/ and
//      tools/ and adds the new messages, untranslated, to po/fr.po and
//      po/en.po;
//   3. translate them there (UTF-8; on screen the accents the font has).
// The unit tests fail while the template is behind the sources or a
// catalog lacks a translation, and name what is missing.

#include <initializer_list>
#include <string>

// The text of the message in the language spoken. Stays valid for the whole run.
const char* tr(const char* message);

// Marks a message for the template where it is written, without
// translating it: a table's or a constant's text, given to tr when shown.
constexpr const char* N_(const char* message) {
    return message;
}

// tr of a message with places %1 to %9, each replaced by its value.
std::string trf(const char* message, std::initializer_list<std::string> values);

#endif
