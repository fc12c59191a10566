// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CHECK_REPORT_H
#define KORVATH_CHECK_REPORT_H

// What the data checker found in a data folder: one finding per problem, each
// tied to a file, a line and, where it helps, a column ("path:line:column:
// error: message"; line 0 for the file as a whole), and the summary of the
// ships and planets it read. Errors and warnings are problems; a note only
// tells how the game will take the folder. The exit status follows them.

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

enum class Severity { Note, Warning, Error };

struct Finding {
    Severity severity;
    std::string path;
    std::size_t line;
    // 1-based byte column, 0 when the finding is about the line as a whole.
    std::size_t column;
    std::string message;
};

// How the program prints a report and what it exits with.
struct ReportStyle {
    // Findings only, with neither the summary nor the counts.
    bool quiet = false;
    // Warnings fail as errors do.
    bool warningsFail = false;
};

class Report {
public:
    static constexpr int kClean = 0;
    static constexpr int kFailed = 1;

    void error(const std::string& path, std::size_t line, const std::string& message);
    void warning(const std::string& path, std::size_t line, const std::string& message);
    void note(const std::string& path, std::size_t line, const std::string& message);
    void add(Severity severity, const std::string& path, std::size_t line, std::size_t column,
             const std::string& message);
    // One line of the summary that follows the findings.
    void summary(const std::string& line);

    const std::vector<Finding>& findings() const { return m_findings; }
    const std::vector<std::string>& summaryLines() const { return m_summary; }
    std::size_t count(Severity severity) const;
    // 1 when there is an error (or, when warnings fail, a warning): the data
    // would not play as its author meant.
    int exitStatus(bool warningsFail = false) const;

    // The findings, then, unless quiet, the summary and the counts.
    void print(std::ostream& out, const ReportStyle& style) const;
    // "path:line:column: error: message", every character of the data
    // files made visible.
    static std::string format(const Finding& finding);

private:
    std::vector<Finding> m_findings;
    std::vector<std::string> m_summary;
};

#endif
