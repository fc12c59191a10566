// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/ReplayRun.h"

#include "App/FrameExitGuard.h"
#include "Common/Log.h"
#include "Events/EventListener.h"
#include "Game.h"
#include "Records/MissionTally.h"
#include "Records/ShipArmour.h"
#include "Replay/DataFiles.h"
#include "Replay/MissionState.h"
#include "Replay/Replay.h"
#include "Replay/ReplaySource.h"
#include "Replay/ReplayText.h"
#include "Settings/Settings.h"
#include "Sim/MissionClock.h"
#include "Text/Tr.h"

#include <memory>
#include <vector>

namespace {

// The wave manager's pause before it calls a wave.
constexpr Uint32 kWavePause = 3000;
constexpr int kUnusable = 2;
constexpr int kDiffers = 1;
constexpr int kNoWindow = 1;

bool loadReplay(const std::string& path, Replay& replay,
                CutRecordings cut = CutRecordings::Refuse) {
    std::string why;
    if (!readReplay(path, replay, why, cut)) {
        Log::line(trf("korvath: %1: %2", {path, why}));
        return false;
    }
    return true;
}

void warnChangedData(const std::string& path, const Replay& replay) {
    const std::vector<std::string> changed =
        changedDataFiles(replay.files, missionDataFiles(replay.planet, replay.ship));
    if (changed.empty()) {
        return;
    }
    std::string list;
    for (const std::string& file : changed) {
        list += (list.empty() ? "" : ", ") + file;
    }
    Log::line(trf("korvath: %1: the data changed since the recording (%2); the replay may go "
                  "another way",
                  {path, list}));
}

// The mission clock when the wave manager last saw a wave destroyed, as the
// recording implies it: just over a pause before the frame the first wave
// came in, or the start of the mission when it never came. A wave that came
// more than a pause after the start (a game just started, as a test flight
// is) had its pause begin at the start at the latest: taken as the start
// itself, so that no frame before it finds the wave's time still ahead,
// which the unsigned difference would read as a pause long over.
Uint32 lastWaveDestroyed(const Replay& replay) {
    if (replay.firstWave == 0) {
        return replay.clockStart;
    }
    Uint32 clock = replay.clockStart;
    Uint32 frames = 0;
    for (const FrameRun& run : replay.runs) {
        for (Uint32 k = 0; k < run.count && frames < replay.firstWave; ++k, ++frames) {
            clock += run.step;
        }
    }
    // Compared as a signed difference: the tick counter may wrap between
    // the two, and a pause begun before the start is the common case.
    const Uint32 lastSeen = clock - kWavePause - 1;
    const bool afterStart = static_cast<Sint32>(replay.clockStart - lastSeen) < 0;
    return afterStart ? replay.clockStart : lastSeen;
}

// A game as the recorded mission began: the wave manager's pause timed as it
// was, the recorded ship loaded as the hangar loads it. The wave manager takes
// the game's clock while it follows that time; the game hands it the clock
// again as it starts, the clock then running, which changes nothing.
std::unique_ptr<Game> gameFor(const Replay& replay) {
    auto game = std::make_unique<Game>();
    MissionClock& clock = game->getClock();
    clock.follow(lastWaveDestroyed(replay));
    game->getWaver().giveClock(&clock);
    clock.reset();
    return game;
}

SDL_Rect rectAt(const AimPoint& point) {
    SDL_Rect rect{};
    rect.x = point.x;
    rect.y = point.y;
    return rect;
}

// The recorded ship loaded as the hangar loads it (by its name, which a
// continue loads it by again), with what it kept from
// the missions before: its weapons still reloading (a volley at the clock of
// the last one sets each timer; the shots go as the mission begins) and the
// guided weapons' last aiming points.
void prepareShip(Game& game, const Replay& replay) {
    game.readMods();
    game.boardShip(replay.ship);
    Ally& ship = game.getPlayer();
    MissionClock& clock = game.getClock();
    for (const Reload& reload : replay.reloads) {
        clock.follow(reload.clock);
        ship.fire(reload.weapId);
    }
    clock.reset();
    HitManager& hits = game.getHiter();
    hits.setNearPt(rectAt(replay.nearest));
    hits.setNearAxe(rectAt(replay.nearestRow));
    hits.setNearAlly(rectAt(replay.heart));
}

std::string ending(ReplayOutcome outcome, Uint32 frames, std::uint64_t state) {
    return trf("%1, %2 frames, final state %3",
               {outcomeName(outcome), std::to_string(frames), hashText(state)});
}

std::string whereItDiverged(const ReplaySource& source) {
    if (!source.diverged()) {
        return trf("the state differs after frame %1", {std::to_string(source.lastAgreed())});
    }
    if (source.divergedBy() == 0) {
        return tr("the state differs from the start");
    }
    // The state is checked every so many frames: it went another way after
    // the last check that agreed, by the first that did not.
    return trf("the state first differs between frames %1 and %2 (as recorded at frame %3)",
               {std::to_string(source.lastAgreed() + 1), std::to_string(source.divergedBy()),
                std::to_string(source.lastAgreed())});
}

// Counts a mission played again as the game counts one it flies: the
// events of each frame, the clock's steps since the last events.
class TallyListener : public EventListener {
public:
    TallyListener(MissionTally& tally, Game& game, Uint32 clockStart)
        : m_tally(tally), m_game(game), m_last(clockStart) {
        m_tally.begin(standingArmour(game.getPlayer()));
    }
    void hear(const std::vector<GameEvent>& events) override {
        const Uint32 now = m_game.getClock().now();
        m_tally.count(events, now - m_last, standingArmour(m_game.getPlayer()));
        m_last = now;
    }

private:
    MissionTally& m_tally;
    Game& m_game;
    Uint32 m_last;
};

int verifyCounted(const std::string& path, MissionTally* tally) {
    Replay replay;
    if (!loadReplay(path, replay)) {
        return kUnusable;
    }
    warnChangedData(path, replay);
    std::unique_ptr<Game> game = gameFor(replay);
    if (!game->init()) {
        Log::line(trf("korvath: %1: the game could not start to verify it", {path}));
        return kUnusable;
    }
    prepareShip(*game, replay);
    std::unique_ptr<TallyListener> counting;
    if (tally != nullptr) {
        counting = std::make_unique<TallyListener>(*tally, *game, replay.clockStart);
        game->addListener(counting.get());
    }
    ReplaySource source(replay, game->world(), false);
    const bool won = game->replayMission(source, replay.planet);
    const ReplayOutcome outcome = missionOutcome(game->world(), won);
    const std::string played = ending(outcome, source.framesPlayed(), source.finalState());
    const bool agrees = outcome == replay.outcome && source.framesPlayed() == replay.frameCount &&
                        source.finalState() == replay.finalHash && !source.diverged();
    if (agrees) {
        Log::line(trf("korvath: verify %1: %2: as recorded", {replay.planet, played}));
        return 0;
    }
    Log::line(
        trf("korvath: verify %1: %2: the recording says %3; %4",
            {replay.planet, played, ending(replay.outcome, replay.frameCount, replay.finalHash),
             whereItDiverged(source)}));
    return kDiffers;
}

} // namespace

std::unique_ptr<Game> gameForWatching(const std::string& path, Replay& replay, Settings& settings,
                                      bool audio, int& status, const unsigned char* icon,
                                      std::size_t iconSize) {
    // A cut recording is shown up to where the game that recorded it ended.
    if (!loadReplay(path, replay, CutRecordings::Accept)) {
        status = kUnusable;
        return nullptr;
    }
    warnChangedData(path, replay);
    // The player's window, sound and bindings, for this run only: a key the
    // recording pressed (F11, M) changes nothing on disk.
    settings.keepChangesForThisRun();
    std::unique_ptr<Game> game = gameFor(replay);
    game->configure(settings, audio);
    game->setWindowIcon(icon, iconSize);
    if (!game->init()) {
        status = kNoWindow;
        return nullptr;
    }
    prepareShip(*game, replay);
    status = 0;
    return game;
}

int watchReplay(const std::string& path, Settings& settings, bool audio, const unsigned char* icon,
                std::size_t iconSize) {
    Replay replay;
    int status = 0;
    std::unique_ptr<Game> game =
        gameForWatching(path, replay, settings, audio, status, icon, iconSize);
    if (game == nullptr) {
        return status;
    }
    ReplaySource source(replay, game->world(), true);
    {
        const FrameExitGuard guard;
        game->replayMission(source, replay.planet);
    }
    if (replay.cut && source.framesPlayed() == replay.frameCount) {
        Log::line(trf("korvath: %1: shown up to frame %2, where the recording was cut (the game "
                      "ended before the mission did)",
                      {path, std::to_string(replay.frameCount)}));
    }
    return 0;
}

int verifyReplay(const std::string& path) {
    return verifyCounted(path, nullptr);
}

int verifyReplay(const std::string& path, MissionTally& tally) {
    return verifyCounted(path, &tally);
}
