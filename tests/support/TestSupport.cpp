// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
    m_previous = fs::current_path().string();
    // mkdtemp overwrites the six X's in place, so it needs a writable string of our own. On
    // failure it returns null: m_path stays empty and the working directory is unchanged.
    std::string templ = (fs::temp_directory_path() / "korvath-test-XXXXXX").string();
    char* made = mkdtemp(templ.data());
    if (made == nullptr) {
        ADD_FAILURE() << "cannot create a scratch directory";
        return;
    }
    m_path = made;
    fs::current_path(m_path);
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // The process steps out of the folder before removing it. The error_code overloads report
    // failures without throwing from a destructor.
    fs::current_path(m_previous, ec);
    if (!m_path.empty()) {
        // A test may have taken write permission off the folder, which would block the removal.
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_path, ec);
    }
}

void writeFile(const std::string& path, const std::string& content) {
    const fs::path p(path);
    // A bare name such as settings.txt has an empty parent path, so there is no folder to create.
    if (p.has_parent_path()) {
        fs::create_directories(p.parent_path());
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool fileExists(const std::string& path) {
    return fs::exists(path);
}

void copyTree(const std::string& from, const std::string& to) {
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string fixtureDir() {
    return KORVATH_TEST_DATA_DIR;
}
std::string shippedDataDir() {
    return KORVATH_SHIPPED_DATA_DIR;
}

StdoutCapture::StdoutCapture() : m_active(true) {
    std::cout.flush();
    testing::internal::CaptureStdout();
}

// Ends a capture the test never read, since the redirection would otherwise outlast this object.
StdoutCapture::~StdoutCapture() {
    text();
}

std::string StdoutCapture::text() {
    // Google Test allows one read per capture, so later calls return the stored text.
    if (m_active) {
        std::cout.flush();
        m_text = testing::internal::GetCapturedStdout();
        m_active = false;
    }
    return m_text;
}

void writeShape(const std::string& path, const std::vector<std::string>& rows) {
    std::string content;
    for (const std::string& r : rows) {
        content += r;
        content += '\n';
    }
    writeFile(path, content);
}
