// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules/MountCodes.h"

#include <algorithm>
#include <iterator>

int mountWeapon(char code) {
    const MountCode* end = std::end(kMountCodes);
    const MountCode* found = std::find_if(std::begin(kMountCodes), end,
                                          [code](const MountCode& m) { return m.code == code; });
    return found == end ? 0 : found->weapId;
}

char mountCodeOf(int weapId) {
    const MountCode* end = std::end(kMountCodes);
    const MountCode* found = std::find_if(
        std::begin(kMountCodes), end, [weapId](const MountCode& m) { return m.weapId == weapId; });
    return found == end ? '\0' : found->code;
}
