// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_COMMON_LOG_H
#define KORVATH_COMMON_LOG_H

// The one sink for the messages of the game's later features (settings, sound,
// pad): one line each on standard error. The game's own lines on standard
// output are written where they always were, never through here.

#include <iosfwd>
#include <string>

namespace Log {
// Writes the line and a newline to the sink, flushed.
void line(const std::string& text);
// Sends the lines to another stream (tests); nullptr goes back to standard error.
void redirect(std::ostream* sink);
} // namespace Log

#endif
