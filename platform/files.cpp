// Whole-file reading and crash-safe whole-file writing.
#include "platform/files.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

namespace velmor {

namespace {

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A save writes "<target>.velmor-XXXXXX" first. The infix tells our temporary files from
// the user's own "<target>.something", so the ones a killed save left behind can go.
constexpr std::string_view TempInfix = ".velmor-";
constexpr size_t TempRandomLength = 6;
// Older than this, a temporary file is no other save in progress.
constexpr int64_t StaleTempSeconds = 60;

bool IsTempNameOf(std::string_view entry, std::string_view target) {
    if (entry.size() != target.size() + TempInfix.size() + TempRandomLength ||
        !entry.starts_with(target) || entry.substr(target.size(), TempInfix.size()) != TempInfix)
        return false;
    for (char c : entry.substr(target.size() + TempInfix.size()))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

void RemoveStaleTempFiles(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::string target = path.substr(path.find_last_of('/') + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTempNameOf(entry->d_name, target)) continue;
        const std::string temp = folder + "/" + entry->d_name;
        struct stat st {};
        if (::lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            now - st.st_mtime > StaleTempSeconds)
            ::unlink(temp.c_str());
    }
    ::closedir(dir);
}

// The mode of the file that replaces `path`: the file's own when it is a regular file;
// otherwise the usual 0666 & umask, and when `path` is a link, never wider than what the
// link led to, so a link to a device cannot make a world-writable settings file.
mode_t ReplacementMode(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 0777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode_t mode = 0666 & ~mask;
    if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) == 0) mode &= st.st_mode;
    return mode;
}

} // namespace

bool ReadFileBytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    // O_NONBLOCK keeps a FIFO given as a file name from blocking the open.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<uintmax_t>(st.st_size) > MaxReadFileBytes) {
        ::close(fd);
        return false;
    }
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            bytes.clear();
            return false;
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<size_t>(n) > MaxReadFileBytes) {
            ::close(fd);
            bytes.clear();
            return false;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
    // 1. A temporary file in the same folder, so the rename stays on one file system; the
    //    ones earlier saves left behind are removed first.
    RemoveStaleTempFiles(path);
    std::string temp = path + std::string(TempInfix) + std::string(TempRandomLength, 'X');
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    // 2. Permissions as the file being replaced had them, never wider.
    ::fchmod(fd, ReplacementMode(path));
    // 3. Write and flush the data before the rename makes it visible.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    // 4. Rename over the target; on any failure the target is untouched.
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // 5. Flush the folder entry as well, so the rename itself survives a crash.
    int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

FileStamp StampOf(const std::string& path) {
    FileStamp stamp;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return stamp;
    stamp.Exists = true;
    stamp.Device = st.st_dev;
    stamp.Inode = st.st_ino;
    stamp.Size = st.st_size;
    stamp.ModifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FolderIsWritable(const std::string& path) {
    return FolderExists(path) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

bool MakeFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return FolderExists(path);
}

} // namespace velmor
