// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_APP_INTERRUPTEDWRITES_H
#define KORVATH_APP_INTERRUPTEDWRITES_H

#include <string>

// A game killed while it wrote a file (kill -9, a crash) leaves the write's
// hidden temporary file beside it, which nothing else would ever remove and
// which the recordings' limit would not count. As the game program starts,
// those of the recordings (Replays/), the pilots (Saves/) and the settings
// file at settingsPath (when there is one) go.
void removeInterruptedWrites(const std::string& settingsPath);

#endif
