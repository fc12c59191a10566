// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/TestFlight.h"

#include "Ally.h"
#include "Common/Log.h"
#include "Game.h"
#include "Hangar/FlightCheck.h"
#include "Replay/ReplayRecorder.h"
#include "Rules/GameLimits.h"
#include "Rules/HangarIndex.h"
#include "Rules/ModFiles.h"
#include "Rules/ModList.h"
#include "Settings/Options.h"
#include "Settings/SettingValues.h"
#include "Settings/Settings.h"
#include "Text/Tr.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr int kCannotFly = 2;
constexpr int kNoWindow = 1;

// What the flight flies, each name checked against its index.
struct Flight {
    std::string planet;
    std::string ship;
    std::string pilot;
    Uint16 wave = 1;
};

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool planetListed(const HangarIndex& index, const std::string& planet) {
    return std::any_of(index.levelDetail.begin(), index.levelDetail.end(),
                       [&planet](const std::vector<std::string>& entry) {
                           return Game::planetOfHeader(entry.front()) == planet;
                       });
}

// The name asked for, or the first of the index; empty when there is none.
std::string chosenOrFirst(const std::string& asked, const std::vector<std::string>& names) {
    if (!asked.empty() || names.empty()) {
        return asked;
    }
    return names.front();
}

// Why the planet's wave cannot be flown; empty when it can.
std::string planetProblem(const HangarIndex& index, const Flight& flight, const ModFiles& files) {
    if (!planetListed(index, flight.planet)) {
        return trf("no planet \"%1\" in Levels/index.txt", {shownText(flight.planet)});
    }
    const std::string wave = std::to_string(flight.wave);
    if (flight.wave > kLastWave) {
        return trf("no wave %1 on %2: the waves go up to %3",
                   {wave, flight.planet, std::to_string(kLastWave)});
    }
    const std::string fault = waveFault(flight.planet, flight.wave, &files);
    return fault.empty() ? fault
                         : trf("no wave %1 on %2 (%3)",
                               {wave, flight.planet, shownText(fault, fault.size())});
}

// Why the ship cannot be flown; empty when it can. It is loaded as the
// mission will load it, to see that it has a heart.
std::string shipProblem(const HangarIndex& index, const std::string& ship, const ModFiles& files) {
    if (ship.empty()) {
        return tr("Ships/index.txt names no ship");
    }
    if (!listed(index.shipNames, ship)) {
        return trf("no ship \"%1\" in Ships/index.txt", {shownText(ship)});
    }
    Ally probe;
    const std::string path = files.pathOf("Ships/" + ship + ".txt");
    probe.loadShape(path);
    const std::string fault = shipFault(path, probe);
    return fault.empty() ? fault : trf("the ship %1 cannot fly (%2)", {ship, fault});
}

std::string pilotProblem(const HangarIndex& index, const std::string& pilot) {
    if (pilot.empty()) {
        return tr("Saves/index.txt names no pilot");
    }
    if (!listed(index.playerNames, pilot)) {
        return trf("no pilot \"%1\" in Saves/index.txt", {shownText(pilot)});
    }
    return {};
}

// The indexes read as the game program's hangar reads them, the mods'
// entries with the campaign's (what it says of the mods, the game says).
HangarIndex readIndex(ModFiles& files) {
    std::vector<std::string> unsaid;
    HangarIndex index = HangarIndex::read(files, unsaid);
    dropLineEndReturns(index.shipNames);
    for (std::vector<std::string>& entry : index.levelDetail) {
        dropLineEndReturns(entry);
    }
    return index;
}

// The first problem of the flight, planet first; empty when it can fly.
std::string flightProblem(const Options& options, Flight& flight) {
    ModFiles files(ModList::read());
    const HangarIndex index = readIndex(files);
    flight.planet = options.flyPlanet;
    flight.wave = options.flyWave;
    flight.ship = chosenOrFirst(options.flyShip, index.shipNames);
    flight.pilot = chosenOrFirst(options.flyPilot, index.playerNames);
    const std::string problems[] = {planetProblem(index, flight, files),
                                    shipProblem(index, flight.ship, files),
                                    pilotProblem(index, flight.pilot)};
    const auto* first = std::find_if(std::begin(problems), std::end(problems),
                                     [](const std::string& problem) { return !problem.empty(); });
    if (first != std::end(problems)) {
        return *first;
    }
    return {};
}

// The mission through the game's own steps, as the main cycle flies one
// after the hangar, without the outcome's recording.
void fly(Game& game, const Flight& flight) {
    game.readHangarIndex(); // the mods, for the ship's and the waves' files
    game.boardShip(flight.ship);
    game.getScore().load(flight.pilot);
    game.openMission(flight.planet);
    while (game.missionFrame()) {
        game.paceMissionFrame();
    }
    game.closeMission();
    while (game.releaseFrame()) {
    }
}

} // namespace

int flyMission(const Options& options, Settings& settings, bool audio, const std::string& version,
               const unsigned char* icon, std::size_t iconSize) {
    Flight flight;
    const std::string problem = flightProblem(options, flight);
    if (!problem.empty()) {
        Log::line(trf("korvath: --fly: %1", {problem}));
        return kCannotFly;
    }
    // The player's window, sound and bindings, for this flight only.
    settings.keepChangesForThisRun();
    Game game;
    ReplayRecorder recorder(game.world(), version);
    game.setMissionTap(&recorder);
    game.addListener(&recorder);
    game.configure(settings, audio);
    game.prepareFlight(flight.wave, options.invulnerable);
    game.setWindowIcon(icon, iconSize);
    if (!game.init()) {
        return kNoWindow;
    }
    fly(game, flight);
    return 0;
}
