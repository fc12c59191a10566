// Entry point: the command line read, the settings loaded, one game object,
// set up, run, and a last line on the way out.

#include "Display/VideoDriver.h"
#include "Game.h"
#include "Settings/Options.h"
#include "Settings/Settings.h"

#include <iostream>

int main(int argc, char** argv) {
    const CommandLine command = parseCommandLine(argc, argv, KORVATH_VERSION);
    if (!command.play) {
        std::cout << command.output << std::flush;
        std::cerr << command.errors << std::flush;
        return command.status;
    }
    // Declared before the game, so that it outlives the game that writes it.
    Settings settings;
    const std::string& chosen = command.options.settingsPath;
    settings.load(chosen.empty() ? Settings::defaultPath() : chosen);
    settings.applyOptions(command.options);

    refuseTextModeVideo();
    Game myGame;
    myGame.configure(settings, !command.options.mute);
    if (!myGame.init()) {
        return 1;
    }
    myGame.run();
    std::cout << "Programme terminé." << std::endl;
    return 0;
}
