// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_WEB_WEBSOUNDS_H
#define KORVATH_WEB_WEBSOUNDS_H

// The page renders the long pieces of music after its first pictures, one a
// frame, so that the hangar shows at once: each waits in silence, at its
// full length, until its turn (WebPlatform.cpp keeps the list).

namespace WebSounds {

// Renders the next piece still waiting, if any; true while some remain.
bool renderNext();

} // namespace WebSounds

#endif
