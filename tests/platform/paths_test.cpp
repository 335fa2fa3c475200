// Finding data files and choosing the settings file.
#include "platform/paths.h"

#include "platform/files.h"
#include "tests/platform/tempfolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace velmor {
namespace {

// Points the three folder lookups at temporary folders, so that no test reads or writes the real
// settings of the user.
class Paths : public ::testing::Test {
protected:
    void SetUp() override {
        MakeFolders(Program.Path);
        SetProgramFolderForTesting(Program.Path);
        SetAssociatedFolderForTesting(Data.Path);
        // The velmor folder is only named here and not created, because ChooseSettingsFile has to
        // make it.
        SetUserConfigFolderForTesting(Config.Path + "velmor/");
    }
    // The overrides hold for the whole process. One left behind would reach tests outside this
    // fixture, such as InstalledTree, which sets only the program folder.
    void TearDown() override {
        SetProgramFolderForTesting({});
        SetAssociatedFolderForTesting({});
        SetUserConfigFolderForTesting({});
    }
    // New for each test, and removed only after TearDown has cleared the overrides that name them.
    testing::TempFolder Program, Data, Config;
};

TEST_F(Paths, ProgramFolderComesBeforeTheDataFolder) {
    Data.Write("eco.dat", "data");
    Data.Write("place.wav", "data");
    Program.Write("place.wav", "program");
    EXPECT_EQ(FindProgramFile("eco.dat"), Data.File("eco.dat"));
    EXPECT_EQ(FindProgramFile("place.wav"), Program.File("place.wav"));
    EXPECT_EQ(FindProgramFile("none.bmp"), "");
}

// A program in prefix/bin/ finds its data in prefix/share/velmor/. Outside the fixture, so that no
// override of the data folder hides this rule.
TEST(InstalledTree, DataBesideTheProgramWinsOverTheConfiguredFolder) {
    testing::TempFolder prefix;
    MakeFolders(prefix.Path + "bin");
    MakeFolders(prefix.Path + "share/velmor");
    prefix.Write("share/velmor/eco.dat", "data");
    SetProgramFolderForTesting(prefix.Path + "bin/");
    EXPECT_EQ(AssociatedFolder(), prefix.Path + "share/velmor/");
    EXPECT_EQ(FindProgramFile("eco.dat"), prefix.Path + "share/velmor/eco.dat");
    SetProgramFolderForTesting({});
}

TEST_F(Paths, NamesDifferingInCaseAreFoundAndFolderPartsRefused) {
    Program.Write("ENGLISH.LNG", "x");
    // The result has the spelling on disk, which a case-sensitive file system needs to open the
    // file.
    EXPECT_EQ(FindProgramFile("English.lng"), Program.File("ENGLISH.LNG"));
    Data.Write("secret", "x");
    // The empty name and the dots would lead to a folder and not to a file in it.
    for (const char* name : {"../secret", "/etc/passwd", "", ".", ".."})
        EXPECT_EQ(FindProgramFile(name), "") << name;
}

// The settings are the user's: the file lives in the configuration folder, whatever is
// writable; one found beside the program or in the data folder only seeds it, once.
TEST_F(Paths, SettingsFileIsTheUsersAndFilesBesideTheProgramOnlySeedIt) {
    const std::string user = Config.File("velmor/Default.ini");
    // 1. Nothing anywhere: a new file in the user's folder, whose folder is there to save in.
    EXPECT_EQ(ChooseSettingsFile(), user);
    EXPECT_TRUE(FolderIsWritable(Config.File("velmor/")));
    // 2. First-start defaults beside the program are copied; the copy is what is used later,
    //    and the file beside the program stays as it was.
    Program.Write("Default.ini", "[Board]\nSquareSize=44\n");
    EXPECT_EQ(ChooseSettingsFile(), user);
    EXPECT_EQ(Config.Read("velmor/Default.ini"), "[Board]\nSquareSize=44\n");
    // The user's copy now says 60 and the file beside the program 24. The next call must leave
    // both alone, as seeding again would lose what the user saved.
    Config.Write("velmor/Default.ini", "[Board]\nSquareSize=60\n");
    Program.Write("Default.ini", "[Board]\nSquareSize=24\n");
    EXPECT_EQ(ChooseSettingsFile(), user);
    EXPECT_EQ(Config.Read("velmor/Default.ini"), "[Board]\nSquareSize=60\n");
    EXPECT_EQ(Program.Read("Default.ini"), "[Board]\nSquareSize=24\n");
}

TEST(FirstStartDefaults, ByNameAndPlace) {
    enum TPlace { Beside, InData };
    const std::string own = ProgramName() + ".ini";
    const struct {
        const char* what;
        // Each file's text tells its place and name, such as "data Default.ini", so the copy shows
        // which one it was made from.
        std::vector<std::pair<TPlace, std::string>> files;
        std::string chosen; // in the user's folder
        TPlace seed;
    } cases[] = {
        {"the program's own name", {{Beside, own}}, own, Beside},
        {"Default.ini before the own name",
         {{Beside, own}, {InData, "Default.ini"}},
         "Default.ini",
         InData},
        {"beside the program before the data folder",
         {{InData, "Default.ini"}, {Beside, "Default.ini"}},
         "Default.ini",
         Beside},
    };
    // The name decides before the place: Default.ini in the data folder wins over the program's
    // own name beside the program. The place only decides between files of the same name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder program, data, config;
        SetProgramFolderForTesting(program.Path);
        SetAssociatedFolderForTesting(data.Path);
        SetUserConfigFolderForTesting(config.Path);
        for (const auto& [place, name] : c.files)
            (place == Beside ? program : data)
                .Write(name, (place == Beside ? "beside " : "data ") + name);
        EXPECT_EQ(ChooseSettingsFile(), config.File(c.chosen));
        EXPECT_EQ(config.Read(c.chosen), (c.seed == Beside ? "beside " : "data ") + c.chosen);
    }
    // Done by hand because a plain TEST has no TearDown. The folders of the last case are already
    // gone here.
    SetProgramFolderForTesting({});
    SetAssociatedFolderForTesting({});
    SetUserConfigFolderForTesting({});
}

TEST_F(Paths, TheScreenSaverSettingsAreTheUsersToo) {
    Program.Write("ScrnSave.ini", "[Options]\nAudioType=0\n");
    EXPECT_EQ(ChooseSettingsFile("ScrnSave.ini"), Config.File("velmor/ScrnSave.ini"));
    EXPECT_EQ(Config.Read("velmor/ScrnSave.ini"), "[Options]\nAudioType=0\n");
    // A name with a folder part gives an empty path, so the caller cannot be led out of the
    // configuration folder.
    EXPECT_EQ(ChooseSettingsFile("../ScrnSave.ini"), "");
}

} // namespace
} // namespace velmor
