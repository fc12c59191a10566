#include "Report.h"

#include <algorithm>

void Report::error(const std::string& path, std::size_t line, const std::string& message) {
    m_findings.push_back({Severity::Error, path, line, message});
}

void Report::warning(const std::string& path, std::size_t line, const std::string& message) {
    m_findings.push_back({Severity::Warning, path, line, message});
}

void Report::summary(const std::string& line) {
    m_summary.push_back(line);
}

std::size_t Report::count(Severity severity) const {
    return static_cast<std::size_t>(
        std::count_if(m_findings.begin(), m_findings.end(),
                      [severity](const Finding& f) { return f.severity == severity; }));
}

int Report::exitStatus() const {
    return count(Severity::Error) > 0 ? 1 : 0;
}

std::string Report::format(const Finding& finding) {
    const char* kind = finding.severity == Severity::Error ? "error" : "warning";
    return finding.path + ":" + std::to_string(finding.line) + ": " + kind + ": " + finding.message;
}

namespace {

std::string counted(std::size_t n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

} // namespace

void Report::print(std::ostream& out, bool withSummary) const {
    for (const Finding& finding : m_findings) {
        out << format(finding) << '\n';
    }
    if (withSummary) {
        if (!m_findings.empty()) {
            out << '\n';
        }
        for (const std::string& line : m_summary) {
            out << line << '\n';
        }
        out << '\n';
    }
    out << counted(count(Severity::Error), "error") << ", "
        << counted(count(Severity::Warning), "warning") << '\n';
    out.flush();
}
