// Entry point: one game object, set up, run, and a last line on the way out.

#include "Game.h"

#include <iostream>

int main(int /*argc*/, char** /*argv*/) {
    Game myGame;
    if (!myGame.init()) {
        return 1;
    }
    myGame.run();
    std::cout << "Programme terminé." << std::endl;
    return 0;
}
