// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_BENCH_CPUSHARE_H
#define KORVATH_BENCH_CPUSHARE_H

// The share of one core that the process's other threads take while the
// calling thread runs the measured frames: the CPU time of the whole process
// less the calling thread's own, over the wall time between start and stop.
// With the sound open, the only other thread busy is SDL's audio thread, so
// this is the mixer's share.

#include <ctime>

class CpuShare {
public:
    // Both are called on the thread whose own time is left out.
    void start();
    void stop();
    // From 0 (no other thread ran) to the number of cores; 0 before a stop.
    double share() const;

private:
    struct Stamp {
        double processSeconds = 0;
        double threadSeconds = 0;
        double wallSeconds = 0;
    };
    static Stamp now();

    Stamp m_start;
    Stamp m_stop;
    bool m_stopped = false;
};

#endif
