// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound/EventCues.h"

#include "Rules/WeaponTable.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kWindowWidth = 1280;
// How far a sound at the window's edge leans to its side (1: entirely).
constexpr float kPanWidth = 0.8f;

// The enemies' weapons have sounds of their own, a little quieter, so that
// the player's own fire stands out.
constexpr float kEnemyGain = 0.7f;

struct EnemyVolley {
    SoundId player;
    SoundId enemy;
};

constexpr EnemyVolley kEnemyVolleys[] = {
    {SoundId::Gun, SoundId::EnemyGun},         {SoundId::Cutter, SoundId::EnemyCutter},
    {SoundId::Disper, SoundId::EnemyDisper},   {SoundId::ProtoSeeker, SoundId::EnemyProtoSeeker},
    {SoundId::Missile, SoundId::EnemyMissile}, {SoundId::Brexit, SoundId::EnemyBrexit},
    {SoundId::Hecto, SoundId::EnemyHecto},     {SoundId::Sniper, SoundId::EnemySniper},
};

SoundId enemyVolley(SoundId player) {
    const EnemyVolley* entry =
        std::find_if(std::begin(kEnemyVolleys), std::end(kEnemyVolleys),
                     [player](const EnemyVolley& e) { return e.player == player; });
    return entry != std::end(kEnemyVolleys) ? entry->enemy : player;
}

struct ExplosionSize {
    Uint32 upToCells;
    SoundId sound;
};

// Bigger ships sound bigger.
constexpr ExplosionSize kExplosions[] = {
    {12, SoundId::ExplosionSmall},
    {48, SoundId::ExplosionMedium},
    {0xFFFFFFFFu, SoundId::ExplosionLarge},
};

struct EventSound {
    GameEventKind kind;
    // The sound of the enemies' side, and of the player's side.
    SoundId enemySide;
    SoundId playerSide;
    float gain;
    // Heard where it happened on screen, or in the middle.
    bool placed;
    // Of the enemies' side, and of the player's side.
    VoicePriority enemyPriority;
    VoicePriority playerPriority;
};

constexpr VoicePriority kEffect = VoicePriority::Effect;
constexpr VoicePriority kCue = VoicePriority::Cue;

// Every sound is rendered as loud as its kind; these gains place the kinds
// in the mix: the hangar's sounds, heard over its music alone, above 1.
constexpr EventSound kEventSounds[] = {
    {GameEventKind::ShieldHit, SoundId::ShieldHit, SoundId::ShieldHit, 0.7f, true, kEffect,
     kEffect},
    {GameEventKind::ArmourHit, SoundId::ArmourHit, SoundId::PlayerHit, 0.8f, true, kEffect,
     kEffect},
    {GameEventKind::BreakUp, SoundId::BreakUp, SoundId::BreakUp, 0.8f, true, kEffect, kEffect},
    {GameEventKind::ShipDestroyed, SoundId::ExplosionMedium, SoundId::PlayerLost, 1.0f, true,
     kEffect, kCue},
    {GameEventKind::EnemyEscaped, SoundId::EnemyEscaped, SoundId::EnemyEscaped, 1.0f, false, kCue,
     kCue},
    {GameEventKind::WaveStart, SoundId::WaveStart, SoundId::WaveStart, 0.9f, false, kCue, kCue},
    {GameEventKind::MissionComplete, SoundId::MissionComplete, SoundId::MissionComplete, 1.0f,
     false, kCue, kCue},
    {GameEventKind::ListMove, SoundId::ListMove, SoundId::ListMove, 1.6f, false, kEffect, kEffect},
    {GameEventKind::ShipRefused, SoundId::ShipRefused, SoundId::ShipRefused, 1.7f, false, kCue,
     kCue},
    {GameEventKind::Launch, SoundId::Launch, SoundId::Launch, 1.0f, false, kEffect, kEffect},
};

bool volleyCue(const GameEvent& event, Cue& cue) {
    if (event.weapId < 1 || event.weapId >= kWeaponIdCount) {
        return false;
    }
    const SoundId player = soundNamed(weaponFacts(event.weapId).sound);
    cue.sound = event.ally ? player : enemyVolley(player);
    cue.gain = event.ally ? 1.0f : kEnemyGain;
    cue.pan = panAt(event.x);
    cue.priority = VoicePriority::Gunfire;
    return true;
}

} // namespace

float panAt(int x) {
    const float across = std::clamp(static_cast<float>(x) / kWindowWidth, 0.0f, 1.0f);
    return 0.5f + (across - 0.5f) * kPanWidth;
}

SoundId explosionFor(Uint32 cells) {
    const ExplosionSize* size =
        std::find_if(std::begin(kExplosions), std::end(kExplosions),
                     [cells](const ExplosionSize& entry) { return cells <= entry.upToCells; });
    return size != std::end(kExplosions) ? size->sound : SoundId::ExplosionLarge;
}

bool cueFor(const GameEvent& event, Cue& cue) {
    cue = Cue();
    if (event.kind == GameEventKind::Volley) {
        return volleyCue(event, cue);
    }
    for (const EventSound& entry : kEventSounds) {
        if (entry.kind != event.kind) {
            continue;
        }
        cue.sound = event.ally ? entry.playerSide : entry.enemySide;
        if (event.kind == GameEventKind::ShipDestroyed && !event.ally) {
            cue.sound = explosionFor(event.size);
        }
        cue.gain = entry.gain;
        cue.priority = event.ally ? entry.playerPriority : entry.enemyPriority;
        cue.pan = entry.placed ? panAt(event.x) : 0.5f;
        return true;
    }
    return false;
}
