// The settings file is never destroyed: a file that could not be read survives untouched and
// is reported once, a failed save is reported, saves clean up after killed saves, and saving
// over a link follows only the user's own link to their own file, else replaces the link
// without opening the file up.
#include "platform/files.h"
#include "settings/messages.h"
#include "tests/settings/settingsfixture.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace velmor {
namespace {

namespace fs = std::filesystem;
using testing::SettingsTest;

// Brings the settings file into awkward states and checks what loading and saving make of it. The
// tests arrange files in the fixture's folder, call LoadSettings, change SettingsRecord and call
// SaveSettings, which takes no path and writes to the file loaded last. They then look at the
// result, at the boxes in Boxes.Shown and at the disk. Since the parsed file is cached,
// ClearIniCache comes before steps that must see the disk itself.
constexpr const char* GoodSettings = "[Board]\nSquareSize=44\n";

class SettingsFileSafety : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // The mask decides the mode of new files, so it is fixed for the modes expected below. It
        // belongs to the whole process, and TearDown has to put the old one back.
        OldMask = ::umask(022);
    }
    void TearDown() override {
        ::umask(OldMask);
        SettingsTest::TearDown();
    }
    // Uses lstat, so a link would give its own mode and not that of its target. The mask 07777
    // removes the file type and keeps the permission bits.
    mode_t ModeOf(const std::string& path) const {
        struct stat st {};
        ::lstat(path.c_str(), &st);
        return st.st_mode & 07777;
    }
    mode_t OldMask = 0;
};

// Everything that tells one file from another as it lies on disk, and its bytes when it can
// be read.
struct Snapshot {
    FileStamp Stamp;
    fs::file_type Type = fs::file_type::none;
    std::string Bytes;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Take(const std::string& path) {
    Snapshot snapshot;
    snapshot.Stamp = StampOf(path);
    std::error_code error;
    // The status is that of a link itself, so a link replaced by a plain file counts as a change.
    // With the error argument a failure does not throw.
    snapshot.Type = fs::symlink_status(path, error).type();
    // The result is ignored because some cases cannot be read. The stamp and the type then carry
    // the comparison.
    ReadFileBytes(path, snapshot.Bytes);
    return snapshot;
}

TEST_F(SettingsFileSafety, AFileThatCannotBeReadIsLeftAsItIsAndReportedOnce) {
    const std::string path = Folder.File("Default.ini");
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"larger than the read limit",
         [&] {
             Folder.Write("Default.ini", GoodSettings);
             ASSERT_EQ(::truncate(path.c_str(), MaxReadFileBytes + 1), 0);
         }},
        {"a folder",
         [&] {
             fs::create_directory(path);
             Folder.Write("Default.ini/inside", "kept");
         }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", path); }},
        {"without read permission",
         [&] {
             Folder.Write("Default.ini", GoodSettings);
             ::chmod(path.c_str(), 0200);
         }},
    };
    for (const auto& c : cases) {
        // Permissions do not stop the super-user from reading.
        if (std::string(c.what) == "without read permission" && ::geteuid() == 0) continue;
        SCOPED_TRACE(c.what);
        std::error_code error;
        fs::remove_all(path, error);
        ClearIniCache();
        Boxes.Shown.clear();
        c.make();
        const Snapshot before = Take(path);

        LoadSettings(Record, path);
        EXPECT_TRUE(SettingsFileUnreadable());
        EXPECT_EQ(Record.SquareSize, 40) << "the defaults are in force";
        ReportUnreadableSettings();
        ReportUnreadableSettings();
        ASSERT_EQ(Boxes.Shown.size(), 1u);
        EXPECT_EQ(Boxes.Shown[0].Text, MessageTextFormatted(1028, path));

        Record.SquareSize = 60;
        EXPECT_FALSE(SaveSettings(Record));
        EXPECT_FALSE(WriteIniInt("Window", "Left", 5));
        EXPECT_EQ(Boxes.Shown.size(), 1u) << "the user was told already";
        EXPECT_EQ(Take(path), before);
        if (std::string(c.what) == "a folder") {
            EXPECT_EQ(Folder.Read("Default.ini/inside"), "kept");
        }
    }
    // A readable file again is read and saved as usual.
    std::error_code error;
    fs::remove_all(path, error);
    Folder.Write("Default.ini", GoodSettings);
    LoadSettings(Record, path);
    EXPECT_FALSE(SettingsFileUnreadable());
    EXPECT_EQ(Record.SquareSize, 44);
    EXPECT_TRUE(SaveSettings(Record));
}

TEST_F(SettingsFileSafety, AFailedSaveIsReported) {
    const std::string sub = Folder.File("sub/");
    const struct {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"its folder is gone", [&] { fs::remove_all(sub); }},
        {"a file stands where its folder was",
         [&] {
             fs::remove_all(sub);
             Folder.Write("sub", "not a folder");
         }},
        {"a folder stands in its place",
         [&] {
             fs::remove(sub + "Default.ini");
             fs::create_directory(sub + "Default.ini");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code error;
        fs::remove_all(sub, error);
        fs::remove(Folder.File("sub"), error);
        fs::create_directory(sub);
        Folder.Write("sub/Default.ini", GoodSettings);
        ClearIniCache();
        Boxes.Shown.clear();
        LoadSettings(Record, sub + "Default.ini");
        ASSERT_EQ(Record.SquareSize, 44);
        c.spoil();
        EXPECT_FALSE(SaveSettings(Record));
        ASSERT_EQ(Boxes.Shown.size(), 1u);
        EXPECT_EQ(Boxes.Shown[0].Text, MessageTextFormatted(1029, sub + "Default.ini"));
    }
}

TEST_F(SettingsFileSafety, WithNowhereToCopyItTheFoundFileIsReadAndItsSaveTold) {
    if (::geteuid() == 0) GTEST_SKIP() << "the super-user can write into read-only folders";
    // A read-only program folder, a read-only data folder with the settings, and a
    // configuration folder that cannot be made (a file stands where its parent should be).
    fs::create_directories(Folder.File("program"));
    fs::create_directories(Folder.File("data"));
    Folder.Write("data/Default.ini", GoodSettings);
    Folder.Write("home", "not a folder");
    ::chmod(Folder.File("program").c_str(), 0555);
    ::chmod(Folder.File("data").c_str(), 0555);
    SetProgramFolderForTesting(Folder.File("program/"));
    SetAssociatedFolderForTesting(Folder.File("data/"));
    SetUserConfigFolderForTesting(Folder.File("home/velmor/"));
    const std::string chosen = ChooseSettingsFile();
    SetUserConfigFolderForTesting({});
    EXPECT_EQ(chosen, Folder.File("data/Default.ini"));
    LoadSettings(Record, chosen);
    EXPECT_EQ(Record.SquareSize, 44);
    EXPECT_FALSE(SaveSettings(Record));
    EXPECT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Folder.Read("data/Default.ini"), GoodSettings);
    ::chmod(Folder.File("program").c_str(), 0755);
    ::chmod(Folder.File("data").c_str(), 0755);
}

TEST_F(SettingsFileSafety, ExtraKeysGoIntoTheSameWrite) {
    Folder.Write("Default.ini", GoodSettings);
    LoadSettings(Record, Folder.File("Default.ini"));
    const FileStamp before = StampOf(Folder.File("Default.ini"));
    FileStamp during;
    ASSERT_TRUE(SaveSettings(Record, [&] {
        EXPECT_TRUE(WriteIniInt("Window", "Left", 12));
        during = StampOf(Folder.File("Default.ini"));
    }));
    EXPECT_EQ(during, before) << "nothing is written before the settings and the keys are all in";
    ClearIniCache();
    EXPECT_EQ(ReadIniInt("Window", "Left", 0), 12);
    EXPECT_EQ(ReadIniInt("Board", "SquareSize", 0), 44);
}

TEST_F(SettingsFileSafety, SavingRemovesOnlyStaleTemporaryFilesOfItsOwn) {
    Folder.Write("Default.ini", GoodSettings);
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const struct {
        const char* name;
        bool old;
        bool removed;
    } cases[] = {
        {"Default.ini.velmor-Ab12Cd", true, true},   // left by a killed save
        {"Default.ini.velmor-Xy34Zw", false, false}, // another save may be writing it
        {"Default.ini.velmor-Ab12C", true, false},   // not a name we make
        {"Default.ini.BACKUP", true, false},         // the user's own
        {"Other.ini.velmor-Ab12Cd", true, true},     // another file's, killed as well
    };
    for (const auto& c : cases) {
        Folder.Write(c.name, "partial");
        if (c.old) fs::last_write_time(Folder.File(c.name), old);
    }
    LoadSettings(Record, Folder.File("Default.ini"));
    ASSERT_TRUE(SaveSettings(Record));
    for (const auto& c : cases) EXPECT_EQ(fs::exists(Folder.File(c.name)), !c.removed) << c.name;
    EXPECT_EQ(Folder.Read("Default.ini").find("partial"), std::string::npos);
}

TEST_F(SettingsFileSafety, SavingFollowsTheUsersOwnLinkOnly) {
    const std::string path = Folder.File("Default.ini");
    const std::string real = Folder.File("real.ini");
    // A link of the user's own to a file of their own is where their settings live.
    Folder.Write("real.ini", GoodSettings);
    ::chmod(real.c_str(), 0640);
    fs::create_symlink(real, path);
    LoadSettings(Record, path);
    Record.SquareSize = 60;
    ASSERT_TRUE(SaveSettings(Record));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_NE(Folder.Read("real.ini").find("SquareSize=60"), std::string::npos);
    EXPECT_EQ(ModeOf(real), 0640u);
    // A plain file keeps its own mode, whatever the mask would give a new one.
    fs::remove(path);
    Folder.Write("Default.ini", GoodSettings);
    ::chmod(path.c_str(), 0604);
    ClearIniCache();
    LoadSettings(Record, path);
    ASSERT_TRUE(SaveSettings(Record));
    EXPECT_EQ(ModeOf(path), 0604u);
}

TEST_F(SettingsFileSafety, ALinkToAnotherUsersFileIsReplacedAndNeverWidensPermissions) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of another user are made by the super-user";
    constexpr uid_t Other = 65534;
    const std::string path = Folder.File("Default.ini");
    const std::string real = Folder.File("real.ini");
    const struct {
        const char* what;
        bool linkIsOthers; // else the file linked to is
        mode_t linked;     // the mode of the file linked to
        mode_t saved;      // the mode of the saved file
    } cases[] = {
        {"their file", false, 0600, 0600},
        {"their open file", false, 0666, 0644},
        {"their file, group readable", false, 0640, 0640},
        {"their link", true, 0600, 0600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code error;
        fs::remove(path, error);
        Folder.Write("real.ini", GoodSettings);
        ::chmod(real.c_str(), c.linked);
        fs::create_symlink(real, path);
        ASSERT_EQ(c.linkIsOthers ? ::lchown(path.c_str(), Other, Other)
                                 : ::chown(real.c_str(), Other, Other),
                  0);
        ClearIniCache();
        LoadSettings(Record, path);
        ASSERT_EQ(Record.SquareSize, 44) << "a link is read through";
        Record.SquareSize = 60;
        ASSERT_TRUE(SaveSettings(Record));
        EXPECT_FALSE(fs::is_symlink(path));
        EXPECT_EQ(ModeOf(path), c.saved);
        EXPECT_EQ(Folder.Read("real.ini"), GoodSettings) << "the linked file is not written";
    }
}

} // namespace
} // namespace velmor
