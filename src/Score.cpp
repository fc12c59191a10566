// SPDX-License-Identifier: GPL-3.0-or-later
#include "Score.h"

#include "Common/AtomicFile.h"
#include "Rules/GameLimits.h"
#include "Rules/LootTable.h"
#include "Rules/SaveNumbers.h"
#include "Rules/WeaponTable.h"

#include <fstream>
#include <iostream>

namespace {

constexpr Uint32 kNewPilotCpu = 40;
constexpr int kWeaponCount = kWeaponIdCount;

std::string savePath(const std::string& name) {
    return "Saves/" + name + ".txt";
}

// A name the game refuses for a save file, shown with its NUL bytes as '?'.
void reportUnsafeName(const std::string& name) {
    std::string shown;
    for (char c : name) {
        shown += (c == '\0') ? '?' : c;
    }
    std::cout << "Nom de pilote invalide, profil ni lu ni enregistré : \"" << shown << "\""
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
    if (!isSafePilotName(name)) {
        reportUnsafeName(name);
        return;
    }
    std::ifstream loadStream(savePath(name));
    std::string token;
    // Reading stops at the first value that cannot be read; every later
    // field keeps what it had.
    if (!(loadStream >> token) || !parseUint32(token, m_cpuLoad)) {
        return;
    }
    if (!(loadStream >> token) || !parseUint32(token, m_winNumber)) {
        return;
    }
    if (!(loadStream >> token) || !parseFlag(token, m_hasShield)) {
        return;
    }
    for (int id = 1; id < kWeaponCount; ++id) {
        if (!(loadStream >> token) || !parseFlag(token, m_hasWeapon[id])) {
            return;
        }
    }
}

void Score::save() {
    if (!isSafePilotName(m_name)) {
        reportUnsafeName(m_name);
        return;
    }
    // Through the game's one writer: an interrupted save leaves either the
    // old profile or the new one, whole, and two games saving the same pilot
    // at once never write into the same temporary file.
    const std::string chemin = savePath(m_name);
    std::string content = std::to_string(m_cpuLoad) + "\n" + std::to_string(m_winNumber) + "\n" +
                          (m_hasShield ? "1" : "0") + "\n";
    for (int id = 1; id < kWeaponCount; ++id) {
        content += m_hasWeapon[id] ? "1\n" : "0\n";
    }
    std::string why;
    if (!replaceFile(chemin, content, why, MissingFolders::Refuse)) {
        std::cout << "Impossible d'enregistrer le profil du pilote " << m_name << "." << std::endl;
    }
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

void Score::addVictory() {
    ++m_winNumber;
}

// cppcheck-suppress passedByValue
void Score::giveLoot(std::string planet) {
    const Loot* loot = lootOf(planet);
    if (loot == nullptr) {
        return;
    }
    switch (loot->kind) {
    case LootKind::Weapon:
        m_hasWeapon[loot->value] = true;
        break;
    case LootKind::Shield:
        m_hasShield = true;
        break;
    case LootKind::Cpu:
        if (m_cpuLoad < loot->value) {
            m_cpuLoad = loot->value;
        }
        break;
    }
}
