// SPDX-License-Identifier: GPL-3.0-or-later
#include "Score.h"

#include "Common/AtomicFile.h"
#include "Common/FolderLock.h"
#include "Common/Log.h"
#include "Rules/GameLimits.h"
#include "Rules/LootTable.h"
#include "Rules/SaveNumbers.h"
#include "Rules/WeaponTable.h"
#include "Text/Tr.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <limits>
#include <vector>

namespace {

constexpr Uint32 kNewPilotCpu = 40;
constexpr int kWeaponCount = kWeaponIdCount;

const std::string kSavesFolder = "Saves";

std::string savePathOf(const std::string& name) {
    return kSavesFolder + "/" + name + ".txt";
}

// A count that stops at the largest value it can hold.
Uint32 sumSaturated(Uint32 value, Uint32 add) {
    const Uint32 room = std::numeric_limits<Uint32>::max() - value;
    return add > room ? std::numeric_limits<Uint32>::max() : value + add;
}

// What a symbolic link names, as it is written in the link.
std::string linkTarget(const std::string& path) {
    std::vector<char> target(4096);
    const ssize_t length = readlink(path.c_str(), target.data(), target.size());
    if (length < 0) {
        return std::strerror(errno);
    }
    return std::string(target.data(), static_cast<std::size_t>(length));
}

const char* const kLeftAsItIs = N_("; not saved, the file stays as it is");

// A name the game refuses for a save file, shown with its NUL bytes as '?'.
void reportUnsafeName(const std::string& name) {
    std::string shown;
    for (char c : name) {
        shown += (c == '\0') ? '?' : c;
    }
    std::cout << trf("Nom de pilote invalide, profil ni lu ni enregistré : \"%1\"", {shown})
              << std::endl;
}

} // namespace

Score::Score()
    : m_name("Unloaded"), m_cpuLoad(kNewPilotCpu), m_winNumber(0), m_hasShield(false),
      m_hasWeapon() {
    m_hasWeapon[kStartingWeapon] = true;
}

Score::~Score() = default;

// cppcheck-suppress passedByValue
void Score::load(std::string name) {
    m_name = name;
    m_fault = SaveFault();
    m_filedWins = m_winNumber;
    if (!isSafePilotName(name)) {
        reportUnsafeName(name);
        return;
    }
    // Reading stops at the first value that cannot be read; every later
    // field keeps what it had.
    const SaveReading reading = readSaveFile(savePath());
    for (std::size_t k = 0; k < reading.count; ++k) {
        takeValue(k, reading.values[k]);
    }
    m_fault = reading.fault;
    m_filedWins = m_winNumber;
}

void Score::takeValue(std::size_t k, Uint32 value) {
    if (k == 0) {
        m_cpuLoad = value;
    } else if (k == 1) {
        m_winNumber = value;
    } else if (k == kSaveCounterCount) {
        m_hasShield = value != 0;
    } else {
        m_hasWeapon[k - kSaveCounterCount] = value != 0;
    }
}

std::string Score::savePath() const {
    return savePathOf(m_name);
}

void Score::save() {
    if (!isSafePilotName(m_name)) {
        reportUnsafeName(m_name);
        return;
    }
    if (m_keepProgress) {
        saveKeepingProgress();
        return;
    }
    writeSave();
}

// Under the lock of the Saves folder, so that another game's save cannot
// come between the reading of the file and the writing of the merge.
void Score::saveKeepingProgress() {
    if (!readable()) {
        Log::line(describeFault(savePath(), m_fault) + tr(kLeftAsItIs));
        return;
    }
    const FolderLock lock(kSavesFolder);
    SaveReading onDisk;
    std::string why;
    if (!readBeforeSaving(onDisk, why)) {
        Log::line(why);
        return;
    }
    mergeWith(onDisk);
    if (writeSave()) {
        m_filedWins = m_winNumber;
    }
}

// A link is written through only to a whole pilot's save: anything else it
// names (a dotfile, a folder, nothing) may lie anywhere and is no save.
bool Score::readBeforeSaving(SaveReading& onDisk, std::string& why) const {
    const std::string chemin = savePath();
    struct stat info {};
    if (lstat(chemin.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return true;
        }
        why = trf("%1: cannot be looked at (%2)", {chemin, std::strerror(errno)}) + tr(kLeftAsItIs);
        return false;
    }
    onDisk = readSaveFile(chemin);
    if (S_ISLNK(info.st_mode) && !onDisk.whole()) {
        why = trf("%1: a link to %2, which is not a pilot's save; not saved, nothing is written "
                  "through it",
                  {chemin, linkTarget(chemin)});
        return false;
    }
    if (!onDisk.readable()) {
        why = describeFault(chemin, onDisk.fault) + tr(kLeftAsItIs);
        return false;
    }
    return true;
}

void Score::mergeWith(const SaveReading& onDisk) {
    const Uint32 wonHere = m_winNumber >= m_filedWins ? m_winNumber - m_filedWins : 0;
    for (std::size_t k = 0; k < onDisk.count; ++k) {
        const Uint32 filed = onDisk.values[k];
        if (k == 0) {
            m_cpuLoad = std::max(m_cpuLoad, filed);
        } else if (k == 1) {
            m_winNumber = sumSaturated(filed, wonHere);
        } else if (filed != 0) {
            takeValue(k, filed);
        }
    }
}

// Through the game's one writer: an interrupted save leaves either the old
// profile or the new one, whole, and two games saving the same pilot at once
// never write into the same temporary file.
bool Score::writeSave() {
    const std::string chemin = savePath();
    std::string content = std::to_string(m_cpuLoad) + "\n" + std::to_string(m_winNumber) + "\n" +
                          (m_hasShield ? "1" : "0") + "\n";
    for (int id = 1; id < kWeaponCount; ++id) {
        content += m_hasWeapon[id] ? "1\n" : "0\n";
    }
    std::string why;
    if (!replaceFile(chemin, content, why, MissingFolders::Refuse)) {
        std::cout << trf("Impossible d'enregistrer le profil du pilote %1.", {m_name}) << std::endl;
        return false;
    }
    return true;
}

std::string Score::getName() {
    return m_name;
}
Uint32 Score::getCpuLoad() {
    return m_cpuLoad;
}
Uint32 Score::getWinNumber() {
    return m_winNumber;
}
bool Score::hasShield() {
    return m_hasShield;
}

bool Score::hasWeapon(int weapId) {
    return weapId >= 0 && weapId < kWeaponCount && m_hasWeapon[weapId];
}

// The game program's count stops at its largest value; a profile as it
// always was counts on in unsigned 32-bit arithmetic.
void Score::addVictory() {
    m_winNumber = m_keepProgress ? sumSaturated(m_winNumber, 1) : m_winNumber + 1;
}

// cppcheck-suppress passedByValue
void Score::giveLoot(std::string planet) {
    const Loot* loot = lootOf(planet);
    if (loot != nullptr) {
        grantLoot(*loot);
    }
}

void Score::grantLoot(const Loot& loot) {
    switch (loot.kind) {
    case LootKind::Weapon:
        m_hasWeapon[loot.value] = true;
        break;
    case LootKind::Shield:
        m_hasShield = true;
        break;
    case LootKind::Cpu:
        if (m_cpuLoad < loot.value) {
            m_cpuLoad = loot.value;
        }
        break;
    }
}
