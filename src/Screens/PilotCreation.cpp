// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screens/PilotCreation.h"

#include "Common/AtomicFile.h"
#include "Common/Log.h"
#include "Common/TextFile.h"
#include "Control/Controls.h"
#include "Control/Input.h"
#include "Rules/HangarIndex.h"
#include "Rules/SaveNumbers.h"
#include "Score.h"
#include "Screens/TextColour.h"
#include "Text/Tr.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kConfirmKeys[] = {SDLK_RETURN, SDLK_KP_ENTER};

// Over the pilot panel (its rows are y 360 to 492 at x 50 and right of it),
// dark so that the panel below does not show through.
constexpr Sint16 kPanelX = 40;
constexpr Uint16 kPanelW = 560;
constexpr Uint16 kPanelH = 156;
constexpr int kPanelTopGap = 8;
constexpr Sint16 kTextX = 50;
constexpr int kRowStep = 12;

constexpr TextColour kPanelShade = {12, 12, 36, 255};

// The rows of panelLines.
constexpr std::size_t kTitleRow = 0;
constexpr std::size_t kRefusalRow = 5;

bool anyPressed(const Input& input, const int* begin, const int* end) {
    return std::any_of(begin, end, [&input](int key) { return input.getToucheInstant(key); });
}

// A name's alphabet: ASCII letters, digits, '-' and '_'.
bool isNameCharacter(Uint16 c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

bool fileExists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

const std::string kFolder = "Saves";
const std::string kIndexPath = kFolder + "/index.txt";

std::string savePathOf(const std::string& name) {
    return kFolder + "/" + name + ".txt";
}

// The index's lines, each ended by its line feed (a last line without one
// gets it, so that the name never joins it), then the name.
std::string indexWith(const std::vector<std::string>& pilots, const std::string& name) {
    std::string content;
    for (const std::string& line : pilots) {
        content += line + '\n';
    }
    return content + name + '\n';
}

} // namespace

const char* const PilotCreation::kTitle = N_("Nouveau pilote");
const char* const PilotCreation::kRules = N_("Lettres, chiffres, - et _ : de 1 a 16 caracteres.");
const char* const PilotCreation::kKeys =
    N_("ENTREE : creer    RETOUR ARRIERE : effacer    ECHAP : annuler");
const char* const PilotCreation::kTooShort = N_("Le nom doit avoir au moins un caractere.");
const char* const PilotCreation::kTaken = N_("Ce pilote existe deja.");
const char* const PilotCreation::kFileTaken = N_("Un profil de ce nom existe deja dans Saves.");
const char* const PilotCreation::kUnsafe = N_("Ce nom ne peut pas nommer un profil.");
const char* const PilotCreation::kUnwritable = N_("Impossible d'enregistrer ce pilote.");
const char* const PilotCreation::kRefusedCharacter = N_("Ce caractere ne va pas dans un nom.");

// Return comes last: the characters typed in the frame of a quick Return
// were typed before it, and belong to the name it confirms.
bool PilotCreation::update(const Controls& controls) {
    const Input& input = controls.input();
    if (input.getToucheInstant(SDLK_BACKSPACE) && !m_name.empty()) {
        m_name.pop_back();
        m_refusal.clear();
    }
    type(input);
    if (anyPressed(input, std::begin(kConfirmKeys), std::end(kConfirmKeys))) {
        confirm();
        return m_created.empty();
    }
    return true;
}

// A refused character is left out, not replaced by another, and said on the
// refusal row until the next good one.
void PilotCreation::type(const Input& input) {
    for (const Uint16 c : input.typedCharacters()) {
        if (!isNameCharacter(c)) {
            m_refusal = kRefusedCharacter;
        } else if (m_name.size() < kMaxNameLength) {
            m_name += static_cast<char>(c);
            m_refusal.clear();
        }
    }
}

void PilotCreation::confirm() {
    m_refusal = refusalOf(m_name);
    if (!m_refusal.empty()) {
        return;
    }
    std::string why;
    if (!create(m_name, why)) {
        m_refusal = kUnwritable;
        Log::line(trf("new pilot %1: not created (%2)", {m_name, why}));
        return;
    }
    m_created = m_name;
    Log::line(trf("new pilot %1: created in %2", {m_name, kFolder}));
}

std::string PilotCreation::refusalOf(const std::string& name) const {
    if (name.empty()) {
        return kTooShort;
    }
    if (!isSafePilotName(name)) {
        return kUnsafe;
    }
    const std::vector<std::string> pilots = HangarIndex::readIndexFile(kIndexPath);
    if (std::find(pilots.begin(), pilots.end(), name) != pilots.end()) {
        return kTaken;
    }
    // A save of that name outside the index is some player's profile still.
    if (fileExists(savePathOf(name))) {
        return kFileTaken;
    }
    return {};
}

// The save first: an index line whose save is missing would show a pilot
// with the profile of the one shown before it. The save is the profile's own,
// so a new pilot's values are those of a profile that has read no file.
bool PilotCreation::create(const std::string& name, std::string& why) const {
    const std::string savePath = savePathOf(name);
    Score pilot;
    pilot.load(name);
    pilot.save();
    if (!fileExists(savePath)) {
        why = tr("its save file cannot be written");
        return false;
    }
    if (!replaceFile(kIndexPath, indexWith(HangarIndex::readIndexFile(kIndexPath), name), why,
                     MissingFolders::Refuse)) {
        unlink(savePath.c_str());
        return false;
    }
    return true;
}

std::vector<std::string> PilotCreation::panelLines() const {
    return {tr(kTitle), trf("Nom : %1_", {m_name}), tr(kRules), tr(kKeys),
            "",         tr(m_refusal.c_str())};
}

void PilotCreation::draw(SDL_Surface* screen) const {
    const int top = screen->h / 2;
    fillPanel(screen, SDL_Rect{kPanelX, static_cast<Sint16>(top - kPanelTopGap), kPanelW, kPanelH},
              kPanelShade);
    const std::vector<std::string> lines = panelLines();
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const TextColour& colour = row == kTitleRow     ? kYellowText
                                   : row == kRefusalRow ? kRedText
                                                        : kWhiteText;
        const auto y = static_cast<Sint16>(top + kRowStep * static_cast<int>(row));
        drawText(screen, kTextX, y, lines[row], colour);
    }
}
