// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figures.h"

Figures::Figures(const std::string& path) : m_path(path) {
    if (!path.empty()) {
        // Mode "w" empties a file left by an earlier run. If opening fails, m_file stays null and
        // the writers do nothing; ok() tells that apart from an empty path.
        m_file = std::fopen(path.c_str(), "w");
    }
}

Figures::~Figures() {
    if (m_file != nullptr) {
        std::fclose(m_file);
    }
}

void Figures::library(const std::string& version, const std::string& file) {
    if (m_file != nullptr) {
        std::fprintf(m_file, "library %s %s\n", version.c_str(), file.c_str());
    }
}

void Figures::sound(const char* driver) {
    if (m_file != nullptr) {
        std::fprintf(m_file, "sound %s\n", driver);
    }
}

void Figures::startup(bool muted, double bareMs, double gameMs, double target) {
    if (m_file != nullptr) {
        std::fprintf(m_file, "%s %.3f %.3f %.3f %.2f\n", muted ? "startup-muted" : "startup",
                     bareMs, gameMs, gameMs / bareMs, target);
    }
}

void Figures::scenario(const std::string& name, double floorMs, double frameMs, double target,
                       double share, bool withSound) {
    if (m_file == nullptr) {
        return;
    }
    std::fprintf(m_file, "scenario %s", name.c_str());
    // The ratio divides by the floor, so an unmeasured scenario gets three dashes, which keep the
    // later columns in place.
    if (floorMs > 0) {
        std::fprintf(m_file, " %.3f %.3f %.3f", floorMs, frameMs, frameMs / floorMs);
    } else {
        std::fprintf(m_file, " - - -");
    }
    if (target > 0) {
        std::fprintf(m_file, " %.2f", target);
    } else {
        std::fprintf(m_file, " -");
    }
    // The share needs a measured floor as well as sound. Floor 2, frame 3, target 0 and share 0.05
    // with sound end the line as "2.000 3.000 1.500 - 0.0500".
    if (withSound && floorMs > 0) {
        std::fprintf(m_file, " %.4f\n", share);
    } else {
        std::fprintf(m_file, " -\n");
    }
}
