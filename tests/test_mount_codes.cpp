// SPDX-License-Identifier: GPL-3.0-or-later
// The mount codes of the shape files, read by the ships and named by the data
// checker: each weapon identifier from 1 to 8 has one code, and the two
// look-ups answer each other.

#include "Rules/MountCodes.h"

#include <gtest/gtest.h>

namespace {

TEST(MountCodesTest, EachMountedWeaponHasItsCode) {
    const char codes[] = {'-', '|', '<', 'O', '>', '{', '~', '='};
    for (int id = 1; id <= 8; ++id) {
        const char code = codes[id - 1];
        EXPECT_EQ(mountCodeOf(id), code) << "weapon " << id;
        EXPECT_EQ(mountWeapon(code), id) << "code " << code;
    }
}

TEST(MountCodesTest, OtherCharactersAndIdentifiersHaveNone) {
    for (char c : {'m', '#', '[', ']', '(', ')', ' ', '\0', 'o', '}'}) {
        EXPECT_EQ(mountWeapon(c), 0) << "code " << static_cast<int>(c);
    }
    // Identifier 0 is the debris piece, which no ship mounts.
    for (int id : {0, -1, 9, 1000}) {
        EXPECT_EQ(mountCodeOf(id), '\0') << "weapon " << id;
    }
}

} // namespace
