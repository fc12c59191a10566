// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace {

std::string& fuzzDir() {
    static std::string dir;
    return dir;
}

// A run that ends normally leaves no scratch folder behind; a crash keeps
// it, with the files of the input that crashed.
void removeFuzzDir() {
    std::error_code ec;
    std::filesystem::current_path("/", ec);
    std::filesystem::remove_all(fuzzDir(), ec);
}

} // namespace

void enterFuzzDir(const char* name) {
    if (!fuzzDir().empty()) {
        return;
    }
    std::string templ = std::string("/tmp/korvath-fuzz-") + name + "-XXXXXX";
    if (mkdtemp(templ.data()) == nullptr || chdir(templ.c_str()) != 0) {
        std::abort();
    }
    fuzzDir() = templ;
    std::atexit(removeFuzzDir);
}

void writeBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path p(path);
    if (p.has_parent_path()) {
        std::filesystem::create_directories(p.parent_path());
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void writeText(const std::string& path, const std::string& text) {
    writeBytes(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}
