// SPDX-License-Identifier: GPL-3.0-or-later
#include "Replay/ReplayJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Keeps one file through a descriptor that is -1 while closed. open creates the file and sends its
// first text through append, whose only sign of failure is a closed journal. close keeps the path,
// so discard can still remove the file later; forget drops the path and leaves the file.
constexpr mode_t kNewFileMode = 0666;

bool writeAll(int descriptor, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(descriptor, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        // write may take only part of the text, and the loop then goes on from done. Zero for a
        // non-empty request counts as a failure, or the loop might never end.
        if (wrote <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

} // namespace

ReplayJournal::~ReplayJournal() {
    close();
}

bool ReplayJournal::open(const std::string& path, const std::string& text) {
    close();
    m_path = path;
    m_descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, kNewFileMode);
    if (m_descriptor < 0) {
        return false;
    }
    append(text);
    if (!isOpen()) {
        discard();
        return false;
    }
    return true;
}

void ReplayJournal::append(const std::string& text) {
    if (isOpen() && !writeAll(m_descriptor, text)) {
        close();
    }
}

void ReplayJournal::close() {
    if (isOpen()) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
}

void ReplayJournal::discard() {
    close();
    if (!m_path.empty()) {
        unlink(m_path.c_str());
        m_path.clear();
    }
}

void ReplayJournal::forget() {
    close();
    m_path.clear();
}
