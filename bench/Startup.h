// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_BENCH_STARTUP_H
#define KORVATH_BENCH_STARTUP_H

// Start-up of the built game, from the start of its process to its first
// hangar frame on the screen, against a bare program that only starts the
// video, opens the same window and flips it. Both run as child processes
// with a preloaded probe that stops them at their first flip. With sound, the
// game opens its audio and reads its sounds before that flip, as a player's
// does; without, it runs muted and never opens the audio.

struct StartupResult {
    bool ok = false;
    unsigned runs = 0;
    // Medians over the runs, in milliseconds.
    double gameMs = 0;
    double bareMs = 0;
};

StartupResult measureStartup(unsigned runs, bool sound);

#endif
