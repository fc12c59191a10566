// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_APP_FRAMEEXITGUARD_H
#define KORVATH_APP_FRAMEEXITGUARD_H

// The X library ends the program with exit() when its server goes away, from
// inside whatever call of the frame noticed. SDL's clean-up at exit would
// then wait for ever on the lost server (over SDL 2 it does). While a guard
// lives, such an exit ends the program as soon as what was registered after
// it has run (the recording kept cut short), with the X library's status 1.
// The program makes one once its window is open, and it goes before the
// program's own end.

class FrameExitGuard {
public:
    FrameExitGuard();
    ~FrameExitGuard();

    FrameExitGuard(const FrameExitGuard&) = delete;
    FrameExitGuard& operator=(const FrameExitGuard&) = delete;
};

#endif
