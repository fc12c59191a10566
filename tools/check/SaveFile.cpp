#include "SaveFile.h"

#include "CheckTables.h"
#include "Report.h"

#include <cctype>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

namespace {

struct Token {
    std::string text;
    std::size_t line;
};

std::vector<Token> tokensOf(const std::string& text) {
    std::vector<Token> tokens;
    std::size_t line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i])) != 0) {
            line += text[i] == '\n' ? 1 : 0;
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) == 0) {
            ++i;
        }
        tokens.push_back({text.substr(start, i - start), line});
    }
    return tokens;
}

bool parseUint32(const std::string& token, Uint32& out) {
    if (token.empty()) {
        return false;
    }
    unsigned long long v = 0;
    for (char c : token) {
        if (c < '0' || c > '9') {
            return false;
        }
        v = v * 10 + static_cast<unsigned>(c - '0');
        if (v > std::numeric_limits<Uint32>::max()) {
            return false;
        }
    }
    out = static_cast<Uint32>(v);
    return true;
}

// The name of the k-th value of a save file (0-based), in a message.
std::string valueName(std::size_t k) {
    if (k == 0) {
        return "the CPU capacity";
    }
    if (k == 1) {
        return "the number of victories";
    }
    if (k == kSaveCounters) {
        return "the shield flag";
    }
    return std::string("the flag of ") +
           weaponName(static_cast<int>(k - kSaveCounters - 1 + kFirstMountedWeapon));
}

std::string ordinal(std::size_t n) {
    static const char* const words[] = {"first",   "second", "third", "fourth", "fifth",   "sixth",
                                        "seventh", "eighth", "ninth", "tenth",  "eleventh"};
    return n >= 1 && n <= kSaveValues ? words[n - 1] : std::to_string(n) + "th";
}

// Reads value k into the profile; false when the game cannot read it.
bool readValue(std::size_t k, const std::string& token, SaveProfile& profile) {
    if (k < kSaveCounters) {
        return parseUint32(token, k == 0 ? profile.cpuLoad : profile.winNumber);
    }
    Uint32 flag = 0;
    if (!parseUint32(token, flag) || flag > 1) {
        return false;
    }
    profile.flags[k - kSaveCounters] = flag == 1;
    return true;
}

} // namespace

SaveFile::SaveFile(std::string path) : m_path(std::move(path)) {}

SaveProfile SaveFile::check(Report& report) const {
    std::ifstream flux(m_path, std::ios::binary);
    if (!flux) {
        return SaveProfile{};
    }
    std::ostringstream text;
    text << flux.rdbuf();
    return parse(text.str(), m_path, report);
}

SaveProfile SaveFile::parse(const std::string& text, const std::string& path, Report& report) {
    SaveProfile profile;
    profile.found = true;
    const std::vector<Token> tokens = tokensOf(text);
    for (std::size_t k = 0; k < kSaveValues && k < tokens.size(); ++k) {
        if (!readValue(k, tokens[k].text, profile)) {
            const char* expected =
                k < kSaveCounters ? "an unsigned 32-bit decimal" : "a flag, 0 or 1";
            report.error(path, tokens[k].line,
                         "the " + ordinal(k + 1) + " value, " + valueName(k) + ", is '" +
                             tokens[k].text + "', not " + expected +
                             ": the game reads no further and keeps the previous pilot's "
                             "values from there");
            return profile;
        }
        profile.valuesRead = k + 1;
    }
    if (tokens.size() < kSaveValues) {
        const std::size_t line = tokens.empty() ? 0 : tokens.back().line;
        report.error(path, line,
                     "the save holds " + std::to_string(tokens.size()) + " value" +
                         (tokens.size() == 1 ? "" : "s") + " of " + std::to_string(kSaveValues) +
                         ": " + valueName(tokens.size()) +
                         " and the values after it keep the previous pilot's values");
    } else if (tokens.size() > kSaveValues) {
        report.warning(path, tokens[kSaveValues].line,
                       "values after the eleventh are never read, and the next save drops "
                       "them");
    }
    return profile;
}

bool SaveFile::isSafePilotName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}
