// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundCheck.h"

#include "Common/RegularFile.h"
#include "NameHints.h"
#include "Report.h"
#include "Rules/SoundNames.h"
#include "Text/Tr.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The build renders the shipped sounds from recipes of this ending, which
// the game never reads.
const char* const kRecipeEnding = ".txt";
// Past this many, the sounds without a file are named in one finding.
constexpr std::size_t kMissingOneByOne = 3;

// The match is exact, case included. The pointer leads into the kSoundNames table, so nobody frees
// it; nullptr means that the game has no such sound.
const SoundName* soundNamed(const std::string& name) {
    const SoundName* end = std::end(kSoundNames);
    const SoundName* found = std::find_if(
        std::begin(kSoundNames), end, [&](const SoundName& sound) { return name == sound.name; });
    return found == end ? nullptr : found;
}

// The ending is compared with its dot and in exact case, so ".WAV" does not match ".wav".
bool isSoundEnding(const std::string& ending) {
    return std::any_of(std::begin(kSoundEndings), std::end(kSoundEndings),
                       [&](const char* e) { return ending == e; });
}

// Copies the table's names into strings, the form in which check hands them to didYouMean.
std::vector<std::string> allSoundNames() {
    std::vector<std::string> names;
    std::transform(std::begin(kSoundNames), std::end(kSoundNames), std::back_inserter(names),
                   [](const SoundName& sound) { return std::string(sound.name); });
    return names;
}

std::string headOf(const std::string& path, std::size_t size) {
    std::string head;
    RegularFile::Status status = RegularFile::Status::Missing;
    // The status is not passed on: callers judge by the bytes they get, and must test the size
    // before they index them.
    RegularFile::readAll(path, size, head, status);
    return head;
}

// The caller makes sure that four bytes follow at. The bytes 10 27 00 00 in hexadecimal give
// 0x2710, which is 10000.
unsigned long littleEndian32(const std::string& bytes, std::size_t at) {
    unsigned long value = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        // Without the cast to unsigned char, a byte above 127 could be negative and set all the
        // higher bits.
        value |= static_cast<unsigned long>(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
    }
    return value;
}

// Why SDL_mixer would not read the WAV file, or "" when it can: the RIFF
// WAVE frame, a format chunk and sound data.
std::string wavProblem(const std::string& path) {
    const std::string bytes = headOf(path, 1u << 16u);
    // Twelve bytes hold "RIFF", a size and "WAVE". The size in the middle is not looked at.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return tr("it is not a RIFF WAVE file");
    }
    bool format = false;
    std::size_t at = 12;
    // A chunk begins with 8 bytes, its name and its size, and both must lie within the bytes read.
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const unsigned long size = littleEndian32(bytes, at + 4);
        if (id == "fmt ") {
            format = true;
        } else if (id == "data") {
            // The format must have been seen by the time the data comes; the first data chunk
            // settles the answer either way, and later chunks are not looked at.
            if (!format) {
                return tr("its sound data comes before its format chunk");
            }
            return size == 0 ? tr("it holds no sound") : "";
        }
        // Steps over the chunk's 8-byte head, its content and the padding byte that follows an odd
        // size. From 12, a size of 16 leads to 36, and a size of 5 leads to 26.
        at += 8 + size + (size % 2);
    }
    return tr(format ? N_("it holds no sound data") : N_("it has no format chunk"));
}

// An Ogg Vorbis stream starts with a page whose first packet is Vorbis's
// identification header.
std::string oggProblem(const std::string& path) {
    // 512 bytes are enough for the longest case: 27 bytes of page header, up to 255 of segment
    // table and the 7 compared below make 289.
    const std::string bytes = headOf(path, 512);
    if (bytes.size() < 27 || bytes.compare(0, 4, "OggS") != 0) {
        return tr("it is not an Ogg file");
    }
    // Byte 26 of the page header counts the entries of the segment table, one byte each, and the
    // first packet follows that table. With one entry the packet starts at 28, and the file needs
    // at least 35 bytes.
    const std::size_t packet = 27 + static_cast<unsigned char>(bytes[26]);
    if (bytes.size() < packet + 7 || bytes.compare(packet, 7, "\x01vorbis") != 0) {
        return tr("it is an Ogg file without Vorbis sound");
    }
    return "";
}

} // namespace

SoundCheck::SoundCheck(std::string folder) : m_folder(std::move(folder)) {}

void SoundCheck::check(Report& report) const {
    std::error_code ec;
    if (!fs::is_directory(m_folder, ec)) {
        report.note(m_folder, 0,
                    tr("there is no sound folder: the game plays without its sounds, and says so "
                       "with one line on standard error"));
        return;
    }
    std::vector<fs::path> files;
    // Only files directly in the folder are taken; subfolders are not entered.
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder, ec)) {
        if (entry.is_regular_file(ec)) {
            files.push_back(entry.path());
        }
    }
    // A directory is listed in no set order, so sorting keeps the findings in the same order from
    // run to run.
    std::sort(files.begin(), files.end());
    // The game tries the endings in order: a WAV hides the OGG of its name.
    std::set<std::string> wavs;
    // Needs a pass of its own: in sorted order the .ogg of a name comes before its .wav, so the
    // main loop would judge the OGG before it had met the WAV.
    for (const fs::path& file : files) {
        if (file.extension().string() == kSoundEndings[0]) {
            wavs.insert(file.stem().string());
        }
    }
    std::set<std::string> found;
    const std::vector<std::string> names = allSoundNames();
    for (const fs::path& file : files) {
        const std::string stem = file.stem().string();
        const std::string ending = file.extension().string();
        const std::string path = file.string();
        // Recipes are passed over without a finding, as they may lie beside the sounds.
        if (ending == kRecipeEnding) {
            continue;
        }
        if (!isSoundEnding(ending)) {
            report.warning(path, 0,
                           tr("the game reads only sound files ending in .wav or .ogg: it never "
                              "plays this one") +
                               didYouMean(file.filename().string(),
                                          {stem + kSoundEndings[0], stem + kSoundEndings[1]}));
            continue;
        }
        const SoundName* sound = soundNamed(stem);
        if (sound == nullptr) {
            report.warning(path, 0,
                           trf("'%1' is no sound of the game: it never plays this file%2",
                               {stem, didYouMean(stem, names)}));
            continue;
        }
        // The hidden OGG is not opened to look for problems, and the WAV of the same name puts the
        // sound into found.
        if (ending == kSoundEndings[1] && wavs.count(stem) > 0) {
            report.warning(path, 0,
                           trf("never read: the game plays %1 when both are there",
                               {stem + kSoundEndings[0]}));
            continue;
        }
        // Entered before the content is looked at, so a file that cannot be read is told once, and
        // not again as missing.
        found.insert(stem);
        const std::string problem =
            ending == kSoundEndings[0] ? wavProblem(path) : oggProblem(path);
        if (!problem.empty()) {
            report.warning(path, 0,
                           trf("the game cannot read this sound (%1): that sound stays silent (%2)",
                               {problem, sound->what}));
        }
    }
    // One note takes the place of the list of missing sounds, which would otherwise name every
    // sound in the table.
    if (found.empty()) {
        report.note(m_folder, 0,
                    tr("the sound folder holds no .wav or .ogg file: the game plays without its "
                       "sounds"));
        return;
    }
    std::vector<const SoundName*> missing;
    for (const SoundName& sound : kSoundNames) {
        if (found.count(sound.name) == 0) {
            missing.push_back(&sound);
        }
    }
    // Three missing sounds give three warnings, each saying what stays silent; four give one
    // warning with the names in a row. With none missing, the loop does nothing.
    if (missing.size() <= kMissingOneByOne) {
        for (const SoundName* sound : missing) {
            report.warning(m_folder, 0,
                           trf("no %1 or %2: that sound stays silent (%3)",
                               {sound->name + std::string(kSoundEndings[0]),
                                sound->name + std::string(kSoundEndings[1]), sound->what}));
        }
        return;
    }
    std::string list;
    for (const SoundName* sound : missing) {
        list += (list.empty() ? "" : ", ") + std::string(sound->name);
    }
    report.warning(m_folder, 0,
                   trf("%1 of the game's %2 sounds have no .wav or .ogg file, and stay silent: %3",
                       {std::to_string(missing.size()), std::to_string(kSoundCount), list}));
}
