// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_GAME_H
#define KORVATH_GAME_H

// The game object: owns the player's ship, the pilot profile, the hit manager,
// the wave manager and the input, and holds the window. It sets up the
// platform and runs the main cycle: hangar, mission, recording of the outcome.

#include "Ally.h"
#include "Control/Bindings.h"
#include "Control/Controls.h"
#include "Control/Input.h"
#include "Control/InputAndJoy.h"
#include "Display/Display.h"
#include "Events/GameEvents.h"
#include "Hangar/RefusalFlash.h"
#include "Hangar/SaveNotices.h"
#include "HitManager.h"
#include "Mission/AssistState.h"
#include "Mission/MissionFeatures.h"
#include "Mission/MissionWorld.h"
#include "Mission/PlayerFrames.h"
#include "Records/MissionReport.h"
#include "Records/MissionTally.h"
#include "Records/PilotRecords.h"
#include "Records/RecordBook.h"
#include "Rules/ModFiles.h"
#include "Score.h"
#include "Sim/MissionClock.h"
#include "Sound/Sound.h"
#include "WaveManager.h"

#include <SDL.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

class EventListener;
class MissionSource;
class MissionTap;
class Overlay;
class RecordedFrames;
class Settings;
struct HangarIndex;

class Game {
public:
    Game();
    virtual ~Game();

    // Window, caption and random seed; false when the platform cannot start.
    bool init();
    // Hangar, mission, victory and loot, save; until the hangar answers "Quit".
    void run();
    // The hangar: the chosen level's header line, or "Quit".
    std::string menu();
    // One mission on the planet; true when won with the player's ship alive.
    bool rush(std::string planet);
    // Draws the "GAME OVER" banner.
    void printGameOver();

    // The pieces of the game, for programs that watch a game as it runs (an
    // autopilot, a benchmark).
    Ally& getPlayer() { return m_player; }
    WaveManager& getWaver() { return m_waver; }
    HitManager& getHiter() { return m_hiter; }
    Score& getScore() { return m_score; }
    // The clock every timer of the game's missions reads.
    MissionClock& getClock() { return m_clock; }
    // The name of the ship the hangar loaded last into the player's ship.
    const std::string& getShipName() const { return m_shipName; }
    // The same pieces, for what follows a mission (the recorder, a replay).
    MissionWorld world() {
        return {m_player, m_waver, m_hiter, m_score, m_shipName, &m_assists.continues};
    }
    // The continues the player used in the mission being played, or just
    // closed (C after "GAME OVER").
    int continuesUsed() const { return m_assists.continues; }

    // The player's settings (window, sound, controls), used from init on and
    // written when the player changes one in the game; not owned. It turns on
    // every feature of the game program. A game never configured opens its
    // window as it always has, silent, its screens show only their own texts
    // (no hints, reasons or prompts beside them) and its keys are the
    // designed ones. Without audio, the sound is never opened at all.
    void configure(Settings& settings, bool audio = true);
    // What the game offers beyond its designed screens and keys.
    const MissionFeatures& features() const { return m_features; }

    // The hangar and the mission frame by frame, for a loop that paces the
    // frames itself: menu and rush are such loops, with the designed pacing.
    // Reads the indexes and sets the hangar up; false when it ends at once.
    bool openHangar();
    // One frame of the hangar; false once it is left.
    bool hangarFrame();
    // The chosen level's header line, or "Quit", once the hangar is left.
    std::string hangarAnswer() const;
    // Sets a mission up on the planet.
    void openMission(const std::string& planet);
    // One frame of the mission; false once Escape, a close request or the
    // end of a recording ends it (that frame plays nothing).
    bool missionFrame();
    // Clears the mission once it has ended.
    void closeMission();
    // One frame of the wait for Escape's release after a mission; false
    // once it is released.
    bool releaseFrame();
    // True when the mission just closed was won with the player's ship alive.
    bool missionWon() const { return m_won; }
    // Waits out the mission frame just played, as rush does.
    void paceMissionFrame() { m_lastFresh = paceFrame(m_lastFresh); }
    // The mission's outcome in the pilot's profile: a victory and the
    // planet's loot when won (not on the practice planet), then the save.
    void recordOutcome(const std::string& planet, bool won);
    // Loads the ship of that name from Ships/ into the player's ship, as the
    // hangar does, at the hangar's place; the mission then places it.
    void boardShip(const std::string& name);
    // The indexes as the hangar reads them: with the mods feature, the
    // campaign's entries then each mod's, the mods' files found anew (and
    // what they replace said once a run); else the designed three files.
    HangarIndex readHangarIndex();
    // Reads the mods of the working directory for what follows, whatever the
    // features: a replay plays a mod's planet with the mod's files. Without
    // a mods folder every path stays the designed one.
    void readMods();
    // The path of a player's ship's shape: the designed one, or a mod's file
    // standing for it.
    std::string shipPath(const std::string& name) const;
    // A test flight's choices, after configure: the wave its missions start
    // at, and whether the ship is invulnerable (nothing is then saved); the
    // settings' invulnerable assist makes it so too.
    void prepareFlight(Uint16 firstWave, bool invulnerable);
    // The planet name of a level's header line: without its ">" marker and
    // the separator after it. A line too short for both gives an empty name.
    static std::string planetOfHeader(const std::string& header);

    // The window's icon, as the bytes of a BMP file; set after the window opens.
    void setWindowIcon(const unsigned char* bmp, std::size_t size) {
        m_icon = bmp;
        m_iconSize = size;
    }

    // Follows every mission from now on, frame by frame (the replay
    // recorder); not owned, nullptr for none.
    void setMissionTap(MissionTap* tap);
    // Plays a recorded mission on the planet with the ship the player's ship
    // holds: the recording's controls and clock in place of the player's. The
    // viewer's Escape or a close request stops it; Space or the right arrow
    // held doubles its pace. Records nothing; true when it ends won.
    bool replayMission(MissionSource& source, const std::string& planet);
    // The same a frame at a time, for a host that calls back once a frame:
    // from beginReplay on, openMission, missionFrame, closeMission and
    // releaseFrame play the recording; endReplay gives the player's controls
    // and the recorder back.
    void beginReplay(MissionSource& source);
    void endReplay();

    // Hears the events of every frame from now on (the sound); not owned.
    void addListener(EventListener* listener);
    // The controls of the hangar and the mission, to rebind them.
    Bindings& getBindings() { return m_bindings; }

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

private:
    // Hangar steps.
    void fitSelections(const HangarIndex& index);
    void loadSelectedShip(HangarIndex& index);
    void loadSelectedPilot(const std::string& name);
    void showFreePointer();
    // One frame of the hangar's controls: leaving, launching, the lists,
    // the overlays; false once it is left.
    bool hangarControls();
    // The indexes read again (F5), the selections kept by name.
    void reloadHangar();
    void navigateHangar(HangarIndex& index);
    bool pilotCanDrive(const HangarIndex& index);
    // The game program's checks of the indexes it reads: line ends, and
    // why each planet cannot be flown.
    void checkIndex(HangarIndex& index);
    // Whether the selected planet's first wave can be read (always, unchecked).
    bool planetFlyable() const;
    void drawHangar(const HangarIndex& index, bool canDrive);
    // The mods' lines not yet said this run, on standard error.
    void tellModLines(const std::vector<std::string>& lines);
    // A mod planet's loot line, for a planet the loot table does not name.
    void grantModLoot(const std::string& planet);
    // The pilot's planets won, with their best score and time.
    void drawProgress(const HangarIndex& index);

    // Mission steps.
    void startMission(const std::string& planet);
    void hideAndCapturePointer();
    void fireHeldWeapons();
    void aimGuidedWeapons();
    void drawMission();
    // The mark of a recording being watched, at its pace.
    void drawReplayMark();
    // One frame of the mission: the pause and the other overlays first, then,
    // unless one is open, the simulation.
    void runMissionFrame();
    // One frame of the mission's simulation: steering, fire, ships, waves, shots.
    void playMissionFrame();
    // The frame's controls from the mission's source: the player's, or the
    // recording's; false when a recording ends or its viewer leaves.
    bool readMissionControls();
    // Whether the mission's frames are drawn: not for a recording played unpaced.
    bool showsFrames() const;
    // Hands the frame to the tap, if any.
    void tapFrame();
    // Waits out the frame (not at all for a recording played unpaced).
    Uint32 paceFrame(Uint32 lastFresh);
    // Waits out a frame of the wait for Escape's release, showing it.
    void paceRelease();

    // The assists and the continue, beside the mission's designed steps.
    // The assists of the settings, as each mission begins.
    void takeAssistSettings();
    void startAssists();
    // The simulation's frame, unless the slowed pace skips it: then the
    // clock stands still until the next frame begins.
    void playPacedFrame();
    void restartStoppedClock();
    void chargeEscapes();
    void drawAssistMarks();
    // C while "GAME OVER" shows and the mission is not complete.
    bool continueAsked();
    bool gameOverShows();
    // The current wave again, its shots gone, the ship whole and gliding in.
    void continueMission();
    // The key the game-over prompt names for a continue; empty for none.
    std::string continueKeyName();

    // One poll of the input, read into the frame's controls.
    void poll();
    // The input in use: the pad's when one was found at start, else m_input.
    Input& activeInput();
    // A pad present at start takes the plain input's place.
    void startPad();
    // What starts after the game's own set-up: the window's mode from the settings.
    void startAdditions();
    // The keys of the desktop, in the hangar and in a mission: F11 or
    // Alt+Return toggle full screen, M mutes and unmutes.
    void handleDesktopKeys();
    void toggleFullscreen();
    void toggleMute();
    // The sound's part of a frame's events: the mission's music ends in a win
    // or loss sting the first time the mission is won or lost.
    void endMusicOnOutcome(const std::vector<GameEvent>& events);
    // Shows the frame drawn on m_screen, with the muted mark while the
    // sound is muted.
    void present();

    // Escape held, or tapped within the last frame, and not taken by an overlay.
    bool leaveAsked();
    // Return held or tapped, without Alt (Alt+Return is the window's).
    bool launchAsked() const;
    bool altHeld() const;
    // An overlay over the screen: the mission clock stands still while it shows.
    void openOverlay(std::unique_ptr<Overlay> overlay);
    void closeOverlay();
    void drawOverlay();
    // One frame of the open overlay: Escape closes one that takes it, without
    // leaving anything else. The overlay that closed in the frame, if any.
    std::unique_ptr<Overlay> updateOverlay();
    void openHelp();
    // The options screen, over the hangar or the paused mission.
    std::unique_ptr<Overlay> makeOptions();
    // The window's mode and scale the options chose; false when refused.
    bool applyWindow(bool fullscreen, double scale);
    // The sound's volumes and mute as the settings now hold them.
    void applySoundSettings();
    // The pause's overlays: O opens the options over it, Escape there goes
    // back to the pause.
    void runMissionOverlay();
    // The hangar after the options closed: nothing until Escape and Return
    // are both released. True while it waits.
    bool keysHeldOver();
    // The remembered selection, read at the first hangar of a run and kept
    // when the hangar is left, with remember_selection on.
    void restoreSelection(const HangarIndex& index);
    void keepSelection();
    // The hangar under an overlay: a new pilot, once made, is selected.
    void runHangarOverlay(HangarIndex& index);
    void openHangarOverlays();
    void selectNewPilot(HangarIndex& index, const std::string& name);

    // A new mission's tally, and the pilot's records it is measured against.
    void startTally(const std::string& planet);
    // The frame's events, if any, and its clock step in the mission's tally.
    void tallyEvents(const std::vector<GameEvent>& events);
    // The results of the mission being flown, for its panel, from its tally.
    MissionReport missionReport();
    void drawResults();
    // The mission in the pilot's records: the planet won, its score among
    // the best, with its recording.
    void keepRecords(const std::string& planet, bool won);
    // Continues used in the mission being flown, each halving its score.
    int missionContinues() const;

    // Hands the frame's events to the listeners and empties the list.
    void dispatchEvents();
    void recordEvent(GameEventKind kind, Uint32 count = 0);

    SDL_Surface* m_screen;
    Ally m_player;
    Score m_score;
    HitManager m_hiter;
    WaveManager m_waver;
    Input m_input;
    Uint16 m_lvlSelect;
    Uint16 m_shipSelect;
    Uint16 m_pSelect;

    // What happened in the frame, for the listeners.
    GameEvents m_events;
    std::vector<EventListener*> m_listeners;
    // The controls by action, read from m_input through the binding table.
    Bindings m_bindings;
    Controls m_controls;
    // The window around the picture, and the settings it comes from.
    Display m_display;
    Settings* m_settings;
    // The settings' scale, as the screen lets the window take it.
    double m_windowScale = 1.0;
    bool m_audio;
    MissionFeatures m_features;
    Sound m_sound;
    const unsigned char* m_icon = nullptr;
    std::size_t m_iconSize = 0;
    // The joystick input, held beside m_input when a pad was found at start.
    std::unique_ptr<InputAndJoy> m_pad;
    // The mission's music has ended in its sting.
    bool m_stingPlayed;
    // The refusal's reason line flashes after Return on a ship the pilot may not fly.
    RefusalFlash m_flash;
    // The pause or help over the screen, if any.
    std::unique_ptr<Overlay> m_overlay;
    bool m_inMission;
    // An overlay closed by Escape: that Escape leaves nothing else until released.
    bool m_leaveTaken;
    // The options closed over the hangar, Escape or Return still held.
    bool m_keysHeldOver = false;
    // The remembered selection was read, at the run's first hangar.
    bool m_selectionRestored = false;
    // The recorder following the missions; where the mission's frames come
    // from (the player's, or a recording's while one is played).
    MissionTap* m_tap;
    PlayerFrames m_playerFrames;
    FrameSource* m_frames;
    // The recording's frames while one is played, and the recorder put aside.
    std::unique_ptr<RecordedFrames> m_recorded;
    MissionTap* m_tapAside = nullptr;
    // The clock of the missions, handed to the player's ship and the wave
    // manager (which hands it to each enemy ship) when the game starts. An
    // overlay pauses it; a recording played again steps it.
    MissionClock m_clock;
    // The clock's step of the frame being played.
    Uint32 m_frameStep;
    // The viewer's own controls, pad included, read beside a recording's.
    Controls m_viewer;
    // The hangar being shown, its launch and the frame before's verdict.
    std::unique_ptr<HangarIndex> m_index;
    bool m_launch = false;
    bool m_canDrive = false;
    // Why the ship shown cannot fly, and why each level cannot be flown
    // (one per entry), with the flight checks; empty when nothing is wrong.
    std::string m_shipFault;
    std::vector<std::string> m_planetFaults;
    // The mods' files as last read (none in a game never configured), and
    // the lines about them already said this run.
    ModFiles m_modFiles;
    std::set<std::string> m_toldMods;
    // The mission's frames: when the last ended, and its result.
    Uint32 m_lastFresh = 0;
    bool m_won = false;
    // The mission being flown is on the level index's last planet.
    bool m_lastPlanet = false;
    std::string m_shipName;
    // The pilots whose save cannot be read, each spoken of once a visit.
    SaveNotices m_saveNotices;
    // The mission counted for its results, and the pilots' records: the
    // selected pilot's as they were when the hangar showed them; the
    // planet flown.
    MissionTally m_tally;
    RecordBook m_records;
    PilotRecords m_pilotRecords;
    std::string m_missionPlanet;
    AssistState m_assists;
};

#endif
