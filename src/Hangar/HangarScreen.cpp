// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hangar/HangarScreen.h"

#include "Hangar/RefusalReason.h"
#include "Score.h"
#include "Rules/WeaponNames.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr int kFirstWeapon = 1;
constexpr int kLastWeapon = 8;

constexpr int kCharWidth = 8;
constexpr int kCounterDigits = 6;
constexpr int kLineStep = 12;
constexpr int kPanelX = 50;

// Rows of the ship panel.
constexpr Sint16 kShipNameY = 50;
constexpr Sint16 kCpuNeedY = 60;
constexpr Sint16 kCpuNeedCounterX = 146;
constexpr Sint16 kCanDriveY = 70;
constexpr Sint16 kCanDriveAnswerX = 178;

// Rows of the level panel.
constexpr int kLevelFirstY = 50;

// Rows of the pilot panel, below the window's middle line.
constexpr Sint16 kVictoriesCounterX = 224;
constexpr Sint16 kCpuCounterX = 186;
constexpr Sint16 kShieldAnswerX = 224;
constexpr int kWeaponNameGap = 60;

// The additions, where no text of the panels lies: the refusal's rows between
// "Can be driven :" (y 70) and the ship's drawing (y 100), the equipment
// between the ship and the pilot panel, the hint in the empty bottom rows.
constexpr Sint16 kReasonY = 82;
constexpr Sint16 kReasonRowStep = 8;
constexpr std::size_t kReasonRows = 2;
constexpr int kPanelMargin = 8;
constexpr int kEquipmentGap = 8;
constexpr int kCharHeight = 8;
constexpr Sint16 kHintY = 690;

} // namespace

const HangarScreen::Colour HangarScreen::kWhite = {255, 255, 255, 255};
const HangarScreen::Colour HangarScreen::kGreen = {0, 255, 42, 255};
const HangarScreen::Colour HangarScreen::kRed = {255, 0, 0, 255};
const HangarScreen::Colour HangarScreen::kAmber = {255, 170, 0, 255};
const HangarScreen::Colour HangarScreen::kHint = {170, 170, 170, 255};

const char* const HangarScreen::kHelpHint = "F1 ou H : aide    N : nouveau pilote";

HangarScreen::HangarScreen(SDL_Surface* screen) : m_screen(screen) {}

void HangarScreen::drawShipPanel(const std::string& shipName, Uint32 cpuNeed, bool canDrive) const {
    drawText(kPanelX, kShipNameY, shipName, kWhite);
    drawText(kPanelX, kCpuNeedY, "CPU needed :", kWhite);
    drawCounter(kCpuNeedCounterX, kCpuNeedY, cpuNeed);
    drawText(kPanelX, kCanDriveY, "Can be driven :", kWhite);
    drawAnswer(kCanDriveAnswerX, kCanDriveY, canDrive, "Yes", "No");
}

// A description long enough to run past the 16-bit coordinates stops there
// rather than wrapping back over the top of the panel.
void HangarScreen::drawLevelPanel(const std::vector<std::string>& entry) const {
    const Sint16 x = static_cast<Sint16>(m_screen->w / 2);
    int y = kLevelFirstY;
    for (const std::string& line : entry) {
        if (y > INT16_MAX) {
            return;
        }
        drawText(x, static_cast<Sint16>(y), line, kWhite);
        y += kLineStep;
    }
}

void HangarScreen::drawPilotPanel(Score& pilot) const {
    const int top = m_screen->h / 2;
    const auto row = [top](int i) { return static_cast<Sint16>(top + kLineStep * i); };
    drawText(kPanelX, row(0), pilot.getName(), kWhite);
    drawText(kPanelX, row(1), "Nombre de victoires :", kWhite);
    drawCounter(kVictoriesCounterX, row(1), pilot.getWinNumber());
    drawText(kPanelX, row(2), "CPU disponible :", kWhite);
    drawCounter(kCpuCounterX, row(2), pilot.getCpuLoad());
    drawText(kPanelX, row(3), "Possede le bouclier :", kWhite);
    drawAnswer(kShieldAnswerX, row(3), pilot.hasShield(), "Oui", "Non");
    for (int i = kFirstWeapon; i <= kLastWeapon; ++i) {
        const char* name = kWeapNames[i];
        const Sint16 y = row(3 + i);
        drawText(kPanelX, y, name, kWhite);
        const Sint16 x = static_cast<Sint16>(kWeaponNameGap + kCharWidth * std::strlen(name));
        drawAnswer(x, y, pilot.hasWeapon(i), ": Disponible", ": Inconnue");
    }
}

void HangarScreen::drawHelpHint() const {
    drawText(kPanelX, kHintY, kHelpHint, kHint);
}

void HangarScreen::drawRefusalReason(const std::string& reason, bool flashing) const {
    const int width = m_screen->w / 2 - kPanelX - kPanelMargin;
    const std::size_t maxChars = width > 0 ? static_cast<std::size_t>(width / kCharWidth) : 0;
    Sint16 y = kReasonY;
    for (const std::string& row : fitRows(reason, maxChars, kReasonRows)) {
        drawText(kPanelX, y, row, flashing ? kRed : kAmber);
        y = static_cast<Sint16>(y + kReasonRowStep);
    }
}

// The last row that fits keeps its place for "..." when lines are left over.
void HangarScreen::drawEquipment(const std::vector<EquipmentLine>& lines,
                                 const SDL_Rect& shipBox) const {
    const int bottom = m_screen->h / 2 - kLineStep; // the pilot panel's row above its first
    const int top = shipBox.y + shipBox.h + kEquipmentGap;
    const int room = bottom >= top + kCharHeight ? (bottom - top - kCharHeight) / kLineStep + 1 : 0;
    const std::size_t rows = static_cast<std::size_t>(room);
    for (std::size_t i = 0; i < lines.size() && i < rows; ++i) {
        const auto y = static_cast<Sint16>(top + kLineStep * static_cast<int>(i));
        if (i + 1 == rows && lines.size() > rows) {
            drawText(kPanelX, y, "...", kWhite);
            return;
        }
        drawText(kPanelX, y, lines[i].text, lines[i].missing ? kRed : kWhite);
    }
}

void HangarScreen::drawCounter(Sint16 x0, Sint16 y, Uint32 value) const {
    Uint32 power = 100000; // 10 to the power of the digit's rank from the right
    for (int k = 0; k < kCounterDigits; ++k) {
        const char digit = static_cast<char>('0' + (value % (power * 10)) / power);
        drawText(static_cast<Sint16>(x0 + kCharWidth * k), y, std::string(1, digit), kWhite);
        power /= 10;
    }
}

void HangarScreen::drawText(Sint16 x, Sint16 y, const std::string& text,
                            const Colour& colour) const {
    ::drawText(m_screen, x, y, text, colour);
}

void HangarScreen::drawAnswer(Sint16 x, Sint16 y, bool answer, const char* yes,
                              const char* no) const {
    drawText(x, y, answer ? yes : no, answer ? kGreen : kRed);
}
