// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autopilot.h"

#include "FakePlatform.h"
#include "Game.h"

#include <algorithm>
#include <utility>

namespace {

// Where the hangar shows what is selected, and the capture centre of the mission.
constexpr int kLevelHeaderX = 640;
constexpr int kLevelHeaderY = 50;
constexpr int kShipNameX = 50;
constexpr int kShipNameY = 50;
constexpr int kCanDriveX = 178;
constexpr int kCanDriveY = 70;
constexpr Uint16 kCentreX = 640;
constexpr Uint16 kCentreY = 360;
// A hangar that never shows the wanted level or ship within this many frames
// does not have it.
constexpr unsigned kHangarPatience = 400;

// The position must match exactly and the first draw there wins. The pointer looks into calls, so
// it lasts only as long as that vector stays unchanged.
const DrawCall* drawnAt(const std::vector<DrawCall>& calls, int x, int y) {
    for (const DrawCall& c : calls) {
        if (c.x == x && c.y == y) {
            return &c;
        }
    }
    return nullptr;
}

// rfind from position 0 can match only at the start of the text, so whatever number follows is
// accepted.
bool isMissionFrame(const std::vector<DrawCall>& calls) {
    return std::any_of(calls.begin(), calls.end(), [](const DrawCall& c) {
        return c.x == 12 && c.y == 10 && c.text.rfind("Vague numero ", 0) == 0;
    });
}

bool isHangarFrame(const std::vector<DrawCall>& calls) {
    return hasText(calls, "CPU needed :");
}

} // namespace

Autopilot::Autopilot(Game& game, std::vector<Sortie> sorties, unsigned maxMissionFrames)
    : m_game(game), m_sorties(std::move(sorties)), m_maxMissionFrames(maxMissionFrames) {
    // The hook holds this object's address, so the destructor has to clear it before a later flip
    // can call into a dead autopilot.
    FakePlatform::onFlip([this](unsigned frame) { afterFrame(frame); });
}

Autopilot::Autopilot(Game& game, unsigned missionFrames)
    : m_game(game), m_maxMissionFrames(missionFrames), m_flyOnly(true) {
    FakePlatform::onFlip([this](unsigned frame) { afterFrame(frame); });
}

Autopilot::~Autopilot() {
    FakePlatform::onFlip(nullptr);
}

// The flip stores the finished frame and raises the frame count before it calls this hook. So
// lastFrame() is the picture just shown, and input scheduled for next reaches the game's polls
// before its following flip. A frame that is neither mission nor hangar gets no input.
void Autopilot::afterFrame(unsigned frame) {
    const std::vector<DrawCall>& calls = FakePlatform::lastFrame();
    const unsigned next = FakePlatform::frames();
    if (isMissionFrame(calls)) {
        missionStep(next);
    } else if (isHangarFrame(calls)) {
        // The first hangar frame after a mission moves on to the next sortie; clearing the flag
        // keeps later hangar frames from skipping more.
        if (m_inMission) {
            m_inMission = false;
            ++m_current;
        }
        hangarStep(next);
    }
    if (m_watcher) {
        m_watcher(frame);
    }
}

void Autopilot::hangarStep(unsigned next) {
    const std::vector<DrawCall>& calls = FakePlatform::lastFrame();
    if (m_launching) {
        // The hangar still draws the frame in which Return launched the mission.
        m_launching = false;
        return;
    }
    // The patience counter rises only while a sortie is left, and finding the level and ship
    // resets it. Both ways out press the leave key, again on every further hangar frame;
    // m_lostInHangar tells them apart.
    if (m_current >= m_sorties.size() || ++m_hangarFrames > kHangarPatience) {
        m_lostInHangar = m_current < m_sorties.size();
        FakePlatform::keyPress(next, m_keys.leave);
        return;
    }
    const Sortie& wanted = m_sorties[m_current];
    const DrawCall* header = drawnAt(calls, kLevelHeaderX, kLevelHeaderY);
    const DrawCall* ship = drawnAt(calls, kShipNameX, kShipNameY);
    // The name starts after a two-character prefix. The size test comes first because substr
    // throws when its start lies past the end.
    if (header == nullptr || header->text.size() < 2 || header->text.substr(2) != wanted.planet) {
        // One key a frame, then return: the next picture shows what the key did before another is
        // chosen. When presses follow each other, the earlier release is queued ahead of the new
        // press for the same frame.
        FakePlatform::keyPress(next, m_keys.nextLevel);
        return;
    }
    if (ship == nullptr || ship->text != wanted.ship) {
        FakePlatform::keyPress(next, m_keys.nextShip);
        return;
    }
    const DrawCall* canDrive = drawnAt(calls, kCanDriveX, kCanDriveY);
    MissionResult result;
    result.planet = wanted.planet;
    result.ship = wanted.ship;
    result.couldDrive = canDrive != nullptr && canDrive->text == "Yes";
    m_results.push_back(result);
    m_hangarFrames = 0;
    if (!result.couldDrive) {
        ++m_current; // this sortie is over before it began
        return;
    }
    // With next at 50, the launch key goes down at 50 and up at 51, when the fire key goes down to
    // stay held until leaveMission.
    m_launching = true;
    FakePlatform::keyDown(next, m_keys.launch);
    FakePlatform::keyUp(next + 1, m_keys.launch);
    FakePlatform::keyDown(next + 1, m_keys.fireAll);
}

void Autopilot::missionStep(unsigned next) {
    if (!m_inMission) {
        m_inMission = true;
        m_leaving = false;
        if (m_flyOnly) {
            // No hangar step has added a result in this mode, so one is made here; otherwise
            // back() is the entry hangarStep pushed at launch.
            m_results.emplace_back();
            FakePlatform::keyDown(next, m_keys.fireAll);
        }
        m_results.back().hullStart = hullCells();
    }
    MissionResult& result = m_results.back();
    if (m_leaving) {
        return;
    }
    ++result.frames;
    Ally& player = m_game.getPlayer();
    WaveManager& waves = m_game.getWaver();
    result.wave = waves.getLvl();
    // Winning is tested before losing, so a frame that shows both counts as complete and not lost.
    if (!m_flyOnly && waves.hasWon()) {
        result.complete = true;
        leaveMission(next);
        return;
    }
    if (!m_flyOnly && (!player.getIsAlive() || waves.hasLost())) {
        result.lost = true;
        result.escaped = waves.hasLost();
        leaveMission(next);
        return;
    }
    // The only way out when just flying. Here complete and lost are read independently: both may
    // be set, and neither means time ran out.
    if (result.frames >= m_maxMissionFrames) {
        result.complete = waves.hasWon();
        result.lost = !player.getIsAlive() || waves.hasLost();
        result.escaped = waves.hasLost();
        leaveMission(next);
        return;
    }
    const SDL_Rect heart = player.getHeartPos();
    const SDL_Rect target = waves.nearestFromPoint(heart);
    // An x of -10000 means there is no enemy to steer toward. With the heart at y 300, a target at
    // 420 and a step of 24, dy is 24 and the pointer goes to 384; a target at 290 gives -10 and
    // 350.
    if (target.x != -10000) {
        const int dy = std::clamp(target.y - heart.y, -m_maxStep, m_maxStep);
        FakePlatform::mouseMotion(next, kCentreX, static_cast<Uint16>(kCentreY + dy), 0,
                                  static_cast<Sint16>(dy));
    }
}

void Autopilot::leaveMission(unsigned next) {
    // Mission frames may still be shown after the leave key is pressed; this flag keeps them from
    // being counted or scheduling more input.
    m_leaving = true;
    m_results.back().hullLeft = hullCells();
    FakePlatform::keyUp(next, m_keys.fireAll);
    FakePlatform::keyPress(next, m_keys.leave);
}

unsigned Autopilot::hullCells() {
    Ally& player = m_game.getPlayer();
    unsigned cells = 0;
    for (Uint16 i = 0; i < player.getShH(); ++i) {
        for (Uint16 j = 0; j < player.getShW(); ++j) {
            // Counts cells with any armour left, not the armour itself, so a weakened cell still
            // counts as one.
            cells += player.armourAt(i, j) != 0 ? 1U : 0U;
        }
    }
    return cells;
}
