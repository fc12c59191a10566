// SPDX-License-Identifier: GPL-3.0-or-later
#include "Replay/ReplayText.h"

#include "Text/Tr.h"

#include <bitset>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// Turns a Replay into lines of text and back. Writing goes from the header through the runs with
// their checks to the ending, and a WrittenFrames cursor lets the frames be written in
// instalments. Reading goes from readReplay to parseReplay to Parser, which splits the text into
// lines and walks them in the order they were written. The readers and writers mirror each other,
// so a change of format has to touch both sides. A text that stops among its frames is a cut
// recording, taken only when the caller accepts those.
constexpr std::size_t kMostLineBytes = 512;
constexpr std::size_t kMostNameBytes = 200;
constexpr std::size_t kMostDataFiles = 1001;
constexpr Uint32 kMostStep = 3600000;
constexpr long long kMostPointer = 65535;
// Four actions share a digit, and adding 3 rounds up: 8 actions would take 11 / 4 = 2 digits, 9
// would take 12 / 4 = 3.
constexpr std::size_t kHexDigits = (kActionCount + 3) / 4;
constexpr const char* kMagic = "korvath replay ";
constexpr std::size_t kReadChunk = 1U << 16U;

// ---- Writing ----

std::string hexActions(const std::bitset<kActionCount>& bits) {
    std::string text;
    // The test comes before the decrement, so the body sees kHexDigits - 1 down to 0 and the
    // unsigned counter is not used once it wraps.
    for (std::size_t digit = kHexDigits; digit-- > 0;) {
        unsigned nibble = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const std::size_t bit = digit * 4 + k;
            // The top digit may reach past the last action. The bound is tested first because the
            // bitset's operator[] does not check its index.
            if (bit < kActionCount && bits[bit]) {
                nibble |= 1U << k;
            }
        }
        // Leading zeros are dropped, but the last digit is written even when zero, so an empty set
        // gives "0". Actions 0 and 5 make the nibbles 1 and 2, written "21".
        if (nibble != 0 || !text.empty() || digit == 0) {
            text += "0123456789abcdef"[nibble];
        }
    }
    return text;
}

// The letters come in the fixed order c, f, a, which Parser::flags relies on. A frame without
// flags gives "-", so that the line keeps its eight words.
std::string flagsText(const ActionFrame& frame) {
    std::string flags;
    flags += frame.close ? "c" : "";
    flags += frame.focusLost ? "f" : "";
    flags += frame.alt ? "a" : "";
    return flags.empty() ? "-" : flags;
}

void writeRun(std::ostringstream& out, const FrameRun& run) {
    const ActionFrame& f = run.controls;
    out << run.step << ' ' << hexActions(f.held) << ' ' << hexActions(f.pressed) << ' ' << f.x
        << ' ' << f.y << ' ' << f.xRel << ' ' << f.yRel << ' ' << flagsText(f);
    // A run of one frame has eight words instead of nine, and readRun then leaves run.count as
    // FrameRun starts it.
    if (run.count != 1) {
        out << " *" << run.count;
    }
    out << '\n';
}

// The runs from where written left off, with each check written after the
// run that ends at its frame (the recorder ends a run at every check). A cut
// recording names its first wave after the first check that follows it, or
// after its last frame: where the recorder, which writes a check at a time,
// first knows it.
void writeFrames(std::ostringstream& out, const Replay& replay, WrittenFrames& written,
                 bool namesFirstWave) {
    // Writes the line at most once, and not before the frames written have reached it:
    // readFirstWave refuses a frame beyond those read so far. written.firstWave carries this over
    // to the next call.
    const auto nameFirstWave = [&](Uint64 frame) {
        if (namesFirstWave && !written.firstWave && replay.firstWave != 0 &&
            replay.firstWave <= frame) {
            out << "first-wave " << replay.firstWave << '\n';
            written.firstWave = true;
        }
    };
    // The caller owns written, so a later call goes on at the first run not yet written. A run
    // already written must not grow afterwards: its added frames would be missing from the text.
    for (; written.runs < replay.runs.size(); ++written.runs) {
        writeRun(out, replay.runs[written.runs]);
        written.frames += replay.runs[written.runs].count;
        // With runs of 30 and 20 frames and a check at 50, the first pass stands at 30 and writes
        // no check; the second stands at 50 and writes "= 50" after its run.
        while (written.checks < replay.checks.size() &&
               replay.checks[written.checks].frame <= written.frames) {
            const StateCheck& check = replay.checks[written.checks];
            out << "= " << check.frame << ' ' << hashText(check.hash) << '\n';
            ++written.checks;
            nameFirstWave(check.frame);
        }
    }
    // With a last check at frame 600, a first wave at 620 and 650 frames written, no check line
    // comes after the wave, and it is named here.
    nameFirstWave(written.frames);
}

// ---- Reading ----

unsigned hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    // 16 is the answer for anything else, and callers test for more than 15. Capital letters end
    // here too, as the writer uses small ones.
    return 16;
}

// Splits at white space of any length, so extra blanks between words do no harm and a blank line
// gives no words.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        out.push_back(word);
    }
    return out;
}

// Reads the lines front to back, each once. The first fault found is kept
// with its line number; from then on every step returns at once with an
// empty value, so the steps read as the file's order without a test after
// each.
class Parser {
public:
    // The text is split before anything is read, so a control byte or an overlong line far down is
    // reported ahead of a wrong first line.
    Parser(const std::string& text, Replay& replay, CutRecordings cut)
        : m_replay(replay), m_acceptCut(cut == CutRecordings::Accept) {
        split(text);
    }

    bool read() {
        if (m_lines.empty()) {
            failWhole("empty");
        }
        readHeader();
        readControls();
        // readCut sets cut when the text stopped among the frames; otherwise the ending has to
        // follow. After a fault this still runs, but its empty values do not matter, as
        // parseReplay throws the replay away.
        if (!m_replay.cut) {
            readEnding();
        }
        return ok();
    }
    const std::string& why() const { return m_why; }

private:
    // An empty m_why stands for no fault, so the text of a fault must never be empty.
    bool ok() const { return m_why.empty(); }
    // The line number goes into the message at once, so m_number has to be right before the call.
    void fail(const std::string& what) {
        if (ok()) {
            m_why = trf("line %1: %2", {std::to_string(m_number), what});
        }
    }
    void failWhole(const std::string& what) {
        if (ok()) {
            m_why = what;
        }
    }

    void split(const std::string& text) {
        std::string line;
        for (const char c : text) {
            if (c == '\n') {
                m_lines.push_back(line);
                line.clear();
                continue;
            }
            // The line being gathered comes after the finished ones, counted from 1.
            m_number = m_lines.size() + 1;
            const auto byte = static_cast<unsigned char>(c);
            // Tabs and carriage returns are refused too, so lines must end in a bare newline.
            // Bytes from 0x80 up pass, which lets UTF-8 names through; the unsigned cast above
            // keeps them from comparing as negative.
            if (byte < 0x20 || byte == 0x7f) {
                fail(tr("a control byte: not a text file"));
                return;
            }
            // Tested before the byte is added: a line of 512 bytes passes, and the 513th byte
            // fails.
            if (line.size() == kMostLineBytes) {
                fail(trf("longer than %1 bytes", {std::to_string(kMostLineBytes)}));
                return;
            }
            line += c;
        }
        // Text is left over after the last newline. It is refused even where cut recordings are
        // accepted, because a number that lost its last digits could still look valid.
        if (!line.empty()) {
            fail(tr("cut short (no line end)"));
        }
        m_number = 0;
    }

    bool atEnd() const { return m_next == m_lines.size(); }
    // The next line, or nothing at the end of the text (a cut-short file).
    bool take(std::string& line) {
        if (!ok()) {
            return false;
        }
        // Running out of lines is a fault here; readControls, where it may be allowed, asks atEnd
        // before it takes a line.
        if (atEnd()) {
            failWhole("cut short after line " + std::to_string(m_lines.size()));
            return false;
        }
        line = m_lines[m_next++];
        // m_next has already moved on, so it equals the number, counted from 1, of the line just
        // taken.
        m_number = m_next;
        return true;
    }
    bool nextStartsWith(const std::string& prefix) const {
        return ok() && !atEnd() && m_lines[m_next].rfind(prefix, 0) == 0;
    }

    // The value after "key " on the next line.
    std::string keyed(const std::string& key) {
        std::string line;
        if (!take(line)) {
            return {};
        }
        // The second test refuses a key with nothing after its space, so a value returned without
        // a fault has at least one character.
        if (line.rfind(key + " ", 0) != 0 || line.size() == key.size() + 1) {
            fail(trf("\"%1 ...\" expected", {key}));
            return {};
        }
        return line.substr(key.size() + 1);
    }

    // Gives low after any fault, earlier or new, so callers can go on without a test of their own.
    long long number(const std::string& text, long long low, long long high) {
        if (!ok()) {
            return low;
        }
        const bool negative = !text.empty() && text[0] == '-';
        const std::size_t first = negative ? 1 : 0;
        // At most 12 digits pass, which keeps stoll below from overflowing. A plus sign or a blank
        // is refused as well.
        const bool digits = text.size() > first && text.size() <= first + 12 &&
                            text.find_first_not_of("0123456789", first) == std::string::npos;
        if (!digits) {
            fail(trf("\"%1\" is not a number", {text}));
            return low;
        }
        const long long value = std::stoll(text);
        if (value < low || value > high) {
            fail(trf("%1 is out of range (%2 to %3)",
                     {text, std::to_string(low), std::to_string(high)}));
            return low;
        }
        return value;
    }
    // high must fit in 32 bits, or the cast would drop part of an accepted value.
    Uint32 count(const std::string& text, Uint64 high) {
        return static_cast<Uint32>(number(text, 0, static_cast<long long>(high)));
    }

    std::uint64_t hash64(const std::string& text) {
        std::uint64_t value = 0;
        if (text.size() != 16) {
            fail(trf("\"%1\" is not a 16-digit hash", {text}));
            return 0;
        }
        for (const char c : text) {
            const unsigned digit = hexDigit(c);
            if (digit > 15) {
                fail(trf("\"%1\" is not a 16-digit hash", {text}));
                return 0;
            }
            // The first character is the highest digit: each step moves the value up four bits and
            // puts the next digit below it, so a hash ending in "1f" has 1 * 16 + 15 = 31 in its
            // lowest byte.
            value = (value << 4U) | digit;
        }
        return value;
    }

    std::bitset<kActionCount> actions(const std::string& text) {
        std::bitset<kActionCount> bits;
        if (text.empty() || text.size() > kHexDigits) {
            fail(trf("\"%1\" is not a set of actions", {text}));
            return bits;
        }
        for (std::size_t k = 0; k < text.size(); ++k) {
            const unsigned digit = hexDigit(text[k]);
            if (digit > 15) {
                fail(trf("\"%1\" is not a set of actions", {text}));
                return bits;
            }
            // The last character holds actions 0 to 3. In "21" the 2 has low = 4 and sets action 4
            // + 1 = 5, and the 1 has low = 0 and sets action 0.
            const std::size_t low = (text.size() - 1 - k) * 4;
            for (std::size_t b = 0; b < 4; ++b) {
                if (((digit >> b) & 1U) == 0) {
                    continue;
                }
                // Only a bit that is set can fail here, so unused high bits may be written as
                // zeros. Without this test, set would throw for a position past the end.
                if (low + b >= kActionCount) {
                    fail(trf("\"%1\" holds an action this game does not know", {text}));
                    return bits;
                }
                bits.set(low + b);
            }
        }
        return bits;
    }

    void flags(const std::string& text, ActionFrame& frame) {
        if (text == "-") {
            return;
        }
        const std::pair<char, bool*> known[] = {
            {'c', &frame.close}, {'f', &frame.focusLost}, {'a', &frame.alt}};
        std::size_t at = 0;
        // Each letter is looked for once, in order, and at moves on only when it is found. "ca" is
        // used up and passes; "ac" matches just the a, leaves at = 1 of 2 and fails, as does a
        // repeated letter.
        for (const auto& [letter, flag] : known) {
            if (at < text.size() && text[at] == letter) {
                *flag = true;
                ++at;
            }
        }
        if (at != text.size() || text.empty()) {
            fail(trf("\"%1\" are not frame flags", {text}));
        }
    }

    // A planet, ship or pilot name: the game's own names hold no folder.
    std::string name(const std::string& key) {
        std::string value = keyed(key);
        // Two dots are refused anywhere in the value, so "a..b" fails too.
        if (ok() && (value.size() > kMostNameBytes || value.find('/') != std::string::npos ||
                     value.find("..") != std::string::npos)) {
            fail(trf("bad %1 name", {key}));
        }
        return value;
    }

    void readVersion() {
        std::string line;
        if (!take(line) || line.rfind(kMagic, 0) != 0) {
            failWhole("not a Korvath replay");
            return;
        }
        const std::string version = line.substr(std::string(kMagic).size());
        const long long format = number(version, 1, 999999);
        // The same format or an older one goes on. A newer one stops here, before its unfamiliar
        // lines could be reported as faults.
        if (ok() && format > kReplayFormat) {
            failWhole("written in replay format " + version + " by a newer game; this one reads " +
                      std::to_string(kReplayFormat));
        }
    }

    void readPilot() {
        PilotProfile& pilot = m_replay.pilot;
        pilot.name = name("pilot");
        const std::vector<std::string> w = words(keyed("profile"));
        if (!ok()) {
            return;
        }
        // The word count is tested first, so w[3] exists when it is read. The weapons stay text,
        // one character each for weapons 1 to 8: "10000000" is weapon 1 alone.
        if (w.size() != 4 || w[3].size() != 8 ||
            w[3].find_first_not_of("01") != std::string::npos) {
            fail(tr("\"profile <cpu> <wins> <shield> <weapons>\" expected"));
            return;
        }
        pilot.cpu = count(w[0], std::numeric_limits<Uint32>::max());
        pilot.wins = count(w[1], std::numeric_limits<Uint32>::max());
        pilot.shield = number(w[2], 0, 1) == 1;
        pilot.weapons = w[3];
    }

    // The bounds are those of Sint16 itself, so the cast keeps the value.
    Sint16 coordinate(const std::string& text) {
        return static_cast<Sint16>(
            number(text, std::numeric_limits<Sint16>::min(), std::numeric_limits<Sint16>::max()));
    }

    void readAim() {
        const std::vector<std::string> w = words(keyed("aim"));
        if (ok() && w.size() != 6) {
            fail(tr("\"aim\" needs three points"));
            return;
        }
        if (!ok()) {
            return;
        }
        m_replay.nearest = {coordinate(w[0]), coordinate(w[1])};
        m_replay.nearestRow = {coordinate(w[2]), coordinate(w[3])};
        m_replay.heart = {coordinate(w[4]), coordinate(w[5])};
    }

    // Weapons 1 to 8, each once, in order.
    void readReloads() {
        while (nextStartsWith("reload ")) {
            const std::vector<std::string> w = words(keyed("reload"));
            if (w.size() != 2) {
                fail(tr("\"reload <weapon> <clock>\" expected"));
                return;
            }
            // After weapon 3 the next must be 4 to 8. After weapon 8 low is 9, no number lies
            // between 9 and 8, and a further line fails.
            const int low = m_replay.reloads.empty() ? 1 : m_replay.reloads.back().weapId + 1;
            const auto weapId = static_cast<int>(number(w[0], low, 8));
            const Uint32 clock = count(w[1], std::numeric_limits<Uint32>::max());
            m_replay.reloads.push_back({weapId, clock});
        }
    }

    void readFiles() {
        while (nextStartsWith("file ")) {
            const std::string value = keyed("file");
            // Sixteen hash digits, a space and at least one character of path make 18; the size is
            // tested before value[16] is read. The path is the rest of the line, so it may hold
            // spaces.
            if (m_replay.files.size() == kMostDataFiles || value.size() < 18 || value[16] != ' ') {
                fail(tr("\"file <hash> <path>\" expected"));
                return;
            }
            m_replay.files.push_back({value.substr(17), hash64(value.substr(0, 16))});
        }
    }

    // Only a newer game writes a feature this one does not know: it would
    // play the mission another way.
    void readFeatures() {
        // The line may be missing, and the features then stay as a new Replay has them.
        if (!nextStartsWith("features ")) {
            return;
        }
        std::string unknown;
        if (!m_replay.features.readRecorded(keyed("features"), unknown) && ok()) {
            fail(trf("the feature \"%1\" is not one this game has", {unknown}));
        }
    }

    // The calls follow the order of the lines in replayHeaderText. Lines for features, reloads and
    // files may be missing; the others are required.
    void readHeader() {
        readVersion();
        m_replay.gameVersion = keyed("game");
        m_replay.planet = name("planet");
        m_replay.ship = name("ship");
        readPilot();
        m_replay.seed = count(keyed("seed"), std::numeric_limits<unsigned>::max());
        m_replay.clockStart = count(keyed("clock"), std::numeric_limits<Uint32>::max());
        readFeatures();
        readAim();
        readReloads();
        readFiles();
        m_replay.startHash = hash64(keyed("start"));
    }

    void readRun(const std::vector<std::string>& w) {
        if (w.size() != 8 && w.size() != 9) {
            fail(tr("a frame needs a step, two action sets, four pointer numbers and flags"));
            return;
        }
        FrameRun run;
        run.step = count(w[0], kMostStep);
        run.controls.held = actions(w[1]);
        run.controls.pressed = actions(w[2]);
        run.controls.x = static_cast<int>(number(w[3], -kMostPointer, kMostPointer));
        run.controls.y = static_cast<int>(number(w[4], -kMostPointer, kMostPointer));
        run.controls.xRel = static_cast<int>(number(w[5], -kMostPointer, kMostPointer));
        run.controls.yRel = static_cast<int>(number(w[6], -kMostPointer, kMostPointer));
        flags(w[7], run.controls);
        if (w.size() == 9) {
            if (w[8].size() < 2 || w[8][0] != '*') {
                fail(tr("\"*<count>\" expected after the flags"));
                return;
            }
            run.count = count(w[8].substr(1), kMostReplayFrames);
            if (ok() && run.count == 0) {
                fail(tr("a run of no frames"));
            }
        }
        // The sum is 64 bits wide and a run adds at most kMostReplayFrames, so it cannot wrap
        // before the test below stops the reading.
        m_played += run.count;
        if (ok() && m_played > kMostReplayFrames) {
            fail(trf("more than %1 frames", {std::to_string(kMostReplayFrames)}));
        }
        m_replay.runs.push_back(run);
    }

    void readCheck(const std::vector<std::string>& w) {
        if (w.size() != 3) {
            fail(tr("\"= <frame> <hash>\" expected"));
            return;
        }
        // The bound m_played means that a check can only speak of a frame already read.
        const Uint32 frame = count(w[1], m_played);
        const std::uint64_t hash = hash64(w[2]);
        const std::vector<StateCheck>& checks = m_replay.checks;
        // Frames must rise strictly. ReplaySource walks the checks with one index that moves on
        // only when a frame matches, so a repeated or earlier frame would hold up every check
        // after it.
        if (ok() && (frame == 0 || (!checks.empty() && frame <= checks.back().frame))) {
            fail(tr("a check out of order"));
        }
        m_replay.checks.push_back({frame, hash});
    }

    // The frame of the first wave, as a cut recording names it among its frames.
    void readFirstWave(const std::vector<std::string>& w) {
        if (w.size() != 2) {
            fail(tr("\"first-wave <frame>\" expected"));
            return;
        }
        if (m_namedFirstWave) {
            fail(tr("the first wave named twice"));
            return;
        }
        m_replay.firstWave = count(w[1], m_played);
        // In firstWave 0 means that no wave was noted, so a line that names a wave cannot use it.
        // The ending, which has the line either way, may.
        if (ok() && m_replay.firstWave == 0) {
            fail(tr("a first wave at frame 0"));
        }
        m_namedFirstWave = true;
    }

    // The text stops among the frames, at a line end: the game ended before
    // the mission did.
    void readCut() {
        if (!m_acceptCut) {
            failWhole("cut short after line " + std::to_string(m_lines.size()) + ", at frame " +
                      std::to_string(m_played) +
                      ": the game ended before the mission did (--replay shows it up to there)");
            return;
        }
        m_replay.cut = true;
        // Without an ending no line gives the frame count, so it is taken from the runs read.
        m_replay.frameCount = static_cast<Uint32>(m_played);
    }

    void readControls() {
        std::string line;
        if (take(line) && line != "controls") {
            fail(tr("\"controls\" expected"));
        }
        for (;;) {
            // The end of the text is tested before take, which would report it as a fault. The
            // loop is otherwise left at the "end" line or after a fault.
            if (ok() && atEnd()) {
                readCut();
                return;
            }
            if (!take(line) || line == "end") {
                break;
            }
            const std::vector<std::string> w = words(line);
            if (!w.empty() && w[0] == "=") {
                readCheck(w);
            } else if (!w.empty() && w[0] == "first-wave") {
                readFirstWave(w);
            } else {
                // A blank line has no words and comes here too, where the word count refuses it.
                readRun(w);
            }
        }
        // A cut recording has returned through readCut by now, so this test concerns texts with an
        // "end" line.
        if (ok() && m_namedFirstWave) {
            fail(tr("a finished recording names its first wave in its ending only"));
        }
    }

    void readEnding() {
        const std::string outcome = keyed("outcome");
        if (ok() && !outcomeByName(outcome, m_replay.outcome)) {
            fail(trf("unknown outcome \"%1\"", {outcome}));
        }
        m_replay.frameCount = count(keyed("frames"), kMostReplayFrames);
        // The written count is compared with the sum of the runs, which shows up a frame line that
        // was lost or repeated.
        if (ok() && m_replay.frameCount != m_played) {
            fail(trf("the frame count is not the number of frames recorded (%1)",
                     {std::to_string(m_played)}));
        }
        m_replay.firstWave = count(keyed("first-wave"), m_played);
        m_replay.finalHash = hash64(keyed("final"));
        if (ok() && !atEnd()) {
            // The last line taken was the "final" one, so the first line too many is one further.
            m_number = m_next + 1;
            fail(tr("more after the final state"));
        }
    }

    Replay& m_replay;
    bool m_acceptCut;
    bool m_namedFirstWave = false;
    std::vector<std::string> m_lines;
    // Index of the next line to take, from 0, while m_number is the line that faults are reported
    // against, from 1.
    std::size_t m_next = 0;
    std::size_t m_number = 0;
    // Frames in the runs read so far; it bounds the frame a check or a first wave may name.
    Uint64 m_played = 0;
    std::string m_why;
};

} // namespace

std::string hashText(std::uint64_t value) {
    // Sixteen digits and the closing zero byte. The padding keeps the fixed width hash64 demands:
    // 31 becomes fourteen zeros and "1f".
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string replayHeaderText(const Replay& replay) {
    std::ostringstream out;
    const PilotProfile& pilot = replay.pilot;
    out << kMagic << kReplayFormat << '\n'
        << "game " << replay.gameVersion << '\n'
        << "planet " << replay.planet << '\n'
        << "ship " << replay.ship << '\n'
        << "pilot " << pilot.name << '\n'
        << "profile " << pilot.cpu << ' ' << pilot.wins << ' ' << (pilot.shield ? 1 : 0) << ' '
        << pilot.weapons << '\n'
        << "seed " << replay.seed << '\n'
        << "clock " << replay.clockStart << '\n'
        << "features " << replay.features.recordedText() << '\n'
        << "aim " << replay.nearest.x << ' ' << replay.nearest.y << ' ' << replay.nearestRow.x
        << ' ' << replay.nearestRow.y << ' ' << replay.heart.x << ' ' << replay.heart.y << '\n';
    for (const Reload& reload : replay.reloads) {
        out << "reload " << reload.weapId << ' ' << reload.clock << '\n';
    }
    for (const DataFile& file : replay.files) {
        out << "file " << hashText(file.hash) << ' ' << file.path << '\n';
    }
    // The header ends with the "controls" line, so the text of the frames can be added straight
    // after it.
    out << "start " << hashText(replay.startHash) << '\n' << "controls\n";
    return out.str();
}

std::string replayFramesText(const Replay& replay, WrittenFrames& written) {
    std::ostringstream out;
    // Text written in instalments has no ending yet, so the first wave has to be named among the
    // frames.
    writeFrames(out, replay, written, true);
    return out.str();
}

std::string replayText(const Replay& replay) {
    std::ostringstream out;
    out << replayHeaderText(replay);
    // A fresh cursor starts at the first run, whatever another cursor has already written of the
    // same replay.
    WrittenFrames written;
    // A finished recording gives its first wave in the ending below, and the reader refuses one
    // that names it among the frames as well.
    writeFrames(out, replay, written, replay.cut);
    if (replay.cut) {
        return out.str();
    }
    out << "end\n"
        << "outcome " << outcomeName(replay.outcome) << '\n'
        << "frames " << replay.frameCount << '\n'
        << "first-wave " << replay.firstWave << '\n'
        << "final " << hashText(replay.finalHash) << '\n';
    return out.str();
}

bool parseReplay(const std::string& text, Replay& replay, std::string& why, CutRecordings cut) {
    // The reader adds to the replay's lists, so they have to start empty.
    replay = Replay();
    if (text.size() > kMostReplayBytes) {
        // Shifting by 20 bits divides by 1048576 and turns bytes into MB.
        why = trf("larger than %1 MB", {std::to_string(kMostReplayBytes >> 20U)});
        return false;
    }
    Parser parser(text, replay, cut);
    if (!parser.read()) {
        why = parser.why();
        // The parser fills the caller's replay directly, so what it read before the fault is
        // cleared again.
        replay = Replay();
        return false;
    }
    return true;
}

// Read in chunks up to just past the bound, so that an enormous file, or one
// that never ends (a device), costs no more than the bound.
bool readReplay(const std::string& path, Replay& replay, std::string& why, CutRecordings cut) {
    // A pipe or a device would be waited on, perhaps for ever: only a plain
    // file is a recording.
    std::error_code error;
    // A path with a zero byte skips this test and is refused below: as a C string it would end at
    // that byte and name another file. A missing file also goes on, and fails to open.
    if (path.find('\0') == std::string::npos && std::filesystem::exists(path, error) &&
        !std::filesystem::is_regular_file(path, error)) {
        why = tr("is not a file");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (path.find('\0') != std::string::npos || !in) {
        why = tr("cannot be read");
        return false;
    }
    std::string text;
    std::vector<char> chunk(kReadChunk);
    // The text may pass the bound by up to one chunk, and parseReplay then refuses it by its size.
    while (in && text.size() <= kMostReplayBytes) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last read usually comes up short and ends the loop. gcount tells how many bytes are
        // new; the rest of the chunk is left from the read before.
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end of the file also makes the stream fail, so only bad tells a real read error
    // from a normal end.
    if (in.bad()) {
        why = tr("cannot be read");
        return false;
    }
    return parseReplay(text, replay, why, cut);
}
