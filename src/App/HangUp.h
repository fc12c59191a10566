// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_APP_HANGUP_H
#define KORVATH_APP_HANGUP_H

// Closing the terminal the game was started from sends it SIGHUP. SDL makes
// SIGTERM and SIGINT a close request, which ends a mission with its
// recording kept and the game with its last line; SIGHUP, left alone, would
// end the program at once, losing both. From the call on, SIGHUP is taken
// as SIGTERM, whatever SIGTERM then does. A SIGHUP ignored when the game
// starts (nohup) stays ignored.
void takeHangUpAsTerminate();

#endif
