// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_FUZZ_FUZZSUPPORT_H
#define KORVATH_FUZZ_FUZZSUPPORT_H

// Shared by the fuzz targets: a scratch working directory and file writing.

#include <cstddef>
#include <cstdint>
#include <string>

// Makes a fresh temporary folder the working directory, once per process;
// it is removed when the process ends normally.
void enterFuzzDir(const char* name);
void writeBytes(const std::string& path, const std::uint8_t* data, std::size_t size);
void writeText(const std::string& path, const std::string& text);

#endif
