// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mission/GamePace.h"

#include <algorithm>

namespace {

constexpr int kWholeFrame = 100;

} // namespace

// The credit starts one pace short of a whole frame, so that the first
// frame plays: a mission asks for its first wave in its first frame.
void GamePace::start(int percent) {
    m_percent = std::clamp(percent, 1, kWholeFrame);
    m_credit = kWholeFrame - m_percent;
}

bool GamePace::playsNext() {
    m_credit += m_percent;
    if (m_credit < kWholeFrame) {
        return false;
    }
    m_credit -= kWholeFrame;
    return true;
}
