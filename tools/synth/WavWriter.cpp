// SPDX-License-Identifier: GPL-3.0-or-later
#include "WavWriter.h"

#include <fstream>

namespace {

// WAV numbers are little-endian whatever the machine.
void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

} // namespace

std::string WavWriter::encode(const std::vector<std::int16_t>& samples, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);                                   // size of the format block
    put(out, 1, 2);                                    // plain PCM
    put(out, 1, 2);                                    // mono
    put(out, static_cast<std::uint32_t>(rate), 4);     // samples per second
    put(out, static_cast<std::uint32_t>(rate) * 2, 4); // bytes per second
    put(out, 2, 2);                                    // bytes per sample
    put(out, 16, 2);                                   // bits per sample
    out += "data";
    put(out, dataBytes, 4);
    for (std::int16_t sample : samples) {
        put(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

bool WavWriter::write(const std::string& path, const std::vector<std::int16_t>& samples, int rate) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = encode(samples, rate);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}
