// SPDX-License-Identifier: GPL-3.0-or-later
// The game's synthesizer: recipes read with their mistakes on the right
// line, and sounds rendered at the pitch, length and level they ask for.

#include "RecipeReader.h"
#include "Rules/SoundNames.h"
#include "Sound/Loudness.h"
#include "SoundClass.h"
#include "Synth.h"
#include "WavWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Samples = std::vector<std::int16_t>;

// Reads the recipe with a reader of its own and renders it with a synthesizer of its own, so no
// state passes from one call to the next except what the caller hands in. A mistake in reading
// fails the running test at once, with its line; a refusal by the synthesizer only returns false
// and drops the reason. A test may therefore expect false here, but only for a recipe that reads
// well and cannot be rendered.
bool renderText(const std::string& text, Samples& samples, Recipe& recipe) {
    RecipeReader reader;
    RecipeError error;
    if (!reader.read(text, recipe, error)) {
        ADD_FAILURE() << "line " << error.line << ": " << error.message;
        return false;
    }
    std::string why;
    Synth synth;
    return synth.render(recipe, samples, why);
}

// Upward zero crossings per second: the pitch of a plain tone.
double measuredPitch(const Samples& samples, int rate) {
    // Only steps from below zero to zero or above count, so each cycle of a plain wave counts
    // once. A tone that starts at zero has no sample before it and loses its first crossing: 440
    // cycles in one second can measure as 439. The samples must not be empty, or the division
    // gives NaN.
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            ++crossings;
        }
    }
    return crossings * static_cast<double>(rate) / static_cast<double>(samples.size());
}

int peakOf(const Samples& samples) {
    int peak = 0;
    for (std::int16_t sample : samples) {
        // The level is taken as an int because -32768 has no positive counterpart in 16 bits.
        // Silence and an empty sound both give 0.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

// One recipe and what its rendered sound must measure. For a glide the pitch is the mean over
// time, not either end.
struct ToneCase {
    const char* what;
    std::string recipe;
    double pitch;   // hertz, measured over the whole sound
    double seconds; // length
    double peak;    // share of full scale
};

TEST(Synth, RendersThePitchLengthAndLevelItsRecipeAsksFor) {
    // The glide's 432.8 is the mean of a pitch that rises by equal ratios: (800 - 200) / ln 4. A
    // rise by equal hertz would measure 500. Recipes without a 'peak' are expected at 0.8 of full
    // scale. The music lengths count four beats to a bar: at tempo 120 one bar is 4 * 0.5 = 2 s,
    // at tempo 60 it is 4 s.
    const ToneCase cases[] = {
        {"a held sine at A4",
         "effect\nlength 1\npeak 0.5\nlayer sine pitch 440 attack 0 hold 1 release 0\n", 440, 1.0,
         0.5},
        {"a square an octave lower, at 22050 a second",
         "effect\nrate 22050\nlength 0.5\npeak 0.9\n"
         "layer square pitch 220 attack 0 hold 0.5 release 0\n",
         220, 0.5, 0.9},
        {"a triangle at full scale",
         "effect\nlength 0.25\npeak 1\nlayer triangle pitch 1000 attack 0 hold 1 release 0\n", 1000,
         0.25, 1.0},
        {"a saw, # comment after the statements",
         "effect # a saw\nlength 2\npeak 0.3\nlayer saw pitch 110 attack 0 hold 2 release 0\n", 110,
         2.0, 0.3},
        {"a glide from 200 to 800 measures in between",
         "effect\nlength 1\nlayer sine pitch 200 to 800 attack 0 hold 1 release 0\n", 432.8, 1.0,
         0.8},
        {"music: one bar of A4 quarter notes, held",
         "music\ntempo 120\nsteps 1\nbars 1\nloop yes\npeak 0.6\n"
         "instrument tone sine attack 0 release 0\nplay tone : A4 - - -\n",
         440, 2.0, 0.6},
        {"music: a line shorter than the piece repeats",
         "music\ntempo 60\nsteps 1\nbars 1\nloop yes\n"
         "instrument tone sine attack 0 release 0\nplay tone : C5\n",
         523.25, 4.0, 0.8},
    };
    for (const ToneCase& c : cases) {
        Samples samples;
        Recipe recipe;
        // A recipe that fails ends the test here, since the measurements below need samples and a
        // rate to divide by.
        ASSERT_TRUE(renderText(c.recipe, samples, recipe)) << c.what;
        const double seconds = static_cast<double>(samples.size()) / recipe.rate;
        EXPECT_NEAR(seconds, c.seconds, 0.001) << c.what;
        // The two percent leaves room for a crossing lost at the ends. In the half second of the
        // square at 220, one crossing is worth 2 hertz and 4.4 are allowed.
        EXPECT_NEAR(measuredPitch(samples, recipe.rate), c.pitch, c.pitch * 0.02) << c.what;
        EXPECT_NEAR(peakOf(samples), c.peak * 32767, 2) << c.what;
    }
}

// Checks the envelope by the highest sample in four windows, each set clear of the corners between
// its stages. The times of 'attack' and 'release' are durations, while 'hold' is the moment the
// release begins, counted from the start of the sound.
TEST(Synth, AnEnvelopeShapesTheLevelOverTime) {
    Samples samples;
    Recipe recipe;
    // Rises for 0.1 s, held until 0.3 s, silent after 0.5 s.
    ASSERT_TRUE(renderText("effect\nlength 0.6\nlayer sine pitch 1000 attack 0.1 hold 0.3 "
                           "release 0.2\n",
                           samples, recipe));
    // Takes the window from 'from' up to but not including 'to', in seconds turned into indexes by
    // the recipe's rate. 'to' must not pass the end of the sound, as the indexes are not checked.
    auto peakBetween = [&](double from, double to) {
        int peak = 0;
        for (auto i = static_cast<std::size_t>(from * recipe.rate);
             i < static_cast<std::size_t>(to * recipe.rate); ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        }
        return peak;
    };
    const int full = peakOf(samples);
    EXPECT_LT(peakBetween(0.0, 0.02), full / 4);
    EXPECT_GT(peakBetween(0.15, 0.3), full * 9 / 10);
    // The release must fall fast at first: a straight line from 0.3 s to 0.5 s would still stand
    // at 40 percent at 0.42 s, above the quarter allowed here.
    EXPECT_LT(peakBetween(0.42, 0.48), full / 4);
    EXPECT_EQ(peakBetween(0.51, 0.6), 0);
}

TEST(Synth, NoiseIsTheSameOnEveryRenderAndDarkerWithALowerPitch) {
    const std::string bright = "effect\nlength 0.5\nlayer noise pitch 12000 hold 0.5\n";
    const std::string dark = "effect\nlength 0.5\nlayer noise pitch 300 hold 0.5\n";
    Samples first;
    Samples again;
    Samples low;
    Recipe recipe;
    ASSERT_TRUE(renderText(bright, first, recipe));
    ASSERT_TRUE(renderText(bright, again, recipe));
    ASSERT_TRUE(renderText(dark, low, recipe));
    // Compared sample by sample, so noise drawn from a clock or from a random state shared between
    // renders would fail.
    EXPECT_EQ(first, again);
    // Noise has no pitch of its own, but its rate of zero crossings rises with its brightness. The
    // two recipes differ only in pitch, 12000 against 300, and a factor of four between the counts
    // is enough to tell them apart.
    EXPECT_GT(measuredPitch(first, recipe.rate), 4 * measuredPitch(low, recipe.rate));
}

TEST(Synth, ALoopGoesRoundItsSeamWithoutAJump) {
    // A note held over the end of the piece: its last sample leads into its
    // first as smoothly as any two neighbours.
    Samples samples;
    Recipe recipe;
    // Sixteen steps of 0.125 s make two seconds. The note starts on the ninth step and is held to
    // the last, so its 0.3 s of release has no room left before the end and must sound at the
    // beginning of the loop.
    ASSERT_TRUE(renderText("music\ntempo 120\nsteps 4\nbars 1\nloop yes\n"
                           "instrument pad sine attack 0.05 release 0.3\n"
                           "play pad : . . . . . . . . C4 - - - - - - -\n",
                           samples, recipe));
    // The largest step between neighbours is the measure for the seam: a click there would be a
    // jump greater than the wave itself makes anywhere.
    int largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    }
    const int seam = std::abs(samples.front() - samples.back());
    EXPECT_NE(samples.front(), 0) << "the release goes on round the seam";
    EXPECT_LE(seam, largestStep);
}

TEST(Synth, AStingEndsWhenItsLastNoteHasDiedAway) {
    Samples samples;
    Recipe recipe;
    ASSERT_TRUE(renderText("music\ntempo 60\nsteps 1\nbars 1\nloop no\n"
                           "instrument bell sine attack 0 release 0.5\nplay bell : C5 . . .\n",
                           samples, recipe));
    // Without a loop the release is added to the length instead of going round to the start: four
    // steps of one second and 0.5 s of release make 4.5 s, even though the only note stands on the
    // first step.
    EXPECT_NEAR(static_cast<double>(samples.size()) / recipe.rate, 4.5, 0.01);
    EXPECT_EQ(samples.back(), 0);
}

struct MistakeCase {
    const char* what;
    std::string recipe;
    int line;
    const char* says;
};

TEST(RecipeReader, AMistakeIsReportedOnItsLine) {
    const MistakeCase cases[] = {
        {"no kind", "length 1\n", 1, "must begin with"},
        {"empty", "# only a comment\n\n", 0, "empty"},
        {"unknown statement", "effect\nlength 1\nlouder 2\n", 3, "unknown statement 'louder'"},
        {"unknown wave", "effect\nlength 1\nlayer organ pitch 100\n", 3, "begins with its wave"},
        {"unknown key", "effect\nlength 1\nlayer sine pich 100\n", 3, "unknown key 'pich'"},
        {"key without value", "effect\nlength 1\nlayer sine pitch\n", 3, "has no value"},
        {"number out of range", "effect\nlength 1\nlayer sine level 2\n", 3, "from 0 to 1"},
        {"not a number", "effect\nlength one\n", 2, "'one' is not a number"},
        {"effect without length", "effect\nlayer sine\n", 0, "needs its 'length'"},
        {"effect without layer", "effect\nlength 1\n", 0, "at least one 'layer'"},
        {"rate not whole", "effect\nrate 22050.5\n", 2, "not a whole number"},
        {"music statement in an effect", "effect\ntempo 100\n", 2, "in an effect"},
        {"unknown instrument", "music\nbars 1\ninstrument a sine\nplay b : x\n", 4,
         "no instrument named 'b'"},
        {"same instrument twice", "music\ninstrument a sine\ninstrument a saw\n", 3,
         "already defined"},
        {"bad step", "music\nbars 1\ninstrument a sine\nplay a : x H4\n", 4, "'H4' is not a step"},
        {"hold with nothing to hold", "music\nbars 1\ninstrument a sine\nplay a : . -\n", 4,
         "'-' goes on"},
        {"continuation without a line", "music\n: x x\n", 2, "continues a 'play' line"},
        {"line longer than the piece",
         "music\nsteps 1\nbars 1\ninstrument a sine\nplay a : x x\n: x x x\n", 5,
         "5 steps; the piece has 4"},
        {"loop is yes or no", "music\nloop maybe\n", 2, "yes or no"},
        {"music without bars", "music\ninstrument a sine\nplay a : x\n", 0, "'bars'"},
    };
    for (const MistakeCase& c : cases) {
        RecipeReader reader;
        Recipe recipe;
        RecipeError error;
        EXPECT_FALSE(reader.read(c.recipe, recipe, error)) << c.what;
        EXPECT_EQ(error.line, c.line) << c.what;
        // Only a fragment is looked for, so the wording around it can change without breaking the
        // test.
        EXPECT_NE(error.message.find(c.says), std::string::npos) << c.what << ": " << error.message;
    }
}

// A name that is no note gives 0 instead of an error: a letter past G, a missing octave, an octave
// too high or a stray character. Callers must test for 0 before using the pitch.
TEST(RecipeReader, NotesNameTheirPitches) {
    const std::pair<const char*, double> notes[] = {
        {"A4", 440.0},   {"A3", 220.0}, {"C4", 261.63}, {"C#4", 277.18},
        {"Db4", 277.18}, {"B0", 30.87}, {"G8", 6271.9}, {"H4", 0.0},
        {"A", 0.0},      {"A9", 0.0},   {"A#", 0.0},    {"Ax4", 0.0},
    };
    for (const auto& [name, pitch] : notes) {
        // The tolerance is about 0.05 percent, far below the six percent between neighbouring
        // semitones, so a note one semitone off cannot pass. For the names that are no notes only
        // the fixed 0.01 remains.
        EXPECT_NEAR(notePitch(name), pitch, 0.01 + pitch * 0.0005) << name;
    }
}

TEST(Synth, ASilentRecipeIsAMistake) {
    RecipeReader reader;
    Recipe recipe;
    RecipeError error;
    // Level 0 is within the range the reader accepts, so this mistake shows only in rendering. The
    // synthesizer is called directly because renderText would drop the reason checked below.
    ASSERT_TRUE(reader.read("effect\nlength 0.1\nlayer sine level 0\n", recipe, error));
    Samples samples;
    std::string why;
    Synth synth;
    EXPECT_FALSE(synth.render(recipe, samples, why));
    EXPECT_NE(why.find("silence"), std::string::npos);
}

TEST(WavWriter, WritesAMono16BitHeaderAndLittleEndianSamples) {
    const std::string bytes = WavWriter::encode({1, -2, 0x1234}, 22050);
    // 44 bytes of header and three samples of two bytes. The test stops here if the size is wrong,
    // since the checks below read up to the last byte.
    ASSERT_EQ(bytes.size(), 44u + 6u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(36, 4), "data");
    auto word = [&](std::size_t at) {
        // Each byte passes through unsigned char first: where char is signed, 0xFE would otherwise
        // widen to 0xFFFFFFFE and spoil the word.
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    EXPECT_EQ(word(22), 1u);     // mono
    EXPECT_EQ(word(24), 22050u); // rate, low half
    EXPECT_EQ(word(34), 16u);    // bits
    EXPECT_EQ(word(40), 6u);     // data bytes
    EXPECT_EQ(word(44), 1u);
    EXPECT_EQ(word(46), 0xFFFEu);
    EXPECT_EQ(word(48), 0x1234u);
}

// A file that cannot be opened gives an empty string, not an error, so callers have to notice the
// empty text themselves.
std::string readText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ShippedRecipes, EverySoundOfTheGameHasARecipeThatRenders) {
    double seconds = 0.0;
    for (const SoundName& sound : kSoundNames) {
        const std::string path = std::string(KORVATH_SOUND_RECIPES_DIR) + "/" + sound.name + ".txt";
        const std::string text = readText(path);
        ASSERT_FALSE(text.empty()) << path;
        Samples samples;
        Recipe recipe;
        ASSERT_TRUE(renderText(text, samples, recipe)) << path;
        EXPECT_EQ(recipe.music, sound.music) << path;
        EXPECT_FALSE(samples.empty()) << path;
        // The browser page keeps this much room for a sound it renders later.
        EXPECT_EQ(Synth::lengthOf(recipe), samples.size()) << path;
        seconds += static_cast<double>(samples.size()) / recipe.rate;
        if (sound.music && sound.name[0] == 'm') {
            EXPECT_TRUE(recipe.loop) << path << " plays in a loop";
        }
        // A mission's music long enough that its loop is not heard.
        if (std::string(sound.name).rfind("music_act", 0) == 0) {
            EXPECT_GE(static_cast<double>(samples.size()) / recipe.rate, 45.0) << path;
        }
    }
    // Mono 16-bit at 44100 a second: all of it under 40 MB, with its three
    // acts of music and their last-wave variations of 45 s and more each.
    EXPECT_LT(seconds * 44100 * 2, 40.0e6);
}

// Brings samples to the scale the loudness measures take, with 32767 as 1.0, the same full scale
// the peaks of the recipes are checked against.
std::vector<float> asFloats(const Samples& samples) {
    std::vector<float> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(),
                   [](std::int16_t v) { return static_cast<float>(v) / 32767.0f; });
    return out;
}

// Every shipped sound names its kind, and renders as loud as its kind
// (within the rounding to 16 bits) and under the kind's true peak. Each sound
// a test of its own, so that they render side by side.
class ShippedRecipe : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ShippedRecipe, IsAsLoudAsItsClass) {
    const SoundName& sound = kSoundNames[GetParam()];
    const std::string path = std::string(KORVATH_SOUND_RECIPES_DIR) + "/" + sound.name + ".txt";
    Samples samples;
    Recipe recipe;
    ASSERT_TRUE(renderText(readText(path), samples, recipe)) << path;
    const SoundClass* soundClass = soundClassNamed(recipe.soundClass);
    // An unknown or missing class gives a null pointer, which must end the test before its
    // loudness is read below.
    ASSERT_NE(soundClass, nullptr) << path << " names its class";
    std::vector<float> heard = asFloats(samples);
    EXPECT_LE(Loudness::truePeak(heard, 1), kClassTruePeakDb + 0.05) << path;
    // Heard alone, with the silence after it.
    heard.resize(heard.size() + static_cast<std::size_t>(recipe.rate * 2 / 5), 0.0f);
    EXPECT_NEAR(Loudness::integrated(heard, 1, recipe.rate), soundClass->lufs, 0.1) << path;
}

INSTANTIATE_TEST_SUITE_P(Sounds, ShippedRecipe, ::testing::Range(std::size_t{0}, kSoundCount),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             // The sound's name becomes part of the test's name, so it must be
                             // unique and hold only letters, digits and underscores, as GoogleTest
                             // demands.
                             return std::string(kSoundNames[info.param].name);
                         });

// The short tone fills only a quarter of a 0.4 s block, so it needs four times the power, about
// twice the amplitude, to measure as loud as the long one. Both use the same 1000 hertz, so the
// weighting by frequency plays no part; 'length' cuts the tone's hold of two seconds.
TEST(Synth, AClassLevelsBySoundNotByPeak) {
    const char* const tone = "layer sine pitch 1000 attack 0 hold 2 release 0\n";
    // A long tone and a short one of the same class: the short one is
    // louder at its peak, as loud to the ear over a block.
    Samples longOne;
    Samples shortOne;
    Recipe recipe;
    ASSERT_TRUE(
        renderText(std::string("effect\nclass weapon\nlength 2\n") + tone, longOne, recipe));
    ASSERT_TRUE(
        renderText(std::string("effect\nclass weapon\nlength 0.1\n") + tone, shortOne, recipe));
    const double target = soundClassNamed("weapon")->lufs;
    for (Samples* one : {&longOne, &shortOne}) {
        std::vector<float> heard = asFloats(*one);
        heard.resize(heard.size() + 44100 * 2 / 5, 0.0f);
        EXPECT_NEAR(Loudness::integrated(heard, 1, 44100), target, 0.05);
    }
    EXPECT_GT(peakOf(shortOne), peakOf(longOne) * 3 / 2);

    RecipeReader reader;
    RecipeError error;
    // An unknown class is caught in reading and has a line. The click below reads well and is
    // refused only in rendering.
    EXPECT_FALSE(reader.read("effect\nclass loud\nlength 1\n", recipe, error));
    EXPECT_EQ(error.line, 2);
    // A click of a millisecond reaches a cue's loudness only far over full
    // scale: a mistake of the recipe, not a sound to clip.
    Samples click;
    EXPECT_FALSE(renderText(
        "effect\nclass cue\nlength 0.001\nlayer noise pitch 9000 attack 0 hold 0.001 release 0\n",
        click, recipe));
}

TEST(Synth, ALineOfBarsPlaysInThoseBarsOnly) {
    // Two bars of a second each; the tone plays in the second only.
    Samples samples;
    // At tempo 240 a beat lasts 0.25 s, so a bar of four is exactly 44100 samples, and that index
    // divides the two bars below.
    Recipe recipe;
    ASSERT_TRUE(renderText("music\ntempo 240\nsteps 1\nbars 2\nloop no\n"
                           "instrument beep sine pitch 440 attack 0.001 sustain 1 release 0.01\n"
                           "play beep bars 2-2 : x - - -\n",
                           samples, recipe));
    int first = 0;
    int second = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        int& peak = i < 44100 ? first : second;
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    // Exactly zero, not merely quiet: neither the attack nor the release may reach into the first
    // bar.
    EXPECT_EQ(first, 0);
    EXPECT_GT(second, 10000);
    RecipeReader reader;
    RecipeError error;
    // A range of bars that runs backwards is a mistake of the 'play' line, the sixth.
    EXPECT_FALSE(reader.read("music\ntempo 120\nsteps 1\nbars 2\n"
                             "instrument beep sine\nplay beep bars 2-1 : x\n",
                             recipe, error));
    EXPECT_EQ(error.line, 6);
}

} // namespace
