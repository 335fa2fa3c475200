// Whole-file reading and crash-safe whole-file writing.
#pragma once

#include <cstdint>
#include <string>

namespace velmor {

// The largest file any reader takes in; larger files are refused rather than read forever.
constexpr uintmax_t MaxReadFileBytes = 64u * 1024 * 1024;

// Reads a regular file of at most MaxReadFileBytes into `bytes`. False when it is missing,
// not a regular file, too large or unreadable.
bool ReadFileBytes(const std::string& path, std::string& bytes);

// Replaces the file with `bytes` so that a crash half-way leaves either the old or the new
// file: the bytes go to a temporary file beside it, which is flushed and renamed over it.
// A symbolic link is replaced itself, never followed; the new file is no more open than the
// old one. Temporary files of this target that a killed save left behind are removed.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);

// Enough of a file's identity to notice that it changed: device, inode, size and time.
struct FileStamp {
    bool Exists = false;
    uint64_t Device = 0;
    uint64_t Inode = 0;
    int64_t Size = 0;
    int64_t ModifiedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
FileStamp StampOf(const std::string& path);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// Whether files can be created and renamed in the folder.
bool FolderIsWritable(const std::string& path);
// Creates the folder and its missing parents; true when it exists afterwards.
bool MakeFolders(const std::string& path);

} // namespace velmor
