// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SYNTH_WAVWRITER_H
#define KORVATH_SYNTH_WAVWRITER_H

// Writes mono 16-bit samples as a WAV file, the form the game reads its
// sounds in.

#include <cstdint>
#include <string>
#include <vector>

class WavWriter {
public:
    // The bytes of the whole file.
    static std::string encode(const std::vector<std::int16_t>& samples, int rate);
    // Writes the file; false when it cannot be written.
    static bool write(const std::string& path, const std::vector<std::int16_t>& samples, int rate);
};

#endif
