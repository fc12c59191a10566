// SPDX-License-Identifier: GPL-3.0-or-later
#include "Common/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr mode_t kNewFolderMode = 0700;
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

// The folder and each missing one above it, like mkdir -p.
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

// Fills the temporary file and brings it to the disk; the descriptor is
// closed either way.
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
    if (close(descriptor) != 0 && good) {
        why = reasonOf(errno);
        good = false;
    }
    return good;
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
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        why = "cannot create a temporary file in " + folder + ": " + reasonOf(errno);
        return false;
    }
    const std::string temporaryPath = temporary.data();
    if (!fillTemporary(descriptor, content, mode, why)) {
        unlink(temporaryPath.c_str());
        return false;
    }
    if (rename(temporaryPath.c_str(), target.c_str()) != 0) {
        why = reasonOf(errno);
        unlink(temporaryPath.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}
