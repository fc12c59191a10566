// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_COMMON_ATOMICFILE_H
#define KORVATH_COMMON_ATOMICFILE_H

// The one writer of every file the game writes (the pilots' saves, the pilot
// index, the settings). Whoever reads the file, even after the game was
// killed or the machine lost power halfway, finds either the old content or
// the new one in full, and two games writing the same file at once never
// mix their contents: the new content goes to a temporary file of its own,
// unique to this write, in the same folder, is flushed to the disk, and is
// renamed over the old file.

#include <string>

// Whether a write may make the folders its file is missing.
enum class MissingFolders {
    // Like mkdir -p, private to the player (the settings' config folder).
    Create,
    // The write fails instead (a pilot's save goes only into a Saves folder
    // that is already there).
    Refuse,
};

// Writes content as the file at path. A path that is a symbolic link keeps
// it: the file it points to is replaced. On failure, false with the reason in
// why, the old file as it was and no temporary file left behind.
bool replaceFile(const std::string& path, const std::string& content, std::string& why,
                 MissingFolders folders = MissingFolders::Create);

// Makes the folder and each missing one above it, like mkdir -p, private to
// the player, as a write does; false with the reason in why.
bool makeFolders(const std::string& folder, std::string& why);

// Removes from the folder the temporary files that writes cut short left
// there (the game was killed halfway), of the files whose names end in
// nameEnd: no game is writing them any more. A temporary file still being
// written by another game is left to it.
void removeLeftTemporaries(const std::string& folder, const std::string& nameEnd);

#endif
