#include "HitManager.h"

#include "Shot.h"
#include "Shot/Brexit.h"
#include "Shot/Cutter.h"
#include "Shot/Disper.h"
#include "Shot/Gun.h"
#include "Shot/Hecto.h"
#include "Shot/Missile.h"
#include "Shot/Photo.h"
#include "Shot/Sniper.h"

#include <algorithm>
#include <iostream>
#include <numeric>

namespace {

// The point a guided weapon of the player's side aims at; the enemy side's
// guided weapons always aim at the player's heart.
enum class Aim { none, nearest, sameRow };

// One mount's volley: creates the row's shots and hands each, in order, to
// the hit manager.
using Volley = void (*)(HitManager& hits, Sint16 x, Sint16 y, bool ally, const SDL_Rect& target);

struct WeaponRow {
    Volley volley;
    Aim aim;
    unsigned int decay;
};

void fireNothing(HitManager&, Sint16, Sint16, bool, const SDL_Rect&) {}

// A single straight shot of kind T.
template <class T> void fireOne(HitManager& hits, Sint16 x, Sint16 y, bool ally, const SDL_Rect&) {
    hits.addShot(new T(x, y, ally));
}

// A single shot of kind T aimed at the target point.
template <class T>
void fireAimed(HitManager& hits, Sint16 x, Sint16 y, bool ally, const SDL_Rect& target) {
    hits.addShot(new T(x, y, target.x, target.y, ally));
}

// Nine sparks fanning out from one point, top to bottom.
void fireDisper(HitManager& hits, Sint16 x, Sint16 y, bool ally, const SDL_Rect&) {
    for (Sint16 vy = -4; vy <= 4; ++vy) {
        hits.addShot(new Disper(x, y, vy, ally));
    }
}

// The upward shot of the pair first, then the downward one.
void fireBrexit(HitManager& hits, Sint16 x, Sint16 y, bool ally, const SDL_Rect&) {
    hits.addShot(new Brexit(x, y, true, ally));
    hits.addShot(new Brexit(x, y, false, ally));
}

// Indexed by weapon identifier. 0 is the debris piece, which is never fired.
constexpr WeaponRow weaponTable[] = {
    {fireNothing, Aim::none, 0},             // 0 Part
    {fireOne<Gun>, Aim::none, 256},          // 1 Gun
    {fireOne<Cutter>, Aim::none, 272},       // 2 Cutter
    {fireDisper, Aim::none, 200},            // 3 Disper
    {fireAimed<Photo>, Aim::nearest, 100},   // 4 ProtoSeeker
    {fireAimed<Missile>, Aim::sameRow, 800}, // 5 Missile Launcher
    {fireBrexit, Aim::none, 106},            // 6 Brexit Launcher
    {fireOne<Hecto>, Aim::none, 350},        // 7 Hecto Combustion
    {fireOne<Sniper>, Aim::none, 700},       // 8 Sniper Rifle
};
constexpr int weaponCount = sizeof(weaponTable) / sizeof(weaponTable[0]);

// Reload time reported for an identifier outside the table.
constexpr unsigned int unknownDecay = 16;

// Where aimed shots go before the first targets arrive: far left of the
// window, as when no enemy is alive.
constexpr SDL_Rect noTarget = {-10000, 0, 0, 0};

// Deletes the shots front to back and empties the list.
void deleteAll(std::deque<Shot*>& shots) {
    while (!shots.empty()) {
        delete shots.front();
        shots.pop_front();
    }
}

} // namespace

HitManager::HitManager()
    : m_window{0, 0, 1280, 720}, m_nearPt(noTarget), m_nearAxe(noTarget), m_nearAlly(noTarget) {}

HitManager::~HitManager() {
    deleteAll(m_shots);
}

void HitManager::draw(SDL_Surface* screen) {
    for (Shot* shot : m_shots) {
        shot->draw(screen);
    }
}

void HitManager::addShot(Shot* tir) {
    m_shots.push_back(tir);
}

void HitManager::triggerWeapon(int weapId, Sint16 x, Sint16 y, bool ally) {
    if (weapId < 0 || weapId >= weaponCount) {
        return;
    }
    const WeaponRow& row = weaponTable[weapId];
    SDL_Rect target = noTarget;
    switch (row.aim) {
    case Aim::nearest:
        target = ally ? m_nearPt : m_nearAlly;
        break;
    case Aim::sameRow:
        target = ally ? m_nearAxe : m_nearAlly;
        break;
    case Aim::none:
        break;
    }
    row.volley(*this, x, y, ally, target);
}

Sint32 HitManager::absorb(bool isAlly, Uint16 /*dimH*/, Uint16 /*dimW*/, const SDL_Rect& hitbox) {
    return std::accumulate(m_shots.begin(), m_shots.end(), Sint32{0},
                           [isAlly, &hitbox](Sint32 total, Shot* shot) {
                               const bool meets = shot->getIsAlly() != isAlly && shot->isIn(hitbox);
                               return meets ? total + shot->takeDegat() : total;
                           });
}

bool HitManager::colide(bool isAlly, Uint8** solid, Uint16 dimH, Uint16 dimW,
                        const SDL_Rect& hitbox) {
    // Only the oldest shot that finds armour strikes this frame; the others
    // inside the box are asked again on the next one.
    return std::any_of(m_shots.begin(), m_shots.end(), [&](Shot* shot) {
        return shot->getIsAlly() != isAlly && shot->isIn(hitbox) &&
               shot->damageSolid(solid, dimH, dimW, hitbox);
    });
}

void HitManager::update() {
    // Shots are removed only from the front, so the list drains in the order
    // the shots were made.
    while (!m_shots.empty() && !m_shots.front()->isIn(m_window)) {
        delete m_shots.front();
        m_shots.pop_front();
    }
    for (Shot* shot : m_shots) {
        shot->update();
        if (!shot->isIn(m_window)) {
            shot->setExist(false);
        }
    }
}

void HitManager::clean() {
    deleteAll(m_shots);
}

unsigned int HitManager::getDecay(unsigned int weapId) {
    if (weapId >= static_cast<unsigned int>(weaponCount)) {
        std::cout << "getDecay : Bug cher ami !" << std::endl;
        return unknownDecay;
    }
    return weaponTable[weapId].decay;
}

void HitManager::setNearPt(SDL_Rect nearPt) {
    m_nearPt = nearPt;
}

void HitManager::setNearAxe(SDL_Rect nearAxe) {
    m_nearAxe = nearAxe;
}

void HitManager::setNearAlly(SDL_Rect nearAlly) {
    m_nearAlly = nearAlly;
}
