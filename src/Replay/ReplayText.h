// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_REPLAY_REPLAYTEXT_H
#define KORVATH_REPLAY_REPLAYTEXT_H

// The replay file's text, written and read. Plain lines of "key value", in a
// fixed order: the header (format and game versions, planet, ship, pilot,
// seed, clock start, the aiming points and reload timers kept from the
// mission before, a fingerprint of every data file and of the player's ship
// at the start), then one line per run of identical frames between
// "controls" and "end", with a check of the state every 60 frames, then the
// ending (outcome, frame count, first wave, final state).
//
// A recording is written as its mission goes: the header first, then the
// frames a check at a time. When the game ends before the mission, the file
// stops inside the frames, without "end" and without the ending: a cut
// recording. The frame of the first wave, needed to play it again, is then
// given among the frames, as "first-wave <frame>" after the first check that
// follows it (or after the last frame).
//
//   <step> <held> <pressed> <x> <y> <xRel> <yRel> <flags>[ *<count>]
//
// held and pressed are the actions as hexadecimal bit sets (bit n: the n-th
// action of the game's list); flags are "-" or some of "c" (close asked),
// "f" (focus lost), "a" (Alt held), in that order. The reader is strict and
// bounded: it takes only what the writer writes, within limits that keep
// its memory and a replay's length in check, and says what is wrong where.

#include "Replay/Replay.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The format this game writes and the newest it reads. Format 2 adds the
// features line; a file of format 1 was played with none of them.
constexpr int kReplayFormat = 2;
// A check of the state after every this many frames.
constexpr Uint32 kCheckEvery = 60;
// The bounds of the reader: a larger file, or one with more frames (over
// nine hours of play), is refused.
constexpr std::size_t kMostReplayBytes = 32U << 20U;
constexpr Uint64 kMostReplayFrames = 2000000;

// How much of a recording's frames has been written: the runs and checks
// so far, and whether the first wave was named.
struct WrittenFrames {
    std::size_t runs = 0;
    std::size_t checks = 0;
    Uint64 frames = 0;
    bool firstWave = false;
};

// The whole file: a cut recording stops after its frames.
std::string replayText(const Replay& replay);
// The header, up to and with the "controls" line.
std::string replayHeaderText(const Replay& replay);
// The runs and checks after those written, with the first wave once known
// (as a cut recording names it); written then counts them too.
std::string replayFramesText(const Replay& replay, WrittenFrames& written);
// A state or file fingerprint as the file writes it: 16 hexadecimal digits.
std::string hashText(std::uint64_t hash);

// Whether a cut recording is read (to watch it) or refused (to verify it:
// it has no ending to verify against).
enum class CutRecordings { Refuse, Accept };

// Reads the text into replay; false with the reason in why ("line 12: ...").
bool parseReplay(const std::string& text, Replay& replay, std::string& why,
                 CutRecordings cut = CutRecordings::Refuse);
// The same for a file; a missing, unreadable or enormous file is refused.
bool readReplay(const std::string& path, Replay& replay, std::string& why,
                CutRecordings cut = CutRecordings::Refuse);

#endif
