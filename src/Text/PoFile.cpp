// SPDX-License-Identifier: GPL-3.0-or-later
#include "Text/PoFile.h"

#include <optional>

namespace {

enum class Field { None, Context, Id, Plural, Text };

// Strips spaces and tabs from both ends, and carriage returns from the right, so that a file with
// CRLF line ends reads like one with LF.
std::string trimmedLeft(const std::string& line) {
    std::size_t first = 0;
    while (first < line.size() && (line[first] == ' ' || line[first] == '\t')) {
        ++first;
    }
    std::string rest = line.substr(first);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) {
        rest.pop_back();
    }
    return rest;
}

char unescaped(char c) {
    switch (c) {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    case 'r':
        return '\r';
    default:
        return c; // \" \\ and any other stand for themselves
    }
}

// The text between the quotes of "…", escapes undone; nothing when the
// piece is not one quoted string.
std::optional<std::string> quotedPiece(const std::string& piece) {
    if (piece.size() < 2 || piece.front() != '"' || piece.back() != '"') {
        return std::nullopt;
    }
    std::string text;
    for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
        // The bound k + 2 keeps the closing quote from being taken as the escaped character. In
        // "a\"b" the backslash makes the inner quote part of the text, giving a"b.
        if (piece[k] == '\\' && k + 2 < piece.size()) {
            text += unescaped(piece[++k]);
        } else if (piece[k] == '"') {
            // A bare quote before the end means the piece holds more than one string.
            return std::nullopt;
        } else {
            text += piece[k];
        }
    }
    return text;
}

// The entry being read, kept when the next one starts or the text ends.
class EntryBuilder {
public:
    explicit EntryBuilder(std::vector<PoEntry>& entries) : m_entries(entries) {}

    void flagFuzzy() { m_fuzzyNext = true; }
    void start(Field field, std::size_t line) {
        // A context opens the entry its msgid then names.
        if (field == Field::Context || (field == Field::Id && m_field != Field::Context)) {
            keep();
        }
        if (field == Field::Id) {
            m_entry.line = line;
            // The flag comes in a comment above the msgid, while the previous entry is still open.
            // It waits in m_fuzzyNext, which keep() leaves alone, until the msgid it applies to.
            m_entry.fuzzy = m_fuzzyNext;
            m_fuzzyNext = false;
        }
        m_field = field;
    }
    bool add(const std::string& piece) {
        switch (m_field) {
        case Field::Id:
            m_entry.id += piece;
            return true;
        case Field::Text:
            m_entry.text += piece;
            return true;
        case Field::Context:
        case Field::Plural:
            // Accepted but dropped, so that their continuation lines are neither reported nor
            // joined to the id or the text.
            return true;
        case Field::None:
            return false;
        }
        return false;
    }
    void keep() {
        // The header has an empty id and is dropped here. The reset below runs in either case, so
        // no text leaks into the next entry.
        if (m_field != Field::None && !m_entry.id.empty()) {
            m_entries.push_back(m_entry);
        }
        m_entry = PoEntry();
        m_field = Field::None;
    }

private:
    std::vector<PoEntry>& m_entries;
    PoEntry m_entry;
    Field m_field = Field::None;
    bool m_fuzzyNext = false;
};

struct Keyword {
    const char* word;
    Field field;
};

// The trailing space is part of each word: it keeps "msgid " from matching a "msgid_plural" line,
// so the order of the table does not matter.
constexpr Keyword kKeywords[] = {
    {"msgctxt ", Field::Context}, {"msgid_plural ", Field::Plural}, {"msgid ", Field::Id},
    {"msgstr[0] ", Field::Text},  {"msgstr ", Field::Text},
};

} // namespace

std::vector<PoEntry> readPo(const std::string& text, std::vector<std::string>& problems) {
    std::vector<PoEntry> entries;
    EntryBuilder builder(entries);
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    // With <=, a text ending in a line feed gives one more empty line, which is skipped. At the
    // last line end is text.size(), so start moves past it and the loop stops.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = trimmedLeft(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        const auto problem = [&problems, lineNumber](const std::string& why) {
            problems.push_back("line " + std::to_string(lineNumber) + ": " + why);
        };
        if (line.empty()) {
            continue;
        }
        if (line[0] == '#') {
            if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string::npos) {
                builder.flagFuzzy();
            }
            continue;
        }
        // A line without a keyword stays whole and continues the current field: msgstr "" followed
        // by "Bon" and "jour" on their own lines gives "Bonjour".
        std::string piece = line;
        for (const Keyword& keyword : kKeywords) {
            const std::string word = keyword.word;
            if (line.rfind(word, 0) == 0) {
                builder.start(keyword.field, lineNumber);
                piece = trimmedLeft(line.substr(word.size()));
                break;
            }
        }
        if (piece.rfind("msgstr[", 0) == 0) {
            builder.start(Field::Plural, lineNumber); // plural forms past the first go unused
            continue;
        }
        const std::optional<std::string> quoted = quotedPiece(piece);
        if (!quoted) {
            problem("not a quoted text: " + line);
        } else if (!builder.add(*quoted)) {
            problem("a text outside an entry");
        }
    }
    // No later msgid closes the last entry, so it is kept here.
    builder.keep();
    return entries;
}
