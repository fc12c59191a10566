#ifndef KORVATH_SETTINGS_ATOMICFILE_H
#define KORVATH_SETTINGS_ATOMICFILE_H

// Replaces a file so that whoever reads it, even after the game was killed or
// the machine lost power halfway, finds either the old content or the new one
// in full: the new content goes to a temporary file of its own in the same
// folder, is flushed to the disk, and is renamed over the old file.

#include <string>

// Writes content as the file at path, creating its missing folders (private
// to the player, as the freedesktop base directories ask). A path that is a
// symbolic link keeps it: the file it points to is replaced. On failure,
// false with the reason in why, the old file as it was and no temporary file
// left behind.
bool replaceFile(const std::string& path, const std::string& content, std::string& why);

#endif
