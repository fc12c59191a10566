// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TESTS_PROGRAMGAME_H
#define KORVATH_TESTS_PROGRAMGAME_H

// The game as the game program builds it, for the tests of what the program
// adds to the designed game: its settings read from a file of the working
// folder, the replay recorder following its missions, and the game
// configured with them, in that order, as the program does. The pad is the
// tests' joystick seam (none unless a test plugs one in). Sound is closed
// unless asked for; then it plays on SDL's disk driver into a file of the
// working folder, so that nothing needs a sound card.

#include "Game.h"
#include "Replay/ReplayRecorder.h"
#include "Settings/Settings.h"

#include <memory>
#include <string>

class ProgramGame {
public:
    struct Setup {
        std::string settingsLines; // the settings file's text
        bool sound = false;        // sound on SDL's disk driver
    };

    ProgramGame() : ProgramGame(Setup{}) {}
    explicit ProgramGame(const Setup& setup);
    ~ProgramGame();

    Game& game() { return *m_game; }
    Settings& settings() { return m_settings; }
    ReplayRecorder& recorder() { return *m_recorder; }

    ProgramGame(const ProgramGame&) = delete;
    ProgramGame& operator=(const ProgramGame&) = delete;

private:
    // Declared first, so that it outlives the game that writes it.
    Settings m_settings;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<ReplayRecorder> m_recorder;
    bool m_sound;
};

// A game built as the program builds it, or one never configured: the tests
// that hold an addition against the designed game build both the same way.
class EitherGame {
public:
    explicit EitherGame(bool configured, const ProgramGame::Setup& setup = {});

    Game& game() { return m_program ? m_program->game() : *m_designed; }
    bool configured() const { return m_program != nullptr; }

private:
    std::unique_ptr<ProgramGame> m_program;
    std::unique_ptr<Game> m_designed;
};

#endif
