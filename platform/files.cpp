// Whole-file reading, reading in pieces, and crash-safe writing.
#include "platform/files.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace velmor {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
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
// Longer chains of links than this are taken for loops.
constexpr int MaxLinkHops = 40;

bool IsTempName(std::string_view entry) {
    if (entry.size() <= TempInfix.size() + TempRandomLength) return false;
    const size_t infix = entry.size() - TempRandomLength - TempInfix.size();
    if (entry.substr(infix, TempInfix.size()) != TempInfix) return false;
    for (char c : entry.substr(infix + TempInfix.size()))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// The name a save replaces: the file itself, or the end of a chain of links as far as the
// rule follows it. False when the save must not go ahead: the name, or what a followed link
// leads to, is no regular file, or the links do not end.
bool SaveTarget(const std::string& path, TLinkRule rule, std::string& target) {
    std::string at = path;
    bool ownLinks = true;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) {
            if (errno != ENOENT) return false;
            // 1. Nothing there yet: the save makes it, at the end of a link the rule follows.
            target = rule == lrFollow ? at : path;
            return true;
        }
        if (S_ISLNK(st.st_mode)) {
            // 2. One link further, relative to the folder the link is in.
            if (hops >= MaxLinkHops) return false;
            ownLinks = ownLinks && st.st_uid == ::geteuid();
            std::string next(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
            const ssize_t length = ::readlink(at.c_str(), next.data(), next.size());
            if (length <= 0 || static_cast<size_t>(length) >= next.size()) return false;
            next.resize(static_cast<size_t>(length));
            at = next.front() == '/' ? next : FolderOf(at) + "/" + next;
            continue;
        }
        // 3. A regular file is replaced; anything else only through a link the rule does not
        //    follow, whose place a file then takes.
        const bool followed = at != path;
        if (followed && rule == lrFollowOwn &&
            !(ownLinks && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())) {
            target = path;
            return true;
        }
        if (!S_ISREG(st.st_mode)) return false;
        target = at;
        return true;
    }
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

bool TReadFile::Open(const std::string& path) {
    Close();
    // O_NONBLOCK keeps a FIFO given as a file name from blocking the open.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Close();
        return false;
    }
    size = static_cast<uint64_t>(st.st_size);
    return true;
}

void TReadFile::Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    size = 0;
}

bool TReadFile::ReadAt(uint64_t offset, size_t length, std::string& bytes) const {
    bytes.clear();
    if (fd < 0) return false;
    if (offset >= size) return true;
    length = static_cast<size_t>(std::min<uint64_t>(length, size - offset));
    bytes.resize(length);
    size_t done = 0;
    while (done < length) {
        const ssize_t n =
            ::pread(fd, bytes.data() + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            bytes.clear();
            return false;
        }
        // The file was cut short since it was opened.
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return true;
}

bool TAtomicWriter::Open(const std::string& requested, TLinkRule rule) {
    Abandon();
    // 1. The file to replace, and a temporary file in its folder, so the rename stays on one
    //    file system; the ones killed saves left behind are removed first.
    if (!SaveTarget(requested, rule, target)) return false;
    RemoveStaleTempFiles(FolderOf(target));
    temp = target + std::string(TempInfix) + std::string(TempRandomLength, 'X');
    fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        temp.clear();
        return false;
    }
    // 2. Permissions as the file being replaced had them, never wider.
    ::fchmod(fd, ReplacementMode(target));
    failed = false;
    return true;
}

bool TAtomicWriter::Write(std::string_view bytes) {
    if (fd < 0 || failed) return false;
    failed = !WriteAll(fd, bytes);
    return !failed;
}

bool TAtomicWriter::Commit() {
    if (fd < 0) return false;
    // 3. The data is flushed before the rename makes it visible.
    bool ok = !failed && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    fd = -1;
    // 4. Rename over the target; on any failure the target is untouched.
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        temp.clear();
        return false;
    }
    temp.clear();
    // 5. The folder entry is flushed as well, so the rename itself survives a crash.
    int dir = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void TAtomicWriter::Abandon() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (!temp.empty()) ::unlink(temp.c_str());
    temp.clear();
}

bool WriteFileAtomically(const std::string& requested, const std::string& bytes, TLinkRule rule) {
    TAtomicWriter writer;
    return writer.Open(requested, rule) && writer.Write(bytes) && writer.Commit();
}

void RemoveStaleTempFiles(const std::string& folder) {
    // The entries are looked at and removed relative to the folder opened once, and never
    // through a link: a link of our pattern is not ours to judge.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return;
    DIR* dir = ::fdopendir(dirFd);
    if (dir == nullptr) {
        ::close(dirFd);
        return;
    }
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTempName(entry->d_name)) continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid() && now - st.st_mtime > StaleTempSeconds)
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

TFileKind KindOfFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return fkMissing;
    return S_ISREG(st.st_mode) ? fkRegular : fkOther;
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
