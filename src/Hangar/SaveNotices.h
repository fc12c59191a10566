// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_HANGAR_SAVENOTICES_H
#define KORVATH_HANGAR_SAVENOTICES_H

// The hangar's word on standard error for a pilot whose save cannot be read:
// which line stops it and that the pilot cannot fly until it is mended. Said
// once a visit for each such pilot, however often the player steps back to it.

#include <set>
#include <string>

class Score;

class SaveNotices {
public:
    // A new hangar visit: every pilot may be spoken of again.
    void newVisit() { m_told.clear(); }
    // Speaks of the pilot just loaded, when its save cannot be read and it has
    // not been spoken of in this visit.
    void tell(Score& pilot);

private:
    std::set<std::string> m_told;
};

#endif
