// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramGame.h"

#include "TestSupport.h"

#include <cstdlib>

// The order matters: the sound driver is chosen through the environment before a Game exists to
// open it, and the recorder needs the game's world. The game gets the recorder as a raw pointer,
// so this object keeps both.
ProgramGame::ProgramGame(const Setup& setup) : m_sound(setup.sound) {
    writeFile("settings.txt", setup.settingsLines);
    m_settings.load("settings.txt");
    if (m_sound) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "audio.raw", 1);
    }
    m_game = std::make_unique<Game>();
    m_recorder = std::make_unique<ReplayRecorder>(m_game->world(), "test");
    m_game->setMissionTap(m_recorder.get());
    m_game->addListener(m_recorder.get());
    m_game->configure(m_settings, m_sound);
}

// The recorder goes before the game it follows, as in the program.
ProgramGame::~ProgramGame() {
    m_recorder.reset();
    m_game.reset();
    if (m_sound) {
        // The environment outlives this object, so later tests would otherwise inherit the disk
        // driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
}

// Exactly one pointer is filled; game() and configured() rely on it.
EitherGame::EitherGame(bool configured, const ProgramGame::Setup& setup) {
    if (configured) {
        m_program = std::make_unique<ProgramGame>(setup);
    } else {
        m_designed = std::make_unique<Game>();
    }
}
