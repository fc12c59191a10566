// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_REPLAY_REPLAYRECORDER_H
#define KORVATH_REPLAY_REPLAYRECORDER_H

// Records every mission the game plays into a replay file of the Replays
// folder, named by date, pilot and planet: the header as the mission begins,
// each frame's controls and clock step as it is played, the ending as the
// mission ends. The file is written as the mission goes, a check at a time,
// so that a game that ends before its mission (killed, or its X server gone:
// the X library then calls exit) leaves it as a cut recording, up to its
// last check, or its last frame when exit ran. Only the newest files are kept; a mission left
// within its first second of mission time is not. A file that cannot be written costs the recording
// only, with one line on standard error: never the mission, never the pilot's save.
//
// It is set as the game's mission tap and added as one of its listeners: it
// hears the player's volleys, for the weapons still reloading when the next
// mission begins.

#include "Events/EventListener.h"
#include "Mission/MissionTap.h"
#include "Replay/Replay.h"
#include "Replay/ReplayJournal.h"
#include "Replay/ReplayText.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

class ReplayRecorder : public MissionTap, public EventListener {
public:
    // Follows the missions of a game's world, whose version the files name.
    ReplayRecorder(const MissionWorld& world, std::string gameVersion);
    ~ReplayRecorder() override;

    void missionBegins(const std::string& planet, unsigned seed, Uint32 clockStart,
                       const MissionFeatures& features) override;
    void framePlayed(const ActionFrame& controls, Uint32 step, MissionWorld& world) override;
    void missionEnds(MissionWorld& world, bool won) override;
    void hear(const std::vector<GameEvent>& events) override;
    std::string keptRecording() const override { return m_lastFile; }

    // Another folder than Replays, and another number of files to keep (tests).
    void setFolder(const std::string& folder) { m_folder = folder; }
    void setKept(std::size_t kept) { m_kept = kept; }
    // The file the last mission was written to; empty when it was not kept.
    const std::string& lastFile() const { return m_lastFile; }
    // Keeps the mission being recorded as a cut recording, every frame played
    // so far: the game is ending before the mission does. The recorder does
    // so by itself when the program exits mid-mission.
    void cutShort();

    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

private:
    void addFrame(const ActionFrame& controls, Uint32 step);
    void noteVolleys();
    void noteCarriedOver();
    void noteFirstWave(MissionWorld& world);
    // The file as the mission goes: opened once the mission is worth
    // keeping, added to at each check.
    void keepJournal();
    void openJournal();
    void write();
    std::string freeFileName() const;
    void removeOldest() const;

    MissionWorld m_world;
    std::string m_gameVersion;
    std::string m_folder;
    std::size_t m_kept;
    bool m_recording;
    Replay m_replay;
    // A check ends the run it closes: the next frame starts a new one.
    bool m_runClosed;
    // The mission clock of the frame being played; the player's weapons
    // fired in it, and the clock of each weapon's last volley.
    Uint32 m_clock;
    std::bitset<9> m_firedNow;
    std::bitset<9> m_everFired;
    std::array<Uint32, 9> m_lastVolley;
    std::string m_lastFile;
    ReplayJournal m_journal;
    WrittenFrames m_written;
    bool m_journalTried;
};

#endif
