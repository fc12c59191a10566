// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings/SettingsLines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Turns a settings file into lines and the lines back into bytes. read() loads the file through
// readUpTo() up to a bound, and split() cuts the bytes into m_lines, noting which lines had a
// carriage return at their end. With m_endsWithNewline, that lets content() rebuild a whole,
// unedited file exactly; replace() and append() work in memory only.
constexpr std::size_t kChunkSize = 4096;

// Up to limit bytes of an open file; false on a read error.
bool readUpTo(int descriptor, std::size_t limit, std::string& bytes) {
    char chunk[kChunkSize];
    // One read may return less than asked, so reading goes on until the limit or the end of the
    // file (0 bytes).
    while (bytes.size() < limit) {
        const std::size_t wanted = std::min(kChunkSize, limit - bytes.size());
        const ssize_t got = ::read(descriptor, chunk, wanted);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return true;
}

} // namespace

SettingsLines::SettingsLines() : m_endsWithNewline(true) {}

// Opened without waiting, so that a named pipe given as the settings file is
// refused instead of hanging the start of the game.
SettingsLines::Reading SettingsLines::read(const std::string& path, std::size_t maxBytes,
                                           std::string& why) {
    // Emptied before opening, so that a refusal leaves no lines of an earlier read.
    m_lines.clear();
    m_endsWithNewline = true;
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        // A file under something that is no folder cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR) {
            return Reading::Missing;
        }
        why = std::strerror(errno);
        return Reading::Unreadable;
    }
    struct stat info {};
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        why = "not a plain file";
        return Reading::NotAFile;
    }
    std::string bytes;
    // One byte past the bound tells a file of exactly maxBytes, which is whole, from a larger one.
    const bool good = readUpTo(descriptor, maxBytes + 1, bytes);
    close(descriptor);
    if (!good) {
        why = std::strerror(errno);
        return Reading::Unreadable;
    }
    const bool cut = bytes.size() > maxBytes;
    if (cut) {
        bytes.resize(maxBytes);
    }
    split(bytes, cut);
    return cut ? Reading::Cut : Reading::Whole;
}

void SettingsLines::split(const std::string& bytes, bool cut) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        // In a cut file the last piece may lack its end, so it is dropped: "a=1\nb=" leaves only
        // "a=1".
        if (end == std::string::npos && cut) {
            break;
        }
        const std::size_t stop = end == std::string::npos ? bytes.size() : end;
        Line line{bytes.substr(start, stop - start), false};
        if (!line.text.empty() && line.text.back() == '\r') {
            line.text.pop_back();
            line.crlf = true;
        }
        m_lines.push_back(line);
        // The last line stored decides; an empty file keeps the true set by read().
        m_endsWithNewline = end != std::string::npos;
        start = stop + 1;
    }
}

// The index must be below count().
void SettingsLines::replace(std::size_t index, const std::string& text) {
    m_lines[index].text = text;
}

std::size_t SettingsLines::append(const std::string& text) {
    const bool crlf = !m_lines.empty() && m_lines.back().crlf;
    m_lines.push_back(Line{text, crlf});
    m_endsWithNewline = true;
    return m_lines.size() - 1;
}

std::string SettingsLines::content() const {
    std::string bytes;
    for (std::size_t k = 0; k < m_lines.size(); ++k) {
        bytes += m_lines[k].text;
        if (m_lines[k].crlf) {
            bytes += '\r';
        }
        // A line that had no feed gains one once another follows it: "a", then append("b"), gives
        // "a\nb\n".
        if (k + 1 < m_lines.size() || m_endsWithNewline) {
            bytes += '\n';
        }
    }
    return bytes;
}
