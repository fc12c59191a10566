// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SCORE_H
#define KORVATH_SCORE_H

// One pilot's profile: CPU capacity, victories, and the unlocked shield and
// weapons. It is read from and written to the pilot's save file, and a won
// mission grants the planet's loot through it.
//
// The game program also has it keep a pilot's progress: it never writes over a
// save it cannot read or a link to anything but a save, it keeps what another
// game saved for the same pilot meanwhile, and its counts stop at their
// largest value instead of wrapping to 0.

#include "Rules/SaveReading.h"

#include <SDL.h>

#include <string>

struct Loot;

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
    // Grants one row's reward of the loot table, whichever planet names it
    // (a mod planet's loot line).
    void grantLoot(const Loot& loot);

    // From now on, keeps the pilot's progress as the game program does (see
    // above); off for a profile as it always was.
    void keepProgress(bool keep) { m_keepProgress = keep; }
    // False when the last load met a value it could not read (the values
    // from there on kept what they were), or a save it could not open.
    bool readable() const { return m_fault.kind == SaveFault::Kind::None; }
    // What stopped the last load; Kind::None when nothing did.
    const SaveFault& saveFault() const { return m_fault; }
    // The path of the pilot's save file.
    std::string savePath() const;

private:
    // The save of the game program: the file as it now is, merged in, or
    // nothing written at all, with the reason on standard error.
    void saveKeepingProgress();
    // The save file as it is just before a save; false, with the reason,
    // when it must not be written over.
    bool readBeforeSaving(SaveReading& onDisk, std::string& why) const;
    // Takes in what another game saved since this profile last met its file:
    // the victories won meanwhile, the greater CPU capacity, every unlock.
    void mergeWith(const SaveReading& onDisk);
    // Writes the profile's eleven lines; false when the file cannot be written.
    bool writeSave();
    // Value k of the save file (in file order) into its field.
    void takeValue(std::size_t k, Uint32 value);

    std::string m_name;
    Uint32 m_cpuLoad;
    Uint32 m_winNumber;
    bool m_hasShield;
    bool m_hasWeapon[9];

    SaveFault m_fault;
    bool m_keepProgress = false;
    // The victories as the file held them when this profile last read or
    // wrote it: what lies above it was won in this game.
    Uint32 m_filedWins = 0;
};

#endif
