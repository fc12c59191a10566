// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveManager.h"

#include "Common/Log.h"
#include "Events/GameEvents.h"
#include "Foe.h"
#include "Rules/FoePlacement.h"
#include "Rules/GameLimits.h"
#include "Rules/ModFiles.h"
#include "Rules/WaveReader.h"
#include "Sim/MissionClock.h"
#include "Text/Glyphs.h"
#include "Text/Language.h"
#include "Text/Tr.h"

#include <SDL_gfxPrimitives.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// The pause between the destruction of a wave and the arrival of the next.
constexpr Uint32 kWavePause = 3000;
constexpr Sint16 kRightEdge = 1280;
// A target point when no enemy is alive: far to the left of the window.
constexpr Sint16 kNoTargetX = -10000;

const Uint8 kWhite[4] = {255, 255, 255, 255};

char waveCharacter(Uint16 lvl) {
    return static_cast<char>('0' + lvl);
}

// The wave counter: the game's own writes the wave as one character (':'
// for the tenth); with a language chosen, the number in full.
std::string waveCounterText(Uint16 lvl) {
    if (!Language::chosen()) {
        return std::string("Vague numero ") + waveCharacter(lvl);
    }
    return trf("Vague numero %1", {std::to_string(lvl)});
}

void drawWhite(SDL_Surface* screen, Sint16 x, Sint16 y, const std::string& text) {
    stringRGBA(screen, x, y, glyphsOf(text).c_str(), kWhite[0], kWhite[1], kWhite[2], kWhite[3]);
}

// One record of a wave file: which ship, at what height, how far behind.
using FoeRecord = WaveRecord;

// The wave file's records as the wave reader gives them; a wave longer than
// the game flies says so on standard error, standard output keeping the
// game's own lines.
std::vector<FoeRecord> readFoeRecords(const std::string& chemin) {
    WaveReading reading = WaveReader::readFile(chemin);
    if (reading.stop == WaveStop::RecordLimit) {
        Log::line(trf("Vague trop longue, seuls les %1 premiers vaisseaux sont lus : %2",
                      {std::to_string(kMaxFoesPerWave), chemin}));
    }
    return std::move(reading.records);
}

// Builds an enemy ship from its record: its left edge shipLate pixels beyond
// the left edge of the screen, its top edge at shipPos percent of the height.
// The clock first, so that the firing timers are taken over before any time passes.
void prepareFoe(Foe& foe, const FoeRecord& record, const std::string& shapePath, HitManager* hiter,
                GameEvents* events, MissionClock* clock) {
    foe.giveClock(clock);
    foe.loadShape(shapePath);
    foe.giveHitManager(hiter);
    foe.giveEventList(events);
    const FoePlacement placement = placeFoe(record.shipPos, record.shipLate, foe.getHitBox()->w);
    foe.setPos(placement.x, placement.y);
}

} // namespace

WaveManager::WaveManager()
    : m_lvl(0), m_chrono(SDL_GetTicks()), m_allDead(true), m_complete(false), m_gameLost(false),
      m_planet("Sideral Space"), m_hiter(nullptr), m_events(nullptr), m_clock(nullptr) {}

// The mission loop empties the wave at the end of every mission; whatever a
// wave still holds here is freed all the same.
WaveManager::~WaveManager() {
    WaveManager::clean();
}

void WaveManager::giveHitManager(HitManager* theHitManager) {
    m_hiter = theHitManager;
}

void WaveManager::giveEventList(GameEvents* events) {
    m_events = events;
}

// Taken over without a second reading of the platform's ticks: the wait
// still counts from the time the constructor read.
void WaveManager::giveClock(MissionClock* clock) {
    m_clock = clock;
    if (clock != nullptr) {
        m_chrono = clock->fromPlatform(m_chrono);
    }
}

Uint32 WaveManager::clockNow() const {
    return missionTicks(m_clock);
}

void WaveManager::recordEvent(GameEventKind kind, Sint16 x, Sint16 y, Uint32 count, Uint32 size) {
    GameEvent event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    event.count = count;
    event.size = size;
    ::recordEvent(m_events, event);
}

void WaveManager::draw(SDL_Surface* screen) {
    drawWhite(screen, 12, 10, waveCounterText(m_lvl));
    drawWhite(screen, 12, 20, m_planet);
    if (m_complete) {
        drawWhite(screen, 12, 30, tr("Mission accomplie !"));
        drawWhite(screen, 12, 40, tr("Appuyer sur ECHAP pour rentrer a la base."));
    }
    for (Foe* foe : m_escadron) {
        foe->draw(screen);
    }
}

void WaveManager::update() {
    for (Foe* foe : m_escadron) {
        foe->update();
        if (foe->getPos()->x > kRightEdge && !m_escapesLeave) {
            if (!m_gameLost) {
                recordEvent(GameEventKind::EnemyEscaped, kRightEdge, foe->getHeartPos().y, 0, 0);
            }
            m_gameLost = true;
        }
    }
    dropEscaped();
    if (m_allDead || m_complete) {
        if (static_cast<Uint32>(clockNow() - m_chrono) > kWavePause && !m_wavesHeld) {
            nextWave();
        }
    } else {
        m_allDead = allDead();
        if (m_allDead) {
            m_chrono = clockNow();
        }
    }
}

void WaveManager::dropEscaped() {
    if (!m_escapesLeave) {
        return;
    }
    const auto gone = std::remove_if(m_escadron.begin(), m_escadron.end(), [this](Foe* foe) {
        if (foe->getPos()->x <= kRightEdge) {
            return false;
        }
        delete foe;
        ++m_escapesLetGo;
        return true;
    });
    m_escadron.erase(gone, m_escadron.end());
}

void WaveManager::clean() {
    while (!m_escadron.empty()) {
        delete m_escadron.back();
        m_escadron.back() = nullptr;
        m_escadron.pop_back();
    }
}

void WaveManager::reset() {
    clean();
    m_lvl = 0;
    m_allDead = true;
    m_complete = false;
    m_skipped = 0;
    m_escapesLetGo = 0;
}

// The wave number counts the skipped waves as read: the overlay shows the
// real number of each wave, and nextWave reads wave first next.
void WaveManager::startAtWave(Uint16 first) {
    m_skipped = first > 1 ? static_cast<Uint16>(first - 1) : 0;
    m_lvl = m_skipped;
}

void WaveManager::restartAt(Uint16 wave) {
    reset();
    startAtWave(wave);
    m_chrono = clockNow() - kWavePause - 1;
}

bool WaveManager::allDead() {
    return std::none_of(m_escadron.begin(), m_escadron.end(),
                        [](Foe* foe) { return foe != nullptr && foe->getIsAlive(); });
}

bool WaveManager::hasWon() {
    return m_complete;
}

bool WaveManager::hasLost() {
    return m_gameLost;
}

void WaveManager::setPlanet(std::string planet) {
    m_planet = std::move(planet);
}

std::vector<Foe*>* WaveManager::getFoes() {
    return &m_escadron;
}

void WaveManager::nextWave() {
    m_allDead = false;
    m_gameLost = false;
    ++m_lvl;
    clean();
    if (m_lvl <= kLastWave) {
        const std::string chemin =
            m_files != nullptr ? m_files->wavePath(m_planet, waveCharacter(m_lvl))
                               : "Levels/" + m_planet + "/w_" + waveCharacter(m_lvl) + ".txt";
        for (const FoeRecord& record : readFoeRecords(chemin)) {
            m_escadron.push_back(new Foe());
            const std::string shape = m_files != nullptr
                                          ? m_files->enemyShapePath(m_planet, record.shipName)
                                          : "Levels/" + m_planet + "/" + record.shipName + ".txt";
            prepareFoe(*m_escadron.back(), record, shape, m_hiter, m_events, m_clock);
        }
    }
    if (m_escadron.empty()) {
        if (!m_complete) {
            recordEvent(GameEventKind::MissionComplete, 0, 0, m_lvl - 1U, 0);
        }
        m_complete = true;
        --m_lvl;
    } else {
        recordEvent(GameEventKind::WaveStart, 0, 0, m_lvl, static_cast<Uint32>(m_escadron.size()));
    }
}

// Squared distances are taken in 64 bits: two 16-bit points can lie further
// apart than a 32-bit square holds.
SDL_Rect WaveManager::nearestFromPoint(SDL_Rect pos_ref) {
    SDL_Rect pos_rep = pos_ref;
    pos_rep.x = kNoTargetX;
    Sint64 dist_min = std::numeric_limits<Sint64>::max();
    for (Foe* foe : m_escadron) {
        const SDL_Rect pos_i = foe->getHeartPos();
        const Sint64 x_i = pos_i.x - pos_ref.x;
        const Sint64 y_i = pos_i.y - pos_ref.y;
        const Sint64 dist_i = x_i * x_i + y_i * y_i;
        if (dist_i < dist_min && foe->getIsAlive()) {
            dist_min = dist_i;
            pos_rep = pos_i;
        }
    }
    return pos_rep;
}

SDL_Rect WaveManager::nearestFromAxe(SDL_Rect pos_ref) {
    SDL_Rect pos_rep = pos_ref;
    pos_rep.x = kNoTargetX;
    Sint32 dist_min = std::numeric_limits<Sint32>::max();
    for (Foe* foe : m_escadron) {
        const SDL_Rect pos_i = foe->getHeartPos();
        const Sint32 dist_i = std::abs(static_cast<Sint32>(pos_i.y) - pos_ref.y);
        if (dist_i < dist_min && foe->getIsAlive()) {
            dist_min = dist_i;
            pos_rep = pos_i;
        }
    }
    return pos_rep;
}
