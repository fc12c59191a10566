// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_EVENTS_GAMEEVENT_H
#define KORVATH_EVENTS_GAMEEVENT_H

// One thing that happened in the game, as plain data: the simulation (ships,
// the wave manager) and the hangar record them, the game hands them once a
// frame to whoever listens (the sound first). No listener is ever called from
// inside the simulation.

#include <SDL.h>

enum class GameEventKind {
    // A weapon really fired: at least one shot left a mount. weapId is the
    // weapon, count the number of mounts that fired, (x, y) the first mount.
    Volley,
    // Shots of the other side were absorbed by a shield; count is the damage.
    ShieldHit,
    // A shot wore the armour of a ship (the player's own ship: ally true).
    ArmourHit,
    // Cells cut off from the heart broke away as debris; count is how many.
    BreakUp,
    // A ship's heart cell was destroyed; size is the ship's cell count.
    ShipDestroyed,
    // An enemy ship got past the right edge of the screen: the mission is lost.
    EnemyEscaped,
    // A new wave arrived; count is its number, size its ship count.
    WaveStart,
    // The planet has no further wave: "Mission accomplie !".
    MissionComplete,
    // The hangar: a step in one of its lists, a refused launch, a launch.
    ListMove,
    ShipRefused,
    Launch,
};

struct GameEvent {
    GameEventKind kind = GameEventKind::Volley;
    // Where it happened, in window pixels (the centre of the ship or mount).
    Sint16 x = 0;
    Sint16 y = 0;
    // The side it happened to or came from: true for the player's side.
    bool ally = false;
    // The weapon identifier of a volley; 0 otherwise.
    int weapId = 0;
    // How many: mounts of a volley, damage absorbed, cells broken off, the
    // wave's number.
    Uint32 count = 0;
    // The size of the ship concerned, in cells (a destroyed ship, a wave's
    // ship count).
    Uint32 size = 0;
};

#endif
