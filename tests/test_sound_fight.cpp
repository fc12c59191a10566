// SPDX-License-Identifier: GPL-3.0-or-later
// The mix of a whole fight as the player hears it: a pilot and ship with all
// eight weapons against a wave of sixty armed ships, fire held for 12 s,
// every frame's events played through the game's own cues and mixer on the
// fake clock, with the game's own sounds as the build rendered them from
// their recipes. Its figures are properties of the mix: its loudness and
// true peak, the music heard under the effects, the weapons level with each
// other, each cue in the output within 35 ms of the frame that fired it, and
// the pause's dip.

#include "Events/EventListener.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "Rules/SoundNames.h"
#include "Settings/Settings.h"
#include "Sound/EventCues.h"
#include "Sound/FrameSounds.h"
#include "Sound/Limiter.h"
#include "Sound/Loudness.h"
#include "Sound/Mixer.h"
#include "Sound/Sound.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kFrameSamples = kRate / 60;
constexpr unsigned kFirst = 2;
// Fire held for 12 s of game frames.
constexpr unsigned kFireFrames = 12 * 60;
// From the frame an event fires to its first sample in the output.
constexpr double kMostLatencyMs = 35.0;

// Every sound of the game as the build rendered it from its recipe (the WAV
// files the game plays), made stereo as the sound bank's conversion does.
class RenderedSounds {
public:
    RenderedSounds() {
        for (const SoundName& sound : kSoundNames) {
            const std::string path = std::string(KORVATH_SOUNDS_DIR) + "/" + sound.name + ".wav";
            SDL_AudioSpec format;
            Uint8* bytes = nullptr;
            Uint32 length = 0;
            if (SDL_LoadWAV(path.c_str(), &format, &bytes, &length) == nullptr) {
                ADD_FAILURE() << path << " cannot be read: " << SDL_GetError();
                continue;
            }
            const auto index = static_cast<std::size_t>(sound.id);
            if (format.format == AUDIO_S16SYS && format.channels == 1 && format.freq == kRate) {
                const std::size_t count = length / sizeof(Sint16);
                m_frames[index].resize(2 * count);
                for (std::size_t i = 0; i < count; ++i) {
                    Sint16 v = 0;
                    std::memcpy(&v, bytes + i * sizeof(Sint16), sizeof v);
                    m_frames[index][2 * i] = v;
                    m_frames[index][2 * i + 1] = v;
                }
                m_views[index] = SampleView{m_frames[index].data(), count};
            } else {
                ADD_FAILURE() << path << " is not 16-bit mono at " << kRate << " Hz";
            }
            SDL_FreeWAV(bytes);
        }
    }
    const SampleView (&views() const)[kSoundCount] { return m_views; }
    SampleView of(SoundId id) const { return m_views[static_cast<std::size_t>(id)]; }

private:
    std::vector<Sint16> m_frames[kSoundCount];
    SampleView m_views[kSoundCount];
};

// Every frame's events, by the frame they were fired in.
class FightRecorder : public EventListener {
public:
    void hear(const std::vector<GameEvent>& events) override {
        const unsigned frame = FakePlatform::frames() - 1;
        if (m_frames.size() <= frame) {
            m_frames.resize(frame + 1);
        }
        m_frames[frame].insert(m_frames[frame].end(), events.begin(), events.end());
    }
    const std::vector<std::vector<GameEvent>>& frames() const { return m_frames; }

private:
    std::vector<std::vector<GameEvent>> m_frames;
};

// The fight's data: the Arsenal, a mount of every weapon; Ace, who may fly
// it with every weapon; sixty gunships of four armaments in one wave.
void writeFight() {
    writeIndex("Levels", {"> Alpha"});
    writeIndex("Saves", {"Ace"});
    writePilot("Ace", pilotSave(100000, 0, true, "11111111"));
    writeIndex("Ships", {"Arsenal"});
    writePlayerShip("Arsenal", {"[-m", "[|#", "[<#", "[O#", "[>#", "[{#", "[~#", "[=#"});
    const char* const armaments[4][2] = {
        {"[-#", "[|m"}, {"[<#", "[Om"}, {"[>#", "[{m"}, {"[~#", "[=m"}};
    std::string wave;
    for (int i = 0; i < 60; ++i) {
        const std::string name = "gunship" + std::to_string(i % 4);
        if (i < 4) {
            writeEnemyShip("Alpha", name, {armaments[i][0], armaments[i][1]});
        }
        wave += name + " " + std::to_string(5 + 9 * (i % 10)) + " " +
                std::to_string(80 * (i / 10)) + "\n";
    }
    writeWaveFile("Alpha", 1, wave);
}

// The fight played once, on the fake clock, the game configured as the
// program configures it.
std::vector<std::vector<GameEvent>> playFight() {
    ScratchDir scratch;
    FakePlatform::reset();
    FakePlatform::setFrameLimit(kFirst + kFireFrames + 2);
    writeFight();
    Settings settings;
    Game game;
    game.configure(settings, false);
    FightRecorder recorder;
    EXPECT_TRUE(game.init());
    game.addListener(&recorder);
    std::srand(11);
    FakePlatform::setTicks(100000);
    FakePlatform::keyDown(0, SDLK_RETURN);
    FakePlatform::keyUp(kFirst, SDLK_RETURN);
    // The hangar launches the Arsenal in its second frame, then the mission.
    EXPECT_EQ(game.menu(), "> Alpha");
    FakePlatform::keyDown(kFirst, SDLK_SPACE);
    game.rush("Alpha");
    FakePlatform::reset();
    return recorder.frames();
}

// How the fight is rendered: with or without its music and its effects,
// with a pause over some frames, and without the plays of one frame's
// event, to find that event in the output.
struct Render {
    bool music = true;
    bool effects = true;
    unsigned pauseFrom = 0;
    unsigned pauseTo = 0;
    int leaveOutFrame = -1;
    SoundId leaveOut = SoundId::Gun;
    // Frames rendered; 0 for the whole fight.
    unsigned frames = 0;
};

class SoundFightTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_sounds = new RenderedSounds();
        s_fight = new std::vector<std::vector<GameEvent>>(playFight());
    }
    static void TearDownTestSuite() {
        delete s_sounds;
        delete s_fight;
        s_sounds = nullptr;
        s_fight = nullptr;
    }

    // The fight's mix, frame by frame: the device asks for a buffer as the
    // last one starts to play, so by a frame's end it has mixed up to the end
    // of the buffer it asked for last; the frame's events are played then.
    static std::vector<Sint16> render(const Render& how, float* duck = nullptr) {
        Mixer mixer(kRate);
        FrameSounds frameSounds;
        if (how.music) {
            mixer.music().play(static_cast<int>(SoundId::MusicAct1),
                               s_sounds->of(SoundId::MusicAct1), true, 0);
        }
        const auto buffer = static_cast<std::size_t>(Sound::kBufferFrames);
        const std::vector<std::vector<GameEvent>>& fight = *s_fight;
        const unsigned frames = how.frames > 0 ? how.frames : static_cast<unsigned>(fight.size());
        std::vector<Sint16> out;
        float duckSum = 0.0f;
        unsigned duckCount = 0;
        for (unsigned frame = 0; frame < frames; ++frame) {
            const std::size_t end = (frame + 1) * kFrameSamples;
            while (out.size() / 2 < end) {
                std::vector<Sint16> some(2 * buffer);
                mixer.mix(some.data(), buffer);
                out.insert(out.end(), some.begin(), some.end());
            }
            // A paused game fires nothing: its frames wait.
            const bool paused = frame >= how.pauseFrom && frame < how.pauseTo;
            if (frame < fight.size() && how.effects && !paused) {
                std::vector<GameEvent> events = fight[frame];
                if (static_cast<int>(frame) == how.leaveOutFrame) {
                    events.erase(std::remove_if(events.begin(), events.end(),
                                                [&](const GameEvent& e) {
                                                    Cue cue;
                                                    return cueFor(e, cue) &&
                                                           cue.sound == how.leaveOut;
                                                }),
                                 events.end());
                }
                frameSounds.play(events, mixer, s_sounds->views());
            }
            if (how.pauseTo > how.pauseFrom && (frame == how.pauseFrom || frame == how.pauseTo)) {
                mixer.setPaused(frame == how.pauseFrom);
            }
            if (frame >= kFirst + 60) {
                duckSum += mixer.duckDb();
                ++duckCount;
            }
        }
        if (duck != nullptr) {
            *duck = duckCount > 0 ? duckSum / static_cast<float>(duckCount) : 0.0f;
        }
        return out;
    }

    static std::vector<float> asFloats(const std::vector<Sint16>& samples, std::size_t from = 0,
                                       std::size_t to = 0) {
        const std::size_t end = to > 0 ? std::min(to, samples.size() / 2) : samples.size() / 2;
        std::vector<float> out;
        for (std::size_t i = 2 * from; i < 2 * end; ++i) {
            out.push_back(static_cast<float>(samples[i]) / 32768.0f);
        }
        return out;
    }

    // The events of the fight that make a sound, by kind and side.
    static unsigned count(GameEventKind kind, bool ally) {
        unsigned n = 0;
        for (const std::vector<GameEvent>& frame : *s_fight) {
            n += static_cast<unsigned>(
                std::count_if(frame.begin(), frame.end(), [&](const GameEvent& e) {
                    return e.kind == kind && e.ally == ally;
                }));
        }
        return n;
    }

    // A figure of the mix: on standard output, in the test's record, and on
    // a line of the file KORVATH_MIX_FIGURES names (the benchmark's target
    // korvath_mix_figures gathers them there).
    static void report(const char* what, double value, const char* unit) {
        std::printf("mix figure: %s %.2f %s\n", what, value, unit);
        ::testing::Test::RecordProperty(what, std::to_string(value));
        if (const char* path = std::getenv("KORVATH_MIX_FIGURES")) {
            std::ofstream(path, std::ios::app) << what << " " << value << " " << unit << "\n";
        }
    }

    static RenderedSounds* s_sounds;
    static std::vector<std::vector<GameEvent>>* s_fight;
};

RenderedSounds* SoundFightTest::s_sounds = nullptr;
std::vector<std::vector<GameEvent>>* SoundFightTest::s_fight = nullptr;

TEST_F(SoundFightTest, TheFightIsTheOneAskedFor) {
    ASSERT_GE(s_fight->size(), kFirst + kFireFrames);
    EXPECT_GT(count(GameEventKind::Volley, true), 8U * 10U) << "every weapon fires all along";
    EXPECT_GT(count(GameEventKind::Volley, false), 100U) << "the gunships fire back";
    EXPECT_GT(count(GameEventKind::ShipDestroyed, false), 5U);
    EXPECT_GT(count(GameEventKind::ArmourHit, false) + count(GameEventKind::ShieldHit, false), 20U);
    EXPECT_EQ(count(GameEventKind::WaveStart, false), 1U);
}

TEST_F(SoundFightTest, TheFightPlaysAtAGamesLoudnessUnderItsPeak) {
    const std::vector<Sint16> mix = render(Render());
    const std::vector<float> heard = asFloats(mix);
    const double integrated = Loudness::integrated(heard, 2, kRate);
    const double loudest = Loudness::loudestShortTerm(heard, 2, kRate);
    const double peak = Loudness::truePeak(heard, 2);
    report("fight integrated loudness", integrated, "LUFS");
    report("fight loudest 3 s", loudest, "LUFS");
    report("fight true peak", peak, "dBTP");
    EXPECT_GE(integrated, -16.0);
    EXPECT_LE(integrated, -13.0);
    EXPECT_LE(loudest, -11.0);
    EXPECT_LE(peak, -1.0);
}

TEST_F(SoundFightTest, TheMusicIsHeardUnderTheEffectsNotBuried) {
    float duck = 0.0f;
    const std::vector<Sint16> both = render(Render(), &duck);
    Render effectsOnly;
    effectsOnly.music = false;
    const std::vector<Sint16> effects = render(effectsOnly);
    // What the music adds to the fight's mix.
    std::vector<float> music = asFloats(both);
    const std::vector<float> effectsHeard = asFloats(effects);
    for (std::size_t i = 0; i < music.size(); ++i) {
        music[i] -= effectsHeard[i];
    }
    const double musicLufs = Loudness::integrated(music, 2, kRate);
    const double effectsLufs = Loudness::integrated(effectsHeard, 2, kRate);
    report("fight music under the effects", musicLufs - effectsLufs, "LU");
    report("fight music ducked by", -duck, "dB");
    EXPECT_LT(duck, -1.0f) << "the effects duck the music";
    EXPECT_GE(duck, Mixer::kDuckDb);
    EXPECT_LT(musicLufs, effectsLufs - 3.0) << "under the effects";
    EXPECT_GT(musicLufs, effectsLufs - 12.0) << "and not buried under them";
}

// Each weapon's volley as the mixer plays it, alone, in LUFS.
double volleyLoudness(bool ally, int weapon, const RenderedSounds& sounds) {
    GameEvent volley;
    volley.kind = GameEventKind::Volley;
    volley.ally = ally;
    volley.weapId = weapon;
    volley.x = 640;
    Cue cue;
    EXPECT_TRUE(cueFor(volley, cue));
    Mixer mixer(kRate);
    mixer.play(0, sounds.of(cue.sound), cue.gain, cue.speed, cue.pan, cue.priority);
    std::vector<Sint16> out(4 * kRate);
    mixer.mix(out.data(), 2 * kRate);
    std::vector<float> heard(out.size());
    std::transform(out.begin(), out.end(), heard.begin(),
                   [](Sint16 v) { return static_cast<float>(v) / 32768.0f; });
    return Loudness::integrated(heard, 2, kRate);
}

TEST_F(SoundFightTest, EveryWeaponIsAsLoudAsTheOthersWithinThreeLu) {
    for (const bool ally : {true, false}) {
        double quietest = 0.0;
        double loudest = -100.0;
        for (int weapon = 1; weapon < kWeaponIdCount; ++weapon) {
            const double lufs = volleyLoudness(ally, weapon, *s_sounds);
            quietest = std::min(quietest, lufs);
            loudest = std::max(loudest, lufs);
        }
        report(ally ? "player weapon spread" : "enemy weapon spread", loudest - quietest, "LU");
        EXPECT_LE(loudest - quietest, 3.0) << (ally ? "the player's" : "the enemies'");
    }
    // The enemies' fire under the player's own, so that the player's stands out.
    const double under = volleyLoudness(true, 1, *s_sounds) - volleyLoudness(false, 1, *s_sounds);
    report("enemy gun under the player's", under, "LU");
    EXPECT_GT(under, 0.5);
    EXPECT_LT(under, 6.0);
}

// The fire of one weapon held: the level of every 400 ms varies little,
// voices of one kind are limited, and its repeats are not one sample.
TEST_F(SoundFightTest, HeldFireBlendsIntoASteadySound) {
    Mixer mixer(kRate);
    FrameSounds frameSounds;
    GameEvent volley;
    volley.kind = GameEventKind::Volley;
    volley.ally = true;
    volley.weapId = 1;
    volley.x = 640;
    std::vector<Sint16> out;
    int mostVoices = 0;
    for (unsigned frame = 0; frame < 4 * 60; ++frame) {
        if (frame % 6 == 0) {
            frameSounds.play({volley}, mixer, s_sounds->views());
        }
        mostVoices = std::max(mostVoices, mixer.voices());
        std::vector<Sint16> some(2 * kFrameSamples);
        mixer.mix(some.data(), kFrameSamples);
        out.insert(out.end(), some.begin(), some.end());
    }
    EXPECT_LE(mostVoices, Mixer::kMaxSameSound);
    double low = 0.0;
    double high = -100.0;
    for (std::size_t from = kRate / 2; from + kRate * 2 / 5 < out.size() / 2; from += kRate / 10) {
        const double lufs =
            Loudness::integrated(asFloats(out, from, from + kRate * 2 / 5), 2, kRate);
        low = std::min(low, lufs);
        high = std::max(high, lufs);
    }
    report("held gun momentary spread", high - low, "LU");
    EXPECT_LT(high - low, 2.0);
    // Two shots a tenth of a second apart are not the same samples.
    const std::size_t shot = 6 * kFrameSamples;
    std::size_t differ = 0;
    for (std::size_t i = 0; i < shot; ++i) {
        differ += out[2 * (10 * shot + i)] != out[2 * (11 * shot + i)] ? 1 : 0;
    }
    EXPECT_GT(differ, shot / 2);
}

// Each cue of the fight, and the first volley of each weapon: the output
// with and without it parts within 35 ms of the start of its frame.
TEST_F(SoundFightTest, EveryCueIsInTheOutputWithin35msOfItsFrame) {
    struct Probe {
        unsigned frame;
        SoundId sound;
    };
    std::vector<Probe> probes;
    std::vector<bool> seen(kSoundCount, false);
    for (unsigned frame = 0; frame < s_fight->size(); ++frame) {
        for (const GameEvent& e : (*s_fight)[frame]) {
            Cue cue;
            if (!cueFor(e, cue)) {
                continue;
            }
            const bool first = !seen[static_cast<std::size_t>(cue.sound)];
            if (cue.priority == VoicePriority::Cue || (first && e.kind == GameEventKind::Volley)) {
                probes.push_back({frame, cue.sound});
            }
            seen[static_cast<std::size_t>(cue.sound)] = true;
        }
    }
    ASSERT_GE(probes.size(), 9U) << "the wave and eight weapons at least";
    std::size_t worst = 0;
    for (const Probe& p : probes) {
        Render with;
        with.frames = p.frame + 10;
        Render without = with;
        without.leaveOutFrame = static_cast<int>(p.frame);
        without.leaveOut = p.sound;
        const std::vector<Sint16> a = render(with);
        const std::vector<Sint16> b = render(without);
        std::size_t first = 0;
        while (2 * first < a.size() && a[2 * first] == b[2 * first] &&
               a[2 * first + 1] == b[2 * first + 1]) {
            ++first;
        }
        const std::size_t fired = p.frame * kFrameSamples;
        ASSERT_LT(2 * first, a.size()) << soundName(p.sound).name << " is heard";
        ASSERT_GE(first, fired) << soundName(p.sound).name;
        worst = std::max(worst, first - fired);
        EXPECT_LE(1000.0 * static_cast<double>(first - fired) / kRate, kMostLatencyMs)
            << soundName(p.sound).name << " in frame " << p.frame;
    }
    report("worst latency", static_cast<double>(worst), "samples");
    report("worst latency", 1000.0 * static_cast<double>(worst) / kRate, "ms");
}

// A pause in the thick of the fight: the mix falls at least 10 dB while
// paused (the music dipped, the effects stopped) and comes back after.
TEST_F(SoundFightTest, APauseInTheFightDipsTheMix) {
    Render paused;
    paused.pauseFrom = 6 * 60;
    paused.pauseTo = 8 * 60;
    const std::vector<Sint16> mix = render(paused);
    auto lufsOver = [&](unsigned fromFrame, unsigned toFrame) {
        return Loudness::integrated(
            asFloats(mix, fromFrame * kFrameSamples, toFrame * kFrameSamples), 2, kRate);
    };
    const double before = lufsOver(5 * 60, 6 * 60);
    const double during = lufsOver(6 * 60 + 30, 8 * 60);
    const double after = lufsOver(8 * 60 + 30, 10 * 60);
    report("pause dip in the fight", before - during, "LU");
    EXPECT_LE(during, before - 10.0);
    EXPECT_GT(during, Loudness::kSilence) << "the music goes on, dipped";
    EXPECT_GT(after, during + 10.0);
}

// How alike two sounds are to the ear: the correlation of the shapes of
// their spectra, log energy in 16 bands from 100 Hz to 12 kHz, each 10 ms
// step less its mean over the bands, over the steps of their first 600 ms
// in which both sound (within 40 dB of their loudest). 1 is one sound; near
// 0, or under, two whose tones have nothing in common.
constexpr std::size_t kLikenessSteps = 60;
constexpr int kBands = 16;

std::vector<double> bandEnergies(SampleView sound) {
    constexpr std::size_t kWindow = 441;
    std::vector<double> features;
    for (std::size_t step = 0; step < kLikenessSteps; ++step) {
        for (int band = 0; band < kBands; ++band) {
            // The energy of the band: of eight tones across it, each by
            // Goertzel's recurrence over the step.
            double energy = 0.0;
            for (int probe = 0; probe < 8; ++probe) {
                const double hz = 100.0 * std::pow(120.0, (band + (probe + 0.5) / 8.0) / kBands);
                const double k = 2.0 * std::cos(2.0 * 3.14159265358979 * hz / kRate);
                double a = 0.0;
                double b = 0.0;
                for (std::size_t i = 0; i < kWindow; ++i) {
                    const std::size_t at = step * kWindow + i;
                    const double x = at < sound.count ? sound.frames[2 * at] / 32768.0 : 0.0;
                    const double c = x + k * a - b;
                    b = a;
                    a = c;
                }
                energy += a * a + b * b - k * a * b;
            }
            features.push_back(10.0 * std::log10(energy + 1e-12));
        }
    }
    return features;
}

// Which steps sound, and each step's shape (its mean taken off).
std::vector<bool> soundingSteps(std::vector<double>& f) {
    const double loudest = *std::max_element(f.begin(), f.end());
    std::vector<bool> sounding(kLikenessSteps);
    for (std::size_t step = 0; step < kLikenessSteps; ++step) {
        double mean = 0.0;
        double top = -1e9;
        for (int band = 0; band < kBands; ++band) {
            mean += f[step * kBands + band];
            top = std::max(top, f[step * kBands + band]);
        }
        mean /= kBands;
        for (int band = 0; band < kBands; ++band) {
            f[step * kBands + band] -= mean;
        }
        sounding[step] = top > loudest - 40.0;
    }
    return sounding;
}

double likeness(SampleView one, SampleView other) {
    std::vector<double> x = bandEnergies(one);
    std::vector<double> y = bandEnergies(other);
    const std::vector<bool> xOn = soundingSteps(x);
    const std::vector<bool> yOn = soundingSteps(y);
    double sxy = 0.0;
    double sxx = 0.0;
    double syy = 0.0;
    for (std::size_t step = 0; step < kLikenessSteps; ++step) {
        if (!xOn[step] || !yOn[step]) {
            continue;
        }
        for (int band = 0; band < kBands; ++band) {
            const std::size_t i = step * kBands + static_cast<std::size_t>(band);
            sxy += x[i] * y[i];
            sxx += x[i] * x[i];
            syy += y[i] * y[i];
        }
    }
    return sxx > 0.0 && syy > 0.0 ? sxy / std::sqrt(sxx * syy) : 0.0;
}

// Sounds the player must tell apart: the break-up from the explosions and
// the hits, the player's hit from the enemies', each enemy weapon from the
// player's same weapon and from the other enemy weapons, two weapons that
// were alike, and the first wave from the launch it follows.
TEST_F(SoundFightTest, SoundsThePlayerMustTellApartAreUnalike) {
    constexpr double kMostAlike = 0.8;
    std::vector<std::pair<SoundId, SoundId>> pairs = {
        {SoundId::BreakUp, SoundId::ExplosionSmall},   {SoundId::BreakUp, SoundId::ExplosionMedium},
        {SoundId::BreakUp, SoundId::PlayerHit},        {SoundId::BreakUp, SoundId::ArmourHit},
        {SoundId::PlayerHit, SoundId::ArmourHit},      {SoundId::PlayerHit, SoundId::ShieldHit},
        {SoundId::PlayerHit, SoundId::ExplosionSmall}, {SoundId::Cutter, SoundId::Disper},
        {SoundId::WaveStart, SoundId::Launch},
    };
    const SoundId players[] = {SoundId::Gun,         SoundId::Cutter,  SoundId::Disper,
                               SoundId::ProtoSeeker, SoundId::Missile, SoundId::Brexit,
                               SoundId::Hecto,       SoundId::Sniper};
    const SoundId enemies[] = {SoundId::EnemyGun,     SoundId::EnemyCutter,
                               SoundId::EnemyDisper,  SoundId::EnemyProtoSeeker,
                               SoundId::EnemyMissile, SoundId::EnemyBrexit,
                               SoundId::EnemyHecto,   SoundId::EnemySniper};
    for (std::size_t i = 0; i < 8; ++i) {
        pairs.emplace_back(enemies[i], players[i]);
        for (std::size_t j = i + 1; j < 8; ++j) {
            pairs.emplace_back(enemies[i], enemies[j]);
        }
    }
    double most = -1.0;
    for (const auto& [one, other] : pairs) {
        const double alike = likeness(s_sounds->of(one), s_sounds->of(other));
        std::printf("likeness %s %s %.2f\n", soundName(one).name, soundName(other).name, alike);
        most = std::max(most, alike);
        EXPECT_LT(alike, kMostAlike) << soundName(one).name << " and " << soundName(other).name;
    }
    report("most alike of the pairs told apart", most, "");
    // The measure itself: a sound is itself, and still itself played at the
    // edge of the repeats' variation of pitch.
    EXPECT_NEAR(likeness(s_sounds->of(SoundId::Gun), s_sounds->of(SoundId::Gun)), 1.0, 1e-9);
    for (const SoundId sound : {SoundId::Gun, SoundId::Cutter, SoundId::Missile}) {
        const SampleView own = s_sounds->of(sound);
        std::vector<Sint16> slowed;
        const double speed = 1.0 - FrameSounds::kPitchSpread;
        for (double at = 0.0; at + 1.0 < static_cast<double>(own.count); at += speed) {
            const Sint16 v = own.frames[2 * static_cast<std::size_t>(at)];
            slowed.push_back(v);
            slowed.push_back(v);
        }
        const double alike = likeness(own, SampleView{slowed.data(), slowed.size() / 2});
        EXPECT_GT(alike, kMostAlike) << soundName(sound).name << " a little lower";
    }
}

// The hangar's sounds against its music, each alone through the mixer: the
// refusal (a cue the player must hear) and the steps of its lists sit near
// the music's level, neither lost under it nor far over it.
TEST_F(SoundFightTest, TheHangarsSoundsSitByItsMusic) {
    auto heardAlone = [&](SoundId sound, bool music) {
        Mixer mixer(kRate);
        if (music) {
            mixer.music().play(1, s_sounds->of(sound), true, 0);
        } else {
            GameEvent event;
            event.kind = sound == SoundId::ShipRefused ? GameEventKind::ShipRefused
                                                       : GameEventKind::ListMove;
            Cue cue;
            EXPECT_TRUE(cueFor(event, cue));
            mixer.play(0, s_sounds->of(cue.sound), cue.gain, cue.speed, cue.pan, cue.priority);
        }
        const std::size_t frames = music ? 20 * kRate : kRate;
        std::vector<Sint16> out(2 * frames);
        mixer.mix(out.data(), frames);
        return Loudness::integrated(asFloats(out), 2, kRate);
    };
    const double music = heardAlone(SoundId::MusicHangar, true);
    const double refused = heardAlone(SoundId::ShipRefused, false);
    const double step = heardAlone(SoundId::ListMove, false);
    report("hangar refusal against its music", refused - music, "LU");
    report("hangar list step against its music", step - music, "LU");
    EXPECT_GT(refused - music, -3.0);
    EXPECT_LT(refused - music, 4.0);
    EXPECT_GT(step - music, -10.0);
    EXPECT_LT(step - music, refused - music);
}

} // namespace
