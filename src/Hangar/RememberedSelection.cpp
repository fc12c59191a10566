// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hangar/RememberedSelection.h"

#include "Game.h"
#include "Rules/HangarIndex.h"
#include "Settings/Settings.h"

#include <algorithm>
#include <iterator>

namespace {

// Of equal names the first wins, so a selection kept on a later duplicate comes back on the first
// one.
Uint16 positionOf(const std::vector<std::string>& list, const std::string& name) {
    const auto found = std::find(list.begin(), list.end(), name);
    return found == list.end() ? 0 : static_cast<Uint16>(found - list.begin());
}

// One name for each level entry, in the same order, so that a position in this list is also a
// level index. Each entry needs at least its header line, since front() reads it.
std::vector<std::string> planetNames(const HangarIndex& index) {
    std::vector<std::string> names;
    std::transform(
        index.levelDetail.begin(), index.levelDetail.end(), std::back_inserter(names),
        [](const std::vector<std::string>& entry) { return Game::planetOfHeader(entry.front()); });
    return names;
}

} // namespace

HangarSelection HangarSelection::remembered(const Settings& settings, const HangarIndex& index) {
    HangarSelection selection;
    selection.level = positionOf(planetNames(index), settings.lastLevel());
    selection.ship = positionOf(index.shipNames, settings.lastShip());
    selection.pilot = positionOf(index.playerNames, settings.lastPilot());
    return selection;
}

void HangarSelection::keep(Settings& settings, const HangarIndex& index) const {
    // Each position is checked on its own: with an empty list even 0 is out of range, and the name
    // kept earlier stays.
    if (pilot < index.playerNames.size()) {
        settings.setLastPilot(index.playerNames[pilot]);
    }
    if (ship < index.shipNames.size()) {
        settings.setLastShip(index.shipNames[ship]);
    }
    if (level < index.levelDetail.size()) {
        const std::string planet = Game::planetOfHeader(index.levelDetail[level].front());
        // A header that yields no planet name leaves the last level untouched.
        if (!planet.empty()) {
            settings.setLastLevel(planet);
        }
    }
}
