// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TESTS_FAKEPLATFORM_H
#define KORVATH_TESTS_FAKEPLATFORM_H

// The test executables' own definitions of the platform calls the game makes
// for time, drawing, events and the pointer. They take precedence over the
// shared libraries for the game's code only (hidden visibility keeps SDL's own
// internal calls real), so a test controls the clock, scripts the input frame
// by frame and records every string drawn.

#include <SDL.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct DrawCall {
    int x;
    int y;
    std::string text;
    Uint8 r;
    Uint8 g;
    Uint8 b;
    Uint8 a;
    unsigned frame;
};

class FakePlatform {
public:
    // Clock at 0, no events, no draws, no frames, default spin and limits.
    static void reset();

    // Clock. SDL_Delay advances it; so does SDL_Flip by the frame work time.
    static Uint32 ticks();
    static void setTicks(Uint32 ms);
    static void advance(Uint32 ms);
    // A busy wait that only reads the clock would never end on a still clock:
    // after this many reads with no delay or flip in between, time moves 1 ms.
    // 0 keeps the clock still whatever happens.
    static void setSpinReads(unsigned reads);
    // Milliseconds the clock moves at each flip (the frame's own work).
    static void setFrameWork(Uint32 ms);
    static const std::vector<Uint32>& delays();

    // Events. An event scheduled for frame f is delivered by the first poll
    // made once f frames have been flipped (frame 0: the very first poll).
    static void schedule(unsigned frame, const SDL_Event& event);
    static void keyDown(unsigned frame, int key);
    static void keyUp(unsigned frame, int key);
    static void keyPress(unsigned frame, int key); // down at frame, up at frame + 1
    // A press of key that types character (as a keyboard's layout, Shift or
    // Caps Lock make it), released a frame later. As the platform does, a
    // poll gives the character only while keys are translated.
    static void typeKey(unsigned frame, int key, Uint16 character);
    static void mouseDown(unsigned frame, Uint8 button, Uint16 x, Uint16 y);
    static void mouseUp(unsigned frame, Uint8 button, Uint16 x, Uint16 y);
    static void mouseClick(unsigned frame, Uint8 button, Uint16 x, Uint16 y);
    static void mouseMotion(unsigned frame, Uint16 x, Uint16 y, Sint16 xrel, Sint16 yrel);
    static void quit(unsigned frame);
    // After this many flips every poll reports a close request and releases
    // Escape, so that a test that went wrong ends instead of hanging.
    static void setFrameLimit(unsigned frames);
    // The same after this many polls without a flip (two million unless
    // set): a test that means to wait that long for nothing sets fewer.
    static void setPollGuard(unsigned long polls);
    static bool frameLimitHit();
    // Number of SDL_PollEvent calls that returned an event.
    static unsigned eventsDelivered();

    // Frames: one per SDL_Flip.
    static unsigned frames();
    // Called after every flip with the number of the frame just shown (from 0).
    static void onFlip(std::function<void(unsigned)> hook);

    // Drawing: the calls of the frame being composed, and of the last flipped one.
    static const std::vector<DrawCall>& draws();
    static const std::vector<DrawCall>& lastFrame();
    static void clearDraws();
    // Keep every draw call of the run (off by default, to bound memory).
    static void keepAllDraws(bool keep);
    static const std::vector<DrawCall>& allDraws();

    // Key translation (SDL_EnableUNICODE): whether it is on now, and the
    // game's calls since the reset. Like the platform's own, the state
    // outlives a reset; only the list of calls starts afresh.
    static bool unicodeOn();
    static const std::vector<int>& unicodeCalls();

    // Pointer.
    static const std::vector<std::pair<Uint16, Uint16>>& warps();
    static int cursorShown();
    static const std::vector<int>& cursorCalls();
};

// Helpers over recorded draw calls.
std::vector<DrawCall> drawsWithText(const std::vector<DrawCall>& calls, const std::string& text);
bool hasText(const std::vector<DrawCall>& calls, const std::string& text);
const DrawCall* findText(const std::vector<DrawCall>& calls, const std::string& text);

#endif
