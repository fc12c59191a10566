// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screens/PilotCreation.h"

#include "Common/AtomicFile.h"
#include "Control/Controls.h"
#include "Control/Input.h"
#include "Common/Log.h"
#include "Rules/SaveNumbers.h"
#include "Score.h"
#include "Screens/TextColour.h"
#include "Common/TextFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>

namespace {

// The keys that type a character of a name, without and with Shift (or Caps
// Lock). Underscore is Shift and minus on most layouts, a key of its own on
// some; the keypad types digits and minus whatever the layout.
struct TypedKey {
    int key;
    char plain;
    char shifted;
};

constexpr TypedKey kPunctuation[] = {
    {SDLK_MINUS, '-', '_'}, {SDLK_UNDERSCORE, '_', '_'}, {SDLK_KP_MINUS, '-', '-'},
    {SDLK_KP0, '0', '0'},   {SDLK_KP1, '1', '1'},        {SDLK_KP2, '2', '2'},
    {SDLK_KP3, '3', '3'},   {SDLK_KP4, '4', '4'},        {SDLK_KP5, '5', '5'},
    {SDLK_KP6, '6', '6'},   {SDLK_KP7, '7', '7'},        {SDLK_KP8, '8', '8'},
    {SDLK_KP9, '9', '9'},
};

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

bool shiftHeld(const Input& input) {
    const bool shift = input.getToucheHeld(SDLK_LSHIFT) || input.getToucheHeld(SDLK_RSHIFT);
    // SDL holds Caps Lock down for as long as it is on.
    return shift != input.getToucheHeld(SDLK_CAPSLOCK);
}

bool anyPressed(const Input& input, const int* begin, const int* end) {
    return std::any_of(begin, end, [&input](int key) { return input.getToucheInstant(key); });
}

// The characters typed in one frame: letters, then digits, then the rest.
// Keys pressed in the same frame come in this order, not the order of the
// presses; at the hangar's 60 frames a second a player types one at a time.
std::string typedThisFrame(const Input& input) {
    const bool shift = shiftHeld(input);
    std::string typed;
    for (int key = SDLK_a; key <= SDLK_z; ++key) {
        if (input.getToucheInstant(key)) {
            const char letter = static_cast<char>('a' + (key - SDLK_a));
            typed += shift ? static_cast<char>(letter - 'a' + 'A') : letter;
        }
    }
    for (int key = SDLK_0; key <= SDLK_9; ++key) {
        if (input.getToucheInstant(key)) {
            typed += static_cast<char>('0' + (key - SDLK_0));
        }
    }
    for (const TypedKey& entry : kPunctuation) {
        if (input.getToucheInstant(entry.key)) {
            typed += shift ? entry.shifted : entry.plain;
        }
    }
    return typed;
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

const char* const PilotCreation::kTitle = "Nouveau pilote";
const char* const PilotCreation::kRules = "Lettres, chiffres, - et _ : de 1 a 16 caracteres.";
const char* const PilotCreation::kKeys =
    "ENTREE : creer    RETOUR ARRIERE : effacer    ECHAP : annuler";
const char* const PilotCreation::kTooShort = "Le nom doit avoir au moins un caractere.";
const char* const PilotCreation::kTaken = "Ce pilote existe deja.";
const char* const PilotCreation::kFileTaken = "Un profil de ce nom existe deja dans Saves.";
const char* const PilotCreation::kUnsafe = "Ce nom ne peut pas nommer un profil.";
const char* const PilotCreation::kUnwritable = "Impossible d'enregistrer ce pilote.";

bool PilotCreation::update(const Controls& controls) {
    const Input& input = controls.input();
    if (anyPressed(input, std::begin(kConfirmKeys), std::end(kConfirmKeys))) {
        confirm();
        return m_created.empty();
    }
    if (input.getToucheInstant(SDLK_BACKSPACE) && !m_name.empty()) {
        m_name.pop_back();
        m_refusal.clear();
    }
    type(input);
    return true;
}

void PilotCreation::type(const Input& input) {
    for (const char c : typedThisFrame(input)) {
        if (m_name.size() < kMaxNameLength) {
            m_name += c;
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
        Log::line("new pilot " + m_name + ": not created (" + why + ")");
        return;
    }
    m_created = m_name;
    Log::line("new pilot " + m_name + ": created in " + kFolder);
}

std::string PilotCreation::refusalOf(const std::string& name) const {
    if (name.empty()) {
        return kTooShort;
    }
    if (!isSafePilotName(name)) {
        return kUnsafe;
    }
    const std::vector<std::string> pilots = readLines(kIndexPath);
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
        why = "its save file cannot be written";
        return false;
    }
    if (!replaceFile(kIndexPath, indexWith(readLines(kIndexPath), name), why,
                     MissingFolders::Refuse)) {
        unlink(savePath.c_str());
        return false;
    }
    return true;
}

std::vector<std::string> PilotCreation::panelLines() const {
    return {kTitle, std::string("Nom : ") + m_name + "_", kRules, kKeys, "", m_refusal};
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
