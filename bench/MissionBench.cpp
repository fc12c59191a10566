// SPDX-License-Identifier: GPL-3.0-or-later
#include "MissionBench.h"

#include "BenchPlatform.h"
#include "BenchSound.h"
#include "CpuShare.h"
#include "Game.h"
#include "Replay/ReplayRecorder.h"
#include "ScenarioDir.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The middle value: a frame that the system interrupted weighs no more than
// any other.
double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The shot list draws every shot, in HitManager::draw.
const char* const kShotListDraw = "_ZN10HitManager4drawEP11SDL_Surface";
constexpr Uint8 kBeamAlpha = 128;
// The wave manager brings the first wave 3000 ms after it was made.
constexpr Uint32 kHangarDwell = 3500;

// Shots drawn in a frame: a live shot draws one string (a missile on its
// vertical leg two), a dead one none.
long shotsDrawn(const std::vector<RecordedDraw>& calls) {
    return static_cast<long>(
        std::count_if(calls.begin(), calls.end(), [](const RecordedDraw& c) { return c.marked; }));
}

// The player's ship of every scenario has a laser, whose beam is the only
// thing drawn half-transparent: no beam, no ship.
bool drewBeam(const std::vector<RecordedDraw>& calls) {
    return std::any_of(calls.begin(), calls.end(),
                       [](const RecordedDraw& c) { return c.a == kBeamAlpha; });
}

// Follows the mission flip by flip. Frames 1 to warmUp build up the shots;
// then timed frames and recorded ones take turns. A timed frame runs from the
// return of one flip to the end of the next; a recorded one is not timed (its
// calls are being copied), but right after its flip its very characters are
// drawn alone, the floor. The simulation of a timed frame is its time less
// the floors of the frames just before and after it, measured within a few
// milliseconds of it. The other threads' share of a core is taken from the
// end of the warm-up to the last floor.
class Measurement {
public:
    Measurement(const MissionPlan& plan, unsigned firstFlip)
        : m_plan(plan), m_firstFlip(firstFlip), m_resumed(Clock::now()) {}

    void afterFlip(SDL_Surface* screen) {
        const Clock::time_point flipped = Clock::now();
        const unsigned k = BenchPlatform::frames() - m_firstFlip;
        const unsigned end = m_plan.warmUp + m_plan.measured;
        if (isMeasured(k)) {
            if (isRecorded(k)) {
                if (m_lostAt == 0 && !drewBeam(BenchPlatform::recorded())) {
                    m_lostAt = k;
                }
                floorOf(screen);
            } else {
                m_frames.push_back(millis(flipped - m_resumed));
            }
        }
        if (k == end + 1) {
            m_others.stop();
        }
        BenchPlatform::record(false);
        BenchPlatform::clearRecorded();
        BenchPlatform::record(isMeasured(k + 1) && isRecorded(k + 1));
        endMission(k, end);
        if (k == m_plan.warmUp) {
            m_others.start();
        }
        m_resumed = Clock::now();
    }

    MissionResult result() const {
        MissionResult r;
        // Timed frame i lies between floors i and i + 1.
        std::vector<double> sims;
        for (std::size_t i = 0; i < m_frames.size() && i + 1 < m_floors.size(); ++i) {
            sims.push_back(m_frames[i] - (m_floors[i] + m_floors[i + 1]) / 2);
        }
        r.ok = !sims.empty();
        r.frameMs = median(m_frames);
        r.floorMs = median(m_floors);
        r.simMs = median(sims);
        r.drawsPerFrame = m_floors.empty() ? 0 : static_cast<double>(m_draws) / m_floors.size();
        r.liveShots = m_floors.empty() ? 0 : static_cast<double>(m_shots) / m_floors.size();
        r.playerLostAt = m_lostAt;
        r.otherThreads = m_others.share();
        return r;
    }

private:
    // The measurement begins and ends with a recorded frame.
    bool isMeasured(unsigned k) const {
        return k > m_plan.warmUp && k <= m_plan.warmUp + m_plan.measured + 1;
    }
    bool isRecorded(unsigned k) const { return (k - m_plan.warmUp) % 2 == 1; }

    // The floor of the frame just shown: the mean of a few drawings of it.
    void floorOf(SDL_Surface* screen) {
        BenchPlatform::record(false);
        const std::vector<RecordedDraw>& calls = BenchPlatform::recorded();
        m_shots += shotsDrawn(calls);
        m_draws += calls.size();
        const Clock::time_point start = Clock::now();
        for (unsigned i = 0; i < m_plan.floorRepeats; ++i) {
            BenchPlatform::drawAlone(screen, calls);
        }
        m_floors.push_back(millis(Clock::now() - start) / m_plan.floorRepeats);
    }

    // Escape goes down after the last measured frame and up once the mission
    // has seen it; a close request ends a mission that would not stop.
    static void endMission(unsigned k, unsigned end) {
        if (k == end + 1) {
            BenchPlatform::keyDown(SDLK_ESCAPE);
        } else if (k == end + 2) {
            BenchPlatform::keyUp(SDLK_ESCAPE);
        } else if (k > end + 8) {
            BenchPlatform::quit();
        }
    }

    const MissionPlan m_plan;
    const unsigned m_firstFlip;
    Clock::time_point m_resumed;
    // Milliseconds of each timed frame and of each floor, in turn.
    std::vector<double> m_frames;
    std::vector<double> m_floors;
    std::size_t m_draws = 0;
    long m_shots = 0;
    unsigned m_lostAt = 0;
    CpuShare m_others;
};

// The hangar on the scenario's single ship and pilot: Return held launches
// in its second frame. A hangar that would not launch is closed.
std::string launchFromHangar(Game& game) {
    BenchPlatform::keyDown(SDLK_RETURN);
    const unsigned opened = BenchPlatform::frames();
    BenchPlatform::onFlip([opened](SDL_Surface*) {
        if (BenchPlatform::frames() - opened > 8) {
            BenchPlatform::quit();
        }
    });
    std::string header = game.menu();
    BenchPlatform::onFlip(nullptr);
    BenchPlatform::keyUp(SDLK_RETURN);
    return header;
}

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

MissionResult runMission(const Scenario& scenario, const MissionPlan& plan) {
    ScenarioDir dir(scenario.name);
    scenario.writeFiles();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    MissionResult result;
    if (!BenchPlatform::markCallsFrom(kShotListDraw)) {
        return result;
    }
    // Declared first, so that the game never outlives a listener of its own.
    BenchSound sound;
    Game game;
    if (!game.init()) {
        return result;
    }
    ReplayRecorder recorder(game.world(), "bench");
    if (plan.record) {
        game.setMissionTap(&recorder);
    }
    // As in the game, the sound opens after the window.
    if (plan.sound) {
        if (!sound.open(game)) {
            result.soundFailed = true;
            return result;
        }
        sound.playHangarMusic();
    }
    const std::string header = launchFromHangar(game);
    if (header.size() < 2 || header.substr(2) != kBenchPlanet) {
        return result;
    }
    // A pilot's few seconds in the hangar: the first wave is due on the
    // mission's first frame, as in play.
    BenchPlatform::delay(kHangarDwell);
    BenchPlatform::keyDown(SDLK_SPACE);
    // The pointer is held at the window's centre; its motion from there
    // steers the ship.
    BenchPlatform::mouseMotion(640, static_cast<Uint16>(360 + scenario.playerShift));
    if (plan.sound) {
        sound.playMissionMusic(header.substr(2));
    }
    Measurement measurement(plan, BenchPlatform::frames());
    BenchPlatform::onFlip([&measurement](SDL_Surface* screen) { measurement.afterFlip(screen); });
    game.rush(header.substr(2));
    BenchPlatform::onFlip(nullptr);
    BenchPlatform::record(false);
    result = measurement.result();
    result.peakKiB = peakKiB();
    return result;
}
