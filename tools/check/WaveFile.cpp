#include "WaveFile.h"

#include "Report.h"

#include <cctype>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

namespace {

// Walks the text as the game's formatted extraction does, counting lines.
class Cursor {
public:
    explicit Cursor(const std::string& text) : m_text(text) {}

    void skipSpace() {
        while (m_at < m_text.size() && isSpace(m_text[m_at])) {
            advance();
        }
    }
    bool atEnd() const { return m_at >= m_text.size(); }
    std::size_t line() const { return m_line; }

    // A word: every byte up to the next whitespace.
    std::string word() {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && !isSpace(m_text[m_at])) {
            advance();
        }
        return m_text.substr(start, m_at - start);
    }

    // A decimal Sint16 as the game's stream reads it: a sign, then as many
    // digits as there are; no digit or a value beyond 16 bits fails. The
    // digits end at the first other byte, which begins the next field.
    bool number(Sint16& value) {
        long long v = 0;
        bool negative = false;
        if (m_at < m_text.size() && (m_text[m_at] == '+' || m_text[m_at] == '-')) {
            negative = m_text[m_at] == '-';
            advance();
        }
        bool digits = false;
        bool tooBig = false;
        while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at]))) {
            digits = true;
            if (!tooBig) {
                v = v * 10 + (m_text[m_at] - '0');
                tooBig = v > 100000;
            }
            advance();
        }
        if (negative) {
            v = -v;
        }
        if (!digits || tooBig || v < std::numeric_limits<Sint16>::min() ||
            v > std::numeric_limits<Sint16>::max()) {
            return false;
        }
        value = static_cast<Sint16>(v);
        return true;
    }

    // The word that starts here, to quote in a message.
    std::string peekWord() const {
        std::size_t end = m_at;
        while (end < m_text.size() && !isSpace(m_text[end])) {
            ++end;
        }
        return m_text.substr(m_at, end - m_at);
    }

private:
    static bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
    void advance() {
        if (m_text[m_at] == '\n') {
            ++m_line;
        }
        ++m_at;
    }

    const std::string& m_text;
    std::size_t m_at = 0;
    std::size_t m_line = 1;
};

// Reads one number of a record; reports and returns false when it cannot.
bool readField(Cursor& cursor, Sint16& value, const char* what, const WaveRecord& record,
               const std::string& path, Report& report) {
    cursor.skipSpace();
    if (cursor.atEnd()) {
        report.error(path, record.line,
                     "record cut short: ship '" + record.shipName + "' has no " + what +
                         " (the game takes 0)");
        return false;
    }
    const std::size_t line = cursor.line();
    const std::string token = cursor.peekWord();
    if (cursor.number(value)) {
        return true;
    }
    value = 0;
    report.error(path, line,
                 "the " + std::string(what) + " of ship '" + record.shipName + "' is '" + token +
                     "', not a number from -32768 to 32767: the game takes 0 and reads no "
                     "further in this file");
    return false;
}

} // namespace

WaveFile::WaveFile(std::string path) : m_path(std::move(path)) {}

bool WaveFile::read(std::vector<WaveRecord>& records, Report& report) const {
    std::ifstream flux(m_path, std::ios::binary);
    if (!flux) {
        return false;
    }
    std::ostringstream text;
    text << flux.rdbuf();
    records = parse(text.str(), m_path, report);
    return true;
}

std::vector<WaveRecord> WaveFile::parse(const std::string& text, const std::string& path,
                                        Report& report) {
    std::vector<WaveRecord> records;
    Cursor cursor(text);
    for (;;) {
        cursor.skipSpace();
        if (cursor.atEnd()) {
            break;
        }
        WaveRecord record;
        record.line = cursor.line();
        record.shipName = cursor.word();
        const bool whole = readField(cursor, record.shipPos, "position", record, path, report) &&
                           readField(cursor, record.shipLate, "delay", record, path, report);
        records.push_back(record);
        if (!whole) {
            break;
        }
    }
    return records;
}
