// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_REPLAY_REPLAYSOURCE_H
#define KORVATH_REPLAY_REPLAYSOURCE_H

// A replay file's mission handed to the game frame by frame, in place of the
// player's controls. After the frames the recording checked, it compares the
// state the game reached with the recorded one and remembers the first that
// differs, so that a replay that went another way says where.

#include "Mission/MissionTap.h"
#include "Replay/Replay.h"

#include <cstddef>
#include <cstdint>

class ReplaySource : public MissionSource {
public:
    // Plays replay (which must outlive the source) in a game's world, at the recorded
    // pace or as fast as the machine allows.
    ReplaySource(const Replay& replay, const MissionWorld& world, bool paced);

    unsigned seed() const override { return m_replay.seed; }
    Uint32 clockStart() const override { return m_replay.clockStart; }
    MissionFeatures features() const override { return m_replay.features; }
    bool nextFrame(ActionFrame& controls, Uint32& step) override;
    bool paced() const override;

    // Frames handed so far.
    Uint32 framesPlayed() const { return m_played; }
    // The state the last frame left (0 if it was not seen).
    std::uint64_t finalState() const { return m_finalSeen ? m_final : 0; }
    // Whether a check differed; the frame of the first that did, and the
    // frame of the last that agreed before it (0: the start).
    bool diverged() const { return m_diverged; }
    Uint32 divergedBy() const { return m_divergedBy; }
    Uint32 lastAgreed() const { return m_lastAgreed; }

private:
    // Whether the state after the frame just played is worth a hash: a frame
    // the recording checked, its last frame, or a frame that may end it.
    bool looksAfter() const;
    void check(std::uint64_t state) const;

    const Replay& m_replay;
    MissionWorld m_world;
    bool m_paced;
    Uint64 m_recorded;
    std::size_t m_run;
    Uint32 m_inRun;
    Uint32 m_played;
    bool m_mayEnd;
    // What the game showed after its frames, seen from paced(), which the
    // game asks once a frame, after the frame is played.
    mutable Uint32 m_seen;
    mutable std::size_t m_check;
    mutable std::uint64_t m_final;
    mutable bool m_finalSeen;
    mutable bool m_diverged;
    mutable Uint32 m_divergedBy;
    mutable Uint32 m_lastAgreed;
};

#endif
