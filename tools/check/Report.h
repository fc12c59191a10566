#ifndef KORVATH_CHECK_REPORT_H
#define KORVATH_CHECK_REPORT_H

// What the data checker found in a data folder: one finding per problem, each
// tied to a file and a line ("path:line: error: message", line 0 for the file
// as a whole), and the summary of the ships and planets it read. The exit
// status follows the findings: 1 when there is an error, 0 otherwise.

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

enum class Severity { Warning, Error };

struct Finding {
    Severity severity;
    std::string path;
    std::size_t line;
    std::string message;
};

class Report {
public:
    void error(const std::string& path, std::size_t line, const std::string& message);
    void warning(const std::string& path, std::size_t line, const std::string& message);
    // One line of the summary that follows the findings.
    void summary(const std::string& line);

    const std::vector<Finding>& findings() const { return m_findings; }
    const std::vector<std::string>& summaryLines() const { return m_summary; }
    std::size_t count(Severity severity) const;
    // 1 when there is an error: the data would not play as its author meant.
    int exitStatus() const;

    // The findings, then (if asked) the summary, then the counts.
    void print(std::ostream& out, bool withSummary) const;
    // "path:line: error: message".
    static std::string format(const Finding& finding);

private:
    std::vector<Finding> m_findings;
    std::vector<std::string> m_summary;
};

#endif
