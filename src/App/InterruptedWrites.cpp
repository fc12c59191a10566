// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/InterruptedWrites.h"

#include "Common/AtomicFile.h"

#include <filesystem>
#include <system_error>

// Clears leftover temporaries from two fixed folders under the working directory, then from the
// settings file's own folder.
void removeInterruptedWrites(const std::string& settingsPath) {
    removeLeftTemporaries("Replays", ".txt");
    removeLeftTemporaries("Saves", ".txt");
    if (settingsPath.empty()) {
        return;
    }
    // The writes go where a link to the settings file points.
    std::error_code error;
    std::filesystem::path file = std::filesystem::canonical(settingsPath, error);
    if (error) {
        file = settingsPath;
    }
    // A bare name such as "settings.txt" has no parent path, so "." is searched.
    const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
    removeLeftTemporaries(folder, file.filename().string());
}
