// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameHints.h"

#include <algorithm>
#include <cctype>

namespace {

// Suggests an existing name for one that was not found. didYouMean turns the result of closestName
// into a message suffix; closestName looks first for a spelling that differs only in case, then
// ranks the other candidates with editDistance. Nothing is kept between calls, and an empty string
// stands for no suggestion.
constexpr std::size_t kLongName = 5;

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// Optimal string alignment over three rows of the table.
std::size_t editDistance(const std::string& a, const std::string& b) {
    const std::size_t n = b.size();
    std::vector<std::size_t> before(n + 1);
    std::vector<std::size_t> previous(n + 1);
    std::vector<std::size_t> current(n + 1);
    for (std::size_t j = 0; j <= n; ++j) {
        previous[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= n; ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
            // Row i-2 is needed because a swap uses up two letters of both names. For "ab" against
            // "ba" the three ordinary edits give 2 in the last cell, while before[0] + 1 gives 1.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                current[j] = std::min(current[j], before[j - 2] + 1);
            }
        }
        // After both swaps current holds a stale row, which the next pass overwrites from column
        // 0. The finished row is now in previous, where the return reads it; an empty a leaves the
        // initial row there and yields n.
        before.swap(previous);
        previous.swap(current);
    }
    return previous[n];
}

std::string closestName(const std::string& missing, const std::vector<std::string>& names) {
    const std::string low = lowered(missing);
    const auto sameButCase = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
        return name != missing && lowered(name) == low;
    });
    if (sameButCase != names.end()) {
        return *sameButCase;
    }
    const std::size_t allowed = missing.size() >= kLongName ? 2 : 1;
    std::string best;
    // Starting one past the limit lets the strict comparison below reject distant names and keep
    // the first of equals.
    std::size_t bestDistance = allowed + 1;
    for (const std::string& name : names) {
        if (name == missing) {
            continue;
        }
        // Names that differ in length by more than the edits allowed are never close.
        const std::size_t gap = name.size() > missing.size() ? name.size() - missing.size()
                                                             : missing.size() - name.size();
        if (gap > allowed) {
            continue;
        }
        const std::size_t distance = editDistance(missing, name);
        if (distance < bestDistance) {
            best = name;
            bestDistance = distance;
        }
    }
    return best;
}

std::string didYouMean(const std::string& missing, const std::vector<std::string>& names) {
    const std::string name = closestName(missing, names);
    return name.empty() ? "" : " (did you mean '" + name + "'?)";
}
