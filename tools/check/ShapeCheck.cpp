#include "ShapeCheck.h"

#include "OddBytes.h"
#include "Report.h"
#include "SpaceShip.h"

#include <fstream>
#include <utility>

namespace {

// The lines of a shape file that the checker reports about, gathered while
// the file is read byte by byte (a shape too large for the game is never
// held in memory).
struct ShapeScan {
    std::size_t rows = 0;
    std::size_t width = 0;
    // 1-based line of the first line of kShapeLimit bytes or more.
    std::size_t firstTooLongLine = 0;
    bool hasHeartMark = false;
    std::array<std::size_t, kOddByteKinds> firstLine{};
    std::array<std::size_t, kOddByteKinds> firstColumn{};
    std::array<unsigned char, kOddByteKinds> firstByte{};
    std::array<std::size_t, kOddByteKinds> lines{};
};

// Ends one line of the file: a line feed, or the last bytes without one.
void closeLine(ShapeScan& scan, std::size_t length, const OddByteScan& odd) {
    ++scan.rows;
    if (length > scan.width) {
        scan.width = length;
    }
    if (length >= kShapeLimit && scan.firstTooLongLine == 0) {
        scan.firstTooLongLine = scan.rows;
    }
    for (std::size_t k = 0; k < kOddByteKinds; ++k) {
        if (odd.column[k] == 0) {
            continue;
        }
        if (scan.lines[k] == 0) {
            scan.firstLine[k] = scan.rows;
            scan.firstColumn[k] = odd.column[k];
            scan.firstByte[k] = odd.byte[k];
        }
        ++scan.lines[k];
    }
}

// Same line rules as the game: a line ends at a line feed, which is not part
// of it; every other byte belongs to the line.
bool scanShape(const std::string& path, ShapeScan& scan) {
    std::ifstream flux(path, std::ios::binary);
    if (!flux) {
        return false;
    }
    std::streambuf* bytes = flux.rdbuf();
    std::string line;
    std::size_t length = 0;
    bool lineOpen = false;
    for (int c = bytes->sbumpc(); c != std::char_traits<char>::eof(); c = bytes->sbumpc()) {
        if (c == '\n') {
            closeLine(scan, length, scanOddBytes(line));
            line.clear();
            length = 0;
            lineOpen = false;
            continue;
        }
        // Only the head of an overlong line is kept for the odd byte scan.
        if (line.size() < kShapeLimit) {
            line += static_cast<char>(c);
        }
        scan.hasHeartMark = scan.hasHeartMark || c == 'm';
        ++length;
        lineOpen = true;
    }
    if (lineOpen) {
        closeLine(scan, length, scanOddBytes(line));
    }
    return true;
}

void reportOddBytes(const std::string& path, const ShapeScan& scan, Report& report) {
    for (std::size_t k = 0; k < kOddByteKinds; ++k) {
        if (scan.lines[k] == 0) {
            continue;
        }
        std::string where = "column " + std::to_string(scan.firstColumn[k]);
        if (scan.lines[k] > 1) {
            where += " (and on " + std::to_string(scan.lines[k] - 1) + " more line" +
                     (scan.lines[k] > 2 ? "s" : "") + ")";
        }
        report.warning(path, scan.firstLine[k],
                       where + ": " +
                           oddByteMessage(static_cast<OddByte>(k), scan.firstByte[k], true));
    }
}

// Size findings; false when the game's 16-bit ship model cannot hold it.
bool reportSize(const std::string& path, const ShapeScan& scan, Report& report) {
    if (scan.rows == 0) {
        report.error(path, 0,
                     "the shape file is empty: the ship has no cells and is dead "
                     "from the start");
        return false;
    }
    const std::string limit = std::to_string(kShapeLimit);
    if (scan.width >= kShapeLimit) {
        report.error(path, scan.firstTooLongLine,
                     "the ship is " + std::to_string(scan.width) +
                         " columns wide: a shape "
                         "must stay below " +
                         limit + " columns");
    }
    if (scan.rows >= kShapeLimit) {
        report.error(path, kShapeLimit,
                     "the ship has " + std::to_string(scan.rows) +
                         " rows: a shape must "
                         "stay below " +
                         limit + " rows");
    }
    if (scan.width >= kShapeLimit || scan.rows >= kShapeLimit) {
        return false;
    }
    if (scan.width > kWindowColumns) {
        report.warning(path, 0,
                       "the ship is " + std::to_string(scan.width) +
                           " columns wide, wider than the window (" +
                           std::to_string(kWindowColumns) + " columns)");
    }
    if (scan.rows > kWindowRows) {
        report.warning(path, 0,
                       "the ship has " + std::to_string(scan.rows) +
                           " rows, taller than the window (" + std::to_string(kWindowRows) +
                           " rows)");
    }
    return true;
}

} // namespace

ShapeCheck::ShapeCheck(std::string path, bool ally) : m_path(std::move(path)), m_ally(ally) {}

ShapeInfo ShapeCheck::check(Report& report) const {
    ShapeInfo info;
    ShapeScan scan;
    if (!scanShape(m_path, scan)) {
        return info;
    }
    info.found = true;
    info.width = scan.width;
    info.height = scan.rows;
    reportOddBytes(m_path, scan, report);
    if (reportSize(m_path, scan, report)) {
        loadAsTheGame(info, scan.hasHeartMark, report);
    }
    return info;
}

void ShapeCheck::loadAsTheGame(ShapeInfo& info, bool hasHeartMark, Report& report) const {
    SpaceShip ship(m_ally);
    ship.loadShape(m_path);
    info.loaded = true;
    info.alive = ship.getIsAlive();
    info.cpu = ship.countCPU();
    for (int id = kFirstMountedWeapon; id < kWeaponCount; ++id) {
        const auto& mounts = ship.getMounts(id);
        info.mounts[static_cast<std::size_t>(id)] = mounts.size();
        if (!mounts.empty()) {
            info.firstMountLine[static_cast<std::size_t>(id)] = mounts.front().idY + 1u;
        }
    }
    info.shieldCells = ship.getShields().size();
    info.lasers = ship.getLasers().size();

    // Without an 'm' the heart is the cell at the top-left of the file.
    if (!hasHeartMark) {
        if (info.alive) {
            report.warning(m_path, 1,
                           "no heart cell 'm': the cell at column 1 of line 1 stands in as "
                           "the heart, and the ship dies with it");
        } else {
            report.error(m_path, 1,
                         "no heart cell 'm', and the cell at column 1 of line 1 that stands in "
                         "for it is blank: the ship is dead from the start");
        }
    } else if (!info.alive) {
        report.error(m_path, ship.getHeartY() + 1u,
                     "the heart cell has no armour: the ship is dead from the start");
    }
    if (info.shieldCells > kMaxShieldCells) {
        report.error(m_path, ship.getShields()[kMaxShieldCells].idY + 1u,
                     std::to_string(info.shieldCells) +
                         " shield cells \"()\": the shield "
                         "holds at most " +
                         std::to_string(kMaxShieldCells) + " (" + std::to_string(kShieldPerCell) +
                         " points each in 16 bits)");
    }
}
