// SPDX-License-Identifier: GPL-3.0-or-later
#include "Replay/MissionState.h"

#include "Ally.h"
#include "Foe.h"
#include "HitManager.h"
#include "Replay/Fnv.h"
#include "Shot.h"
#include "WaveManager.h"

#include <deque>
#include <vector>

namespace {

// The state is hashed after every frame while a mission is recorded, with
// thousands of shots in flight: each item goes in as whole 64-bit words.
std::uint64_t pack16(Sint32 a, Sint32 b, Sint32 c, Sint32 d) {
    const auto bits = [](Sint32 v) { return static_cast<std::uint64_t>(static_cast<Uint16>(v)); };
    return bits(a) | (bits(b) << 16U) | (bits(c) << 32U) | (bits(d) << 48U);
}

// Position, size, life, shield and the armour of every cell: the grid is
// what shots wear down and what breaks away as debris.
void addShip(Fnv& hash, SpaceShip& ship) {
    const SDL_Rect& pos = *ship.getPos();
    hash.addWord(pack16(pos.x, pos.y, pos.w, pos.h));
    hash.addWord(
        pack16(ship.getIsAlive() ? 1 : 0, ship.getShH(), ship.getShW(), ship.getShieldLeft()));
    Uint8** solid = ship.getSolid();
    if (solid == nullptr) {
        return;
    }
    for (Uint16 row = 0; row < ship.getShH(); ++row) {
        std::uint64_t word = 0;
        unsigned filled = 0;
        for (Uint16 col = 0; col < ship.getShW(); ++col) {
            word |= static_cast<std::uint64_t>(solid[row][col]) << (8U * filled);
            if (++filled == 8) {
                hash.addWord(word);
                word = 0;
                filled = 0;
            }
        }
        hash.addWord(word);
    }
}

void addWave(Fnv& hash, WaveManager& waves) {
    const std::vector<Foe*>& foes = *waves.getFoes();
    hash.addWord(pack16(waves.getLvl(), waves.hasWon() ? 1 : 0, waves.hasLost() ? 1 : 0,
                        static_cast<Sint32>(foes.size())));
    for (Foe* foe : foes) {
        if (foe != nullptr) {
            addShip(hash, *foe);
        }
    }
}

void addShots(Fnv& hash, const HitManager& hits) {
    const std::deque<Shot*>& shots = hits.getShots();
    hash.addWord(shots.size());
    for (Shot* shot : shots) {
        hash.addWord(pack16(shot->getX(), shot->getY(), shot->getIsAlly() ? 1 : 0,
                            shot->getExist() ? 1 : 0));
    }
}

} // namespace

std::uint64_t playerShipHash(const MissionWorld& world) {
    Fnv hash;
    addShip(hash, world.player);
    return hash.value();
}

std::uint64_t missionStateHash(const MissionWorld& world) {
    Fnv hash;
    addShip(hash, world.player);
    addWave(hash, world.waves);
    addShots(hash, world.hits);
    return hash.value();
}

ReplayOutcome missionOutcome(const MissionWorld& world, bool won) {
    if (won) {
        return ReplayOutcome::Won;
    }
    if (!world.player.getIsAlive()) {
        return ReplayOutcome::Destroyed;
    }
    return world.waves.hasLost() ? ReplayOutcome::Escaped : ReplayOutcome::Left;
}
