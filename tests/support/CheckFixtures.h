// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TESTS_CHECKFIXTURES_H
#define KORVATH_TESTS_CHECKFIXTURES_H

// What the data checker's tests share: their data fixtures, and what they
// say of a report (its findings as the checker prints them, one an indented
// line, to show with a failed expectation, and how many are problems:
// errors and warnings, not notes). For the test programs that link the
// checker's library.

#include "Report.h"
#include "TestSupport.h"

#include <cstddef>
#include <string>

// A fixture of the checker's tests, in tests/data/check/.
inline std::string checkFixture(const std::string& name) {
    return fixtureDir() + "/check/" + name;
}

// A clean data folder in the scratch directory: one practice level, the nine
// loot planets with one wave each, one ship and one pilot.
inline void copyCleanData() {
    copyTree(checkFixture("base"), "data");
}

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
