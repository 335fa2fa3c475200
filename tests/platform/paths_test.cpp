// Finding data files and choosing the settings file.
#include "platform/paths.h"

#include "platform/files.h"
#include "tests/platform/tempfolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmor {
namespace {

// Points the program, data and configuration folders at temporary ones and checks where data files
// are found and which settings file is chosen. The three overrides are global, so TearDown clears
// them, and it does so before the member folders are destroyed. Tests place files in one folder or
// another and compare full paths.
class Paths : public ::testing::Test {
protected:
    void SetUp() override {
        MakeFolders(Program.Path);
        SetProgramFolderForTesting(Program.Path);
        SetAssociatedFolderForTesting(Data.Path);
        // This subfolder is not created here, so the read-only test also shows that it is made
        // when needed.
        SetUserConfigFolderForTesting(Config.Path + "velmor/");
    }
    void TearDown() override {
        SetProgramFolderForTesting({});
        SetAssociatedFolderForTesting({});
        SetUserConfigFolderForTesting({});
    }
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

// Works without the Paths fixture, so the data folder is not overridden and has to be found from
// the program folder: from bin/ to share/velmor/ under the same prefix.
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
    EXPECT_EQ(FindProgramFile("English.lng"), Program.File("ENGLISH.LNG"));
    // If the folder part of "../secret" were merely dropped, this file would be found; the answer
    // must be empty instead.
    Data.Write("secret", "x");
    for (const char* name : {"../secret", "/etc/passwd", "", ".", ".."})
        EXPECT_EQ(FindProgramFile(name), "") << name;
}

TEST_F(Paths, SettingsFileIsDefaultIniWhereverFoundElseOwnNameElseNew) {
    // No settings file exists yet, so this is the path for a new one.
    EXPECT_EQ(ChooseSettingsFile(), Program.File("Default.ini"));
    Program.Write(ProgramName() + ".ini", "");
    EXPECT_EQ(ChooseSettingsFile(), Program.File(ProgramName() + ".ini"));
    Data.Write("Default.ini", "");
    // Default.ini in the data folder beats the program's own name in the program folder: the name
    // is weighed before the place.
    EXPECT_EQ(ChooseSettingsFile(), Data.File("Default.ini"));
    Program.Write("Default.ini", "");
    EXPECT_EQ(ChooseSettingsFile(), Program.File("Default.ini"));
    // A name passed in replaces the usual search, although Default.ini exists in both folders by
    // now.
    EXPECT_EQ(ChooseSettingsFile("ScrnSave.ini"), Program.File("ScrnSave.ini"));
}

TEST_F(Paths, ReadOnlyProgramFolderMovesTheSettingsToTheConfigFolder) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
    Program.Write("Default.ini", "[Board]\nSquareSize=44\n");
    ::chmod(Program.Path.c_str(), 0555);
    // The choice is made while the folder is read-only. Permissions are restored before the
    // checks.
    const std::string chosen = ChooseSettingsFile();
    ::chmod(Program.Path.c_str(), 0755);
    EXPECT_EQ(chosen, Config.File("velmor/Default.ini"));
    // The old settings travel with the move, so the user does not fall back to defaults.
    EXPECT_EQ(Config.Read("velmor/Default.ini"), "[Board]\nSquareSize=44\n");
}

TEST_F(Paths, ReadOnlyDataFolderSettingsAreCopiedToTheProgramFolder) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
    Data.Write("Default.ini", "[Board]\nTexture=3\n");
    ::chmod(Data.Path.c_str(), 0555);
    const std::string chosen = ChooseSettingsFile();
    ::chmod(Data.Path.c_str(), 0755);
    // The data folder's file is found but cannot be written, so a copy in the program folder takes
    // its place.
    EXPECT_EQ(chosen, Program.File("Default.ini"));
    EXPECT_EQ(Program.Read("Default.ini"), "[Board]\nTexture=3\n");
}

} // namespace
} // namespace velmor
