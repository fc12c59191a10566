// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/HangUp.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

// Only what a signal handler may call: kill passes the signal on to
// SIGTERM's own handler (SDL's, once the video is up).
void onHangUp(int /*signal*/) {
    const int saved = errno;
    kill(getpid(), SIGTERM);
    errno = saved;
}

} // namespace

void takeHangUpAsTerminate() {
    struct sigaction before {};
    if (sigaction(SIGHUP, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = onHangUp;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
}
