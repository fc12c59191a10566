// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/FrameExitGuard.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

bool guarded = false;
// The status the X library's default handler gives exit.
constexpr int kLostDisplayStatus = 1;

void endAtOnce() {
    if (!guarded) {
        return;
    }
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    _exit(kLostDisplayStatus);
}

} // namespace

// Registered after SDL's own clean-up, so run before it.
FrameExitGuard::FrameExitGuard() {
    static const bool registered = std::atexit(endAtOnce) == 0;
    guarded = registered;
}

FrameExitGuard::~FrameExitGuard() {
    guarded = false;
}
