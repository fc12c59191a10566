// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveFile.h"

#include "Common/RegularFile.h"
#include "FileForm.h"
#include "Report.h"
#include "Rules/GameLimits.h"
#include "Text/Tr.h"
#include "TextMap.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

namespace {

// A wave file's lines past this many that are not one record each are
// counted in one last finding rather than told one by one.
constexpr std::size_t kMaxLineFindings = 10;
// Marks a field the game never reached; npos cannot be the offset of a byte in a text.
constexpr std::size_t kNone = std::string::npos;

// The order is that of reading. The values index a record's spans and kSlotNames, and lineAsMeant
// also uses them as the position of a word on its line, so reordering them breaks all three.
enum Slot : std::size_t { kName, kPosition, kDelay, kSlots };

const char* const kSlotNames[kSlots] = {N_("name"), N_("position"), N_("delay")};
const char* const kNotANumber = N_("not a number from -32768 to 32767");

// Where the game read one field of a record, in bytes of the text.
struct Span {
    std::size_t offset = kNone;
    std::size_t length = 0;

    // Ask this before using a span: the offset of an unread one is kNone, which textOf would hand
    // to substr, making it throw, and which lineOf would place on the last line.
    bool read() const { return offset != kNone; }
    std::size_t end() const { return offset + length; }
};

using RecordSpans = std::array<Span, kSlots>;

// A field of the reading, in the order the game read it.
struct Field {
    // Index into both the reading's records and m_spans, which replay() keeps the same length.
    std::size_t record;
    std::size_t slot;
    Span span;
};

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

std::string plural(std::size_t n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// The game's reading of a wave, placed on the text it read.
class WaveView {
public:
    WaveView(const std::string& text, const WaveReading& reading)
        : m_map(text), m_reading(reading) {
        // The spans must be placed first, since stopOffset() takes the end of the failed field
        // from the last of them.
        replay();
        m_stopOffset = stopOffset();
    }

    void reportLines(const std::string& path, Report& report) const;
    void reportStop(const std::string& path, Report& report) const;
    std::vector<WaveEntry> entries() const;

private:
    void replay();
    Span numberFrom(std::size_t& cursor) const;
    std::size_t stopOffset() const;
    bool isStopRecord(std::size_t record) const;
    std::string textOf(const Span& span) const {
        return m_map.text().substr(span.offset, span.length);
    }
    std::size_t lineOf(const Span& span) const { return m_map.lineOf(span.offset); }
    std::vector<Field> fieldsOfLine(std::size_t line) const;
    bool lineAsMeant(const std::vector<std::size_t>& words, const std::vector<Field>& fields) const;
    bool lineExplainedByStop(std::size_t line, const std::vector<Field>& fields) const;
    std::string describeLine(std::size_t line, const std::vector<Field>& fields) const;
    std::string describeRecord(std::size_t record, const std::vector<Field>& group,
                               std::size_t line) const;
    std::string restOfFile(std::size_t offset) const;
    void reportUnreadable(const std::string& path, Report& report) const;

    TextMap m_map;
    // Held by reference, unlike the text, which the map owns: the reading must outlive the view.
    const WaveReading& m_reading;
    std::vector<RecordSpans> m_spans;
    std::size_t m_stopOffset = 0;
};

// Places every field the game read: the name where the reader found it, and
// each number as the stream's own extraction takes it from the text, which
// may be the head of a longer word ("5O" gives 5 and leaves "O").
void WaveView::replay() {
    const std::vector<WaveRecord>& records = m_reading.records;
    for (std::size_t k = 0; k < records.size(); ++k) {
        RecordSpans spans;
        // Only the name's place comes from the reader's record. The numbers are found by scanning
        // on from the end of the name.
        spans[kName] = {m_map.offsetOf(records[k].line, records[k].column),
                        records[k].shipName.size()};
        std::size_t cursor = spans[kName].end();
        for (std::size_t slot = kPosition; slot <= kDelay; ++slot) {
            // In the record that stopped the reading, fields before the failed one are measured as
            // usual and the failed one takes the place and length the reader gave. An empty word
            // means the file ended first, so that field stays unread, as does a delay after a
            // failed position.
            if (isStopRecord(k)) {
                const std::size_t failed =
                    m_reading.field == WaveField::Position ? kPosition : kDelay;
                if (slot == failed && !m_reading.word.empty()) {
                    spans[slot] = {m_map.offsetOf(m_reading.line, m_reading.column),
                                   m_reading.word.size()};
                }
                if (slot >= failed) {
                    break;
                }
            }
            spans[slot] = numberFrom(cursor);
        }
        m_spans.push_back(spans);
    }
}

// Skips whitespace, cuts out one word and extracts a number from it to learn how many bytes that
// uses up. The cursor moves past those bytes only, so the next field may start inside the same
// word.
Span WaveView::numberFrom(std::size_t& cursor) const {
    const std::string& text = m_map.text();
    while (cursor < text.size() && m_map.isSpace(text[cursor])) {
        ++cursor;
    }
    std::size_t end = cursor;
    while (end < text.size() && !m_map.isSpace(text[end])) {
        ++end;
    }
    std::istringstream flux(text.substr(cursor, end - cursor));
    std::int16_t value = 0;
    flux >> value;
    // At eof the number filled the whole word, and tellg() would give -1; a failed extraction also
    // counts the whole word. Otherwise tellg() is the length used: "12x4" gives 2, and the next
    // field starts at "x4".
    const std::size_t taken =
        (flux.fail() || flux.eof()) ? end - cursor : static_cast<std::size_t>(flux.tellg());
    const Span span{cursor, taken};
    cursor += taken;
    return span;
}

bool WaveView::isStopRecord(std::size_t record) const {
    // The record with the unreadable number is the last one in the reading; earlier records are
    // complete.
    return m_reading.stop == WaveStop::UnreadableNumber && record + 1 == m_reading.records.size();
}

// The game reads nothing from there on.
std::size_t WaveView::stopOffset() const {
    // Three ends are possible: the place the reader reports when the record limit was hit, the end
    // of the word that is no number, or the end of the text. In "ship 5 x" the failed delay starts
    // at 7, so the stop is 8 and words from there on are unread.
    if (m_reading.stop == WaveStop::RecordLimit) {
        return m_map.offsetOf(m_reading.line, m_reading.column);
    }
    if (m_reading.stop == WaveStop::UnreadableNumber && !m_reading.word.empty()) {
        const Span& failed =
            m_spans.back()[m_reading.field == WaveField::Position ? kPosition : kDelay];
        return failed.end();
    }
    return m_map.text().size();
}

std::vector<Field> WaveView::fieldsOfLine(std::size_t line) const {
    std::vector<Field> fields;
    // Walking the records and their slots in order gives the fields in reading order, which
    // describeLine needs for its grouping. A field belongs to the line it begins on.
    for (std::size_t k = 0; k < m_spans.size(); ++k) {
        for (std::size_t slot = kName; slot < kSlots; ++slot) {
            const Span& span = m_spans[k][slot];
            if (span.read() && lineOf(span) == line) {
                fields.push_back({k, slot, span});
            }
        }
    }
    return fields;
}

// One record of three words, each read whole.
bool WaveView::lineAsMeant(const std::vector<std::size_t>& words,
                           const std::vector<Field>& fields) const {
    // Both counts are checked first because the loop indexes both lists up to kSlots.
    if (words.size() != kSlots || fields.size() != kSlots) {
        return false;
    }
    for (std::size_t i = 0; i < kSlots; ++i) {
        const TextWord& word = m_map.words()[words[i]];
        // Comparing lengths as well as offsets rejects a number read from the head of a word: in
        // "ship 5O 3" the position covers one byte of a two-byte word.
        if (fields[i].record != fields[0].record || fields[i].slot != i ||
            fields[i].span.offset != word.offset || fields[i].span.length != word.length) {
            return false;
        }
    }
    return true;
}

// The line holds only the record where the reading stopped, and the finding
// of that stop tells it all.
bool WaveView::lineExplainedByStop(std::size_t line, const std::vector<Field>& fields) const {
    if (m_reading.stop != WaveStop::UnreadableNumber || fields.empty()) {
        return false;
    }
    const std::size_t last = m_reading.records.size() - 1;
    // With no failed word, the stop finding is placed at the ship's name, so that line is the one
    // explained. Otherwise m_stopOffset lies just past the failed word, and one byte back is its
    // last byte.
    const std::size_t stopLine =
        m_reading.word.empty() ? m_reading.records.back().line : m_map.lineOf(m_stopOffset - 1);
    // Fields of an earlier record on the same line still need a finding of their own, so each
    // field must belong to the last record.
    return stopLine == line &&
           std::all_of(fields.begin(), fields.end(),
                       [last](const Field& field) { return field.record == last; });
}

// Goes through the lines that hold words before the stop and warns about those that are not one
// whole record, unless the stop finding covers them. Lines past the cap are only counted, and the
// first of them is kept as the place of the closing finding.
void WaveView::reportLines(const std::string& path, Report& report) const {
    std::size_t told = 0;
    std::size_t untold = 0;
    std::size_t firstUntold = 0;
    for (std::size_t line = 1; line <= m_map.lineCount(); ++line) {
        const std::vector<std::size_t> words = m_map.wordsOfLine(line);
        if (words.empty() || m_map.words()[words.front()].offset >= m_stopOffset) {
            continue;
        }
        const std::vector<Field> fields = fieldsOfLine(line);
        if (lineAsMeant(words, fields) || lineExplainedByStop(line, fields)) {
            continue;
        }
        // Three words read off by one word are the tail of a shift that an
        // earlier line began and its finding told.
        const bool startsARecord =
            !fields.empty() && fields.front().slot == kName &&
            fields.front().span.offset == m_map.words()[words.front()].offset;
        // With "a 1 2 3" followed by "4 5 6", the records are a 1 2 and 3 4 5, and 6 begins
        // another. The first line is told for its four words; the second has three but starts with
        // a position, so it is skipped.
        if (words.size() == kSlots && !startsARecord) {
            continue;
        }
        if (told == kMaxLineFindings) {
            firstUntold = untold == 0 ? line : firstUntold;
            ++untold;
            continue;
        }
        // A line with too many words is marked at its fourth word, where the surplus begins; other
        // lines at their first.
        const TextWord& at = m_map.words()[words.size() > kSlots ? words[kSlots] : words.front()];
        const std::string head =
            words.size() == kSlots
                ? "the game does not read this line as one record: it reads words, not lines, "
                  "and takes "
                : "the line holds " + plural(words.size(), "word") +
                      " where a record has 3 (ship name, position, delay): the game reads "
                      "words, not lines, and takes ";
        report.add(Severity::Warning, path, line, at.column, head + describeLine(line, fields));
        ++told;
    }
    if (untold > 0) {
        report.add(Severity::Warning, path, firstUntold, 0,
                   trf(untold == 1 ? N_("%1 more line from here on hold other than one record of "
                                        "three words")
                                   : N_("%1 more lines from here on hold other than one record of "
                                        "three words"),
                       {std::to_string(untold)}));
    }
}

// Joins neighbouring fields of the same record into one group, so a line that ends one record and
// starts another reads as two parts linked by ", then".
std::string WaveView::describeLine(std::size_t line, const std::vector<Field>& fields) const {
    std::string words;
    std::size_t i = 0;
    while (i < fields.size()) {
        std::vector<Field> group;
        const std::size_t record = fields[i].record;
        while (i < fields.size() && fields[i].record == record) {
            group.push_back(fields[i++]);
        }
        words += (words.empty() ? "" : ", then ") + describeRecord(record, group, line);
    }
    const std::vector<std::size_t> lineWords = m_map.wordsOfLine(line);
    const TextWord& last = m_map.words()[lineWords.back()];
    // True only when part of the line lies beyond the stop. In "a 1 2 b x 3" the reading stops at
    // offset 9, after x, while the last word ends at 11. Had x been the last word, both would be 9
    // and nothing would be added.
    if (last.offset + last.length > m_stopOffset) {
        words += ", and reads nothing after that";
    }
    return words;
}

// Words one record's share of a line in one of three shapes: the whole record, a part that starts
// with the name, or numbers whose name stood earlier. The first two follow reading order, so the
// rest of the record can be looked up in its later slots.
std::string WaveView::describeRecord(std::size_t record, const std::vector<Field>& group,
                                     std::size_t line) const {
    const WaveRecord& read = m_reading.records[record];
    const RecordSpans& spans = m_spans[record];
    std::string from;
    for (const Field& field : group) {
        const std::size_t k = m_map.wordAt(field.span.offset);
        // A word longer than the field means the game split it, and the whole word is then quoted
        // too. If several fields of the group come from split words, the last one is quoted.
        if (k < m_map.words().size() && m_map.words()[k].length != field.span.length) {
            const TextWord& word = m_map.words()[k];
            from = " (from " + quoted(m_map.text().substr(word.offset, word.length)) + ")";
        }
    }
    if (group.size() == kSlots) {
        return quoted(read.shipName) + " " + std::to_string(read.shipPos) + " " +
               std::to_string(read.shipLate) + from;
    }
    if (group.front().slot == kName) {
        std::string words = quoted(read.shipName);
        if (group.size() > 1) {
            words += " " + textOf(group[1].span) + " as the name and position of a ship";
        } else {
            words += " as the name of a ship";
        }
        const char* joint = " whose ";
        for (std::size_t slot = group.back().slot + 1; slot < kSlots; ++slot) {
            if (spans[slot].read()) {
                words += joint + std::string(kSlotNames[slot]) + " is " +
                         quoted(textOf(spans[slot])) + " from line " +
                         std::to_string(lineOf(spans[slot]));
                joint = " and whose ";
            } else {
                // The slots fill in order, so the first unread one ends the list. It is mentioned
                // only if the file ran out; a word that is no number has its own finding.
                if (isStopRecord(record) && m_reading.word.empty()) {
                    words += joint + std::string(kSlotNames[slot]) + " the file never gives";
                }
                break;
            }
        }
        return words + from;
    }
    std::string numbers = quoted(textOf(group.front().span));
    std::string slots = kSlotNames[group.front().slot];
    // Two numbers without a name can only be the position and the delay, so the first slot name is
    // already "position".
    if (group.size() == 2) {
        numbers += " and " + quoted(textOf(group.back().span));
        slots += " and delay";
    }
    const std::size_t nameLine = lineOf(spans[kName]);
    return numbers + " as the " + slots + " of ship " + quoted(read.shipName) +
           (nameLine == line ? "" : " from line " + std::to_string(nameLine)) + from;
}

std::string WaveView::restOfFile(std::size_t offset) const {
    const std::size_t next = m_map.wordFrom(offset);
    if (next == m_map.words().size()) {
        return "";
    }
    const std::size_t line = m_map.lineOf(offset);
    const std::size_t lastLine = m_map.words().back().line;
    if (lastLine == line) {
        return trf(" (the rest of line %1 is never read)", {std::to_string(line)});
    }
    return trf(" (the rest of the file, to line %1, is never read)", {std::to_string(lastLine)});
}

// Reports the two stops that leave something misread or unread; for other outcomes it adds
// nothing.
void WaveView::reportStop(const std::string& path, Report& report) const {
    if (m_reading.stop == WaveStop::UnreadableNumber) {
        reportUnreadable(path, report);
    } else if (m_reading.stop == WaveStop::RecordLimit) {
        const bool one = m_reading.unread == 1;
        report.add(Severity::Error, path, m_reading.line, m_reading.column,
                   trf(one ? N_("the game reads only the first %1 ships of a wave; %2 record is "
                                "left unread")
                           : N_("the game reads only the first %1 ships of a wave; %2 records are "
                                "left unread"),
                       {std::to_string(kMaxFoesPerWave), std::to_string(m_reading.unread)}));
    }
}

// Picks one of four explanations, from the most specific to the most general: the file ended, the
// tail of a split word failed, a word in its proper column failed, or a shifted word failed. Each
// return keeps the stop to a single finding.
void WaveView::reportUnreadable(const std::string& path, Report& report) const {
    const WaveRecord& record = m_reading.records.back();
    const RecordSpans& spans = m_spans.back();
    const std::size_t slot = m_reading.field == WaveField::Position ? kPosition : kDelay;
    const std::string name = quoted(record.shipName);
    if (m_reading.word.empty()) {
        // There is no failed word to point at, so the finding goes to the start of the record.
        report.add(Severity::Error, path, record.line, record.column,
                   trf("record cut short: ship %1 has no %2 (the game takes 0)",
                       {name, tr(kSlotNames[slot])}));
        return;
    }
    const Span& failed = spans[slot];
    const std::string word = quoted(m_reading.word);
    const std::string stop = tr(": the game takes 0 and reads no further in this file");
    const std::size_t k = m_map.wordAt(failed.offset);
    // wordAt gives the word count when no word covers the offset; the null pointer carries that
    // case into the tests below.
    const TextWord* whole = k < m_map.words().size() ? &m_map.words()[k] : nullptr;
    // The tail of a word whose head the game read as the position: the
    // position is the field its author got wrong.
    if (whole != nullptr && whole->offset < failed.offset && slot == kDelay &&
        spans[kPosition].offset == whole->offset) {
        // For "ship 5O 3" the game takes 5 as the position and O as the delay. The finding points
        // at the whole word "5O" and adds that the 3 is never read.
        report.add(
            Severity::Error, path, whole->line, whole->column,
            trf("the position of ship %1 is %2, %3: the game reads %4 as the position "
                "and takes the rest, %5, as the delay, which is no number either; it takes "
                "0 for it and reads no further in this file%6",
                {name, quoted(m_map.text().substr(whole->offset, whole->length)), tr(kNotANumber),
                 quoted(textOf(spans[kPosition])), word, restOfFile(failed.end())}));
        return;
    }
    const std::vector<std::size_t> words = m_map.wordsOfLine(m_reading.line);
    // The line is laid out as a record when its first word is this ship's name and the failed word
    // stands whole at the index of its slot. The size test comes before both lookups. "ship x 3"
    // qualifies, so the plain wording is enough.
    const bool inPlace = whole != nullptr && words.size() > slot && words[slot] == k &&
                         whole->offset == failed.offset &&
                         m_map.words()[words[kName]].offset == spans[kName].offset;
    if (inPlace) {
        report.add(Severity::Error, path, m_reading.line, m_reading.column,
                   trf("the %1 of ship %2 is %3, %4%5%6",
                       {tr(kSlotNames[slot]), name, word, tr(kNotANumber), stop,
                        restOfFile(failed.end())}));
        return;
    }
    // With "a 1" on one line and "b 2 3" on the next, b is taken as the delay of a. The name's
    // line is given only when it differs from the failed word's; %4 is passed either way so the
    // later arguments keep their numbers.
    const std::size_t nameLine = lineOf(spans[kName]);
    report.add(Severity::Error, path, m_reading.line, m_reading.column,
               trf(nameLine == m_reading.line
                       ? N_("reading word by word, the game takes %1 as the %2 of ship %3, and it "
                            "is %5%6%7")
                       : N_("reading word by word, the game takes %1 as the %2 of ship %3 from "
                            "line %4, and it is %5%6%7"),
                   {word, tr(kSlotNames[slot]), name, std::to_string(nameLine), tr(kNotANumber),
                    stop, restOfFile(failed.end())}));
}

// Pairs each record with the places of its numbers, in record order. Fields that were not read
// leave the entry's line and column at the values it starts with.
std::vector<WaveEntry> WaveView::entries() const {
    std::vector<WaveEntry> entries;
    for (std::size_t k = 0; k < m_reading.records.size(); ++k) {
        WaveEntry entry;
        entry.record = m_reading.records[k];
        const Span& position = m_spans[k][kPosition];
        const Span& delay = m_spans[k][kDelay];
        if (position.read()) {
            entry.positionLine = m_map.lineOf(position.offset);
            entry.positionColumn = m_map.columnOf(position.offset);
        }
        if (delay.read()) {
            entry.delayLine = m_map.lineOf(delay.offset);
            entry.delayColumn = m_map.columnOf(delay.offset);
        }
        entries.push_back(entry);
    }
    return entries;
}

// The text the checker reads a wave from: no more than a wave file may
// sensibly hold, and never from a FIFO or a device.
std::string fileBytes(const std::string& path) {
    constexpr std::size_t kMostWaveBytes = 8 * 1024 * 1024;
    std::string bytes;
    RegularFile::Status status = RegularFile::Status::Missing;
    // The status goes no further than here: read() judges whether the file exists from the
    // WaveReader result, and uses only the bytes.
    RegularFile::readAll(path, kMostWaveBytes, bytes, status);
    return bytes;
}

} // namespace

WaveFile::WaveFile(std::string path) : m_path(std::move(path)) {}

// Returns false, with entries untouched and nothing reported, only when the reader finds no file.
// In other cases entries is replaced, even if the reading holds no record.
bool WaveFile::read(std::vector<WaveEntry>& entries, Report& report) const {
    WaveReading reading = WaveReader::readFile(m_path, WaveReader::Rest::Count);
    if (reading.stop == WaveStop::NoFile) {
        return false;
    }
    // What is not a regular file is not opened again; it is checked as an empty text.
    std::string text = reading.stop == WaveStop::NotAFile ? std::string() : fileBytes(m_path);
    if (startsWithByteOrderMark(text)) {
        // The mark must be reported before the reading is replaced, because its consequence is
        // worded from the game's own reading. The text is then read again without it, so that
        // offsets, lines and columns match the text that check() maps.
        reportMark(reading, m_path, report);
        text.erase(0, kByteOrderMarkSize);
        reading = WaveReader::readText(text, WaveReader::Rest::Count);
    }
    entries = check(text, reading, m_path, report);
    return true;
}

// Returns the records as the game reads them, mark included, while the line findings come from the
// text without it. read() differs here: its entries come from the unmarked text.
std::vector<WaveRecord> WaveFile::parse(const std::string& text, const std::string& path,
                                        Report& report) {
    WaveReading reading = WaveReader::readText(text, WaveReader::Rest::Count);
    if (!startsWithByteOrderMark(text)) {
        check(text, reading, path, report);
        // A member of a local is not moved by a plain return, so the move is spelled out to avoid
        // copying the records.
        return std::move(reading.records);
    }
    reportMark(reading, path, report);
    const std::string unmarked = text.substr(kByteOrderMarkSize);
    // The temporary reading lives until this call ends, which is long enough for the view in
    // check() that refers to it.
    check(unmarked, WaveReader::readText(unmarked, WaveReader::Rest::Count), path, report);
    return std::move(reading.records);
}

std::vector<WaveEntry> WaveFile::check(const std::string& text, const WaveReading& reading,
                                       const std::string& path, Report& report) {
    // The text and the reading must describe the same bytes, since the view turns the reader's
    // lines and columns into offsets in this text.
    const WaveView view(text, reading);
    view.reportLines(path, report);
    view.reportStop(path, report);
    return view.entries();
}

// The mark is read as bytes of the first word: glued to the first ship's
// name, or, before whitespace, a name of its own that shifts every record.
void WaveFile::reportMark(const WaveReading& reading, const std::string& path, Report& report) {
    std::string consequence = tr("a wave that the game reads as no record");
    if (!reading.records.empty()) {
        const std::string& first = reading.records.front().shipName;
        // Both callers have found the mark at the start of the text. A first name longer than the
        // mark therefore has it glued on, and one of the same size is the mark alone.
        consequence = first.size() > kByteOrderMarkSize
                          ? trf("the first ship's name, '%1', which names no shape file: that "
                                "ship is empty and dead from the start",
                                {first})
                          : std::string(tr("a ship name of its own, so every record after it is "
                                           "read one word off"));
    }
    report.add(Severity::Error, path, 1, 1,
               markInWords() + trf(", and the game reads it as part of the first word: %1 (save "
                                   "the file without the mark; the rest of this check reads it "
                                   "so)",
                                   {consequence}));
}
