// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hangar/RefusalReason.h"

#include "Score.h"
#include "SpaceShip.h"
#include "Text/Tr.h"

namespace {

// Every loop over weapons here runs from 1 to the last identifier inclusive, so entry 0 of mounts
// and weapons keeps its initial zero or false.
constexpr int kFirstWeapon = 1;
constexpr int kLastWeapon = kWeaponIdCount - 1;

const std::string kItemGap = ", ";
const std::string kEllipsis = "...";

std::string cpuShortfall(Uint32 needed, Uint32 available) {
    return trf("CPU (%1 requis, %2 disponible)",
               {std::to_string(needed), std::to_string(available)});
}

std::string joined(const std::vector<std::string>& items) {
    std::string line;
    for (const std::string& item : items) {
        line += (line.empty() ? "" : kItemGap) + item;
    }
    return line;
}

std::string shieldCellsText(std::size_t cells) {
    return trf(cells == 1 ? N_("Bouclier : %1 cellule") : N_("Bouclier : %1 cellules"),
               {std::to_string(cells)});
}

// A cut never falls inside a character of several bytes (a translation's
// accents): it moves back to where that character starts.
std::size_t characterStart(const std::string& text, std::size_t cut) {
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so the cut steps back past such
    // bytes. A cut at the end of the text splits nothing and stays.
    while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return cut;
}

// The longest start of text that fits in maxChars with "..." after it, cut
// after an item and its ", " when one ends in time.
std::string cutWithEllipsis(const std::string& text, std::size_t maxChars) {
    // With three characters or fewer only dots fit: 2 gives "..". Returning here also keeps the
    // unsigned subtraction below from wrapping.
    if (maxChars <= kEllipsis.size()) {
        return kEllipsis.substr(0, maxChars);
    }
    const std::size_t room = maxChars - kEllipsis.size();
    // rfind takes the last place a match may start, so backing off by the gap's length keeps the
    // whole ", " inside room. "Gun, Photo, Hecto" in 15 characters has room 12: the gap at 10
    // gives a cut at 12 and "Gun, Photo, ...".
    const std::size_t gap =
        room >= kItemGap.size() ? text.rfind(kItemGap, room - kItemGap.size()) : std::string::npos;
    const std::size_t cut = (gap != std::string::npos && gap > 0) ? gap + kItemGap.size() : room;
    return text.substr(0, characterStart(text, cut)) + kEllipsis;
}

} // namespace

ShipNeeds ShipNeeds::of(const SpaceShip& ship, Uint32 cpuNeed) {
    ShipNeeds needs;
    needs.cpu = cpuNeed;
    for (int id = kFirstWeapon; id <= kLastWeapon; ++id) {
        needs.mounts[static_cast<std::size_t>(id)] = ship.getMounts(id).size();
    }
    needs.shieldCells = ship.getShields().size();
    return needs;
}

PilotUnlocks PilotUnlocks::of(Score& pilot) {
    PilotUnlocks unlocks;
    unlocks.cpu = pilot.getCpuLoad();
    unlocks.shield = pilot.hasShield();
    for (int id = kFirstWeapon; id <= kLastWeapon; ++id) {
        unlocks.weapons[static_cast<std::size_t>(id)] = pilot.hasWeapon(id);
    }
    unlocks.unreadableSave = hangarFaultText(pilot.saveFault());
    return unlocks;
}

std::string refusalReason(const ShipNeeds& ship, const PilotUnlocks& pilot) {
    if (!pilot.unreadableSave.empty()) {
        return pilot.unreadableSave;
    }
    std::vector<std::string> missing;
    // Strictly greater: a need of 120 against a capacity of 120 is no shortfall.
    if (ship.cpu > pilot.cpu) {
        missing.push_back(cpuShortfall(ship.cpu, pilot.cpu));
    }
    if (ship.shieldCells > 0 && !pilot.shield) {
        missing.emplace_back(tr(kShieldName));
    }
    for (int id = kFirstWeapon; id <= kLastWeapon; ++id) {
        const auto i = static_cast<std::size_t>(id);
        // A missing weapon is named once, however many mounts carry it.
        if (ship.mounts[i] > 0 && !pilot.weapons[i]) {
            missing.emplace_back(weaponFacts(id).name);
        }
    }
    return missing.empty() ? std::string() : tr("Il manque : ") + joined(missing);
}

std::vector<EquipmentLine> equipmentLines(const ShipNeeds& ship, const PilotUnlocks& pilot) {
    std::vector<EquipmentLine> lines;
    for (int id = kFirstWeapon; id <= kLastWeapon; ++id) {
        const auto i = static_cast<std::size_t>(id);
        if (ship.mounts[i] > 0) {
            lines.push_back(EquipmentLine{std::string(weaponFacts(id).name) + " x" +
                                              std::to_string(ship.mounts[i]),
                                          !pilot.weapons[i]});
        }
    }
    if (ship.shieldCells > 0) {
        lines.push_back(EquipmentLine{shieldCellsText(ship.shieldCells), !pilot.shield});
    }
    if (lines.empty()) {
        return {EquipmentLine{tr("Equipement : aucun"), false}};
    }
    // The title goes in last, so that the test above sees an empty list when there is neither
    // weapon nor cell.
    lines.insert(lines.begin(), EquipmentLine{tr("Equipement :"), false});
    return lines;
}

// Takes one row at a time off the front of the line. Lengths are in bytes, so an accented letter
// of two bytes uses up two of maxChars.
std::vector<std::string> fitRows(const std::string& line, std::size_t maxChars,
                                 std::size_t maxRows) {
    std::vector<std::string> rows;
    // Without this return, maxChars - 1 below would wrap to a huge value.
    if (maxChars == 0) {
        return rows;
    }
    std::string rest = line;
    while (!rest.empty() && rows.size() < maxRows) {
        if (rest.size() <= maxChars) {
            rows.push_back(rest);
            return rows;
        }
        // Only the last permitted row is shortened with dots; the earlier ones pass what is left
        // on to the next.
        if (rows.size() + 1 == maxRows) {
            rows.push_back(cutWithEllipsis(rest, maxChars));
            return rows;
        }
        // The comma stays at the row's end and its space need not fit. "Gun, Cutter, Disper" in 12
        // characters finds the gap at 11, cuts at 12 and gives "Gun, Cutter,". With no gap in
        // reach, the cut falls inside an item.
        const std::size_t gap = rest.rfind(kItemGap, maxChars - 1);
        const std::size_t cut =
            (gap != std::string::npos && gap > 0) ? gap + 1 : characterStart(rest, maxChars);
        rows.push_back(rest.substr(0, cut));
        rest = rest.substr(cut);
        // The space after the comma would otherwise indent the next row.
        if (!rest.empty() && rest.front() == ' ') {
            rest.erase(0, 1);
        }
    }
    return rows;
}
