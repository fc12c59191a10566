// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_BENCH_SCENARIODIR_H
#define KORVATH_BENCH_SCENARIODIR_H

// A fresh temporary directory made the working directory for its lifetime,
// holding a scenario's data files; the previous working directory comes back
// and the files go when it ends.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

class ScenarioDir {
public:
    explicit ScenarioDir(const std::string& name)
        : m_path(std::filesystem::temp_directory_path() /
                 ("korvath-bench-" + name + "-" + std::to_string(getpid()))),
          m_previous(std::filesystem::current_path()) {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
        std::filesystem::current_path(m_path);
    }
    ~ScenarioDir() {
        std::error_code ignored;
        std::filesystem::current_path(m_previous, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& path() const { return m_path; }
    ScenarioDir(const ScenarioDir&) = delete;
    ScenarioDir& operator=(const ScenarioDir&) = delete;

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};

#endif
