// Whole-file reading of small files, reading game files of any size in pieces, and
// crash-safe writing, whole or streamed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmor {

// The largest settings, language or data file read whole; larger files are refused rather
// than read forever. Game files have no limit: they are read in pieces (TReadFile).
constexpr uintmax_t MaxReadFileBytes = 64u * 1024 * 1024;

// Reads a regular file of at most MaxReadFileBytes into `bytes`. False when it is missing,
// not a regular file, too large or unreadable.
bool ReadFileBytes(const std::string& path, std::string& bytes);

// A regular file of any size open for reading at any offset; several threads may read it at
// once. Nothing of it is held in memory beyond what a read asks for.
class TReadFile {
public:
    TReadFile() = default;
    ~TReadFile() { Close(); }
    TReadFile(const TReadFile&) = delete;
    TReadFile& operator=(const TReadFile&) = delete;

    // False when the name is missing, no regular file or cannot be opened.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return fd >= 0; }
    uint64_t Size() const { return size; }
    // The bytes from the offset on, at most `length` of them (fewer at the end of the file);
    // false on a read error.
    bool ReadAt(uint64_t offset, size_t length, std::string& bytes) const;

private:
    int fd = -1;
    uint64_t size = 0;
};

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

// A file written in pieces that takes the place of its target only when it is complete:
// the pieces go to a temporary file beside the target, which Commit flushes and renames over
// it, exactly as WriteFileAtomically does. Until then, and when it is dropped without a
// commit, the target is untouched and the temporary file is removed.
class TAtomicWriter {
public:
    TAtomicWriter() = default;
    ~TAtomicWriter() { Abandon(); }
    TAtomicWriter(const TAtomicWriter&) = delete;
    TAtomicWriter& operator=(const TAtomicWriter&) = delete;

    // False when the name may not be written (as WriteFileAtomically refuses it).
    bool Open(const std::string& path, TLinkRule rule = lrFollow);
    bool Write(std::string_view bytes);
    // False when any piece could not be written or the rename failed; the target is then
    // as it was.
    bool Commit();
    void Abandon();

private:
    std::string target;
    std::string temp;
    int fd = -1;
    bool failed = false;
};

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
