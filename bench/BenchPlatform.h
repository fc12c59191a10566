// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_BENCH_BENCHPLATFORM_H
#define KORVATH_BENCH_BENCHPLATFORM_H

// The benchmark's own platform calls: a clock that moves 16 ms at every flip
// (so the mission's pacing never waits), keys pressed and released from a
// script, and a flip that forwards to the real one and hands a time stamp to
// the running measurement. Drawing goes to the real SDL_gfx; the calls of a
// frame can be recorded so that the very same characters can be drawn again
// alone, for the drawing floor.

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

struct RecordedDraw {
    Sint16 x;
    Sint16 y;
    std::string text;
    Uint8 r;
    Uint8 g;
    Uint8 b;
    Uint8 a;
    // Made from within the function named by markCallsFrom.
    bool marked;
};

class BenchPlatform {
public:
    // Milliseconds the clock moves at every flip: one mission frame.
    static constexpr Uint32 frameTicks = 16;

    static Uint32 ticks();
    static void delay(Uint32 ms);

    // Events handed out by the next polls, in order.
    static void keyDown(int key);
    static void keyUp(int key);
    static void quit();
    static void mouseMotion(Uint16 x, Uint16 y);
    static int poll(SDL_Event* event);

    // Flips so far.
    static unsigned frames();
    // Called after every real flip with the surface just shown.
    static void onFlip(std::function<void(SDL_Surface*)> hook);
    static int flip(SDL_Surface* screen);

    // Drawing goes straight to SDL_gfx, but while recording: then each call
    // is kept too (caller is the return address of the game's call).
    static void record(bool on);
    static int recordString(SDL_Surface* screen, Sint16 x, Sint16 y, const char* text, Uint8 r,
                            Uint8 g, Uint8 b, Uint8 a, const void* caller);
    // Recorded calls made from within this function of the program (its
    // mangled name; the program exports its symbols) are marked. False when
    // the function cannot be found.
    static bool markCallsFrom(const char* symbol);
    static const std::vector<RecordedDraw>& recorded();
    static void clearRecorded();

    // The drawing floor of a frame: a clear, exactly these calls to the real
    // stringRGBA, and a real flip.
    static void drawAlone(SDL_Surface* screen, const std::vector<RecordedDraw>& calls);
};

#endif
