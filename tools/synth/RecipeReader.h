// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SYNTH_RECIPEREADER_H
#define KORVATH_SYNTH_RECIPEREADER_H

// Reads a sound recipe from its text. The renderer and the tests read every
// recipe through it; a mistake is reported with the line it is on.
//
// The format, one statement a line; words are separated by spaces, a word
// that begins with '#' starts a comment to the end of the line, and blank
// lines are ignored:
//
//   effect | music        the first statement: what the recipe makes
//   rate 44100            samples per second (8000 to 96000; 44100 if absent)
//   peak 0.8              the loudest sample, as a share of full scale (0.8)
//   class weapon          rendered to the loudness of its kind instead of to
//                         its peak: weapon, hit, death, cue, interface, music
//
// An effect is layers of tones summed over a fixed length:
//   length 0.3            seconds (up to 30)
//   layer <wave> <key value>...
//
// A piece of music is instruments played on a grid of steps:
//   tempo 120             beats per minute
//   steps 4               steps per beat (a bar is four beats)
//   bars 8                the length of the piece
//   loop yes | no         a loop wraps the notes still sounding at its end
//                         onto its start, so that it repeats without a seam;
//                         a sting ends when its last note has died away
//   instrument <name> <wave> <key value>...
//   play <name> : <steps>...
//   play <name> bars 9-16 : <steps>...   played in those bars only, its
//                         steps starting again at the first of them
//   : <steps>...          more steps of the line above
//
// Waves: sine, square, saw, triangle, noise. Keys of a layer or instrument:
//   pitch <hz>            the tone's pitch; for noise, its brightness
//   to <hz>               the pitch it glides to by its end (else it stays)
//   level <0..1>          its loudness against the other layers
//   attack, decay <s>     rise to full, then fall to the sustain level
//   sustain <0..1>        the level held while the tone lasts
//   release <s>           the fall to silence once it is let go
//   vibrato <hz> <semitones>  a wobble of the pitch
// and of a layer only:
//   start <s>             when it begins
//   hold <s>              how long it is held before its release
//
// Steps of a line: a note (C4, F#3, Bb5: a letter, a sharp or flat, an
// octave), x (the instrument's own pitch), - (the step before goes on),
// . (silence); | is a bar line for the reader's eye only. A line shorter than
// the piece starts again from its beginning.

#include "Recipe.h"

#include <string>
#include <vector>

struct RecipeError {
    int line = 0; // 0: the recipe as a whole
    std::string message;
};

class RecipeReader {
public:
    // Reads the recipe; false with the first mistake in `error`.
    bool read(const std::string& text, Recipe& recipe, RecipeError& error);

private:
    bool statement(const std::vector<std::string>& words);
    bool kind(const std::vector<std::string>& words);
    bool common(const std::vector<std::string>& words, bool& handled);
    bool effectStatement(const std::vector<std::string>& words);
    bool musicStatement(const std::vector<std::string>& words);
    bool tone(const std::vector<std::string>& words, std::size_t first, Tone& tone, Layer* layer);
    bool instrument(const std::vector<std::string>& words);
    bool play(const std::vector<std::string>& words, std::size_t first, bool more);
    bool barRange(const std::string& word, MusicLine& part);
    bool step(const std::string& word, MusicLine& part);
    bool finish();
    bool number(const std::string& word, double low, double high, double& value);
    bool count(const std::string& word, int low, int high, int& value);
    bool fail(const std::string& message);

    Recipe* m_recipe = nullptr;
    RecipeError* m_error = nullptr;
    int m_line = 0;
    bool m_kindSeen = false;
};

// The frequency of a note name such as "A4" (440) or "C#3"; 0 when it is not one.
double notePitch(const std::string& name);

#endif
