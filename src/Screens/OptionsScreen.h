// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SCREENS_OPTIONSSCREEN_H
#define KORVATH_SCREENS_OPTIONSSCREEN_H

// The options, over the hangar or the paused mission: the sound, the window,
// the assists, the remembered selection and the controls, one row each. The
// hangar's Up and Down choose a row, Left and Right change its value, Return
// toggles it or, on a control's row, waits for the key, mouse button or pad
// control to give that control (that press then means nothing else, Escape
// included); the last row puts every control back to the game's own. A
// control that shares its binding with another of the same screen is shown
// in red, and the chosen row says with which. Every change is written to the
// settings at once. Escape closes it (the game does that). Over the mission
// the controls are not changed: a recording replays the mission's actions,
// not its keys, and the options screen must open and close in it as it did.

#include "Control/Action.h"
#include "Control/BindingCapture.h"
#include "Screens/Overlay.h"
#include "Screens/TextColour.h"
#include "Text/Language.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Bindings;
class Settings;

class OptionsScreen : public Overlay {
public:
    // What the screen changes that the game holds: the window (false when
    // refused, the mode kept) and the sound, from the settings as they now are.
    struct Hooks {
        std::function<bool(bool fullscreen, double scale)> window;
        std::function<void()> sound;
    };
    // Where it opens, and the scales the window may take on this screen.
    struct Place {
        bool inMission = false;
        bool padConnected = false;
        std::vector<double> scales;
    };

    // One row: its label, the value shown after it, and what Left or Right
    // (by -1 or +1) and Return do. A row without a value shows its label
    // alone; Return on a row without its own does what Right does.
    struct Row {
        std::string label;
        std::function<std::string()> value;
        std::function<void(int)> step;
        std::function<void()> choose;
        // The control a binding row gives; Action::Count for the others.
        Action action = Action::Count;
    };

    struct Line {
        Sint16 x;
        Sint16 y;
        std::string text;
        TextColour colour;
    };

    OptionsScreen(Settings& settings, Bindings& bindings, Hooks hooks, Place place);
    // One that changes nothing outside itself, on settings of its own: for a
    // recording played again by a game that has no settings, so that the
    // screen opens and closes in it as it did when the mission was played.
    OptionsScreen(std::unique_ptr<Settings> own, Bindings& bindings, Place place);
    ~OptionsScreen() override;

    bool update(const Controls& controls) override;
    void draw(SDL_Surface* screen) const override;
    // Not while it waits for a control: Escape is then the control given.
    bool closesOnLeave() const override { return !m_capturing; }
    bool takesEveryKey() const override { return m_capturing; }

    const std::vector<Row>& rows() const { return m_rows; }
    std::size_t selected() const { return m_selected; }
    bool capturing() const { return m_capturing; }
    // A row as it is shown, label and value.
    std::string rowText(std::size_t row) const;
    // Every text drawn, with its place and colour.
    std::vector<Line> lines() const;
    // The row of that label; rows().size() when there is none.
    std::size_t rowOf(const std::string& label) const;
    // The line under the rows: the wait, a clash or a note; empty for none.
    std::string statusLine() const;

    // The scales the window may take on a screen of that size, by quarters
    // from 1; every one when the size is not known (0).
    static std::vector<double> scaleChoices(int screenW, int screenH);

    static const char* const kTitle;
    static const char* const kDefaultsRow;
    static const char* const kNoRebindingHere;
    static const char* const kScaleRow;

private:
    void addSettingRows();
    void addBindingRows();
    Row flagRow(const char* label, bool (Settings::*get)() const, bool (Settings::*set)(bool),
                bool sound = false);
    Row percentRow(const char* label, int (Settings::*get)() const, bool (Settings::*set)(int),
                   int lowest, bool sound);
    struct PercentSetting {
        int (Settings::*get)() const;
        bool (Settings::*set)(int);
        int lowest;
        bool sound;
    };
    void toggle(bool (Settings::*get)() const, bool (Settings::*set)(bool), bool sound);
    void stepPercent(const PercentSetting& setting, int by);
    void soundChanged();
    void stepScale(int by);
    void changeWindow(bool fullscreen, double scale);
    Row fullscreenRow();
    Row scaleRow();
    Row languageRow();
    static std::string languageName(Language::Choice choice);
    void stepLanguage(int by);
    static const Language::Choice kLanguages[];
    static std::string shownLabel(const Row& row);
    Row bindingRow(Action action);
    Row defaultsRow();

    void move(int by);
    void chooseRow();
    void startCapture();
    void rebind(Action action, const Binding& binding);
    void restoreDefaults();
    std::string bindingNames(Action action) const;
    // The controls of the same screen that share one of the action's bindings.
    std::vector<Action> clashesOf(Action action) const;
    double shownScale() const;
    std::string keysHint() const;
    std::string scalesNote() const;

    // Before the reference, which may name it.
    std::unique_ptr<Settings> m_ownSettings;
    Settings& m_settings;
    Bindings& m_bindings;
    Hooks m_hooks;
    Place m_place;
    std::vector<Row> m_rows;
    // Rows from this one on are drawn in the right column.
    std::size_t m_firstRightRow = 0;
    std::size_t m_selected = 0;
    bool m_capturing = false;
    // Return on a control's row over the mission: the note says why nothing happens.
    bool m_refused = false;
    BindingCapture m_capture;
};

#endif
