// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings/Settings.h"

#include "Common/AtomicFile.h"
#include "Common/Log.h"
#include "Settings/Options.h"
#include "Settings/SettingValues.h"
#include "Text/Language.h"
#include "Text/Tr.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// The bounds of the work on a file the player, or anything else, may have put
// there: what lies past them is not read.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
// Measured on the line as read, blanks included and before any trimming; a line of exactly 1024
// bytes still passes. The paths shown in messages are cut at the same length.
constexpr std::size_t kMaxLineBytes = 1024;
// Past this many bad lines the rest are only counted, so that a wrong file
// given as the settings does not flood the terminal.
constexpr std::size_t kMaxShownBadLines = 20;

// Begins with a slash because it is appended straight to a folder: "/home/a" gives
// "/home/a/.config/korvath/settings.txt".
constexpr const char* kFileName = "/korvath/settings.txt";
constexpr const char* kBindingPrefix = "bind_";
// The UTF-8 mark some editors put at the start of a file; left there, it would become part of the
// first line's name.
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// Selects the parser, the written form and the range named in messages. A new kind needs a case in
// parseValue() and rangeOf(); formatValue() writes it as a plain number unless told otherwise.
enum class Kind { Flag, Volume, Scale, Speed, Language };

// Unscoped, so that an enumerator serves directly as an index into the value arrays. Language is
// written Entry::Language as an index, since that name is also the scope of Choice.
enum Entry : std::size_t {
    Fullscreen,
    Scale,
    EffectsVolume,
    MusicVolume,
    Mute,
    Music,
    AssistEscapes,
    GameSpeed,
    Autofire,
    Invulnerable,
    HeartMarker,
    RememberSelection,
    Language,
};

// One numeric type holds every kind: a flag as 0 or 1, a language as the number of its choice. The
// name is the exact word expected in the file.
struct SettingRule {
    Entry entry;
    const char* name;
    Kind kind;
    double byDefault;
};

// Indexed by Entry in change(), so a new setting takes its row at the same position as its
// enumerator, and Settings::kEntryCount goes up with it.
constexpr std::array<SettingRule, Settings::kEntryCount> kEntries = {{
    {Fullscreen, "fullscreen", Kind::Flag, 0},
    {Scale, "scale", Kind::Scale, 1},
    {EffectsVolume, "effects_volume", Kind::Volume, 100},
    {MusicVolume, "music_volume", Kind::Volume, 100},
    {Mute, "mute", Kind::Flag, 0},
    {Music, "music", Kind::Flag, 1},
    {AssistEscapes, "assist_escapes", Kind::Flag, 0},
    {GameSpeed, "game_speed", Kind::Speed, 100},
    {Autofire, "autofire", Kind::Flag, 0},
    {Invulnerable, "invulnerable", Kind::Flag, 0},
    {HeartMarker, "heart_marker", Kind::Flag, 0},
    {RememberSelection, "remember_selection", Kind::Flag, 0},
    // Held as the number of its Language::Choice; none: the game's own texts.
    {Entry::Language, "language", Kind::Language, 0},
}};

// The settings that hold a name, as written: the hangar's last selection.
constexpr std::array<const char*, Settings::kTextCount> kTextNames = {{
    "last_pilot",
    "last_ship",
    "last_level",
}};

// The game speed, in whole percent.
constexpr int kSlowestSpeed = 50;
// Only setGameSpeed() takes its upper end from here. For a speed read from the file that end comes
// from parseVolume() and parseClampedVolume(), which stop at 100 themselves.
constexpr int kFullSpeed = 100;

// Checked at compile time, because two swapped rows would write a setting under another's name. It
// catches a forgotten row too: with kEntryCount raised to 14 and no row added, row 13 is zeroed,
// its entry reads as Fullscreen (0), and 0 differs from 13.
constexpr bool entriesInOrder() {
    for (std::size_t k = 0; k < kEntries.size(); ++k) {
        if (kEntries[k].entry != k) {
            return false;
        }
    }
    return true;
}
static_assert(entriesInOrder(), "the entry table follows the Entry order");

// What a new settings file starts with, so that a player who opens it finds
// what it may hold.
constexpr std::array<const char*, 16> kNewFileHeader = {{
    "# Korvath settings. The game writes a setting here when it changes in the game;",
    "# your comments and the order of the lines are kept. One \"name = value\" a line:",
    "#   fullscreen = true or false",
    "#   scale = 1 to 4, fractions like 1.5 allowed",
    "#   effects_volume = 0 to 100",
    "#   music_volume = 0 to 100",
    "#   mute = true or false",
    "#   music = true or false",
    "#   assist_escapes = true or false (an escape costs the heart armour)",
    "#   game_speed = 50 to 100 (percent)",
    "#   autofire = true or false",
    "#   invulnerable = true or false (nothing is won or saved)",
    "#   heart_marker = true or false",
    "#   remember_selection = true or false (the hangar opens on the last choice)",
    "#   language = fr, en or auto (the system's language)",
    "#   bind_<name> = a key, for the key bindings",
}};

// The position in kTextNames, or kTextCount when the name is not there; the caller must compare
// before using it as an index.
std::size_t findText(const std::string& name) {
    const auto* found = std::find(kTextNames.begin(), kTextNames.end(), name);
    return static_cast<std::size_t>(found - kTextNames.begin());
}

// Null for an unknown name. The comparison is exact, so "Scale" does not find "scale". The pointer
// leads into the constant table and stays valid for the whole run.
const SettingRule* findEntry(const std::string& name) {
    const auto* found =
        std::find_if(kEntries.begin(), kEntries.end(),
                     [&name](const SettingRule& rule) { return name == rule.name; });
    return found != kEntries.end() ? found : nullptr;
}

// The words are only marked for translation here; readLine() passes them through tr() when it
// builds its message.
const char* rangeOf(Kind kind) {
    switch (kind) {
    case Kind::Flag:
        return N_("true or false");
    case Kind::Volume:
        return N_("0 to 100");
    case Kind::Scale:
        return N_("1 to 4");
    case Kind::Speed:
        return N_("50 to 100");
    case Kind::Language:
        return N_("fr, en or auto");
    }
    return "";
}

// Nothing means the text is refused, out of range included: a volume of "150" fails here, and
// readLine() then tries clampedNumber(). Whole numbers up to 100 are exact in a double, so the
// getters' casts back to int lose nothing.
std::optional<double> parseValue(Kind kind, const std::string& text) {
    switch (kind) {
    case Kind::Flag:
        if (const std::optional<bool> on = parseFlag(text)) {
            return *on ? 1.0 : 0.0;
        }
        return std::nullopt;
    case Kind::Volume:
        if (const std::optional<int> volume = parseVolume(text)) {
            return *volume;
        }
        return std::nullopt;
    case Kind::Scale:
        return parseScale(text);
    case Kind::Speed:
        // parseVolume() already limits the number to 0 to 100, so only the lower end is left to
        // test: "30" parses but is refused, "50" is accepted.
        if (const std::optional<int> speed = parseVolume(text)) {
            if (*speed >= kSlowestSpeed) {
                return *speed;
            }
        }
        return std::nullopt;
    case Kind::Language:
        if (const std::optional<Language::Choice> choice = Language::parseChoice(text)) {
            return static_cast<double>(*choice);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Relies on shownText()'s default limit, so that a long value takes up at most 40 of its
// characters in a message.
std::string quoted(const std::string& text) {
    return "\"" + shownText(text) + "\"";
}

// A volume or a speed past either end is read as that end, and said so.
std::string clampedMessage(const SettingRule& rule, const std::string& value, int number) {
    // The number is already clamped and comes from a value parseValue() refused, so it sits at one
    // of the two ends, and which end tells the side. A speed of "30" arrives as 50, the lowest,
    // and is reported as below 50; "150" arrives as 100 and is reported as above 100.
    const int lowest = rule.kind == Kind::Speed ? kSlowestSpeed : 0;
    const bool below = number == lowest;
    return trf(
        below ? N_("%1 %2 is below %3, using %4") : N_("%1 %2 is above %3, using %4"),
        {rule.name, quoted(value), std::to_string(below ? lowest : 100), std::to_string(number)});
}

// A whole number past the ends of a volume or a speed, brought within them.
std::optional<int> clampedNumber(Kind kind, const std::string& value) {
    // Text that is no whole number, such as "loud" or "12.5", gives nothing, and the caller falls
    // back to the default.
    const std::optional<int> number = parseClampedVolume(value);
    if (!number || kind == Kind::Volume) {
        return number;
    }
    // The first clamp stops at 0, which is still too low for a speed: "-5" becomes 0 there and 50
    // here.
    return std::max(*number, kSlowestSpeed);
}

// The reverse of parseValue(), used both for the lines written to the file and for the default
// named in a message.
std::string formatValue(Kind kind, double value) {
    if (kind == Kind::Language) {
        return Language::wordOf(static_cast<Language::Choice>(static_cast<int>(value)));
    }
    return kind == Kind::Flag ? formatFlag(value != 0.0) : formatNumber(value);
}

// A carriage return is not a blank here: one that reaches readLine() inside a setting's line makes
// holdsJunk() refuse it.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Text made only of blanks gives an empty string: the first loop runs to the end and the second
// has nothing left to remove. Blanks inside are kept.
std::string trimmed(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first])) {
        ++first;
    }
    while (last > first && isBlank(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

// Control bytes other than the tab: a binary file, or a file damaged on the
// way, not a line a player typed.
bool holdsJunk(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, the bytes of an accented UTF-8 letter are negative and would pass
        // for control bytes; as unsigned they are 0x80 or more and accepted.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7f;
    });
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test. The
// bare prefix with nothing after it counts too.
bool isBindingName(const std::string& name) {
    return name.rfind(kBindingPrefix, 0) == 0;
}

// Stricter than reading, which keeps any name with the prefix: "bind_Fire" is accepted from the
// file but cannot be set. An "=" in a name would move the place where readLine() splits the line.
bool isWritableBindingName(const std::string& name) {
    return isBindingName(name) && name.size() <= kMaxLineBytes / 2 &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
           });
}

// Also the test for the last_ names in setText(). A line break would start another line in the
// file, and blanks at the ends would be trimmed on the next read, giving back a different value.
// An "=" inside does no harm, since readLine() splits at the first one.
bool isWritableBindingValue(const std::string& value) {
    return !value.empty() && value.size() <= kMaxLineBytes / 2 && !holdsJunk(value) &&
           trimmed(value) == value;
}

// HOME comes first, then the user's entry in the password database; either counts only as an
// absolute path. getpwuid() returns storage that later calls may overwrite, so the folder is
// copied out at once.
std::string homeFolder(const char* home) {
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    const passwd* entry = getpwuid(getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
        return entry->pw_dir;
    }
    return "";
}

} // namespace

Settings::Settings()
    : m_values(), m_fileValues(), m_lineOf(), m_textLines(), m_fileExists(false), m_badLines(0) {
    reset();
}

std::string Settings::defaultPath() {
    const std::string home = homeFolder(std::getenv("HOME"));
    return defaultPathFrom(std::getenv("XDG_CONFIG_HOME"), home.empty() ? nullptr : home.c_str());
}

// As the freedesktop base directories say: an XDG_CONFIG_HOME that is empty or
// not an absolute path counts as unset.
std::string Settings::defaultPathFrom(const char* configHome, const char* home) {
    if (configHome != nullptr && configHome[0] == '/') {
        return std::string(configHome) + kFileName;
    }
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/.config" + kFileName;
    }
    return "";
}

// Leaves m_path and m_thisRunOnly alone: load() sets the path itself right after, and a run told
// not to write stays so after another load.
void Settings::reset() {
    for (const SettingRule& rule : kEntries) {
        m_values[rule.entry] = rule.byDefault;
        m_fileValues[rule.entry] = rule.byDefault;
        m_lineOf[rule.entry] = kNoLine;
    }
    m_texts.fill("");
    m_textLines.fill(kNoLine);
    m_bindings.clear();
    m_bindingLines.clear();
    m_lines = SettingsLines();
    m_fileExists = false;
    m_unwritable.clear();
    m_badLines = 0;
}

// Must come before applyOptions(), since reset() drops whatever the command line had set. An empty
// path leaves the defaults, and writeFile() later says there is nowhere to keep changes.
void Settings::load(const std::string& path) {
    reset();
    m_path = path;
    if (path.empty()) {
        return;
    }
    std::string why;
    const SettingsLines::Reading reading = m_lines.read(path, kMaxFileBytes, why);
    reportReading(reading, why);
    // Later lines overrule earlier ones, bad values included: "scale = 2" followed by "scale = 9"
    // ends with the default of 1, not with 2.
    for (std::size_t k = 0; k < m_lines.count(); ++k) {
        readLine(k);
    }
    // With 25 bad lines, 20 are shown and this one line stands for the other 5.
    if (m_badLines > kMaxShownBadLines) {
        Log::line(trf(
            "%1: %2 more bad lines, not shown",
            {shownText(m_path, kMaxLineBytes), std::to_string(m_badLines - kMaxShownBadLines)}));
    }
}

// Settles what a later change may do to the file: m_fileExists decides whether storeLine() adds
// the header, and a filled m_unwritable makes writeFile() refuse.
void Settings::reportReading(SettingsLines::Reading reading, const std::string& why) {
    const std::string where = shownText(m_path, kMaxLineBytes);
    switch (reading) {
    case SettingsLines::Reading::Missing:
        return;
    case SettingsLines::Reading::Whole:
        m_fileExists = true;
        return;
    case SettingsLines::Reading::Cut:
        m_fileExists = true;
        // Worded to follow "the file is" in writeFile()'s message.
        m_unwritable = trf("larger than %1 bytes", {std::to_string(kMaxFileBytes)});
        Log::line(trf("%1: larger than %2 bytes, read up to there only",
                      {where, std::to_string(kMaxFileBytes)}));
        return;
    case SettingsLines::Reading::NotAFile:
    case SettingsLines::Reading::Unreadable:
        m_fileExists = true;
        m_unwritable = tr("unreadable");
        Log::line(trf("%1: cannot read the settings (%2), using the defaults", {where, why}));
        return;
    }
}

void Settings::readLine(std::size_t index) {
    std::string text = m_lines.text(index);
    // The mark is removed from a copy; the line held in m_lines keeps it until storeLine()
    // replaces that line.
    if (index == 0 && text.rfind(kByteOrderMark, 0) == 0) {
        text.erase(0, std::char_traits<char>::length(kByteOrderMark));
    }
    if (text.size() > kMaxLineBytes) {
        badLine(index, trf("line longer than %1 bytes, ignored", {std::to_string(kMaxLineBytes)}));
        return;
    }
    const std::string line = trimmed(text);
    // Tested before the junk check, so stray bytes in a comment are not reported. Only a leading
    // "#" makes a comment: in "scale = 2 # big" the value is "2 # big", which is refused.
    if (line.empty() || line[0] == '#') {
        return;
    }
    if (holdsJunk(line)) {
        badLine(index, trf("unreadable bytes in %1, ignored", {quoted(line)}));
        return;
    }
    // Only the first "=" separates, so "bind_x = a=b" keeps the value "a=b".
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
        badLine(index, trf("no \"=\" in %1, ignored", {quoted(line)}));
        return;
    }
    const std::string name = trimmed(line.substr(0, equals));
    const std::string value = trimmed(line.substr(equals + 1));
    if (name.empty()) {
        badLine(index, tr("no setting name before \"=\", ignored"));
        return;
    }
    // Tested before the tables, so that no binding is reported as an unknown setting; whether it
    // means anything is left to the reader of bindings().
    if (isBindingName(name)) {
        keepBinding(name, value, index);
        return;
    }
    const std::size_t textEntry = findText(name);
    if (textEntry < kTextCount) {
        m_texts[textEntry] = value;
        m_textLines[textEntry] = index;
        return;
    }
    const SettingRule* rule = findEntry(name);
    if (rule == nullptr) {
        badLine(index, trf("unknown setting %1, ignored", {quoted(name)}));
        return;
    }
    std::optional<double> parsed = parseValue(rule->kind, value);
    // "effects_volume = 150" is refused by parseValue(), becomes 100 here with its own message,
    // and so skips the next block; "effects_volume = loud" gets no number here and falls to the
    // default there. Either way one message is logged.
    if (!parsed && (rule->kind == Kind::Volume || rule->kind == Kind::Speed)) {
        if (const std::optional<int> number = clampedNumber(rule->kind, value)) {
            badLine(index, clampedMessage(*rule, value, *number));
            parsed = *number;
        }
    }
    if (!parsed) {
        badLine(index, trf("bad value %1 for %2 (%3), using %4",
                           {quoted(value), rule->name, tr(rangeOf(rule->kind)),
                            formatValue(rule->kind, rule->byDefault)}));
        parsed = rule->byDefault;
    }
    // Both arrays start equal; only applyOptions() makes them differ. The line keeps its spelling,
    // "yes" for instance, until the setting is changed and rewritten.
    m_values[rule->entry] = *parsed;
    m_fileValues[rule->entry] = *parsed;
    m_lineOf[rule->entry] = index;
}

// A repeated name takes the value and line of its last appearance but keeps the place of its first
// in the list. m_bindings and m_bindingLines share their indices and must grow together.
void Settings::keepBinding(const std::string& name, const std::string& value, std::size_t index) {
    for (std::size_t k = 0; k < m_bindings.size(); ++k) {
        if (m_bindings[k].first == name) {
            m_bindings[k].second = value;
            m_bindingLines[k] = index;
            return;
        }
    }
    m_bindings.emplace_back(name, value);
    m_bindingLines.push_back(index);
}

// Lines are counted from 0 inside and from 1 in messages: index 4 shows as ":5". An index past the
// list gives the file alone.
std::string Settings::bindingPlace(std::size_t k) const {
    const std::size_t index = k < m_bindingLines.size() ? m_bindingLines[k] : kNoLine;
    const std::string file = shownText(m_path, kMaxLineBytes);
    return index == kNoLine ? file : file + ":" + std::to_string(index + 1);
}

// Counts past the limit as well, since load() needs the total for its closing line.
void Settings::badLine(std::size_t index, const std::string& message) {
    ++m_badLines;
    if (m_badLines <= kMaxShownBadLines) {
        Log::line(shownText(m_path, kMaxLineBytes) + ":" + std::to_string(index + 1) + ": " +
                  message);
    }
}

// Touches m_values only; the difference from m_fileValues is what lets change() tell a command
// line value from the file's. Scale and speed are copied without the clamping their setters do.
void Settings::applyOptions(const Options& options) {
    if (options.fullscreen) {
        m_values[Fullscreen] = *options.fullscreen ? 1.0 : 0.0;
    }
    if (options.scale) {
        m_values[Scale] = *options.scale;
    }
    // Can only turn the mute on: without the option the file's value stands. The music and the
    // assists below work the same one-way, while fullscreen can be given either way.
    if (options.mute) {
        m_values[Mute] = 1.0;
    }
    if (options.noMusic) {
        m_values[Music] = 0.0;
    }
    const std::pair<bool, Entry> assists[] = {{options.assistEscapes, AssistEscapes},
                                              {options.autofire, Autofire},
                                              {options.heartMarker, HeartMarker}};
    for (const auto& [asked, entry] : assists) {
        if (asked) {
            m_values[entry] = 1.0;
        }
    }
    if (options.gameSpeed) {
        m_values[GameSpeed] = *options.gameSpeed;
    }
    if (options.language) {
        m_values[Entry::Language] = static_cast<double>(*options.language);
    }
}

bool Settings::fullscreen() const {
    return m_values[Fullscreen] != 0.0;
}
double Settings::scale() const {
    return m_values[Scale];
}
int Settings::effectsVolume() const {
    return static_cast<int>(m_values[EffectsVolume]);
}
int Settings::musicVolume() const {
    return static_cast<int>(m_values[MusicVolume]);
}
bool Settings::mute() const {
    return m_values[Mute] != 0.0;
}
bool Settings::music() const {
    return m_values[Music] != 0.0;
}
Language::Choice Settings::language() const {
    return static_cast<Language::Choice>(static_cast<int>(m_values[Entry::Language]));
}

bool Settings::assistEscapes() const {
    return m_values[AssistEscapes] != 0.0;
}
int Settings::gameSpeed() const {
    return static_cast<int>(m_values[GameSpeed]);
}
bool Settings::autofire() const {
    return m_values[Autofire] != 0.0;
}
bool Settings::invulnerable() const {
    return m_values[Invulnerable] != 0.0;
}
bool Settings::heartMarker() const {
    return m_values[HeartMarker] != 0.0;
}
bool Settings::rememberSelection() const {
    return m_values[RememberSelection] != 0.0;
}

// An entry written with no value and an entry that does not exist both give an empty string.
std::string Settings::binding(const std::string& name) const {
    for (const auto& [bound, value] : m_bindings) {
        if (bound == name) {
            return value;
        }
    }
    return "";
}

bool Settings::setFullscreen(bool on) {
    return change(Fullscreen, on ? 1.0 : 0.0);
}
// A scale that is not a number leaves the one held.
bool Settings::setScale(double scale) {
    // std::clamp() would let a NaN through, and as it equals nothing, not even itself, change()
    // would take every such call for a new value. An infinite scale is simply clamped, to 4 or 1.
    return !std::isnan(scale) && change(Scale, std::clamp(scale, 1.0, 4.0));
}
bool Settings::setEffectsVolume(int volume) {
    // Clamped before the comparison in change(), so asking for 130 while 100 is held counts as no
    // change.
    return change(EffectsVolume, std::clamp(volume, 0, 100));
}
bool Settings::setMusicVolume(int volume) {
    return change(MusicVolume, std::clamp(volume, 0, 100));
}
bool Settings::setMute(bool on) {
    return change(Mute, on ? 1.0 : 0.0);
}
bool Settings::setMusic(bool on) {
    return change(Music, on ? 1.0 : 0.0);
}
bool Settings::setLanguage(Language::Choice choice) {
    return change(Entry::Language, static_cast<double>(choice));
}

bool Settings::setAssistEscapes(bool on) {
    return change(AssistEscapes, on ? 1.0 : 0.0);
}
bool Settings::setGameSpeed(int percent) {
    return change(GameSpeed, std::clamp(percent, kSlowestSpeed, kFullSpeed));
}
bool Settings::setAutofire(bool on) {
    return change(Autofire, on ? 1.0 : 0.0);
}
bool Settings::setInvulnerable(bool on) {
    return change(Invulnerable, on ? 1.0 : 0.0);
}
bool Settings::setHeartMarker(bool on) {
    return change(HeartMarker, on ? 1.0 : 0.0);
}
bool Settings::setRememberSelection(bool on) {
    return change(RememberSelection, on ? 1.0 : 0.0);
}

// The entry indexes kTextNames and must be 0 to 2, as the setters in the header pass it. An empty
// name is refused, so a selection once kept can be replaced but not cleared.
bool Settings::setText(std::size_t entry, const std::string& value) {
    if (!isWritableBindingValue(value)) {
        Log::line(trf("settings: cannot keep %1 as %2", {kTextNames[entry], quoted(value)}));
        return false;
    }
    // One copy is enough for these names: the command line does not set them, so the value held is
    // also the one in m_lines.
    if (m_texts[entry] == value) {
        return false;
    }
    m_texts[entry] = value;
    storeLine(kTextNames[entry], value, m_textLines[entry]);
    writeFile();
    return true;
}

bool Settings::setBinding(const std::string& name, const std::string& value) {
    if (!isWritableBindingName(name) || !isWritableBindingValue(value)) {
        Log::line(
            trf("settings: cannot bind %1 to %2, kept as it was", {quoted(name), quoted(value)}));
        return false;
    }
    // A new name is added to both lists, with no line yet, before its line is stored: storeLine()
    // receives a reference to the slot in m_bindingLines and fills in the line's index.
    std::size_t slot = 0;
    while (slot < m_bindings.size() && m_bindings[slot].first != name) {
        ++slot;
    }
    if (slot == m_bindings.size()) {
        m_bindings.emplace_back(name, "");
        m_bindingLines.push_back(kNoLine);
    } else if (m_bindings[slot].second == value) {
        return false;
    }
    m_bindings[slot].second = value;
    storeLine(name, value, m_bindingLines[slot]);
    writeFile();
    return true;
}

// A value the run was given by the command line, set again to the same, is
// no change: the file keeps what the player wrote in it.
bool Settings::change(std::size_t entry, double value) {
    if (m_values[entry] == value) {
        return false;
    }
    m_values[entry] = value;
    // With "mute = false" in the file and mute asked on the command line, the run holds 1 and the
    // file 0. setMute(false) then changes the run but finds the file already at 0, so nothing is
    // written.
    if (m_fileValues[entry] != value) {
        // Updated even if the write then fails: the new line stays in m_lines, and the next write
        // that succeeds carries it along.
        m_fileValues[entry] = value;
        const SettingRule& rule = kEntries[entry];
        storeLine(rule.name, formatValue(rule.kind, value), m_lineOf[entry]);
        writeFile();
    }
    return true;
}

// The entry's line rewritten in place, or a new last line; a file the game
// creates starts with a few lines that say what it may hold.
void Settings::storeLine(const std::string& name, const std::string& value,
                         std::size_t& lineIndex) {
    const std::string text = name + " = " + value;
    // Of several lines naming a setting, only the last is rewritten; the earlier ones stay,
    // overruled on the next read as before.
    if (lineIndex != kNoLine) {
        m_lines.replace(lineIndex, text);
        return;
    }
    // An existing file, even an empty one, gets no header. If the first write fails, the header is
    // already in m_lines, so the count is no longer 0 and it is not added twice.
    if (!m_fileExists && m_lines.count() == 0) {
        for (const char* comment : kNewFileHeader) {
            m_lines.append(comment);
        }
    }
    // The index goes back through the reference into the entry's slot, so the next change replaces
    // this line instead of adding another.
    lineIndex = m_lines.append(text);
}

void Settings::writeFile() {
    // Comes before the other tests so that such a run logs nothing about saving.
    if (m_thisRunOnly) {
        return;
    }
    const std::string where = shownText(m_path, kMaxLineBytes);
    if (m_path.empty()) {
        Log::line(
            tr("settings: no home folder to keep them in, the change holds for this run only"));
        return;
    }
    if (!m_unwritable.empty()) {
        Log::line(trf("%1: not saved, the file is %2; the change holds for this run only",
                      {where, m_unwritable}));
        return;
    }
    std::string why;
    // The whole content is handed over on each change, not just the new line. A failure is only
    // logged, and the setters still return true because the run holds the new value.
    if (!replaceFile(m_path, m_lines.content(), why)) {
        Log::line(trf("%1: cannot save the settings (%2), the change holds for this run only",
                      {where, why}));
        return;
    }
    m_fileExists = true;
}
