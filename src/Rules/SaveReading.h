// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_SAVEREADING_H
#define KORVATH_RULES_SAVEREADING_H

// A pilot's save file read as the game reads it: its values in file order,
// separated by any whitespace, up to the first one the game cannot read, and
// where that one lies. The profile takes the values before it and keeps its
// own for the rest; the game program also tells the player which line stops
// the reading, and never writes a profile over such a file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

// The CPU capacity, the victories, the shield flag and the eight weapon flags.
constexpr std::size_t kSaveCounterCount = 2;
constexpr std::size_t kSaveValueCount = 11;

// What stops the reading of a save file that is there.
struct SaveFault {
    enum class Kind {
        None,
        // A value where an unsigned 32-bit decimal belongs is something else.
        NotANumber,
        // A value where a flag belongs is neither 0 nor 1.
        NotAFlag,
        // The save's name is taken by a folder or another thing but a file.
        NotAFile,
        // The file is there but does not open or read.
        CannotRead,
    };
    Kind kind = Kind::None;
    // The value that cannot be read (from 0, in file order) and its line (from 1).
    std::size_t value = 0;
    std::size_t line = 0;
    // The token as the file holds it, or the system's reason for CannotRead.
    std::string token;

    bool operator==(const SaveFault& other) const {
        return kind == other.kind && value == other.value && line == other.line &&
               token == other.token;
    }
};

struct SaveReading {
    // Whether a save file (or something in its place) is there at all.
    bool found = false;
    // The values read, in file order; flags as 0 or 1.
    std::array<std::uint32_t, kSaveValueCount> values{};
    std::size_t count = 0;
    // Something follows the eleventh value.
    bool extra = false;
    SaveFault fault;

    bool readable() const { return fault.kind == SaveFault::Kind::None; }
    // Eleven readable values and nothing after them: a pilot's save in full.
    bool whole() const { return readable() && count == kSaveValueCount && !extra; }
};

// Reads the values of a save from the stream, up to the first it cannot read.
SaveReading readSave(std::istream& in);
// Reads the save file at path (following a symbolic link). A missing file is
// not found; only a regular file is opened, so a folder or a pipe in the
// save's place never blocks the game.
SaveReading readSaveFile(const std::string& path);

// "Saves/Ace.txt, line 1: the CPU capacity is '+90', not an unsigned 32-bit
// decimal", for standard error.
std::string describeFault(const std::string& path, const SaveFault& fault);
// "Sauvegarde illisible, ligne 1 : \"+90\" n'est pas un nombre", for the
// hangar's refusal line. Empty for a readable save.
std::string hangarFaultText(const SaveFault& fault);

#endif
