// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SCREENS_PILOTCREATION_H
#define KORVATH_SCREENS_PILOTCREATION_H

// A new pilot, over the hangar's pilot panel: the player types a name
// (letters, digits, '-' and '_', 1 to 16 of them; Backspace edits) and Return
// confirms. A name already in the pilot index, or one the saves refuse, is
// shown refused and creates nothing; a good one gets a new pilot's save file
// and a line of the index, both through the game's one file writer, and the
// hangar then selects it. Escape cancels (the hangar closes it). The pilots
// are those of Saves/index.txt, each saved in Saves/<name>.txt.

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

private:
    // The keys typed this frame, as characters of a name.
    void type(const Input& input);
    void confirm();
    // The name's refusal, or empty when it may be created.
    std::string refusalOf(const std::string& name) const;
    // Writes the save file, then the index line; false, with nothing left
    // behind, when either cannot be written.
    bool create(const std::string& name, std::string& why) const;

    std::string m_name;
    std::string m_refusal;
    std::string m_created;
};

#endif
