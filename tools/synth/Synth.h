// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SYNTH_SYNTH_H
#define KORVATH_SYNTH_SYNTH_H

// The game's own small synthesizer: renders a recipe (an effect or a piece of
// music) to mono 16-bit samples. The build renders every shipped sound with
// it; the tests measure what it makes.

#include "Recipe.h"

#include <cstdint>
#include <string>
#include <vector>

class Synth {
public:
    // The samples of the recipe at its rate, scaled so that the loudest is
    // its peak, or, for a recipe of a class, to its class's loudness. False,
    // with the reason, when the recipe renders only silence or its class's
    // loudness would take it over the class's peak.
    bool render(const Recipe& recipe, std::vector<std::int16_t>& samples, std::string& error);
    // How many samples render gives the recipe, known without rendering it:
    // the page keeps room for a long piece of music before it is rendered.
    static std::size_t lengthOf(const Recipe& recipe);

private:
    bool levelScale(const Recipe& recipe, const std::vector<double>& mix, double& scale,
                    std::string& error);
    std::vector<double> renderEffect(const Recipe& recipe);
    std::vector<double> renderMusic(const Recipe& recipe);
    // Adds one tone, sounding `gate` seconds before its release, starting at
    // sample `start`; past the end it wraps round to the start when `wrap`.
    void addTone(const Tone& tone, double pitch, double gate, std::size_t start, int rate,
                 bool wrap, std::vector<double>& out);

    std::uint32_t m_seed = 1;
};

#endif
