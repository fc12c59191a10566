// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_WEAPONTABLE_H
#define KORVATH_RULES_WEAPONTABLE_H

// What each weapon identifier is across the game, kept once: the name the
// hangar lists it by, the code that mounts it in a shape file, the control
// that fires it until the player binds another, the sound of its volley, the
// colour of its shots and what one mount cell of it asks of a pilot's CPU.
// Identifier 0 is the debris piece: no ship mounts it or fires it. Ships, the
// hangar, the controls, the sounds, the shots and korvath-check all read
// their column here.

#include <cstddef>
#include <cstdint>

// The weapon identifiers by name.
enum class Weapon { Part, Gun, Cutter, Disper, ProtoSeeker, Missile, Brexit, Hecto, Sniper };

inline constexpr int kWeaponIdCount = 9;

// A control the player fires with: a key by its SDL 1.2 key symbol (for a
// letter, the code of the lower-case letter) or a mouse button by its number
// (1 left, 3 right).
enum class FireDevice : std::uint8_t { None, Key, MouseButton };
struct FireControl {
    FireDevice device;
    std::uint16_t code;
};

// A shot's colour at its full strength; the shots that fade or grow scale
// some of its channels (`scaledChannel`).
struct ShotColour {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
};

// The fields run from the widest down, which keeps the rows compact.
struct WeaponFacts {
    // The name the hangar lists it by.
    const char* name;
    // The name of its volley's sound file; nullptr for the debris.
    const char* sound;
    Weapon id;
    // CPU per mount cell; the debris' entry never counts, no ship mounting it.
    std::uint32_t cpu;
    FireControl fire;
    // The character after '[' in a shape file; '\0' for the debris.
    char mountCode;
    ShotColour colour;
};

// By identifier: hangar name, sound, identifier, CPU per mount cell, default
// control, mount code, shot colour.
inline constexpr WeaponFacts kWeapons[kWeaponIdCount] = {
    {"Part", nullptr, Weapon::Part, 1, {FireDevice::None, 0}, '\0', {255, 255, 255}},
    {"Gun", "gun", Weapon::Gun, 20, {FireDevice::MouseButton, 1}, '-', {255, 255, 255}},
    {"Cutter", "cutter", Weapon::Cutter, 22, {FireDevice::MouseButton, 3}, '|', {255, 255, 0}},
    {"Disper", "disper", Weapon::Disper, 24, {FireDevice::Key, 'e'}, '<', {255, 255, 128}},
    {"ProtoSeeker",
     "protoseeker",
     Weapon::ProtoSeeker,
     22,
     {FireDevice::Key, 'a'},
     'O',
     {0, 100, 255}},
    {"Missile Launcher",
     "missile",
     Weapon::Missile,
     70,
     {FireDevice::Key, 'z'},
     '>',
     {255, 120, 0}},
    {"Brexit Launcher", "brexit", Weapon::Brexit, 27, {FireDevice::Key, 'r'}, '{', {0, 255, 0}},
    {"Hecto Combustion", "hecto", Weapon::Hecto, 56, {FireDevice::Key, 't'}, '~', {128, 255, 0}},
    {"Sniper Rifle", "sniper", Weapon::Sniper, 50, {FireDevice::Key, 'y'}, '=', {255, 0, 255}},
};

// The facts of a weapon identifier, which must lie in 0..8.
constexpr const WeaponFacts& weaponFacts(int id) {
    return kWeapons[static_cast<std::size_t>(id)];
}
constexpr const WeaponFacts& weaponFacts(Weapon id) {
    return weaponFacts(static_cast<int>(id));
}

// A channel of a shot's full colour, scaled down to part of whole.
constexpr std::uint8_t scaledChannel(std::uint8_t full, std::uint32_t part, std::uint32_t whole) {
    return static_cast<std::uint8_t>(full * part / whole);
}

// Each row stands at its own identifier.
constexpr bool weaponTableInOrder() {
    for (int i = 0; i < kWeaponIdCount; ++i) {
        if (static_cast<int>(kWeapons[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(weaponTableInOrder(), "kWeapons follows the order of the weapon identifiers");

#endif
