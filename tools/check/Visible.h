// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CHECK_VISIBLE_H
#define KORVATH_CHECK_VISIBLE_H

// Text from a data file made safe to print in a finding: the characters a
// terminal would not show, or would act on, written out instead, so that a
// carriage return never garbles the line and a byte-order mark is seen.

#include <string>

// "\r", "\t", "\n" and "\xNN" for the other control bytes and for bytes that
// are no UTF-8; "U+FEFF" and the like for the invisible UTF-8 characters.
// Every other character, UTF-8 letters included, stays as it is.
std::string visible(const std::string& text);

#endif
