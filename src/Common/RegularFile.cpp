// SPDX-License-Identifier: GPL-3.0-or-later
#include "Common/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// Opened without blocking, so that a FIFO without a writer answers at once;
// once it is known to be a regular file, reads block as usual again.
RegularFile::RegularFile(const std::string& path) : m_fd(-1), m_status(Status::Missing) {
    if (path.find('\0') != std::string::npos) {
        return;
    }
    m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (m_fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) {
            m_status = Status::Unreadable;
            m_why = std::strerror(errno);
        }
        return;
    }
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        m_status = S_ISDIR(info.st_mode) ? Status::Missing : Status::NotAFile;
        m_why = "not a regular file";
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    const int flags = ::fcntl(m_fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    m_status = Status::Open;
}

RegularFile::~RegularFile() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

std::size_t RegularFile::read(char* buffer, std::size_t size) {
    if (m_fd < 0) {
        return 0;
    }
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, size);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            return 0;
        }
    }
}

bool RegularFile::readAll(const std::string& path, std::size_t maxBytes, std::string& bytes,
                          Status& status) {
    bytes.clear();
    RegularFile file(path);
    status = file.status();
    constexpr std::size_t kChunk = 4096;
    char chunk[kChunk];
    for (;;) {
        const std::size_t room = maxBytes - bytes.size();
        // One byte past the bound tells a file that fits from one that does not.
        const std::size_t got = file.read(chunk, room < kChunk ? room + 1 : kChunk);
        if (got == 0) {
            return true;
        }
        if (got > room) {
            bytes.append(chunk, room);
            return false;
        }
        bytes.append(chunk, got);
    }
}
