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

// What a save does with a symbolic link at the name it writes.
enum TLinkRule : uint8_t {
    // The file the link leads to is replaced and the link stays: a game file kept elsewhere
    // and linked into the folder is the file the user means.
    lrFollow,
    // Only a chain of the user's own links to a regular file of their own is followed; any
    // other link is replaced itself, with a file no more open than what it led to, so a link
    // planted in a shared folder cannot aim the save at a file of the user's or at a device.
    lrFollowOwn,
};

// Replaces the file with `bytes` so that a crash half-way leaves either the old or the new
// file: the bytes go to a temporary file beside it (beside the link's target, when a link is
// followed), which is flushed and renamed over it; the new file is no more open than the old
// one. A name that is neither a regular file nor missing (a folder, a pipe, a device) is not
// written. The temporary files killed saves left in the folder are removed first.
bool WriteFileAtomically(const std::string& path, const std::string& bytes,
                         TLinkRule rule = lrFollow);

// Removes from the folder the temporary files of saves that were killed half-way: names of
// our own pattern "<file>.velmor-XXXXXX", regular files of this user untouched for over a
// minute (a younger one may belong to a save in progress). A link is never followed.
void RemoveStaleTempFiles(const std::string& folder);

// What a name leads to, links followed.
enum TFileKind : uint8_t {
    fkMissing,
    fkRegular,
    fkOther, // a folder, a pipe, a device or a socket
};
TFileKind KindOfFile(const std::string& path);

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
