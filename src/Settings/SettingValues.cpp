// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings/SettingValues.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace {

// The spellings of a flag a player may write, each way.
constexpr std::array<const char*, 4> kOnWords = {"true", "yes", "on", "1"};
constexpr std::array<const char*, 4> kOffWords = {"false", "no", "off", "0"};

constexpr int kVolumeMax = 100;
constexpr double kScaleMin = 1.0;
constexpr double kScaleMax = 4.0;
// Longer numbers are never a volume or a scale a player meant (the game's own
// longest, a scale in its fewest round-trip digits, is 18 characters); the
// bound keeps the reading of a long line short.
constexpr std::size_t kNumberMaxLength = 24;

std::string lowered(const std::string& text) {
    std::string low = text;
    for (char& c : low) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return low;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// Digits, or digits, a point and digits: what from_chars would take, minus
// its signs, exponents, "inf" and "nan".
bool isPlainDecimal(const std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        return allDigits(text);
    }
    return allDigits(text.substr(0, point)) && allDigits(text.substr(point + 1));
}

std::string escaped(unsigned char c) {
    switch (c) {
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\\':
        return "\\\\";
    default:
        break;
    }
    if (c >= 0x20 && c < 0x7f) {
        return std::string(1, static_cast<char>(c));
    }
    std::array<char, 5> hex{};
    std::snprintf(hex.data(), hex.size(), "\\x%02X", static_cast<unsigned>(c));
    return hex.data();
}

} // namespace

std::optional<bool> parseFlag(const std::string& text) {
    const std::string low = lowered(text);
    const auto spelled = [&low](const char* word) { return low == word; };
    if (std::any_of(kOnWords.begin(), kOnWords.end(), spelled)) {
        return true;
    }
    if (std::any_of(kOffWords.begin(), kOffWords.end(), spelled)) {
        return false;
    }
    return std::nullopt;
}

std::optional<int> parseVolume(const std::string& text) {
    if (text.size() > kNumberMaxLength || !allDigits(text)) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > kVolumeMax) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> parseClampedVolume(const std::string& text) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    if (text.size() > kNumberMaxLength || !allDigits(digits)) {
        return std::nullopt;
    }
    if (const std::optional<int> volume = parseVolume(digits)) {
        return negative ? 0 : *volume;
    }
    return negative ? 0 : kVolumeMax;
}

std::optional<double> parseScale(const std::string& text) {
    if (text.size() > kNumberMaxLength || !isPlainDecimal(text)) {
        return std::nullopt;
    }
    // A plain decimal of a few digits reads the same in any locale's strtod
    // that the game runs in (it never sets one), and every C++ library has it.
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || value < kScaleMin || value > kScaleMax) {
        return std::nullopt;
    }
    return value;
}

std::string formatFlag(bool on) {
    return on ? "true" : "false";
}

namespace {

// The value written with `format` at the fewest digits that read back as it.
std::string shortestReadingBack(const char* format, double value) {
    std::array<char, 512> digits{};
    for (int precision = 0; precision <= 17; ++precision) {
        std::snprintf(digits.data(), digits.size(), format, precision, value);
        if (std::strtod(digits.data(), nullptr) == value) {
            break;
        }
    }
    return std::string(digits.data());
}

} // namespace

std::string formatNumber(double value) {
    // The fewest characters that read back as the same number, plain
    // decimals before an exponent when they are no longer.
    const std::string plain = shortestReadingBack("%.*f", value);
    const std::string exponent = shortestReadingBack("%.*g", value);
    return exponent.size() < plain.size() ? exponent : plain;
}

std::string shownText(const std::string& text, std::size_t maxLength) {
    std::string shown;
    const std::size_t kept = text.size() < maxLength ? text.size() : maxLength;
    for (std::size_t k = 0; k < kept; ++k) {
        shown += escaped(static_cast<unsigned char>(text[k]));
    }
    if (kept < text.size()) {
        shown += "...";
    }
    return shown;
}
