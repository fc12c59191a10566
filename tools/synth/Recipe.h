// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SYNTH_RECIPE_H
#define KORVATH_SYNTH_RECIPE_H

// A sound recipe as read from its text file (RecipeReader says how it is
// written): either an effect, a few layered tones rendered once, or a piece of
// music, instruments played by lines of notes on a grid of steps.

#include <string>
#include <vector>

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// How loud a tone is over time: a rise, a fall to the sustain level, held
// while the note lasts, then a fall to silence. All in seconds.
struct Envelope {
    double attack = 0.002;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.05;
};

// One tone: its wave, its pitch gliding from `pitch` to `pitchEnd` over its
// sounding time (for noise, the brightness of the low-pass filter), its level
// and envelope, and an optional wobble of the pitch.
struct Tone {
    Wave wave = Wave::Sine;
    double pitch = 440.0;
    double pitchEnd = 440.0;
    double level = 1.0;
    Envelope envelope;
    double vibratoRate = 0.0;
    double vibratoDepth = 0.0; // semitones
};

// One layer of an effect: a tone started at `start` and held for `hold`.
struct Layer {
    Tone tone;
    double start = 0.0;
    double hold = 0.0;
};

// A named tone of a piece of music.
struct Instrument {
    std::string name;
    Tone tone;
};

// One played step of a line of music: the step it starts on, how many steps
// it lasts, and its pitch (0: the instrument's own).
struct Note {
    int step = 0;
    int steps = 1;
    double pitch = 0.0;
};

// A line of music: which instrument plays and its notes, its pattern repeated
// every `patternSteps` steps until the piece ends.
// (Not "Part": the game has a shot of that name, and a test linking both
// would take one's destructor for the other's.)
struct MusicLine {
    int instrument = 0;
    int patternSteps = 0;
    // The bars it plays in, from the first to the last (1-based; 0: the
    // piece's last); its pattern starts again at its first.
    int fromBar = 1;
    int toBar = 0;
    std::vector<Note> notes;
    int line = 0;
};

struct Recipe {
    bool music = false;
    int rate = 44100;
    double peak = 0.8;
    // The kind of sound (SoundClass.h): when set, it is rendered to its
    // kind's loudness instead of to its peak.
    std::string soundClass;
    // An effect.
    double length = 0.0;
    std::vector<Layer> layers;
    // A piece of music.
    double tempo = 120.0;
    int stepsPerBeat = 4;
    int bars = 0;
    bool loop = true;
    std::vector<Instrument> instruments;
    std::vector<MusicLine> parts;

    int totalSteps() const { return bars * 4 * stepsPerBeat; }
    double stepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
};

#endif
