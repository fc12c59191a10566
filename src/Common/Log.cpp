// SPDX-License-Identifier: GPL-3.0-or-later
#include "Common/Log.h"

#include <iostream>

namespace {
// Sends lines to one shared stream, standard error while the pointer is null.
std::ostream* g_sink = nullptr;
}

void Log::line(const std::string& text) {
    std::ostream& out = g_sink != nullptr ? *g_sink : std::cerr;
    out << text << std::endl;
}

void Log::redirect(std::ostream* sink) {
    // Not owned: the stream must outlive its use here.
    g_sink = sink;
}
