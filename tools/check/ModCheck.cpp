// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModCheck.h"

#include "ShapeCheck.h"
#include "WaveFile.h"

#include "Common/TextFile.h"
#include "Rules/GameLimits.h"
#include "Rules/HangarIndex.h"
#include "Rules/LootTable.h"
#include "Rules/ModFiles.h"
#include "Rules/ModList.h"
#include "Text/Tr.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// Checks one mod folder as the hangar would meet it, on top of the campaign and the mods read
// before it. The two index checks come first and collect the planets and ships that the mod itself
// lists; the planets' waves are then followed to the enemy shapes they name, and last come the
// shared enemies that no wave used. Findings gather in one report under paths relative to the data
// folder, which therefore has to be the working directory, and run() rewrites those paths at the
// end. A set of shape paths keeps a file from being checked twice.
bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool isFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

// Index lines may still end in a carriage return; names are compared without it, or the same name
// from two differently saved files would not match.
std::string withoutReturn(const std::string& line) {
    return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

// Drops the first two characters, so "> Abc" gives "Abc", while a bare ">" or "> " gives an empty
// name, which checkLevelIndex reports.
std::string planetOf(const std::string& header) {
    return withoutReturn(header.size() > 2 ? header.substr(2) : std::string());
}

// The first lister of each name in the hangar's lists.
std::string listerOf(const std::vector<std::string>& names, const std::vector<std::string>& mods,
                     const std::string& name) {
    // The two lists run in parallel: mods[i] is the lister of names[i]. The first match wins, as
    // in the hangar, and a name found nowhere gives an empty string, which listedBefore words as
    // the campaign's.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return mods[i];
        }
    }
    return std::string();
}

// Why an entry of a mod's index that names another's is never shown, and how
// the mod changes that entry's files instead.
std::string listedBefore(const char* kind, const std::string& name, const std::string& lister,
                         const std::string& ownFile) {
    // Compared as a std::string, since == on two char pointers would compare addresses and not the
    // text.
    const bool planet = std::string(kind) == "planet";
    if (lister.empty()) {
        return planet ? trf("the planet %1 is the campaign's: the hangar lists it once, from "
                            "there, and never shows this entry (to change its files, put %2 and "
                            "list nothing)",
                            {name, ownFile})
                      : trf("the ship %1 is the campaign's: the hangar lists it once, from "
                            "there, and never shows this entry (to change its files, put %2 and "
                            "list nothing)",
                            {name, ownFile});
    }
    return planet ? trf("the planet %1 is mod %2's: the hangar lists it once, from there, and "
                        "never shows this entry (to change its files, put %3 and list nothing)",
                        {name, lister, ownFile})
                  : trf("the ship %1 is mod %2's: the hangar lists it once, from there, and "
                        "never shows this entry (to change its files, put %3 and list nothing)",
                        {name, lister, ownFile});
}

std::string shapeIn(const std::string& folder, const std::string& ship) {
    return folder + "/" + ship + ".txt";
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text.empty() ? tr("none") : text;
}

} // namespace

// m_path is built from the member m_mod, as the parameter has been moved from by then; m_mod must
// therefore stay declared before m_path. The shown folder is left out of m_path and serves for
// messages alone.
ModCheck::ModCheck(std::string shownFolder, std::string mod)
    : m_folder(std::move(shownFolder)), m_mod(std::move(mod)),
      m_path(std::string(ModList::kFolder) + "/" + m_mod) {}

// An empty answer means the mod can be checked; run() does not ask, so the caller has to. A slash,
// "." or ".." is refused before the disk is touched, because m_path would then lead somewhere
// other than a folder directly inside the mods folder.
std::string ModCheck::unreadable() const {
    if (m_mod.empty() || m_mod.find('/') != std::string::npos || m_mod == "." || m_mod == "..") {
        return trf("\"%1\" is not the name of a mod folder", {m_mod});
    }
    return isFolder(m_path) ? std::string() : trf("there is no mod folder %1", {shown(m_path)});
}

// Both "data" and "data/" turn "a.txt" into "data/a.txt"; an empty folder or "." leaves the path
// as it is.
std::string ModCheck::shown(const std::string& path) const {
    if (m_folder.empty() || m_folder == ".") {
        return path;
    }
    return m_folder.back() == '/' ? m_folder + path : m_folder + "/" + path;
}

Report ModCheck::run() {
    const ModList all = ModList::read();
    // The list ends with this mod, so the lookups below see what is read before it and nothing
    // that comes later.
    ModFiles files(all.through(m_mod));
    std::vector<std::string> unused;
    const HangarIndex index = HangarIndex::read(files, unused);
    if (std::find(all.disabled().begin(), all.disabled().end(), m_mod) != all.disabled().end()) {
        m_report.note(std::string(ModList::kFolder) + "/" + ModList::kOrderFile, 0,
                      trf("mods.txt turns %1 off: the game does not read it; checked as if it "
                          "were on",
                          {m_mod}));
    }
    // One index is enough to avoid the warning, and the checks below run either way, as a mod may
    // just replace files.
    if (!isFile(m_path + "/Levels/index.txt") && !isFile(m_path + "/Ships/index.txt")) {
        m_report.warning(m_path, 0,
                         tr("the mod has neither Levels/index.txt nor Ships/index.txt: it adds "
                            "nothing to the hangar"));
    }
    checkLevelIndex(index);
    checkShipIndex(index, files);
    // Needs m_planets from checkLevelIndex, and fills the m_usedEnemies that checkUnusedEnemies
    // reads afterwards.
    for (const std::string& planet : m_planets) {
        checkPlanet(planet, files);
    }
    checkUnusedEnemies();
    // The closing slash matters: without it a mod "A" would also claim the lines of a mod "AB".
    const std::string prefix = m_path + "/";
    for (const std::string& line : files.replacements()) {
        if (line.rfind(prefix, 0) == 0) {
            // The text before the first space becomes the finding's path and the rest its message.
            // A line without a space would serve whole as both, since npos + 1 wraps to 0.
            m_report.note(line.substr(0, line.find(' ')), 0, line.substr(line.find(' ') + 1));
        }
    }
    std::vector<std::string> before = {tr("the campaign")};
    for (const ModFolder& mod : files.mods().enabled()) {
        if (mod.name != m_mod) {
            before.push_back(mod.name);
        }
    }
    // The findings with their paths as the user named the data folder.
    Report report;
    for (const Finding& finding : m_report.findings()) {
        report.add(finding.severity, shown(finding.path), finding.line, finding.column,
                   finding.message);
    }
    report.summary(trf("Mod %1, read after %2:", {m_mod, joined(before)}));
    report.summary(trf("  planets: %1", {joined(m_planets)}));
    report.summary(trf("  ships: %1", {joined(m_ships)}));
    return report;
}

// An entry whose planet is listed before is never shown: the hangar lists
// every planet once, from the first index that names it.
void ModCheck::checkLevelIndex(const HangarIndex& index) {
    const std::string path = m_path + "/Levels/index.txt";
    std::vector<std::string> planets;
    // Keeps one name per entry, in order, so that positions still match index.levelMods; front()
    // needs every entry to hold at least its header.
    std::transform(index.levelDetail.begin(), index.levelDetail.end(), std::back_inserter(planets),
                   [](const std::vector<std::string>& entry) { return planetOf(entry.front()); });
    const std::vector<std::string> lines = HangarIndex::readIndexFile(path);
    std::string planet;
    // Carries over from a header to the lines below it: loot lines are checked under an entry the
    // hangar takes from this mod, and skipped under another's or before the first header.
    bool ownEntry = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!line.empty() && line[0] == '>') {
            planet = planetOf(line);
            const std::string lister = listerOf(planets, index.levelMods, planet);
            ownEntry = lister == m_mod;
            if (planet.empty()) {
                m_report.error(path, i + 1, tr("a level header without a planet name"));
            } else if (!ownEntry) {
                m_report.error(path, i + 1,
                               listedBefore("planet", planet, lister,
                                            shapeIn(m_path + "/Levels/" + planet, "w_1")));
            } else if (std::find(m_planets.begin(), m_planets.end(), planet) == m_planets.end()) {
                // A planet that the mod lists twice is kept once, without a finding, so its waves
                // are not checked twice.
                m_planets.push_back(planet);
            }
        } else if (line.rfind(HangarIndex::kLootPrefix, 0) == 0 && ownEntry) {
            checkLootLine(path, i + 1, planet,
                          withoutReturn(line.substr(std::string(HangarIndex::kLootPrefix).size())));
        }
    }
}

void ModCheck::checkLootLine(const std::string& path, std::size_t line, const std::string& planet,
                             const std::string& item) {
    // The table is asked first because it overrides the line: a misspelt item on such a planet
    // gives this warning and not the error below, as the item would not be granted anyway.
    if (lootOf(planet) != nullptr) {
        m_report.warning(path, line,
                         trf("the loot table gives %1 its loot (%2): this loot line grants "
                             "nothing",
                             {planet, lootItemName(*lootOf(planet))}));
    } else if (lootItemNamed(item) == nullptr) {
        m_report.error(path, line,
                       trf("the loot \"%1\" is none of the campaign's items (%2): winning %3 "
                           "grants nothing",
                           {item, lootItemNames(), planet}));
    }
}

void ModCheck::checkShipIndex(const HangarIndex& index, const ModFiles& files) {
    const std::string path = m_path + "/Ships/index.txt";
    const std::vector<std::string> lines = HangarIndex::readIndexFile(path);
    std::vector<std::string> names;
    // Both sides of the later comparison lose their carriage return, here and at the loop's start,
    // so an index with Windows line endings still matches.
    std::transform(index.shipNames.begin(), index.shipNames.end(), std::back_inserter(names),
                   withoutReturn);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string ship = withoutReturn(lines[i]);
        const std::string lister = listerOf(names, index.shipMods, ship);
        if (lister != m_mod) {
            // An entry that belongs to the campaign or an earlier mod stops here: it does not
            // enter m_ships, and its shape is not checked on its behalf.
            m_report.error(path, i + 1,
                           listedBefore("ship", ship, lister, shapeIn(m_path + "/Ships", ship)));
            continue;
        }
        if (std::find(m_ships.begin(), m_ships.end(), ship) != m_ships.end()) {
            m_report.warning(path, i + 1, trf("the ship %1 is listed twice", {ship}));
            continue;
        }
        m_ships.push_back(ship);
        // Which file stands for the ship is decided by the mod lookup, so it need not lie in this
        // mod; the message below names the place where this mod would put it.
        const std::string shape = files.pathOf("Ships/" + ship + ".txt");
        if (!isFile(shape)) {
            m_report.error(path, i + 1,
                           trf("no shape file %1: the hangar refuses the ship",
                               {m_path + "/Ships/" + ship + ".txt"}));
        } else if (m_checkedShapes.insert(shape).second) {
            // Reached the first time a path is inserted, so one shape's problems are not reported
            // again.
            ShapeCheck(shape, true).check(m_report);
        }
    }
}

void ModCheck::checkPlanet(const std::string& planet, const ModFiles& files) {
    const std::string folder = files.planetFolder(planet);
    if (!isFolder(folder)) {
        m_report.error(folder, 0,
                       trf("no folder for the planet %1: the hangar refuses it (its first wave "
                           "cannot be read)",
                           {planet}));
        return;
    }
    // Waves are followed up to the first gap: with w_1, w_2 and w_4 present, the loop ends at 3
    // and w_4 is not read. A gap is an error at wave 1 alone, as later it just marks the planet's
    // end. The number becomes a single character, 3 giving '3', so kLastWave must not exceed 9.
    for (std::uint16_t wave = 1; wave <= kLastWave; ++wave) {
        const std::string wavePath = files.wavePath(planet, static_cast<char>('0' + wave));
        if (!isFile(wavePath)) {
            if (wave == 1) {
                m_report.error(folder + "w_1.txt", 0,
                               trf("no first wave: the hangar refuses the planet %1", {planet}));
            }
            return;
        }
        checkWave(planet, wavePath, files);
    }
}

void ModCheck::checkWave(const std::string& planet, const std::string& wavePath,
                         const ModFiles& files) {
    std::vector<WaveEntry> entries;
    // Problems in the wave file itself go straight into m_report; the loop then looks at the
    // entries that were read.
    WaveFile(wavePath).read(entries, m_report);
    for (const WaveEntry& entry : entries) {
        const std::string& ship = entry.record.shipName;
        const std::string shape = files.enemyShapePath(planet, ship);
        if (isFile(shape)) {
            // Counts as used when the lookup ended in the mod's shared enemy folder. If the
            // planet's own folder supplied the shape, the shared one of that name stays unused.
            // This comes before the once-only check, which is about reports and not about use.
            if (shape.rfind(m_path + "/" + ModFiles::kEnemyFolder + "/", 0) == 0) {
                m_usedEnemies.insert(ship);
            }
            if (m_checkedShapes.insert(shape).second) {
                ShapeCheck(shape, false).check(m_report);
            }
            continue;
        }
        // Missing shapes are not remembered, so each record naming one gets its own error at its
        // line and column.
        m_report.add(
            Severity::Error, wavePath, entry.record.line, entry.record.column,
            trf("no shape %1.txt in %2 nor in %3/: the enemy is a dead, empty ship",
                {ship, files.planetFolder(planet), m_path + "/" + ModFiles::kEnemyFolder}) +
                enemyElsewhere(ship));
    }
}

// A shape of that name in another mod's Enemies/: each mod's planets look in
// their own only.
std::string ModCheck::enemyElsewhere(const std::string& ship) const {
    // Errors end the loop instead of throwing, so an unreadable mods folder just gives no hint.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(ModList::kFolder, ec), end; !ec && it != end;
         it.increment(ec)) {
        // The generic form uses forward slashes on every platform, as m_path does; otherwise the
        // mod could fail to recognise itself below.
        const std::string other = it->path().generic_string();
        const std::string shape = shapeIn(other + "/" + ModFiles::kEnemyFolder, ship);
        if (other != m_path && isFile(shape)) {
            // The first match is offered, in whatever order the directory yields it. The leading
            // space lets the caller append the hint directly to its message.
            return trf(" (%1 is another mod's: copy it into %2/)",
                       {shape, m_path + "/" + ModFiles::kEnemyFolder});
        }
    }
    return std::string();
}

void ModCheck::checkUnusedEnemies() {
    // Meaningful only after all planets have been checked, since m_usedEnemies is filled there. A
    // mod without this folder gets no warning, as the loop below then ends at once.
    const std::string folder = m_path + "/" + ModFiles::kEnemyFolder;
    std::vector<std::string> stems;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().extension() == ".txt") {
            stems.push_back(it->path().stem().string());
        }
    }
    // Directory order is unspecified; sorting keeps the warnings in the same order from run to
    // run.
    std::sort(stems.begin(), stems.end());
    for (const std::string& stem : stems) {
        // Stems are matched exactly, including case, against the ship names written in the waves.
        if (m_usedEnemies.count(stem) == 0) {
            m_report.warning(shapeIn(folder, stem), 0,
                             tr("no wave of the mod's planets flies this enemy (or each finds "
                                "one of that name in its own folder first)"));
        }
    }
}
