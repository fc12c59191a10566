// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the replay file reader: any bytes are refused with a reason or read
// into a replay whose text, written again, reads back to the same text.
// Refused or read, the reader ends quickly and within its memory bounds.

#include "FuzzSupport.h"
#include "Replay/ReplayText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    enterFuzzDir("replay");
    writeBytes("Replays/fuzz.txt", data, size);
    Replay replay;
    std::string why;
    const bool read = readReplay("Replays/fuzz.txt", replay, why);
    if (read != why.empty()) {
        std::abort();
    }
    if (!read) {
        return 0;
    }
    const std::string text = replayText(replay);
    Replay again;
    if (!parseReplay(text, again, why) || replayText(again) != text) {
        std::abort();
    }
    return 0;
}
