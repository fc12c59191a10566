// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screens/HelpOverlay.h"

#include "Control/Bindings.h"
#include "Control/Controls.h"
#include "Platform/Platform.h"
#include "Rules/WeaponTable.h"
#include "Screens/ActionLabels.h"
#include "Screens/PilotCreation.h"
#include "Screens/TextColour.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

namespace {

// A panel over most of the window, two columns of 8-pixel text in it.
constexpr Sint16 kPanelX = 80;
constexpr Sint16 kPanelY = 30;
constexpr Uint16 kPanelW = 1120;
constexpr Uint16 kPanelH = 660;
constexpr Sint16 kLeftColumn = 100;
constexpr Sint16 kRightColumn = 660;
constexpr int kColumnChars = 65;
constexpr int kTitleY = 44;
constexpr int kFirstRowY = 68;
constexpr int kRowStep = 11;
constexpr int kSectionGap = 7;
constexpr int kCloseY = 668;
constexpr int kCharWidth = 8;

constexpr TextColour kPanelShade = {10, 10, 30, 255};
constexpr const char* kReplaysFolder = "Replays";

// A control of a section, by the name the screens give it unless the
// section names it its own way.
struct ControlEntry {
    Action action;
    const char* label = nullptr;
};

constexpr ControlEntry kHangarControls[] = {
    {Action::Launch},        {Action::NextShip},
    {Action::PreviousShip},  {Action::NextPilot},
    {Action::PreviousPilot}, {Action::NextLevel},
    {Action::PreviousLevel}, {Action::PointForward},
    {Action::PointBack},     {Action::Leave, "Quitter le jeu"},
    {Action::NewPilot},      {Action::Reload},
    {Action::Options},
};

constexpr ControlEntry kSteeringControls[] = {
    {Action::SteerUp},
    {Action::SteerDown},
};

constexpr ControlEntry kMissionControls[] = {
    {Action::FireAll},
    {Action::Pause},
    {Action::Options, "Options (en pause)"},
    {Action::Leave, "Rentrer a la base"},
    {Action::Continue, "Apres GAME OVER, reprendre la vague"},
};

constexpr ControlEntry kEverywhereControls[] = {
    {Action::Help},
    {Action::Mute},
    {Action::Fullscreen},
};

struct MouseButtonName {
    int button;
    const char* name;
};

constexpr MouseButtonName kMouseButtons[] = {
    {SDL_BUTTON_LEFT, "clic gauche"},      {SDL_BUTTON_MIDDLE, "clic milieu"},
    {SDL_BUTTON_RIGHT, "clic droit"},      {SDL_BUTTON_WHEELUP, "molette haut"},
    {SDL_BUTTON_WHEELDOWN, "molette bas"},
};

// What a new player needs to know beside the controls, by section.
struct RuleSection {
    const char* heading;
    std::vector<const char*> lines;
};

const RuleSection kRules[] = {
    {"Gagner une mission",
     {"Detruire toutes les vagues : \"Mission accomplie !\" s'affiche.",
      "Puis ECHAP : retour au hangar, la victoire est comptee."}},
    {"Perdre une mission",
     {"Le coeur du vaisseau (sa cellule m) est detruit, ou un seul",
      "vaisseau ennemi passe le bord droit de l'ecran : GAME OVER.",
      "La mission continue ; ECHAP ramene au hangar."}},
    {"Butin",
     {"Une planete gagnee donne au pilote une arme, le bouclier ou",
      "plus de CPU (le Tutoriel ne donne rien). Missile Launcher et",
      "Sniper Rifle : aucune planete de la campagne ne les donne."}},
    {"CPU",
     {"Chaque vaisseau demande du CPU : ses cellules, ses armes, son",
      "bouclier. Un pilote ne le pilote que si son CPU disponible",
      "suffit et s'il connait chacune de ses armes et le bouclier."}},
    {"Bouclier",
     {"Les cellules () du vaisseau forment un bouclier qui arrete les",
      "tirs tant qu'il tient, puis se recharge."}},
    {"Aides (fichier des reglages, coupees d'origine)",
     {"assist_escapes : un ennemi qui passe coute un quart du coeur",
      "game_speed : vitesse du jeu, de 50 a 100 %", "autofire : toutes les armes tirent seules",
      "invulnerable : aucun degat, ni victoire, butin ou sauvegarde",
      "heart_marker : un cadre jaune autour du coeur",
      "Avec une aide, la mission n'entre pas aux meilleurs scores."}},
};

std::string capitalised(const char* name) {
    std::string text = name;
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

std::string keyName(int key) {
    if (key <= SDLK_UNKNOWN || key >= SDLK_LAST) {
        return "touche " + std::to_string(key);
    }
    return capitalised(Platform::keyName(key));
}

std::string mouseButtonName(int button) {
    const MouseButtonName* end = std::end(kMouseButtons);
    const MouseButtonName* found =
        std::find_if(std::begin(kMouseButtons), end,
                     [button](const MouseButtonName& entry) { return entry.button == button; });
    if (found != end) {
        return found->name;
    }
    return "bouton " + std::to_string(button) + " de la souris";
}

bool onPad(const Binding& binding) {
    return binding.device == Device::PadButton || binding.device == Device::PadAxis ||
           binding.device == Device::PadHat;
}

// The action's bindings by name, the pad's only when a pad is connected.
std::string boundTo(const Bindings& bindings, Action action, bool padConnected) {
    std::string names;
    for (const Binding& binding : bindings.of(action)) {
        if (onPad(binding) && !padConnected) {
            continue;
        }
        names += (names.empty() ? "" : ", ") + HelpOverlay::bindingName(binding);
    }
    return names.empty() ? "(rien)" : names;
}

// A text wider than a column shows its end, where a path names its file.
std::string fitColumn(const std::string& text) {
    const auto room = static_cast<std::size_t>(kColumnChars);
    if (text.size() <= room) {
        return text;
    }
    return "..." + text.substr(text.size() - (room - 3));
}

// The recordings are kept beside the saves, in the same working directory.
std::string replaysBeside(const std::string& savesFolder) {
    const std::size_t slash = savesFolder.find_last_of('/');
    return slash == std::string::npos ? std::string(kReplaysFolder)
                                      : savesFolder.substr(0, slash + 1) + kReplaysFolder;
}

Sint16 centred(const std::string& text) {
    return static_cast<Sint16>(kPanelX +
                               (kPanelW - kCharWidth * static_cast<int>(text.size())) / 2);
}

} // namespace

const char* const HelpOverlay::kTitle = "AIDE";

HelpOverlay::HelpOverlay(const Bindings& bindings, bool padConnected,
                         const std::string& savesFolder) {
    int y = kTitleY;
    addLine(centred(kTitle), y, kTitle, true);
    addControls(bindings, padConnected);
    addRules(savesFolder);
    const std::string close = boundTo(bindings, Action::Help, padConnected) + " ou " +
                              boundTo(bindings, Action::Leave, padConnected) + " : fermer l'aide";
    y = kCloseY;
    addLine(centred(close), y, close);
}

void HelpOverlay::addControls(const Bindings& bindings, bool padConnected) {
    int y = kFirstRowY;
    const auto entry = [&](const ControlEntry& control) {
        const std::string label =
            control.label != nullptr ? control.label : actionLabel(control.action);
        addLine(kLeftColumn, y,
                fitColumn("  " + label + " : " + boundTo(bindings, control.action, padConnected)));
    };
    addLine(kLeftColumn, y, "Dans le hangar", true);
    std::for_each(std::begin(kHangarControls), std::end(kHangarControls), entry);
    y += kSectionGap;
    addLine(kLeftColumn, y, "En mission", true);
    addLine(kLeftColumn, y, "  La souris monte et descend le vaisseau, ou :");
    std::for_each(std::begin(kSteeringControls), std::end(kSteeringControls), entry);
    for (int id = 1; id < kWeaponIdCount; ++id) {
        entry(ControlEntry{fireAction(id)});
    }
    std::for_each(std::begin(kMissionControls), std::end(kMissionControls), entry);
    y += kSectionGap;
    addLine(kLeftColumn, y, "Partout", true);
    std::for_each(std::begin(kEverywhereControls), std::end(kEverywhereControls), entry);
    addLine(kLeftColumn, y, "  Plein ecran aussi : Alt+Return");
}

void HelpOverlay::addRules(const std::string& savesFolder) {
    int y = kFirstRowY;
    for (const RuleSection& section : kRules) {
        addLine(kRightColumn, y, section.heading, true);
        for (const char* line : section.lines) {
            addLine(kRightColumn, y, std::string("  ") + line);
        }
        y += kSectionGap;
    }
    addLine(kRightColumn, y, "Sauvegardes", true);
    addLine(kRightColumn, y, "  Un fichier par pilote, enregistre apres chaque mission :");
    addLine(kRightColumn, y, fitColumn("  " + savesFolder + "/<pilote>.txt"));
    addLine(kRightColumn, y, "  La liste des pilotes : index.txt, dans le meme dossier.");
    addLine(kRightColumn, y, "  Nouveau pilote (a gauche) en cree un depuis le hangar.");
    y += kSectionGap;
    addLine(kRightColumn, y, "Enregistrements", true);
    addLine(kRightColumn, y, "  Chaque mission jouee est enregistree dans :");
    addLine(kRightColumn, y, fitColumn("  " + replaysBeside(savesFolder) + "/"));
    addLine(kRightColumn, y, "  korvath --replay <fichier> la montre de nouveau.");
}

void HelpOverlay::addLine(Sint16 x, int& y, const std::string& text, bool heading) {
    m_lines.push_back(Line{x, static_cast<Sint16>(y), text, heading});
    y += kRowStep;
}

std::string HelpOverlay::currentSavesFolder() {
    std::vector<char> buffer(4096);
    if (getcwd(buffer.data(), buffer.size()) == nullptr) {
        return "Saves";
    }
    return std::string(buffer.data()) + "/Saves";
}

std::string HelpOverlay::bindingName(const Binding& binding) {
    switch (binding.device) {
    case Device::Key:
        return keyName(binding.code);
    case Device::MouseButton:
        return mouseButtonName(binding.code);
    case Device::PadButton:
        return "manette bouton " + std::to_string(binding.code);
    case Device::PadAxis:
        return "manette axe " + std::to_string(binding.code) +
               (binding.direction < 0 ? " -" : " +");
    case Device::PadHat:
        return std::string("manette croix ") + (binding.code == SDL_HAT_UP     ? "haut"
                                                : binding.code == SDL_HAT_DOWN ? "bas"
                                                : binding.code == SDL_HAT_LEFT ? "gauche"
                                                                               : "droite");
    }
    return {};
}

bool HelpOverlay::update(const Controls& controls) {
    return !controls.pressed(Action::Help);
}

void HelpOverlay::draw(SDL_Surface* screen) const {
    fillPanel(screen, SDL_Rect{kPanelX, kPanelY, kPanelW, kPanelH}, kPanelShade);
    for (const Line& line : m_lines) {
        drawText(screen, line.x, line.y, line.text, line.heading ? kYellowText : kWhiteText);
    }
}
