// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileForm.h"

#include "Text/Tr.h"

// Detects and strips two traces a text editor can leave in a file, and puts them into words for a
// report. formOf has to see the raw lines, because withoutForm removes the very bytes it counts.
// Text shorter than the mark simply does not match.
bool startsWithByteOrderMark(const std::string& text) {
    return text.compare(0, kByteOrderMarkSize, kByteOrderMark) == 0;
}

FileForm formOf(const std::vector<std::string>& lines) {
    FileForm form;
    form.byteOrderMark = !lines.empty() && startsWithByteOrderMark(lines.front());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].empty() && lines[i].back() == '\r') {
            form.firstCrlfLine = form.crlfLines == 0 ? i + 1 : form.firstCrlfLine;
            ++form.crlfLines;
        }
    }
    return form;
}

std::vector<std::string> withoutForm(std::vector<std::string> lines) {
    if (!lines.empty() && startsWithByteOrderMark(lines.front())) {
        lines.front().erase(0, kByteOrderMarkSize);
    }
    for (std::string& line : lines) {
        // One return goes per line, so a line ending in two keeps the first.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
    }
    return lines;
}

std::string crlfInWords(const FileForm& form) {
    return trf(form.crlfLines == 1
                   ? N_("saved with Windows line endings: %1 line ends with a carriage return %2")
                   : N_("saved with Windows line endings: %1 lines end with a carriage return %2"),
               {std::to_string(form.crlfLines), "\r"});
}

std::string markInWords() {
    return trf("a UTF-8 byte-order mark %1 starts the file", {"\xEF\xBB\xBF"});
}
