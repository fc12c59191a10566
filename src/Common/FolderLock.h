// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_COMMON_FOLDERLOCK_H
#define KORVATH_COMMON_FOLDERLOCK_H

// An advisory lock on a folder for as long as it lives: two games that take
// it around a read and the write that follows it take turns, so one game's
// save cannot slip in between the other's reading of a file and its writing.
// The lock is on the folder itself, so it leaves no file behind; it is held
// for a few milliseconds and never blocks a player at a screen.

#include <string>

class FolderLock {
public:
    // Waits for the lock on the folder; a folder that cannot be opened is not
    // locked, and the caller goes on without it.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();

    // Whether the lock is held.
    bool held() const { return m_descriptor >= 0; }

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_descriptor;
};

#endif
