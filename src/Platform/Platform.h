// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_PLATFORM_PLATFORM_H
#define KORVATH_PLATFORM_PLATFORM_H

// The few calls whose work differs between the desktop and the browser page:
// showing a drawn frame, opening the audio device, loading a sound and naming
// a key. The desktop's side is DesktopPlatform.cpp, over SDL 1.2 and
// SDL_mixer as the game always ran; the page's lives with the web build.
// Text is drawn with stringRGBA on both (the page's own stringRGBA draws
// from the same font), and the frame callback is each entry point's own.

#include <SDL.h>

#include <string>
#include <vector>

namespace Platform {

// Shows the frame drawn on the window's surface.
void present(SDL_Surface* window);

// Fills `length` bytes of 16-bit stereo frames, from the audio thread.
using AudioFeed = void (*)(void* data, Uint8* stream, int length);

// Opens the audio device for 16-bit stereo at `rate`, with a buffer of
// `bufferFrames` frames or, refused, of `fallbackFrames`; it plays silence
// until the feed starts. `openedRate` is the device's own rate. False with
// what went wrong in `error` ("the audio device does not open (...)"); the
// device is then closed. The audio subsystem is the caller's to start.
bool openAudio(int rate, int bufferFrames, int fallbackFrames, int& openedRate, std::string& error);
// Hands the device its feed, called from then on for every buffer.
void startAudio(AudioFeed feed, void* data);
// Stops the feed and closes the device.
void closeAudio();

// The sound `name` of `folder` as 16-bit stereo frames at the opened
// device's rate (left, right, left...). False with what went wrong in
// `error`, naming the file ("Sounds/gun.wav is missing").
bool loadSound(const std::string& folder, const std::string& name, std::vector<Sint16>& frames,
               std::string& error);

// The key's name as the player sees it ("left shift"); "unknown key" when
// the key has none.
const char* keyName(int key);

} // namespace Platform

#endif
