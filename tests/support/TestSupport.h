// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TESTS_TESTSUPPORT_H
#define KORVATH_TESTS_TESTSUPPORT_H

// Small helpers shared by the tests: a scratch working directory, file
// writing, and the capture of standard output.

#include <string>
#include <vector>

// Creates a fresh temporary directory and makes it the working directory for
// its lifetime; the previous working directory and the files are restored
// and removed afterwards.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    const std::string& path() const { return m_path; }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

private:
    std::string m_path;
    std::string m_previous;
};

// Writes a file (creating its folders), byte for byte.
void writeFile(const std::string& path, const std::string& content);
// Whole content of a file; empty when missing.
std::string readFile(const std::string& path);
bool fileExists(const std::string& path);
// Copies the game's shipped data folder (or one of the test fixture folders)
// into the working directory.
void copyTree(const std::string& from, const std::string& to);
// The folder of the test fixtures and of the shipped data.
std::string fixtureDir();
std::string shippedDataDir();

// Captures everything written to standard output during its lifetime.
class StdoutCapture {
public:
    StdoutCapture();
    ~StdoutCapture();
    // Stops the capture (once) and returns what was written.
    std::string text();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

private:
    bool m_active;
    std::string m_text;
};

// A test ship drawn as text, one string per row, written to a file.
void writeShape(const std::string& path, const std::vector<std::string>& rows);

#endif
