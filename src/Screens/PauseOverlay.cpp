// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screens/PauseOverlay.h"

#include "Control/Bindings.h"
#include "Control/Controls.h"
#include "Screens/HelpOverlay.h"
#include "Screens/TextColour.h"

#include <cstring>

namespace {

constexpr int kCharWidth = 8;
// Centred on the window, below the mission's own texts in its top-left corner.
constexpr int kBannerY = 340;
constexpr int kHintsY = 356;
// A dark panel under both texts, a margin round them, so that no ship or shot
// of the frozen picture crosses them.
constexpr int kMargin = 10;
constexpr TextColour kPanelShade = {10, 10, 30, 255};

Sint16 centred(const SDL_Surface& screen, const std::string& text) {
    return static_cast<Sint16>((screen.w - kCharWidth * static_cast<int>(text.size())) / 2);
}

// The first key or mouse button of the action, as the hints name it: the
// pad's controls are named on the help, not on this one line.
std::string firstBound(const Bindings& bindings, Action action) {
    for (const Binding& binding : bindings.of(action)) {
        if (binding.device == Device::Key && binding.code == SDLK_ESCAPE) {
            return "ECHAP";
        }
        if (binding.device == Device::Key || binding.device == Device::MouseButton) {
            return HelpOverlay::bindingName(binding);
        }
    }
    return "(rien)";
}

} // namespace

const char* const PauseOverlay::kBanner = "PAUSE";
const char* const PauseOverlay::kHints = "P : reprendre    ECHAP : rentrer a la base";

bool PauseOverlay::update(const Controls& controls) {
    return !controls.pressed(Action::Pause);
}

std::string PauseOverlay::hintsFor(const Bindings& bindings) {
    return firstBound(bindings, Action::Pause) + " : reprendre    " +
           firstBound(bindings, Action::Leave) + " : rentrer a la base";
}

SDL_Rect PauseOverlay::backdrop(const SDL_Surface& screen) const {
    const int width = kCharWidth * static_cast<int>(m_hints.size()) + 2 * kMargin;
    const int height = kHintsY + kCharWidth - kBannerY + 2 * kMargin;
    return SDL_Rect{static_cast<Sint16>(centred(screen, m_hints) - kMargin),
                    static_cast<Sint16>(kBannerY - kMargin), static_cast<Uint16>(width),
                    static_cast<Uint16>(height)};
}

void PauseOverlay::draw(SDL_Surface* screen) const {
    fillPanel(screen, backdrop(*screen), kPanelShade);
    drawText(screen, centred(*screen, kBanner), kBannerY, kBanner, kYellowText);
    drawText(screen, centred(*screen, m_hints), kHintsY, m_hints, kWhiteText);
}
