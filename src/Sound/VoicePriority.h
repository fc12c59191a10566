// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SOUND_VOICEPRIORITY_H
#define KORVATH_SOUND_VOICEPRIORITY_H

// How much an effect matters when every voice of the mixer is taken: a new
// sound takes the voice of an older one of its own rank or below, never one
// above it, so a storm of gunfire never cuts the cue that tells the player a
// wave has come or the mission is won or lost.
enum class VoicePriority {
    // The weapons' volleys, the player's and the enemies'.
    Gunfire,
    // Hits, break-ups, explosions, the hangar's clicks.
    Effect,
    // What the player must hear: a wave, a win, a loss, an escape, a refusal.
    Cue,
};

#endif
