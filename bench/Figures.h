// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_BENCH_FIGURES_H
#define KORVATH_BENCH_FIGURES_H

// The figures of one benchmark run written to a plain file, one measurement
// a line, so that scripts/bench can set the runs against the two SDL 1.2
// libraries side by side. Times in milliseconds, shares in parts of a core,
// "-" where there is no figure:
//
//   library <version> <library file>
//   sound <audio driver, or off>
//   startup <bare window> <game> <ratio> <target>          (as the game starts)
//   startup-muted <bare window> <game> <ratio> <target>    (the game with --mute)
//   scenario <name> <floor> <frame> <ratio> <target> <other threads' share>

#include <cstdio>
#include <string>

class Figures {
public:
    // No path, no file: every call does nothing.
    explicit Figures(const std::string& path);
    ~Figures();
    Figures(const Figures&) = delete;
    Figures& operator=(const Figures&) = delete;

    // False when a path was given and the file cannot be written.
    bool ok() const { return m_path.empty() || m_file != nullptr; }

    void library(const std::string& version, const std::string& file);
    void sound(const char* driver);
    void startup(bool muted, double bareMs, double gameMs, double target);
    // A scenario that could not be measured has a floor of 0.
    void scenario(const std::string& name, double floorMs, double frameMs, double target,
                  double share, bool withSound);

private:
    std::string m_path;
    std::FILE* m_file = nullptr;
};

#endif
