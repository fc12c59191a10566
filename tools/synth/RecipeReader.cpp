// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecipeReader.h"

#include "SoundClass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <sstream>

namespace {

// Reads a sound recipe, one statement a line, into a Recipe. Each line is cut into words and
// handed to statement: the first must name the kind, later ones go to common and then to the
// effect or the music methods, which fill the caller's recipe through m_recipe. After the last
// line, finish makes the tests that need the whole recipe. The reading methods return false once
// fail has noted the message and m_line, and the first false ends the read. Instruments, and
// 'bars' for a line with a bar range, must stand above the play lines that use them.
struct WaveName {
    const char* name;
    Wave wave;
};

constexpr WaveName kWaves[] = {
    {"sine", Wave::Sine},         {"square", Wave::Square}, {"saw", Wave::Saw},
    {"triangle", Wave::Triangle}, {"noise", Wave::Noise},
};

// Semitones above C of the note letters A to G.
constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};

// A comment starts with a '#' that begins a word: the sharp of F#3 is not one.
std::string withoutComment(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // In "play lead : F#3 x # high" the first '#' follows an F and stays, the second follows a
        // blank and cuts the line. Testing i == 0 first keeps i - 1 from going below the start.
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return line.substr(0, i);
        }
    }
    return line;
}

// Any white space parts words, so a carriage return at the end of a line drops out. A blank line
// or a bare comment gives no words.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(withoutComment(line));
    std::vector<std::string> words;
    std::string word;
    while (in >> word) {
        words.push_back(word);
    }
    return words;
}

// The match is exact, capitals included. When no name fits, wave keeps its value.
bool waveNamed(const std::string& name, Wave& wave) {
    const WaveName* entry =
        std::find_if(std::begin(kWaves), std::end(kWaves),
                     [&name](const WaveName& known) { return name == known.name; });
    if (entry == std::end(kWaves)) {
        return false;
    }
    wave = entry->wave;
    return true;
}

} // namespace

// Gives hertz, or 0 for a word that is no note; no real note gives 0, so step can use it as the
// sign of a bad word. C4 is 12 * (4 + 1) + 0 = 60, about 261.6 Hz; F#3 is 12 * 4 + 6 = 54, about
// 185 Hz; A4 is 69, exactly 440.
double notePitch(const std::string& name) {
    if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') {
        return 0.0;
    }
    int semitone = kLetterSemitones[name[0] - 'A'];
    std::size_t at = 1;
    if (name.size() == 3) {
        if (name[1] == '#') {
            ++semitone;
        } else if (name[1] == 'b') {
            // The semitone may leave the range 0 to 11: Cb4 becomes 60 - 1 = 59, the same key as
            // B3.
            --semitone;
        } else {
            return 0.0;
        }
        at = 2;
    }
    if (name[at] < '0' || name[at] > '8') {
        return 0.0;
    }
    const int midi = 12 * (name[at] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// The recipe and the error are the caller's and are cleared first, so one reader can serve for
// several texts. After a false, the recipe holds whatever was read up to the bad line.
bool RecipeReader::read(const std::string& text, Recipe& recipe, RecipeError& error) {
    recipe = Recipe();
    error = RecipeError();
    m_recipe = &recipe;
    m_error = &error;
    m_line = 0;
    m_kindSeen = false;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        ++m_line;
        const std::vector<std::string> words = splitWords(line);
        // statement and the methods under it look at words[0] without a test, so lines without
        // words must stop here.
        if (!words.empty() && !statement(words)) {
            return false;
        }
    }
    m_line = 0;
    return finish();
}

bool RecipeReader::statement(const std::vector<std::string>& words) {
    if (!m_kindSeen) {
        return kind(words);
    }
    // common has two answers to give: its result is false only for an error, and handled tells
    // whether the statement was one of its own.
    bool handled = false;
    if (!common(words, handled)) {
        return false;
    }
    if (handled) {
        return true;
    }
    return m_recipe->music ? musicStatement(words) : effectStatement(words);
}

// Called until the kind is known, thus for the first line with words only; a second 'effect' or
// 'music' is refused as an unknown statement.
bool RecipeReader::kind(const std::vector<std::string>& words) {
    if (words.size() != 1 || (words[0] != "effect" && words[0] != "music")) {
        return fail("the recipe must begin with 'effect' or 'music'");
    }
    m_recipe->music = words[0] == "music";
    m_kindSeen = true;
    return true;
}

bool RecipeReader::common(const std::vector<std::string>& words, bool& handled) {
    handled = words[0] == "rate" || words[0] == "peak" || words[0] == "class";
    if (!handled) {
        return true;
    }
    if (words.size() != 2) {
        return fail("'" + words[0] + "' takes one value");
    }
    if (words[0] == "rate") {
        return count(words[1], 8000, 96000, m_recipe->rate);
    }
    if (words[0] == "class") {
        m_recipe->soundClass = words[1];
        // fail returns false, so an unknown class both notes its message and ends the read.
        return soundClassNamed(words[1]) != nullptr ||
               fail("'" + words[1] +
                    "' is no class of sound (weapon, hit, death, cue, interface, music)");
    }
    return number(words[1], 0.01, 1.0, m_recipe->peak);
}

bool RecipeReader::effectStatement(const std::vector<std::string>& words) {
    if (words[0] == "length") {
        // The least length is above 0, which lets finish take 0 as "not given".
        return words.size() == 2 ? number(words[1], 0.001, 30.0, m_recipe->length)
                                 : fail("'length' takes one value");
    }
    if (words[0] == "layer") {
        Layer layer;
        if (words.size() < 2 || !waveNamed(words[1], layer.tone.wave)) {
            return fail("a layer begins with its wave: sine, square, saw, triangle or noise");
        }
        // Passing the layer is what allows the keys 'start' and 'hold'. The pairs begin at word 2,
        // after 'layer' and the wave.
        if (!tone(words, 2, layer.tone, &layer)) {
            return false;
        }
        m_recipe->layers.push_back(layer);
        return true;
    }
    return fail("unknown statement '" + words[0] + "' in an effect");
}

bool RecipeReader::musicStatement(const std::vector<std::string>& words) {
    const std::string& key = words[0];
    if (key == "instrument") {
        return instrument(words);
    }
    if (key == "play") {
        // The index is where the ':' stands. For a new line play finds it by itself; for a ':'
        // line it is word 0.
        return play(words, 1, false);
    }
    if (key == ":") {
        return play(words, 0, true);
    }
    // The statements left all take one value, so the tests below can read words[1].
    if (words.size() != 2) {
        return fail("unknown statement '" + key + "' in a piece of music");
    }
    if (key == "tempo") {
        return number(words[1], 20.0, 400.0, m_recipe->tempo);
    }
    if (key == "steps") {
        return count(words[1], 1, 16, m_recipe->stepsPerBeat);
    }
    if (key == "bars") {
        // As with the length of an effect, 0 is out of range and goes on meaning "not given".
        return count(words[1], 1, 64, m_recipe->bars);
    }
    if (key == "loop") {
        if (words[1] != "yes" && words[1] != "no") {
            return fail("'loop' is yes or no");
        }
        m_recipe->loop = words[1] == "yes";
        return true;
    }
    return fail("unknown statement '" + key + "' in a piece of music");
}

// Reads pairs of a key and a value from word `first` on, in any order; a key given twice keeps its
// last value. Keys left out keep the defaults of Tone, save for the end pitch. `layer` is null for
// an instrument, which has no start or hold.
bool RecipeReader::tone(const std::vector<std::string>& words, std::size_t first, Tone& tone,
                        Layer* layer) {
    bool glides = false;
    for (std::size_t i = first; i < words.size(); i += 2) {
        const std::string& key = words[i];
        if (i + 1 >= words.size()) {
            return fail("'" + key + "' has no value");
        }
        const std::string& value = words[i + 1];
        bool ok = true;
        if (key == "pitch") {
            ok = number(value, 1.0, 20000.0, tone.pitch);
        } else if (key == "to") {
            ok = number(value, 1.0, 20000.0, tone.pitchEnd);
            glides = true;
        } else if (key == "level") {
            ok = number(value, 0.0, 1.0, tone.level);
        } else if (key == "attack") {
            ok = number(value, 0.0, 10.0, tone.envelope.attack);
        } else if (key == "decay") {
            ok = number(value, 0.0, 10.0, tone.envelope.decay);
        } else if (key == "sustain") {
            ok = number(value, 0.0, 1.0, tone.envelope.sustain);
        } else if (key == "release") {
            ok = number(value, 0.0, 10.0, tone.envelope.release);
        } else if (key == "vibrato") {
            if (i + 2 >= words.size()) {
                return fail("'vibrato' takes a rate and a depth");
            }
            ok = number(value, 0.0, 100.0, tone.vibratoRate) &&
                 number(words[i + 2], 0.0, 24.0, tone.vibratoDepth);
            // 'vibrato' takes two values, so one more word is stepped over: in "vibrato 6 0.5
            // level 1" the next key read is then 'level' and not "0.5".
            ++i;
        } else if (layer != nullptr && key == "start") {
            ok = number(value, 0.0, 30.0, layer->start);
        } else if (layer != nullptr && key == "hold") {
            ok = number(value, 0.0, 30.0, layer->hold);
        } else {
            return fail("unknown key '" + key + "'");
        }
        if (!ok) {
            return false;
        }
    }
    // Without 'to' the pitch must stay still; the default end of 440 would make a tone of 880
    // glide down. Done after the loop, since 'pitch' may come anywhere.
    if (!glides) {
        tone.pitchEnd = tone.pitch;
    }
    return true;
}

bool RecipeReader::instrument(const std::vector<std::string>& words) {
    Instrument made;
    if (words.size() < 3 || !waveNamed(words[2], made.tone.wave)) {
        return fail("an instrument is a name and a wave: sine, square, saw, triangle or noise");
    }
    made.name = words[1];
    const auto& known = m_recipe->instruments;
    // Play lines find an instrument by its name, so a name may stand for one only.
    if (std::any_of(known.begin(), known.end(),
                    [&made](const Instrument& other) { return other.name == made.name; })) {
        return fail("instrument '" + made.name + "' is already defined");
    }
    if (!tone(words, 3, made.tone, nullptr)) {
        return false;
    }
    // Instruments are only ever added at the end, so the index a play line has stored stays right.
    m_recipe->instruments.push_back(made);
    return true;
}

// Starts a line of music or, when `more` is set, adds to the latest one; both then read the steps
// after the ':'.
bool RecipeReader::play(const std::vector<std::string>& words, std::size_t first, bool more) {
    if (more) {
        if (m_recipe->parts.empty()) {
            return fail("a ':' line continues a 'play' line, and there is none above");
        }
    } else {
        MusicLine part;
        // Kept for finish, which may have to name this line long after it was read.
        part.line = m_line;
        // The ':' is word 2 in "play lead : C4" and word 4 in "play lead bars 9-16 : C4". It must
        // be a word by itself.
        std::size_t colon = 2;
        if (words.size() > 4 && words[2] == "bars") {
            if (!barRange(words[3], part)) {
                return false;
            }
            colon = 4;
        }
        if (words.size() <= colon || words[colon] != ":") {
            return fail("a line of music is 'play <instrument> [bars <first>-<last>] : <steps>'");
        }
        part.instrument = -1;
        for (std::size_t i = 0; i < m_recipe->instruments.size(); ++i) {
            if (m_recipe->instruments[i].name == words[1]) {
                part.instrument = static_cast<int>(i);
            }
        }
        if (part.instrument < 0) {
            return fail("no instrument named '" + words[1] + "' above this line");
        }
        m_recipe->parts.push_back(part);
        first = colon;
    }
    // Taken only after the push_back above, which may move the list's elements and would leave an
    // earlier reference hanging.
    MusicLine& part = m_recipe->parts.back();
    for (std::size_t i = first + 1; i < words.size(); ++i) {
        if (!step(words[i], part)) {
            return false;
        }
    }
    return true;
}

// "9-16": the bars a line plays in, within the piece.
bool RecipeReader::barRange(const std::string& word, MusicLine& part) {
    const std::size_t dash = word.find('-');
    const int bars = m_recipe->bars;
    // The piece's bars are the upper limit of the range, so they must be known by now.
    if (bars == 0) {
        return fail("a piece of music needs its 'bars' before a line of bars");
    }
    // The order matters: the first count sets fromBar, which is the least value for the second.
    // "4-4" passes and "8-3" does not. The message noted by count is replaced by the one below,
    // which shows the form wanted.
    if (dash == std::string::npos || !count(word.substr(0, dash), 1, bars, part.fromBar) ||
        !count(word.substr(dash + 1), part.fromBar, bars, part.toBar)) {
        return fail("'" + word + "' is not a range of bars from 1 to " + std::to_string(bars) +
                    " such as 1-8");
    }
    return true;
}

// patternSteps is both the length so far and the place of the next step. "C4 - . x" gives a note
// at 0 lasting 2 steps, a rest at 2 and a note at 3, and ends at 4. A '|' is for the eye only and
// takes no step.
bool RecipeReader::step(const std::string& word, MusicLine& part) {
    if (word == "|") {
        return true;
    }
    if (word == "-") {
        // The last note must end just where this step begins. After "C4 ." it ends at 1 while the
        // next step is 2, so a '-' there is refused. A '-' that opens a ':' line goes on with the
        // note above.
        if (part.notes.empty() ||
            part.notes.back().step + part.notes.back().steps != part.patternSteps) {
            return fail("'-' goes on with a note, and the step before is not one");
        }
        ++part.notes.back().steps;
    } else if (word != ".") {
        Note note;
        note.step = part.patternSteps;
        note.pitch = word == "x" ? 0.0 : notePitch(word);
        // A pitch of 0 is right for 'x', the instrument's own, and means a bad word for anything
        // else.
        if (word != "x" && note.pitch == 0.0) {
            return fail("'" + word + "' is not a step: a note such as C4 or F#3, x, - or .");
        }
        part.notes.push_back(note);
    }
    ++part.patternSteps;
    return true;
}

bool RecipeReader::finish() {
    if (!m_kindSeen) {
        return fail("the recipe is empty: it must begin with 'effect' or 'music'");
    }
    if (!m_recipe->music) {
        if (m_recipe->length <= 0.0) {
            return fail("an effect needs its 'length'");
        }
        return m_recipe->layers.empty() ? fail("an effect needs at least one 'layer'") : true;
    }
    if (m_recipe->bars == 0) {
        return fail("a piece of music needs its 'bars'");
    }
    if (m_recipe->parts.empty()) {
        return fail("a piece of music needs at least one 'play' line");
    }
    // Known only now, as 'steps' and 'bars' may come after a play line: 8 bars of 4 beats with 4
    // steps each make 128 steps.
    const int total = m_recipe->totalSteps();
    const auto& parts = m_recipe->parts;
    // Finds the first line that is empty or longer than the piece; a line without steps would have
    // no pattern to repeat.
    const auto tooLong = std::find_if(parts.begin(), parts.end(), [total](const MusicLine& part) {
        return part.patternSteps == 0 || part.patternSteps > total;
    });
    if (tooLong == parts.end()) {
        return true;
    }
    // Points the error at the 'play' line itself, even when its steps ran on over ':' lines.
    m_line = tooLong->line;
    return fail("this line has " + std::to_string(tooLong->patternSteps) +
                " steps; the piece has " + std::to_string(total));
}

bool RecipeReader::number(const std::string& word, double low, double high, double& value) {
    char* end = nullptr;
    const double parsed = std::strtod(word.c_str(), &end);
    // Refuses a word that does not begin with a number, one with something left over such as
    // "12x", and one out of range. The range is written as a negated "within" so that "nan", which
    // strtod reads and which fails every comparison, is refused too. On failure value is left as
    // it was.
    if (end == word.c_str() || *end != '\0' || !(parsed >= low && parsed <= high)) {
        std::ostringstream message;
        message << "'" << word << "' is not a number from " << low << " to " << high;
        return fail(message.str());
    }
    value = parsed;
    return true;
}

// Goes through number, so "4.0" counts as 4 while "4.5" is refused. The limits are ints, so the
// parsed value fits the cast.
bool RecipeReader::count(const std::string& word, int low, int high, int& value) {
    double parsed = 0.0;
    if (!number(word, low, high, parsed)) {
        return false;
    }
    if (parsed != std::floor(parsed)) {
        return fail("'" + word + "' is not a whole number");
    }
    value = static_cast<int>(parsed);
    return true;
}

// Always returns false, so that a caller can note an error and leave in one statement. A later
// call replaces the earlier message.
bool RecipeReader::fail(const std::string& message) {
    m_error->line = m_line;
    m_error->message = message;
    return false;
}
