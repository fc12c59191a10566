// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_APP_SCORELIST_H
#define KORVATH_APP_SCORELIST_H

// The high scores for the command line (--scores): every pilot's ten best
// missions per planet, as the records folder keeps them, in a table, each
// with whether its recording plays again as it was recorded. A recording
// that does not, or that is missing, or that is of another mission, is
// marked on its row.

#include <iosfwd>
#include <string>

// Writes the table to out; status 0 when every kept recording verifies, 1
// when one does not. Set SDL_VIDEODRIVER and SDL_AUDIODRIVER to "dummy"
// first for no window.
int listScores(std::ostream& out, const std::string& folder = "Records");

#endif
