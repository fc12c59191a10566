// SPDX-License-Identifier: GPL-3.0-or-later
#include "Records/ResultsPanel.h"

#include "Records/PilotRecords.h"
#include "Text/Tr.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Right of the longest overlay row, the continue hint "C : continuer (la
// vague reprend, vaisseau repare)" from x 12, with a gap the width of a few
// characters.
constexpr Sint16 kPanelX = 448;
// A won mission's rows start at y 30 and follow every 10 pixels, which leaves 2 pixels between
// characters 8 high; a lost mission's step of 14 leaves 6.
constexpr Sint16 kWonTop = 30;
constexpr Sint16 kWonStep = 10;
// A lost mission's rows are further apart, inside a frame that starts at
// the banner's row.
constexpr Sint16 kLostTop = 38;
constexpr Sint16 kLostStep = 14;
// backdrop measures the texts with this fixed cell, so it has to agree with the characters
// drawText puts on the screen.
constexpr int kCharWidth = 8;
constexpr int kCharHeight = 8;
constexpr int kPadding = 8;
constexpr int kFrame = 2;

constexpr TextColour kGrey = {170, 170, 170, 255};
constexpr TextColour kGreen = {0, 255, 42, 255};
constexpr TextColour kBackdrop = {0, 0, 24, 255};
constexpr TextColour kFrameColour = {255, 0, 0, 255};

// French writes the first place "1er" and the others "2e", "3e", hence two texts. Rank 0 means no
// place and must not come here; rows tests for it.
std::string rankText(std::size_t rank) {
    const std::string kept = std::to_string(PilotRecords::kKept);
    return rank == 1 ? trf("Classement : %1er de vos %2 meilleurs", {"1", kept})
                     : trf("Classement : %1e de vos %2 meilleurs", {std::to_string(rank), kept});
}

// Builds the texts and colours from top to bottom, without positions. Seven rows are there in
// every case (title, loot, time, kills, hits, score and its detail), and backdrop relies on the
// list not being empty.
std::vector<std::pair<std::string, TextColour>> rows(const MissionReport& result) {
    std::vector<std::pair<std::string, TextColour>> out;
    if (result.won) {
        out.emplace_back(tr(ResultsPanel::kWonTitle), kYellowText);
    } else {
        out.emplace_back(tr(ResultsPanel::kLostTitle), kRedText);
        // The two causes are tested apart, so a lost mission may show both, one or neither.
        if (result.heartDestroyed) {
            out.emplace_back(tr(ResultsPanel::kHeartCause), kWhiteText);
        }
        if (result.enemyThrough) {
            out.emplace_back(tr(ResultsPanel::kEnemyCause), kWhiteText);
        }
    }
    out.emplace_back(trf("Butin : %1", {result.loot}), kWhiteText);
    out.emplace_back(trf("Temps : %1", {timeText(result.time)}), kWhiteText);
    out.emplace_back(trf("Ennemis detruits : %1", {std::to_string(result.kills)}), kWhiteText);
    out.emplace_back(trf("Coups recus : %1", {std::to_string(result.hits)}), kWhiteText);
    const MissionScore& score = result.score;
    out.emplace_back(trf("Score : %1", {std::to_string(score.total)}), kYellowText);
    out.emplace_back(trf("  ennemis %1, temps %2, blindage %3",
                         {std::to_string(score.killPoints), std::to_string(score.timeBonus),
                          std::to_string(score.armourBonus)}),
                     kGrey);
    if (score.continues > 0) {
        out.emplace_back(
            trf("  divise par 2 pour chacune des %1 reprises", {std::to_string(score.continues)}),
            kGrey);
    }
    // The assist note takes the place of the rank, even if a rank were set; an unassisted mission
    // with rank 0 gets no row at all.
    if (result.assisted) {
        out.emplace_back(tr(ResultsPanel::kAssisted), kGrey);
    } else if (result.rank > 0) {
        out.emplace_back(rankText(result.rank), kGreen);
    }
    if (result.ending) {
        std::transform(std::begin(ResultsPanel::kEnding), std::end(ResultsPanel::kEnding),
                       std::back_inserter(out), [](const char* line) {
                           return std::make_pair(std::string(tr(line)), kGreen);
                       });
    }
    return out;
}

} // namespace

// These constants hold the untranslated texts; rows passes them through tr each time it builds the
// list.
const char* const ResultsPanel::kWonTitle = N_("RESULTATS DE LA MISSION");
const char* const ResultsPanel::kLostTitle = N_("MISSION PERDUE");
const char* const ResultsPanel::kHeartCause = N_("Cause : le coeur du vaisseau est detruit");
const char* const ResultsPanel::kEnemyCause = N_("Cause : un ennemi a passe le bord droit");
const char* const ResultsPanel::kAssisted = N_("Assistance : hors classement");
const char* const ResultsPanel::kEnding[3] = {
    N_("La derniere planete est liberee : la campagne est finie."),
    N_("Les chantiers de Korvath fetent leur pilote."),
    N_("Rejouez les planetes pour battre vos records."),
};

// Gives each row its place: a won mission's rows fall at y 30, 40, 50, a lost one's at 38, 52, 66.
// draw and backdrop both start from this list, so the box follows the texts.
std::vector<ResultsPanel::Line> ResultsPanel::lines(const MissionReport& result) {
    const Sint16 top = result.won ? kWonTop : kLostTop;
    const Sint16 step = result.won ? kWonStep : kLostStep;
    const std::vector<std::pair<std::string, TextColour>> shown = rows(result);
    std::vector<Line> out(shown.size());
    Sint16 y = top;
    std::transform(shown.begin(), shown.end(), out.begin(),
                   [&y, step](const std::pair<std::string, TextColour>& row) {
                       Line line{kPanelX, y, row.first, row.second};
                       y = static_cast<Sint16>(y + step);
                       return line;
                   });
    return out;
}

// Seven rows of a won mission run from y 30 to 90: with a margin of 8 the box starts at y 22 and
// is 90 + 8 - 30 + 16 = 84 high. A longest text of 40 characters makes it 40 * 8 + 16 = 336 wide.
SDL_Rect ResultsPanel::backdrop(const MissionReport& result) {
    const std::vector<Line> shown = lines(result);
    std::size_t widest = 0;
    for (const Line& line : shown) {
        // The length counts bytes, each taken as one character cell.
        widest = std::max(widest, line.text.size());
    }
    // A lost mission's box also takes in the 2 pixels of its frame, which draw takes off again.
    const int margin = kPadding + (result.won ? 0 : kFrame);
    SDL_Rect box{};
    box.x = static_cast<Sint16>(kPanelX - margin);
    box.y = static_cast<Sint16>(shown.front().y - margin);
    box.w = static_cast<Uint16>(static_cast<int>(widest) * kCharWidth + 2 * margin);
    box.h = static_cast<Uint16>(shown.back().y + kCharHeight - shown.front().y + 2 * margin);
    return box;
}

void ResultsPanel::draw(SDL_Surface* screen, const MissionReport& result) {
    SDL_Rect box = backdrop(result);
    if (!result.won) {
        // The whole box is filled in the frame's colour first; the smaller backdrop laid over it
        // leaves 2 pixels showing on each side.
        fillPanel(screen, box, kFrameColour);
        box.x = static_cast<Sint16>(box.x + kFrame);
        box.y = static_cast<Sint16>(box.y + kFrame);
        // The left edge moved in by one frame width, so the size loses two to bring the right edge
        // in as well.
        box.w = static_cast<Uint16>(box.w - 2 * kFrame);
        box.h = static_cast<Uint16>(box.h - 2 * kFrame);
    }
    fillPanel(screen, box, kBackdrop);
    for (const Line& line : lines(result)) {
        drawText(screen, line.x, line.y, line.text, line.colour);
    }
}
