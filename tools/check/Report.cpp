// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include "Text/Tr.h"
#include "Visible.h"

#include <algorithm>

namespace {

// Collects findings and summary lines in the order they arrive, then prints them and derives an
// exit status. error, warning and note all go through add with no column; print formats each
// finding and, unless quiet, adds the summary and the totals, which count works out afresh. The
// severity words here are fixed English, while the words of the totals go through trf.
const char* severityName(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return "error";
    case Severity::Warning:
        return "warning";
    case Severity::Note:
        return "note";
    }
    return "?";
}

// "1 error", "2 warnings": the counts' words in the language spoken.
std::string counted(std::size_t n, const char* one, const char* many) {
    return trf(n == 1 ? one : many, {std::to_string(n)});
}

} // namespace

void Report::error(const std::string& path, std::size_t line, const std::string& message) {
    add(Severity::Error, path, line, 0, message);
}

void Report::warning(const std::string& path, std::size_t line, const std::string& message) {
    add(Severity::Warning, path, line, 0, message);
}

void Report::note(const std::string& path, std::size_t line, const std::string& message) {
    add(Severity::Note, path, line, 0, message);
}

void Report::add(Severity severity, const std::string& path, std::size_t line, std::size_t column,
                 const std::string& message) {
    m_findings.push_back({severity, path, line, line == 0 ? 0 : column, message});
}

void Report::summary(const std::string& line) {
    m_summary.push_back(line);
}

std::size_t Report::count(Severity severity) const {
    return static_cast<std::size_t>(
        std::count_if(m_findings.begin(), m_findings.end(),
                      [severity](const Finding& f) { return f.severity == severity; }));
}

int Report::exitStatus(bool warningsFail) const {
    // Notes never count here, so a report holding only notes gives kClean.
    const bool failed =
        count(Severity::Error) > 0 || (warningsFail && count(Severity::Warning) > 0);
    return failed ? kFailed : kClean;
}

std::string Report::format(const Finding& finding) {
    std::string place = finding.path + ":" + std::to_string(finding.line);
    if (finding.column != 0) {
        place += ":" + std::to_string(finding.column);
    }
    // visible runs over the assembled line, so the path is covered as well as the message.
    return visible(place + ": " + severityName(finding.severity) + ": " + finding.message);
}

void Report::print(std::ostream& out, const ReportStyle& style) const {
    for (const Finding& finding : m_findings) {
        out << format(finding) << '\n';
    }
    if (!style.quiet) {
        // The blank line separates findings from summary, so it is left out when there are no
        // findings.
        if (!m_findings.empty()) {
            out << '\n';
        }
        for (const std::string& line : m_summary) {
            out << visible(line) << '\n';
        }
        out << '\n'
            << counted(count(Severity::Error), N_("%1 error"), N_("%1 errors")) << ", "
            << counted(count(Severity::Warning), N_("%1 warning"), N_("%1 warnings"));
        const std::size_t notes = count(Severity::Note);
        if (notes > 0) {
            out << ", " << counted(notes, N_("%1 note"), N_("%1 notes"));
        }
        out << '\n';
    }
    out.flush();
}
