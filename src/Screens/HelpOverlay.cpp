// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screens/HelpOverlay.h"

#include "Control/Bindings.h"
#include "Control/Controls.h"
#include "Platform/Platform.h"
#include "Rules/WeaponTable.h"
#include "Screens/ActionLabels.h"
#include "Screens/PilotCreation.h"
#include "Screens/TextColour.h"
#include "Text/Glyphs.h"
#include "Text/Tr.h"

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
// At 8 pixels each, 65 characters take 520 pixels: the left column ends at 620, before the right
// one starts at 660, and that one ends at 1180, inside the panel's edge at 1200.
constexpr int kColumnChars = 65;
constexpr int kTitleY = 44;
constexpr int kFirstRowY = 68;
constexpr int kRowStep = 11;
constexpr int kSectionGap = 7;
// Fixed rather than placed after the last row, so the columns must end above it. The right
// column's 34 rows and 7 gaps put its last row at 480.
constexpr int kCloseY = 668;
constexpr int kCharWidth = 8;

constexpr TextColour kPanelShade = {10, 10, 30, 255};
constexpr const char* kReplaysFolder = "Replays";

// A control of a section, by the name the screens give it unless the
// section names it its own way.
struct ControlEntry {
    Action action;
    // Null means that addControls takes the name from actionLabel.
    const char* label = nullptr;
};

// The order here is the order on the screen and owes nothing to the order of the actions.
constexpr ControlEntry kHangarControls[] = {
    {Action::Launch},        {Action::NextShip},
    {Action::PreviousShip},  {Action::NextPilot},
    {Action::PreviousPilot}, {Action::NextLevel},
    {Action::PreviousLevel}, {Action::PointForward},
    {Action::PointBack},     {Action::Leave, N_("Quitter le jeu")},
    {Action::NewPilot},      {Action::Reload},
    {Action::Options},
};

// Kept apart from the other mission controls because addControls lists the weapons' fire between
// the two tables.
constexpr ControlEntry kSteeringControls[] = {
    {Action::SteerUp},
    {Action::SteerDown},
};

// Leave and Options are in the hangar's table too; the labels here tell what they do during a
// mission.
constexpr ControlEntry kMissionControls[] = {
    {Action::FireAll},
    {Action::Pause},
    {Action::Options, N_("Options (en pause)")},
    {Action::Leave, N_("Rentrer a la base")},
    {Action::Continue, N_("Apres GAME OVER, reprendre la vague")},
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

// The wheel is listed with the buttons because SDL 1.2 reports each turn of it as a button press.
// The names are only marked for translation here, and mouseButtonName translates the one it finds.
constexpr MouseButtonName kMouseButtons[] = {
    {SDL_BUTTON_LEFT, N_("clic gauche")},      {SDL_BUTTON_MIDDLE, N_("clic milieu")},
    {SDL_BUTTON_RIGHT, N_("clic droit")},      {SDL_BUTTON_WHEELUP, N_("molette haut")},
    {SDL_BUTTON_WHEELDOWN, N_("molette bas")},
};

// What a new player needs to know beside the controls, by section.
struct RuleSection {
    const char* heading;
    // Each string is one row. addRules neither wraps nor cuts them, so a line and its translation
    // must fit in 63 characters, the column's 65 less the two of the indent.
    std::vector<const char*> lines;
};

const RuleSection kRules[] = {
    {N_("Gagner une mission"),
     {N_("Detruire toutes les vagues : \"Mission accomplie !\" s'affiche."),
      N_("Puis ECHAP : retour au hangar, la victoire est comptee.")}},
    {N_("Perdre une mission"),
     {N_("Le coeur du vaisseau (sa cellule m) est detruit, ou un seul"),
      N_("vaisseau ennemi passe le bord droit de l'ecran : GAME OVER."),
      N_("La mission continue ; ECHAP ramene au hangar.")}},
    {N_("Butin"),
     {N_("Une planete gagnee donne au pilote une arme, le bouclier ou"),
      N_("plus de CPU (le Tutoriel ne donne rien). Missile Launcher et"),
      N_("Sniper Rifle : aucune planete de la campagne ne les donne.")}},
    {N_("CPU"),
     {N_("Chaque vaisseau demande du CPU : ses cellules, ses armes, son"),
      N_("bouclier. Un pilote ne le pilote que si son CPU disponible"),
      N_("suffit et s'il connait chacune de ses armes et le bouclier.")}},
    {N_("Bouclier"),
     {N_("Les cellules () du vaisseau forment un bouclier qui arrete les"),
      N_("tirs tant qu'il tient, puis se recharge.")}},
    {N_("Aides (fichier des reglages, coupees d'origine)"),
     {N_("assist_escapes : un ennemi qui passe coute un quart du coeur"),
      N_("game_speed : vitesse du jeu, de 50 a 100 %"),
      N_("autofire : toutes les armes tirent seules"),
      N_("invulnerable : aucun degat, ni victoire, butin ou sauvegarde"),
      N_("heart_marker : un cadre jaune autour du coeur"),
      N_("Avec une aide, la mission n'entre pas aux meilleurs scores.")}},
};

// Raises the first byte only, so "return" becomes "Return"; an empty name stays empty. The cast to
// unsigned char is needed because toupper is undefined for a negative char.
std::string capitalised(const char* name) {
    std::string text = name;
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

std::string keyName(int key) {
    // A code outside SDL's range of keys is shown by its number instead of being handed to the
    // platform for a name.
    if (key <= SDLK_UNKNOWN || key >= SDLK_LAST) {
        return trf("touche %1", {std::to_string(key)});
    }
    return capitalised(Platform::keyName(key));
}

std::string mouseButtonName(int button) {
    const MouseButtonName* end = std::end(kMouseButtons);
    const MouseButtonName* found =
        std::find_if(std::begin(kMouseButtons), end,
                     [button](const MouseButtonName& entry) { return entry.button == button; });
    // A button missing from the table still gets a text with its number, so a binding to button 8,
    // for example, can be told from the others.
    if (found != end) {
        return tr(found->name);
    }
    return trf("bouton %1 de la souris", {std::to_string(button)});
}

bool onPad(const Binding& binding) {
    return binding.device == Device::PadButton || binding.device == Device::PadAxis ||
           binding.device == Device::PadHat;
}

// The action's bindings by name, the pad's only when a pad is connected.
std::string boundTo(const Bindings& bindings, Action action, bool padConnected) {
    std::string names;
    for (const Binding& binding : bindings.of(action)) {
        // Skipped before the name is added, so a hidden pad binding leaves no stray comma. An
        // action bound only to the pad shows "(rien)" while no pad is connected.
        if (onPad(binding) && !padConnected) {
            continue;
        }
        names += (names.empty() ? "" : ", ") + HelpOverlay::bindingName(binding);
    }
    return names.empty() ? std::string(tr("(rien)")) : names;
}

// A text wider than a column shows its end, where a path names its file;
// the cut never falls inside a character of several bytes.
std::string fitColumn(const std::string& text) {
    // The width is counted in drawn characters but the cut below in bytes, so a text with
    // characters of several bytes may come out shorter than the column, never wider.
    const auto room = static_cast<std::size_t>(kColumnChars);
    if (drawnWidth(text) <= room) {
        return text;
    }
    // Three places go to the dots. A path of 100 single-byte characters is cut at 38, which leaves
    // its last 62 and fills the 65 exactly. The test keeps the unsigned subtraction from wrapping.
    std::size_t cut = text.size() > room - 3 ? text.size() - (room - 3) : 0;
    // In UTF-8 the bytes after a character's first have 10 as their top bits; stepping over them
    // starts the kept part on a whole character.
    while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        ++cut;
    }
    return "..." + text.substr(cut);
}

// The recordings are kept beside the saves, in the same working directory.
std::string replaysBeside(const std::string& savesFolder) {
    // Swaps the last part of the path: "games/Saves" gives "games/Replays", and a bare "Saves"
    // gives "Replays". The folder must come without a final slash, since the last slash is taken
    // as the one before its name.
    const std::size_t slash = savesFolder.find_last_of('/');
    return slash == std::string::npos ? std::string(kReplaysFolder)
                                      : savesFolder.substr(0, slash + 1) + kReplaysFolder;
}

// Half of the space left in the panel goes before the text: the 4 characters of "AIDE" take 32
// pixels, so they start at 80 + (1120 - 32) / 2 = 624.
Sint16 centred(const std::string& text) {
    return static_cast<Sint16>(kPanelX +
                               (kPanelW - kCharWidth * static_cast<int>(drawnWidth(text))) / 2);
}

} // namespace

const char* const HelpOverlay::kTitle = N_("AIDE");

// All the rows are laid out and translated here, and the bindings are not kept: a control or
// language changed later shows only in a new HelpOverlay.
HelpOverlay::HelpOverlay(const Bindings& bindings, bool padConnected,
                         const std::string& savesFolder) {
    int y = kTitleY;
    addLine(centred(tr(kTitle)), y, tr(kTitle), true);
    addControls(bindings, padConnected);
    addRules(savesFolder);
    const std::string close =
        trf("%1 ou %2 : fermer l'aide", {boundTo(bindings, Action::Help, padConnected),
                                         boundTo(bindings, Action::Leave, padConnected)});
    // addLine has moved y to the row below the title, so it is set again for the closing line.
    y = kCloseY;
    addLine(centred(close), y, close);
}

void HelpOverlay::addControls(const Bindings& bindings, bool padConnected) {
    int y = kFirstRowY;
    // Takes y by reference, as addLine does, so that each control lands one row below the one
    // before, whichever table it comes from.
    const auto entry = [&](const ControlEntry& control) {
        const std::string label =
            control.label != nullptr ? std::string(tr(control.label)) : actionLabel(control.action);
        addLine(
            kLeftColumn, y,
            fitColumn(trf("  %1 : %2", {label, boundTo(bindings, control.action, padConnected)})));
    };
    addLine(kLeftColumn, y, tr("Dans le hangar"), true);
    std::for_each(std::begin(kHangarControls), std::end(kHangarControls), entry);
    y += kSectionGap;
    addLine(kLeftColumn, y, tr("En mission"), true);
    addLine(kLeftColumn, y, tr("  La souris monte et descend le vaisseau, ou :"));
    std::for_each(std::begin(kSteeringControls), std::end(kSteeringControls), entry);
    // Starts at 1 because id 0 is not listed as a weapon. With no label given, each entry is shown
    // by its weapon's name.
    for (int id = 1; id < kWeaponIdCount; ++id) {
        entry(ControlEntry{fireAction(id)});
    }
    std::for_each(std::begin(kMissionControls), std::end(kMissionControls), entry);
    y += kSectionGap;
    addLine(kLeftColumn, y, tr("Partout"), true);
    std::for_each(std::begin(kEverywhereControls), std::end(kEverywhereControls), entry);
    addLine(kLeftColumn, y, tr("  Plein ecran aussi : Alt+Return"));
}

// Fills the right column from the same height as the left one, with its own y, so neither column's
// length moves the other. Headings and lines are translated here, while kRules holds the source
// texts.
void HelpOverlay::addRules(const std::string& savesFolder) {
    int y = kFirstRowY;
    for (const RuleSection& section : kRules) {
        addLine(kRightColumn, y, tr(section.heading), true);
        for (const char* line : section.lines) {
            addLine(kRightColumn, y, std::string("  ") + tr(line));
        }
        y += kSectionGap;
    }
    addLine(kRightColumn, y, tr("Sauvegardes"), true);
    addLine(kRightColumn, y, tr("  Un fichier par pilote, enregistre apres chaque mission :"));
    // A long folder loses its beginning, so the file's pattern at the end stays readable.
    addLine(kRightColumn, y, fitColumn(trf("  %1/<pilote>.txt", {savesFolder})));
    addLine(kRightColumn, y, tr("  La liste des pilotes : index.txt, dans le meme dossier."));
    addLine(kRightColumn, y, tr("  Nouveau pilote (a gauche) en cree un depuis le hangar."));
    y += kSectionGap;
    addLine(kRightColumn, y, tr("Enregistrements"), true);
    addLine(kRightColumn, y, tr("  Chaque mission jouee est enregistree dans :"));
    addLine(kRightColumn, y, fitColumn("  " + replaysBeside(savesFolder) + "/"));
    addLine(kRightColumn, y, tr("  korvath --replay <fichier> la montre de nouveau."));
}

// y is both read and advanced: the line is placed at y, then y goes down 11 pixels for the next
// call. A first row at 68 leaves 79 behind it. Callers add their section gaps on top of that.
void HelpOverlay::addLine(Sint16 x, int& y, const std::string& text, bool heading) {
    m_lines.push_back(Line{x, static_cast<Sint16>(y), text, heading});
    y += kRowStep;
}

std::string HelpOverlay::currentSavesFolder() {
    std::vector<char> buffer(4096);
    // getcwd fails when the path does not fit in the buffer or the folder cannot be reached; the
    // relative name is then shown, which still holds from the working directory.
    if (getcwd(buffer.data(), buffer.size()) == nullptr) {
        return "Saves";
    }
    return std::string(buffer.data()) + "/Saves";
}

// Gives one binding's name, in the language spoken at the call. The options screen uses it as
// well, so both screens name a control alike.
std::string HelpOverlay::bindingName(const Binding& binding) {
    switch (binding.device) {
    case Device::Key:
        return keyName(binding.code);
    case Device::MouseButton:
        return mouseButtonName(binding.code);
    case Device::PadButton:
        return trf("manette bouton %1", {std::to_string(binding.code)});
    case Device::PadAxis:
        // One axis makes two controls, one for each way it is pushed. A negative direction gives
        // the minus sign, and zero or more the plus.
        return trf(binding.direction < 0 ? N_("manette axe %1 -") : N_("manette axe %1 +"),
                   {std::to_string(binding.code)});
    case Device::PadHat:
        // Up, down and left are tested by name; whatever else the code holds is called right.
        return tr(binding.code == SDL_HAT_UP     ? N_("manette croix haut")
                  : binding.code == SDL_HAT_DOWN ? N_("manette croix bas")
                  : binding.code == SDL_HAT_LEFT ? N_("manette croix gauche")
                                                 : N_("manette croix droite"));
    }
    // Reached only by a device value outside the cases above, which gives an empty name.
    return {};
}

// Only Help is read here. Leave is answered by closesOnLeave(), so it needs no test in this
// method.
bool HelpOverlay::update(const Controls& controls) {
    return !controls.pressed(Action::Help);
}

void HelpOverlay::draw(SDL_Surface* screen) const {
    // The panel goes first because it would cover the texts. The stored lines are already
    // translated and cut to width, so they are drawn as they are.
    fillPanel(screen, SDL_Rect{kPanelX, kPanelY, kPanelW, kPanelH}, kPanelShade);
    for (const Line& line : m_lines) {
        drawText(screen, line.x, line.y, line.text, line.heading ? kYellowText : kWhiteText);
    }
}
