// SPDX-License-Identifier: GPL-3.0-or-later
// The library headers most test programs include, compiled once for all of
// them: parsed again in every test program they were a good part of its
// build. Only headers from outside the game, so that a test that forgets to
// include one of the game's headers still fails to build.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
