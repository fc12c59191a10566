// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_REPLAY_FNV_H
#define KORVATH_REPLAY_FNV_H

// A 64-bit FNV-1a hash, fed byte by byte or word by word:
// the replay file's fingerprint of the data files and of the mission's state.
// Words go in as their value, so the hash is the same on every machine.

#include <cstddef>
#include <cstdint>
#include <string>

class Fnv {
public:
    void addByte(std::uint8_t byte) {
        m_hash ^= byte;
        m_hash *= kPrime;
    }
    void addBytes(const std::string& bytes) {
        for (const char c : bytes) {
            addByte(static_cast<std::uint8_t>(c));
        }
    }
    // A whole 64-bit word at once, for the state of a mission, hashed every
    // frame: the rotation carries its high bits down into the next word's.
    void addWord(std::uint64_t word) {
        const std::uint64_t mixed = (m_hash ^ word) * kPrime;
        m_hash = (mixed << 31U) | (mixed >> 33U);
    }
    std::uint64_t value() const { return m_hash; }

private:
    static constexpr std::uint64_t kOffset = 14695981039346656037ULL;
    static constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t m_hash = kOffset;
};

#endif
