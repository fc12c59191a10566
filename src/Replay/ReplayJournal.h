// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_REPLAY_REPLAYJOURNAL_H
#define KORVATH_REPLAY_REPLAYJOURNAL_H

// The file of a recording while its mission is played: opened under the
// recording's own name once the mission is worth keeping, and added to a
// check at a time, so that a game that ends before its mission (killed, or
// its X server gone) leaves the mission up to its last check as a cut
// recording. The recorder replaces it with the whole recording once the
// mission ends. Nothing here is ever brought to the disk with fsync: a
// second of play is not worth the wait, and the finished recording is.

#include <string>

class ReplayJournal {
public:
    ReplayJournal() = default;
    ~ReplayJournal();

    // Creates the file at path, which must not exist yet, with its first
    // text; false (the journal then stays closed) when it cannot.
    bool open(const std::string& path, const std::string& text);
    // Adds text at the end; a write that fails closes the journal, and the
    // file keeps what it had.
    void append(const std::string& text);
    // Closes the file, leaving it as it is.
    void close();
    // Closes and removes the file.
    void discard();
    // Closes the file and forgets it: the next mission's is another.
    void forget();

    bool isOpen() const { return m_descriptor >= 0; }
    // The file's path while it is open, and after it was closed; empty when
    // there is none.
    const std::string& path() const { return m_path; }

    ReplayJournal(const ReplayJournal&) = delete;
    ReplayJournal& operator=(const ReplayJournal&) = delete;

private:
    int m_descriptor = -1;
    std::string m_path;
};

#endif
