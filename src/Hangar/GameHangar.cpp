// SPDX-License-Identifier: GPL-3.0-or-later
// The hangar of the game object: picks a level, a ship and a pilot.

#include "Game.h"

#include "Common/Log.h"

#include "Hangar/FlightCheck.h"
#include "Hangar/HangarScreen.h"
#include "Hangar/RefusalReason.h"
#include "Hangar/RememberedSelection.h"
#include "Hangar/ShipExtent.h"
#include "Records/HangarProgress.h"
#include "Rules/HangarIndex.h"
#include "Rules/LootTable.h"
#include "Rules/ModList.h"
#include "Screens/OptionsScreen.h"
#include "Screens/PilotCreation.h"
#include "Settings/Settings.h"
#include "Text/Tr.h"

#include <algorithm>
#include <iterator>

#include <iostream>

namespace {

const std::string kQuit = "Quit";

// The weapon identifiers a ship can mount and a pilot unlock.
constexpr int kFirstWeapon = 1;
constexpr int kLastWeapon = 8;

// Where the ship is shown in the hangar.
constexpr Sint16 kPreviewX = 50;
constexpr Sint16 kPreviewY = 100;

// The hangar's lists and the window regions whose clicks select in them: the
// ship panel is the top-left quarter, the pilot panel the bottom-left quarter,
// the level panel the right half.
enum class HangarList { Ship, Pilot, Level };

// One navigation test of a hangar frame: the list's own action, or a click
// forward or back over the list's panel, steps the list by one.
struct NavigationControl {
    HangarList list;
    bool forward;
    Action step;
    Action click;
};

// In the order they are tested each frame; each acts on what the ones before
// it left.
constexpr NavigationControl kNavigation[] = {
    {HangarList::Ship, true, Action::NextShip, Action::PointForward},
    {HangarList::Ship, false, Action::PreviousShip, Action::PointBack},
    {HangarList::Pilot, true, Action::NextPilot, Action::PointForward},
    {HangarList::Pilot, false, Action::PreviousPilot, Action::PointBack},
    {HangarList::Level, true, Action::NextLevel, Action::PointForward},
    {HangarList::Level, false, Action::PreviousLevel, Action::PointBack},
};

// Whether the pointer lies over a list's panel. The window's middle lines
// belong to no panel.
bool overPanel(HangarList list, int x, int y, const SDL_Surface& screen) {
    const int halfW = screen.w / 2;
    const int halfH = screen.h / 2;
    switch (list) {
    case HangarList::Ship:
        return x < halfW && y < halfH;
    case HangarList::Pilot:
        return x < halfW && y > halfH;
    case HangarList::Level:
        return x > halfW;
    }
    return false;
}

// Whether this frame's poll asks for the control's step.
bool navigationAsked(const NavigationControl& control, const Controls& controls,
                     const SDL_Surface& screen) {
    return controls.pressed(control.step) ||
           (controls.pressed(control.click) &&
            overPanel(control.list, controls.pointerX(), controls.pointerY(), screen));
}

// One step along a list of size entries, wrapping at both ends.
Uint16 stepSelection(Uint16 selection, std::size_t size, bool forward) {
    if (forward) {
        ++selection;
        return selection < size ? selection : 0;
    }
    --selection;
    return selection < size ? selection : static_cast<Uint16>(size - 1);
}

// A selection left beyond the end of a list that has become shorter.
// Where the name stands in the list, or the first entry when it is gone.
Uint16 positionOf(const std::vector<std::string>& list, const std::string& name) {
    const auto found = std::find(list.begin(), list.end(), name);
    return found == list.end() ? 0 : static_cast<Uint16>(found - list.begin());
}

// The header line of each level entry, in order.
std::vector<std::string> levelHeaders(const HangarIndex& index) {
    std::vector<std::string> headers;
    std::transform(index.levelDetail.begin(), index.levelDetail.end(), std::back_inserter(headers),
                   [](const std::vector<std::string>& entry) { return entry.front(); });
    return headers;
}

Uint16 fitSelection(Uint16 selection, std::size_t size) {
    return selection < size ? selection : 0;
}

} // namespace

// The hangar: picks a level, a ship and a pilot until Return launches the
// mission, or Escape or a close request leaves the game.
bool Game::openHangar() {
    m_index = std::make_unique<HangarIndex>(readHangarIndex());
    m_launch = false;
    if (m_index->hasEmptyList()) {
        std::cout << tr("Problème de lecture d'un index.") << std::endl;
        return false;
    }
    HangarIndex& index = *m_index;
    checkIndex(index);
    restoreSelection(index);
    fitSelections(index);
    loadSelectedShip(index);
    m_saveNotices.newVisit();
    loadSelectedPilot(index.playerNames[m_pSelect]);
    showFreePointer();
    m_sound.playHangarMusic();
    m_canDrive = false;
    m_leaveTaken = false;
    m_keysHeldOver = false;
    m_flash.stop();
    return true;
}

HangarIndex Game::readHangarIndex() {
    if (!m_features.mods) {
        return HangarIndex::read();
    }
    m_modFiles = ModFiles(ModList::read());
    std::vector<std::string> lines = m_modFiles.mods().problems();
    HangarIndex index = HangarIndex::read(m_modFiles, lines);
    m_waver.lookUpFilesIn(m_modFiles.empty() ? nullptr : &m_modFiles);
    for (std::size_t i = 0; i < index.levelLoot.size(); ++i) {
        const std::string& item = index.levelLoot[i];
        if (!item.empty() && lootItemNamed(item) == nullptr) {
            lines.push_back("mods/" + index.levelMods[i] + "/Levels/index.txt: the planet " +
                            planetOfHeader(index.levelDetail[i].front()) + "'s loot \"" + item +
                            "\" is none of " + lootItemNames() + "; it grants nothing");
        }
    }
    const std::vector<std::string>& replaced = m_modFiles.replacements();
    lines.insert(lines.end(), replaced.begin(), replaced.end());
    tellModLines(lines);
    return index;
}

void Game::readMods() {
    m_modFiles = ModFiles(ModList::read());
    std::vector<std::string> unsaid;
    HangarIndex::read(m_modFiles, unsaid);
    m_waver.lookUpFilesIn(m_modFiles.empty() ? nullptr : &m_modFiles);
}

void Game::tellModLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (m_toldMods.insert(line).second) {
            Log::line("mods: " + line);
        }
    }
}

std::string Game::shipPath(const std::string& name) const {
    return m_modFiles.pathOf("Ships/" + name + ".txt");
}

// Only at the run's first hangar: later ones keep the selection the player
// left, as they always have.
void Game::restoreSelection(const HangarIndex& index) {
    if (m_selectionRestored) {
        return;
    }
    m_selectionRestored = true;
    if (!m_features.rememberedSelection || m_settings == nullptr ||
        !m_settings->rememberSelection()) {
        return;
    }
    const HangarSelection selection = HangarSelection::remembered(*m_settings, index);
    m_lvlSelect = selection.level;
    m_shipSelect = selection.ship;
    m_pSelect = selection.pilot;
}

// Written as the hangar is left, by a launch or to quit.
void Game::keepSelection() {
    if (!m_features.rememberedSelection || m_settings == nullptr ||
        !m_settings->rememberSelection()) {
        return;
    }
    HangarSelection selection;
    selection.level = m_lvlSelect;
    selection.ship = m_shipSelect;
    selection.pilot = m_pSelect;
    selection.keep(*m_settings, *m_index);
}

std::string Game::hangarAnswer() const {
    return m_launch ? m_index->levelDetail[m_lvlSelect].front() : kQuit;
}

// A name never ends in a carriage return: none names a file a modder made,
// and a replay file cannot hold one. So a ship or level index saved with
// Windows line ends reads as the modder meant it, where the designed reading
// would look for "Ships/Moineau\r.txt".
void Game::checkIndex(HangarIndex& index) {
    if (m_features.windowsLineEnds) {
        dropLineEndReturns(index.shipNames);
        for (std::vector<std::string>& entry : index.levelDetail) {
            dropLineEndReturns(entry);
        }
    }
    m_planetFaults.clear();
    if (m_features.flightChecks) {
        std::transform(index.levelDetail.begin(), index.levelDetail.end(),
                       std::back_inserter(m_planetFaults),
                       [this](const std::vector<std::string>& entry) {
                           return planetFault(planetOfHeader(entry.front()), &m_modFiles);
                       });
    }
}

bool Game::planetFlyable() const {
    return m_planetFaults.empty() || m_planetFaults[m_lvlSelect].empty();
}

void Game::fitSelections(const HangarIndex& index) {
    m_lvlSelect = fitSelection(m_lvlSelect, index.levelDetail.size());
    m_shipSelect = fitSelection(m_shipSelect, index.shipNames.size());
    m_pSelect = fitSelection(m_pSelect, index.playerNames.size());
}

// Loads the selected ship afresh, undamaged, for the preview; its CPU need is
// computed the first time it is shown in a visit.
void Game::loadSelectedShip(HangarIndex& index) {
    boardShip(index.shipNames[m_shipSelect]);
    m_shipFault.clear();
    if (m_features.flightChecks) {
        m_shipFault = shipFault(shipPath(m_shipName), m_player);
    }
    if (index.shipCpu[m_shipSelect] == 0) {
        index.shipCpu[m_shipSelect] = m_player.countCPU();
    }
}

// The game program says why a pilot whose save it cannot read may not fly.
void Game::loadSelectedPilot(const std::string& name) {
    m_score.load(name);
    if (m_features.safeSaves) {
        m_saveNotices.tell(m_score);
    }
    if (m_features.results) {
        m_pilotRecords = m_records.load(name);
    }
}

void Game::boardShip(const std::string& name) {
    m_shipName = name;
    m_player.loadShape(shipPath(m_shipName));
    m_player.setPos(kPreviewX, kPreviewY);
}

void Game::showFreePointer() {
    activeInput().placerPtr(m_screen);
    activeInput().afficherPointeur(true);
    activeInput().capturerPointeur(false);
}

// Return launches only on a ship the pilot could fly in the frame before, so
// the first frame of a visit never launches.
bool Game::hangarFrame() {
    poll();
    handleDesktopKeys();
    const bool more = hangarControls();
    // Read after the controls, which may have read the indexes again.
    const HangarIndex& index = *m_index;
    m_canDrive = pilotCanDrive(index);
    drawHangar(index, m_canDrive);
    present();
    dispatchEvents();
    if (!more) {
        keepSelection();
    }
    return more;
}

bool Game::hangarControls() {
    HangarIndex& index = *m_index;
    if (m_overlay != nullptr) {
        runHangarOverlay(index);
        return !m_controls.closeAsked();
    }
    if (keysHeldOver()) {
        return !m_controls.closeAsked();
    }
    bool loop = !(m_controls.closeAsked() || leaveAsked());
    if (loop && launchAsked()) {
        if (m_canDrive && planetFlyable()) {
            loop = false;
            m_launch = true;
            recordEvent(GameEventKind::Launch);
        } else if (m_controls.pressed(Action::Launch) &&
                   !(pilotCanDrive(index) && planetFlyable())) {
            recordEvent(GameEventKind::ShipRefused);
            m_flash.start();
        }
    }
    if (loop && m_features.reload && m_controls.pressed(Action::Reload)) {
        reloadHangar();
    }
    navigateHangar(*m_index);
    if (loop) {
        openHangarOverlays();
    }
    return loop;
}

// A modder's edits read in at once: the indexes, the selected ship and pilot
// afresh, the hangar kept on the level, ship and pilot of the same names
// where they still stand (else on the first). An index left with no entry
// keeps the hangar as it was, with a line that says so.
void Game::reloadHangar() {
    const HangarIndex& before = *m_index;
    const std::string level = before.levelDetail[m_lvlSelect].front();
    const std::string ship = before.shipNames[m_shipSelect];
    const std::string pilot = before.playerNames[m_pSelect];
    auto fresh = std::make_unique<HangarIndex>(readHangarIndex());
    if (fresh->hasEmptyList()) {
        Log::line(tr("F5: an index holds no entry; the hangar keeps what it had"));
        return;
    }
    checkIndex(*fresh);
    m_lvlSelect = positionOf(levelHeaders(*fresh), level);
    m_shipSelect = positionOf(fresh->shipNames, ship);
    m_pSelect = positionOf(fresh->playerNames, pilot);
    m_index = std::move(fresh);
    loadSelectedShip(*m_index);
    m_saveNotices.newVisit();
    loadSelectedPilot(m_index->playerNames[m_pSelect]);
    m_flash.stop();
    recordEvent(GameEventKind::ListMove, static_cast<Uint32>(HangarList::Level));
}

// The game program's additions: a game never configured keeps its hangar's
// keys as they always were.
void Game::openHangarOverlays() {
    if (m_features.help && m_controls.pressed(Action::Help)) {
        openHelp();
    } else if (m_features.newPilot && m_controls.pressed(Action::NewPilot)) {
        openOverlay(std::make_unique<PilotCreation>());
    } else if (m_features.options && m_controls.pressed(Action::Options)) {
        openOverlay(makeOptions());
    }
}

bool Game::keysHeldOver() {
    m_keysHeldOver =
        m_keysHeldOver && (m_controls.held(Action::Leave) || m_controls.held(Action::Launch));
    return m_keysHeldOver;
}

void Game::runHangarOverlay(HangarIndex& index) {
    const std::unique_ptr<Overlay> closed = updateOverlay();
    if (dynamic_cast<const OptionsScreen*>(closed.get()) != nullptr) {
        m_keysHeldOver = true;
    }
    const auto* creation = dynamic_cast<const PilotCreation*>(closed.get());
    if (creation != nullptr && !creation->created().empty()) {
        selectNewPilot(index, creation->created());
    }
}

// The pilot index as it now stands on disk, with the new pilot selected.
void Game::selectNewPilot(HangarIndex& index, const std::string& name) {
    index.playerNames = HangarIndex::read().playerNames;
    const auto found = std::find(index.playerNames.begin(), index.playerNames.end(), name);
    if (found == index.playerNames.end()) {
        return;
    }
    m_pSelect = static_cast<Uint16>(found - index.playerNames.begin());
    loadSelectedPilot(name);
    recordEvent(GameEventKind::ListMove, static_cast<Uint32>(HangarList::Pilot));
}

void Game::navigateHangar(HangarIndex& index) {
    for (const NavigationControl& control : kNavigation) {
        if (!navigationAsked(control, m_controls, *m_screen)) {
            continue;
        }
        recordEvent(GameEventKind::ListMove, static_cast<Uint32>(control.list));
        switch (control.list) {
        case HangarList::Ship:
            m_shipSelect = stepSelection(m_shipSelect, index.shipNames.size(), control.forward);
            loadSelectedShip(index);
            m_flash.stop();
            break;
        case HangarList::Pilot:
            m_pSelect = stepSelection(m_pSelect, index.playerNames.size(), control.forward);
            loadSelectedPilot(index.playerNames[m_pSelect]);
            break;
        case HangarList::Level:
            m_lvlSelect = stepSelection(m_lvlSelect, index.levelDetail.size(), control.forward);
            m_flash.stop();
            break;
        }
    }
}

// The pilot may fly the ship when its CPU capacity covers the ship's need and
// it has unlocked the shield and every weapon the ship mounts. In the game
// program, a pilot whose save cannot be read flies nothing (its mission
// would be saved over that save), and with the flight checks no pilot flies
// a ship that cannot fly at all.
bool Game::pilotCanDrive(const HangarIndex& index) {
    if (m_features.safeSaves && !m_score.readable()) {
        return false;
    }
    if (!m_shipFault.empty()) {
        return false;
    }
    if (index.shipCpu[m_shipSelect] > m_score.getCpuLoad()) {
        return false;
    }
    if (m_player.hasShield() && !m_score.hasShield()) {
        return false;
    }
    for (int weapId = kFirstWeapon; weapId <= kLastWeapon; ++weapId) {
        if (m_player.hasWeapon(weapId) && !m_score.hasWeapon(weapId)) {
            return false;
        }
    }
    return true;
}

void Game::drawHangar(const HangarIndex& index, bool canDrive) {
    const HangarScreen hangar(m_screen);
    SDL_FillRect(m_screen, nullptr, 0);
    m_player.draw(m_screen);
    hangar.drawShipPanel(index.shipNames[m_shipSelect], index.shipCpu[m_shipSelect], canDrive);
    hangar.drawLevelPanel(index.levelDetail[m_lvlSelect]);
    hangar.drawPilotPanel(m_score);
    // In what the panels leave free, for the player of the game program:
    // why a ship or the planet is refused, the ship's equipment, the hint
    // of the help. A ship that cannot fly says that before any unlock.
    if (m_features.hints) {
        const ShipNeeds needs = ShipNeeds::of(m_player, index.shipCpu[m_shipSelect]);
        const PilotUnlocks unlocks = PilotUnlocks::of(m_score);
        const ShipExtent drawn = ShipExtent::of(m_player);
        const bool flashing = m_flash.next();
        const std::string shipReason =
            m_shipFault.empty() ? refusalReason(needs, unlocks) : m_shipFault;
        hangar.drawRefusalReason(shipReason, flashing, drawn);
        if (!planetFlyable()) {
            hangar.drawPlanetRefusal(m_planetFaults[m_lvlSelect], flashing,
                                     index.levelDetail[m_lvlSelect].size());
        }
        hangar.drawEquipment(equipmentLines(needs, unlocks), drawn);
        hangar.drawHelpHint(drawn);
    }
    if (m_features.mods) {
        hangar.drawModOrigins(index.shipMods.empty() ? "" : index.shipMods[m_shipSelect],
                              index.levelMods.empty() ? "" : index.levelMods[m_lvlSelect]);
    }
    if (m_features.results) {
        drawProgress(index);
    }
    drawOverlay();
}

void Game::drawProgress(const HangarIndex& index) {
    std::vector<std::string> planets(index.levelDetail.size());
    std::transform(
        index.levelDetail.begin(), index.levelDetail.end(), planets.begin(),
        [](const std::vector<std::string>& entry) { return planetOfHeader(entry.front()); });
    HangarProgress::draw(m_screen, planets, m_pilotRecords, index.levelDetail[m_lvlSelect].size(),
                         static_cast<std::size_t>(m_lvlSelect));
}
