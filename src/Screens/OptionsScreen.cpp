// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screens/OptionsScreen.h"

#include "Control/BindingText.h"
#include "Control/Bindings.h"
#include "Control/Controls.h"
#include "Display/Display.h"
#include "Screens/ActionLabels.h"
#include "Screens/HelpOverlay.h"
#include "Settings/BindingSettings.h"
#include "Settings/LanguageSetting.h"
#include "Settings/SettingValues.h"
#include "Settings/Settings.h"
#include "Text/Tr.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The help's panel and columns, so that both screens look alike.
constexpr Sint16 kPanelX = 80;
constexpr Sint16 kPanelY = 30;
constexpr Uint16 kPanelW = 1120;
constexpr Uint16 kPanelH = 660;
constexpr Sint16 kLeftColumn = 100;
constexpr Sint16 kRightColumn = 660;
// The columns start where the help's do, so the same 65 characters of 8 pixels keep the left one
// clear of the right.
constexpr std::size_t kColumnChars = 65;
constexpr int kTitleY = 44;
constexpr int kHeadingY = 68;
constexpr int kFirstRowY = 84;
constexpr int kRowStep = 12;
// Rows start at 84 and go down by 12, so a column holds 46 of them, the last at 624, before it
// meets the status line.
constexpr int kStatusY = 636;
constexpr int kKeysY = 668;
constexpr int kCharWidth = 8;

constexpr TextColour kPanelShade = {10, 10, 30, 255};

// Volumes and the game's speed go by tens; scales by quarters.
constexpr int kPercentStep = 10;
// Scales are counted in whole quarters, so 5 stands for 1.25.
constexpr int kQuarters = 4;
// Begins the name of each control's entry in the settings; rebind writes it and restoreDefaults
// looks for it.
constexpr const char* kBindPrefix = "bind_";

std::string yesNo(bool on) {
    return on ? tr("oui") : tr("non");
}

// Parts the bindings into two families, pad against keyboard and mouse. rebind replaces within one
// family only, and the lists of names and clashes leave the pad out when none is connected.
bool onPad(const Binding& binding) {
    return binding.device == Device::PadButton || binding.device == Device::PadAxis ||
           binding.device == Device::PadHat;
}

// Keeps the beginning, where a row has its label, while the help keeps the end. A text of 70
// characters shows its first 62 and three dots.
std::string fitColumn(const std::string& text) {
    return text.size() <= kColumnChars ? text : text.substr(0, kColumnChars - 3) + "...";
}

Sint16 centred(const std::string& text) {
    return static_cast<Sint16>(kPanelX +
                               (kPanelW - kCharWidth * static_cast<int>(text.size())) / 2);
}

// The first of the action's bindings by name, for the hint of the keys.
std::string firstName(const Bindings& bindings, Action action) {
    const std::vector<Binding>& list = bindings.of(action);
    return list.empty() ? tr("(rien)") : HelpOverlay::bindingName(list.front());
}

} // namespace

const char* const OptionsScreen::kTitle = N_("OPTIONS");
const char* const OptionsScreen::kDefaultsRow = N_("Toutes les touches par defaut");
const char* const OptionsScreen::kNoRebindingHere = N_("Les touches se changent depuis le hangar.");
const char* const OptionsScreen::kScaleRow = N_("Echelle de la fenetre");

// For a screen that owns its settings. The reference is taken from own before own is moved into
// the member; moving a unique_ptr leaves the object where it is, so m_settings stays valid. own
// must not be null. The hooks are empty, so changes reach the settings and bindings without
// calling out.
OptionsScreen::OptionsScreen(std::unique_ptr<Settings> own, Bindings& bindings, Place place)
    : OptionsScreen(*own, bindings, Hooks(), std::move(place)) {
    m_ownSettings = std::move(own);
    m_ownSettings->keepChangesForThisRun();
}

// Defined here, where Settings is a complete type, as unique_ptr needs in order to delete it.
OptionsScreen::~OptionsScreen() = default;

// The rows' functions hold this object's address, so it must stay where it was built while they
// are in use. settings and bindings are held by reference and must outlive the screen.
OptionsScreen::OptionsScreen(Settings& settings, Bindings& bindings, Hooks hooks, Place place)
    : m_settings(settings), m_bindings(bindings), m_hooks(std::move(hooks)),
      m_place(std::move(place)) {
    // shownScale falls back on the first scale, so the list must have one before a row asks for
    // it.
    if (m_place.scales.empty()) {
        m_place.scales.push_back(Display::kMinScale);
    }
    addSettingRows();
    // Taken between the two calls: the 12 setting rows come first, so this is 12, and lines()
    // starts the right column there.
    m_firstRightRow = m_rows.size();
    addBindingRows();
}

// The rows of the settings, in the order shown; a new setting is one more
// row here.
void OptionsScreen::addSettingRows() {
    // The 0 is the lowest value Left can reach and true makes a change call the sound hook. The
    // game's speed below stops at 50 and leaves the sound alone.
    m_rows.push_back(percentRow(N_("Volume de la musique"), &Settings::musicVolume,
                                &Settings::setMusicVolume, 0, true));
    m_rows.push_back(percentRow(N_("Volume des effets"), &Settings::effectsVolume,
                                &Settings::setEffectsVolume, 0, true));
    m_rows.push_back(flagRow(N_("Son coupe"), &Settings::mute, &Settings::setMute, true));
    m_rows.push_back(fullscreenRow());
    m_rows.push_back(scaleRow());
    m_rows.push_back(flagRow(N_("Aide : une fuite coute du blindage"), &Settings::assistEscapes,
                             &Settings::setAssistEscapes));
    m_rows.push_back(percentRow(N_("Aide : vitesse du jeu (%)"), &Settings::gameSpeed,
                                &Settings::setGameSpeed, 50, false));
    m_rows.push_back(
        flagRow(N_("Aide : tir automatique"), &Settings::autofire, &Settings::setAutofire));
    m_rows.push_back(flagRow(N_("Aide : vaisseau invulnerable"), &Settings::invulnerable,
                             &Settings::setInvulnerable));
    m_rows.push_back(flagRow(N_("Aide : marque sur le coeur"), &Settings::heartMarker,
                             &Settings::setHeartMarker));
    m_rows.push_back(flagRow(N_("Retenir pilote, vaisseau et planete"),
                             &Settings::rememberSelection, &Settings::setRememberSelection));
    m_rows.push_back(languageRow());
}

void OptionsScreen::addBindingRows() {
    // The cast relies on the actions being numbered from 0 without a gap. Each gets a row, in that
    // order, and the row that restores the defaults comes last.
    for (std::size_t k = 0; k < kActionCount; ++k) {
        m_rows.push_back(bindingRow(static_cast<Action>(k)));
    }
    m_rows.push_back(defaultsRow());
}

// Makes a whole row from a getter and a setter. The value is read again each time it is drawn, so
// a change made elsewhere shows too. No choose is given, so Launch steps the row, which flips it
// like Left and Right.
OptionsScreen::Row OptionsScreen::flagRow(const char* label, bool (Settings::*get)() const,
                                          bool (Settings::*set)(bool), bool sound) {
    Row row;
    row.label = label;
    row.value = [this, get] { return yesNo((m_settings.*get)()); };
    // The direction is ignored: with two values, either way leads to the other.
    row.step = [this, get, set, sound](int) { toggle(get, set, sound); };
    return row;
}

void OptionsScreen::toggle(bool (Settings::*get)() const, bool (Settings::*set)(bool), bool sound) {
    (m_settings.*set)(!(m_settings.*get)());
    if (sound) {
        soundChanged();
    }
}

// Like flagRow, but the step keeps its direction, and the range's lower end travels with the
// getter and setter in a PercentSetting. The upper end is 100 for every such row.
OptionsScreen::Row OptionsScreen::percentRow(const char* label, int (Settings::*get)() const,
                                             bool (Settings::*set)(int), int lowest, bool sound) {
    Row row;
    row.label = label;
    row.value = [this, get] { return std::to_string((m_settings.*get)()); };
    row.step = [this, get, set, lowest, sound](int by) {
        stepPercent(PercentSetting{get, set, lowest, sound}, by);
    };
    return row;
}

// Up or down to the next multiple of the step, within the range.
void OptionsScreen::stepPercent(const PercentSetting& setting, int by) {
    const int step = kPercentStep;
    const int now = (m_settings.*setting.get)();
    // Integer division makes a value between two tens go to the nearest one on the side asked: 45
    // goes up to 50 or down to 40. A value already on a ten moves a full step, 50 to 60 or 40.
    int next = by > 0 ? (now / step + 1) * step : ((now + step - 1) / step - 1) * step;
    // Turns 110 back into 100, and for the game's speed 40 back into 50.
    next = std::clamp(next, setting.lowest, 100);
    // The setter runs for every row, since it stands first in the test; the sound hook follows
    // only when the setter returns true and the row concerns sound.
    if ((m_settings.*setting.set)(next) && setting.sound) {
        soundChanged();
    }
}

void OptionsScreen::soundChanged() {
    // A hook may be left empty, and calling an empty std::function throws.
    if (m_hooks.sound) {
        m_hooks.sound();
    }
}

OptionsScreen::Row OptionsScreen::fullscreenRow() {
    Row row;
    row.label = N_("Plein ecran");
    row.value = [this] { return yesNo(m_settings.fullscreen()); };
    // Passing the scale already shown makes changeWindow see no change of scale, so only the full
    // screen setting is written.
    row.step = [this](int) { changeWindow(!m_settings.fullscreen(), shownScale()); };
    return row;
}

// The scales this screen takes, the one shown being the setting's as the
// window took it (a scale too large was lowered when the window opened).
OptionsScreen::Row OptionsScreen::scaleRow() {
    Row row;
    row.label = kScaleRow;
    row.value = [this] { return formatNumber(shownScale()); };
    row.step = [this](int by) { stepScale(by); };
    // Keeps Launch from doing anything on this row. Without a choose, chooseRow would step it and
    // resize the window.
    row.choose = [] {};
    return row;
}

void OptionsScreen::stepScale(int by) {
    const std::vector<double>& scales = m_place.scales;
    // Comparing doubles for equality works here because shownScale returns one of the list's own
    // elements, not a computed value.
    const auto now = std::find(scales.begin(), scales.end(), shownScale());
    std::size_t at = static_cast<std::size_t>(now - scales.begin());
    // Unlike the languages, the scales do not wrap: with three of them, Right on index 2 and Left
    // on index 0 both end in the return below, and the window is not touched.
    if (by > 0 && at + 1 < scales.size()) {
        ++at;
    } else if (by < 0 && at > 0 && at < scales.size()) {
        --at;
    } else {
        return;
    }
    changeWindow(m_settings.fullscreen(), scales[at]);
}

// The settings follow the window only when it took the mode, and only in
// what changed: full screen keeps the scale the file holds.
void OptionsScreen::changeWindow(bool fullscreen, double scale) {
    // Worked out before any setting is written, because shownScale itself reads the scale setting.
    const bool scaled = scale != shownScale();
    // The window is asked first: a refusal leaves both settings as they were. With no hook there
    // is nothing to refuse, and the settings are written directly.
    if (m_hooks.window && !m_hooks.window(fullscreen, scale)) {
        return;
    }
    m_settings.setFullscreen(fullscreen);
    if (scaled) {
        m_settings.setScale(scale);
    }
}

// The language of the game's texts, spoken from the next frame on: every
// text of this screen is translated as it is drawn.
OptionsScreen::Row OptionsScreen::languageRow() {
    Row row;
    row.label = N_("Langue");
    // Asks Language rather than the settings, so the row shows the choice in force.
    row.value = [] { return languageName(Language::choice()); };
    row.step = [this](int by) { stepLanguage(by); };
    return row;
}

// In the order shown: the system's, French, English, the game's own texts.
const Language::Choice OptionsScreen::kLanguages[] = {
    Language::Choice::Auto, Language::Choice::French, Language::Choice::English,
    Language::Choice::None};

std::string OptionsScreen::languageName(Language::Choice choice) {
    switch (choice) {
    case Language::Choice::Auto:
        // Shows the choice and what it comes to on this system, in the form "auto (fr)".
        return "auto (" + Language::resolve(choice) + ")";
    case Language::Choice::French:
        return "fr";
    case Language::Choice::English:
        return "en";
    case Language::Choice::None:
        break;
    }
    return tr("aucune");
}

void OptionsScreen::stepLanguage(int by) {
    constexpr int count = static_cast<int>(std::size(kLanguages));
    const auto now = std::find(std::begin(kLanguages), std::end(kLanguages), Language::choice());
    const int at = static_cast<int>(now - std::begin(kLanguages));
    // Wraps both ways over the 4 choices. The remainder of a negative number is negative in C++,
    // hence the added count: Left from 0 gives -1, then 3, and Right from 3 gives 4, then 0.
    const int next = ((at + (by > 0 ? 1 : -1)) % count + count) % count;
    chooseLanguage(m_settings, kLanguages[next]);
}

// The label is the text at the time the row is made; shownLabel goes by the action instead, so the
// row follows a change of language.
OptionsScreen::Row OptionsScreen::bindingRow(Action action) {
    Row row;
    row.label = actionLabel(action);
    row.value = [this, action] { return bindingNames(action); };
    // Left and Right do nothing here, but update calls step without testing it, so it must hold a
    // function.
    row.step = [](int) {};
    row.choose = [this] { startCapture(); };
    row.action = action;
    return row;
}

// With no value set, rowText shows the label alone. Left and Right are idle, so the controls are
// reset only by Launch.
OptionsScreen::Row OptionsScreen::defaultsRow() {
    Row row;
    row.label = kDefaultsRow;
    row.step = [](int) {};
    row.choose = [this] { restoreDefaults(); };
    return row;
}

double OptionsScreen::shownScale() const {
    const std::vector<double>& scales = m_place.scales;
    const double asked = m_settings.scale();
    // Searching from the end finds the largest scale not above the setting, provided the list is
    // in ascending order: with 1, 1.5 and 2, a setting of 1.75 shows 1.5. A setting below them all
    // shows the first.
    const auto shown = std::find_if(scales.rbegin(), scales.rend(),
                                    [asked](double scale) { return scale <= asked; });
    return shown != scales.rend() ? *shown : scales.front();
}

// Gives the ascending list that shownScale and stepScale depend on.
std::vector<double> OptionsScreen::scaleChoices(int screenW, int screenH) {
    std::vector<double> scales;
    const int first = static_cast<int>(Display::kMinScale * kQuarters);
    const int last = static_cast<int>(Display::kMaxScale * kQuarters);
    for (int quarters = first; quarters <= last; ++quarters) {
        // Dividing a whole count by 4 is exact in binary, so the equality test below is not upset
        // by rounding as it could be if 0.25 were replaced by an inexact step and added up.
        const double scale = static_cast<double>(quarters) / kQuarters;
        // A width or height of zero or less counts as unknown and lets every scale through;
        // otherwise a scale stays only if fittingScale gives it back unchanged.
        if (screenW <= 0 || screenH <= 0 ||
            Display::fittingScale(scale, screenW, screenH) == scale) {
            scales.push_back(scale);
        }
    }
    // Even when no scale fits, the smallest is offered, so the result is never empty.
    if (scales.empty()) {
        scales.push_back(Display::kMinScale);
    }
    return scales;
}

bool OptionsScreen::update(const Controls& controls) {
    // While a control is awaited, nothing else is read: the key being bound would otherwise also
    // move the selection or change a row. The selection therefore still points at the row that
    // began the capture when rebind is called.
    if (m_capturing) {
        if (const std::optional<Binding> pressed =
                m_capture.poll(controls.input(), controls.pad())) {
            rebind(m_rows[m_selected].action, *pressed);
            m_capturing = false;
        }
        return true;
    }
    if (controls.pressed(Action::PreviousLevel)) {
        move(-1);
    }
    if (controls.pressed(Action::NextLevel)) {
        move(1);
    }
    // Taken after the moves, so a step pressed in the same frame acts on the newly selected row.
    Row& row = m_rows[m_selected];
    if (controls.pressed(Action::PreviousShip)) {
        row.step(-1);
    }
    if (controls.pressed(Action::NextShip)) {
        row.step(1);
    }
    // Alt+Return is the window's.
    if (controls.pressed(Action::Launch) && !controls.altHeld()) {
        chooseRow();
        // startCapture only raises the flag, as it has no access to the controls. The capture
        // starts here with the pad's present state and is first polled at the next update, not
        // with the press of Launch that began it.
        if (m_capturing) {
            m_capture.start(controls.pad());
        }
    }
    return true;
}

void OptionsScreen::move(int by) {
    const std::size_t count = m_rows.size();
    // The index is unsigned, so going up adds count - 1 instead of taking 1 away: with 30 rows, up
    // from 0 gives 29 % 30 = 29, and down from 29 gives 30 % 30 = 0.
    m_selected = (m_selected + (by > 0 ? 1 : count - 1)) % count;
    // The refusal note belongs to the row where it was raised and goes away with any move.
    m_refused = false;
}

void OptionsScreen::chooseRow() {
    Row& row = m_rows[m_selected];
    // A row with its own action for Launch runs it; the others take one step forward, as with
    // Right.
    if (row.choose) {
        row.choose();
    } else {
        row.step(1);
    }
}

void OptionsScreen::startCapture() {
    // During a mission the controls are fixed: the flag makes statusLine say so, and no capture
    // begins.
    if (m_place.inMission) {
        m_refused = true;
        return;
    }
    m_capturing = true;
}

// The control takes the place of the action's bindings of its kind: a key or
// mouse button those of the keyboard and mouse, a pad control those of the
// pad; the others stay.
void OptionsScreen::rebind(Action action, const Binding& binding) {
    // The new list is complete before m_bindings is cleared, because old refers to the list held
    // there.
    std::vector<Binding> list;
    const std::vector<Binding>& old = m_bindings.of(action);
    std::copy_if(old.begin(), old.end(), std::back_inserter(list),
                 [&binding](const Binding& kept) { return onPad(kept) != onPad(binding); });
    // Keyboard and mouse stay ahead of the pad. From F1, H and pad button 3, binding G gives G and
    // pad button 3, while binding pad button 5 gives F1, H and pad button 5. The insertion comes
    // after the search, as it may invalidate the iterator.
    const auto firstPad = std::find_if(list.begin(), list.end(), onPad);
    list.insert(onPad(binding) ? list.end() : firstPad, binding);
    m_bindings.clear(action);
    for (const Binding& kept : list) {
        m_bindings.bind(action, kept);
    }
    // Written from the bindings as they now are, so the settings hold the whole list, not just the
    // new control. Another action bound to the same control keeps it, and the two show as a clash.
    m_settings.setBinding(kBindPrefix + std::string(actionName(action)),
                          BindingText::format(m_bindings.of(action)));
}

// The game's own controls, and every bind_ entry of the settings written
// back as them, so that the file says what the game now does.
void OptionsScreen::restoreDefaults() {
    if (m_place.inMission) {
        m_refused = true;
        return;
    }
    m_bindings = Bindings::defaults();
    // A copy, since setBinding is called on the same settings inside the loop.
    const std::vector<std::pair<std::string, std::string>> entries = m_settings.bindings();
    for (const auto& entry : entries) {
        Action action = Action::Count;
        // rfind from position 0 tests whether the name begins with the prefix. Entries whose
        // remainder names no action are left as they are, and no entry is added for an action that
        // had none.
        if (entry.first.rfind(kBindPrefix, 0) == 0 &&
            actionByName(entry.first.substr(std::string(kBindPrefix).size()).c_str(), action)) {
            m_settings.setBinding(entry.first, BindingText::format(m_bindings.of(action)));
        }
    }
}

// Leaves out the pad's bindings while no pad is connected, so what is listed can be used now; an
// action left with none shows "(rien)".
std::string OptionsScreen::bindingNames(Action action) const {
    std::string names;
    for (const Binding& binding : m_bindings.of(action)) {
        if (onPad(binding) && !m_place.padConnected) {
            continue;
        }
        names += (names.empty() ? "" : ", ") + HelpOverlay::bindingName(binding);
    }
    return names.empty() ? tr("(rien)") : names;
}

std::vector<Action> OptionsScreen::clashesOf(Action action) const {
    std::vector<Action> clashes;
    for (const Binding& binding : m_bindings.of(action)) {
        // A pad control cannot clash while there is no pad, so it must not colour the row red.
        if (onPad(binding) && !m_place.padConnected) {
            continue;
        }
        for (const Action other : clashingActions(m_bindings, action, binding)) {
            // Two bindings of one action can clash with the same other action; it is named once.
            if (std::find(clashes.begin(), clashes.end(), other) == clashes.end()) {
                clashes.push_back(other);
            }
        }
    }
    return clashes;
}

// The label in the language spoken now, which may have changed since the
// row was made.
std::string OptionsScreen::shownLabel(const Row& row) {
    return row.action != Action::Count ? actionLabel(row.action) : tr(row.label.c_str());
}

std::string OptionsScreen::rowText(std::size_t row) const {
    const Row& shown = m_rows[row];
    return shown.value ? trf("%1 : %2", {shownLabel(shown), shown.value()}) : shownLabel(shown);
}

// Accepts the source text or the label as now shown, so a row can be found in either language.
// When no row matches, the result is the number of rows, which callers must test before using it
// as an index.
std::size_t OptionsScreen::rowOf(const std::string& label) const {
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&label](const Row& row) {
        return row.label == label || shownLabel(row) == label;
    });
    return static_cast<std::size_t>(found - m_rows.begin());
}

// Left and Right stop at the largest scale that fits: the note says which
// fit, so that a key that changes nothing is not taken for a fault.
std::string OptionsScreen::scalesNote() const {
    std::string scales;
    for (const double scale : m_place.scales) {
        scales += (scales.empty() ? "" : ", ") + formatNumber(scale);
    }
    return trf("Echelles qui tiennent sur cet ecran : %1", {scales});
}

// One line serves four messages, in order of urgency: the control awaited, the refusal, the scales
// that fit, then the clashes of the selected control. An empty text means there is nothing to say.
std::string OptionsScreen::statusLine() const {
    const Row& row = m_rows[m_selected];
    if (m_capturing) {
        return trf("Appuyer sur la touche, le bouton ou la commande pour : %1", {shownLabel(row)});
    }
    if (m_refused) {
        return tr(kNoRebindingHere);
    }
    // Compared with the stored label, which is never translated, so the test holds in every
    // language.
    if (row.label == kScaleRow) {
        return scalesNote();
    }
    if (row.action == Action::Count) {
        return "";
    }
    std::string others;
    for (const Action other : clashesOf(row.action)) {
        others += (others.empty() ? "" : ", ") + actionLabel(other);
    }
    return others.empty() ? "" : trf("Conflit avec : %1", {others});
}

std::string OptionsScreen::keysHint() const {
    // Read from the bindings at each call, so a control just changed appears in the hint at once.
    return trf(
        "%1, %2 : choisir    %3, %4 : changer    %5 : valider    %6 : fermer",
        {firstName(m_bindings, Action::PreviousLevel), firstName(m_bindings, Action::NextLevel),
         firstName(m_bindings, Action::PreviousShip), firstName(m_bindings, Action::NextShip),
         firstName(m_bindings, Action::Launch), firstName(m_bindings, Action::Leave)});
}

// Made anew at each draw, which is how values, clashes and language stay current without any row
// being told of a change.
std::vector<OptionsScreen::Line> OptionsScreen::lines() const {
    std::vector<Line> out;
    const std::string title = tr(kTitle);
    out.push_back({centred(title), kTitleY, title, kYellowText});
    out.push_back({kLeftColumn, kHeadingY, tr("Reglages"), kYellowText});
    out.push_back({kRightColumn, kHeadingY, tr("Touches"), kYellowText});
    for (std::size_t k = 0; k < m_rows.size(); ++k) {
        const bool right = k >= m_firstRightRow;
        // Each column counts its rows from 0: with 12 settings, row 12 is the first on the right,
        // at height 84, level with row 0.
        const std::size_t place = right ? k - m_firstRightRow : k;
        const bool chosen = k == m_selected;
        const bool clash =
            m_rows[k].action != Action::Count && !clashesOf(m_rows[k].action).empty();
        TextColour colour = clash ? kRedText : kWhiteText;
        // Yellow wins over red, so the selected row hides its clash colour; the status line names
        // the clash instead, unless another message comes first.
        if (chosen) {
            colour = kYellowText;
        }
        const std::string text = fitColumn((chosen ? "> " : "  ") + rowText(k));
        out.push_back({right ? kRightColumn : kLeftColumn,
                       static_cast<Sint16>(kFirstRowY + kRowStep * static_cast<int>(place)), text,
                       colour});
    }
    const std::string status = statusLine();
    if (!status.empty()) {
        // Yellow while a control is awaited, to set the request apart from a mere note.
        out.push_back({centred(status), kStatusY, status, m_capturing ? kYellowText : kWhiteText});
    }
    const std::string keys = keysHint();
    out.push_back({centred(keys), kKeysY, keys, kWhiteText});
    return out;
}

void OptionsScreen::draw(SDL_Surface* screen) const {
    // Filled before the texts, which it would otherwise cover.
    fillPanel(screen, SDL_Rect{kPanelX, kPanelY, kPanelW, kPanelH}, kPanelShade);
    for (const Line& line : lines()) {
        drawText(screen, line.x, line.y, line.text, line.colour);
    }
}
