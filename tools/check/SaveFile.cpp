// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFile.h"

#include "CheckTables.h"
#include "Common/RegularFile.h"
#include "FileForm.h"
#include "Report.h"
#include "Rules/SaveNumbers.h"
#include "Text/Tr.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// Reads a pilot's save and reports where the game would stop reading it. check loads the file and
// hands its text to parse, which splits it with tokensOf and converts the tokens in order through
// readValue until one fails. Findings go to the caller's Report, and the values read so far to the
// returned SaveProfile. valueName and readValue share one 0-based index, counters first and flags
// after, so a change of layout must reach both.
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

// The name of the k-th value of a save file (0-based), in a message.
std::string valueName(std::size_t k) {
    if (k == 0) {
        return tr("the CPU capacity");
    }
    if (k == 1) {
        return tr("the number of victories");
    }
    if (k == kSaveCounters) {
        return tr("the shield flag");
    }
    return trf("the flag of %1",
               {weaponName(static_cast<int>(k - kSaveCounters - 1 + kFirstMountedWeapon))});
}

// The table must hold at least kSaveValues words, since the bound below relies on that constant
// and not on the table's size.
std::string ordinal(std::size_t n) {
    static const char* const words[] = {N_("first"), N_("second"), N_("third"),   N_("fourth"),
                                        N_("fifth"), N_("sixth"),  N_("seventh"), N_("eighth"),
                                        N_("ninth"), N_("tenth"),  N_("eleventh")};
    return n >= 1 && n <= kSaveValues ? std::string(tr(words[n - 1]))
                                      : trf("%1th", {std::to_string(n)});
}

// Reads value k into the profile; false when the game cannot read it.
bool readValue(std::size_t k, const std::string& token, SaveProfile& profile) {
    if (k < kSaveCounters) {
        return parseUint32(token, k == 0 ? profile.cpuLoad : profile.winNumber);
    }
    // With the two counters taken off, value 2 is the shield in flags[0] and value 3 the first
    // weapon flag in flags[1]. k must stay below kSaveValues, or the index leaves the array.
    return parseFlag(token, profile.flags[k - kSaveCounters]);
}

} // namespace

SaveFile::SaveFile(std::string path) : m_path(std::move(path)) {}

// As the game reads a save: a regular file only, and its first 4 KB.
SaveProfile SaveFile::check(Report& report) const {
    constexpr std::size_t kMostSaveBytes = 4096;
    std::string text;
    RegularFile::Status status = RegularFile::Status::Missing;
    const bool whole = RegularFile::readAll(m_path, kMostSaveBytes, text, status);
    if (status == RegularFile::Status::Missing) {
        return SaveProfile{};
    }
    if (status != RegularFile::Status::Open) {
        SaveProfile profile;
        // Marks the file as present though nothing was parsed, so the caller can tell it from a
        // missing one.
        profile.found = true;
        report.add(Severity::Error, m_path, 1, 1,
                   tr("not a regular file: the game refuses this pilot and never writes it"));
        return profile;
    }
    // An oversized file is still parsed as far as it was read, so errors in that part are listed
    // before the size error.
    SaveProfile profile = parse(text, m_path, report);
    if (!whole) {
        report.add(Severity::Error, m_path, 1, 1,
                   tr("larger than 4 KB: the game refuses this pilot and never writes over it"));
    }
    return profile;
}

SaveProfile SaveFile::parse(const std::string& text, const std::string& path, Report& report) {
    SaveProfile profile;
    profile.found = true;
    if (startsWithByteOrderMark(text)) {
        report.add(Severity::Error, path, 1, 1,
                   markInWords() +
                       tr(", and the game reads it as part of the first value: it cannot read the "
                          "CPU capacity, reads no further and keeps the previous pilot's values"));
        return profile;
    }
    const std::vector<Token> tokens = tokensOf(text);
    for (std::size_t k = 0; k < kSaveValues && k < tokens.size(); ++k) {
        if (!readValue(k, tokens[k].text, profile)) {
            const char* expected =
                k < kSaveCounters ? N_("an unsigned 32-bit decimal") : N_("a flag, 0 or 1");
            report.error(path, tokens[k].line,
                         trf("the %1 value, %2, is '%3', not %4: the game reads no further and "
                             "keeps the previous pilot's values from there",
                             {ordinal(k + 1), valueName(k), tokens[k].text, tr(expected)}));
            return profile;
        }
        // Set only after a success, so on failure it equals k: a bad third value leaves 2.
        profile.valuesRead = k + 1;
    }
    if (tokens.size() < kSaveValues) {
        const std::size_t line = tokens.empty() ? 0 : tokens.back().line;
        // The token count is also the index of the first missing value: with three tokens, index 3
        // names the first weapon flag.
        report.error(path, line,
                     trf(tokens.size() == 1
                             ? N_("the save holds %1 value of %2: %3 and the values "
                                  "after it keep the previous pilot's values")
                             : N_("the save holds %1 values of %2: %3 and the "
                                  "values after it keep the previous pilot's values"),
                         {std::to_string(tokens.size()), std::to_string(kSaveValues),
                          valueName(tokens.size())}));
    } else if (tokens.size() > kSaveValues) {
        report.warning(path, tokens[kSaveValues].line,
                       tr("values after the eleventh are never read, and the next save drops "
                          "them"));
    }
    return profile;
}
