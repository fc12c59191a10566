// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screens/PauseOverlay.h"

#include "Control/Bindings.h"
#include "Control/Controls.h"
#include "Screens/HelpOverlay.h"
#include "Screens/TextColour.h"
#include "Text/Tr.h"

#include <algorithm>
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
    return static_cast<Sint16>((screen.w - kCharWidth * static_cast<int>(drawnWidth(text))) / 2);
}

// The first key or mouse button of the action, as the hints name it: the
// pad's controls are named on the help, not on this one line.
std::string firstBound(const Bindings& bindings, Action action) {
    for (const Binding& binding : bindings.of(action)) {
        if (binding.device == Device::Key && binding.code == SDLK_ESCAPE) {
            return tr("ECHAP");
        }
        if (binding.device == Device::Key || binding.device == Device::MouseButton) {
            return HelpOverlay::bindingName(binding);
        }
    }
    return tr("(rien)");
}

} // namespace

const char* const PauseOverlay::kBanner = N_("PAUSE");
const char* const PauseOverlay::kHints = N_("P : reprendre    ECHAP : rentrer a la base");

bool PauseOverlay::update(const Controls& controls) {
    return !controls.pressed(Action::Pause);
}

std::string PauseOverlay::hintsFor(const Bindings& bindings) {
    return trf("%1 : reprendre    %2 : rentrer a la base",
               {firstBound(bindings, Action::Pause), firstBound(bindings, Action::Leave)});
}

SDL_Rect PauseOverlay::backdrop(const SDL_Surface& screen) const {
    const int width =
        kCharWidth * static_cast<int>(std::max(drawnWidth(m_hints), drawnWidth(tr(kBanner)))) +
        2 * kMargin;
    const int height = kHintsY + kCharWidth - kBannerY + 2 * kMargin;
    return SDL_Rect{static_cast<Sint16>((screen.w - width) / 2),
                    static_cast<Sint16>(kBannerY - kMargin), static_cast<Uint16>(width),
                    static_cast<Uint16>(height)};
}

void PauseOverlay::draw(SDL_Surface* screen) const {
    fillPanel(screen, backdrop(*screen), kPanelShade);
    const std::string banner = tr(kBanner);
    drawText(screen, centred(*screen, banner), kBannerY, banner, kYellowText);
    drawText(screen, centred(*screen, m_hints), kHintsY, m_hints, kWhiteText);
}
