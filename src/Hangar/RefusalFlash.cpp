// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hangar/RefusalFlash.h"

// After start(), 45 calls return true, then false until restarted.
bool RefusalFlash::next() {
    if (m_left == 0) {
        return false;
    }
    --m_left;
    return true;
}
