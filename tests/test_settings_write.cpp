// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the player's settings file: a setting changed in the game is saved
// at once, in its own line, with the player's comments, unknown lines and
// order kept; a run that changes nothing leaves the file untouched; and a
// game killed while it writes leaves the old file or the new one, whole.

#include "Common/AtomicFile.h"
#include "Common/Log.h"
#include "LogCapture.h"
#include "Settings/Options.h"
#include "Settings/Settings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What a file the game creates starts with.
const std::string kNewFileHeader =
    "# Korvath settings. The game writes a setting here when it changes in the game;\n"
    "# your comments and the order of the lines are kept. One \"name = value\" a line:\n"
    "#   fullscreen = true or false\n"
    "#   scale = 1 to 4, fractions like 1.5 allowed\n"
    "#   effects_volume = 0 to 100\n"
    "#   music_volume = 0 to 100\n"
    "#   mute = true or false\n"
    "#   music = true or false\n"
    "#   assist_escapes = true or false (an escape costs the heart armour)\n"
    "#   game_speed = 50 to 100 (percent)\n"
    "#   autofire = true or false\n"
    "#   invulnerable = true or false (nothing is won or saved)\n"
    "#   heart_marker = true or false\n"
    "#   remember_selection = true or false (the hangar opens on the last choice)\n"
    "#   language = fr, en or auto (the system's language)\n"
    "#   bind_<name> = a key, for the key bindings\n";

// The player's own file, with everything a player might put in it.
const std::string kPlayersFile = "# Set by hand, do not lose this comment\n"
                                 "\n"
                                 "scale = 1.5\n"
                                 "colour_scheme = amber\n"
                                 "  # the volumes\n"
                                 "effects_volume = 80\n"
                                 "bind_fire = Space\n";

// Either half alone could miss a write: replacing the file by a rename normally gives it another
// inode, while writing into it keeps the inode and moves the time.
struct FileStamp {
    ino_t inode;
    timespec modified;
};

FileStamp stampOf(const std::string& path) {
    // Starts zeroed, so that a failed stat, which EXPECT reports without stopping, still returns a
    // defined stamp.
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return {info.st_ino, info.st_mtim};
}

// Compares the nanoseconds too, because a test loads and sets within one second and whole seconds
// would often look equal.
bool sameStamp(const FileStamp& a, const FileStamp& b) {
    return a.inode == b.inode && a.modified.tv_sec == b.modified.tv_sec &&
           a.modified.tv_nsec == b.modified.tv_nsec;
}

// The names in a folder, "." and ".." apart.
std::vector<std::string> folderNames(const std::string& folder) {
    // Names come in the order readdir gives them, which is not sorted, so a test comparing with a
    // list should expect one name at most. Hidden names are included, which is how a forgotten
    // temporary such as ".settings.txt.…" would be seen.
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    // A folder that cannot be opened gives an empty list, which then fails the comparison with the
    // expected names.
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    closedir(dir);
    return names;
}

class SettingsWriteTest : public ::testing::Test {
protected:
    // The lines logged since the last call.
    std::string logged() { return m_log.take(); }

    ScratchDir m_dir;
    LogCapture m_log;
};

// The whole file is compared after the writes, not just the changed line, so a lost comment, blank
// line or unknown entry fails the test.
TEST_F(SettingsWriteTest, AChangedEntryIsRewrittenInPlaceAndANewOneAppended) {
    writeFile("settings.txt", kPlayersFile);
    Settings settings;
    settings.load("settings.txt");
    EXPECT_EQ(logged(), "settings.txt:4: unknown setting \"colour_scheme\", ignored\n");

    // The setter saves before it returns: the file is read right after it, with no separate save
    // call.
    EXPECT_TRUE(settings.setScale(2.0));
    EXPECT_EQ(readFile("settings.txt"), "# Set by hand, do not lose this comment\n"
                                        "\n"
                                        "scale = 2\n"
                                        "colour_scheme = amber\n"
                                        "  # the volumes\n"
                                        "effects_volume = 80\n"
                                        "bind_fire = Space\n");
    // Mute has no line yet and is added at the end; bind_fire has one and is changed there. New
    // lines follow the order of the changes, so mute comes before bind_up.
    EXPECT_TRUE(settings.setMute(true));
    EXPECT_TRUE(settings.setBinding("bind_fire", "Left Ctrl"));
    EXPECT_TRUE(settings.setBinding("bind_up", "W"));
    EXPECT_EQ(readFile("settings.txt"), "# Set by hand, do not lose this comment\n"
                                        "\n"
                                        "scale = 2\n"
                                        "colour_scheme = amber\n"
                                        "  # the volumes\n"
                                        "effects_volume = 80\n"
                                        "bind_fire = Left Ctrl\n"
                                        "mute = true\n"
                                        "bind_up = W\n");
    // Only the load named the unknown line; the writes said nothing.
    EXPECT_EQ(logged(), "");

    // A second object reads the file from scratch, which proves that what the setters wrote is
    // also what a load understands.
    Settings again;
    again.load("settings.txt");
    EXPECT_EQ(again.scale(), 2.0);
    EXPECT_TRUE(again.mute());
    EXPECT_EQ(again.effectsVolume(), 80);
    EXPECT_EQ(again.binding("bind_fire"), "Left Ctrl");
}

TEST_F(SettingsWriteTest, TheLineThatDecidesIsTheOneRewritten) {
    // The later of two lines wins, a bad one included; the change goes there.
    writeFile("settings.txt", "music_volume = 10\nmusic_volume = loud\n");
    Settings settings;
    settings.load("settings.txt");
    // The bad second line puts the default back over the 10. Writing 30 into the first line would
    // therefore be lost at the next load, which is why the change must go to the second.
    EXPECT_EQ(settings.musicVolume(), 100);
    EXPECT_TRUE(settings.setMusicVolume(30));
    EXPECT_EQ(readFile("settings.txt"), "music_volume = 10\nmusic_volume = 30\n");
}

// Both fields hold the raw bytes of the file, line ends included, before and after two changes.
struct LineEndCase {
    const char* what;
    std::string before;
    std::string after;
};

TEST_F(SettingsWriteTest, TheFilesLineEndsAreKept) {
    const LineEndCase cases[] = {
        {"a Windows file", "# mine\r\nscale = 1\r\n", "# mine\r\nscale = 3\r\nmute = true\r\n"},
        {"a last line without its line feed", "scale = 1", "scale = 3\nmute = true\n"},
        {"an empty file", "", "scale = 3\nmute = true\n"},
        {"a file of blank lines", "\n\n", "\n\nscale = 3\nmute = true\n"},
    };
    // Scale changes an existing line or adds one, and mute is always added, so each row tests an
    // added line. It takes the line end the file already uses. An existing file, even an empty
    // one, gets no header; only a newly created one does.
    for (const LineEndCase& c : cases) {
        writeFile("settings.txt", c.before);
        Settings settings;
        settings.load("settings.txt");
        settings.setScale(3.0);
        settings.setMute(true);
        EXPECT_EQ(readFile("settings.txt"), c.after) << c.what;
    }
}

TEST_F(SettingsWriteTest, TheFirstChangeCreatesThePrivateFolderAndAFileThatSaysWhatItHolds) {
    // The load gets an absolute path while the checks below say "config": both name the same place
    // because the scratch folder is the working folder.
    const std::string path = m_dir.path() + "/config/korvath/settings.txt";
    Settings settings;
    settings.load(path);
    EXPECT_FALSE(fileExists("config"));
    EXPECT_TRUE(settings.setFullscreen(true));
    EXPECT_EQ(readFile(path), kNewFileHeader + "fullscreen = true\n");
    for (const char* folder : {"config", "config/korvath"}) {
        struct stat info {};
        ASSERT_EQ(stat(folder, &info), 0);
        // Both levels were missing and both must be open to their owner only, not just the
        // innermost one.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }
    // The second change finds the file in place and only adds its line; the header is not written
    // again.
    EXPECT_TRUE(settings.setEffectsVolume(20));
    EXPECT_EQ(readFile(path), kNewFileHeader + "fullscreen = true\neffects_volume = 20\n");
    EXPECT_EQ(logged(), "");
}

TEST_F(SettingsWriteTest, ARunThatChangesNothingWritesNothing) {
    // No file: the defaults set again create neither the file nor its folder.
    {
        Settings settings;
        settings.load("config/korvath/settings.txt");
        settings.applyOptions(Options());
        // A setter returns whether the value in force changed. Setting a default again returns
        // false, and with no change there is nothing to save, so no folder appears.
        EXPECT_FALSE(settings.setFullscreen(false));
        EXPECT_FALSE(settings.setScale(1.0));
        EXPECT_FALSE(settings.setEffectsVolume(100));
        EXPECT_FALSE(settings.setMusicVolume(100));
        EXPECT_FALSE(settings.setMute(false));
        EXPECT_FALSE(settings.setMusic(true));
        EXPECT_FALSE(fileExists("config"));
    }
    // The player's file: its own values set again leave it as it was, inode
    // and time of change included.
    writeFile("settings.txt", kPlayersFile);
    // Taken before the load, so that a load that rewrites the file would be caught as well.
    const FileStamp before = stampOf("settings.txt");
    {
        Settings settings;
        settings.load("settings.txt");
        EXPECT_FALSE(settings.setScale(1.5));
        EXPECT_FALSE(settings.setEffectsVolume(80));
        EXPECT_FALSE(settings.setBinding("bind_fire", "Space"));
    }
    EXPECT_TRUE(sameStamp(stampOf("settings.txt"), before));
    EXPECT_EQ(readFile("settings.txt"), kPlayersFile);
    // Also shows that no temporary file was made and left beside the settings.
    EXPECT_EQ(folderNames("."), std::vector<std::string>{"settings.txt"});
}

TEST_F(SettingsWriteTest, OptionsAreNeverWrittenAndALaterChangeWritesOnlyItsOwnLine) {
    const std::string file = "fullscreen = false\nscale = 1\nmute = no\n";
    writeFile("settings.txt", file);
    const FileStamp before = stampOf("settings.txt");
    Options options;
    options.fullscreen = true;
    options.scale = 3.0;
    options.mute = true;
    options.noMusic = true;
    Settings settings;
    settings.load("settings.txt");
    settings.applyOptions(options);
    // The option's own value set again is no change.
    EXPECT_FALSE(settings.setFullscreen(true));
    EXPECT_TRUE(sameStamp(stampOf("settings.txt"), before));

    // The first real write while options are in force. Fullscreen, scale and mute now differ from
    // the file, yet their lines must stay as they were and only the volume is added.
    EXPECT_TRUE(settings.setEffectsVolume(50));
    EXPECT_EQ(readFile("settings.txt"), file + "effects_volume = 50\n");
    // Back from the option to what the file holds: a change for the game,
    // nothing new for the file.
    const FileStamp afterVolume = stampOf("settings.txt");
    // True goes to false in the game, hence the true result. The file's "no" already means false,
    // so its line is not rewritten, not even to the spelling "false".
    EXPECT_TRUE(settings.setMute(false));
    EXPECT_FALSE(settings.mute());
    EXPECT_TRUE(sameStamp(stampOf("settings.txt"), afterVolume));
    EXPECT_EQ(logged(), "");
}

TEST_F(SettingsWriteTest, AFailedWriteIsOneLineAndTheGameGoesOnWithTheNewValue) {
    // A plain file takes the name the folder would need, so the folder cannot be created, whatever
    // rights the test runs with.
    writeFile("blocker", "a file where the folder should be\n");
    Settings settings;
    settings.load("blocker/settings.txt");
    // The result tells that the value changed, not that it was saved: it is true here although the
    // write fails.
    EXPECT_TRUE(settings.setMusic(false));
    EXPECT_FALSE(settings.music());
    // The log was not taken after the load, so this single line also proves that the load was
    // silent about the path.
    EXPECT_EQ(logged(), "blocker/settings.txt: cannot save the settings (blocker is not a "
                        "folder), the change holds for this run only\n");
    EXPECT_EQ(readFile("blocker"), "a file where the folder should be\n");
}

TEST_F(SettingsWriteTest, AFileReadOnlyInPartIsNeverWrittenOver) {
    std::string content = "scale = 2\n";
    // Goes past the 65536 bytes a load reads. Saving from what was read would cut off the rest of
    // the player's notes, so the setter must refuse to write.
    while (content.size() < 70 * 1024) {
        content += "# the player's long notes\n";
    }
    writeFile("settings.txt", content);
    Settings settings;
    settings.load("settings.txt");
    // Throws away the load's own message about the size, so that the check below sees only what
    // the setter says.
    logged();
    EXPECT_TRUE(settings.setScale(3.0));
    EXPECT_EQ(settings.scale(), 3.0);
    EXPECT_EQ(logged(), "settings.txt: not saved, the file is larger than 65536 bytes; the "
                        "change holds for this run only\n");
    EXPECT_EQ(readFile("settings.txt"), content);
}

TEST_F(SettingsWriteTest, WithoutAHomeFolderChangesHoldForTheRun) {
    Settings settings;
    // An empty path is what defaultPathFrom gives when it finds no folder. The value still
    // changes, with one message from the setter.
    settings.load("");
    EXPECT_TRUE(settings.setScale(2.0));
    EXPECT_EQ(settings.scale(), 2.0);
    EXPECT_EQ(logged(),
              "settings: no home folder to keep them in, the change holds for this run only\n");
}

TEST_F(SettingsWriteTest, ValuesOutOfRangeAreBroughtIntoIt) {
    Settings settings;
    settings.load("settings.txt");
    settings.setScale(9.0);
    settings.setEffectsVolume(-5);
    settings.setMusicVolume(50);
    // The default is already 100, so 300 brought down to 100 would be no change and would write no
    // line. The 50 set before it makes it one.
    settings.setMusicVolume(300);
    EXPECT_EQ(settings.scale(), 4.0);
    EXPECT_EQ(settings.effectsVolume(), 0);
    EXPECT_EQ(settings.musicVolume(), 100);
    // Not a number is neither below nor above a limit, so it cannot be brought into range. It is
    // refused and the earlier 4 stays.
    EXPECT_FALSE(settings.setScale(std::nan("")));
    EXPECT_EQ(settings.scale(), 4.0);
    EXPECT_EQ(readFile("settings.txt"),
              kNewFileHeader + "scale = 4\neffects_volume = 0\nmusic_volume = 100\n");
}

TEST_F(SettingsWriteTest, ABindingThatWouldSpoilTheFileIsRefused) {
    struct BindingCase {
        const char* name;
        std::string value;
    };
    // The names lack the "bind_" prefix or have a capital after it. The values would not read back
    // as given: a line feed would start a second line that sets mute, and a leading blank would be
    // trimmed by the load. Empty and overlong values are refused too.
    const BindingCase cases[] = {
        {"fire", "Space"},       {"bind_Fire", "Space"},
        {"bind_fire", ""},       {"bind_fire", "a\nmute = 1"},
        {"bind_fire", " Space"}, {"bind_fire", std::string(600, 'k')},
    };
    Settings settings;
    settings.load("settings.txt");
    for (const BindingCase& c : cases) {
        EXPECT_FALSE(settings.setBinding(c.name, c.value)) << c.name;
        EXPECT_NE(logged().find("cannot bind"), std::string::npos) << c.name;
    }
    // A refusal changes neither the bindings in memory nor the disk: not even the file is created.
    EXPECT_TRUE(settings.bindings().empty());
    EXPECT_FALSE(fileExists("settings.txt"));
}

TEST_F(SettingsWriteTest, ALinkToTheFileStaysALinkAndThePermissionsStay) {
    writeFile("dotfiles/settings.txt", "scale = 1\n");
    ASSERT_EQ(chmod("dotfiles/settings.txt", 0640), 0);
    writeFile("config/.keep", "");
    // The target is relative to the folder that holds the link, not to the working folder, hence
    // the "../".
    ASSERT_EQ(symlink("../dotfiles/settings.txt", "config/settings.txt"), 0);
    Settings settings;
    settings.load("config/settings.txt");
    EXPECT_TRUE(settings.setScale(2.5));

    struct stat link {};
    // Looks at the link itself, where stat would follow it. A rename onto the link's own path
    // would have put a plain file in its place and left the one in dotfiles unchanged.
    ASSERT_EQ(lstat("config/settings.txt", &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    EXPECT_EQ(readFile("dotfiles/settings.txt"), "scale = 2.5\n");
    struct stat target {};
    ASSERT_EQ(stat("dotfiles/settings.txt", &target), 0);
    EXPECT_EQ(target.st_mode & 0777, 0640u);
    EXPECT_EQ(folderNames("dotfiles"), std::vector<std::string>{"settings.txt"});
}

// A write that fails halfway, before the rename: the file size limit stops
// the temporary file short. The old file stays and no temporary is left.
TEST_F(SettingsWriteTest, AWriteStoppedHalfwayLeavesTheOldFileAndNoTemporary) {
    std::string content = kPlayersFile;
    // Four times the 4096 bytes the child may write, so the write must break off partway.
    while (content.size() < 16 * 1024) {
        content += "# padding\n";
    }
    writeFile("settings.txt", content);
    // Done in a child because the size limit and the ignored signal hold for a whole process, and
    // a lowered hard limit cannot normally be raised again.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal kills a process that exceeds the limit. Ignored, it lets the
        // write fail with an error, which is the path under test.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::ostringstream log;
        Log::redirect(&log);
        Settings settings;
        settings.load("settings.txt");
        const bool changed = settings.setMute(true);
        const bool reported = log.str().find("cannot save the settings") != std::string::npos;
        // Leaves without running the fixture's destructors or flushing output buffers copied from
        // the parent. The three conditions travel back as the exit status, since a failed check in
        // the child would not reach the parent's test.
        _exit(changed && settings.mute() && reported ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was not reported";
    EXPECT_EQ(readFile("settings.txt"), content);
    EXPECT_EQ(folderNames("."), std::vector<std::string>{"settings.txt"});
}

// How many times the writing process is killed; scripts can raise it.
int killRounds() {
    // Text that is not a number counts as 0 rounds, and the test then fails because it saw no
    // write.
    const char* env = std::getenv("KORVATH_SETTINGS_KILLS");
    return env != nullptr ? std::atoi(env) : 40;
}

std::string notes() {
    std::string text;
    // Long enough to make each write take a while, yet below the 65536 bytes above which the
    // settings would refuse to save.
    while (text.size() < 48 * 1024) {
        text += "# a long note the player keeps in the file\n";
    }
    return text;
}

// Changes the music volume forever, 0 to 100 and round again, until killed;
// says on the pipe once the first change is written.
[[noreturn]] void writeForever(int written) {
    Settings settings;
    settings.load("settings.txt");
    settings.setMusicVolume(1);
    const char done = 'w';
    (void)!write(written, &done, 1);
    // Runs 2 to 100, then (100 + 1) % 101 = 0 and on to 1. Each value differs from the one before,
    // so each call is a change and writes the file.
    for (int volume = 2;; volume = (volume + 1) % 101) {
        settings.setMusicVolume(volume);
    }
}

// Waits, at most ten seconds, for the writer's word on the pipe.
bool heardFirstWrite(int written) {
    pollfd wait{written, POLLIN, 0};
    char done = 0;
    // A writer that dies early also ends the wait, because its closed pipe wakes poll. The read
    // then returns 0 bytes and the answer is false.
    return poll(&wait, 1, 10000) == 1 && read(written, &done, 1) == 1;
}

TEST_F(SettingsWriteTest, AGameKilledWhileItWritesLeavesTheOldFileOrTheNewOneWhole) {
    const std::string head = notes() + "music_volume = ";
    writeFile("settings.txt", head + "0\n");
    // The fixed seed repeats the same pauses in each run; where in a write the kill lands still
    // depends on the machine.
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> pause(0, 6000);
    bool sawAWrite = false;
    const int rounds = killRounds();
    for (int round = 0; round < rounds; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            writeForever(pipeEnds[1]);
        }
        // The parent must drop its copy of the writing end, or the pipe would never look closed
        // after the child's death and the full ten seconds would pass.
        close(pipeEnds[1]);
        // The kill lands at a random moment of the writes, however slowly
        // a loaded machine starts the writer.
        const bool started = heardFirstWrite(pipeEnds[0]);
        close(pipeEnds[0]);
        usleep(static_cast<useconds_t>(pause(random)));
        // Comes before the checks that can leave the test, so a failed round does not leave a
        // writer running.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // The writer has no way out of its loop, so an ordinary exit would mean that it broke down
        // by itself before the kill.
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_TRUE(started) << "round " << round << ": the writer wrote nothing in ten seconds";

        const std::string text = readFile("settings.txt");
        ASSERT_EQ(text.compare(0, head.size(), head), 0) << "round " << round;
        const std::string volume = text.substr(head.size());
        // Accepts digits and one closing line feed only. "57" with its line feed has 3 characters
        // and its first non-digit at 2, the last place. An empty rest, a missing line feed or a
        // second line after the number fails.
        ASSERT_FALSE(volume.size() < 2 || volume.back() != '\n' ||
                     volume.find_first_not_of("0123456789") != volume.size() - 1)
            << "round " << round << ": the file ends with \"" << volume << "\"";
        // Without this the test could pass on a file that was never written.
        sawAWrite = sawAWrite || volume != "0\n";
    }
    EXPECT_TRUE(sawAWrite) << "the kills landed before any write";
    // The temporaries a kill may leave have names of their own beside the
    // file, and the next change goes through.
    for (const std::string& name : folderNames(".")) {
        // The rfind with position 0 asks whether the name starts with this prefix. Leftovers are
        // allowed here because a killed process cannot clean up after itself.
        EXPECT_TRUE(name == "settings.txt" || name.rfind(".settings.txt.", 0) == 0) << name;
    }
    Settings settings;
    settings.load("settings.txt");
    // The file may hold any volume after the last kill, so a value different from it is chosen;
    // otherwise the setter would write nothing.
    settings.setMusicVolume(settings.musicVolume() == 42 ? 43 : 42);
    EXPECT_EQ(readFile("settings.txt").substr(head.size()),
              std::to_string(settings.musicVolume()) + "\n");
}

TEST_F(SettingsWriteTest, ReplacingAFileLeavesOnlyTheFile) {
    std::string why;
    // The first call has to create both folders, the second to replace a file that exists.
    ASSERT_TRUE(replaceFile("a/b/file.txt", "one\n", why)) << why;
    ASSERT_TRUE(replaceFile("a/b/file.txt", "two\n", why)) << why;
    EXPECT_EQ(readFile("a/b/file.txt"), "two\n");
    EXPECT_EQ(folderNames("a/b"), std::vector<std::string>{"file.txt"});
    // Here a file stands where a folder is needed. The call returns false and puts the reason into
    // why, the same wording the settings show in brackets when a save fails.
    EXPECT_FALSE(replaceFile("a/b/file.txt/inside", "three\n", why));
    EXPECT_EQ(why, "a/b/file.txt is not a folder");
}

} // namespace
