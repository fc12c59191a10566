// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpaceShip.h"

#include "Events/GameEvents.h"
#include "HitManager.h"
#include "Rules/CpuCosts.h"
#include "Rules/GameLimits.h"
#include "Rules/ShipShape.h"
#include "Rules/WeaponTable.h"
#include "Shot/Part.h"
#include "Sim/HeartLinks.h"
#include "Sim/MissionClock.h"
#include "Sim/Saturate.h"
#include "Text/Tr.h"

#include <SDL_gfxPrimitives.h>

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <iterator>
#include <string>

namespace {

// Keeps a ship as two grids of the same size, characters and armour, and runs its shooting,
// damage, shield and drawing from them. Loading a shape frees the old grids, fills new ones, then
// lists mounts, shield cells and lasers by row and column. A living ship's update takes hits on
// the shield or the armour, breaks off cells cut from the heart, recounts the shield and lets it
// regenerate. Armour 0 marks a cell as gone while its character and its place in the lists stay,
// so code that needs a standing cell must check the armour.
constexpr int weaponCount = kWeaponIdCount;

constexpr Uint16 shieldPerCell = kShieldPerCell;
constexpr Uint32 shieldDelayFull = 10000;
constexpr Uint32 shieldDelayPerCell = 350;
constexpr Uint32 shieldDelayFloor = 1000;
constexpr Uint16 shieldRegen = 10;

constexpr Uint8 fullArmour = 255;
constexpr Sint16 cellSize = kCellPixels;

constexpr SDL_Rect defaultPos = {1100, 300, 42, 42};

// One shield cell less time to wait, never below the floor.
Uint32 shortenedShieldDelay(Uint32 delay) {
    // Comparing before subtracting keeps the unsigned value from wrapping or passing the floor.
    // From 10000, 25 cells bring the delay to 1250, and the 26th sets it to 1000 instead of 900.
    if (delay < shieldDelayFloor + shieldDelayPerCell) {
        return shieldDelayFloor;
    }
    return delay - shieldDelayPerCell;
}

// The cells are left uninitialised, so fillCells must write each one before the grid is read.
template <class Cell> Cell** allocateGrid(Uint16 rows, Uint16 cols) {
    Cell** grid = new Cell*[rows];
    for (Uint16 i = 0; i < rows; ++i) {
        grid[i] = new Cell[cols];
    }
    return grid;
}

// The row count must be the one the grid was allocated with. The caller's pointer is set to null,
// so freeing again does nothing.
template <class Cell> void freeGrid(Cell**& grid, Uint16 rows) {
    if (grid == nullptr) {
        return;
    }
    for (Uint16 i = 0; i < rows; ++i) {
        delete[] grid[i];
    }
    delete[] grid;
    grid = nullptr;
}

// The cell number may be negative: the shield ring draws from two cells before the ship's origin.
// The sum is made as int and then narrowed to SDL's 16-bit coordinates.
Sint16 pixel(Sint16 origin, int cells) {
    return static_cast<Sint16>(origin + cellSize * cells);
}

void drawChar(SDL_Surface* screen, Sint16 x, Sint16 y, char c, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    const char s[2] = {c, '\0'};
    stringRGBA(screen, x, y, s, r, g, b, a);
}

// The ring of "+" one empty cell away from every side of a shielded ship.
void drawShieldRing(SDL_Surface* screen, const SDL_Rect& pos, Uint16 shH, Uint16 shW,
                    Uint8 shieldLvl) {
    const Sint16 left = static_cast<Sint16>(pos.x - 2 * cellSize);
    const Sint16 right = static_cast<Sint16>(pos.x + pos.w + cellSize);
    // The side columns include the corners, so the top and bottom rows below start one cell
    // further in. A ship of 3 rows and 3 columns gets 7 signs on each side and 5 more along the
    // top and the bottom.
    for (int i = -2; i <= shH + 1; ++i) {
        const Sint16 y = pixel(pos.y, i);
        drawChar(screen, left, y, '+', 0, shieldLvl, shieldLvl, 255);
        drawChar(screen, right, y, '+', 0, shieldLvl, shieldLvl, 255);
    }
    const Sint16 top = static_cast<Sint16>(pos.y - 2 * cellSize);
    const Sint16 bottom = static_cast<Sint16>(pos.y + pos.h + cellSize);
    for (int j = -1; j <= shW; ++j) {
        const Sint16 x = pixel(pos.x, j);
        drawChar(screen, x, top, '+', 0, shieldLvl, shieldLvl, 255);
        drawChar(screen, x, bottom, '+', 0, shieldLvl, shieldLvl, 255);
    }
}

// A beam from the laser cell to the left edge of the window: one dash every
// 36 pixels, the first over the '{' left of the colour letter.
void drawBeam(SDL_Surface* screen, const SDL_Rect& pos, const Laser& laser) {
    constexpr Sint16 leftmostDash = -7;
    constexpr Sint16 dashSpacing = 36;
    const Sint16 v = pixel(pos.y, laser.idY);
    // From a first dash at 100 the others fall at 64 and 28; the next would be at -8, past the
    // limit, and ends the loop.
    for (Sint16 u = static_cast<Sint16>(pixel(pos.x, laser.idX) - 9); u >= leftmostDash;
         u = static_cast<Sint16>(u - dashSpacing)) {
        drawChar(screen, u, v, '-', laser.r, laser.g, laser.b, laser.a);
    }
}

} // namespace

SpaceShip::SpaceShip() : SpaceShip(false) {}

// No grid exists until loadShape, so a new ship counts as dead, and draw and update leave at once.
SpaceShip::SpaceShip(bool ally)
    : m_heartX(0), m_heartY(0), m_ally(ally), m_pos(defaultPos), m_shH(0), m_shW(0),
      m_shape(nullptr), m_solid(nullptr), m_hiter(nullptr), m_loading{}, m_shieldLeft(0),
      m_shieldMax(0), m_shieldLast(0), m_shieldDelay(shieldDelayFull), m_events(nullptr),
      m_clock(nullptr) {}

SpaceShip::~SpaceShip() {
    destroyTabs();
}

void SpaceShip::giveHitManager(HitManager* theHitManager) {
    m_hiter = theHitManager;
}

void SpaceShip::giveEventList(GameEvents* events) {
    m_events = events;
}

// The timers need no taking over: they start at zero, not at a reading.
void SpaceShip::giveClock(MissionClock* clock) {
    m_clock = clock;
}

Uint32 SpaceShip::clockNow() const {
    return missionTicks(m_clock);
}

void SpaceShip::setPos(Sint16 x, Sint16 y) {
    m_pos.x = x;
    m_pos.y = y;
}

SDL_Rect* SpaceShip::getPos() {
    return &m_pos;
}

SDL_Rect* SpaceShip::getHitBox() {
    return &m_pos;
}

SDL_Rect SpaceShip::getHeartPos() {
    const Sint16 x = static_cast<Sint16>(pixel(m_pos.x, m_heartX) + cellSize / 2);
    const Sint16 y = static_cast<Sint16>(pixel(m_pos.y, m_heartY) + cellSize / 2);
    return SDL_Rect{x, y, 0, 0};
}

// armourAt answers 0 when there is no grid, so a ship that is empty or failed to load is dead
// without a check of its own.
bool SpaceShip::getIsAlive() {
    return armourAt(m_heartY, m_heartX) != 0;
}

// Needs m_shH as it was when the grids were allocated. The lists go with the grids because their
// coordinates index them: a mount left behind would make fire read a missing armour grid.
void SpaceShip::destroyTabs() {
    freeGrid(m_shape, m_shH);
    freeGrid(m_solid, m_shH);
    for (std::vector<Actor>& mounts : m_act) {
        mounts.clear();
    }
    m_shields.clear();
    m_lasers.clear();
}

char SpaceShip::cellAt(Uint16 row, Uint16 col) const {
    if (m_shape == nullptr || row >= m_shH || col >= m_shW) {
        return ' ';
    }
    return m_shape[row][col];
}

Uint8 SpaceShip::armourAt(Uint16 row, Uint16 col) const {
    if (m_solid == nullptr || row >= m_shH || col >= m_shW) {
        return 0;
    }
    return m_solid[row][col];
}

const std::vector<Actor>& SpaceShip::getMounts(int weapId) const {
    // One shared empty list, so that the reference returned for an identifier out of range stays
    // valid and hasWeapon can ask without checking.
    static const std::vector<Actor> none;
    if (weapId < 0 || weapId >= weaponCount) {
        return none;
    }
    return m_act[weapId];
}

void SpaceShip::loadShape(std::string path) {
    clearShape();
    // The shape as the ship's side flies it: the player's turned round.
    const ShipShape shape = ShipShape::read(path, m_ally);
    if (!shape.fits) {
        // Its size in pixels would not fit in 16 bits: the ship stays empty and dead.
        std::cout << tr("Forme trop grande, vaisseau ignoré : ") << path << std::endl;
        return;
    }
    m_shH = shape.rows;
    m_shW = shape.columns;
    m_pos.h = static_cast<Uint16>(cellSize * m_shH);
    m_pos.w = static_cast<Uint16>(cellSize * m_shW);
    m_shape = allocateGrid<char>(m_shH, m_shW);
    m_solid = allocateGrid<Uint8>(m_shH, m_shW);
    fillCells(shape);
    takeRoles(shape);
}

void SpaceShip::clearShape() {
    // This comes before the sizes are zeroed, since it frees as many rows as m_shH says. The
    // position, side, hit manager, event list and clock are kept for the next shape.
    destroyTabs();
    m_shH = 0;
    m_shW = 0;
    m_pos.w = 0;
    m_pos.h = 0;
    m_heartY = 0;
    m_heartX = 0;
    m_shieldLeft = 0;
    m_shieldMax = 0;
    m_shieldLast = 0;
    m_shieldDelay = shieldDelayFull;
}

// Every cell of the shape starts whole; a blank has no armour.
void SpaceShip::fillCells(const ShipShape& shape) {
    for (Uint16 i = 0; i < m_shH; ++i) {
        const std::string& row = shape.cells[i];
        for (Uint16 j = 0; j < m_shW; ++j) {
            m_shape[i][j] = row[j];
            m_solid[i][j] = row[j] != ' ' ? fullArmour : 0;
        }
    }
    m_heartY = shape.heartRow;
    m_heartX = shape.heartColumn;
}

// Appends to lists that clearShape has emptied. The shield totals also build up from the zeroes it
// set, one addShieldCell at a time.
void SpaceShip::takeRoles(const ShipShape& shape) {
    for (int weapId = 0; weapId < weaponCount; ++weapId) {
        std::transform(shape.mounts[weapId].begin(), shape.mounts[weapId].end(),
                       std::back_inserter(m_act[weapId]), [](const ShapeCell& mount) {
                           return Actor{mount.row, mount.column};
                       });
    }
    for (const ShapeCell& shield : shape.shields) {
        addShieldCell(shield.row, shield.column);
    }
    std::transform(shape.lasers.begin(), shape.lasers.end(), std::back_inserter(m_lasers),
                   [](const ShapeLaser& laser) {
                       return Laser{laser.row, laser.column, laser.r, laser.g, laser.b, laser.a};
                   });
}

void SpaceShip::addShieldCell(Uint16 i, Uint16 j) {
    // Past 21 shield cells the points no longer fit in 16 bits: they stay at the most there can be.
    m_shieldMax = addSaturated(m_shieldMax, shieldPerCell);
    // The shield starts fully charged, as the points left grow with the maximum. Three cells bring
    // the delay down from 10000 to 8950.
    m_shieldLeft = addSaturated(m_shieldLeft, shieldPerCell);
    m_shieldDelay = shortenedShieldDelay(m_shieldDelay);
    m_shields.push_back(Actor{i, j});
}

void SpaceShip::draw(SDL_Surface* screen) {
    if (!getIsAlive()) {
        return;
    }
    const Uint8 shieldLvl = shieldLevel();
    if (m_shieldLeft > 0) {
        drawShieldRing(screen, m_pos, m_shH, m_shW, shieldLvl);
    }
    drawCells(screen, shieldLvl);
    // Beams shine whether or not their cell still stands.
    for (const Laser& laser : m_lasers) {
        drawBeam(screen, m_pos, laser);
    }
}

Uint8 SpaceShip::shieldLevel() const {
    if (m_shieldLeft == 0 || m_shieldMax == 0) {
        return 128;
    }
    // The points left are kept at or below the maximum wherever either changes, so the result fits
    // in 0 to 255: 1500 points of 3000 give 127.
    return static_cast<Uint8>(Uint32{m_shieldLeft} * 255 / m_shieldMax);
}

// White where the armour is whole, redder as it is shot away; tinted blue by
// a full shield, towards red and yellow as the shield weakens.
void SpaceShip::drawCells(SDL_Surface* screen, Uint8 shieldLvl) {
    const bool shielded = m_shieldLeft > 0;
    for (Uint16 i = 0; i < m_shH; ++i) {
        for (Uint16 j = 0; j < m_shW; ++j) {
            const Uint8 armour = m_solid[i][j];
            if (armour == 0) {
                continue;
            }
            const Sint16 x = pixel(m_pos.x, j);
            const Sint16 y = pixel(m_pos.y, i);
            if (shielded) {
                // At shield level 255 a cell of whole armour is drawn as red 0, green 255, blue
                // 255; at level 127 it is 128, 255, 127.
                drawChar(screen, x, y, m_shape[i][j], static_cast<Uint8>(255 - shieldLvl), armour,
                         shieldLvl, 255);
            } else {
                drawChar(screen, x, y, m_shape[i][j], 255, armour, armour, 255);
            }
        }
    }
}

void SpaceShip::fire(int weapId) {
    if (weapId < 0 || weapId >= weaponCount || m_hiter == nullptr) {
        return;
    }
    // The wait must be longer than the weapon's decay, not equal to it. The reload times start at
    // 0, so the first volley too needs the clock to have passed the decay.
    if (clockNow() - m_loading[weapId] <= m_hiter->getDecay(static_cast<unsigned>(weapId))) {
        return;
    }
    GameEvent volley;
    volley.kind = GameEventKind::Volley;
    volley.ally = m_ally;
    volley.weapId = weapId;
    for (const Actor& mount : m_act[weapId]) {
        // Mounts that were shot away stay in the list and are skipped here.
        if (m_solid[mount.idY][mount.idX] != 0) {
            const Sint16 x = static_cast<Sint16>(pixel(m_pos.x, mount.idX) + cellSize / 2);
            const Sint16 y = static_cast<Sint16>(pixel(m_pos.y, mount.idY) + cellSize / 2);
            m_hiter->triggerWeapon(weapId, x, y, m_ally);
            // The event takes the place of the first mount that fires, while its count goes on to
            // the number of shots.
            if (volley.count++ == 0) {
                volley.x = x;
                volley.y = y;
            }
        }
    }
    if (volley.count > 0) {
        recordEvent(m_events, volley);
    }
    m_loading[weapId] = clockNow();
}

void SpaceShip::update() {
    if (!getIsAlive()) {
        return;
    }
    if (m_hiter != nullptr) {
        // Hits come before regeneration, so one landing in this frame restarts the wait before the
        // shield can gain points.
        takeHits();
    }
    regenerateShield();
}

// While the shield has points it takes every hit and the armour none.
void SpaceShip::takeHits() {
    if (m_shieldLeft > 0) {
        const Sint32 deg = m_hiter->absorb(m_ally, m_shH, m_shW, m_pos);
        if (deg > 0) {
            m_shieldLast = clockNow();
            // Damage beyond the points left is dropped, not passed to the armour: 80 against 50
            // leaves 0, and the armour takes hits from the next update on.
            m_shieldLeft = deg > m_shieldLeft ? 0 : static_cast<Uint16>(m_shieldLeft - deg);
            recordAtHeart(GameEventKind::ShieldHit, static_cast<Uint32>(deg));
        }
    } else if (m_hiter->colide(m_ally, m_solid, m_shH, m_shW, m_pos)) {
        m_shieldLast = clockNow();
        recordAtHeart(GameEventKind::ArmourHit, 1);
        // The order matters: cells cut off from the heart must be gone before resetShields counts
        // the standing shield cells, and the heart is checked after both.
        integrity();
        if (m_shieldMax > 0) {
            resetShields();
        }
        // Only a living ship takes hits, so a dead heart now is this hit's doing.
        if (!getIsAlive()) {
            recordAtHeart(GameEventKind::ShipDestroyed, 1);
        }
    }
}

void SpaceShip::recordAtHeart(GameEventKind kind, Uint32 count) {
    if (m_events == nullptr) {
        return;
    }
    const SDL_Rect heart = getHeartPos();
    GameEvent event;
    event.kind = kind;
    event.x = heart.x;
    event.y = heart.y;
    event.ally = m_ally;
    event.count = count;
    // The size counts the cells of the shape whether standing or not, so damage does not change it
    // from one event to the next.
    event.size = countCells();
    m_events->record(event);
}

Uint32 SpaceShip::countCells() const {
    Uint32 cells = 0;
    for (Uint16 i = 0; m_shape != nullptr && i < m_shH; ++i) {
        for (Uint16 j = 0; j < m_shW; ++j) {
            if (m_shape[i][j] != ' ') {
                ++cells;
            }
        }
    }
    return cells;
}

void SpaceShip::regenerateShield() {
    // m_shieldLast moves only on a hit, so once the delay has passed the shield gains 10 points at
    // each update until it is full or hit again. A shield shot down to 0 comes back the same way
    // if a shield cell still stands.
    if (m_shieldLeft < m_shieldMax && clockNow() - m_shieldLast > m_shieldDelay) {
        m_shieldLeft = std::min(addSaturated(m_shieldLeft, shieldRegen), m_shieldMax);
    }
}

// Recounts from nothing over the full list of shield cells, keeping those with armour. Going from
// three standing cells to two raises the delay from 8950 to 9300. The points left are only ever
// lowered here, never refilled.
void SpaceShip::resetShields() {
    m_shieldDelay = shieldDelayFull;
    m_shieldMax = 0;
    for (const Actor& shield : m_shields) {
        if (m_solid[shield.idY][shield.idX] != 0) {
            m_shieldMax = addSaturated(m_shieldMax, shieldPerCell);
            m_shieldDelay = shortenedShieldDelay(m_shieldDelay);
        }
    }
    if (m_shieldLeft > m_shieldMax) {
        m_shieldLeft = m_shieldMax;
    }
}

// Counts the ship as its shape was loaded: lost cells, mounts and shield cells still weigh in, so
// the need does not fall with damage.
Uint32 SpaceShip::countCPU() {
    MountCounts mounts{};
    for (int weapId = 0; weapId < weaponCount; ++weapId) {
        mounts[static_cast<std::size_t>(weapId)] = static_cast<Uint32>(m_act[weapId].size());
    }
    return cpuNeed(countCells(), mounts, static_cast<Uint32>(m_shields.size()));
}

// Tells whether the shape has shield cells, not whether they still stand or hold points.
bool SpaceShip::hasShield() {
    return !m_shields.empty();
}

bool SpaceShip::hasWeapon(int weapId) {
    return !getMounts(weapId).empty();
}

void SpaceShip::integrity() {
    const HeartLinks network(m_solid, m_shH, m_shW, m_heartY, m_heartX);
    Uint32 broken = 0;
    for (Uint16 i = 0; i < m_shH; ++i) {
        for (Uint16 j = 0; j < m_shW; ++j) {
            if (!network.isCutOff(i, j)) {
                continue;
            }
            // The piece flies away from the heart, faster the further out it was.
            const Sint16 vx = static_cast<Sint16>(j - m_heartX);
            const Sint16 vy = static_cast<Sint16>(i - m_heartY);
            if (m_hiter != nullptr) {
                // The debris takes the cell's remaining armour, so it must be made before that
                // armour is cleared below. Without a hit manager the cell is lost with no debris.
                m_hiter->addShot(new Part(pixel(m_pos.x, j), pixel(m_pos.y, i), vx, vy,
                                          m_solid[i][j], m_shape[i][j], m_ally));
            }
            m_solid[i][j] = 0;
            ++broken;
        }
    }
    // One event covers the whole break-up, with the number of cells lost as its count.
    if (broken > 0) {
        recordAtHeart(GameEventKind::BreakUp, broken);
    }
}
