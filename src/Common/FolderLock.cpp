// SPDX-License-Identifier: GPL-3.0-or-later
#include "Common/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

// Opens the folder and waits for an exclusive flock on its descriptor, which the destructor
// closes.
FolderLock::FolderLock(const std::string& folder)
    : m_descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (m_descriptor < 0) {
        return;
    }
    int result = 0;
    // A signal can interrupt the wait, which then starts again.
    do {
        result = flock(m_descriptor, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        close(m_descriptor);
        // Makes held() false and spares the destructor a second close.
        m_descriptor = -1;
    }
}

// Closing the folder lets the lock go.
FolderLock::~FolderLock() {
    if (m_descriptor >= 0) {
        close(m_descriptor);
    }
}
