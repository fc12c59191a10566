// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_SAVENUMBERS_H
#define KORVATH_RULES_SAVENUMBERS_H

// A pilot's save file as the game reads it: the names it accepts for the
// file, and its values, unsigned 32-bit decimals of digits only (leading
// zeros allowed) and flags of 0 or 1. The data checker uses the same
// functions, so it accepts exactly what the game accepts.

#include <cstdint>
#include <string>

// False, with out unchanged, for anything but such a decimal.
bool parseUint32(const std::string& token, std::uint32_t& out);
// False, with out unchanged, for anything but "0" or "1" (leading zeros allowed).
bool parseFlag(const std::string& token, bool& out);

// False for a pilot name that would put its save file outside the Saves
// folder: empty, "." or "..", or holding a '/' or a NUL byte.
bool isSafePilotName(const std::string& name);

#endif
