// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_COMMON_REGULARFILE_H
#define KORVATH_COMMON_REGULARFILE_H

// Opens a file for reading only when it is a regular file, following
// symbolic links, and never waits: a FIFO, a device or a folder standing for
// one of the game's files is told apart at once instead of blocking the game
// (a FIFO without a writer) or feeding it without end (/dev/zero).

#include <cstddef>
#include <string>

class RegularFile {
public:
    enum class Status { Open, Missing, NotAFile, Unreadable };

    // Opens path; status() says how it went.
    explicit RegularFile(const std::string& path);
    ~RegularFile();

    Status status() const { return m_status; }
    bool isOpen() const { return m_status == Status::Open; }
    // Why it is not open, for a message: "not a regular file", the system's
    // reason; empty when open or missing.
    const std::string& why() const { return m_why; }

    // Reads up to size bytes into buffer; the number read, 0 at the end of
    // the file (and after a failed read).
    std::size_t read(char* buffer, std::size_t size);

    // At most maxBytes bytes of the file at path into bytes; true when the
    // whole file fitted. A file that is not open reads as empty.
    static bool readAll(const std::string& path, std::size_t maxBytes, std::string& bytes,
                        Status& status);

    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

private:
    int m_fd;
    Status m_status;
    std::string m_why;
};

#endif
