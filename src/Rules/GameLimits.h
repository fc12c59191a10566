// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_GAMELIMITS_H
#define KORVATH_RULES_GAMELIMITS_H

// The game's fixed numbers that the data in its files is measured against,
// kept once: the game plays by them, and korvath-check holds a modder's data
// folder against the very same values.

#include <cstddef>
#include <cstdint>
#include <limits>

// The window, in pixels.
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;

// Wave positions are fixed numbers of the playing area, not read from the
// window: a ship's top edge is at its position percent of this height.
constexpr int kPlacementHeight = 720;

// A mission runs at most one frame every this many milliseconds: 62.5
// frames a second, the pace of every speed counted in pixels a frame.
constexpr int kFrameMilliseconds = 16;
// An enemy ship flies this many pixels to the right a frame, all of them
// alike: a wave's delay in pixels is a delay in frames.
constexpr std::uint16_t kFoeSpeed = 1;

// A ship cell is a square of this many pixels.
constexpr std::int16_t kCellPixels = 8;
// Sizes in pixels are 16-bit: a shape must stay below 8192 columns and rows.
constexpr std::uint16_t kMaxShapeSide = 8191;

// Each shield cell "()" adds this many points to a 16-bit shield, which
// therefore holds the points of so many cells and no more.
constexpr std::uint16_t kShieldPerCell = 3000;
constexpr std::size_t kMaxShieldCells = std::numeric_limits<std::uint16_t>::max() / kShieldPerCell;

// The wave character is one byte, '0' + the wave number. Past this wave it
// would wrap to a NUL and then to '/', '.' and the like in the file name, so
// no wave file is looked for beyond it.
constexpr std::uint16_t kLastWave = 255 - '0';
// Every record brings a ship of its own, with its grids: a wave file of a
// million lines would be a million ships. No wave holds more than this; the
// records after it are left unread, with one line on standard output.
constexpr std::size_t kMaxFoesPerWave = 1000;

// The practice level: winning it counts no victory and grants no loot.
constexpr const char* kPracticePlanet = "Tutoriel";
// Every new pilot owns this weapon, the Gun, from the start.
constexpr int kStartingWeapon = 1;

#endif
