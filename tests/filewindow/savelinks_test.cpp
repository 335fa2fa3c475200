// The window's saves and opens where the name is not a plain file: a save and an append
// through a symbolic link update the file it leads to and keep the link; a folder, a pipe or a
// device is told as what it is, and never read or replaced; a failed save of a new file says
// that nothing was written; and the temporary files of killed saves go at start-up.
#include "tests/window/fixture.h"

#include "platform/files.h"

#include <QApplication>
#include <QFileDialog>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>

namespace velmor {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
    std::string bytes;
    ReadFileBytes(path, bytes);
    return bytes;
}

class SaveLinksTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        folder = fs::temp_directory_path() /
                 ("velmor-savelinks-" + std::to_string(getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder / "real");
        // The settings the window saves are the user's: kept in the test's own folder.
        SetUserConfigFolderForTesting((folder / "config/").string());
    }
    void TearDown() override {
        SetUserConfigFolderForTesting({});
        ControlTest::TearDown();
        fs::remove_all(folder);
    }
    void OpenForm() {
        Open();
        form->ModalDialogRunner = [this](QDialog& dialog) {
            auto* files = dynamic_cast<QFileDialog*>(&dialog);
            if (files == nullptr || fileAnswer.empty()) return int(QDialog::Rejected);
            files->selectFile(QString::fromStdString(fileAnswer));
            return int(QDialog::Accepted);
        };
    }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    void SaveAs(const std::string& path) {
        fileAnswer = path;
        form->FileCommands().SaveAs();
    }
    // Only the names given are in the folder: no temporary file was left.
    void ExpectOnly(const fs::path& in, std::set<std::string> names) {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(in))
            found.insert(entry.path().filename().string());
        EXPECT_EQ(found, names) << in;
    }

    fs::path folder;
    std::string fileAnswer;
};

TEST_F(SaveLinksTest, ASaveAndAnAppendThroughALinkUpdateTheTargetAndKeepTheLink) {
    OpenForm();
    const std::string real = Path("real/games.pgn");
    std::ofstream(real) << "[Event \"Old\"]\n\n1. d4 d5 *\n";
    fs::create_symlink("real/games.pgn", Path("games.pgn"));
    std::ofstream(Path("real/game.vmr")) << "old\n";
    fs::create_symlink(Path("real/game.vmr"), Path("game.vmr"));
    form->TwoPlayer1Click();
    ASSERT_TRUE(form->EnterMove("e4"));

    boxes.QueueAnswer(mrAbort); // Append
    SaveAs(Path("games.pgn"));
    EXPECT_EQ(LastBox(), MessageTextFormatted(1019, Path("games.pgn")));
    const std::string appended = ReadAll(real);
    EXPECT_EQ(appended.find("[Event \"Old\"]"), 0u) << appended;
    EXPECT_NE(appended.find("1. e4"), std::string::npos) << appended;

    boxes.QueueAnswer(mrOk);
    SaveAs(Path("game.vmr"));
    EXPECT_NE(ReadAll(Path("real/game.vmr")).find("[Velmor Game]"), std::string::npos);

    for (const char* name : {"games.pgn", "game.vmr"})
        EXPECT_TRUE(fs::is_symlink(Path(name))) << name;
    ExpectOnly(folder, {"real", "games.pgn", "game.vmr"});
    ExpectOnly(folder / "real", {"games.pgn", "game.vmr"});
}

TEST_F(SaveLinksTest, AFolderAPipeOrADeviceIsNoGameFile) {
    OpenForm();
    fs::create_directory(Path("folder.pgn"));
    ASSERT_EQ(::mkfifo(Path("fifo.pgn").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", Path("device.pgn"));
    // Opening: none is read, and a pipe with no writer does not hold the window up.
    for (const char* name : {"folder.pgn", "fifo.pgn", "device.pgn"}) {
        form->FileCommands().LoadGame(Path(name));
        EXPECT_EQ(LastBox(), MessageTextFormatted(1085, Path(name))) << name;
    }
    form->FileCommands().LoadGame(Path("missing.pgn"));
    EXPECT_EQ(LastBox(), MessageTextFormatted(1017, Path("missing.pgn")));

    // Saving: none is replaced by a file.
    form->TwoPlayer1Click();
    ASSERT_TRUE(form->EnterMove("e4"));
    for (const char* name : {"folder.pgn", "fifo.pgn"}) {
        boxes.Shown.clear();
        EXPECT_FALSE(form->FileCommands().SaveGame(Path(name))) << name;
        EXPECT_EQ(LastBox(), MessageTextFormatted(1087, Path(name))) << name;
    }
    EXPECT_TRUE(fs::is_directory(Path("folder.pgn")));
    EXPECT_TRUE(fs::is_fifo(Path("fifo.pgn")));
    EXPECT_TRUE(form->Model().GameModified()) << "the game is still to be saved";
}

TEST_F(SaveLinksTest, AFailedSaveOfANewFileSaysNothingWasWritten) {
    OpenForm();
    form->TwoPlayer1Click();
    ASSERT_TRUE(form->EnterMove("e4"));
    const std::string path = Path("gone/new.pgn");
    EXPECT_FALSE(form->FileCommands().SaveGame(path));
    EXPECT_EQ(LastBox(), MessageTextFormatted(1086, path));
    EXPECT_FALSE(fs::exists(folder / "gone"));
}

TEST_F(SaveLinksTest, StartUpRemovesTheTemporaryFilesOfKilledSaves) {
    // A program folder of the test's own holds the settings file and links to the data
    // files; the recent games point to a second folder.
    const fs::path program = folder / "program";
    const fs::path games = folder / "games";
    fs::create_directories(program);
    fs::create_directories(games);
    fs::create_directories(folder / "config");
    for (const auto& data : fs::directory_iterator(ProgramFolder()))
        if (data.is_regular_file() && data.path().extension() != ".ini")
            fs::create_symlink(data.path(), program / data.path().filename());
    std::ofstream(games / "mine.pgn") << "[Event \"Mine\"]\n\n1. e4 *\n";
    std::ofstream(program / "Default.ini")
        << "[Games]\nFile1=" << (games / "mine.pgn").string() << "\n";
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const struct {
        fs::path path;
        bool old;
        bool removed;
    } cases[] = {
        {folder / "config" / "Default.ini.velmor-Ab12Cd", true, true},
        {games / "mine.pgn.velmor-Zz9Yy8", true, true},
        {games / "other.vmr.velmor-Qq1Ww2", true, true},
        {games / "mine.pgn.velmor-Xy34Zw", false, false}, // a save may be writing it
        {games / "mine.pgn.BACKUP", true, false},         // the user's own
    };
    for (const auto& c : cases) {
        std::ofstream(c.path) << "partial";
        if (c.old) fs::last_write_time(c.path, old);
    }
    // A link of our pattern is not ours, nor is what it leads to.
    std::ofstream(folder / "real" / "kept") << "kept";
    fs::last_write_time(folder / "real" / "kept", old);
    fs::create_symlink(folder / "real" / "kept", games / "link.pgn.velmor-Li1Nk2");

    SetProgramFolderForTesting(program.string() + "/");
    TFormStart start;
    start.UseSettingsFile = true;
    start.RandomSeed = 7;
    form = std::make_unique<TChessForm>(start);
    form->show();
    form->ModalDialogRunner = [](QDialog&) { return int(QDialog::Rejected); };
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(form->RecentGames().Games()[0], (games / "mine.pgn").string());
    for (const auto& c : cases) EXPECT_EQ(fs::exists(c.path), !c.removed) << c.path;
    EXPECT_TRUE(fs::is_symlink(games / "link.pgn.velmor-Li1Nk2"));
    EXPECT_EQ(ReadAll((folder / "real" / "kept").string()), "kept");
}

} // namespace
} // namespace velmor
