// SPDX-License-Identifier: GPL-3.0-or-later
#include "Replay/ReplayRecorder.h"

#include "Ally.h"
#include "Common/AtomicFile.h"
#include "Common/Log.h"
#include "HitManager.h"
#include "Replay/DataFiles.h"
#include "Replay/MissionState.h"
#include "Replay/ReplayText.h"
#include "Score.h"
#include "Text/Tr.h"
#include "WaveManager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace {

const std::string kFolder = "Replays";
constexpr std::size_t kKept = 50;
// A mission left within its first second of mission time is not kept.
constexpr Uint64 kShortestKept = 1000;
// "2026-12-31_10-53-04": names in date order sort in name order.
constexpr const char* kDateFormat = "%Y-%m-%d_%H-%M-%S";
constexpr std::size_t kDateLength = 19;
constexpr int kMostSameSecond = 100;

std::string dateNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, kDateFormat, &local);
    return text;
}

// A name as a part of a file name: letters, digits and '-' only, so that
// the '_' between the parts stays the separator.
std::string fileNamePart(const std::string& name) {
    std::string part;
    for (const char c : name) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) != 0 && (c & 0x80) == 0;
        part += plain ? c : '-';
    }
    return part.empty() ? "-" : part;
}

// The recorder's own files: a date, then '_', ending in ".txt".
bool isRecorderFile(const std::string& name) {
    const bool digits =
        name.size() > kDateLength + 5 && std::isdigit(static_cast<unsigned char>(name[0])) != 0;
    return digits && name[kDateLength] == '_' && name.rfind(".txt") == name.size() - 4;
}

std::string weaponFlags(Score& score) {
    std::string flags;
    for (int weapId = 1; weapId <= 8; ++weapId) {
        flags += score.hasWeapon(weapId) ? '1' : '0';
    }
    return flags;
}

// The recorder of the mission being played, if any, for the program's exit.
ReplayRecorder* liveRecorder = nullptr;

// The X library ends the program with exit() when it loses its server, from
// inside whatever call of the frame noticed: the mission cannot end, but the
// recording can be kept up to that frame.
void cutLiveRecording() {
    if (liveRecorder != nullptr) {
        liveRecorder->cutShort();
    }
}

} // namespace

ReplayRecorder::ReplayRecorder(const MissionWorld& world, std::string gameVersion)
    : m_world(world), m_gameVersion(std::move(gameVersion)), m_folder(kFolder), m_kept(kKept),
      m_recording(false), m_runClosed(false), m_clock(0), m_lastVolley{}, m_journalTried(false) {}

ReplayRecorder::~ReplayRecorder() {
    if (liveRecorder == this) {
        liveRecorder = nullptr;
    }
}

void ReplayRecorder::missionBegins(const std::string& planet, unsigned seed, Uint32 clockStart,
                                   const MissionFeatures& features) {
    m_replay = Replay();
    m_replay.gameVersion = m_gameVersion;
    m_replay.planet = planet;
    m_replay.ship = m_world.shipName;
    Score& score = m_world.pilot;
    m_replay.pilot = {score.getName(), score.getCpuLoad(), score.getWinNumber(), score.hasShield(),
                      weaponFlags(score)};
    m_replay.seed = seed;
    m_replay.clockStart = clockStart;
    m_replay.features = features;
    m_clock = clockStart;
    noteCarriedOver();
    m_replay.files = missionDataFiles(planet, m_replay.ship);
    m_replay.startHash = playerShipHash(m_world);
    m_runClosed = false;
    m_lastFile.clear();
    m_journal.forget();
    m_written = WrittenFrames();
    m_journalTried = false;
    m_recording = true;
    static const bool exitWatched = std::atexit(cutLiveRecording) == 0;
    static_cast<void>(exitWatched);
    liveRecorder = this;
}

void ReplayRecorder::framePlayed(const ActionFrame& controls, Uint32 step, MissionWorld& world) {
    if (!m_recording) {
        return;
    }
    addFrame(controls, step);
    m_clock += step;
    noteVolleys();
    noteFirstWave(world);
    // Hashing the state costs a pass over every shot: it is done only every
    // so many frames, and once at the end.
    if (m_replay.frameCount % kCheckEvery == 0) {
        m_replay.checks.push_back({m_replay.frameCount, missionStateHash(world)});
        m_runClosed = true;
        keepJournal();
    }
}

void ReplayRecorder::keepJournal() {
    if (!m_journalTried) {
        if (m_replay.clockSpan() < kShortestKept) {
            return;
        }
        m_journalTried = true;
        openJournal();
    }
    m_journal.append(replayFramesText(m_replay, m_written));
}

// A folder that cannot be written is said once, as the mission ends.
void ReplayRecorder::openJournal() {
    std::string why;
    if (makeFolders(m_folder, why)) {
        m_journal.open(m_folder + "/" + freeFileName(), replayHeaderText(m_replay));
    }
}

void ReplayRecorder::cutShort() {
    if (!m_recording) {
        return;
    }
    m_recording = false;
    liveRecorder = nullptr;
    if (m_replay.clockSpan() < kShortestKept) {
        m_journal.discard();
        return;
    }
    if (m_journal.path().empty()) {
        m_journalTried = false;
    }
    keepJournal();
    m_journal.close();
    if (!m_journal.path().empty()) {
        m_lastFile = m_journal.path();
        Log::line(trf("korvath: the game ended before the mission did: its replay, cut after frame "
                      "%1, is kept in %2",
                      {std::to_string(m_replay.frameCount), m_lastFile}));
    }
}

void ReplayRecorder::hear(const std::vector<GameEvent>& events) {
    for (const GameEvent& event : events) {
        if (event.kind == GameEventKind::Volley && event.ally && event.weapId > 0 &&
            event.weapId < static_cast<int>(m_firedNow.size())) {
            m_firedNow.set(static_cast<std::size_t>(event.weapId));
        }
    }
}

// The game hands the frame's events to its listeners just before it hands
// the frame to its tap: the volleys heard were fired in this frame.
void ReplayRecorder::noteVolleys() {
    for (std::size_t weapId = 1; weapId < m_firedNow.size(); ++weapId) {
        if (m_firedNow[weapId]) {
            m_lastVolley[weapId] = m_clock;
            m_everFired.set(weapId);
        }
    }
    m_firedNow.reset();
}

// What the game keeps from one mission to the next and a replay, which has
// no mission before, must be given: the guided weapons' last aiming points
// and the reload timers of the player's weapons.
void ReplayRecorder::noteCarriedOver() {
    const HitManager& hits = m_world.hits;
    const auto point = [](const SDL_Rect& rect) {
        return AimPoint{static_cast<Sint16>(rect.x), static_cast<Sint16>(rect.y)};
    };
    m_replay.nearest = point(hits.getNearPt());
    m_replay.nearestRow = point(hits.getNearAxe());
    m_replay.heart = point(hits.getNearAlly());
    m_firedNow.reset();
    for (std::size_t weapId = 1; weapId < m_everFired.size(); ++weapId) {
        if (m_everFired[weapId]) {
            m_replay.reloads.push_back({static_cast<int>(weapId), m_lastVolley[weapId]});
        }
    }
}

void ReplayRecorder::addFrame(const ActionFrame& controls, Uint32 step) {
    ++m_replay.frameCount;
    std::vector<FrameRun>& runs = m_replay.runs;
    if (!m_runClosed && !runs.empty() && runs.back().controls == controls &&
        runs.back().step == step) {
        ++runs.back().count;
        return;
    }
    runs.push_back({controls, step, 1});
    m_runClosed = false;
}

// The wave manager calls the first wave a pause after the last wave it saw
// destroyed, which may lie in an earlier mission: the frame it came in is
// kept so that a replay, which has no earlier mission, calls it then too.
void ReplayRecorder::noteFirstWave(MissionWorld& world) {
    WaveManager& waves = world.waves;
    if (m_replay.firstWave == 0 && (waves.hasReadWave() || waves.hasWon())) {
        m_replay.firstWave = m_replay.frameCount;
    }
}

void ReplayRecorder::missionEnds(MissionWorld& world, bool won) {
    if (!m_recording) {
        return;
    }
    m_recording = false;
    liveRecorder = nullptr;
    m_replay.outcome = missionOutcome(world, won);
    m_replay.finalHash = missionStateHash(world);
    if (m_replay.clockSpan() < kShortestKept) {
        m_journal.discard();
        return;
    }
    write();
}

// The whole recording replaces the file written as the mission went, which
// is brought up to the last frame first: should the whole one fail, the
// mission is still kept, cut.
void ReplayRecorder::write() {
    if (m_journal.isOpen()) {
        m_journal.append(replayFramesText(m_replay, m_written));
        m_journal.close();
    }
    const bool cutKept = !m_journal.path().empty();
    const std::string path = cutKept ? m_journal.path() : m_folder + "/" + freeFileName();
    std::string why;
    if (!replaceFile(path, replayText(m_replay), why, MissingFolders::Create)) {
        Log::line(cutKept ? trf("korvath: the replay of the mission was kept cut short in %1: %2",
                                {path, why})
                          : trf("korvath: the replay of the mission was not kept: %1", {why}));
        return;
    }
    m_lastFile = path;
    removeOldest();
}

std::string ReplayRecorder::freeFileName() const {
    const std::string stem =
        dateNow() + "_" + fileNamePart(m_replay.pilot.name) + "_" + fileNamePart(m_replay.planet);
    std::error_code ec;
    std::string name = stem + ".txt";
    for (int k = 2; k <= kMostSameSecond && std::filesystem::exists(m_folder + "/" + name, ec);
         ++k) {
        name = stem + "-" + std::to_string(k) + ".txt";
    }
    return name;
}

// Only the recorder's own files count and go: a file the player renamed or
// brought from elsewhere stays.
void ReplayRecorder::removeOldest() const {
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && isRecorderFile(name)) {
            names.push_back(name);
        }
    }
    if (names.size() <= m_kept) {
        return;
    }
    std::sort(names.begin(), names.end());
    const std::size_t extra = names.size() - m_kept;
    for (std::size_t k = 0; k < extra; ++k) {
        std::filesystem::remove(m_folder + "/" + names[k], ec);
    }
}
