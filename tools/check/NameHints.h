// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CHECK_NAMEHINTS_H
#define KORVATH_CHECK_NAMEHINTS_H

// "Did you mean" for a name that names no file: the names that do exist and
// differ from it only in case, or by one or two letters added, dropped,
// changed or swapped ("Requim" for "Requin", "Mouete" for "Mouette").

#include <cstddef>
#include <string>
#include <vector>

// The edit distance of two names, letters swapped counting as one edit.
std::size_t editDistance(const std::string& a, const std::string& b);
// The closest of the names, or "" when none is close: the same name in
// another case, else one within one edit (two for names of five letters or
// more). Ties go to the first in the list.
std::string closestName(const std::string& missing, const std::vector<std::string>& names);
// " (did you mean 'Requin'?)", or "" when no name is close.
std::string didYouMean(const std::string& missing, const std::vector<std::string>& names);

#endif
