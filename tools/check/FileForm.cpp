// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileForm.h"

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
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
    }
    return lines;
}

std::string crlfInWords(const FileForm& form) {
    return "saved with Windows line endings: " + std::to_string(form.crlfLines) +
           (form.crlfLines == 1 ? " line ends" : " lines end") + " with a carriage return \r";
}

std::string markInWords() {
    return "a UTF-8 byte-order mark \xEF\xBB\xBF starts the file";
}
