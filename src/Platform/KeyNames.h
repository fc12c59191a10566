// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_PLATFORM_KEYNAMES_H
#define KORVATH_PLATFORM_KEYNAMES_H

// The game's own names of the keys, the ones SDL 1.2 gives on the desktop
// ("return", "left shift", "[4]"), for a platform whose library names no key
// (the browser page answers "unknown key" for all). The help, the pause panel
// and the settings file show and read keys by these names.

namespace KeyNames {

// The key's name, or "unknown key" for a key the table does not hold.
const char* of(int key);

} // namespace KeyNames

#endif
