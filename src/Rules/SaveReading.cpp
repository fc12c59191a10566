// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules/SaveReading.h"

#include "Common/RegularFile.h"

#include "Rules/SaveNumbers.h"
#include "Rules/WeaponTable.h"
#include "Text/Tr.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <istream>
#include <sstream>

namespace {

// A token shown longer than this is cut, with "..." after it, so that the
// hangar's refusal line holds it.
constexpr std::size_t kShownTokenChars = 16;

// The most of a save file the game reads: far more than the eleven values of
// a pilot's profile.
constexpr std::size_t kMaxSaveBytes = 4096;

// The whitespace that separates values, as formatted extraction sees it.
bool isBlank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The next token of the stream and the line it starts on; false at the end.
bool nextToken(std::streambuf& in, std::size_t& line, std::string& token) {
    token.clear();
    int c = in.sbumpc();
    while (c != std::char_traits<char>::eof() && isBlank(c)) {
        line += c == '\n' ? 1 : 0;
        c = in.sbumpc();
    }
    if (c == std::char_traits<char>::eof()) {
        return false;
    }
    token += static_cast<char>(c);
    for (c = in.sgetc(); c != std::char_traits<char>::eof() && !isBlank(c); c = in.snextc()) {
        token += static_cast<char>(c);
    }
    return true;
}

// Value k of the token, or false when the game cannot read it there.
bool readValue(std::size_t k, const std::string& token, std::uint32_t& value) {
    if (k < kSaveCounterCount) {
        return parseUint32(token, value);
    }
    bool flag = false;
    if (!parseFlag(token, flag)) {
        return false;
    }
    value = flag ? 1 : 0;
    return true;
}

std::string valueName(std::size_t k) {
    if (k == 0) {
        return tr("the CPU capacity");
    }
    if (k == 1) {
        return tr("the number of victories");
    }
    if (k == kSaveCounterCount) {
        return tr("the shield flag");
    }
    return trf("the flag of %1", {weaponFacts(static_cast<int>(k - kSaveCounterCount)).name});
}

// The token with every byte but printable ASCII written as \xNN (a
// byte-order mark, a NUL), cut when it is long.
std::string shownToken(const std::string& token) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : token) {
        if (shown.size() >= kShownTokenChars) {
            return shown + "...";
        }
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += static_cast<char>(byte);
        } else {
            shown += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xF];
        }
    }
    return shown;
}

} // namespace

SaveReading readSave(std::istream& in) {
    SaveReading reading;
    reading.found = true;
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr) {
        return reading;
    }
    std::size_t line = 1;
    std::string token;
    while (nextToken(*buffer, line, token)) {
        if (reading.count == kSaveValueCount) {
            reading.extra = true;
            return reading;
        }
        const std::size_t k = reading.count;
        if (!readValue(k, token, reading.values[k])) {
            reading.fault.kind =
                k < kSaveCounterCount ? SaveFault::Kind::NotANumber : SaveFault::Kind::NotAFlag;
            reading.fault.value = k;
            reading.fault.line = line;
            reading.fault.token = token;
            return reading;
        }
        ++reading.count;
    }
    return reading;
}

SaveReading readSaveFile(const std::string& path) {
    SaveReading reading;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        // A link to nothing, or a folder that cannot be searched: a save
        // that is there in name but cannot be read.
        struct stat link {};
        if (errno != ENOENT || lstat(path.c_str(), &link) == 0) {
            reading.found = true;
            reading.fault.kind = SaveFault::Kind::CannotRead;
            reading.fault.token = std::strerror(errno);
        }
        return reading;
    }
    reading.found = true;
    if (!S_ISREG(info.st_mode)) {
        reading.fault.kind = SaveFault::Kind::NotAFile;
        return reading;
    }
    // Read through a regular file only, and no more than a save can hold:
    // a FIFO or a device put in its place since is refused at once.
    std::string bytes;
    RegularFile::Status status = RegularFile::Status::Missing;
    const bool whole = RegularFile::readAll(path, kMaxSaveBytes, bytes, status);
    if (status != RegularFile::Status::Open) {
        reading.fault.kind = SaveFault::Kind::NotAFile;
        return reading;
    }
    std::istringstream loadStream(bytes);
    reading = readSave(loadStream);
    reading.found = true;
    if (!whole && reading.readable()) {
        reading.fault.kind = SaveFault::Kind::CannotRead;
        reading.fault.token = "larger than " + std::to_string(kMaxSaveBytes / 1024) + " KB";
    }
    return reading;
}

std::string describeFault(const std::string& path, const SaveFault& fault) {
    switch (fault.kind) {
    case SaveFault::Kind::None:
        return std::string();
    case SaveFault::Kind::NotANumber:
    case SaveFault::Kind::NotAFlag:
        return trf("%1, line %2: %3 is '%4', not %5",
                   {path, std::to_string(fault.line), valueName(fault.value),
                    shownToken(fault.token),
                    tr(fault.kind == SaveFault::Kind::NotANumber ? N_("an unsigned 32-bit decimal")
                                                                 : N_("a flag, 0 or 1"))});
    case SaveFault::Kind::NotAFile:
        return trf("%1: not a file", {path});
    case SaveFault::Kind::CannotRead:
        return trf("%1: cannot be read (%2)", {path, fault.token});
    }
    return std::string();
}

std::string hangarFaultText(const SaveFault& fault) {
    switch (fault.kind) {
    case SaveFault::Kind::None:
        return std::string();
    case SaveFault::Kind::NotANumber:
        return trf("Sauvegarde illisible, ligne %1 : \"%2\" n'est pas un nombre",
                   {std::to_string(fault.line), shownToken(fault.token)});
    case SaveFault::Kind::NotAFlag:
        return trf("Sauvegarde illisible, ligne %1 : \"%2\" n'est ni 0 ni 1",
                   {std::to_string(fault.line), shownToken(fault.token)});
    case SaveFault::Kind::NotAFile:
        return tr("Sauvegarde illisible : ce n'est pas un fichier");
    case SaveFault::Kind::CannotRead:
        return trf("Sauvegarde illisible : %1", {fault.token});
    }
    return std::string();
}
