// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePlatform.h"

#include "SdlEvents.h"
#include "Sim/MissionClock.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <map>

namespace {

// Polls far beyond any real frame's count without a flip mean a loop waits
// for something the script never sends.
constexpr unsigned long kPollGuard = 2000000;

struct State {
    Uint32 clock = 0;
    // A frame's own readings, a few dozen, seldom move the clock; the frame
    // pacing's wait, which reads it until the frame's time is up, spins a
    // hundred readings for each millisecond it waits. At a thousand, that
    // spinning took a tenth of the time of the tests that fly missions.
    unsigned spinReads = 100;
    unsigned readsSinceMove = 0;
    Uint32 frameWork = 0;
    std::vector<Uint32> delays;

    std::multimap<unsigned, SDL_Event> scheduled;
    unsigned frameLimit = 200000;
    bool limitHit = false;
    unsigned delivered = 0;
    unsigned long pollsSinceFlip = 0;
    unsigned long pollGuard = kPollGuard;
    unsigned limitPolls = 0;

    unsigned frames = 0;
    std::function<void(unsigned)> hook;

    std::vector<DrawCall> current;
    std::vector<DrawCall> last;
    bool keepAll = false;
    std::vector<DrawCall> all;

    std::vector<std::pair<Uint16, Uint16>> warps;
    int cursor = 1;
    std::vector<int> cursorCalls;

    std::vector<int> unicodeCalls;
};

State& state() {
    static State s;
    return s;
}

// Off at start, as the platform's; kept through resets.
bool& unicodeState() {
    static bool on = false;
    return on;
}

SDL_Event quitEvent() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    e.quit.type = SDL_QUIT;
    return e;
}

SDL_Event buttonEvent(Uint8 type, Uint8 button, Uint16 x, Uint16 y) {
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.button = button;
    e.button.state = (type == SDL_MOUSEBUTTONDOWN) ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

} // namespace

void FakePlatform::reset() {
    state() = State();
}

Uint32 FakePlatform::ticks() {
    return state().clock;
}
void FakePlatform::setTicks(Uint32 ms) {
    state().clock = ms;
}
void FakePlatform::advance(Uint32 ms) {
    state().clock += ms;
}
void FakePlatform::setPollGuard(unsigned long polls) {
    state().pollGuard = polls;
}
void FakePlatform::setSpinReads(unsigned reads) {
    state().spinReads = reads;
}
void FakePlatform::setFrameWork(Uint32 ms) {
    state().frameWork = ms;
}
const std::vector<Uint32>& FakePlatform::delays() {
    return state().delays;
}

void FakePlatform::schedule(unsigned frame, const SDL_Event& event) {
    state().scheduled.emplace(frame, event);
}
void FakePlatform::keyDown(unsigned frame, int key) {
    schedule(frame, keyEvent(SDL_KEYDOWN, key));
}
void FakePlatform::keyUp(unsigned frame, int key) {
    schedule(frame, keyEvent(SDL_KEYUP, key));
}
void FakePlatform::keyPress(unsigned frame, int key) {
    keyDown(frame, key);
    keyUp(frame + 1, key);
}
void FakePlatform::typeKey(unsigned frame, int key, Uint16 character) {
    schedule(frame, keyEvent(SDL_KEYDOWN, key, character));
    keyUp(frame + 1, key);
}
void FakePlatform::mouseDown(unsigned frame, Uint8 button, Uint16 x, Uint16 y) {
    schedule(frame, buttonEvent(SDL_MOUSEBUTTONDOWN, button, x, y));
}
void FakePlatform::mouseUp(unsigned frame, Uint8 button, Uint16 x, Uint16 y) {
    schedule(frame, buttonEvent(SDL_MOUSEBUTTONUP, button, x, y));
}
void FakePlatform::mouseClick(unsigned frame, Uint8 button, Uint16 x, Uint16 y) {
    mouseMotion(frame, x, y, 0, 0);
    mouseDown(frame, button, x, y);
    mouseUp(frame + 1, button, x, y);
}
void FakePlatform::mouseMotion(unsigned frame, Uint16 x, Uint16 y, Sint16 xrel, Sint16 yrel) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = xrel;
    e.motion.yrel = yrel;
    schedule(frame, e);
}
void FakePlatform::quit(unsigned frame) {
    schedule(frame, quitEvent());
}
void FakePlatform::setFrameLimit(unsigned frames) {
    state().frameLimit = frames;
}
bool FakePlatform::frameLimitHit() {
    return state().limitHit;
}
unsigned FakePlatform::eventsDelivered() {
    return state().delivered;
}

unsigned FakePlatform::frames() {
    return state().frames;
}
void FakePlatform::onFlip(std::function<void(unsigned)> hook) {
    state().hook = std::move(hook);
}

const std::vector<DrawCall>& FakePlatform::draws() {
    return state().current;
}
const std::vector<DrawCall>& FakePlatform::lastFrame() {
    return state().last;
}
void FakePlatform::clearDraws() {
    state().current.clear();
}
void FakePlatform::keepAllDraws(bool keep) {
    state().keepAll = keep;
}
const std::vector<DrawCall>& FakePlatform::allDraws() {
    return state().all;
}

const std::vector<std::pair<Uint16, Uint16>>& FakePlatform::warps() {
    return state().warps;
}
bool FakePlatform::unicodeOn() {
    return unicodeState();
}
const std::vector<int>& FakePlatform::unicodeCalls() {
    return state().unicodeCalls;
}
int FakePlatform::cursorShown() {
    return state().cursor;
}
const std::vector<int>& FakePlatform::cursorCalls() {
    return state().cursorCalls;
}

std::vector<DrawCall> drawsWithText(const std::vector<DrawCall>& calls, const std::string& text) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls) {
        if (c.text == text) {
            out.push_back(c);
        }
    }
    return out;
}

bool hasText(const std::vector<DrawCall>& calls, const std::string& text) {
    return findText(calls, text) != nullptr;
}

const DrawCall* findText(const std::vector<DrawCall>& calls, const std::string& text) {
    for (const DrawCall& c : calls) {
        if (c.text == text) {
            return &c;
        }
    }
    return nullptr;
}

// What the seams do (the seams themselves are in Seams.cpp).

// 2027-01-15 08:00 UTC at the fake clock's zero, a second a thousand ticks.
std::int64_t fakeWallClock() {
    constexpr std::int64_t kEpoch = 1800000000;
    return kEpoch + state().clock / 1000;
}

Uint32 fakeGetTicks() {
    State& s = state();
    if (s.spinReads != 0 && ++s.readsSinceMove >= s.spinReads) {
        s.readsSinceMove = 0;
        ++s.clock;
    }
    return s.clock;
}

void fakeDelay(Uint32 ms) {
    State& s = state();
    s.delays.push_back(ms);
    s.clock += ms;
    s.readsSinceMove = 0;
}

int fakePollEvent(SDL_Event* event) {
    State& s = state();
    if (s.frames >= s.frameLimit || ++s.pollsSinceFlip > s.pollGuard) {
        // A test that went wrong: alternate a close request, Escape's release
        // and an empty queue, so that every loop of the game ends.
        s.limitHit = true;
        const unsigned step = s.limitPolls++ % 3;
        if (step == 2) {
            return 0;
        }
        if (event != nullptr) {
            *event = (step == 0) ? quitEvent() : keyEvent(SDL_KEYUP, SDLK_ESCAPE);
        }
        return 1;
    }
    auto it = s.scheduled.begin();
    if (it == s.scheduled.end() || it->first > s.frames) {
        return 0;
    }
    if (event != nullptr) {
        *event = it->second;
        if (event->type == SDL_KEYDOWN && !unicodeState()) {
            event->key.keysym.unicode = 0;
        }
    }
    s.scheduled.erase(it);
    ++s.delivered;
    return 1;
}

int fakeFlip() {
    State& s = state();
    s.last.swap(s.current);
    s.current.clear();
    s.pollsSinceFlip = 0;
    s.readsSinceMove = 0;
    s.clock += s.frameWork;
    const unsigned shown = s.frames++;
    if (s.hook) {
        s.hook(shown);
    }
    return 0;
}

int fakeStringRGBA(Sint16 x, Sint16 y, const char* text, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    State& s = state();
    DrawCall call{x, y, text != nullptr ? std::string(text) : std::string(), r, g, b, a, s.frames};
    if (s.keepAll) {
        s.all.push_back(call);
    }
    s.current.push_back(std::move(call));
    return 0;
}

// The same pixels as the library's fill: a mission clears the whole picture
// every frame, and the library's own loop over its 3.7 MB took half the time
// of a test that flies missions. Anything but a clear to black of a whole
// surface is the library's to fill.
int fakeFillRect(SDL_Surface* dst, SDL_Rect* rect, Uint32 color) {
    const bool whole = dst != nullptr && rect == nullptr && dst->pixels != nullptr &&
                       dst->clip_rect.x == 0 && dst->clip_rect.y == 0 &&
                       dst->clip_rect.w == dst->w && dst->clip_rect.h == dst->h;
    if (whole && color == 0 && !SDL_MUSTLOCK(dst)) {
        const std::size_t row = static_cast<std::size_t>(dst->w) * dst->format->BytesPerPixel;
        auto* pixels = static_cast<Uint8*>(dst->pixels);
        for (int y = 0; y < dst->h; ++y) {
            std::memset(pixels + static_cast<std::ptrdiff_t>(y) * dst->pitch, 0, row);
        }
        return 0;
    }
    using Fill = int (*)(SDL_Surface*, SDL_Rect*, Uint32);
    static const auto libraryFill = reinterpret_cast<Fill>(dlsym(RTLD_NEXT, "SDL_FillRect"));
    return libraryFill != nullptr ? libraryFill(dst, rect, color) : -1;
}

void fakeWarpMouse(Uint16 x, Uint16 y) {
    state().warps.emplace_back(x, y);
}

int fakeShowCursor(int toggle) {
    State& s = state();
    s.cursorCalls.push_back(toggle);
    const int before = s.cursor;
    if (toggle == SDL_ENABLE || toggle == SDL_DISABLE) {
        s.cursor = toggle;
    }
    return before;
}

// As the platform's: 1 turns the translation on, 0 off, -1 only asks; the
// answer is the state before.
int fakeEnableUnicode(int enable) {
    state().unicodeCalls.push_back(enable);
    bool& on = unicodeState();
    const int before = on ? 1 : 0;
    if (enable >= 0) {
        on = enable != 0;
    }
    return before;
}
