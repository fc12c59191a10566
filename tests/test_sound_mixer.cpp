// SPDX-License-Identifier: GPL-3.0-or-later
// The mixer and the table of cues: what the player hears for each event,
// sixteen voices at most, a few of one sound, volumes, muting, music that
// loops and changes without a gap, and never a sample at full scale.

#include "Common/TextFile.h"
#include "Events/GameEvent.h"
#include "Sound/EventCues.h"
#include "Sound/MissionTracks.h"
#include "Sound/Mixer.h"
#include "Sound/Sound.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Plays made-up sounds through a Mixer and checks the stereo samples it returns, then looks up
// cues, mission tracks and sound names without mixing. Most sources are one steady level, so a
// fade, a gap or a lost voice shows as a change of value. Samples are built first, started with
// play and pulled out with mixFrames, which moves the mixer on: a second call continues where the
// first stopped.
constexpr int kRate = 44100;

// A sound of `frames` stereo frames, every sample `value`.
std::vector<Sint16> steady(std::size_t frames, Sint16 value) {
    return std::vector<Sint16>(2 * frames, value);
}

// A square wave at full scale: the loudest sound there can be.
std::vector<Sint16> fullScaleSquare(std::size_t frames, std::size_t period) {
    std::vector<Sint16> samples(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // Integer division numbers the half periods and the even ones are high: with a period of
        // 100, frames 0 to 49 get 32767 and 50 to 99 get -32768. A period below 2 would divide by
        // zero.
        const Sint16 value = (i / (period / 2)) % 2 == 0 ? 32767 : -32768;
        samples[2 * i] = value;
        samples[2 * i + 1] = value;
    }
    return samples;
}

// The view carries a pointer and a length in frames, half the sample count, so the vector has to
// outlive the mixing; the tests keep each one in a variable declared before the mixer.
SampleView viewOf(const std::vector<Sint16>& samples) {
    return SampleView{samples.data(), samples.size() / 2};
}

std::vector<Sint16> mixFrames(Mixer& mixer, std::size_t frames) {
    std::vector<Sint16> out(2 * frames);
    mixer.mix(out.data(), frames);
    return out;
}

int loudest(const std::vector<Sint16>& samples) {
    // An int, because the magnitude of -32768 is 32768, one more than a Sint16 holds.
    int peak = 0;
    for (Sint16 sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

// Twenty different identifiers reach only the limit on all voices; ten plays of identifier 7 stay
// under it and reach only the limit on one sound.
TEST(Mixer, PlaysAtMostSixteenVoicesAndAFewOfOneSound) {
    const std::vector<Sint16> sound = steady(kRate, 1000);
    Mixer mixer(kRate);
    for (int id = 0; id < 20; ++id) {
        mixer.play(id, viewOf(sound), 1.0f, 1.0f, 0.5f);
    }
    EXPECT_EQ(mixer.voices(), Mixer::kMaxVoices);

    Mixer fast(kRate);
    for (int shot = 0; shot < 10; ++shot) {
        fast.play(7, viewOf(sound), 1.0f, 1.0f, 0.5f);
    }
    EXPECT_EQ(fast.voices(), Mixer::kMaxSameSound);
}

// The fourth play is one more than one sound may have, so the 3000 of the first has to go. Before
// gain the right three add up to 7000; losing the newest would leave 5000, losing a quiet one
// 9000. With a higher kMaxSameSound the first would survive and the mixes would differ.
TEST(Mixer, TheNewestOfOneSoundReplacesTheOldest) {
    const std::vector<Sint16> first = steady(kRate, 3000);
    const std::vector<Sint16> quiet = steady(kRate, 1000);
    const std::vector<Sint16> newest = steady(kRate, 5000);
    Mixer mixer(kRate);
    mixer.play(7, viewOf(first), 1.0f, 1.0f, 0.5f);
    mixer.play(7, viewOf(quiet), 1.0f, 1.0f, 0.5f);
    mixer.play(7, viewOf(quiet), 1.0f, 1.0f, 0.5f);
    mixer.play(7, viewOf(newest), 1.0f, 1.0f, 0.5f);
    Mixer onlyNewest(kRate);
    onlyNewest.play(7, viewOf(quiet), 1.0f, 1.0f, 0.5f);
    onlyNewest.play(7, viewOf(quiet), 1.0f, 1.0f, 0.5f);
    onlyNewest.play(7, viewOf(newest), 1.0f, 1.0f, 0.5f);
    // Once the replaced voice has faded out (a few milliseconds), the two
    // mixes sound the same.
    const std::vector<Sint16> heard = mixFrames(mixer, kRate / 10);
    const std::vector<Sint16> expected = mixFrames(onlyNewest, kRate / 10);
    EXPECT_EQ(std::vector<Sint16>(heard.end() - 200, heard.end()),
              std::vector<Sint16>(expected.end() - 200, expected.end()));
    EXPECT_EQ(mixer.voices(), Mixer::kMaxSameSound);
}

// Each frame plays forty identifiers 25 times, past both voice limits, with a gain of 1.5 on a
// wave already at full scale. Thirty buffers of 735 frames make 22050, exactly the length of the
// wave.
TEST(Mixer, ThousandsOfLoudSoundsNeverReachFullScale) {
    const std::vector<Sint16> square = fullScaleSquare(kRate / 2, 100);
    Mixer mixer(kRate);
    mixer.music().play(1, viewOf(square), true, 0);
    int highest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        for (int shot = 0; shot < 1000; ++shot) {
            mixer.play(shot % 40, viewOf(square), 1.5f, 1.0f, (shot % 3) * 0.5f);
        }
        highest = std::max(highest, loudest(mixFrames(mixer, 735)));
    }
    EXPECT_LE(highest, static_cast<int>(Limiter::kCeiling));
    EXPECT_LT(highest, 32767);
    // Turned down, not silenced.
    EXPECT_GT(highest, 20000);
}

// Music and an effect both play, so each control has to silence the two. The peak covers the
// buffer from its first sample, so a volume or mute that faded in would fail.
TEST(Mixer, VolumeZeroAndMutingAreSilent) {
    const std::vector<Sint16> sound = steady(kRate, 20000);
    struct Case {
        const char* what;
        float effects;
        float music;
        bool muted;
    };
    const Case cases[] = {
        {"both volumes at 0", 0.0f, 0.0f, false},
        {"muted at full volume", 1.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        Mixer mixer(kRate);
        mixer.setVolumes(c.effects, c.music);
        mixer.setMuted(c.muted, true);
        mixer.music().play(1, viewOf(sound), true, 0);
        mixer.play(2, viewOf(sound), 1.0f, 1.0f, 0.5f);
        EXPECT_EQ(loudest(mixFrames(mixer, 4096)), 0) << c.what;
    }
}

// The effect starts while muted and has to be heard afterwards, so muting may hide a voice but not
// drop it.
TEST(Mixer, UnmutingBringsTheSoundBackWithoutAJump) {
    const std::vector<Sint16> sound = steady(kRate, 10000);
    Mixer mixer(kRate);
    mixer.setMuted(true, true);
    mixer.play(2, viewOf(sound), 1.0f, 1.0f, 0.5f);
    mixFrames(mixer, 100);
    mixer.setMuted(false);
    const std::vector<Sint16> out = mixFrames(mixer, 2000);
    EXPECT_LT(std::abs(out[0]), 100);
    // Back at the effects' level in the mix, centred: well over a quarter.
    EXPECT_GT(std::abs(out[2 * 1999]), 2500);
    // Two places back is the same side one frame earlier. At 100 a frame at most, reaching 2500
    // takes two dozen frames or more, so the sound has to ramp up.
    for (std::size_t i = 2; i < out.size(); i += 2) {
        EXPECT_LE(std::abs(out[i] - out[i - 2]), 100) << "frame " << i / 2;
    }
}

// Pan 0 is wholly left and 1 wholly right, so the far side must be exactly 0. Even samples are the
// left side, odd ones the right.
TEST(Mixer, PanningFollowsThePositionAcrossTheScreen) {
    const std::vector<Sint16> sound = steady(kRate, 10000);
    // A frame well into the sound, past the limiter's look-ahead.
    const std::size_t at = 50 + Limiter::kLookAhead;
    Mixer left(kRate);
    left.play(1, viewOf(sound), 1.0f, 1.0f, 0.0f);
    const std::vector<Sint16> heardLeft = mixFrames(left, 200);
    EXPECT_GT(heardLeft[2 * at], 3000);
    EXPECT_EQ(heardLeft[2 * at + 1], 0);
    Mixer right(kRate);
    right.play(1, viewOf(sound), 1.0f, 1.0f, 1.0f);
    const std::vector<Sint16> heardRight = mixFrames(right, 200);
    EXPECT_EQ(heardRight[2 * at], 0);
    EXPECT_GT(heardRight[2 * at + 1], 3000);
    // panAt turns a horizontal position into a pan: 640 is the centre, 0.5.
    EXPECT_LT(panAt(0), 0.5f);
    EXPECT_FLOAT_EQ(panAt(640), 0.5f);
    EXPECT_GT(panAt(1279), 0.5f);
}

// At half speed the 1000 source frames are read at half the pace and last 2000; 4000 frames are
// rendered so that the longer sound ends inside the buffer.
TEST(Mixer, ASlowerSoundLastsLonger) {
    const std::vector<Sint16> sound = steady(1000, 10000);
    auto soundingFrames = [&](float speed) {
        Mixer mixer(kRate);
        mixer.play(1, viewOf(sound), 1.0f, speed, 0.5f);
        const std::vector<Sint16> out = mixFrames(mixer, 4000);
        int frames = 0;
        for (std::size_t i = 0; i < out.size(); i += 2) {
            frames += out[i] != 0 ? 1 : 0;
        }
        return frames;
    };
    EXPECT_NEAR(soundingFrames(1.0f), 1000, 2);
    EXPECT_NEAR(soundingFrames(0.5f), 2000, 4);
}

// A track of 300 frames goes round ten times in 3000, so the frames compared, 1000 to 2999, take
// in six seams at the least.
TEST(MusicPlayer, ALoopGoesRoundWithoutAGap) {
    const std::vector<Sint16> track = steady(300, 10000);
    Mixer mixer(kRate);
    mixer.music().play(1, viewOf(track), true, 0);
    const std::vector<Sint16> out = mixFrames(mixer, 3000);
    // After its first fade in, the track never drops to silence at a seam.
    const Sint16 level = out[2 * 2000];
    EXPECT_GT(level, 1000);
    for (std::size_t frame = 1000; frame < 3000; ++frame) {
        EXPECT_EQ(out[2 * frame], level) << "frame " << frame;
    }
}

// The mission is positive and the sting negative, so the sign tells which is heard. With a fade of
// 100 ms, the mission is lower but still positive after 50; at 150 the sting is sounding, and at
// 250, its 100 ms over, there is silence.
TEST(MusicPlayer, ATrackFadesOutIntoTheNextPlayedOnce) {
    const std::vector<Sint16> mission = steady(kRate, 10000);
    const std::vector<Sint16> sting = steady(kRate / 10, -10000);
    Mixer mixer(kRate);
    mixer.music().play(1, viewOf(mission), true, 0);
    const Sint16 before = mixFrames(mixer, kRate / 10)[2 * (kRate / 10 - 1)];
    mixer.music().play(2, viewOf(sting), false, 100);
    // The track asked for is reported at once, though the old one is still fading.
    EXPECT_EQ(mixer.music().track(), 2);
    const std::vector<Sint16> fading = mixFrames(mixer, kRate / 20);
    EXPECT_GT(fading[2 * (kRate / 20 - 1)], 0);
    EXPECT_LT(fading[2 * (kRate / 20 - 1)], before);
    const std::vector<Sint16> stingHeard = mixFrames(mixer, kRate / 10);
    EXPECT_LT(stingHeard[2 * (kRate / 10 - 1)], 0);
    // Played once: silence after it.
    const std::vector<Sint16> after = mixFrames(mixer, kRate / 10);
    EXPECT_EQ(after.back(), 0);
    EXPECT_EQ(mixer.music().track(), -1);
}

// Asking for track 1 again must not restart it: a new fade in from silence would make the next
// sample lower than the last.
TEST(MusicPlayer, TheTrackAlreadyPlayingGoesOn) {
    const std::vector<Sint16> track = steady(kRate, 10000);
    Mixer mixer(kRate);
    mixer.music().play(1, viewOf(track), true, 0);
    const Sint16 playing = mixFrames(mixer, 2000)[2 * 1999];
    mixer.music().play(1, viewOf(track), true, 400);
    EXPECT_EQ(mixFrames(mixer, 100)[0], playing);
}

struct CueCase {
    const char* what;
    GameEvent event;
    SoundId sound;
};

GameEvent eventOf(GameEventKind kind, bool ally, int weapId = 0, Uint32 size = 0) {
    GameEvent event;
    event.kind = kind;
    event.ally = ally;
    event.weapId = weapId;
    event.size = size;
    event.x = 600;
    return event;
}

// The side counts as well as the kind: 200 cells give ExplosionLarge for an enemy but PlayerLost
// for an ally.
TEST(EventCues, EachEventHasItsOwnSound) {
    const CueCase cases[] = {
        {"Gun", eventOf(GameEventKind::Volley, true, 1), SoundId::Gun},
        {"Cutter", eventOf(GameEventKind::Volley, true, 2), SoundId::Cutter},
        {"Disper", eventOf(GameEventKind::Volley, true, 3), SoundId::Disper},
        {"ProtoSeeker", eventOf(GameEventKind::Volley, true, 4), SoundId::ProtoSeeker},
        {"Missile Launcher", eventOf(GameEventKind::Volley, true, 5), SoundId::Missile},
        {"Brexit Launcher", eventOf(GameEventKind::Volley, true, 6), SoundId::Brexit},
        {"Hecto Combustion", eventOf(GameEventKind::Volley, true, 7), SoundId::Hecto},
        {"Sniper Rifle", eventOf(GameEventKind::Volley, true, 8), SoundId::Sniper},
        {"enemy Sniper Rifle", eventOf(GameEventKind::Volley, false, 8), SoundId::EnemySniper},
        {"enemy Gun", eventOf(GameEventKind::Volley, false, 1), SoundId::EnemyGun},
        {"shield", eventOf(GameEventKind::ShieldHit, false), SoundId::ShieldHit},
        {"enemy armour", eventOf(GameEventKind::ArmourHit, false), SoundId::ArmourHit},
        {"player's armour", eventOf(GameEventKind::ArmourHit, true), SoundId::PlayerHit},
        {"debris", eventOf(GameEventKind::BreakUp, false), SoundId::BreakUp},
        {"small enemy", eventOf(GameEventKind::ShipDestroyed, false, 0, 5),
         SoundId::ExplosionSmall},
        {"medium enemy", eventOf(GameEventKind::ShipDestroyed, false, 0, 30),
         SoundId::ExplosionMedium},
        {"large enemy", eventOf(GameEventKind::ShipDestroyed, false, 0, 200),
         SoundId::ExplosionLarge},
        {"player's ship", eventOf(GameEventKind::ShipDestroyed, true, 0, 200), SoundId::PlayerLost},
        {"escape", eventOf(GameEventKind::EnemyEscaped, false), SoundId::EnemyEscaped},
        {"wave", eventOf(GameEventKind::WaveStart, false), SoundId::WaveStart},
        {"won", eventOf(GameEventKind::MissionComplete, false), SoundId::MissionComplete},
        {"list", eventOf(GameEventKind::ListMove, false), SoundId::ListMove},
        {"refused", eventOf(GameEventKind::ShipRefused, false), SoundId::ShipRefused},
        {"launch", eventOf(GameEventKind::Launch, false), SoundId::Launch},
    };
    for (const CueCase& c : cases) {
        Cue cue;
        ASSERT_TRUE(cueFor(c.event, cue)) << c.what;
        EXPECT_EQ(cue.sound, c.sound) << c.what;
        EXPECT_GT(cue.gain, 0.0f) << c.what;
    }
}

TEST(EventCues, TheEnemiesWeaponsHaveSoundsOfTheirOwnAndQuieter) {
    std::vector<SoundId> heard;
    for (int weapon = 1; weapon <= 8; ++weapon) {
        Cue mine;
        Cue theirs;
        ASSERT_TRUE(cueFor(eventOf(GameEventKind::Volley, true, weapon), mine));
        ASSERT_TRUE(cueFor(eventOf(GameEventKind::Volley, false, weapon), theirs));
        heard.push_back(mine.sound);
        heard.push_back(theirs.sound);
        EXPECT_LT(theirs.gain, mine.gain) << weapon;
        EXPECT_EQ(theirs.speed, 1.0f) << weapon << ": played as made, not slowed";
    }
    // unique drops only neighbours that are equal, so the list is sorted first; returning the end
    // means 8 weapons on 2 sides gave 16 different sounds.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(std::unique(heard.begin(), heard.end()), heard.end())
        << "sixteen sounds: each side's each weapon its own";
    Cue none;
    EXPECT_FALSE(cueFor(eventOf(GameEventKind::Volley, true, 0), none)) << "debris never fires";
    EXPECT_FALSE(cueFor(eventOf(GameEventKind::Volley, true, 9), none));
    EXPECT_FALSE(cueFor(eventOf(GameEventKind::Volley, true, -1), none));
}

TEST(EventCues, BiggerShipsSoundBigger) {
    SoundId last = SoundId::ExplosionSmall;
    for (Uint32 cells = 1; cells < 2000; ++cells) {
        const SoundId now = explosionFor(cells);
        // Needs the explosions to stand in SoundId from small to large; reordering them would
        // break this comparison.
        EXPECT_GE(static_cast<int>(now), static_cast<int>(last)) << cells;
        last = now;
    }
    EXPECT_EQ(explosionFor(1), SoundId::ExplosionSmall);
    EXPECT_EQ(explosionFor(1999), SoundId::ExplosionLarge);
}

TEST(MissionTracks, TheCampaignPlaysThreeActsInTheOrderOfItsPlanets) {
    std::vector<SoundId> tracks;
    for (const std::string& line : readLines(shippedDataDir() + "/Levels/index.txt")) {
        // A planet's line is '>', one more character and the name, so the name starts at index 2
        // and a line of two characters or fewer has none.
        if (line.size() > 2 && line[0] == '>') {
            tracks.push_back(missionTrack(line.substr(2)));
        }
    }
    ASSERT_EQ(tracks.size(), 10u);
    EXPECT_EQ(tracks.front(), SoundId::MusicAct1);
    EXPECT_EQ(tracks.back(), SoundId::MusicAct3);
    // Compares enumerators, so the acts have to stand in order in SoundId.
    EXPECT_TRUE(std::is_sorted(tracks.begin(), tracks.end()));
    EXPECT_NE(std::find(tracks.begin(), tracks.end(), SoundId::MusicAct2), tracks.end());
    EXPECT_EQ(missionTrack("APlanetOfMyOwn"), SoundId::MusicAct1);
}

// The hangar's track has no variation and comes back as it was, so a caller need not check first.
TEST(MissionTracks, EachActHasItsLastWaveVariation) {
    std::vector<SoundId> variations;
    for (const SoundId act : {SoundId::MusicAct1, SoundId::MusicAct2, SoundId::MusicAct3}) {
        const SoundId last = lastWaveTrack(act);
        EXPECT_NE(last, act);
        EXPECT_TRUE(soundName(last).music);
        variations.push_back(last);
    }
    std::sort(variations.begin(), variations.end());
    EXPECT_EQ(std::unique(variations.begin(), variations.end()), variations.end());
    EXPECT_EQ(lastWaveTrack(SoundId::MusicHangar), SoundId::MusicHangar);
}

struct LastWaveCase {
    const char* what;
    unsigned waves;
    unsigned wave;
    bool last;
};

// A lone wave is the exception: nothing follows it, yet it does not count as the last.
TEST(MissionTracks, TheLastWaveIsTheOneWithNoWaveFileAfterIt) {
    const LastWaveCase cases[] = {
        {"the third of three", 3, 3, true},  {"the second of three", 3, 2, false},
        {"the first of three", 3, 1, false}, {"the only wave: the act's own theme", 1, 1, false},
        {"the second of two", 2, 2, true},
    };
    for (const LastWaveCase& c : cases) {
        // Each case needs a directory of its own: a w_3 left from the cases of three waves would
        // make the second of two no longer the last.
        ScratchDir scratch;
        for (unsigned wave = 1; wave <= c.waves; ++wave) {
            writeFile("Levels/Alpha/w_" + std::to_string(wave) + ".txt", "scout 10 0\n");
        }
        EXPECT_EQ(isLastWave("Alpha", c.wave), c.last) << c.what;
    }
}

TEST(SoundNames, EveryNameIsAPlainFileNameOfItsOwn) {
    for (std::size_t i = 0; i < kSoundCount; ++i) {
        // As a std::string, so that names are compared by their characters, not their addresses.
        const std::string name = kSoundNames[i].name;
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"),
                  std::string::npos)
            << name;
        for (std::size_t j = i + 1; j < kSoundCount; ++j) {
            EXPECT_NE(name, kSoundNames[j].name);
        }
    }
}

// Without a device the requests to play have no effect, but the settings are still kept. Volumes
// are held between 0 and 100: 150 becomes 100 and -3 becomes 0.
TEST(Sound, NeverOpenedItDoesNothingAndKeepsTheSettings) {
    Sound sound;
    EXPECT_FALSE(sound.isOpen());
    sound.hear({eventOf(GameEventKind::Volley, true, 1)});
    sound.playHangarMusic();
    sound.playMissionMusic("Faiz");
    sound.endMission(true);
    sound.setMuted(true);
    EXPECT_TRUE(sound.isMuted());
    sound.setVolumes(150, -3);
    EXPECT_EQ(sound.settings().effectsVolume, 100);
    EXPECT_EQ(sound.settings().musicVolume, 0);
    sound.close();
}

} // namespace
