// SPDX-License-Identifier: GPL-3.0-or-later
// The sound on a real audio device: SDL's disk driver writes what the game
// plays to a file, which the tests read back. Effects are heard, muted and
// silent volumes are silent, a storm of shots never clips, and a bad sound
// file, a missing Sounds folder or a missing driver costs one line each.

#include "Common/Log.h"
#include "Events/GameEvent.h"
#include "Rules/ModFiles.h"
#include "Rules/ModList.h"
#include "Sound/Limiter.h"
#include "Sound/Sound.h"
#include "TestSupport.h"
#include "WavWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// A tenth of a second of a loud tone, as a WAV file of the game's form.
std::string toneWav() {
    std::vector<std::int16_t> samples(4410);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(26000.0 * std::sin(0.0628 * static_cast<double>(i)));
    }
    return WavWriter::encode(samples, 44100);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

int linesContaining(const std::string& text, const std::string& part) {
    const std::vector<std::string> lines = linesOf(text);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(part) != std::string::npos;
    }));
}

GameEvent volley(int weapId, bool ally) {
    GameEvent event;
    event.kind = GameEventKind::Volley;
    event.weapId = weapId;
    event.ally = ally;
    event.x = static_cast<Sint16>(ally ? 1200 : 300);
    event.count = 1;
    return event;
}

// Runs the audio through SDL's disk driver into a file of the scratch folder,
// and catches the sound's lines on standard error.
class SoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_file = m_dir.path() + "/audio.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", m_file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        Log::redirect(&m_log);
    }
    void TearDown() override {
        m_sound.close();
        Log::redirect(nullptr);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // Every sound of the game in Sounds/, the same short tone.
    void writeAllSounds() {
        const std::string wav = toneWav();
        for (const SoundName& sound : kSoundNames) {
            writeFile(std::string("Sounds/") + sound.name + ".wav", wav);
        }
    }

    // Lets the device play for a while: the disk driver writes a buffer
    // every millisecond, many times faster than a speaker would. At least
    // 60 ms, and on until the file holds half a second of stereo (a busy
    // machine writes fewer of the small buffers in the time), for at most 5 s.
    static constexpr long kEnoughBytes = 44100 * static_cast<long>(sizeof(Sint16));
    void play() const {
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        while (fileBytes() <= kEnoughBytes &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    long fileBytes() const {
        std::ifstream in(m_file, std::ios::binary | std::ios::ate);
        return in ? static_cast<long>(in.tellg()) : 0;
    }

    // The samples written by the device, after it is closed.
    std::vector<Sint16> written() {
        m_sound.close();
        std::ifstream in(m_file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        std::vector<Sint16> samples(bytes.size() / 2);
        std::copy(bytes.begin(), bytes.begin() + static_cast<long>(2 * samples.size()),
                  reinterpret_cast<char*>(samples.data()));
        return samples;
    }

    static int loudest(const std::vector<Sint16>& samples) {
        int peak = 0;
        for (Sint16 sample : samples) {
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        return peak;
    }

    ScratchDir m_dir;
    std::string m_file;
    std::ostringstream m_log;
    Sound m_sound;
};

TEST_F(SoundDeviceTest, AVolleyIsHeardAndNothingGoesToStandardOutput) {
    writeAllSounds();
    StdoutCapture out;
    ASSERT_TRUE(m_sound.open(SoundSettings()));
    m_sound.hear({volley(1, true)});
    play();
    const std::vector<Sint16> samples = written();
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(m_log.str(), "");
    ASSERT_GT(samples.size(), 44100u);
    EXPECT_GT(loudest(samples), 5000);
}

struct SilentCase {
    const char* what;
    SoundSettings settings;
    bool muteAfterOpen;
};

TEST_F(SoundDeviceTest, MutedOrAtVolumeZeroItIsSilent) {
    writeAllSounds();
    const SilentCase cases[] = {
        {"muted from the start", SoundSettings{true, 100, 100, true}, false},
        {"muted once open", SoundSettings{true, 100, 100, false}, true},
        {"both volumes at 0", SoundSettings{true, 0, 0, false}, false},
    };
    for (const SilentCase& c : cases) {
        ASSERT_TRUE(m_sound.open(c.settings)) << c.what;
        if (c.muteAfterOpen) {
            m_sound.setMuted(true);
            play();
        }
        EXPECT_EQ(m_sound.isMuted(), c.settings.muted || c.muteAfterOpen);
        m_sound.playMissionMusic("Faiz");
        m_sound.hear({volley(1, true), volley(5, false)});
        play();
        const std::vector<Sint16> samples = written();
        ASSERT_GT(samples.size(), 44100u) << c.what;
        EXPECT_EQ(loudest(samples), 0) << c.what;
    }
}

TEST_F(SoundDeviceTest, AThousandVolleysInOneFrameNeverReachFullScale) {
    writeAllSounds();
    ASSERT_TRUE(m_sound.open(SoundSettings()));
    m_sound.playMissionMusic("Genii");
    for (int frame = 0; frame < 5; ++frame) {
        std::vector<GameEvent> events;
        for (int shot = 0; shot < 1000; ++shot) {
            events.push_back(volley(1 + shot % 8, shot % 2 == 0));
        }
        m_sound.hear(events);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    play();
    const std::vector<Sint16> samples = written();
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_GT(*low, -32768);
    EXPECT_LT(*high, 32767);
    EXPECT_LE(loudest(samples), static_cast<int>(Limiter::kCeiling));
    EXPECT_GT(loudest(samples), 5000);
}

TEST_F(SoundDeviceTest, ABadSoundFileIsOneLineAndTheOthersStillPlay) {
    writeAllSounds();
    writeFile("Sounds/armour_hit.wav", "RIFF\x10\0\0\0WAVEnot a sound at all");
    writeFile("Sounds/shield_hit.wav", "");
    ASSERT_TRUE(m_sound.open(SoundSettings()));
    GameEvent hit;
    hit.kind = GameEventKind::ArmourHit;
    m_sound.hear({hit, volley(1, true)});
    play();
    const std::vector<Sint16> samples = written();
    EXPECT_EQ(linesContaining(m_log.str(), "Sounds/armour_hit.wav"), 1) << m_log.str();
    EXPECT_EQ(linesContaining(m_log.str(), "Sounds/shield_hit.wav"), 1) << m_log.str();
    EXPECT_EQ(linesOf(m_log.str()).size(), 2u) << m_log.str();
    EXPECT_GT(loudest(samples), 5000);
}

TEST_F(SoundDeviceTest, AMissingSoundIsNamedAndAnOggStandsInForAWav) {
    writeAllSounds();
    std::remove("Sounds/gun.wav");
    std::remove("Sounds/cutter.wav");
    writeFile("Sounds/cutter.ogg", "OggS but broken");
    ASSERT_TRUE(m_sound.open(SoundSettings()));
    m_sound.close();
    EXPECT_EQ(linesContaining(m_log.str(), "Sounds/gun.wav is missing"), 1) << m_log.str();
    EXPECT_EQ(linesContaining(m_log.str(), "Sounds/cutter.ogg cannot be read"), 1) << m_log.str();
    EXPECT_EQ(linesOf(m_log.str()).size(), 2u) << m_log.str();
}

// A mod's sound is read in place of the campaign's of the same name: the
// campaign's broken one is never opened, the mod's broken one is named.
TEST_F(SoundDeviceTest, AModsSoundStandsForTheCampaignsOfItsName) {
    writeAllSounds();
    writeFile("Sounds/armour_hit.wav", "RIFF\x10\0\0\0WAVEnot a sound at all");
    writeFile("mods/Loud/Sounds/armour_hit.wav", toneWav());
    writeFile("mods/Loud/Sounds/shield_hit.wav", "");
    const ModFiles files(ModList::read());
    m_sound.lookUpFilesIn(&files);
    ASSERT_TRUE(m_sound.open(SoundSettings()));
    m_sound.close();
    EXPECT_EQ(linesContaining(m_log.str(), "Sounds/armour_hit.wav"), 0) << m_log.str();
    EXPECT_EQ(linesContaining(m_log.str(), "mods/Loud/Sounds/shield_hit.wav cannot be read"), 1)
        << m_log.str();
    EXPECT_EQ(linesOf(m_log.str()).size(), 1u) << m_log.str();
}

TEST_F(SoundDeviceTest, NoSoundsFolderIsExactlyOneLine) {
    ASSERT_TRUE(m_sound.open(SoundSettings()));
    m_sound.playHangarMusic();
    m_sound.hear({volley(1, true)});
    play();
    const std::vector<Sint16> samples = written();
    ASSERT_EQ(linesOf(m_log.str()).size(), 1u) << m_log.str();
    EXPECT_NE(m_log.str().find("no Sounds folder"), std::string::npos);
    EXPECT_EQ(loudest(samples), 0);
}

TEST_F(SoundDeviceTest, EffectsOnlyReadsNoMusic) {
    writeAllSounds();
    std::remove("Sounds/music_hangar.wav");
    SoundSettings effectsOnly;
    effectsOnly.music = false;
    ASSERT_TRUE(m_sound.open(effectsOnly));
    m_sound.playHangarMusic();
    play();
    const std::vector<Sint16> samples = written();
    EXPECT_EQ(m_log.str(), "") << "no line for the music it does not read";
    EXPECT_EQ(loudest(samples), 0);
}

TEST_F(SoundDeviceTest, ADriverThatIsNotThereIsOneLineAndSilence) {
    writeAllSounds();
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    StdoutCapture out;
    EXPECT_FALSE(m_sound.open(SoundSettings()));
    EXPECT_FALSE(m_sound.isOpen());
    m_sound.hear({volley(1, true)});
    m_sound.playHangarMusic();
    m_sound.setMuted(true);
    EXPECT_EQ(out.text(), "");
    ASSERT_EQ(linesOf(m_log.str()).size(), 1u) << m_log.str();
    EXPECT_NE(m_log.str().find("the game plays silent"), std::string::npos);
}

} // namespace
