// SPDX-License-Identifier: GPL-3.0-or-later
// The values of a save file as the game and the data checker both read them:
// unsigned 32-bit decimals of digits only, and flags of 0 or 1; a token that
// cannot be read leaves the value as it was.

#include "Rules/SaveNumbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// A token, whether it is read, and the value it gives (a flag's as 0 or 1).
struct TokenCase {
    const char* token;
    bool read;
    std::uint32_t value;
};

TEST(SaveNumbersTest, AnUnsignedDecimalOf32BitsIsReadAndAnythingElseRefused) {
    const TokenCase cases[] = {
        {"0", true, 0},
        {"40", true, 40},
        {"007", true, 7},
        {"000000000000250", true, 250},
        {"4294967295", true, 4294967295u},
        {"4294967296", false, 0},
        {"99999999999999999999999", false, 0},
        {"", false, 0},
        {"-1", false, 0},
        {"+1", false, 0},
        {" 1", false, 0},
        {"12x", false, 0},
        {"1.5", false, 0},
        {"0x10", false, 0},
    };
    for (const TokenCase& c : cases) {
        std::uint32_t value = 1234;
        EXPECT_EQ(parseUint32(c.token, value), c.read) << "\"" << c.token << "\"";
        EXPECT_EQ(value, c.read ? c.value : 1234u) << "\"" << c.token << "\"";
    }
}

TEST(SaveNumbersTest, ATokenWithAZeroByteInsideIsRefused) {
    std::uint32_t value = 5;
    const std::string token = {'1', '\0', '2'};
    EXPECT_FALSE(parseUint32(token, value));
    EXPECT_EQ(value, 5u);
}

TEST(SaveNumbersTest, AFlagIsZeroOrOneAndAnythingElseLeavesItAsItWas) {
    const TokenCase cases[] = {
        {"0", true, 0},    {"1", true, 1},           {"00", true, 0}, {"01", true, 1},
        {"2", false, 0},   {"10", false, 0},         {"", false, 0},  {"-0", false, 0},
        {"yes", false, 0}, {"4294967297", false, 0},
    };
    for (const TokenCase& c : cases) {
        for (bool before : {false, true}) {
            bool flag = before;
            EXPECT_EQ(parseFlag(c.token, flag), c.read) << "\"" << c.token << "\"";
            EXPECT_EQ(flag, c.read ? c.value == 1 : before) << "\"" << c.token << "\"";
        }
    }
}

TEST(SaveNumbersTest, OnlyANameThatKeepsItsFileInsideSavesIsAccepted) {
    struct NameCase {
        std::string name;
        bool safe;
    };
    const NameCase cases[] = {
        {"Pilote", true},
        {"Ace 2", true},
        {"..Ace", true},
        {".hidden", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../escape", false},
        {"sub/dir", false},
        {"/etc/x", false},
        {std::string("A\0B", 3), false},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(isSafePilotName(c.name), c.safe) << "\"" << c.name << "\"";
    }
}

} // namespace
