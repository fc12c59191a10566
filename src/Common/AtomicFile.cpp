// SPDX-License-Identifier: GPL-3.0-or-later
#include "Common/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr mode_t kNewFolderMode = 0700;
// A temporary file's name: '.', the file's name, '.' and six letters or
// digits that mkstemp chose.
constexpr std::size_t kUniqueLength = 6;
constexpr mode_t kNewFileMode = 0666;

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string reasonOf(int error) {
    return std::strerror(error);
}

bool haveFolder(const std::string& folder, MissingFolders folders, std::string& why) {
    if (folders == MissingFolders::Create) {
        return makeFolders(folder, why);
    }
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) {
        why = "no folder " + folder + ": " + reasonOf(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        why = folder + " is not a folder";
        return false;
    }
    return true;
}

// Where the content must go: the file a symbolic link points to, so that a
// player's link into a folder of dotfiles stays a link.
std::string targetOf(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return path;
    }
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return path;
    }
    std::string target = resolved;
    std::free(resolved);
    return target;
}

// The old file's permissions, or those a new file gets under the umask.
mode_t modeFor(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        return info.st_mode & 07777;
    }
    const mode_t mask = umask(0);
    umask(mask);
    return kNewFileMode & ~mask;
}

bool writeAll(int descriptor, const std::string& content, std::string& why) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t wrote = write(descriptor, content.data() + done, content.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) {
                continue;
            }
            why = reasonOf(errno);
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// Fills the temporary file and brings it to the disk.
bool fillTemporary(int descriptor, const std::string& content, mode_t mode, std::string& why) {
    bool good = writeAll(descriptor, content, why);
    if (good && fchmod(descriptor, mode) != 0) {
        why = reasonOf(errno);
        good = false;
    }
    if (good && fsync(descriptor) != 0) {
        why = reasonOf(errno);
        good = false;
    }
    return good;
}

// Whether name is a temporary file's, of a file whose name ends in nameEnd.
bool isTemporaryName(const std::string& name, const std::string& nameEnd) {
    const std::size_t least = 1 + nameEnd.size() + 1 + kUniqueLength;
    if (name.size() < least || name[0] != '.') {
        return false;
    }
    const std::size_t dot = name.size() - kUniqueLength - 1;
    if (name[dot] != '.' || name.compare(dot - nameEnd.size(), nameEnd.size(), nameEnd) != 0) {
        return false;
    }
    for (std::size_t k = dot + 1; k < name.size(); ++k) {
        if (std::isalnum(static_cast<unsigned char>(name[k])) == 0) {
            return false;
        }
    }
    return true;
}

// A writer holds a lock on its temporary file until it is renamed: a file
// that can be locked has no writer left. (Between mkstemp and the lock lies
// a moment in which a starting game could take a fresh file for an old one;
// that write then fails with its reason, the old file as it was.)
void removeIfUnlocked(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return;
    }
    struct stat info {};
    if (fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) &&
        flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        unlink(path.c_str());
    }
    close(descriptor);
}

// The rename itself is on the disk only once the folder is.
void syncFolder(const std::string& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

bool makeFolders(const std::string& folder, std::string& why) {
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            return true;
        }
        why = folder + " is not a folder";
        return false;
    }
    const std::string parent = folderOf(folder);
    if (parent != folder && !makeFolders(parent, why)) {
        return false;
    }
    if (mkdir(folder.c_str(), kNewFolderMode) != 0 && errno != EEXIST) {
        why = "cannot create " + folder + ": " + reasonOf(errno);
        return false;
    }
    return true;
}

bool replaceFile(const std::string& path, const std::string& content, std::string& why,
                 MissingFolders folders) {
    const std::string target = targetOf(path);
    const std::string folder = folderOf(target);
    if (!haveFolder(folder, folders, why)) {
        return false;
    }
    const mode_t mode = modeFor(target);
    std::string pattern = folder + "/." + nameOf(target) + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        why = "cannot create a temporary file in " + folder + ": " + reasonOf(errno);
        return false;
    }
    // Held until the rename, so that a game starting meanwhile leaves it.
    flock(descriptor, LOCK_EX);
    const std::string temporaryPath = temporary.data();
    bool good = fillTemporary(descriptor, content, mode, why);
    if (good && rename(temporaryPath.c_str(), target.c_str()) != 0) {
        why = reasonOf(errno);
        good = false;
    }
    if (!good) {
        unlink(temporaryPath.c_str());
    }
    close(descriptor);
    if (good) {
        syncFolder(folder);
    }
    return good;
}

void removeLeftTemporaries(const std::string& folder, const std::string& nameEnd) {
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    std::vector<std::string> left;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (isTemporaryName(name, nameEnd)) {
            std::string path = folder;
            path += '/';
            path += name;
            left.push_back(path);
        }
    }
    closedir(listing);
    for (const std::string& path : left) {
        removeIfUnlocked(path);
    }
}
