// SPDX-License-Identifier: GPL-3.0-or-later
#include "Synth.h"

#include "Oscillator.h"
#include "Sound/Loudness.h"
#include "SoundClass.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// The last milliseconds of an effect fade out, so that a layer cut by the
// effect's length ends without a click.
constexpr double kEndFadeSeconds = 0.005;
// Seconds of silence after a sound when its loudness is measured.
constexpr double kHeardAfter = 0.4;

// The level of an envelope `t` seconds into a tone held for `gate` seconds.
double envelopeAt(const Envelope& env, double t, double gate) {
    const double held = std::min(t, gate);
    double level = env.sustain;
    if (held < env.attack) {
        level = held / env.attack;
    } else if (held < env.attack + env.decay) {
        const double left = 1.0 - (held - env.attack) / env.decay;
        level = env.sustain + (1.0 - env.sustain) * left * left;
    }
    if (t <= gate) {
        return level;
    }
    if (env.release <= 0.0) {
        return 0.0;
    }
    const double left = std::max(0.0, 1.0 - (t - gate) / env.release);
    return level * left * left;
}

std::size_t samplesOf(double seconds, int rate) {
    return static_cast<std::size_t>(std::llround(seconds * rate));
}

} // namespace

bool Synth::render(const Recipe& recipe, std::vector<std::int16_t>& samples, std::string& error) {
    m_seed = 1;
    const std::vector<double> mix = recipe.music ? renderMusic(recipe) : renderEffect(recipe);
    double loudest = 0.0;
    for (double sample : mix) {
        loudest = std::max(loudest, std::fabs(sample));
    }
    if (loudest < 1e-9) {
        error = "the recipe renders only silence";
        return false;
    }
    double scale = recipe.peak / loudest;
    if (!recipe.soundClass.empty() && !levelScale(recipe, mix, scale, error)) {
        return false;
    }
    samples.resize(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        samples[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(mix[i] * scale, -1.0, 1.0) * 32767.0));
    }
    return true;
}

// The scale that brings the sound to its class's loudness; a sound that gets
// there only over the class's true peak is a mistake of its recipe (its
// energy is too short or too spiky for its kind), not a sound to clip.
bool Synth::levelScale(const Recipe& recipe, const std::vector<double>& mix, double& scale,
                       std::string& error) {
    const SoundClass* soundClass = soundClassNamed(recipe.soundClass);
    if (soundClass == nullptr) {
        error = "'" + recipe.soundClass + "' is no class of sound";
        return false;
    }
    std::vector<float> asRendered(mix.begin(), mix.end());
    const double peak = Loudness::truePeak(asRendered, 1);
    // As heard alone: the sound, then the silence after it, which the meter
    // reads in every block that holds its end.
    asRendered.resize(asRendered.size() + static_cast<std::size_t>(recipe.rate * kHeardAfter),
                      0.0f);
    const double lufs = Loudness::integrated(asRendered, 1, recipe.rate);
    const double gainDb = soundClass->lufs - lufs;
    if (peak + gainDb > kClassTruePeakDb) {
        std::ostringstream why;
        why.precision(3);
        why << "at " << soundClass->lufs << " LUFS, the loudness of a " << soundClass->name
            << ", its peak would be " << peak + gainDb << " dBTP, over " << kClassTruePeakDb;
        error = why.str();
        return false;
    }
    scale = std::pow(10.0, gainDb / 20.0);
    return true;
}

std::size_t Synth::lengthOf(const Recipe& recipe) {
    if (!recipe.music) {
        return std::max<std::size_t>(1, samplesOf(recipe.length, recipe.rate));
    }
    std::size_t length = samplesOf(recipe.totalSteps() * recipe.stepSeconds(), recipe.rate);
    if (!recipe.loop) {
        double tail = 0.0;
        for (const Instrument& instrument : recipe.instruments) {
            tail = std::max(tail, instrument.tone.envelope.release);
        }
        length += samplesOf(tail, recipe.rate) + 1;
    }
    return length;
}

std::vector<double> Synth::renderEffect(const Recipe& recipe) {
    std::vector<double> out(lengthOf(recipe));
    for (const Layer& layer : recipe.layers) {
        addTone(layer.tone, layer.tone.pitch, layer.hold, samplesOf(layer.start, recipe.rate),
                recipe.rate, false, out);
    }
    const std::size_t fade = std::min(out.size(), samplesOf(kEndFadeSeconds, recipe.rate));
    for (std::size_t i = 0; i < fade; ++i) {
        out[out.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    }
    return out;
}

std::vector<double> Synth::renderMusic(const Recipe& recipe) {
    const int total = recipe.totalSteps();
    const double step = recipe.stepSeconds();
    std::vector<double> out(lengthOf(recipe));
    for (const MusicLine& part : recipe.parts) {
        const Tone& tone = recipe.instruments[part.instrument].tone;
        const int barSteps = 4 * recipe.stepsPerBeat;
        const int from = (part.fromBar - 1) * barSteps;
        const int until = part.toBar > 0 ? std::min(total, part.toBar * barSteps) : total;
        for (int base = from; base < until; base += part.patternSteps) {
            for (const Note& note : part.notes) {
                const int at = base + note.step;
                if (at >= until) {
                    break;
                }
                // A sting's last notes end with the piece; a loop's go on
                // round its seam.
                const int steps = recipe.loop ? note.steps : std::min(note.steps, total - at);
                const double pitch = note.pitch > 0.0 ? note.pitch : tone.pitch;
                addTone(tone, pitch, steps * step, samplesOf(at * step, recipe.rate), recipe.rate,
                        recipe.loop, out);
            }
        }
    }
    return out;
}

void Synth::addTone(const Tone& tone, double pitch, double gate, std::size_t start, int rate,
                    bool wrap, std::vector<double>& out) {
    Oscillator oscillator(tone.wave, rate, m_seed++);
    const double sounding = gate + tone.envelope.release;
    const std::size_t count = samplesOf(sounding, rate);
    const double glide = tone.pitchEnd / tone.pitch;
    const double twoPi = 6.283185307179586;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = start + i;
        if (at >= out.size()) {
            if (!wrap) {
                return;
            }
            at %= out.size();
        }
        const double t = static_cast<double>(i) / rate;
        double now = pitch * std::pow(glide, sounding > 0.0 ? t / sounding : 0.0);
        if (tone.vibratoDepth > 0.0) {
            now *= std::pow(2.0, tone.vibratoDepth / 12.0 * std::sin(twoPi * tone.vibratoRate * t));
        }
        out[at] += tone.level * envelopeAt(tone.envelope, t, gate) * oscillator.next(now);
    }
}
