// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point: the command line read, the settings loaded, one game object,
// set up, run with every mission recorded, and a last line on the way out;
// or a replay file shown or verified, or a test flight flown, instead.

#include "App/FrameExitGuard.h"
#include "App/FrameLoop.h"
#include "App/HangUp.h"
#include "App/InterruptedWrites.h"
#include "App/ModListing.h"
#include "App/ReplayRun.h"
#include "App/ScoreList.h"
#include "App/TestFlight.h"
#include "Display/VideoDriver.h"
#include "Game.h"
#include "Replay/ReplayRecorder.h"
#include "Settings/Options.h"
#include "Settings/Settings.h"
#include "Text/Language.h"
#include "Text/Tr.h"

#include <cstddef>
#include <cstdlib>
#include <iostream>

#ifdef KORVATH_WINDOW_ICON
// The icon the build paints, carried by the program for its window.
extern const unsigned char kKorvathIconBmp[];
extern const std::size_t kKorvathIconBmpSize;
#endif

int main(int argc, char** argv) {
    // The command line's own answers (help, errors) already in the language
    // it asks for; the settings' language comes with the game's set-up.
    if (const std::optional<Language::Choice> asked = askedLanguage(argc, argv)) {
        Language::choose(*asked);
    }
    const CommandLine command = parseCommandLine(argc, argv, KORVATH_VERSION);
    if (!command.play) {
        // The game's standard output holds its own lines only: what the
        // options answer goes to standard error, as every later message does.
        std::cerr << command.output << command.errors << std::flush;
        return command.status;
    }
    if (command.options.listMods) {
        // Beside the help's answers, on standard error.
        std::cerr << modListing() << std::flush;
        return 0;
    }
    takeHangUpAsTerminate();
    if (command.options.verify) {
        // No window and no sound: a check runs anywhere, as fast as it can.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return verifyReplay(command.options.replayPath);
    }
    if (command.options.scores) {
        // Each recording is verified as --verify does: no window, no sound.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Beside the help's answers, on standard error, as the reasons a
        // row does not verify are.
        return listScores(std::cerr);
    }
    // Declared before the game, so that it outlives the game that writes it.
    Settings settings;
    const std::string& chosen = command.options.settingsPath;
    settings.load(chosen.empty() ? Settings::defaultPath() : chosen);
    settings.applyOptions(command.options);
    Language::choose(settings.language());

    refuseTextModeVideo();
    if (!command.options.replayPath.empty()) {
#ifdef KORVATH_WINDOW_ICON
        return watchReplay(command.options.replayPath, settings, !command.options.mute,
                           kKorvathIconBmp, kKorvathIconBmpSize);
#else
        return watchReplay(command.options.replayPath, settings, !command.options.mute);
#endif
    }
    removeInterruptedWrites(settings.path());
    if (!command.options.flyPlanet.empty()) {
#ifdef KORVATH_WINDOW_ICON
        return flyMission(command.options, settings, !command.options.mute, KORVATH_VERSION,
                          kKorvathIconBmp, kKorvathIconBmpSize);
#else
        return flyMission(command.options, settings, !command.options.mute, KORVATH_VERSION);
#endif
    }
    Game myGame;
    ReplayRecorder recorder(myGame.world(), KORVATH_VERSION);
    myGame.setMissionTap(&recorder);
    myGame.addListener(&recorder);
    myGame.configure(settings, !command.options.mute);
#ifdef KORVATH_WINDOW_ICON
    myGame.setWindowIcon(kKorvathIconBmp, kKorvathIconBmpSize);
#endif
    if (!myGame.init()) {
        return 1;
    }
    // The main cycle a frame at a time, each frame waited out as its
    // screen paces: the same steps a browser page takes from its callback.
    FrameLoop loop(myGame);
    {
        const FrameExitGuard guard;
        while (loop.step()) {
            loop.waitOutFrame();
        }
    }
    std::cout << tr("Programme terminé.") << std::endl;
    return 0;
}
