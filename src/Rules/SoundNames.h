// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_SOUNDNAMES_H
#define KORVATH_RULES_SOUNDNAMES_H

// Every sound the game plays, by the name of its file: the game reads
// Sounds/<name>.wav, or Sounds/<name>.ogg when there is no WAV, from its
// working directory, so that a modder replaces a sound by dropping in a file
// of that name. The build renders each from data/Sounds/<name>.txt, and the
// data checker names the files it looks for by the same table.

#include "Rules/WeaponTable.h"

#include <cstddef>

// The folder of the sounds, in the working directory, and the endings of the
// files read from it, in the order they are tried.
inline constexpr const char* kSoundFolder = "Sounds";
inline constexpr const char* kSoundEndings[] = {".wav", ".ogg"};

enum class SoundId {
    Gun,
    Cutter,
    Disper,
    ProtoSeeker,
    Missile,
    Brexit,
    Hecto,
    Sniper,
    ArmourHit,
    ShieldHit,
    BreakUp,
    ExplosionSmall,
    ExplosionMedium,
    ExplosionLarge,
    PlayerHit,
    PlayerLost,
    EnemyEscaped,
    WaveStart,
    MissionComplete,
    ListMove,
    ShipRefused,
    Launch,
    EnemyGun,
    EnemyCutter,
    EnemyDisper,
    EnemyProtoSeeker,
    EnemyMissile,
    EnemyBrexit,
    EnemyHecto,
    EnemySniper,
    MusicHangar,
    MusicAct1,
    MusicAct2,
    MusicAct3,
    MusicAct1Last,
    MusicAct2Last,
    MusicAct3Last,
    StingWin,
    StingLoss,
};

struct SoundName {
    const char* name;
    const char* what;
    SoundId id;
    // Music is not read at all when the game plays effects only.
    bool music;
};

inline constexpr SoundName kSoundNames[] = {
    // The volleys' sounds are named in the weapon table.
    {weaponFacts(Weapon::Gun).sound, "the Gun fires", SoundId::Gun, false},
    {weaponFacts(Weapon::Cutter).sound, "the Cutter fires", SoundId::Cutter, false},
    {weaponFacts(Weapon::Disper).sound, "the Disper fires", SoundId::Disper, false},
    {weaponFacts(Weapon::ProtoSeeker).sound, "the ProtoSeeker fires", SoundId::ProtoSeeker, false},
    {weaponFacts(Weapon::Missile).sound, "the Missile Launcher fires", SoundId::Missile, false},
    {weaponFacts(Weapon::Brexit).sound, "the Brexit Launcher fires", SoundId::Brexit, false},
    {weaponFacts(Weapon::Hecto).sound, "the Hecto Combustion fires", SoundId::Hecto, false},
    {weaponFacts(Weapon::Sniper).sound, "the Sniper Rifle fires", SoundId::Sniper, false},
    {"armour_hit", "a shot wears an enemy's armour", SoundId::ArmourHit, false},
    {"shield_hit", "a shield absorbs a shot", SoundId::ShieldHit, false},
    {"break_up", "cells break away as debris", SoundId::BreakUp, false},
    {"explosion_small", "a small ship is destroyed", SoundId::ExplosionSmall, false},
    {"explosion_medium", "a ship is destroyed", SoundId::ExplosionMedium, false},
    {"explosion_large", "a large ship is destroyed", SoundId::ExplosionLarge, false},
    {"player_hit", "the player's ship is hit", SoundId::PlayerHit, false},
    {"player_lost", "the player's ship is lost", SoundId::PlayerLost, false},
    {"enemy_escaped", "an enemy got past the right edge", SoundId::EnemyEscaped, false},
    {"wave_start", "a new wave arrives", SoundId::WaveStart, false},
    {"mission_complete", "the last wave is destroyed", SoundId::MissionComplete, false},
    {"list_move", "a step in a hangar list", SoundId::ListMove, false},
    {"ship_refused", "the pilot may not fly the ship", SoundId::ShipRefused, false},
    {"launch", "a mission is launched", SoundId::Launch, false},
    // The enemies' weapons sound unlike the player's, so that the player
    // hears whose fire it is.
    {"enemy_gun", "an enemy's Gun fires", SoundId::EnemyGun, false},
    {"enemy_cutter", "an enemy's Cutter fires", SoundId::EnemyCutter, false},
    {"enemy_disper", "an enemy's Disper fires", SoundId::EnemyDisper, false},
    {"enemy_protoseeker", "an enemy's ProtoSeeker fires", SoundId::EnemyProtoSeeker, false},
    {"enemy_missile", "an enemy's Missile Launcher fires", SoundId::EnemyMissile, false},
    {"enemy_brexit", "an enemy's Brexit Launcher fires", SoundId::EnemyBrexit, false},
    {"enemy_hecto", "an enemy's Hecto Combustion fires", SoundId::EnemyHecto, false},
    {"enemy_sniper", "an enemy's Sniper Rifle fires", SoundId::EnemySniper, false},
    {"music_hangar", "the hangar's music, looped", SoundId::MusicHangar, true},
    {"music_act1", "the missions of the first planets, looped", SoundId::MusicAct1, true},
    {"music_act2", "the missions of the middle planets, looped", SoundId::MusicAct2, true},
    {"music_act3", "the missions of the last planets, looped", SoundId::MusicAct3, true},
    {"music_act1_last", "the last wave of the first planets, looped", SoundId::MusicAct1Last, true},
    {"music_act2_last", "the last wave of the middle planets, looped", SoundId::MusicAct2Last,
     true},
    {"music_act3_last", "the last wave of the last planets, looped", SoundId::MusicAct3Last, true},
    {"sting_win", "a mission ends won", SoundId::StingWin, true},
    {"sting_loss", "a mission ends lost", SoundId::StingLoss, true},
};

inline constexpr std::size_t kSoundCount = sizeof(kSoundNames) / sizeof(kSoundNames[0]);

// The table lists the sounds in the order of their identifiers.
constexpr bool soundTableInOrder() {
    for (std::size_t i = 0; i < kSoundCount; ++i) {
        if (static_cast<std::size_t>(kSoundNames[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(soundTableInOrder(), "kSoundNames follows the order of SoundId");
static_assert(static_cast<std::size_t>(SoundId::StingLoss) + 1 == kSoundCount,
              "every SoundId has its name");

inline constexpr const SoundName& soundName(SoundId id) {
    return kSoundNames[static_cast<std::size_t>(id)];
}

constexpr bool sameName(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// The place in the table of the sound of this name; kSoundCount for none.
constexpr std::size_t soundIndex(const char* name) {
    std::size_t i = 0;
    while (i < kSoundCount && !sameName(kSoundNames[i].name, name)) {
        ++i;
    }
    return i;
}

// Whether the table holds a sound of this name.
constexpr bool soundKnown(const char* name) {
    return soundIndex(name) < kSoundCount;
}

// The sound of this name; the first of the table for a name it does not hold.
constexpr SoundId soundNamed(const char* name) {
    return soundKnown(name) ? kSoundNames[soundIndex(name)].id : kSoundNames[0].id;
}

// Every weapon's volley has a sound of its own; the debris never fires.
constexpr bool everyVolleyHeard() {
    for (int id = 1; id < kWeaponIdCount; ++id) {
        if (weaponFacts(id).sound == nullptr || !soundKnown(weaponFacts(id).sound)) {
            return false;
        }
    }
    return true;
}
static_assert(everyVolleyHeard(), "each weapon's sound is one of kSoundNames");

#endif
