// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchPlatform.h"

#include "SdlEvents.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <unordered_map>

namespace {

using FlipFn = int (*)(SDL_Surface*);
using StringFn = int (*)(SDL_Surface*, Sint16, Sint16, const char*, Uint8, Uint8, Uint8, Uint8);

// The platform's own function behind one of the benchmark's seams: the next
// definition of the name after this program's hidden one.
template <class Fn> Fn realFunction(const char* name) {
    void* found = dlsym(RTLD_NEXT, name);
    if (found == nullptr) {
        std::fprintf(stderr, "korvath_bench: no %s in the loaded libraries\n", name);
        std::abort();
    }
    return reinterpret_cast<Fn>(found);
}

FlipFn realFlip() {
    static const FlipFn fn = realFunction<FlipFn>("SDL_Flip");
    return fn;
}

} // namespace

// Read by the stringRGBA seam at every string.
extern const StringFn benchRealString;
const StringFn benchRealString = realFunction<StringFn>("stringRGBA");
bool benchRecording = false;

namespace {

struct State {
    Uint32 clock = 0;
    std::deque<SDL_Event> pending;
    unsigned frames = 0;
    std::function<void(SDL_Surface*)> hook;
    std::vector<RecordedDraw> recorded;
    // The code of the function whose calls are marked.
    const char* markedBegin = nullptr;
    const char* markedEnd = nullptr;
    // Whether the calls made from a return address come from within it.
    std::unordered_map<const void*, bool> callerMarked;
};

State& state() {
    static State s;
    return s;
}

// Whether the call being drawn comes from within the marked function: one of
// the few callers above the seam lies in its code.
bool stackInMarked() {
    const State& s = state();
    constexpr int depth = 8;
    void* frames[depth];
    const int n = backtrace(frames, depth);
    for (int i = 0; i < n; ++i) {
        const char* pc = static_cast<const char*>(frames[i]);
        if (pc > s.markedBegin && pc <= s.markedEnd) {
            return true;
        }
    }
    return false;
}

// The same for every call made from one place of the game's code: a shot's
// drawing is only ever called by the shot list's.
bool calledFromMarked(const void* caller) {
    State& s = state();
    if (s.markedBegin == nullptr) {
        return false;
    }
    const auto known = s.callerMarked.find(caller);
    if (known != s.callerMarked.end()) {
        return known->second;
    }
    const bool marked = stackInMarked();
    s.callerMarked.emplace(caller, marked);
    return marked;
}

} // namespace

Uint32 BenchPlatform::ticks() {
    return state().clock;
}
void BenchPlatform::delay(Uint32 ms) {
    state().clock += ms;
}

void BenchPlatform::keyDown(int key) {
    state().pending.push_back(keyEvent(SDL_KEYDOWN, key));
}
void BenchPlatform::keyUp(int key) {
    state().pending.push_back(keyEvent(SDL_KEYUP, key));
}
void BenchPlatform::quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    e.quit.type = SDL_QUIT;
    state().pending.push_back(e);
}

void BenchPlatform::mouseMotion(Uint16 x, Uint16 y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    state().pending.push_back(e);
}

int BenchPlatform::poll(SDL_Event* event) {
    State& s = state();
    if (s.pending.empty()) {
        return 0;
    }
    if (event != nullptr) {
        *event = s.pending.front();
    }
    s.pending.pop_front();
    return 1;
}

unsigned BenchPlatform::frames() {
    return state().frames;
}
void BenchPlatform::onFlip(std::function<void(SDL_Surface*)> hook) {
    state().hook = std::move(hook);
}

int BenchPlatform::flip(SDL_Surface* screen) {
    State& s = state();
    const int result = realFlip()(screen);
    ++s.frames;
    s.clock += frameTicks;
    if (s.hook) {
        s.hook(screen);
    }
    return result;
}

int BenchPlatform::recordString(SDL_Surface* screen, Sint16 x, Sint16 y, const char* text, Uint8 r,
                                Uint8 g, Uint8 b, Uint8 a, const void* caller) {
    state().recorded.push_back(RecordedDraw{x, y, text, r, g, b, a, calledFromMarked(caller)});
    return benchRealString(screen, x, y, text, r, g, b, a);
}

bool BenchPlatform::markCallsFrom(const char* symbol) {
    void* address = dlsym(RTLD_DEFAULT, symbol);
    Dl_info info{};
    ElfW(Sym)* entry = nullptr;
    if (address == nullptr ||
        dladdr1(address, &info, reinterpret_cast<void**>(&entry), RTLD_DL_SYMENT) == 0 ||
        entry == nullptr) {
        return false;
    }
    State& s = state();
    s.markedBegin = static_cast<const char*>(address);
    // Return addresses point just past their call, so the end is included.
    s.markedEnd = s.markedBegin + entry->st_size;
    return true;
}

void BenchPlatform::record(bool on) {
    benchRecording = on;
}
const std::vector<RecordedDraw>& BenchPlatform::recorded() {
    return state().recorded;
}
void BenchPlatform::clearRecorded() {
    state().recorded.clear();
}

void BenchPlatform::drawAlone(SDL_Surface* screen, const std::vector<RecordedDraw>& calls) {
    const StringFn draw = benchRealString;
    SDL_FillRect(screen, nullptr, 0);
    for (const RecordedDraw& c : calls) {
        draw(screen, c.x, c.y, c.text.c_str(), c.r, c.g, c.b, c.a);
    }
    realFlip()(screen);
}

// What the seams of BenchSeams.cpp forward to.
Uint32 benchGetTicks() {
    return BenchPlatform::ticks();
}
void benchDelay(Uint32 ms) {
    BenchPlatform::delay(ms);
}
int benchPollEvent(SDL_Event* event) {
    return BenchPlatform::poll(event);
}
int benchFlip(SDL_Surface* screen) {
    return BenchPlatform::flip(screen);
}
int benchRecordString(SDL_Surface* screen, Sint16 x, Sint16 y, const char* text, Uint8 r, Uint8 g,
                      Uint8 b, Uint8 a, const void* caller) {
    return BenchPlatform::recordString(screen, x, y, text, r, g, b, a, caller);
}
