// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TESTS_SHIPTESTSUPPORT_H
#define KORVATH_TESTS_SHIPTESTSUPPORT_H

// What the ship tests share: a hit manager whose answers the test scripts and
// which records every call a ship makes of it, a window onto a ship's
// protected state, and the ship's grids written back out as text.

#include "HitManager.h"
#include "Shot/Part.h"
#include "SpaceShip.h"
#include "TestSupport.h"

#include <SDL.h>

#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// One call of triggerWeapon.
struct Volley {
    int weapId;
    Sint16 x;
    Sint16 y;
    bool ally;
};

inline bool operator==(const Volley& a, const Volley& b) {
    return a.weapId == b.weapId && a.x == b.x && a.y == b.y && a.ally == b.ally;
}

inline void PrintTo(const Volley& v, std::ostream* out) {
    *out << "weapon " << v.weapId << " at (" << v.x << ", " << v.y << ")"
         << (v.ally ? " player side" : " enemy side");
}

// A hit manager that creates no shot of its own: it records the volleys, keeps
// the debris handed to it, answers absorb from a list of scripted damages (0
// once the list is used up) and runs a scripted blow for colide (no hit when
// none is set).
class ScriptedHits : public HitManager {
public:
    using Blow = std::function<bool(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& box)>;

    void addShot(Shot* tir) override { m_added.emplace_back(tir); }
    void triggerWeapon(int weapId, Sint16 x, Sint16 y, bool ally) override {
        volleys.push_back(Volley{weapId, x, y, ally});
    }
    Sint32 absorb(bool isAlly, Uint16, Uint16, const SDL_Rect& hitbox) override {
        ++absorbCalls;
        lastSide = isAlly;
        lastBox = hitbox;
        if (absorbAnswers.empty()) {
            return 0;
        }
        const Sint32 deg = absorbAnswers.front();
        absorbAnswers.pop_front();
        return deg;
    }
    bool colide(bool isAlly, Uint8** solid, Uint16 dimH, Uint16 dimW,
                const SDL_Rect& hitbox) override {
        ++colideCalls;
        lastSide = isAlly;
        lastBox = hitbox;
        return blow ? blow(solid, dimH, dimW, hitbox) : false;
    }

    // The debris pieces handed over, in order.
    std::vector<Part*> debris() const {
        std::vector<Part*> parts;
        for (const std::unique_ptr<Shot>& shot : m_added) {
            parts.push_back(dynamic_cast<Part*>(shot.get()));
        }
        return parts;
    }
    std::size_t addedCount() const { return m_added.size(); }

    std::vector<Volley> volleys;
    std::deque<Sint32> absorbAnswers;
    Blow blow;
    int absorbCalls = 0;
    int colideCalls = 0;
    bool lastSide = false;
    SDL_Rect lastBox{};

private:
    std::vector<std::unique_ptr<Shot>> m_added;
};

// A blow that knocks out the given cells and reports a hit.
struct Cell {
    int row;
    int col;
};

inline ScriptedHits::Blow knockOut(std::vector<Cell> cells) {
    return [cells](Uint8** solid, Uint16, Uint16, const SDL_Rect&) {
        for (const Cell& c : cells) {
            solid[c.row][c.col] = 0;
        }
        return true;
    };
}

// A ship kind with its protected state in reach of the tests.
template <class Ship> class Probe : public Ship {
public:
    using Ship::m_lasers;
    using Ship::m_pos;
    using Ship::m_shieldDelay;
    using Ship::m_shieldLast;
    using Ship::m_shieldLeft;
    using Ship::m_shieldMax;
    using Ship::Ship;
    // The reload timers of the base, also for a Foe whose own firing timers hide them.
    Uint32& reloadTimer(int weapId) { return this->SpaceShip::m_loading[weapId]; }
};

// Writes the rows as a shape file in the working directory and loads it.
inline void loadRows(SpaceShip& ship, const std::vector<std::string>& rows,
                     const std::string& path = "ship.txt") {
    writeShape(path, rows);
    ship.loadShape(path);
}

// The shape grid as text, one string per row.
inline std::vector<std::string> shapeRows(const SpaceShip& ship) {
    std::vector<std::string> rows;
    for (Uint16 i = 0; i < ship.getShH(); ++i) {
        std::string row;
        for (Uint16 j = 0; j < ship.getShW(); ++j) {
            row += ship.cellAt(i, j);
        }
        rows.push_back(row);
    }
    return rows;
}

// The standing cells as text: the cell's character where it has armour, '.'
// where it has none.
inline std::vector<std::string> standingRows(const SpaceShip& ship) {
    std::vector<std::string> rows;
    for (Uint16 i = 0; i < ship.getShH(); ++i) {
        std::string row;
        for (Uint16 j = 0; j < ship.getShW(); ++j) {
            row += ship.armourAt(i, j) != 0 ? ship.cellAt(i, j) : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

#endif
