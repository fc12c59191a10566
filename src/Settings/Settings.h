// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SETTINGS_SETTINGS_H
#define KORVATH_SETTINGS_SETTINGS_H

// The player's settings: read once at start from the settings file, changed
// for one run by the command line, and written back at once, in place, when
// the player changes one in the game. The file is
// ${XDG_CONFIG_HOME:-$HOME/.config}/korvath/settings.txt, or the one given
// with --settings, and holds "name = value" lines:
//
//   fullscreen = false       true/false, yes/no, on/off or 1/0
//   scale = 1                the window scale, 1 to 4, fractions like 1.5 allowed
//   effects_volume = 100     0 to 100
//   music_volume = 100       0 to 100
//   mute = false             no sound at all
//   music = true             the music plays
//   assist_escapes = false   an escape costs armour instead of ending the mission
//   game_speed = 100         the game's pace in percent, 50 to 100
//   autofire = false         the weapons fire without a key
//   invulnerable = false     the ship takes no damage
//   heart_marker = false     a mark on the ship's heart
//   remember_selection = false   the hangar opens on the last pilot, ship and level
//   last_pilot = name        that selection, kept as written (also last_ship,
//                            last_level: the planet's name)
//   language = fr            fr, en or auto (the system's); none, or no line:
//                            the game's own texts, French and English mixed
//   bind_<anything> = text   kept as written, for the key binding table
//
// A line whose first visible character is '#' is a comment. Lines the game
// cannot use are named on standard error and read as the setting's default,
// but for a whole-number volume past 0 or 100, read as that end and named
// too; loading never fails. A change keeps every other line of the file as it was.

#include "Settings/SettingsLines.h"
#include "Text/Language.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct Options;

class Settings {
public:
    // The number of settings with a value of their own (bind_ entries apart).
    static constexpr std::size_t kEntryCount = 13;
    // The number of settings that hold a name: last_pilot, last_ship, last_level.
    static constexpr std::size_t kTextCount = 3;

    // The defaults, with no file: changes hold for this run only.
    Settings();

    // Where the player's settings file lives, from the environment: empty
    // when neither XDG_CONFIG_HOME nor a home folder is known.
    static std::string defaultPath();
    // The same from given values of XDG_CONFIG_HOME and HOME (either null).
    static std::string defaultPathFrom(const char* configHome, const char* home);

    // Reads the file at path, which later changes are written to; a missing
    // file gives the defaults and is not created until a setting changes.
    void load(const std::string& path);
    // What the command line asks for this run; the file is not rewritten.
    void applyOptions(const Options& options);
    const std::string& path() const { return m_path; }
    // From now on every change holds for this run only, without a word: the
    // file is never written (a replay's viewer, whose recording may press
    // the window's and the sound's keys).
    void keepChangesForThisRun() { m_thisRunOnly = true; }

    bool fullscreen() const;
    double scale() const;
    int effectsVolume() const;
    int musicVolume() const;
    bool mute() const;
    bool music() const;
    bool assistEscapes() const;
    int gameSpeed() const;
    bool autofire() const;
    bool invulnerable() const;
    bool heartMarker() const;
    bool rememberSelection() const;
    // The hangar's last selection; empty when the file holds none.
    const std::string& lastPilot() const { return m_texts[0]; }
    const std::string& lastShip() const { return m_texts[1]; }
    const std::string& lastLevel() const { return m_texts[2]; }
    Language::Choice language() const;
    // Every bind_ entry of the file, in its order, as name and value.
    const std::vector<std::pair<std::string, std::string>>& bindings() const { return m_bindings; }
    // The value of one bind_ entry; empty when the file has none.
    std::string binding(const std::string& name) const;
    // Where the k-th bind_ entry was read, "file:line", for messages.
    std::string bindingPlace(std::size_t k) const;

    // Each setter gives the value to this run and, when it is not what the
    // file holds, writes the file at once; true when the value changed. A
    // failed write is one line on standard error and the run goes on with
    // the new value. Values out of their range are brought into it.
    bool setFullscreen(bool on);
    bool setScale(double scale);
    bool setEffectsVolume(int volume);
    bool setMusicVolume(int volume);
    bool setMute(bool on);
    bool setMusic(bool on);
    bool setAssistEscapes(bool on);
    bool setGameSpeed(int percent);
    bool setAutofire(bool on);
    bool setInvulnerable(bool on);
    bool setHeartMarker(bool on);
    bool setRememberSelection(bool on);
    // A name of printable characters, without blanks at either end; false,
    // with a line on standard error, for others.
    bool setLastPilot(const std::string& name) { return setText(0, name); }
    bool setLastShip(const std::string& name) { return setText(1, name); }
    bool setLastLevel(const std::string& name) { return setText(2, name); }
    bool setLanguage(Language::Choice choice);
    // A bind_ name of lower-case letters, digits and underscores, and a value
    // of printable characters; false, with a line on standard error, for
    // others, and false when the value is already the one held.
    bool setBinding(const std::string& name, const std::string& value);

    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

private:
    void reset();
    void reportReading(SettingsLines::Reading reading, const std::string& why);
    void readLine(std::size_t index);
    void keepBinding(const std::string& name, const std::string& value, std::size_t index);
    void badLine(std::size_t index, const std::string& message);
    bool change(std::size_t entry, double value);
    bool setText(std::size_t entry, const std::string& value);
    void storeLine(const std::string& name, const std::string& value, std::size_t& lineIndex);
    void writeFile();

    static constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);

    std::string m_path;
    SettingsLines m_lines;
    // This run's values, and those the file holds (its lines as last read or
    // written), by entry; flags as 0 and 1.
    std::array<double, kEntryCount> m_values;
    std::array<double, kEntryCount> m_fileValues;
    // The line that decides each entry: the last one naming it.
    std::array<std::size_t, kEntryCount> m_lineOf;
    std::array<std::string, kTextCount> m_texts;
    std::array<std::size_t, kTextCount> m_textLines;
    std::vector<std::pair<std::string, std::string>> m_bindings;
    std::vector<std::size_t> m_bindingLines;
    bool m_fileExists;
    // Empty while the file may be written; else why it must not be (a file
    // the game could not read in full is never written over).
    std::string m_unwritable;
    std::size_t m_badLines;
    bool m_thisRunOnly = false;
};

#endif
