// The file commands on their own: a game model with settings of its own, a clipboard of the
// test's, scripted message boxes and dialogs answered by the test, and no window. Every game
// that comes in is compared with the same moves played from the start on a model of the
// test's.
#include "window/filecommands.h"

#include "dialogs/selectdlg.h"
#include "gamefiles/fen.h"
#include "notation/movelist.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "tests/platform/tempfolder.h"

#include <QCheckBox>
#include <QDialog>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmor {
namespace {

std::string Fixture(const std::string& name) {
    return std::string(VELMOR_TEST_DATA_DIR) + "/" + name;
}

std::string ReadAll(const std::string& path) {
    std::string bytes;
    ReadFileBytes(path, bytes);
    return bytes;
}

// The games of tests/data/library.pgn, as moves played from their start.
const char* const BlitzMoves[] = {"e4", "e5", "Bc4", "Nc6", "Qh5", "Nf6", "Qxf7#"};
const char* const StudyStart = "4k3/8/4K3/4P3/8/8/8/8 b - - 0 30";
const char* const StudyMoves[] = {"Kf8", "Kd7", "Kf7", "e6+", "Kf6"};

class TTestClipboard : public ClipboardAccess {
public:
    bool GetText(std::string& text) override {
        if (Text.empty()) return false;
        text = Text;
        return true;
    }
    void SetText(const std::string& text) override { Text = text; }
    std::string Text;
};

// A model of the test's own settings, quiet, without the opening book.
void Prepare(TSettingsRecord& settings, TGameModel& model) {
    ResetSettings(settings);
    settings.UseOpeningLib = false;
    settings.OpenToEnd = true;
    settings.FastOpen = true;
    model.Start();
}

class FileCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { Prepare(settings, model); }
    void TearDown() override { GameText::SetClipboard(nullptr); }

    // The dialogs: the select dialog picks `pick` (-1 cancels).
    int Answer(QDialog& dialog) {
        if (auto* select = dynamic_cast<TSelectDlg*>(&dialog)) {
            ++selects;
            if (pick < 0) return QDialog::Rejected;
            select->Select(pick);
            return QDialog::Accepted;
        }
        return QDialog::Rejected;
    }

    TFileWindow Window() {
        TFileWindow window;
        window.RunDialog = [this](QDialog& dialog) { return Answer(dialog); };
        window.OkToClose = [] { return true; };
        window.Clipboard = &clipboard;
        window.GameNamed = [this](const std::string& name) { named.push_back(name); };
        return window;
    }

    // The moves of a model's game in standard notation, and where they lead.
    static std::string Moves(const TGameModel& game) {
        std::string moves;
        const GameRecord& record = game.Record();
        for (int ply = record.FirstPly; ply < record.EndPly; ++ply)
            moves += (moves.empty() ? "" : " ") + PlyText(record, nmStandard, ply);
        return moves + " / " + game.PositionFEN();
    }
    // The same moves played from the start (or the position given) on a fresh model.
    template <size_t N>
    std::string Replayed(const char* const (&moves)[N], const std::string& start = {}) {
        TSettingsRecord own;
        TGameModel replay{own};
        Prepare(own, replay);
        if (!start.empty()) {
            PositionText position = StandardPosition();
            FENBoard(start, position);
            replay.Restart(position.FirstPly);
            EXPECT_TRUE(replay.InitGame(&position.Board, &position.Info, true));
        }
        replay.SetGameMode(gmQuiet);
        for (const char* move : moves)
            EXPECT_EQ(replay.EnterMoveText(move), TEntryResult::erEntered) << move;
        return Moves(replay);
    }
    template <size_t N> void Play(const char* const (&moves)[N]) {
        model.SetGameMode(gmQuiet);
        for (const char* move : moves)
            ASSERT_EQ(model.EnterMoveText(move), TEntryResult::erEntered) << move;
    }
    std::string Library() const {
        return folder.Write("library.pgn", ReadAll(Fixture("library.pgn")));
    }

    TSettingsRecord settings;
    TGameModel model{settings};
    TTestClipboard clipboard;
    int pick = 0;
    int selects = 0;
    std::vector<std::string> named;
    TFileCommands commands{model, settings, Window()};
    testing::TempFolder folder;
    ScriptedMessageBoxes boxes;
    ScopedMessageBoxBackend scope{boxes};
};

TEST_F(FileCommandsTest, AGameIsPickedOutOfALibraryAndNamedAfterIt) {
    const std::string library = Library();
    pick = 2;
    commands.LoadGame(library);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(Moves(model), Replayed(BlitzMoves));
    EXPECT_EQ(commands.GameFileName(), library);
    EXPECT_EQ(commands.GameExt(), ".PGN");
    EXPECT_EQ(commands.LibraryGameFile(), library);
    EXPECT_EQ(named, std::vector<std::string>{library});
    // A cancelled pick leaves the game and its name as they were.
    pick = -1;
    commands.LoadGame(Fixture("library.pgn"));
    EXPECT_EQ(Moves(model), Replayed(BlitzMoves));
    EXPECT_EQ(commands.GameFileName(), library);
    EXPECT_TRUE(boxes.Shown.empty());
}

TEST_F(FileCommandsTest, ASavedGameOpensAgainAsItWasPlayed) {
    const struct {
        const char* Name;
        bool KeepsMoves;
    } cases[] = {{"game.pgn", true}, {"game.vmr", true}, {"game.fen", false}};
    Play(BlitzMoves);
    const std::string played = Moves(model);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(commands.SaveGame(folder.File(c.Name)));
        EXPECT_FALSE(model.GameModified());
        EXPECT_EQ(commands.GameFileName(), folder.File(c.Name));
        TSettingsRecord own;
        TGameModel reader{own};
        Prepare(own, reader);
        TFileCommands opened{reader, own, Window()};
        opened.LoadGame(folder.File(c.Name));
        if (c.KeepsMoves)
            EXPECT_EQ(Moves(reader), played);
        else
            EXPECT_EQ(reader.PositionFEN(), model.PositionFEN());
    }
    EXPECT_TRUE(boxes.Shown.empty());
}

TEST_F(FileCommandsTest, PasteGameReadsTheClipboardItWasGiven) {
    // An empty clipboard changes nothing.
    commands.PasteGame();
    EXPECT_EQ(model.Record().EndPly, model.Record().FirstPly);
    const std::string library = ReadAll(Fixture("library.pgn"));
    clipboard.Text = library.substr(library.find("[Event \"Endgame study\"]"));
    pick = 0;
    commands.PasteGame();
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(Moves(model), Replayed(StudyMoves, StudyStart));
    EXPECT_EQ(commands.GameFileName(), "");
    EXPECT_EQ(commands.LibraryGameFile(), "");
    // Copy Game puts the game back on the same clipboard, and Copy Position its position.
    clipboard.Text.clear();
    commands.CopyGame();
    EXPECT_NE(clipboard.Text.find("31. Kd7"), std::string::npos) << clipboard.Text;
    commands.CopyPosition();
    EXPECT_EQ(clipboard.Text, model.PositionFEN());
}

TEST_F(FileCommandsTest, SavingALibraryGameReplacesOnlyThatGame) {
    const std::string library = Library();
    const std::string before = ReadAll(library);
    pick = 1;
    commands.LoadGame(library);
    model.Info()[giEvent] = "Endgame lesson";
    // Replace, then keep the other games of the file.
    boxes.QueueAnswer(mrRetry);
    boxes.QueueAnswer(mrYes);
    commands.Save();
    ASSERT_EQ(boxes.Shown.size(), 2u);
    const std::string after = ReadAll(library);
    const size_t study = before.find("[Event \"Endgame study\"]");
    const size_t blitz = before.find("[Event \"Blitz\"]");
    EXPECT_EQ(after.substr(0, study), before.substr(0, study));
    EXPECT_EQ(after.substr(after.find("[Event \"Blitz\"]")), before.substr(blitz));
    EXPECT_NE(after.find("[Event \"Endgame lesson\"]"), std::string::npos);
    // The saved game reads back as the study, under its new event.
    TSettingsRecord own;
    TGameModel reader{own};
    Prepare(own, reader);
    TFileCommands opened{reader, own, Window()};
    opened.LoadGame(library);
    EXPECT_EQ(Moves(reader), Replayed(StudyMoves, StudyStart));
    EXPECT_EQ(reader.Info()[giEvent], "Endgame lesson");
}

TEST_F(FileCommandsTest, ARefusedSaveIsReportedAndLeavesTheGameUnsaved) {
    Play(BlitzMoves);
    const std::string missing = folder.File("missing/game.pgn");
    for (const std::string& path : {folder.Path, missing}) {
        SCOPED_TRACE(path);
        boxes.Shown.clear();
        EXPECT_FALSE(commands.SaveGame(path));
        ASSERT_EQ(boxes.Shown.size(), 1u);
        EXPECT_EQ(boxes.Shown[0].Kind, mtError);
        EXPECT_TRUE(model.GameModified());
        // The game keeps the name it had: Save must not aim at the file that failed.
        EXPECT_EQ(commands.GameFileName(), "");
    }
    EXPECT_FALSE(FileExists(missing));
}

} // namespace
} // namespace velmor
