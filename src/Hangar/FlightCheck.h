// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_HANGAR_FLIGHTCHECK_H
#define KORVATH_HANGAR_FLIGHTCHECK_H

// Why a ship or a planet cannot be flown at all, whoever the pilot: a ship
// whose shape file is missing or unreadable, or that loads with no heart,
// is dead before it starts; a planet whose first wave cannot be read is
// complete before a shot is fired. The game program's hangar shows the
// reason and refuses Return, and a test flight refuses to start, so that a
// modder's slip never passes for a flight or a victory. Each check gives ""
// when all is well, else one line in the style of the hangar's reasons.

#include <SDL.h>

#include <string>
#include <vector>

class ModFiles;
class SpaceShip;

// The shape file at path, as the ship loaded from it shows it: "Fichier
// introuvable : Ships/X.txt", "Fichier illisible : ...", "Forme vide : ..."
// (no cell), "Pas de coeur : ..." (no 'm' in the shape: the heart falls on a
// corner cell, blank or not).
std::string shipFault(const std::string& path, SpaceShip& loaded);

// The planet's first wave: "Pas de nom de planete" for an empty name, else
// as waveFault for wave 1.
// With mods, the files are those the mods give (a mod planet's folder in its mod).
std::string planetFault(const std::string& planet, const ModFiles* files = nullptr);

// The planet's wave file of that number: "Dossier introuvable : Levels/X/",
// "Fichier introuvable : Levels/X/w_1.txt", "Fichier illisible : ...", or
// "Vague vide : ..." when it holds no foe record.
std::string waveFault(const std::string& planet, Uint16 wave, const ModFiles* files = nullptr);

// The wave file's path: the wave character is '0' + the wave number.
std::string waveFilePath(const std::string& planet, Uint16 wave);

// Drops one carriage return from the end of each line, as a file saved with
// Windows line ends leaves there.
void dropLineEndReturns(std::vector<std::string>& lines);

#endif
