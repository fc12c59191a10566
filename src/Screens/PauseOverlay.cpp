// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screens/PauseOverlay.h"

#include "Control/Controls.h"
#include "Screens/TextColour.h"
#include "Text/Tr.h"

#include <algorithm>

namespace {

constexpr int kCharWidth = 8;
// Centred on the window, below the mission's own texts in its top-left corner.
constexpr int kBannerY = 340;
constexpr int kHintsY = 356;
// A dark panel under both texts, a margin round them, so that no ship or shot
// of the frozen picture crosses them.
constexpr int kMargin = 10;
constexpr TextColour kPanelShade = {10, 10, 30, 255};

Sint16 centred(const SDL_Surface& screen, const char* text) {
    return static_cast<Sint16>((screen.w - kCharWidth * static_cast<int>(drawnWidth(text))) / 2);
}

} // namespace

const char* const PauseOverlay::kBanner = N_("PAUSE");
const char* const PauseOverlay::kHints = N_("P : reprendre    ECHAP : rentrer a la base");

bool PauseOverlay::update(const Controls& controls) {
    return !controls.pressed(Action::Pause);
}

SDL_Rect PauseOverlay::backdrop(const SDL_Surface& screen) {
    const char* hints = tr(kHints);
    const int width =
        kCharWidth * static_cast<int>(std::max(drawnWidth(hints), drawnWidth(tr(kBanner)))) +
        2 * kMargin;
    const int height = kHintsY + kCharWidth - kBannerY + 2 * kMargin;
    return SDL_Rect{static_cast<Sint16>((screen.w - width) / 2),
                    static_cast<Sint16>(kBannerY - kMargin), static_cast<Uint16>(width),
                    static_cast<Uint16>(height)};
}

void PauseOverlay::draw(SDL_Surface* screen) const {
    fillPanel(screen, backdrop(*screen), kPanelShade);
    const char* banner = tr(kBanner);
    const char* hints = tr(kHints);
    drawText(screen, centred(*screen, banner), kBannerY, banner, kYellowText);
    drawText(screen, centred(*screen, hints), kHintsY, hints, kWhiteText);
}
