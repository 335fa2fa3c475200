// The main window started offscreen on hostile settings files and switches: it lays out a
// sane board, falls back to the default pictures, leaves a settings file it could not read as
// it was, and says so when its save at exit fails.
#include "board/chessboard.h"
#include "engine/interface.h"
#include "platform/files.h"
#include "settings/messages.h"
#include "tests/settings/settingsfixture.h"
#include "window/chessform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace velmor {
namespace {

namespace fs = std::filesystem;

// The settings any test may spoil further: fixed squares, so the size read is the size shown.
constexpr const char* FixedSquares = "[Board]\nScaleSquares=N\n";

class SettingsWindow : public testing::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // The program folder holds the language file and only some of the pictures.
        // The tests run in the folder of the built program and its data.
        const char* bin = std::getenv("VELMOR_BIN");
        const fs::path data = fs::absolute(bin != nullptr ? bin : ".");
        for (const char* name :
             {"English.lng", "pieces0.bmp", "pieces11.bmp", "texture1.bmp", "texture5.bmp"}) {
            ASSERT_TRUE(fs::exists(data / name)) << data / name;
            fs::create_symlink(data / name, Folder.File(name));
        }
        // The settings the window reads and saves are the user's.
        fs::create_directory(Folder.File("config"));
        SetUserConfigFolderForTesting(Folder.File("config/"));
        SetSettingsFile({});
    }
    void TearDown() override {
        form.reset();
        SetUserConfigFolderForTesting({});
        SettingsTest::TearDown();
    }
    void Start(std::vector<std::string> arguments = {}) {
        form.reset();
        ClearIniCache();
        ResetSettings(SettingsRecord);
        TFormStart start;
        start.Arguments = std::move(arguments);
        start.RandomSeed = 7;
        form = std::make_unique<TChessForm>(start);
        form->ModalDialogRunner = [](QDialog&) { return int(QDialog::Rejected); };
        form->show();
        QCoreApplication::processEvents();
    }
    TChessBoard& Board() { return dynamic_cast<TChessBoard&>(form->BoardView()); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& box : Boxes.Shown) texts.push_back(box.Text);
        return texts;
    }
    // The squares, the pieces and the window as the settings say, whatever the file held.
    void ExpectSaneBoard() {
        const TSettingsRecord& s = SettingsRecord;
        EXPECT_GE(s.SquareSize, 20);
        EXPECT_LE(s.SquareSize, 100);
        EXPECT_EQ(s.SquareSize % 4, 0);
        EXPECT_GE(s.EdgeSize, 0);
        EXPECT_LE(s.EdgeSize, 40);
        EXPECT_EQ(Board().SquareShapeAt({1, 1})->width(), s.SquareSize);
        EXPECT_EQ(Board().SquareShapeAt({8, 8})->geometry().right(),
                  BoardLeft(s) + 8 * s.SquareSize - 1);
        EXPECT_EQ(Board().BoardPieces().size(), 32u);
        EXPECT_LE(form->width(), 2000);
        EXPECT_LE(form->height(), 2000);
        EXPECT_TRUE(form->isVisible());
    }

    std::unique_ptr<TChessForm> form;
};

TEST_F(SettingsWindow, TheWorstSettingsLayOutASaneBoard) {
    Folder.Write("config/Default.ini", "[Board]\nSquareSize=2147483647\nEdgeSize=-1000\n"
                                       "RefreshRate=-2147483648\nPieceSet=99\nTexture=99\n"
                                       "MoveSpeed=0\nBorderSize=2147483647\nShowButtons=7\n"
                                       "[Options]\nSearchDepth=2147483647\nTimeLimitType=-1\n"
                                       "MinsPerGame=2147483647\nSecsPerTurn=-5\n"
                                       "[Tips]\nTipTypes=2147483647\n"
                                       "[Window]\nLeft=2147483647\nTop=-2147483648\n");
    Start({"/B2147483647"});
    ExpectSaneBoard();
    EXPECT_EQ(SettingsRecord.SquareSize, 100);
    EXPECT_EQ(SettingsRecord.PieceSet, 11);
    EXPECT_EQ(SettingsRecord.Texture, 5);
    EXPECT_TRUE(Board().Background->isVisibleTo(&Board()));
    EXPECT_TRUE(Boxes.Shown.empty()) << Texts().front();
    // What goes back into the file is in range as well.
    form.reset();
    ClearIniCache();
    SetSettingsFile(Folder.File("config/Default.ini"));
    EXPECT_EQ(ReadIniInt("Board", "SquareSize", 0), 100);
    EXPECT_EQ(ReadIniInt("Board", "EdgeSize", -1), 0);
    EXPECT_EQ(ReadIniInt("Board", "RefreshRate", 0), 1);
}

TEST_F(SettingsWindow, TheSquareSwitchIsClampedLikeTheFile) {
    const std::pair<const char*, int> cases[] = {
        {"/B2147483647", 100}, {"/B-2147483648", 20}, {"/B12", 20},
        {"/B43", 40},          {"/Babc", 36},         {"-B64", 64},
    };
    Folder.Write("config/Default.ini", FixedSquares);
    for (const auto& [argument, size] : cases) {
        Start({argument});
        EXPECT_EQ(SettingsRecord.SquareSize, size) << argument;
        EXPECT_EQ(Board().SquareShapeAt({1, 1})->width(), size) << argument;
    }
}

TEST_F(SettingsWindow, MissingPicturesFallBackToTheDefaultOnesAfterTheirMessage) {
    Folder.Write("config/Default.ini", std::string(FixedSquares) + "PieceSet=7\nTexture=3\n");
    Start();
    ExpectSaneBoard();
    const std::vector<std::string> expected = {MessageTextFormatted(1016, "pieces7.bmp"),
                                               MessageTextFormatted(1016, "texture3.bmp")};
    std::vector<std::string> shown = Texts();
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(SettingsRecord.PieceSet, 0);
    EXPECT_EQ(SettingsRecord.Texture, 1);
    EXPECT_TRUE(Board().Background->isVisibleTo(&Board()));
    // Laying the board out again does not repeat the messages.
    form->ResizeForm();
    EXPECT_EQ(Boxes.Shown.size(), 2u);
}

TEST_F(SettingsWindow, AnUnreadableSettingsFileIsLeftByteForByteAfterARun) {
    const std::string path = Folder.File("config/Default.ini");
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"larger than the read limit",
         [&] {
             Folder.Write("config/Default.ini", "[Board]\nSquareSize=60\n");
             ASSERT_EQ(::truncate(path.c_str(), MaxReadFileBytes + 1), 0);
         }},
        {"a folder", [&] { fs::create_directory(path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code error;
        fs::remove_all(path, error);
        c.make();
        const FileStamp before = StampOf(path);
        std::string head;
        if (fs::is_regular_file(path)) head = Folder.Read("config/Default.ini").substr(0, 64);
        Boxes.Shown.clear();
        Start();
        ASSERT_EQ(Texts(), std::vector<std::string>{MessageTextFormatted(1028, path)});
        EXPECT_EQ(SettingsRecord.SquareSize, 40);
        ExpectSaneBoard();
        form.reset();
        EXPECT_EQ(Boxes.Shown.size(), 1u) << "told once, not again at exit";
        EXPECT_EQ(StampOf(path), before);
        if (!head.empty()) {
            EXPECT_EQ(Folder.Read("config/Default.ini").substr(0, 64), head);
        }
    }
}

TEST_F(SettingsWindow, TheExitSaveWritesEverythingOnceOrSaysItFailed) {
    Folder.Write("config/Default.ini", std::string(FixedSquares) + "SquareSize=48\n");
    Start();
    form->move(30, 40);
    form.reset();
    ClearIniCache();
    SetSettingsFile(Folder.File("config/Default.ini"));
    EXPECT_EQ(ReadIniInt("Board", "SquareSize", 0), 48);
    EXPECT_EQ(ReadIniInt("Window", "State", -1), 0);
    EXPECT_FALSE(ReadIniString("Window", "Directory", "").empty());
    EXPECT_TRUE(Boxes.Shown.empty());

    // A folder put in the file's place while the program runs: one message at exit.
    Start();
    const std::string expected = MessageTextFormatted(1029, Folder.File("config/Default.ini"));
    fs::remove(Folder.File("config/Default.ini"));
    fs::create_directory(Folder.File("config/Default.ini"));
    form.reset();
    EXPECT_EQ(Texts(), std::vector<std::string>{expected});
}

TEST_F(SettingsWindow, SettingsBesideTheProgramAreFirstStartDefaultsAndNeverWritten) {
    fs::remove(Folder.File("config"));
    const std::string beside = std::string(FixedSquares) + "SquareSize=48\n";
    Folder.Write("Default.ini", beside);
    Start();
    EXPECT_EQ(SettingsRecord.SquareSize, 48);
    form.reset();
    EXPECT_EQ(Folder.Read("Default.ini"), beside);
    ClearIniCache();
    SetSettingsFile(Folder.File("config/Default.ini"));
    EXPECT_EQ(ReadIniInt("Board", "SquareSize", 0), 48);
    EXPECT_EQ(ReadIniInt("Window", "State", -1), 0);
    EXPECT_TRUE(Boxes.Shown.empty());
}

// The first start takes the desktop's language when a file for it is there; afterwards the
// language saved with the settings holds.
TEST_F(SettingsWindow, TheFirstStartFollowsTheLocaleAndTheSavedLanguageWinsAfterwards) {
    const char* bin = std::getenv("VELMOR_BIN");
    const fs::path data = fs::absolute(bin != nullptr ? bin : ".");
    for (const char* name : {"German.lng", "French.lng"})
        fs::create_symlink(data / name, Folder.File(name));
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* saved; // the Language key of the user's file, or none
        const char* language;
    } cases[] = {
        {"", "", "de_DE.UTF-8", nullptr, "German"},
        {"", "fr_CA", "de_DE.UTF-8", nullptr, "French"},
        {"fr_FR.UTF-8", "de_DE", "en_GB", nullptr, "French"},
        {"", "", "es_ES.UTF-8", nullptr, "English"},
        {"", "", "C", nullptr, "English"},
        {"", "", "de_DE.UTF-8", "French", "French"},
        {"", "", "de_DE.UTF-8", "English", "English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll) + "/" + c.lcMessages + "/" + c.lang);
        ::setenv("LC_ALL", c.lcAll, 1);
        ::setenv("LC_MESSAGES", c.lcMessages, 1);
        ::setenv("LANG", c.lang, 1);
        fs::remove(Folder.File("config/Default.ini"));
        if (c.saved)
            Folder.Write("config/Default.ini", std::string("[Text]\nLanguage=") + c.saved + "\n");
        Start();
        EXPECT_EQ(SettingsRecord.Language, c.language);
        form.reset();
    }
    // Saved at exit, the language found the first time is kept whatever the locale says next.
    ::setenv("LANG", "de_DE.UTF-8", 1);
    fs::remove(Folder.File("config/Default.ini"));
    Start();
    form.reset();
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    Start();
    EXPECT_EQ(SettingsRecord.Language, "German");
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(variable);
}

} // namespace
} // namespace velmor

// The window needs a QApplication that ends before the program's static objects do.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    velmor::InitEngineTables();
    velmor::LoadOpeningBook();
    return RUN_ALL_TESTS();
}
