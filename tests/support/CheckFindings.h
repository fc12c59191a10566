// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TESTS_CHECKFINDINGS_H
#define KORVATH_TESTS_CHECKFINDINGS_H

// What the data checker's tests say of a report: its findings as the checker
// prints them, one an indented line, to show with a failed expectation, and
// how many are problems (errors and warnings, not notes). For the test
// programs that link the checker's library.

#include "Report.h"

#include <cstddef>
#include <string>

inline std::string allFindings(const Report& report) {
    std::string text;
    for (const Finding& finding : report.findings()) {
        text += "\n  " + Report::format(finding);
    }
    return text.empty() ? " none" : text;
}

inline std::size_t problems(const Report& report) {
    return report.count(Severity::Error) + report.count(Severity::Warning);
}

#endif
