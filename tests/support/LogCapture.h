// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TESTS_LOGCAPTURE_H
#define KORVATH_TESTS_LOGCAPTURE_H

// Keeps the lines the game sends to standard error through its message sink
// for as long as it lives.

#include "Common/Log.h"

#include <sstream>
#include <string>

class LogCapture {
public:
    LogCapture() { Log::redirect(&m_lines); }
    ~LogCapture() { Log::redirect(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines sent since the last take.
    std::string take() {
        std::string text = m_lines.str();
        m_lines.str("");
        return text;
    }

private:
    std::ostringstream m_lines;
};

#endif
