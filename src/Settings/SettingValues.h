// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SETTINGS_SETTINGVALUES_H
#define KORVATH_SETTINGS_SETTINGVALUES_H

// The spellings of the settings' values, shared by the settings file and the
// command line so that both accept the same words and numbers, and the
// escaping that keeps a player's stray bytes out of the messages.

#include <optional>
#include <string>

// "true", "yes", "on", "1" and "false", "no", "off", "0", in any case.
std::optional<bool> parseFlag(const std::string& text);
// A whole number from 0 to 100, digits only.
std::optional<int> parseVolume(const std::string& text);
// A whole number of any length, digits with an optional minus sign, brought
// within 0 to 100: how a volume out of range is read ("-5" as 0, "150" as
// 100). Nothing for text that is not such a number.
std::optional<int> parseClampedVolume(const std::string& text);
// A number from 1 to 4, digits with an optional decimal part ("1.5"); no
// sign, exponent or locale's decimal comma.
std::optional<double> parseScale(const std::string& text);

// The spellings the game writes back: "true"/"false", and the shortest digits
// that read back as the same number ("2", "1.5").
std::string formatFlag(bool on);
std::string formatNumber(double value);

// The text with every byte that is not printable ASCII shown as an escape
// (\r, \t, \n, \xNN) and a backslash doubled, cut to maxLength characters of
// the original with "..." after; for messages that quote a player's file.
std::string shownText(const std::string& text, std::size_t maxLength = 40);

#endif
