// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataCheck.h"

#include "Rules/FoePlacement.h"

#include "CheckTables.h"
#include "Common/TextFile.h"
#include "FileForm.h"
#include "NameHints.h"
#include "OddBytes.h"
#include "Rules/HangarIndex.h"
#include "Rules/ModList.h"
#include "Rules/SaveNumbers.h"
#include "Rules/SoundNames.h"
#include "SaveFile.h"
#include "SoundCheck.h"
#include "Text/Tr.h"
#include "WaveTimeline.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <limits>
#include <set>

namespace fs = std::filesystem;

namespace {

// Reads a data folder by the game's own rules and reports, for each slip, what the game will do
// with it. DataCheck::run takes the level index and its planets first, then ships and pilots, then
// the questions that need several of these together. The steps share members: a cache of checked
// shapes, the enemies each planet's waves name, and the names already offered as hints, which
// later checks leave out so that one slip gives one finding. Because of this the order in run
// matters. Findings go to m_report as they arise, while summary lines are collected and added
// last.
const char* const kLevelIndex = "Levels/index.txt";
const char* const kShipIndex = "Ships/index.txt";
const char* const kPilotIndex = "Saves/index.txt";
// N_ only marks the text for translators; tr translates it at the moment a finding is built.
const char* const kIndexFailure =
    N_("the game writes \"Problème de lecture d'un index.\" and quits");

// The error_code form makes a missing or unreadable path answer false instead of throwing. A
// folder of that name is false too.
bool isFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool isFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

// Walks the counts by identifier, so weapons come in table order and not in the order of the
// shape's cells. Identifiers with no mount are skipped, and a ship without weapons reads "none".
std::string weaponsInWords(const ShapeInfo& info) {
    std::string words;
    for (int id = 0; id < kWeaponCount; ++id) {
        const std::size_t n = info.mounts[static_cast<std::size_t>(id)];
        if (n == 0) {
            continue;
        }
        words += (words.empty() ? "" : ", ") + std::string(weaponName(id)) + " ([" +
                 mountCodeOf(id) + ") x" + std::to_string(n);
    }
    return words.empty() ? std::string(tr("none")) : words;
}

// One ship in the summary: size, CPU need, weapons and shield.
std::string shapeInWords(const ShapeInfo& info) {
    // Without a file the other fields describe nothing, so this test comes before any of them is
    // read.
    if (!info.found) {
        return tr("shape file missing");
    }
    std::string words =
        trf("%1 x %2 cells", {std::to_string(info.width), std::to_string(info.height)});
    // A shape that is too large is described by its size alone; its CPU need and weapons are left
    // out.
    if (!info.loaded) {
        return trf("%1, too large to load", {words});
    }
    // Singular and plural are whole strings chosen by a count of exactly 1, so a translation need
    // not build one from the other. A count of 0 cells never reaches them, as it reads "none".
    words +=
        trf(", CPU need %1, weapons: %2, shield: %3",
            {std::to_string(info.cpu), weaponsInWords(info),
             info.shieldCells == 0 ? std::string(tr("none"))
                                   : trf(info.shieldCells == 1 ? N_("%1 cell") : N_("%1 cells"),
                                         {std::to_string(info.shieldCells)})});
    if (info.lasers > 0) {
        words += trf(info.lasers == 1 ? N_(", %1 laser") : N_(", %1 lasers"),
                     {std::to_string(info.lasers)});
    }
    if (!info.alive) {
        words += tr(" (dead from the start)");
    }
    return words;
}

// The enemies of a wave in file order, "Larve x3, Frelon x1".
std::string waveInWords(const std::vector<WaveEntry>& entries) {
    // A vector searched in order, not a map, which would sort the names: Larve, Frelon, Larve must
    // read "Larve x2, Frelon x1".
    std::vector<std::pair<std::string, std::size_t>> counts;
    for (const WaveEntry& entry : entries) {
        const WaveRecord& record = entry.record;
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto& c) { return c.first == record.shipName; });
        if (it == counts.end()) {
            counts.emplace_back(record.shipName, 1);
        } else {
            ++it->second;
        }
    }
    std::string words;
    for (const auto& [name, n] : counts) {
        words += (words.empty() ? "" : ", ") + name + " x" + std::to_string(n);
    }
    return words;
}

// Flag 0 holds the shield, in the place of the debris piece, so the weapon list starts at
// kFirstMountedWeapon.
std::string profileInWords(const SaveProfile& profile) {
    std::string words =
        trf(profile.winNumber == 1 ? N_("CPU %1, %2 victory, shield %3, weapons:")
                                   : N_("CPU %1, %2 victories, shield %3, weapons:"),
            {std::to_string(profile.cpuLoad), std::to_string(profile.winNumber),
             profile.flags[0] ? tr("yes") : tr("no")});
    std::string weapons;
    for (int id = kFirstMountedWeapon; id < kWeaponCount; ++id) {
        if (profile.flags[static_cast<std::size_t>(id)]) {
            // The leading phrase ends in a colon, so the first weapon is set off by a space and
            // the later ones by a comma: "weapons: Gun, Cutter".
            weapons += std::string(weapons.empty() ? " " : ", ") + weaponName(id);
        }
    }
    return words + (weapons.empty() ? std::string(tr(" none")) : weapons);
}

// What the game makes of an index whose lines end with carriage returns,
// or whose first line starts with a byte-order mark.
std::string crlfConsequence(IndexFile index, const std::vector<std::string>& lines, bool& breaks) {
    const auto headers = static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return !line.empty() && line[0] == '>' && line.back() == '\r';
        }));
    // In the ship and pilot indexes a line is a name, so one carriage return is enough to break
    // something. In the level index only a header carries a name; on other lines the character
    // merely shows.
    breaks = index != IndexFile::Levels || headers > 0;
    switch (index) {
    case IndexFile::Levels:
        if (headers == 0) {
            return tr(": the hangar draws each as a glyph at the end of its line");
        }
        return trf(headers == 1 ? N_(": the game keeps each as the last character of its line, so "
                                     "%1 planet name ends with it and names no folder: that "
                                     "mission is won at once, with no wave")
                                : N_(": the game keeps each as the last character of its line, so "
                                     "%1 planet names end with it and name no folder: those "
                                     "missions are won at once, with no wave"),
                   {std::to_string(headers)});
    case IndexFile::Ships:
        return tr(": the game keeps each as the last character of its line, so the ship names end "
                  "with it and name no shape file: the hangar shows those ships empty, dead from "
                  "the start");
    case IndexFile::Pilots:
        return tr(": the game keeps each as the last character of its line, so the pilot names end "
                  "with it and name no save file: the hangar shows those pilots with the values "
                  "of the pilot shown before, and their next mission saves to another file");
    }
    return "";
}

// firstLine comes with the mark already taken off, so a '>' at its start means that the mark is
// hiding a level header from the game. For the ship and pilot indexes the mark always breaks the
// first name.
std::string markConsequence(IndexFile index, const std::string& firstLine, bool& breaks) {
    breaks = true;
    switch (index) {
    case IndexFile::Levels:
        if (firstLine.empty() || firstLine[0] != '>') {
            breaks = false;
            return tr("the hangar draws its bytes as glyphs at the start of line 1");
        }
        // The name follows '>' and one separator, so "> Mars" gives "Mars". The size test keeps
        // substr from throwing on a line that holds '>' alone.
        return trf("line 1 then starts with its bytes, not with '>', and is no level header: the "
                   "hangar never offers planet '%1'",
                   {firstLine.size() > 2 ? firstLine.substr(2) : std::string()});
    case IndexFile::Ships:
        return trf("the game reads it as part of the first ship's name, which then names no shape "
                   "file: the hangar shows '%1' empty, dead from the start",
                   {firstLine});
    case IndexFile::Pilots:
        return trf("the game reads it as part of the first pilot's name, which then names no save "
                   "file: the hangar shows '%1' with the values of the pilot shown before",
                   {firstLine});
    }
    return "";
}

// The parameter is an unsigned char because tolower is undefined for the negative values that a
// plain char can hold.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The wave a file of a planet's folder was likely meant to be, though the
// game never reads it: "w1.txt", "W_1.txt", "w_01.txt", "w_10.txt" (wave
// 10 is "w_:.txt"), "w_1.txt.txt"; 0 for any other name, a true wave file's
// included.
int waveMeant(const std::string& fileName) {
    std::string name = lowered(fileName);
    const std::string suffix = ".txt";
    // Records that at least one ".txt" was removed; a name without the ending is not taken for a
    // wave file.
    bool txt = false;
    // Removes the ending as often as it occurs, so "w_1.txt.txt" comes down to "w_1". The size
    // test stops before a name that is nothing but the ending becomes empty.
    while (name.size() > suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        name.erase(name.size() - suffix.size());
        txt = true;
    }
    if (!txt || name.empty() || name[0] != 'w') {
        return 0;
    }
    name.erase(0, 1);
    // At most one separator goes: "w1" and "w-1" both leave "1", but "w__1" leaves "_1", which is
    // no number and gives 0.
    if (!name.empty() && (name[0] == '_' || name[0] == '-' || name[0] == ' ')) {
        name.erase(0, 1);
    }
    // Three digits at most keep stoi within range, whatever the file is called. Leading zeros are
    // harmless: "01" is wave 1.
    int wave = 0;
    if (!name.empty() && name.size() <= 3 &&
        std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        wave = std::stoi(name);
    } else if (name.size() == 1) {
        // A lone character that is not a digit is read by the game's own scheme: ':' has code 58,
        // and 58 - 48 is wave 10.
        wave = static_cast<unsigned char>(name[0]) - '0';
    }
    // The comparison uses the name as it stands on disk, not the lowered copy, so "w_1.txt" gives
    // 0 as a true wave file while "W_1.txt" still gives 1.
    if (wave < 1 || wave > kLastWave || fileName == waveFileName(wave)) {
        return 0;
    }
    return wave;
}

// Ends the findings on marks and carriage returns, because readIndex then hands on the lines
// without them.
const char* const kAsMeant = N_(" (the rest of this check reads the file as its author meant it)");

} // namespace

DataCheck::DataCheck(std::string folder) : m_folder(std::move(folder)) {}

Report DataCheck::run() {
    const std::vector<Planet> planets = checkLevelIndex();
    std::set<std::string> seen;
    for (const Planet& planet : planets) {
        // A planet listed twice stays twice in the list, so its folder is checked here only the
        // first time; a second pass would repeat its findings.
        if (seen.insert(planet.name).second) {
            checkPlanet(planet);
        }
    }
    checkShips();
    checkPilots();
    checkLoot(planets);
    // Needs the ships that checkShips found and the highest CPU capacity that checkPilots saw in
    // the saves, so it has to follow both.
    checkShipsCanBeFlown();
    // The three checks for unused folders and files run after all the steps that offer hints.
    // Moved earlier, they would report a file as unused that a later finding names as the likely
    // one.
    checkUnusedPlanetFolders(planets);
    checkUnusedEnemyShapes(planets);
    checkUnlistedShips();
    SoundCheck(pathOf(kSoundFolder)).check(m_report);
    noteMods();

    // The lists are complete only now. They are added even when the checks above found errors.
    summarise(trf("Ships (%1):", {pathOf(kShipIndex)}), m_shipSummary);
    summarise(trf("Planets (%1):", {pathOf(kLevelIndex)}), m_planetSummary);
    summarise(trf("Pilots (%1):", {pathOf(kPilotIndex)}), m_pilotSummary);
    return m_report;
}

// The mods are checked one at a time, each after those before it.
void DataCheck::noteMods() {
    // Takes only the enabled mods, in the order the list gives them. They are named here, not
    // checked.
    const ModList mods = ModList::read(pathOf(ModList::kFolder));
    std::string names;
    for (const ModFolder& mod : mods.enabled()) {
        names += (names.empty() ? "" : ", ") + mod.name;
    }
    if (!names.empty()) {
        m_report.note(pathOf(ModList::kFolder), 0,
                      "the game reads the mods " + names +
                          " after this data, in that order: check each with korvath-check --mod "
                          "NAME");
    }
}

// The title is added even when there are no lines, so the reader sees that the section is empty.
void DataCheck::summarise(const std::string& title, const std::vector<std::string>& lines) {
    m_report.summary(title);
    for (const std::string& line : lines) {
        m_report.summary(line);
    }
}

// An empty folder or "." leaves the relative path bare, which keeps messages short. "data" and
// "data/" both give "data/Levels/index.txt", without a doubled slash.
std::string DataCheck::pathOf(const std::string& relative) const {
    if (m_folder.empty() || m_folder == ".") {
        return relative;
    }
    return m_folder.back() == '/' ? m_folder + relative : m_folder + "/" + relative;
}

// Returns the index's lines with any byte-order mark and carriage returns taken off, after
// reporting them. A missing or empty index gives an empty list and one error, so the callers'
// loops simply do nothing.
std::vector<std::string> DataCheck::readIndex(const std::string& relative, const char* what,
                                              const char* entry, IndexFile index) {
    const std::string path = pathOf(relative);
    if (!isFile(path)) {
        m_report.error(path, 0, trf("the %1 is missing: %2", {tr(what), tr(kIndexFailure)}));
        return {};
    }
    // Uses the game's own reader, so the checker works on the same lines as the hangar.
    std::vector<std::string> lines = HangarIndex::readIndexFile(path);
    if (lines.empty()) {
        m_report.error(path, 0,
                       trf("the %1 holds no %2: %3", {tr(what), tr(entry), tr(kIndexFailure)}));
        return lines;
    }
    const FileForm form = formOf(lines);
    // Callers take the position in this list plus 1 as the line number, so removing marks must
    // neither drop nor join lines. The raw lines are kept as well, since crlfConsequence needs
    // them.
    std::vector<std::string> meant = withoutForm(lines);
    bool breaks = false;
    if (form.byteOrderMark) {
        const std::string consequence = markConsequence(index, meant.front(), breaks);
        // Severity follows the consequence: an error when a name or header is lost to the game, a
        // warning when there are only stray glyphs.
        m_report.add(breaks ? Severity::Error : Severity::Warning, path, 1, 1,
                     markInWords() + ": " + consequence + tr(kAsMeant));
    }
    if (form.crlfLines > 0) {
        // crlfConsequence sets breaks afresh, so what the byte-order mark did to it above has no
        // bearing on this finding.
        const std::string consequence = crlfConsequence(index, lines, breaks);
        m_report.add(breaks ? Severity::Error : Severity::Warning, path, form.firstCrlfLine, 0,
                     crlfInWords(form) + consequence + tr(kAsMeant));
    }
    return meant;
}

// Gives at most one warning for each kind of odd byte on a line, however often it occurs there.
// Columns count from 1, so 0 means that the kind was not found.
void DataCheck::reportOddBytes(const std::string& path, std::size_t line, const std::string& text) {
    const OddByteScan scan = scanOddBytes(text);
    for (std::size_t k = 0; k < kOddByteKinds; ++k) {
        if (scan.column[k] != 0) {
            m_report.add(Severity::Warning, path, line, scan.column[k],
                         oddByteMessage(static_cast<OddByte>(k), scan.byte[k], false));
        }
    }
}

void DataCheck::reportDuplicate(const std::string& path, std::size_t line, std::size_t first,
                                const std::string& what) {
    m_report.warning(path, line,
                     trf("%1 is listed twice (first on line %2): the hangar offers it twice",
                         {what, std::to_string(first)}));
}

// Checks a shape the first time it is asked for and answers from the cache afterwards, so an enemy
// flown in five waves has its findings reported once. The side is part of the key because
// ShapeCheck takes it too: a file used as a player's ship and as an enemy is checked for each.
const ShapeInfo& DataCheck::shape(const std::string& relative, bool ally) {
    const auto key = std::make_pair(relative, ally);
    auto it = m_shapes.find(key);
    if (it != m_shapes.end()) {
        return it->second;
    }
    const std::string path = pathOf(relative);
    ShapeInfo info = ShapeCheck(path, ally).check(m_report);
    // Applies to enemies only, and only when the shape loaded. With a minimum of 3, widths of 1
    // and 2 are reported and 3 passes.
    if (!ally && info.loaded && info.width < kMinEnemyColumns) {
        m_report.warning(path, 0,
                         trf(info.width == 1 ? N_("the enemy ship is %1 column wide: fast shots "
                                                  "can pass through a ship narrower than %2 "
                                                  "columns")
                                             : N_("the enemy ship is %1 columns wide: fast shots "
                                                  "can pass through a ship narrower than %2 "
                                                  "columns"),
                             {std::to_string(info.width), std::to_string(kMinEnemyColumns)}));
    }
    return m_shapes.emplace(key, info).first->second;
}

// Gives file names without their last ".txt", so "Larve.txt.txt" comes back as "Larve.txt"; the
// checks for a doubled ending depend on that. A folder that does not exist gives an empty list.
std::vector<std::string> DataCheck::textFilesIn(const std::string& relative) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(pathOf(relative), ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".txt") {
            names.push_back(entry.path().stem().string());
        }
    }
    // The file system lists entries in no fixed order; sorting keeps hints and findings the same
    // from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// Unlike textFilesIn, keeps the full name, since a dot in a folder's name is part of the planet's
// name.
std::vector<std::string> DataCheck::foldersIn(const std::string& relative) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(pathOf(relative), ec)) {
        if (entry.is_directory(ec)) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Returns a phrase ready to end a message, or an empty string when no name is close, so callers
// can insert it without a test. The folder must be relative and end in '/', because the later
// checks build the same key to look up m_hinted.
std::string DataCheck::hintIn(const std::string& folder, const std::string& missing,
                              const std::vector<std::string>& names) {
    const std::string name = closestName(missing, names);
    if (name.empty()) {
        return "";
    }
    // Remembers the suggested name, so that the unused-file checks do not report it a second time.
    m_hinted.insert(folder + name);
    return trf(" (did you mean %1?)", {quoted(name)});
}

std::vector<DataCheck::Planet> DataCheck::checkLevelIndex() {
    const std::string path = pathOf(kLevelIndex);
    const std::vector<std::string> lines =
        readIndex(kLevelIndex, N_("level index"), N_("line"), IndexFile::Levels);
    std::vector<Planet> planets;
    std::size_t orphans = 0;
    std::size_t firstOrphan = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        reportOddBytes(path, i + 1, line);
        const bool header = !line.empty() && line[0] == '>';
        if (header) {
            checkHeader(line, i + 1, planets);
        } else if (planets.empty() && !line.empty()) {
            // Line numbers start at 1, so 0 means that no such line has been met yet. Only the
            // first is kept, and the rest are counted into a single warning.
            firstOrphan = firstOrphan == 0 ? i + 1 : firstOrphan;
            ++orphans;
        }
        // Text before the first header is not shown in the hangar, so its width does not matter.
        if (header || !planets.empty()) {
            checkPanelWidth(path, i + 1, line);
        }
    }
    if (orphans > 0) {
        m_report.warning(
            path, firstOrphan,
            trf(orphans == 1 ? N_("text before the first level header (a line starting with '>') "
                                  "belongs to no level, and the hangar never shows it (%1 line)")
                             : N_("text before the first level header (a line starting with '>') "
                                  "belongs to no level, and the hangar never shows it (%1 lines)"),
                {std::to_string(orphans)}));
    }
    // The game's own grouping decides whether there is any level at all.
    if (!lines.empty() && HangarIndex::groupLevelEntries(lines).empty()) {
        // An index that is missing or has no lines does not get here: readIndex has already
        // reported it.
        m_report.error(path, 0,
                       trf("the level index holds no level header (a line starting with '>'): %1",
                           {tr(kIndexFailure)}));
    }
    return planets;
}

void DataCheck::checkHeader(const std::string& header, std::size_t line,
                            std::vector<Planet>& planets) {
    const std::string path = pathOf(kLevelIndex);
    // The planet name is the header without its '>' and one separator.
    if (header.size() <= 2) {
        // Covers '>' alone and '>' with a single character after it, since that character counts
        // as the separator. No planet is added to the list.
        m_report.error(path, line,
                       tr("the level header names no planet: write '>', a space, then the "
                          "planet name"));
        return;
    }
    const std::string planet = header.substr(2);
    // The second character is dropped whatever it is: ">Mars" names the planet "ars". The finding
    // points at column 2, where the space belongs.
    if (header[1] != ' ') {
        m_report.add(Severity::Warning, path, line, 2,
                     trf("the character after '>' is a separator, dropped from the name: the "
                         "planet is %1",
                         {quoted(planet)}));
    }
    const auto first = std::find_if(planets.begin(), planets.end(),
                                    [&](const Planet& p) { return p.name == planet; });
    if (first != planets.end()) {
        reportDuplicate(path, line, first->line, trf("planet %1", {quoted(planet)}));
    }
    // Repeated planets are added too, so later loops over the list skip repeats themselves. This
    // must stay after the last use of first, because growing the vector can invalidate the
    // iterator.
    planets.push_back({planet, line});
}

// Every line of a level entry, its header included, is drawn in the panel.
void DataCheck::checkPanelWidth(const std::string& path, std::size_t line,
                                const std::string& text) {
    // A line of exactly kLevelPanelColumns characters still fits. For a longer one the column
    // reported is that of the first character cut off.
    if (text.size() <= kLevelPanelColumns) {
        return;
    }
    m_report.add(
        Severity::Warning, path, line, kLevelPanelColumns + 1,
        trf("the line is %1 characters long, and the level panel shows %2 (from x %3 "
            "to the right edge of the window): the hangar cuts off the last %4, %5",
            {std::to_string(text.size()), std::to_string(kLevelPanelColumns),
             std::to_string(kLevelPanelX), std::to_string(text.size() - kLevelPanelColumns),
             quoted(text.substr(kLevelPanelColumns))}));
}

void DataCheck::checkPlanet(const Planet& planet) {
    const std::string folder = pathOf("Levels/" + planet.name);
    // Without the folder there are no waves to read, so the planet gets this one error and a short
    // summary line.
    if (!isFolder(folder)) {
        m_report.error(pathOf(kLevelIndex), planet.line,
                       trf("planet %1: its folder %2 is missing, so its mission is won at once, "
                           "with no wave%3",
                           {quoted(planet.name), folder,
                            hintIn("Levels/", planet.name, foldersIn("Levels"))}));
        m_planetSummary.push_back(trf("  %1: folder missing", {planet.name}));
        return;
    }
    // Filled by checkWaves and added to the summary after the planet's own line, which needs their
    // number.
    std::vector<std::string> waveLines;
    const int firstUnplayed = checkWaves(planet, waveLines);
    checkStrayWaveFiles(planet, firstUnplayed);

    m_planetSummary.push_back(
        trf(waveLines.size() == 1 ? N_("  %1: %2 wave") : N_("  %1: %2 waves"),
            {planet.name, std::to_string(waveLines.size())}));
    m_planetSummary.insert(m_planetSummary.end(), waveLines.begin(), waveLines.end());
    std::set<std::string> listed;
    // The closing slash matters: without it the shapes of a planet "Mars2" would also match the
    // prefix of "Mars".
    const std::string prefix = "Levels/" + planet.name + "/";
    // Reads the enemies back from the shape cache, which checkWaves has just filled, so this loop
    // has to come after it.
    for (const auto& [key, info] : m_shapes) {
        // The second part of the key is true for a player's ship, which does not belong in a
        // planet's list.
        if (key.second || key.first.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        // The 4 is the length of ".txt": "Levels/Mars/Larve.txt" gives "Larve".
        const std::string name =
            key.first.substr(prefix.size(), key.first.size() - prefix.size() - 4);
        if (info.found && listed.insert(name).second) {
            m_planetSummary.push_back(trf("    enemy %1: %2", {name, shapeInWords(info)}));
        }
    }
}

// Follows the waves in order as the game plays them and stops at the first that is missing or
// empty. Returns the number of that wave, or kLastWave + 1 when all are there; checkStrayWaveFiles
// uses it to find files beyond the end. waveLines gets one line for each wave that is played.
int DataCheck::checkWaves(const Planet& planet, std::vector<std::string>& waveLines) {
    const std::string folder = "Levels/" + planet.name + "/";
    for (int wave = 1; wave <= kLastWave; ++wave) {
        const std::string wavePath = pathOf(folder + waveFileName(wave));
        std::vector<WaveEntry> entries;
        if (!WaveFile(wavePath).read(entries, m_report)) {
            // A missing file is how a level normally ends, so it is reported only for wave 1,
            // where it leaves the mission with nothing to fight.
            if (wave == 1) {
                m_report.error(
                    pathOf(kLevelIndex), planet.line,
                    trf("planet %1 has no first wave file %2: its mission is won at once",
                        {quoted(planet.name), wavePath}));
            }
            return wave;
        }
        // A file without records ends the level just as a missing one does. It gets a finding for
        // later waves too, because someone did put the file there.
        if (entries.empty()) {
            if (wave == 1) {
                m_report.error(
                    wavePath, 0,
                    tr("the first wave holds no foe record: the mission is won at once"));
            } else {
                m_report.warning(wavePath, 0,
                                 trf("the wave holds no foe record: the level ends after wave %1",
                                     {std::to_string(wave - 1)}));
            }
            return wave;
        }
        checkWaveRecords(planet, wavePath, entries);
        waveLines.push_back(trf("    wave %1 (%2): %3",
                                {std::to_string(wave), waveFileName(wave), waveInWords(entries)}));
    }
    return kLastWave + 1;
}

void DataCheck::checkWaveRecords(const Planet& planet, const std::string& wavePath,
                                 const std::vector<WaveEntry>& entries) {
    const std::string folder = "Levels/" + planet.name + "/";
    // Creates the planet's entry on first use. Other checks take the lack of an entry to mean that
    // no wave names a ship, so it should be made only here, where there are records.
    auto& uses = m_enemyUses[planet.name];
    std::vector<WaveFlight> flights;
    for (const WaveEntry& entry : entries) {
        const WaveRecord& record = entry.record;
        // emplace keeps an existing entry, so the place remembered is the first wave and line that
        // name the ship. It is stored before the shape is looked up, so ships without a shape file
        // are included.
        uses.emplace(record.shipName, wavePath + ":" + std::to_string(record.line));
        const std::string relative = folder + record.shipName + ".txt";
        const ShapeInfo& info = shape(relative, false);
        if (info.found) {
            // The placement depends on the shape's width and height in cells, so it is judged only
            // for a shape that loaded.
            if (info.loaded) {
                checkPlacement(wavePath, entry, info);
            }
            // A ship dead from the start never flies; one whose start wraps
            // round in 16 bits has a finding of its own.
            const FoePlacement placement = placeFoe(record.shipPos, record.shipLate,
                                                    static_cast<int>(info.width) * kCellPixels);
            if (info.loaded && info.alive &&
                placement.left >= std::numeric_limits<std::int16_t>::min()) {
                // Keeps pointers to the record and to the cached shape. Later calls of shape() add
                // to the cache while these are held, so its elements must not move, and the
                // entries must outlive the two checks below.
                flights.push_back({&entry, &info, placement});
            }
            continue;
        }
        const std::string hint = missingEnemyHint(planet, record.shipName);
        m_report.add(Severity::Error, wavePath, record.line, record.column,
                     trf("enemy ship %1: its shape file %2 is missing, so the ship is empty and "
                         "dead from the start%3",
                         {quoted(record.shipName), pathOf(relative), hint}));
    }
    // These two compare ships with one another, so they wait until the whole wave has been
    // gathered.
    checkTimeline(wavePath, flights, m_report);
    checkOverlaps(wavePath, flights, m_report);
}

// A file of the planet's folder that the name was meant for, or one
// elsewhere the modder forgot to copy.
std::string DataCheck::missingEnemyHint(const Planet& planet, const std::string& name) {
    const std::string folder = "Levels/" + planet.name + "/";
    // These names lack their last ".txt", and the tests below depend on it. They run from the
    // surest explanation to the loosest, and the first that fits is used.
    const std::vector<std::string> names = textFilesIn(folder);
    const auto has = [&](const std::string& stem) {
        return std::find(names.begin(), names.end(), stem) != names.end();
    };
    const std::string sameButCase = closestName(name, names);
    // Only a difference in upper and lower case is accepted at this point. Other close names wait
    // until the doubled endings and the other planets have been tried.
    if (!sameButCase.empty() && lowered(sameButCase) == lowered(name)) {
        m_hinted.insert(folder + sameButCase);
        return trf(" (did you mean %1?)", {quoted(sameButCase)});
    }
    // The list drops one ".txt", so an entry "Larve.txt" means that the file is really
    // "Larve.txt.txt".
    if (has(name + ".txt")) {
        m_hinted.insert(folder + name + ".txt");
        return trf(" (did you mean %1? its name ends in .txt twice: rename it %2.txt)",
                   {pathOf(folder + name + ".txt.txt"), name});
    }
    const std::string suffix = ".txt";
    // The reverse slip: the record says "Larve.txt", the game adds the ending and looks for
    // "Larve.txt.txt", while the folder holds "Larve.txt".
    if (name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
        has(name.substr(0, name.size() - suffix.size()))) {
        const std::string stem = name.substr(0, name.size() - suffix.size());
        m_hinted.insert(folder + stem);
        return trf(" (the game adds .txt to the name itself: did you mean %1?)", {quoted(stem)});
    }
    for (const std::string& other : foldersIn("Levels")) {
        std::string elsewhere = "Levels/";
        elsewhere += other;
        elsewhere += "/";
        elsewhere += name;
        elsewhere += ".txt";
        // The first other planet in alphabetical order that has the file is named. It is not
        // entered in m_hinted, since its own planet's waves decide whether it is used.
        if (other != planet.name && isFile(pathOf(elsewhere))) {
            return trf(" (did you mean %1? an enemy's shape is read from its own planet's folder "
                       "only: copy it here)",
                       {pathOf(elsewhere)});
        }
    }
    // Now any close spelling counts, and not just a difference in case.
    std::string close = hintIn(folder, name, names);
    if (!close.empty()) {
        return close;
    }
    const std::string inShips = "Ships/" + name + ".txt";
    // Tried last, as a file in Ships/ is a player's ship and less likely to be what the wave
    // meant.
    if (isFile(pathOf(inShips))) {
        return trf(" (there is %1, but an enemy's shape is read from its planet's folder only)",
                   {pathOf(inShips)});
    }
    return "";
}

// The game puts the ship's top edge at shipPos percent of the placement
// height and its left edge its width and shipLate pixels left of the
// window, both in 16 bits.
void DataCheck::checkPlacement(const std::string& wavePath, const WaveEntry& entry,
                               const ShapeInfo& info) {
    const WaveRecord& record = entry.record;
    const std::string ship = trf("enemy ship %1", {quoted(record.shipName)});
    const int width = static_cast<int>(info.width) * kCellPixels;
    const FoePlacement placement = placeFoe(record.shipPos, record.shipLate, width);
    const std::int16_t top = placement.y;
    const int height = static_cast<int>(info.height) * kCellPixels;
    // The height of the overlap between the ship and the window. With the top at -30 and a height
    // of 40, the bottom is at 10 and 10 pixels are inside. The outer max turns the negative result
    // of a ship wholly above or below into 0.
    const int inside =
        std::max(0, std::min<int>(kWindowHeight, top + height) - std::max<int>(0, top));
    if (inside == 0) {
        m_report.add(Severity::Warning, wavePath, entry.positionLine, entry.positionColumn,
                     trf("%1 at position %2 has its top edge at y %3, wholly outside the window: "
                         "the player's ship cannot face it, and it will get past the right edge",
                         {ship, std::to_string(record.shipPos), std::to_string(top)}));
    } else if (inside * 2 < height) {
        // Reached when less than half the height shows: 10 of 40 is reported, while exactly 20 of
        // 40 is not. Both findings point at the position value in the wave file.
        m_report.add(Severity::Warning, wavePath, entry.positionLine, entry.positionColumn,
                     trf("%1 at position %2 has its top edge at y %3: only %4 of its %5 pixels of "
                         "height are inside the window, so it flies mostly off-screen",
                         {ship, std::to_string(record.shipPos), std::to_string(top),
                          std::to_string(inside), std::to_string(height)}));
    }
    // left is the edge as calculated and x is the edge as the game keeps it in 16 bits; the two
    // differ once left drops below -32768.
    const int left = placement.left;
    const std::int16_t x = placement.x;
    if (left < std::numeric_limits<std::int16_t>::min()) {
        // A left of -32800 wraps round to 65536 - 32800 = 32736. If the wrapped edge lies past
        // kEscapeX the mission is lost at once, which makes it an error; otherwise the ship only
        // appears in the wrong place.
        const bool escapes = x > kEscapeX;
        m_report.add(escapes ? Severity::Error : Severity::Warning, wavePath, entry.delayLine,
                     entry.delayColumn,
                     trf(escapes ? N_("%1, %2 pixels wide, with a delay of %3: its left edge would "
                                      "start at x %4, beyond 16 bits, and wraps round to x %5, "
                                      "past the right edge: it escapes at once, and the mission "
                                      "is lost")
                                 : N_("%1, %2 pixels wide, with a delay of %3: its left edge would "
                                      "start at x %4, beyond 16 bits, and wraps round to x %5: it "
                                      "appears there instead of flying in"),
                         {ship, std::to_string(width), std::to_string(record.shipLate),
                          std::to_string(left), std::to_string(x)}));
    } else if (record.shipLate < 0) {
        // A delay of -5 puts 5 pixels inside the window at the start. The min stops at the full
        // width: a ship 40 pixels wide with a delay of -60 has all 40 inside.
        const int early = std::min(width, -static_cast<int>(record.shipLate));
        m_report.add(Severity::Warning, wavePath, entry.delayLine, entry.delayColumn,
                     trf("%1 has a negative delay, %2: it appears with %3 of its %4 pixels of "
                         "width already inside the window, instead of flying in from beyond the "
                         "left edge",
                         {ship, std::to_string(record.shipLate), std::to_string(early),
                          std::to_string(width)}));
    }
}

void DataCheck::checkStrayWaveFiles(const Planet& planet, int firstUnplayed) {
    const std::string folder = pathOf("Levels/" + planet.name);
    // Looked up with find and not with [], which would create an empty entry;
    // checkUnusedEnemyShapes would then take the planet for one whose waves do name ships. The
    // empty map stands in when there is no entry.
    const auto found = m_enemyUses.find(planet.name);
    const std::map<std::string, std::string> none;
    const auto& uses = found == m_enemyUses.end() ? none : found->second;
    std::vector<std::string> names;
    std::error_code ec;
    // Collects full names, endings included, since the ending is part of what is judged here.
    std::transform(
        fs::directory_iterator(folder, ec), fs::directory_iterator(), std::back_inserter(names),
        [](const fs::directory_entry& entry) { return entry.path().filename().string(); });
    std::sort(names.begin(), names.end());
    const std::string notAWave = tr("not a wave file name the game reads: waves 1 to 9 are w_1.txt "
                                    "to w_9.txt, wave 10 is w_:.txt, wave 11 w_;.txt, and so on");
    for (const std::string& name : names) {
        const std::string path = (fs::path(folder) / name).string();
        // The 6 is the length of "w_" and ".txt" together, so the start and the ending cannot
        // overlap in a shorter name.
        const bool waveLike = name.size() >= 6 && name.compare(0, 2, "w_") == 0 &&
                              name.compare(name.size() - 4, 4, ".txt") == 0;
        const int meant = waveMeant(name);
        // A name a wave flies as an enemy is a shape, whatever it looks like.
        const std::string stem = fs::path(name).stem().string();
        // Catches names that were probably meant as a wave but are not spelled as the game spells
        // them.
        if (meant > 0 && uses.count(stem) == 0) {
            const std::string wave = waveFileName(meant);
            std::string message = notAWave;
            // If the correctly named file exists too, the message says so: renaming this one would
            // then collide with it.
            message += trf(isFile(pathOf("Levels/" + planet.name + "/" + wave))
                               ? N_(" (did you mean %1, wave %2? there is one, and the game plays "
                                    "that one)")
                               : N_(" (did you mean %1, wave %2?)"),
                           {wave, std::to_string(meant)});
            m_report.warning(path, 0, message);
            continue;
        }
        if (!waveLike) {
            continue;
        }
        const std::string middle = name.substr(2, name.size() - 6);
        // The game's names have exactly one character between "w_" and ".txt". Any other length
        // gives 0 and falls into the warning below. Reading the character as unsigned makes a byte
        // above 127 a large number, which is out of range as well.
        const int wave = middle.size() == 1 ? static_cast<unsigned char>(middle[0]) - '0' : 0;
        if (wave < 1 || wave > kLastWave) {
            m_report.warning(path, 0, notAWave);
        } else if (wave > firstUnplayed) {
            // With w_1, w_2 and w_4 in the folder, firstUnplayed is 3, so wave 4 is reported as
            // cut off after wave 2. A file for wave 3 itself could only be an empty one, which
            // checkWaves has already reported.
            m_report.warning(path, 0,
                             trf("wave %1 is never played: the waves end at wave %2, before %3",
                                 {std::to_string(wave), std::to_string(firstUnplayed - 1),
                                  waveFileName(firstUnplayed)}));
        }
    }
}

void DataCheck::checkShips() {
    const std::string index = pathOf(kShipIndex);
    const std::vector<std::string> names =
        readIndex(kShipIndex, N_("ship index"), N_("ship name"), IndexFile::Ships);
    // Holds the line where each name first stood, for the message on a repeat.
    std::map<std::string, std::size_t> firstLine;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        reportOddBytes(index, i + 1, name);
        if (name.empty()) {
            m_report.error(index, i + 1,
                           tr("empty line: a ship with no name, whose shape file would be "
                              "Ships/.txt"));
            continue;
        }
        // Noted before the tests for repeats and missing files, because checkUnlistedShips asks
        // only whether the index names the ship.
        m_shipNames.insert(name);
        // emplace leaves an existing entry alone, so firstLine[name] still gives the first line
        // when a repeat is found.
        if (!firstLine.emplace(name, i + 1).second) {
            reportDuplicate(index, i + 1, firstLine[name], trf("ship %1", {quoted(name)}));
            continue;
        }
        const std::string relative = "Ships/" + name + ".txt";
        const ShapeInfo& info = shape(relative, true);
        // Added before the test for a missing file, so the summary lists that ship as well, with
        // "shape file missing".
        m_shipSummary.push_back(trf("  %1: %2", {name, shapeInWords(info)}));
        if (!info.found) {
            const std::string hint = missingShipHint(name);
            m_report.error(index, i + 1,
                           trf("ship %1: its shape file %2 is missing, so the hangar shows an "
                               "empty ship, dead from the start%3",
                               {quoted(name), pathOf(relative), hint}));
            continue;
        }
        // Only ships with a shape file go on to checkShipsCanBeFlown. One that is too large to
        // load is still included here and skipped there.
        m_playerShips.push_back({name, relative});
    }
}

// A close name in Ships/, or the same name in a planet's folder.
std::string DataCheck::missingShipHint(const std::string& name) {
    std::string hint = hintIn("Ships/", name, textFilesIn("Ships"));
    if (!hint.empty()) {
        return hint;
    }
    for (const std::string& planet : foldersIn("Levels")) {
        std::string inLevel = "Levels/";
        inLevel += planet;
        inLevel += "/";
        inLevel += name;
        if (isFile(pathOf(inLevel + ".txt"))) {
            // Stored without ".txt", the form in which checkUnusedEnemyShapes looks names up.
            m_hinted.insert(inLevel);
            return trf(" (there is %1, but the player's ships are read from Ships/ only)",
                       {pathOf(inLevel + ".txt")});
        }
    }
    return "";
}

void DataCheck::checkPilots() {
    const std::string index = pathOf(kPilotIndex);
    const std::vector<std::string> names =
        readIndex(kPilotIndex, N_("pilot index"), N_("pilot name"), IndexFile::Pilots);
    std::map<std::string, std::size_t> firstLine;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        reportOddBytes(index, i + 1, name);
        // The name is tested before a path is made from it, so the checker does not look for a
        // save outside the folder either.
        if (!isSafePilotName(name)) {
            m_report.error(index, i + 1,
                           trf("pilot name %1 would put the save file outside the Saves folder: "
                               "the game neither reads nor writes this pilot's profile",
                               {quoted(name)}));
            continue;
        }
        if (!firstLine.emplace(name, i + 1).second) {
            reportDuplicate(index, i + 1, firstLine[name], trf("pilot %1", {quoted(name)}));
            continue;
        }
        const std::string savePath = pathOf("Saves/" + name + ".txt");
        const SaveProfile profile = SaveFile(savePath).check(m_report);
        // Only a warning, since the game itself writes the file after the pilot's first mission.
        if (!profile.found) {
            std::string message =
                trf("pilot %1 has no save file %2: the hangar shows it with the values of the "
                    "pilot shown before, and its first mission writes the file",
                    {quoted(name), savePath});
            message += hintIn("Saves/", name, textFilesIn("Saves"));
            m_report.warning(index, i + 1, message);
            m_pilotSummary.push_back(trf("  %1: no save file", {name}));
            continue;
        }
        // The CPU capacity is the first value in a save, so one value read is enough to use it.
        // With none read, cpuLoad says nothing about the pilot.
        if (profile.valuesRead >= 1) {
            m_highestPilotCpu = std::max(m_highestPilotCpu, profile.cpuLoad);
        }
        m_pilotSummary.push_back(trf("  %1: %2", {name, profileInWords(profile)}));
    }
}

void DataCheck::checkLoot(const std::vector<Planet>& planets) {
    const std::string index = pathOf(kLevelIndex);
    // The names of the loot planets, gathered as strings for the search for a close spelling.
    std::vector<std::string> lootPlanets;
    std::transform(std::begin(kLootTable), std::end(kLootTable), std::back_inserter(lootPlanets),
                   [](const Loot& loot) { return std::string(loot.planet); });
    std::set<std::string> inIndex;
    for (const Planet& planet : planets) {
        // A planet listed twice is judged once, at its first line. The set also answers the
        // question in the second loop: which loot planets are in the index.
        if (!inIndex.insert(planet.name).second) {
            continue;
        }
        if (planet.name != kPracticePlanet && lootOf(planet.name) == nullptr) {
            // A new planet of a mod has no loot, as it must; only a name close
            // to a loot planet's is likely a slip.
            const std::string hint = didYouMean(planet.name, lootPlanets);
            const std::string message =
                trf("planet %1 has no loot: winning it counts a victory but unlocks nothing (the "
                    "loot planets are fixed in the game)%2",
                    {quoted(planet.name), hint});
            // The same message has two severities: a note for a planet that is simply new, a
            // warning when its name is close to a loot planet's and its loot is probably being
            // lost.
            if (hint.empty()) {
                m_report.note(index, planet.line, message);
            } else {
                m_report.warning(index, planet.line, message);
            }
        }
    }
    // With no planets at all, the loop below would report each loot planet in turn, although the
    // index itself is the trouble and has its own finding.
    if (planets.empty()) {
        return;
    }
    for (const Loot& loot : kLootTable) {
        if (inIndex.count(loot.planet) == 0) {
            m_report.warning(index, 0,
                             trf("loot planet '%1' is not in the level index: its loot (%2) can "
                                 "never be won",
                                 {loot.planet, lootInWords(loot)}));
        }
    }
}

void DataCheck::checkShipsCanBeFlown() {
    // The most CPU a pilot can have, from loot or already in a save. If loot went up to 300 and
    // one save held 350, a ship needing 350 would pass and one needing 351 would be reported.
    const std::uint32_t reachable = std::max(highestLootCpu(), m_highestPilotCpu);
    for (const PlayerShip& ship : m_playerShips) {
        // Comes from the cache that checkShips filled, so asking again adds no findings.
        const ShapeInfo& info = shape(ship.path, true);
        if (!info.loaded) {
            continue;
        }
        const std::string path = pathOf(ship.path);
        for (int id = kFirstMountedWeapon; id < kWeaponCount; ++id) {
            const auto k = static_cast<std::size_t>(id);
            // Each weapon is reported once for a ship, at the first line that mounts it, however
            // many mounts there are.
            if (info.mounts[k] > 0 && !weaponCanBeEarned(id)) {
                m_report.warning(path, info.firstMountLine[k],
                                 trf("the ship mounts %1, which no planet's loot unlocks: only a "
                                     "pilot whose save file has it can fly this ship",
                                     {weaponName(id)}));
            }
        }
        if (info.cpu > reachable) {
            m_report.warning(path, 0,
                             trf("the ship needs %1 CPU, more than any loot or pilot's save "
                                 "gives (%2): no pilot can fly it",
                                 {std::to_string(info.cpu), std::to_string(reachable)}));
        }
    }
}

// Without any planet in the index, the index's own finding says it all.
void DataCheck::checkUnusedPlanetFolders(const std::vector<Planet>& planets) {
    if (planets.empty()) {
        return;
    }
    for (const std::string& folder : foldersIn("Levels")) {
        const bool indexed = std::any_of(planets.begin(), planets.end(),
                                         [&](const Planet& p) { return p.name == folder; });
        // A folder already suggested for a misspelled planet is left out. If the index says "Mrs"
        // and the folder is "Mars", the finding on the missing folder names both.
        if (!indexed && m_hinted.count("Levels/" + folder) == 0) {
            m_report.warning(
                pathOf("Levels/" + folder), 0,
                trf("no level header of %1 names planet %2: the hangar never offers it",
                    {pathOf(kLevelIndex), quoted(folder)}));
        }
    }
}

// The shapes of a planet's folder that none of its waves names.
void DataCheck::checkUnusedEnemyShapes(const std::vector<Planet>& planets) {
    std::set<std::string> seen;
    for (const Planet& planet : planets) {
        const std::string folder = "Levels/" + planet.name + "/";
        // A planet whose waves name no ship has its own finding.
        const auto uses = m_enemyUses.find(planet.name);
        // The insert stands first so that it runs for each planet and marks it as seen even when
        // there are no uses. A repeated planet is passed over.
        if (!seen.insert(planet.name).second || uses == m_enemyUses.end()) {
            continue;
        }
        for (const std::string& name : textFilesIn(folder)) {
            // Wave files, and names that look like one, have findings of their own.
            if (name.compare(0, 2, "w_") == 0 || waveMeant(name + ".txt") > 0 ||
                uses->second.count(name) > 0 || m_hinted.count(folder + name) > 0) {
                continue;
            }
            const std::string twice = ".txt";
            // textFilesIn has removed one ".txt", so a name that still ends in it belongs to a
            // file with the ending twice. The longer message tells the modder why the game does
            // not find it.
            const bool endsTwice =
                name.size() > twice.size() &&
                name.compare(name.size() - twice.size(), twice.size(), twice) == 0;
            m_report.warning(pathOf(folder + name + ".txt"), 0,
                             trf(endsTwice ? N_("no wave of planet %1 names ship %2: the game "
                                                "never reads this file (its name ends in .txt "
                                                "twice)")
                                           : N_("no wave of planet %1 names ship %2: the game "
                                                "never reads this file"),
                                 {quoted(planet.name), quoted(name)}));
        }
    }
}

// The shapes of Ships/ that the ship index does not list.
void DataCheck::checkUnlistedShips() {
    // If the index gave no names, each file in Ships/ would be reported here, on top of the error
    // for the index.
    if (m_shipNames.empty()) {
        return;
    }
    for (const std::string& name : textFilesIn("Ships")) {
        // "index" is the ship index itself, which lies in the same folder as the shapes.
        if (name == "index" || m_shipNames.count(name) > 0 || m_hinted.count("Ships/" + name) > 0) {
            continue;
        }
        std::string enemy;
        // A ship that is not in the index may be an enemy put in the wrong folder. The first
        // planet whose waves name it is enough for the message, which then says where the shape
        // has to be.
        for (const auto& [planet, uses] : m_enemyUses) {
            const auto use = uses.find(name);
            if (use != uses.end()) {
                enemy = trf("; %1 names it as an enemy, but an enemy's shape is read from its "
                            "planet's folder, Levels/%2/",
                            {use->second, planet});
                break;
            }
        }
        m_report.warning(pathOf("Ships/" + name + ".txt"), 0,
                         trf("no line of %1 names ship %2: the hangar never offers it%3",
                             {pathOf(kShipIndex), quoted(name), enemy}));
    }
}
