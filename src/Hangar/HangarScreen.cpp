// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hangar/HangarScreen.h"

#include "Hangar/RefusalReason.h"
#include "Hangar/ShipExtent.h"
#include "Rules/WeaponTable.h"
#include "Score.h"
#include "Text/Language.h"
#include "Text/Tr.h"

#include <algorithm>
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

// The additions, where no text of the panels lies and the ship's drawing does
// not reach: the refusal right of the ship panel's answers, on its rows (the
// preview's shield ring starts below them, at y 84); the equipment between the
// ship and the pilot panel, or beside a ship too tall to leave room under it;
// the hint in the empty bottom rows. None crosses into the level panel.
constexpr int kReasonX = 218; // two columns right of "Can be driven : Yes"
constexpr int kReasonLastY = kCanDriveY;
constexpr int kReasonRowStep = kCanDriveY - kCpuNeedY;
constexpr std::size_t kReasonRows = 2;
constexpr int kPanelMargin = 8;
constexpr int kGap = 8;
constexpr int kCharHeight = 8;
constexpr int kColumnTop = 84; // the first row under the ship panel's rows
constexpr Sint16 kHintY = 690;
// The mod's row: above the ship's name and the level entry's header line.
constexpr Sint16 kModOriginY = kShipNameY - kLineStep;
// An equipment column narrower than its heading is of no use.
constexpr std::size_t kEquipmentMinChars = 12;

// How many rows, every 12 pixels from top, end by bottom.
std::size_t rowsBetween(int top, int bottom) {
    return bottom >= top + kCharHeight
               ? static_cast<std::size_t>((bottom - top - kCharHeight) / kLineStep + 1)
               : 0;
}

// Where a value goes after its labels: its own x while no language is
// chosen, else one column past the widest of the labels it stands beside, so
// that a longer translation pushes its values along with it.
int valueColumn(int ownX, std::initializer_list<const char*> labels) {
    if (!Language::chosen()) {
        return ownX;
    }
    std::size_t widest = 0;
    for (const char* label : labels) {
        widest = std::max(widest, drawnWidth(label));
    }
    return kPanelX + kCharWidth * static_cast<int>(widest + 1);
}

// The text cut to maxChars, ending in "..." when cut.
std::string fitted(const std::string& text, std::size_t maxChars) {
    const std::vector<std::string> rows = fitRows(text, maxChars, 1);
    return rows.empty() ? std::string() : rows.front();
}

} // namespace

const HangarScreen::Colour HangarScreen::kWhite = {255, 255, 255, 255};
const HangarScreen::Colour HangarScreen::kGreen = {0, 255, 42, 255};
const HangarScreen::Colour HangarScreen::kRed = {255, 0, 0, 255};
const HangarScreen::Colour HangarScreen::kAmber = {255, 170, 0, 255};
const HangarScreen::Colour HangarScreen::kHint = {170, 170, 170, 255};

const char* const HangarScreen::kHelpHint =
    N_("F1 ou H : aide    N : nouveau pilote    O : options");

HangarScreen::HangarScreen(SDL_Surface* screen) : m_screen(screen) {}

void HangarScreen::drawShipPanel(const std::string& shipName, Uint32 cpuNeed, bool canDrive) const {
    drawText(kPanelX, kShipNameY, shipName, kWhite);
    const char* cpuNeeded = tr("CPU needed :");
    const char* canBeDriven = tr("Can be driven :");
    drawText(kPanelX, kCpuNeedY, cpuNeeded, kWhite);
    drawCounter(static_cast<Sint16>(valueColumn(kCpuNeedCounterX, {cpuNeeded, canBeDriven})),
                kCpuNeedY, cpuNeed);
    drawText(kPanelX, kCanDriveY, canBeDriven, kWhite);
    drawAnswer(canDriveAnswerX(), kCanDriveY, canDrive, tr("Yes"), tr("No"));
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
    const char* victories = tr("Nombre de victoires :");
    const char* cpu = tr("CPU disponible :");
    const char* shield = tr("Possede le bouclier :");
    const auto column = [victories, cpu, shield](int ownX) {
        return static_cast<Sint16>(valueColumn(ownX, {victories, cpu, shield}));
    };
    drawText(kPanelX, row(1), victories, kWhite);
    drawCounter(column(kVictoriesCounterX), row(1), pilot.getWinNumber());
    drawText(kPanelX, row(2), cpu, kWhite);
    drawCounter(column(kCpuCounterX), row(2), pilot.getCpuLoad());
    drawText(kPanelX, row(3), shield, kWhite);
    drawAnswer(column(kShieldAnswerX), row(3), pilot.hasShield(), tr("Oui"), tr("Non"));
    for (int i = kFirstWeapon; i <= kLastWeapon; ++i) {
        const char* name = weaponFacts(i).name;
        const Sint16 y = row(3 + i);
        drawText(kPanelX, y, name, kWhite);
        const int ownX = kWeaponNameGap + kCharWidth * static_cast<int>(std::strlen(name));
        const auto x = static_cast<Sint16>(valueColumn(ownX, {name}));
        drawAnswer(x, y, pilot.hasWeapon(i), tr(": Disponible"), tr(": Inconnue"));
    }
}

void HangarScreen::drawHelpHint(const ShipExtent& ship) const {
    const char* hint = tr(kHelpHint);
    const int width = kCharWidth * static_cast<int>(drawnWidth(hint));
    int x = kPanelX;
    if (ship.meets(PixelBox{x, kHintY, x + width, kHintY + kCharHeight})) {
        x = ship.rightEdgeAcross(kHintY, kHintY + kCharHeight) + kGap;
    }
    if (charsUpToHalf(x) * kCharWidth >= static_cast<std::size_t>(width)) {
        drawText(static_cast<Sint16>(x), kHintY, hint, kHint);
    }
}

// The rows keep one x, right of whatever of the ship comes round that high.
void HangarScreen::drawRefusalReason(const std::string& reason, bool flashing,
                                     const ShipExtent& ship) const {
    const int top = kReasonLastY - kReasonRowStep * static_cast<int>(kReasonRows - 1);
    const int x = std::max(reasonX(), ship.rightEdgeAcross(top, kReasonLastY + kCharHeight) + kGap);
    const std::vector<std::string> rows = fitRows(reason, charsUpToHalf(x), kReasonRows);
    int y = kReasonLastY - kReasonRowStep * static_cast<int>(rows.empty() ? 0 : rows.size() - 1);
    for (const std::string& row : rows) {
        drawText(static_cast<Sint16>(x), static_cast<Sint16>(y), row, flashing ? kRed : kAmber);
        y += kReasonRowStep;
    }
}

// The same left edge as the entry's lines, a blank row between them.
void HangarScreen::drawPlanetRefusal(const std::string& reason, bool flashing,
                                     std::size_t entryLines) const {
    const int x = m_screen->w / 2;
    const int chars = (m_screen->w - x - kPanelMargin) / kCharWidth;
    if (chars <= 0) {
        return;
    }
    long long y = kLevelFirstY + static_cast<long long>(kLineStep) * (entryLines + 1);
    for (const std::string& row : fitRows(reason, static_cast<std::size_t>(chars), kReasonRows)) {
        if (y + kCharHeight > m_screen->h) {
            return;
        }
        drawText(static_cast<Sint16>(x), static_cast<Sint16>(y), row, flashing ? kRed : kAmber);
        y += kLineStep;
    }
}

// Under the ship when all the lines fit there, else wherever more of them do;
// the last row that fits keeps its place for "..." when lines are left over.
void HangarScreen::drawEquipment(const std::vector<EquipmentLine>& lines,
                                 const ShipExtent& ship) const {
    const int bottom = m_screen->h / 2 - kLineStep; // the pilot panel's row above its first
    const int halfEdge = m_screen->w / 2 - kPanelMargin;
    int x = kPanelX;
    int top = std::max(kColumnTop, ship.bottomEdgeAcross(kPanelX, halfEdge) + kGap);
    const auto shown = [&lines, bottom, this](int atX, int atTop) {
        return charsUpToHalf(atX) >= kEquipmentMinChars
                   ? std::min(lines.size(), rowsBetween(atTop, bottom))
                   : std::size_t{0};
    };
    const int beside = ship.rightEdgeAcross(kColumnTop, bottom) + kGap;
    if (beside > kPanelX && shown(beside, kColumnTop) > shown(x, top)) {
        x = beside;
        top = kColumnTop;
    }
    const std::size_t rows = shown(x, top);
    const std::size_t chars = charsUpToHalf(x);
    for (std::size_t i = 0; i < rows; ++i) {
        const auto y = static_cast<Sint16>(top + kLineStep * static_cast<int>(i));
        if (i + 1 == rows && lines.size() > rows) {
            drawText(static_cast<Sint16>(x), y, "...", kWhite);
            return;
        }
        drawText(static_cast<Sint16>(x), y, fitted(lines[i].text, chars),
                 lines[i].missing ? kRed : kWhite);
    }
}

std::string HangarScreen::modOrigin(const std::string& mod) {
    return trf("mod : %1", {mod});
}

void HangarScreen::drawModOrigins(const std::string& shipMod, const std::string& levelMod) const {
    if (!shipMod.empty()) {
        drawText(kPanelX, kModOriginY, fitted(modOrigin(shipMod), charsUpToHalf(kPanelX)), kHint);
    }
    const int x = m_screen->w / 2;
    const int chars = (m_screen->w - x - kPanelMargin) / kCharWidth;
    if (!levelMod.empty() && chars > 0) {
        drawText(static_cast<Sint16>(x), kModOriginY,
                 fitted(modOrigin(levelMod), static_cast<std::size_t>(chars)), kHint);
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

Sint16 HangarScreen::canDriveAnswerX() {
    return static_cast<Sint16>(
        valueColumn(kCanDriveAnswerX, {tr("CPU needed :"), tr("Can be driven :")}));
}

// Two columns right of the longer answer.
int HangarScreen::reasonX() {
    if (!Language::chosen()) {
        return kReasonX;
    }
    const std::size_t answer = std::max(drawnWidth(tr("Yes")), drawnWidth(tr("No")));
    return canDriveAnswerX() + kCharWidth * static_cast<int>(answer + 2);
}

std::size_t HangarScreen::charsUpToHalf(int x) const {
    const int edge = m_screen->w / 2 - kPanelMargin;
    return x < edge ? static_cast<std::size_t>((edge - x) / kCharWidth) : 0;
}

void HangarScreen::drawAnswer(Sint16 x, Sint16 y, bool answer, const char* yes,
                              const char* no) const {
    drawText(x, y, answer ? yes : no, answer ? kGreen : kRed);
}
