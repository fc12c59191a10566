// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hangar/FlightCheck.h"

#include "Rules/ModFiles.h"
#include "Rules/WaveReader.h"
#include "SpaceShip.h"
#include "Text/Tr.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// A file as a reader finds it: there or not, and readable or not (a folder,
// or one the player may not open).
enum class FileState { Missing, Unreadable, Readable };

// Missing also covers a path whose status can't be read at all: the lookup then yields a status
// that exists() takes as absent.
FileState probe(const std::string& path) {
    std::error_code error;
    // The error_code form reports a failed lookup instead of throwing, and links are followed, so
    // a link to a regular file counts as one.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        return FileState::Missing;
    }
    if (!std::filesystem::is_regular_file(status)) {
        return FileState::Unreadable;
    }
    // Permission is tested by really opening the file; the stream closes itself on return.
    const std::ifstream in(path);
    return in.is_open() ? FileState::Readable : FileState::Unreadable;
}

// Readable gives an empty string, which callers take as no fault.
std::string fileFault(FileState state, const std::string& path) {
    switch (state) {
    case FileState::Missing:
        return trf("Fichier introuvable : %1", {path});
    case FileState::Unreadable:
        return trf("Fichier illisible : %1", {path});
    case FileState::Readable:
        break;
    }
    return {};
}

} // namespace

// The path serves only the file test and the messages; the shape tests look at loaded, which must
// already hold the ship read from that path.
std::string shipFault(const std::string& path, SpaceShip& loaded) {
    std::string unreadable = fileFault(probe(path), path);
    if (!unreadable.empty()) {
        return unreadable;
    }
    // Tested before the heart, so cellAt is never asked for a cell of an empty shape.
    if (loaded.getShH() == 0 || loaded.getShW() == 0) {
        return trf("Forme vide : %1", {path});
    }
    // Without an 'm' the heart falls on a corner cell: dead from the start
    // when that cell is blank, else a heart the modder never drew.
    if (!loaded.getIsAlive() || loaded.cellAt(loaded.getHeartY(), loaded.getHeartX()) != 'm') {
        return trf("Pas de coeur : %1", {path});
    }
    return {};
}

std::string planetFault(const std::string& planet, const ModFiles* files) {
    // An empty name would otherwise make "Levels//", which is the Levels folder itself.
    if (planet.empty()) {
        return tr("Pas de nom de planete");
    }
    return waveFault(planet, 1, files);
}

std::string waveFault(const std::string& planet, Uint16 wave, const ModFiles* files) {
    const std::string folder =
        files != nullptr ? files->planetFolder(planet) : "Levels/" + planet + "/";
    std::error_code error;
    // Tested before the file, so a planet missing altogether is told by its folder.
    if (!std::filesystem::is_directory(folder, error)) {
        return trf("Dossier introuvable : %1", {folder});
    }
    const std::string path = files != nullptr
                                 ? files->wavePath(planet, static_cast<char>('0' + wave))
                                 : waveFilePath(planet, wave);
    std::string unreadable = fileFault(probe(path), path);
    if (!unreadable.empty()) {
        return unreadable;
    }
    if (WaveReader::readFile(path).records.empty()) {
        return trf("Vague vide : %1", {path});
    }
    return {};
}

std::string waveFilePath(const std::string& planet, Uint16 wave) {
    // The sum is an int, cast back to one character: planet X, wave 3 gives "Levels/X/w_3.txt".
    return "Levels/" + planet + "/w_" + static_cast<char>('0' + wave) + ".txt";
}

void dropLineEndReturns(std::vector<std::string>& lines) {
    for (std::string& line : lines) {
        // back() on an empty string is undefined, hence the first test.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
    }
}
