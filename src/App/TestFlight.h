// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_APP_TESTFLIGHT_H
#define KORVATH_APP_TESTFLIGHT_H

// A test flight for the command line (--fly): one mission of a planet flown
// at once, with no hangar, the ship loaded from Ships/ as the hangar loads
// it and the pilot's profile from Saves/, from the chosen wave on. Escape or
// a close request ends it. Nothing is saved; the mission is recorded in
// Replays/ as any mission is. A planet, ship, pilot or wave it cannot fly
// is one line on standard error and status 2, before any window opens.

#include <cstddef>
#include <string>

class Settings;
struct Options;

// Flies options.flyPlanet with the flight's choices in the window the
// player's settings ask for; audio false keeps it silent; version names the
// game in the recording; the window takes the icon of the BMP bytes, when
// there are some. Status 0 once the mission has ended, 1 when the window
// cannot open, 2 for what cannot be flown.
int flyMission(const Options& options, Settings& settings, bool audio, const std::string& version,
               const unsigned char* icon = nullptr, std::size_t iconSize = 0);

#endif
