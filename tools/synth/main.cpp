// SPDX-License-Identifier: GPL-3.0-or-later
// korvath-synth: renders one sound recipe to a WAV file at build time, or
// checks that the recipes folder holds one recipe for every sound the game
// plays. A mistake is printed as "file:line: what" and fails the build.

#include "RecipeReader.h"
#include "Rules/SoundNames.h"
#include "Synth.h"
#include "WavWriter.h"

#include <dirent.h>

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

namespace {

int complain(const std::string& where, const std::string& what) {
    std::cerr << where << ": " << what << std::endl;
    return 1;
}

int render(const std::string& recipePath, const std::string& wavPath) {
    std::ifstream file(recipePath, std::ios::binary);
    if (!file) {
        return complain(recipePath, "cannot be read");
    }
    std::ostringstream text;
    text << file.rdbuf();
    Recipe recipe;
    RecipeError error;
    RecipeReader reader;
    if (!reader.read(text.str(), recipe, error)) {
        const std::string where =
            error.line > 0 ? recipePath + ":" + std::to_string(error.line) : recipePath;
        return complain(where, error.message);
    }
    std::vector<std::int16_t> samples;
    std::string why;
    Synth synth;
    if (!synth.render(recipe, samples, why)) {
        return complain(recipePath, why);
    }
    if (!WavWriter::write(wavPath, samples, recipe.rate)) {
        return complain(wavPath, "cannot be written");
    }
    return 0;
}

std::string recipePath(const std::string& folder, const std::string& name) {
    std::string path = folder;
    path += "/";
    path += name;
    path += ".txt";
    return path;
}

// Every sound of the game has its recipe, and every recipe is a sound of the game.
int checkNames(const std::string& folder) {
    std::set<std::string> recipes;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return complain(folder, "is not a folder of recipes");
    }
    for (const dirent* entry = readdir(dir); entry != nullptr; entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) {
            recipes.insert(name.substr(0, name.size() - 4));
        }
    }
    closedir(dir);
    int status = 0;
    for (const SoundName& sound : kSoundNames) {
        if (recipes.erase(sound.name) == 0) {
            status = complain(recipePath(folder, sound.name), "is missing: the game plays it");
        }
    }
    for (const std::string& unknown : recipes) {
        complain(recipePath(folder, unknown), "is not a sound the game plays");
    }
    return recipes.empty() ? status : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--names") {
        return checkNames(argv[2]);
    }
    if (argc != 3) {
        std::cerr << "usage: korvath-synth RECIPE.txt OUT.wav | korvath-synth --names FOLDER"
                  << std::endl;
        return 2;
    }
    return render(argv[1], argv[2]);
}
