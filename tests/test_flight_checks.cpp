// SPDX-License-Identifier: GPL-3.0-or-later
// A ship that cannot fly and a planet whose first wave cannot be read are
// refused in the game program's hangar, each with its reason, and Return
// launches neither; a planet that was never fought is never won. Index
// files saved with Windows line ends read as their names. A game never
// configured keeps the designed hangar: "Yes", and a free victory.

#include "DrawnFrame.h"
#include "Events/EventListener.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "Settings/Settings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Escape is pressed in frame 6, so a hangar still running at this limit is stuck; runHangar() then
// fails instead of hanging.
constexpr unsigned kSafetyFrames = 400;

// ShipRefused is sent for a planet that cannot be flown as well as for a ship, so both refusal
// tests count the same event.
class Refusals : public EventListener {
public:
    void hear(const std::vector<GameEvent>& events) override {
        // Adds to the total, since events arrive in batches over many frames.
        count +=
            static_cast<int>(std::count_if(events.begin(), events.end(), [](const GameEvent& e) {
                return e.kind == GameEventKind::ShipRefused;
            }));
    }
    int count = 0;
};

// A planet that flies and a ship that flies, for the cases to spoil one of.
void writeGoodFiles() {
    // The paths are relative, so a ScratchDir must be made before this is called.
    writeIndex("Levels", {"> Alpha", "Une ligne."});
    writeEnemyShip("Alpha", "scout", {"m"});
    writeWaveFile("Alpha", 1, "scout 40 0\n");
    writeIndex("Ships", {"Case"});
    writePlayerShip("Case", {"[-m"});
    writeIndex("Saves", {"Ace"});
    writePilot("Ace", pilotSave(40, 0, false));
}

// What one visit to the hangar left behind. The answer is "Quit" when Escape ended it, or the
// planet's index line, marker included, when Return launched. The DrawCall pointers the tests look
// up point into these frames, so the run must outlive them.
struct HangarRun {
    std::string answer;
    std::vector<DrawCall> firstFrame;
    std::vector<DrawCall> afterReturn;
    int refusals = 0;
};

// The hangar's frames: Return in frame 2, Escape in frame 6 if still there.
HangarRun runHangar(bool configured) {
    FakePlatform::reset();
    FakePlatform::setFrameLimit(kSafetyFrames);
    Settings settings;
    auto game = std::make_unique<Game>();
    // Skipping configure() is all that selects the designed hangar.
    if (configured) {
        game->configure(settings, false);
    }
    EXPECT_TRUE(game->init());
    Refusals refusals;
    // Added before menu() runs, so that the refusal in frame 2 is heard.
    game->addListener(&refusals);
    // If Return launches, menu() is back before frame 6 and the Escape is not needed; if it is
    // refused, the Escape ends the visit. The answer alone therefore tells which happened.
    FakePlatform::keyPress(2, SDLK_RETURN);
    FakePlatform::keyPress(6, SDLK_ESCAPE);
    FrameLog log;
    HangarRun run;
    run.answer = game->menu();
    // Frame 1 comes before Return and shows the standing reason; frame 3 comes just after it and
    // shows the flash.
    run.firstFrame = log.frame(1);
    run.afterReturn = log.frame(3);
    run.refusals = refusals.count;
    EXPECT_FALSE(FakePlatform::frameLimitHit());
    return run;
}

// The answer is known by its place on the screen, as its text is what the tests check. The pointer
// is into the given frame, and null means nothing was drawn there.
const DrawCall* answerOfCanDrive(const std::vector<DrawCall>& frame) {
    for (const DrawCall& call : frame) {
        if (call.x == 178 && call.y == 70) {
            return &call;
        }
    }
    return nullptr;
}

// One way to break the good ship. The spoil step runs after writeGoodFiles() and before the hangar
// opens, so the reason shown can come only from that one change.
struct ShipCase {
    const char* what;
    std::function<void()> spoil;
    const char* reason;
};

TEST(FlightChecksTest, AShipThatCannotFlyIsNoInRedWithItsReasonAndReturnIsRefused) {
    // The good ship is "[-m", whose m is its heart; the first two cases put a # in its place. They
    // differ by the leading blank, and both must give the same reason.
    const ShipCase cases[] = {
        {"no heart, dead from the start", [] { writePlayerShip("Case", {" [-#"}); },
         "Pas de coeur : Ships/Case.txt"},
        {"no heart, its corner cell taken for one", [] { writePlayerShip("Case", {"[-#"}); },
         "Pas de coeur : Ships/Case.txt"},
        {"a listed ship with no shape file", [] { std::filesystem::remove("Ships/Case.txt"); },
         "Fichier introuvable : Ships/Case.txt"},
        {"a folder for a shape file",
         [] {
             // The file has to go first: a folder cannot take the name of a file that exists.
             std::filesystem::remove("Ships/Case.txt");
             std::filesystem::create_directory("Ships/Case.txt");
         },
         "Fichier illisible : Ships/Case.txt"},
        {"an empty shape file", [] { writeFile("Ships/Case.txt", ""); },
         "Forme vide : Ships/Case.txt"},
    };
    for (const ShipCase& c : cases) {
        // A new directory for each case, so that one case's damage does not reach the next.
        ScratchDir dir;
        writeGoodFiles();
        c.spoil();
        const HangarRun run = runHangar(true);
        // "Quit" can come only from the Escape in frame 6, so the hangar was still open after
        // Return.
        EXPECT_EQ(run.answer, "Quit") << c.what << ": Return launched nothing";
        EXPECT_EQ(run.refusals, 1) << c.what;
        const DrawCall* answer = answerOfCanDrive(run.firstFrame);
        ASSERT_NE(answer, nullptr) << c.what;
        EXPECT_EQ(answer->text, "No") << c.what;
        EXPECT_EQ(std::vector<int>({answer->r, answer->g, answer->b}),
                  std::vector<int>({255, 0, 0}))
            << c.what << ": the designed red";
        const DrawCall* reason = findText(run.firstFrame, c.reason);
        ASSERT_NE(reason, nullptr) << c.what;
        // Row 70 is also where answerOfCanDrive() finds the "No", so answer and reason share a
        // line.
        EXPECT_EQ(reason->y, 70) << c.what << ": on the refusal row";
        const DrawCall* flashed = findText(run.afterReturn, c.reason);
        ASSERT_NE(flashed, nullptr) << c.what;
        EXPECT_EQ(flashed->r, 255) << c.what;
        EXPECT_EQ(flashed->g, 0) << c.what << ": red while it flashes";
    }
}

// One way to break the planet: its own index lines, a change to the wave files, or both.
struct PlanetCase {
    const char* what;
    std::vector<std::string> levels;
    std::function<void()> spoil;
    const char* reason;
};

TEST(FlightChecksTest, APlanetWhoseFirstWaveCannotBeReadShowsWhyAndReturnIsRefused) {
    // The good files of Alpha stay on disk throughout. The mistyped planet fails because the index
    // names another folder, and the renamed wave shows that a second wave does not stand in for
    // the first.
    const PlanetCase cases[] = {
        {"a mistyped planet",
         {"> Alpah", "Une ligne."},
         [] {},
         "Dossier introuvable : Levels/Alpah/"},
        {"no first wave file",
         {"> Alpha", "Une ligne."},
         [] { std::filesystem::rename("Levels/Alpha/w_1.txt", "Levels/Alpha/w_2.txt"); },
         "Fichier introuvable : Levels/Alpha/w_1.txt"},
        {"an empty first wave",
         {"> Alpha", "Une ligne."},
         [] { writeWaveFile("Alpha", 1, ""); },
         "Vague vide : Levels/Alpha/w_1.txt"},
        {"a blank first wave",
         {"> Alpha", "Une ligne."},
         [] { writeWaveFile("Alpha", 1, " \n\t\n"); },
         "Vague vide : Levels/Alpha/w_1.txt"},
        {"a folder for the first wave",
         {"> Alpha", "Une ligne."},
         [] {
             std::filesystem::remove("Levels/Alpha/w_1.txt");
             std::filesystem::create_directory("Levels/Alpha/w_1.txt");
         },
         "Fichier illisible : Levels/Alpha/w_1.txt"},
        {"a header with no name", {">", "Une ligne."}, [] {}, "Pas de nom de planete"},
        {"a header of a marker and a space", {"> ", "Une ligne."}, [] {}, "Pas de nom de planete"},
    };
    for (const PlanetCase& c : cases) {
        ScratchDir dir;
        writeGoodFiles();
        // Replaces the index written by writeGoodFiles(), so it must come after it.
        writeIndex("Levels", c.levels);
        c.spoil();
        const HangarRun run = runHangar(true);
        EXPECT_EQ(run.answer, "Quit") << c.what << ": Return launched nothing";
        EXPECT_EQ(run.refusals, 1) << c.what;
        const DrawCall* answer = answerOfCanDrive(run.firstFrame);
        ASSERT_NE(answer, nullptr) << c.what;
        EXPECT_EQ(answer->text, "Yes") << c.what << ": the ship itself can fly";
        const DrawCall* reason = findText(run.firstFrame, c.reason);
        ASSERT_NE(reason, nullptr) << c.what;
        EXPECT_EQ(reason->x, 640) << c.what << ": in the level panel";
        EXPECT_EQ(reason->y, 50 + 12 * 3) << c.what << ": a row below the entry's two lines";
        EXPECT_EQ(findText(run.afterReturn, c.reason)->g, 0) << c.what << ": red while it flashes";
    }
}

TEST(FlightChecksTest, AGameNeverConfiguredLetsTheDeadShipAndTheEmptyPlanetGo) {
    ScratchDir dir;
    writeGoodFiles();
    // The ship has no heart and the planet has no folder. Either would be refused in a configured
    // game, yet here Return launches and menu() hands back the index line as written.
    writePlayerShip("Case", {"[-#"});
    writeIndex("Levels", {"> Alpah"});
    const HangarRun run = runHangar(false);
    EXPECT_EQ(run.answer, "> Alpah");
    EXPECT_EQ(run.refusals, 0);
    ASSERT_NE(answerOfCanDrive(run.firstFrame), nullptr);
    EXPECT_EQ(answerOfCanDrive(run.firstFrame)->text, "Yes");
    EXPECT_EQ(findText(run.firstFrame, "Pas de coeur : Ships/Case.txt"), nullptr);
}

// Flown anyway (a game has rush), a planet that read no wave is complete at
// once; Escape then counts a win only in the designed game.
TEST(FlightChecksTest, APlanetNeverFoughtIsNeverWonInTheGameProgram) {
    for (const bool configured : {false, true}) {
        ScratchDir dir;
        writeGoodFiles();
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        Settings settings;
        Game game;
        if (configured) {
            game.configure(settings, false);
        }
        ASSERT_TRUE(game.init());
        FakePlatform::setTicks(100000);
        // rush() is called without the hangar, so the pilot and the ship it would have chosen are
        // set by hand.
        game.getScore().load("Ace");
        game.boardShip("Case");
        bool complete = false;
        FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
            // Only the first such frame presses Escape, as the message may stay up for many
            // frames.
            if (!complete && hasText(calls, "Mission accomplie !")) {
                complete = true;
                FakePlatform::keyPress(frame + 1, SDLK_ESCAPE);
            }
        });
        // Alderande grants the Disper to the pilot who wins it.
        const bool won = game.rush("Alderande");
        // The outcome must be recorded before the save is read below.
        game.recordOutcome("Alderande", won);
        EXPECT_TRUE(complete) << configured;
        const std::vector<std::string> save = saveLines("Ace");
        // Checked first, so that the lines indexed below exist.
        ASSERT_EQ(save.size(), 11U);
        EXPECT_EQ(save[1], configured ? "0" : "1") << "victories, configured " << configured;
        EXPECT_EQ(save[5], configured ? "0" : "1") << "the Disper, configured " << configured;
    }
}

// Names never end in a carriage return in the game program: an index saved
// with Windows line ends names the files it means.
TEST(FlightChecksTest, IndexesWithWindowsLineEndsReadAsTheirNames) {
    ScratchDir dir;
    writeGoodFiles();
    // Written raw, to put the carriage returns in the file exactly.
    writeFile("Ships/index.txt", "Case\r\n");
    writeFile("Levels/index.txt", "> Alpha\r\nUne ligne.\r\n");
    const HangarRun run = runHangar(true);
    // The answer is the planet and not "Quit": without the carriage returns, both the ship's file
    // and the planet's folder are found.
    EXPECT_EQ(run.answer, "> Alpha");
    EXPECT_NE(findText(run.firstFrame, "Case"), nullptr);
    EXPECT_EQ(answerOfCanDrive(run.firstFrame)->text, "Yes");

    // The designed reading keeps the carriage return, and finds no ship.
    const HangarRun designed = runHangar(false);
    // The same files, read without configure(): the carriage return stays in both names, and
    // Return still launches because nothing is refused.
    EXPECT_EQ(designed.answer, "> Alpha\r");
    EXPECT_NE(findText(designed.firstFrame, "Case\r"), nullptr);
}

} // namespace
