// SPDX-License-Identifier: GPL-3.0-or-later
#include "CampaignPath.h"

#include "FakePlatform.h"
#include "Game.h"
#include "Score.h"
#include "Settings/Settings.h"

#include <cstdlib>
#include <fstream>

namespace {

const std::string kRecommended = "Vaisseau conseille : ";
const std::string kPracticeLevel = "Tutoriel";
// The hangar's frames around a sortie: the search for the level and the ship,
// the launch, the way back and the quit.
constexpr unsigned kHangarFrames = 400;

// The first pilot of the pilot index, whom the hangar selects at start.
std::string firstPilot() {
    // The path is relative to the working directory; a missing or empty index gives an empty name.
    std::ifstream index("Saves/index.txt");
    std::string name;
    std::getline(index, name);
    return name;
}

} // namespace

std::vector<Sortie> campaignSorties(const std::string& dataDir) {
    std::ifstream index(dataDir + "/Levels/index.txt");
    std::vector<Sortie> sorties;
    std::string line;
    while (std::getline(index, line)) {
        // A "> " line opens a level, and a recommendation goes to the latest one opened. A second
        // recommendation replaces the first, and one before any level is ignored.
        if (line.rfind("> ", 0) == 0) {
            sorties.push_back({line.substr(2), ""});
        } else if (!sorties.empty() && line.rfind(kRecommended, 0) == 0) {
            sorties.back().ship = line.substr(kRecommended.size());
        }
    }
    return sorties;
}

void grantPathUpTo(const std::vector<Sortie>& path, size_t won) {
    Score pilot;
    pilot.load(firstPilot());
    // The practice level takes up a place without earning anything: with it first in the path, a
    // won of 3 gives two victories. A won beyond the path grants all of it.
    for (size_t i = 0; i < won && i < path.size(); ++i) {
        if (path[i].planet != kPracticeLevel) {
            pilot.addVictory();
            pilot.giveLoot(path[i].planet);
        }
    }
    pilot.save();
}

MissionResult flySortie(const Sortie& sortie, unsigned seed, unsigned maxFrames, int hand,
                        bool asProgram) {
    // Must come before the autopilot is built, since a reset also drops the flip hook and the
    // scheduled input.
    FakePlatform::reset();
    Game game;
    Settings settings;
    if (asProgram) {
        game.configure(settings, false);
    }
    if (!game.init()) {
        // An empty result has couldDrive false, so outcomeOf reports it as NotDriven.
        return {};
    }
    // Seeding after init keeps the run's draws the same whatever init drew.
    std::srand(seed);
    FakePlatform::setFrameLimit(maxFrames + kHangarFrames);
    // Declared after game, so it is destroyed first and unhooks itself while the game still
    // exists.
    Autopilot pilot(game, {sortie}, maxFrames);
    pilot.steerAtMost(hand);
    game.run();
    if (pilot.results().empty()) {
        return {};
    }
    return pilot.results().front();
}

TryOutcome outcomeOf(const MissionResult& result) {
    if (!result.couldDrive) {
        return TryOutcome::NotDriven;
    }
    // A run stopped at the frame limit can be both complete and lost, and that is no win. Escape
    // is tested before death, so a ship that died as an enemy got through counts as Escaped.
    if (result.complete && !result.lost) {
        return TryOutcome::Won;
    }
    if (result.escaped) {
        return TryOutcome::Escaped;
    }
    return result.lost ? TryOutcome::Killed : TryOutcome::TimedOut;
}

const char* outcomeName(TryOutcome outcome) {
    switch (outcome) {
    case TryOutcome::Won:
        return "won";
    case TryOutcome::Killed:
        return "killed";
    case TryOutcome::Escaped:
        return "escape";
    case TryOutcome::TimedOut:
        return "time";
    case TryOutcome::NotDriven:
        break;
    }
    return "hangar";
}
