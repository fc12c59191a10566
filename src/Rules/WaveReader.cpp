// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules/WaveReader.h"

#include "Common/TextFile.h"
#include "Rules/GameLimits.h"

#include <filesystem>
#include <fstream>
#include <istream>
#include <locale>
#include <sstream>
#include <streambuf>
#include <system_error>

namespace {

constexpr std::size_t kChunkSize = 4096;

// A stream buffer over another that watches the bytes the extraction takes
// from it: it counts lines and columns, notes where the next word starts
// and can keep the bytes of that word. The extraction itself, whitespace
// and number rules included, stays the stream's own.
class WatchedBytes : public std::streambuf {
public:
    explicit WatchedBytes(std::streambuf& source)
        : m_source(source), m_ctype(std::use_facet<std::ctype<char>>(getloc())) {}

    // From here on, notes where the next word starts; keep: also keeps the
    // bytes of it that the extraction takes.
    void watchWord(bool keep) {
        observe(gptr());
        m_watching = true;
        m_found = false;
        m_keep = keep;
        m_kept.clear();
    }
    // Where the watched word starts: where its first byte was taken, or, if
    // none was, where the next byte stands.
    std::size_t wordLine() {
        observe(gptr());
        return m_found ? m_wordLine : m_line;
    }
    std::size_t wordColumn() {
        observe(gptr());
        return m_found ? m_wordColumn : m_column;
    }
    // The bytes of the watched word taken so far.
    const std::string& kept() {
        observe(gptr());
        return m_kept;
    }
    bool isSpace(char c) const { return m_ctype.is(std::ctype_base::space, c); }

    WatchedBytes(const WatchedBytes&) = delete;
    WatchedBytes& operator=(const WatchedBytes&) = delete;

protected:
    int_type underflow() override {
        observe(egptr());
        const std::streamsize got = m_source.sgetn(m_chunk, kChunkSize);
        if (got <= 0) {
            return traits_type::eof();
        }
        setg(m_chunk, m_chunk, m_chunk + got);
        m_seen = m_chunk;
        return traits_type::to_int_type(*gptr());
    }

private:
    // Accounts for every byte taken up to there.
    void observe(const char* upTo) {
        for (; m_seen != nullptr && m_seen < upTo; ++m_seen) {
            const char c = *m_seen;
            if (m_watching && !m_found && !isSpace(c)) {
                m_found = true;
                m_wordLine = m_line;
                m_wordColumn = m_column;
            }
            if (m_found && m_keep) {
                m_kept += c;
            }
            if (c == '\n') {
                ++m_line;
                m_column = 1;
            } else {
                ++m_column;
            }
        }
    }

    std::streambuf& m_source;
    const std::ctype<char>& m_ctype;
    char m_chunk[kChunkSize] = {};
    const char* m_seen = nullptr;
    // Where the next byte to account for stands.
    std::size_t m_line = 1;
    std::size_t m_column = 1;
    bool m_watching = false;
    bool m_found = false;
    bool m_keep = false;
    std::size_t m_wordLine = 0;
    std::size_t m_wordColumn = 0;
    std::string m_kept;
};

// One number of a record; a number that cannot be read counts as 0.
bool readNumber(std::istream& flux, std::int16_t& value) {
    if (flux >> value) {
        return true;
    }
    value = 0;
    return false;
}

// The two numbers of a record. When one cannot be read, the reading says
// which, and what stands in its place.
bool readNumbers(std::istream& flux, WatchedBytes& bytes, WaveRecord& record,
                 WaveReading& reading) {
    bytes.watchWord(true);
    if (!readNumber(flux, record.shipPos)) {
        reading.field = WaveField::Position;
        return false;
    }
    bytes.watchWord(true);
    if (!readNumber(flux, record.shipLate)) {
        reading.field = WaveField::Delay;
        return false;
    }
    return true;
}

// The word that stands where a number could not be read: the bytes the
// extraction took, then the rest of the word. Read once the reading has
// stopped, so the game's reading is over by then.
void noteUnreadWord(std::istream& flux, WatchedBytes& bytes, WaveReading& reading) {
    reading.stop = WaveStop::UnreadableNumber;
    std::string word = bytes.kept();
    flux.clear();
    for (int c = flux.peek(); c != std::char_traits<char>::eof() &&
                              !bytes.isSpace(std::char_traits<char>::to_char_type(c));
         c = flux.peek()) {
        word += std::char_traits<char>::to_char_type(flux.get());
    }
    if (!word.empty()) {
        reading.line = bytes.wordLine();
        reading.column = bytes.wordColumn();
    }
    reading.word = word;
}

// The records left after the limit, the one whose name was just read
// included, read by the same rules without being kept.
std::size_t countRest(std::istream& flux, WatchedBytes& bytes) {
    std::size_t unread = 1;
    WaveRecord record;
    WaveReading ignored;
    while (readNumbers(flux, bytes, record, ignored) && flux >> record.shipName) {
        ++unread;
    }
    return unread;
}

// Foe records separated by any whitespace. The reading stops at the first
// name that cannot be read; a record whose numbers cannot be read still
// brings its ship, and is the last one read.
WaveReading readRecords(std::streambuf& source, WaveReader::Rest rest) {
    WatchedBytes bytes(source);
    std::istream flux(&bytes);
    WaveReading reading;
    WaveRecord record;
    for (;;) {
        bytes.watchWord(false);
        if (!(flux >> record.shipName)) {
            return reading;
        }
        record.line = bytes.wordLine();
        record.column = bytes.wordColumn();
        if (reading.records.size() == kMaxFoesPerWave) {
            reading.stop = WaveStop::RecordLimit;
            reading.line = record.line;
            reading.column = record.column;
            reading.unread = rest == WaveReader::Rest::Count ? countRest(flux, bytes) : 1;
            return reading;
        }
        const bool whole = readNumbers(flux, bytes, record, reading);
        reading.records.push_back(record);
        if (!whole) {
            noteUnreadWord(flux, bytes, reading);
            return reading;
        }
        record = WaveRecord{};
    }
}

WaveReading stoppedAt(WaveStop stop) {
    WaveReading reading;
    reading.stop = stop;
    return reading;
}

} // namespace

// A folder is not opened at all: reading one as a file fails, and the game
// has always taken it as a wave with no record.
WaveReading WaveReader::readFile(const std::string& path, Rest rest) {
    if (!namesOneFile(path)) {
        return stoppedAt(WaveStop::NoFile);
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        return stoppedAt(WaveStop::NoFile);
    }
    if (!std::filesystem::is_regular_file(status)) {
        return stoppedAt(WaveStop::NotAFile);
    }
    std::filebuf file;
    if (file.open(path, std::ios::in) == nullptr) {
        return stoppedAt(WaveStop::NoFile);
    }
    return readRecords(file, rest);
}

WaveReading WaveReader::readText(const std::string& text, Rest rest) {
    std::stringbuf source(text, std::ios::in);
    return readRecords(source, rest);
}
