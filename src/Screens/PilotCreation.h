// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SCREENS_PILOTCREATION_H
#define KORVATH_SCREENS_PILOTCREATION_H

// A new pilot, over the hangar's pilot panel: the player types a name
// (letters, digits, '-' and '_', 1 to 16 of them; Backspace edits) and Return
// confirms. A name already in the pilot index, or one the saves refuse, is
// shown refused and creates nothing; a good one gets a new pilot's save file
// and a line of the index, both through the game's one file writer, and the
// hangar then selects it. Escape cancels (the hangar closes it). The pilots
// are those of Saves/index.txt, each saved in Saves/<name>.txt. The name is
// made of the characters the keys type, in the order typed, whatever the
// keyboard's layout; a character outside a name's alphabet is refused.

#include "Control/TextEntry.h"
#include "Screens/Overlay.h"

#include <SDL.h>

#include <string>
#include <vector>

class Input;

class PilotCreation : public Overlay {
public:
    // The hangar's key that opens it.
    static constexpr int kOpenKey = SDLK_n;
    static constexpr std::size_t kMaxNameLength = 16;

    // Types, edits and confirms; false once the pilot is created.
    bool update(const Controls& controls) override;
    void draw(SDL_Surface* screen) const override;
    bool closesOnLeave() const override { return true; }
    bool takesText() const override { return true; }

    // The name typed so far.
    const std::string& name() const { return m_name; }
    // Why the last Return created nothing; empty when none was refused.
    const std::string& refusal() const { return m_refusal; }
    // The new pilot's name, once created; empty until then (and on cancel).
    const std::string& created() const { return m_created; }

    // Every line the panel shows, top first.
    std::vector<std::string> panelLines() const;

    static const char* const kTitle;
    static const char* const kRules;
    static const char* const kKeys;
    static const char* const kTooShort;
    static const char* const kTaken;
    static const char* const kFileTaken;
    static const char* const kUnsafe;
    static const char* const kUnwritable;
    static const char* const kRefusedCharacter;

private:
    // The characters typed this frame, in their order.
    void type(const Input& input);
    void confirm();
    // The name's refusal, or empty when it may be created.
    std::string refusalOf(const std::string& name) const;
    // Writes the save file, then the index line; false, with nothing left
    // behind, when either cannot be written.
    bool create(const std::string& name, std::string& why) const;

    // Keys type characters for as long as the prompt is open: it is opened
    // and closed by whoever shows it, and owning the text entry makes the
    // prompt itself turn the translation on when it is made and off when it
    // goes, so that no caller has to.
    TextEntry m_textEntry;
    std::string m_name;
    std::string m_refusal;
    std::string m_created;
};

#endif
