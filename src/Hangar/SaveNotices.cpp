// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hangar/SaveNotices.h"

#include "Common/Log.h"
#include "Rules/SaveReading.h"
#include "Score.h"
#include "Text/Tr.h"

void SaveNotices::tell(Score& pilot) {
    // The order matters: a readable pilot returns before the insert, so only unreadable ones enter
    // m_told; insert reports false for a repeated name.
    if (pilot.readable() || !m_told.insert(pilot.getName()).second) {
        return;
    }
    Log::line(trf("%1; %2 cannot fly until the save is mended, and the game leaves it as it is",
                  {describeFault(pilot.savePath(), pilot.saveFault()), pilot.getName()}));
}
