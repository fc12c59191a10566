// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SCORE_H
#define KORVATH_SCORE_H

// One pilot's profile: CPU capacity, victories, and the unlocked shield and
// weapons. It is read from and written to the pilot's save file, and a won
// mission grants the planet's loot through it.

#include <SDL.h>

#include <string>

class Score {
public:
    Score();
    virtual ~Score();

    // Makes name the current pilot and reads its save file, keeping the
    // previous values of whatever cannot be read.
    void load(std::string name);
    // Writes the profile to the pilot's save file, whole or not at all.
    void save();
    std::string getName();
    Uint32 getCpuLoad();
    Uint32 getWinNumber();
    bool hasShield();
    bool hasWeapon(int weapId);
    void addVictory();
    // Applies the loot of a won mission on the named planet.
    void giveLoot(std::string planet);

private:
    std::string m_name;
    Uint32 m_cpuLoad;
    Uint32 m_winNumber;
    bool m_hasShield;
    bool m_hasWeapon[9];
};

#endif
