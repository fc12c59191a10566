// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShapeCheck.h"

#include "Common/TextFile.h"
#include "FileForm.h"
#include "OddBytes.h"
#include "Report.h"
#include "Rules/LaserColours.h"
#include "Rules/MountCodes.h"
#include "Rules/ShipShape.h"
#include "Rules/WeaponTable.h"
#include "ShapeJoins.h"
#include "Text/Tr.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// The lines of a shape file that the checker reports about, gathered while
// the file is read byte by byte (a shape too large for the game is never
// held in memory).
struct ShapeScan {
    // Raised by closeLine before a line's findings are stored, so from then on it is also the
    // 1-based number of the line being closed.
    std::size_t rows = 0;
    // Longest line in bytes, with any byte-order mark and carriage return counted, since the game
    // makes cells of those too.
    std::size_t width = 0;
    // 1-based line of the first line of kShapeLimit bytes or more.
    std::size_t firstTooLongLine = 0;
    // Set by an 'm' anywhere in the file, even past the part of an overlong line that is kept.
    bool hasHeartMark = false;
    bool byteOrderMark = false;
    // Counts lines whose last byte is a carriage return, including a last line that has no line
    // feed.
    std::size_t crlfLines = 0;
    std::size_t firstCrlfLine = 0;
    // This array and the next three have one entry for each kind of odd byte. Line, column and
    // byte of a kind mean something once its count in lines is above 0.
    std::array<std::size_t, kOddByteKinds> firstLine{};
    std::array<std::size_t, kOddByteKinds> firstColumn{};
    std::array<unsigned char, kOddByteKinds> firstByte{};
    // Counts lines, not bytes: a line with three odd bytes of one kind adds 1.
    std::array<std::size_t, kOddByteKinds> lines{};
};

// The odd bytes of a line but for the ones the file's form explains: a
// byte-order mark at its start and a carriage return at its end, which are
// told once for the file. Columns stay those of the line.
OddByteScan oddBytesOf(std::string line, bool first, bool endsWithReturn) {
    // How many bytes were cut from the front, to be added back to the columns found. After a
    // 3-byte mark is cut, an odd byte at column 3 of the rest is reported at column 6 of the line.
    std::size_t skipped = 0;
    if (first && startsWithByteOrderMark(line)) {
        line.erase(0, kByteOrderMarkSize);
        skipped = kByteOrderMarkSize;
    }
    // The line passed in may be the cut head of an overlong one, which stops before the return, so
    // its own last byte is tested before it is dropped.
    if (endsWithReturn && !line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    OddByteScan odd = scanOddBytes(line);
    // Column 0 means that the kind was not found, so it must stay 0 and not be shifted like a real
    // column.
    std::transform(odd.column.begin(), odd.column.end(), odd.column.begin(),
                   [skipped](std::size_t column) { return column == 0 ? 0 : column + skipped; });
    return odd;
}

// Ends one line of the file: a line feed, or the last bytes without one.
void closeLine(ShapeScan& scan, std::size_t length, const std::string& head, char last) {
    // The length is tested first because last is not cleared between lines: in "a\r\n\n" the
    // second line is empty, yet last still holds the return of the first.
    const bool endsWithReturn = length > 0 && last == '\r';
    // Must run before rows is raised: 0 rows marks the first line, the one place where the mark
    // counts as a byte-order mark.
    if (scan.rows == 0) {
        scan.byteOrderMark = startsWithByteOrderMark(head);
    }
    const OddByteScan odd = oddBytesOf(head, scan.rows == 0, endsWithReturn);
    ++scan.rows;
    if (endsWithReturn) {
        // The line number is stored while the count is still 0, so later returns leave it alone.
        scan.firstCrlfLine = scan.crlfLines == 0 ? scan.rows : scan.firstCrlfLine;
        ++scan.crlfLines;
    }
    if (length > scan.width) {
        scan.width = length;
    }
    // A length equal to the limit is already too long. The first such line is kept even if a wider
    // one follows, so the error may name a width taken from a later line.
    if (length >= kShapeLimit && scan.firstTooLongLine == 0) {
        scan.firstTooLongLine = scan.rows;
    }
    for (std::size_t k = 0; k < kOddByteKinds; ++k) {
        if (odd.column[k] == 0) {
            continue;
        }
        // Tested before the count goes up, so the place and byte stay those of the first line with
        // this kind of odd byte.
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
    // A name holding a NUL byte names no file; a folder reads as an empty file.
    std::error_code ec;
    // False leaves the caller's found flag unset. A folder goes on to the next test instead and
    // returns true with nothing counted, which reportSize then tells as an empty shape.
    if (!namesOneFile(path) || !std::filesystem::exists(path, ec)) {
        return false;
    }
    if (!std::filesystem::is_regular_file(path, ec)) {
        return true;
    }
    // Binary mode keeps the carriage returns that text mode drops on some platforms; without it
    // they could not be counted.
    std::ifstream flux(path, std::ios::binary);
    if (!flux) {
        return false;
    }
    // Bytes are taken straight from the buffer. sbumpc gives each as a non-negative int, so a byte
    // of 255 is not mistaken for the end of the file.
    std::streambuf* bytes = flux.rdbuf();
    std::string line;
    std::size_t length = 0;
    char last = '\0';
    // True while bytes have come since the last line feed. "ab\n" is closed once, in the loop;
    // "ab\ncd" needs a second close after it; an empty file gets none.
    bool lineOpen = false;
    for (int c = bytes->sbumpc(); c != std::char_traits<char>::eof(); c = bytes->sbumpc()) {
        if (c == '\n') {
            closeLine(scan, length, line, last);
            line.clear();
            length = 0;
            lineOpen = false;
            continue;
        }
        last = static_cast<char>(c);
        // Only the head of an overlong line is kept for the odd byte scan.
        if (line.size() < kShapeLimit) {
            // The kept text stops growing at the limit, while length below goes on counting, so
            // the true width is known with little memory.
            line += static_cast<char>(c);
        }
        scan.hasHeartMark = scan.hasHeartMark || c == 'm';
        ++length;
        lineOpen = true;
    }
    // A file that ends in a line feed has no open line here, and so gains no extra empty row.
    if (lineOpen) {
        closeLine(scan, length, line, last);
    }
    return true;
}

// Tells the two things about the file's form once each. oddBytesOf takes these same bytes out of
// its scan, so reportOddBytes does not tell them again.
void reportForm(const std::string& path, const ShapeScan& scan, Report& report) {
    if (scan.byteOrderMark) {
        report.add(Severity::Warning, path, 1, 1,
                   markInWords() + tr(": the game makes each of its 3 bytes an armoured cell at "
                                      "the start of line 1"));
    }
    if (scan.crlfLines > 0) {
        // crlfInWords takes a FileForm, so the count from the scan is carried over in one; its
        // other fields keep their defaults.
        FileForm form;
        form.crlfLines = scan.crlfLines;
        report.add(Severity::Warning, path, scan.firstCrlfLine, 0,
                   crlfInWords(form) +
                       tr(": the game makes each an armoured cell at the end of its line, which "
                          "the ship's author never drew (save the file with Unix line endings)"));
    }
}

// Gives one warning for each kind of odd byte in the file, placed at its first occurrence, however
// many lines hold it.
void reportOddBytes(const std::string& path, const ShapeScan& scan, Report& report) {
    for (std::size_t k = 0; k < kOddByteKinds; ++k) {
        if (scan.lines[k] == 0) {
            continue;
        }
        std::string more;
        // The number told leaves out the line the warning stands on: 2 lines give "1 more line"
        // and 3 give "2 more lines", which is why the plural starts above 2.
        if (scan.lines[k] > 1) {
            more = trf(scan.lines[k] > 2 ? N_(" (and on %1 more lines)")
                                         : N_(" (and on %1 more line)"),
                       {std::to_string(scan.lines[k] - 1)});
        }
        const std::string message =
            oddByteMessage(static_cast<OddByte>(k), scan.firstByte[k], true);
        // The count goes in before the colon, so "words: reason" becomes "words (and on 2 more
        // lines): reason". Every such message, translated or not, must hold a colon, because
        // substr throws when its start lies past the end.
        const std::size_t colon = message.find(':');
        report.add(Severity::Warning, path, scan.firstLine[k], scan.firstColumn[k],
                   message.substr(0, colon) + more + message.substr(colon));
    }
}

// Size findings; false when the game's 16-bit ship model cannot hold it.
bool reportSize(const std::string& path, const ShapeScan& scan, Report& report) {
    // No line was closed: the file is empty or the path is a folder. Returning here keeps the
    // shape from being read as a ship.
    if (scan.rows == 0) {
        report.error(path, 0,
                     tr("the shape file is empty: the ship has no cells and is dead "
                        "from the start"));
        return false;
    }
    const std::string limit = std::to_string(kShapeLimit);
    // Width and rows are tested apart, and the return comes after both, so a shape too large in
    // both ways gets both errors.
    if (scan.width >= kShapeLimit) {
        report.error(path, scan.firstTooLongLine,
                     trf("the ship is %1 columns wide: a shape must stay below %2 columns",
                         {std::to_string(scan.width), limit}));
    }
    if (scan.rows >= kShapeLimit) {
        // Placed on the line numbered like the limit, which is the first row too many.
        report.error(path, kShapeLimit,
                     trf("the ship has %1 rows: a shape must stay below %2 rows",
                         {std::to_string(scan.rows), limit}));
    }
    // False also keeps check from calling readAsTheGame, which would load the whole file into
    // memory.
    if (scan.width >= kShapeLimit || scan.rows >= kShapeLimit) {
        return false;
    }
    // Being larger than the window is only a warning: the shape still fits the model, and the
    // result stays true.
    if (scan.width > kWindowColumns) {
        report.warning(path, 0,
                       trf("the ship is %1 columns wide, wider than the window (%2 columns)",
                           {std::to_string(scan.width), std::to_string(kWindowColumns)}));
    }
    if (scan.rows > kWindowRows) {
        report.warning(path, 0,
                       trf("the ship has %1 rows, taller than the window (%2 rows)",
                           {std::to_string(scan.rows), std::to_string(kWindowRows)}));
    }
    return true;
}

// A place in a shape file, 0-based as the ship's grids count.
struct Cell {
    std::size_t row;
    std::size_t column;
};

// The first of the places where a role goes astray, and how many there are.
struct Astray {
    // In the order of the add calls. findAstrayRoles walks row by row, so the front is the first
    // place in reading order and gives the finding its line and column.
    std::vector<Cell> cells;
    std::string firstWords;

    void add(std::size_t row, std::size_t column, const std::string& words) {
        // One finding stands for all the places, so words are kept for the first and the others
        // are merely counted.
        if (cells.empty()) {
            firstWords = words;
        }
        cells.push_back({row, column});
    }
};

std::string andMore(std::size_t n) {
    // n includes the place already told: 1 adds nothing, 4 adds "(and 3 more in the file)".
    return n <= 1 ? "" : trf(" (and %1 more in the file)", {std::to_string(n - 1)});
}

std::string mountCodesInWords() {
    std::string codes;
    for (const WeaponFacts& weapon : kWeapons) {
        // A weapon without a mount code holds a NUL here, which must not get into the message.
        if (weapon.mountCode != '\0') {
            codes += weapon.mountCode;
        }
    }
    return codes;
}

std::string laserLettersInWords() {
    std::string letters;
    for (const LaserColour& colour : kLaserColours) {
        // The wrap in std::string makes + join text; on the bare literals it could act on a
        // pointer instead.
        letters += std::string(letters.empty() ? "" : ", ") + colour.letter;
    }
    return letters;
}

// The grid as the ship fills it: every line padded with blanks to the widest.
class ShapeGrid {
public:
    explicit ShapeGrid(const std::vector<std::string>& lines) : m_lines(lines) {
        for (const std::string& line : lines) {
            m_width = std::max(m_width, line.size());
        }
    }
    // The row must be below rows() and is not checked. A column past the end of a short line reads
    // as a blank, which is what pads the grid.
    char at(std::size_t row, std::size_t column) const {
        const std::string& line = m_lines[row];
        return column < line.size() ? line[column] : ' ';
    }
    std::size_t rows() const { return m_lines.size(); }
    std::size_t width() const { return m_width; }

private:
    // A reference, not a copy: the lines must outlive the grid and stay unchanged, as the width is
    // measured once in the constructor.
    const std::vector<std::string>& m_lines;
    std::size_t m_width = 0;
};

// A '[' is a mount only before a mount code; a "{x}" is a laser whatever x
// is, and colours its beam by x.
void findAstrayRoles(const ShapeGrid& grid, Astray& mounts, Astray& lasers) {
    for (std::size_t i = 0; i < grid.rows(); ++i) {
        for (std::size_t j = 0; j < grid.width(); ++j) {
            const char c = grid.at(i, j);
            if (c == '[') {
                // True only in the last column of the widest line. A '[' that ends a shorter line
                // is followed by padding and is told as standing before a blank: so it is for "["
                // above "abc".
                if (j + 1 == grid.width()) {
                    mounts.add(i, j, tr("'[' at the end of its line"));
                } else if (mountWeapon(grid.at(i, j + 1)) == 0) {
                    const char next = grid.at(i, j + 1);
                    mounts.add(i, j,
                               next == ' ' ? std::string(tr("'[' before a blank"))
                                           : trf("'[' before '%1'", {std::string(1, next)}));
                }
            } else if (c == '{' && j + 2 < grid.width() && grid.at(i, j + 2) == '}' &&
                       !isLaserColourLetter(grid.at(i, j + 1))) {
                // Reached when a '}' stands two cells after the '{' and the letter between is no
                // known colour. A '{' without that '}' is no laser and is not told.
                lasers.add(i, j, trf("laser '{%1}'", {std::string(1, grid.at(i, j + 1))}));
            }
        }
    }
}

// Works on the lines as they stand in the file, not on the ship's grid, so its places need no
// turning back for a mirrored ship.
void reportRoles(const std::string& path, const std::vector<std::string>& lines, Report& report) {
    const ShapeGrid grid(lines);
    std::vector<Cell> hearts;
    for (std::size_t i = 0; i < grid.rows(); ++i) {
        // The line's own length is enough here, since the padding is blank and cannot hold an 'm'.
        for (std::size_t j = 0; j < lines[i].size(); ++j) {
            if (lines[i][j] == 'm') {
                hearts.push_back({i, j});
            }
        }
    }
    // The last heart in reading order is the one.
    if (hearts.size() > 1) {
        const Cell& heart = hearts.back();
        report.add(Severity::Warning, path, hearts.front().row + 1, hearts.front().column + 1,
                   trf("%1 heart cells 'm': the game takes the last one, at line %2 column %3, as "
                       "the heart, and the others are plain armour",
                       {std::to_string(hearts.size()), std::to_string(heart.row + 1),
                        std::to_string(heart.column + 1)}));
    }
    Astray mounts;
    Astray lasers;
    findAstrayRoles(grid, mounts, lasers);
    // All astray mounts share one warning, at the first of them; the lasers below are told in the
    // same way.
    if (!mounts.cells.empty()) {
        report.add(Severity::Warning, path, mounts.cells.front().row + 1,
                   mounts.cells.front().column + 1,
                   trf("%1, which is no mount code (%2): the game mounts no weapon there, and "
                       "the cells are plain armour%3",
                       {mounts.firstWords, mountCodesInWords(), andMore(mounts.cells.size())}));
    }
    if (!lasers.cells.empty()) {
        report.add(
            Severity::Warning, path, lasers.cells.front().row + 1, lasers.cells.front().column + 1,
            trf("%1: the letter names no laser colour (%2), so the game draws a white beam, half "
                "transparent: a grey one%3",
                {lasers.firstWords, laserLettersInWords(), andMore(lasers.cells.size())}));
    }
}

// The 0-based column in the file, which faces right, of a cell of the grid.
std::size_t fileColumn(const ShapeCell& cell, const ShipShape& shape, bool mirrored) {
    // Mirroring swaps the ends of a row: in a grid of 10 columns, grid column 0 is file column 9
    // and column 9 is 0. The cell's column must be below shape.columns, or the subtraction wraps
    // round.
    return mirrored ? static_cast<std::size_t>(shape.columns) - 1u - cell.column : cell.column;
}

// "4:2" for a cell: its line and column in the file.
std::string placeOf(const ShapeCell& cell, const ShipShape& shape, bool mirrored) {
    return std::to_string(cell.row + 1u) + ":" +
           std::to_string(fileColumn(cell, shape, mirrored) + 1u);
}

// A neck that takes a single cell with it is the tip of a nose or a wing,
// which every pointed ship has: only bigger pieces are told.
constexpr std::size_t kNeckPiece = 2;
// joinsOf sorts the necks by the size of their pieces, so the ones named are those that cost the
// ship most.
constexpr std::size_t kNecksTold = 3;
constexpr std::size_t kLooseCellsTold = 6;

void reportLoose(const std::string& path, const ShipShape& shape, const ShapeJoins& joins,
                 bool mirrored, Report& report) {
    if (joins.loose.empty()) {
        return;
    }
    // The first in the file's reading order, which a mirrored grid turns round.
    std::vector<std::string> places;
    // Pairs of row and file column compare by row first, so sorting them gives the file's reading
    // order. In a mirrored grid of 5 columns, cells at grid columns 0 and 3 become file columns 4
    // and 1, and are told as 1, then 4.
    std::vector<std::pair<std::size_t, std::size_t>> order;
    std::transform(joins.loose.begin(), joins.loose.end(), std::back_inserter(order),
                   [&](const ShapeCell& cell) {
                       // The row is widened to std::size_t so that the pair has the same type as
                       // those held in order.
                       return std::make_pair(std::size_t{cell.row},
                                             fileColumn(cell, shape, mirrored));
                   });
    std::sort(order.begin(), order.end());
    for (std::size_t k = 0; k < order.size() && k < kLooseCellsTold; ++k) {
        places.push_back(std::to_string(order[k].first + 1u) + ":" +
                         std::to_string(order[k].second + 1u));
    }
    std::string list;
    for (const std::string& place : places) {
        list += (list.empty() ? "" : ", ") + place;
    }
    // With 8 loose cells, six places are listed and " and 2 more" follows.
    if (order.size() > places.size()) {
        list += trf(" and %1 more", {std::to_string(order.size() - places.size())});
    }
    // The text for one cell spells out its count and uses just %2, so the same two arguments serve
    // both forms.
    const bool one = order.size() == 1;
    report.add(Severity::Error, path, order.front().first + 1u, order.front().second + 1u,
               trf(one ? N_("1 cell is not joined to the heart, at line:column %2: a cell holds "
                            "to the heart only side by side through other cells, never by a "
                            "corner, so the ship carries it only until its armour is first hit; "
                            "then it breaks away as debris")
                       : N_("%1 cells are not joined to the heart, at line:column %2: a cell "
                            "holds to the heart only side by side through other cells, never by "
                            "a corner, so the ship carries them only until its armour is first "
                            "hit; then they break away as debris"),
                   {std::to_string(order.size()), list}));
}

void reportNecks(const std::string& path, const ShipShape& shape, const ShapeJoins& joins,
                 bool mirrored, Report& report) {
    // Necks that cut off a single cell are dropped here, before counting, so they appear neither
    // in the list nor in the totals. copy_if keeps the order, biggest piece first.
    std::vector<ShapeNeck> told;
    std::copy_if(joins.necks.begin(), joins.necks.end(), std::back_inserter(told),
                 [](const ShapeNeck& neck) { return neck.cutOff >= kNeckPiece; });
    if (told.empty()) {
        return;
    }
    const std::string cells = std::to_string(shape.cellCount());
    // The neck with the biggest piece; its place is where the note stands, whether one neck is
    // told or several.
    const ShapeCell& first = told.front().cell;
    if (told.size() == 1) {
        report.add(
            Severity::Note, path, first.row + 1u, fileColumn(first, shape, mirrored) + 1u,
            trf("the ship hangs on a neck: when the cell at %1 (line:column) is shot away, "
                "%2 of the ship's %3 cells break off with it as debris",
                {placeOf(first, shape, mirrored), std::to_string(told.front().cutOff), cells}));
        return;
    }
    std::string list;
    // Names at most three necks, and only the first carries the word "cells": "3:4 holds 12 cells,
    // 5:2 holds 7".
    for (std::size_t k = 0; k < told.size() && k < kNecksTold; ++k) {
        list += std::string(k == 0 ? "" : ", ") +
                trf(k == 0 ? N_("%1 holds %2 cells") : N_("%1 holds %2"),
                    {placeOf(told[k].cell, shape, mirrored), std::to_string(told[k].cutOff)});
    }
    if (told.size() > kNecksTold) {
        list += trf(", and %1 more", {std::to_string(told.size() - kNecksTold)});
    }
    report.add(Severity::Note, path, first.row + 1u, fileColumn(first, shape, mirrored) + 1u,
               trf("the ship hangs on %1 necks, single cells that each hold a part of it to the "
                   "heart: when one is shot away, its part breaks off with it as debris "
                   "(line:column, of the ship's %2 cells): %3",
                   {std::to_string(told.size()), cells, list}));
}

// A line with no cell between lines with cells: the game keeps it as a row.
void reportBlankLines(const std::string& path, const std::vector<std::string>& lines,
                      Report& report) {
    // Only spaces make a line blank. A tab or a carriage return counts as a cell, so an empty line
    // ending in a carriage return is not blank.
    const auto hasCell = [](const std::string& line) {
        return line.find_first_not_of(' ') != std::string::npos;
    };
    const auto first = std::find_if(lines.begin(), lines.end(), hasCell);
    const auto last = std::find_if(lines.rbegin(), lines.rend(), hasCell).base();
    std::vector<std::size_t> blank;
    // The test must be < and not !=: when no line has a cell, first is the end and last is the
    // beginning, and != would run past the end.
    for (auto it = first; it < last; ++it) {
        if (!hasCell(*it)) {
            blank.push_back(static_cast<std::size_t>(it - lines.begin()) + 1u);
        }
    }
    if (blank.empty()) {
        return;
    }
    std::string more;
    if (blank.size() > 1) {
        more = trf(" (and %1 more, the last on line %2)",
                   {std::to_string(blank.size() - 1), std::to_string(blank.back())});
    }
    report.add(Severity::Warning, path, blank.front(), 0,
               trf("blank line inside the shape%1: the game keeps every line as a row of the "
                   "ship, so a blank one is a row of empty cells, a gap across the whole ship "
                   "that no cell is joined over",
                   {more}));
}

} // namespace

ShapeCheck::ShapeCheck(std::string path, bool ally) : m_path(std::move(path)), m_ally(ally) {}

ShapeInfo ShapeCheck::check(Report& report) const {
    ShapeInfo info;
    ShapeScan scan;
    // Nothing is reported here: info goes back with found still false, for the caller to deal
    // with.
    if (!scanShape(m_path, scan)) {
        return info;
    }
    info.found = true;
    info.width = scan.width;
    info.height = scan.rows;
    reportForm(m_path, scan, report);
    reportOddBytes(m_path, scan, report);
    // The scan's findings come first and hold for a file of any size; the ship itself is read only
    // once its size is known to fit.
    if (reportSize(m_path, scan, report)) {
        readAsTheGame(info, scan.hasHeartMark, report);
    }
    return info;
}

void ShapeCheck::readAsTheGame(ShapeInfo& info, bool hasHeartMark, Report& report) const {
    std::vector<std::string> lines;
    // A second read of the file, now held in memory. If it fails, loaded stays false and the
    // ship's fields keep their defaults.
    if (!readLinesWithin(m_path, kMaxShapeSide, kMaxShapeSide, lines)) {
        return;
    }
    // For an ally the columns of shape are mirrored from here on, while lines keep the file's
    // order; the calls below must not mix the two.
    const ShipShape shape = ShipShape::fromLines(lines, m_ally);
    info.loaded = shape.fits;
    if (!shape.fits) {
        return;
    }
    info.alive = shape.heartStands();
    info.cpu = shape.cpuNeed();
    // Entries below the first mounted weapon stay 0. Mirroring turns columns and not rows, so row
    // + 1 is the line in the file.
    for (int id = kFirstMountedWeapon; id < kWeaponCount; ++id) {
        const std::vector<ShapeCell>& mounts = shape.mounts[id];
        info.mounts[static_cast<std::size_t>(id)] = mounts.size();
        if (!mounts.empty()) {
            info.firstMountLine[static_cast<std::size_t>(id)] = mounts.front().row + 1u;
        }
    }
    info.shieldCells = shape.shields.size();
    info.lasers = shape.lasers.size();
    info.cells = shape.cells;

    // Without an 'm' the heart is the cell at the top-left of the file.
    if (!hasHeartMark) {
        if (info.alive) {
            report.warning(m_path, 1,
                           tr("no heart cell 'm': the cell at column 1 of line 1 stands in as "
                              "the heart, and the ship dies with it"));
        } else {
            report.error(m_path, 1,
                         tr("no heart cell 'm', and the cell at column 1 of line 1 that stands in "
                            "for it is blank: the ship is dead from the start"));
        }
    } else if (!info.alive) {
        report.error(m_path, shape.heartRow + 1u,
                     tr("the heart cell has no armour: the ship is dead from the start"));
    }
    reportRoles(m_path, lines, report);
    reportBlankLines(m_path, lines, report);
    // joinsOf follows joins from a standing heart and gives empty lists without one, so a dead
    // ship has no loose cells or necks to tell.
    if (info.alive) {
        const ShapeJoins joins = joinsOf(shape);
        reportLoose(m_path, shape, joins, m_ally, report);
        reportNecks(m_path, shape, joins, m_ally, report);
    }
    // The size is above the limit, so the index is in range and names the first cell too many:
    // with a limit of 3 it would be shields[3], the fourth.
    if (info.shieldCells > kMaxShieldCells) {
        report.error(m_path, shape.shields[kMaxShieldCells].row + 1u,
                     trf("%1 shield cells \"()\": the shield holds at most %2 (%3 points each "
                         "in 16 bits)",
                         {std::to_string(info.shieldCells), std::to_string(kMaxShieldCells),
                          std::to_string(kShieldPerCell)}));
    }
}
