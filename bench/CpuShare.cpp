// SPDX-License-Identifier: GPL-3.0-or-later
#include "CpuShare.h"

#include <sys/resource.h>

namespace {

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

double seconds(const timespec& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double clockSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return seconds(t);
}

} // namespace

CpuShare::Stamp CpuShare::now() {
    Stamp s;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    s.processSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    s.threadSeconds = clockSeconds(CLOCK_THREAD_CPUTIME_ID);
    s.wallSeconds = clockSeconds(CLOCK_MONOTONIC);
    return s;
}

void CpuShare::start() {
    m_start = now();
    m_stopped = false;
}

void CpuShare::stop() {
    m_stop = now();
    m_stopped = true;
}

double CpuShare::share() const {
    const double wall = m_stop.wallSeconds - m_start.wallSeconds;
    if (!m_stopped || wall <= 0) {
        return 0;
    }
    const double others = (m_stop.processSeconds - m_start.processSeconds) -
                          (m_stop.threadSeconds - m_start.threadSeconds);
    // The two clocks are read a moment apart and the process's in
    // microseconds: an idle process may come out a hair below zero.
    return others > 0 ? others / wall : 0;
}
