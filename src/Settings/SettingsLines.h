// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SETTINGS_SETTINGSLINES_H
#define KORVATH_SETTINGS_SETTINGSLINES_H

// The settings file as the player wrote it, line by line and byte for byte,
// so that a change rewrites only the line of its own setting and keeps the
// comments, the blank lines, the lines the game does not know and their
// order. Used by Settings, which gives the lines their meaning.

#include <cstddef>
#include <string>
#include <vector>

class SettingsLines {
public:
    enum class Reading {
        Missing,    // no such file: no lines
        Whole,      // every line read
        Cut,        // larger than the bound: the lines before it read
        NotAFile,   // a folder or a device: no lines
        Unreadable, // the system refused it: no lines
    };

    SettingsLines();

    // Reads the file, at most maxBytes of it; a line cut by the bound is left
    // out. The reason of a refusal goes to why.
    Reading read(const std::string& path, std::size_t maxBytes, std::string& why);

    std::size_t count() const { return m_lines.size(); }
    // The line without its line feed and without a carriage return before it.
    const std::string& text(std::size_t index) const { return m_lines[index].text; }
    // New text for the line; it keeps its line end.
    void replace(std::size_t index, const std::string& text);
    // A new last line, ended like the file's last line; returns its index.
    std::size_t append(const std::string& text);
    // The whole file as it is to be written.
    std::string content() const;

private:
    struct Line {
        std::string text;
        bool crlf;
    };

    void split(const std::string& bytes, bool cut);

    std::vector<Line> m_lines;
    bool m_endsWithNewline;
};

#endif
