// Damaged and hostile game files opened in the window: a position that cannot be played
// never replaces the game, a file full of bad records shows one box and a count, a huge word
// is cut in its box, and a header followed by rubbish says what it skipped.
#include "tests/platform/tempfolder.h"
#include "tests/window/fixture.h"

#include <QApplication>
#include <QClipboard>
#include <filesystem>
#include <fstream>
#include <random>

namespace velmor {
namespace {

class BadFilesTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        Open();
    }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = folder.File(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::string Moves() const {
        std::string moves;
        const GameRecord& record = form->Model().Record();
        for (int ply = record.FirstPly; ply < record.EndPly; ++ply)
            moves += (moves.empty() ? "" : " ") + PlyText(record, nmStandard, ply);
        return moves;
    }

    testing::TempFolder folder;
};

std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Every way a position comes in, given one that cannot be played: the game in progress, its
// name and the engine's position stay, so the next move is played from there.
TEST_F(BadFilesTest, ARefusedPositionLeavesTheGameAsItWas) {
    const std::string kings(64, 'K');
    std::string placement;
    for (int rank = 0; rank < 8; ++rank) placement += (rank ? "/" : "") + kings.substr(0, 8);
    const std::string noWhiteKing = "4k3/8/8/8/8/8/8/8 w - - 0 1";
    const std::string threeKings = "8/8/8/8/8/8/8/KkK5 w - - 0 1";
    struct Case {
        const char* Name;
        std::string Text;
    };
    const std::vector<Case> files = {
        {"kings.fen", placement + " w - - 0 1\n"},
        {"three.fen", threeKings + "\n"},
        {"nowhite.epd", "4k3/8/8/8/8/8/8/8 w - - hmvc 0;\n"},
        {"setup.pgn", "[Event \"x\"]\n[White \"Intruder\"]\n[SetUp \"1\"]\n[FEN \"" + noWhiteKing +
                          "\"]\n\nKd7 *\n"},
        {"setup.vmr", "[Velmor Game]\nWhite: Intruder\n[Board]\nBK e8\n[Moves]\n1. Ke8-d7\n"},
        {"pieces.chs", "WHITE TO PLAY\nBK E8\nBQ D8\n"},
    };
    SettingsRecord.OpenToEnd = true;
    SettingsRecord.FastOpen = true;
    form->TwoPlayer1Click();
    ASSERT_TRUE(form->EnterMove("e4"));
    ASSERT_TRUE(form->EnterMove("e5"));
    const std::string fen = form->Model().PositionFEN();
    const std::string name = form->FileCommands().GameFileName();
    const std::string white = form->PlayerName(White);
    auto expectUnchanged = [&](const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(Shown(MessageText(1001)));
        EXPECT_EQ(Moves(), "e4 e5");
        EXPECT_EQ(form->Model().PositionFEN(), fen);
        EXPECT_EQ(form->FileCommands().GameFileName(), name);
        EXPECT_EQ(form->PlayerName(White), white);
        boxes.Shown.clear();
    };
    for (const Case& file : files) {
        form->FileCommands().LoadGame(Write(file.Name, file.Text));
        expectUnchanged(file.Name);
    }
    QApplication::clipboard()->setText(QString::fromStdString(files[3].Text));
    form->FileCommands().PasteGame();
    expectUnchanged("paste");
    for (const std::string& typed : {placement + " w - - 0 1", threeKings, noWhiteKing}) {
        form->EnterFENPosition(typed);
        expectUnchanged("Enter Position " + typed);
    }
    // The engine still holds the game's position.
    EXPECT_TRUE(form->EnterMove("Nf3"));
    EXPECT_EQ(Moves(), "e4 e5 Nf3");
}

// A megabyte of rubbish after an old header: one box for the first bad record and one that
// counts the rest, for both byte-record formats and for a position file.
TEST_F(BadFilesTest, ADamagedOldFileShowsOneBoxAndACount) {
    const std::string rubbish = RandomBytes(1 << 20, 3);
    std::string lines;
    for (size_t i = 0; i < rubbish.size(); i += 6) lines += "Z" + std::to_string(i) + "\n";
    struct Case {
        const char* Name;
        std::string Bytes;
        int First;
    };
    const Case cases[] = {
        {"old0.dat", "Borland Pascal Chess saved game" + std::string(11, ' ') + rubbish, 1007},
        {"old1.dat", "Vel-Mor!" + std::string(137, ' ') + rubbish, 1007},
        {"damaged.chs", "WHITE TO PLAY\nWK E1\nBK E8\n" + lines, 1006},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        boxes.Shown.clear();
        form->FileCommands().LoadGame(Write(c.Name, c.Bytes));
        ASSERT_EQ(boxes.Shown.size(), 2u);
        EXPECT_EQ(boxes.Shown[0].Text, MessageText(c.First));
        const std::string& summary = boxes.Shown[1].Text;
        EXPECT_NE(summary.find("more records were skipped"), std::string::npos) << summary;
        EXPECT_NE(summary.find_first_of("123456789"), std::string::npos) << summary;
    }
}

// A word of megabytes where a move should be: its box shows the start of it, cut.
TEST_F(BadFilesTest, AHugeBadMoveIsCutInItsBox) {
    const std::string word(4 << 20, 'N');
    form->FileCommands().LoadGame(Write("huge.pgn", "[Event \"x\"]\n\n1.e4 e5 " + word + " *\n"));
    EXPECT_EQ(Moves(), "e4 e5");
    ASSERT_EQ(boxes.Shown.size(), 1u);
    const std::string& text = boxes.Shown[0].Text;
    EXPECT_LT(text.size(), MessageText(1014).size() + 100);
    EXPECT_NE(text.find(word.substr(0, 80) + "\u2026"), std::string::npos);
}

// A header with rubbish after it: the game loads empty, and a box names what was skipped.
TEST_F(BadFilesTest, AHeaderFollowedByRubbishSaysWhatItSkipped) {
    const char* rubbish = "qz7 xx!! wpq\n%%#@ zz\n";
    for (const char* header : {"[Event \"x\"]\n", "[Velmor Game]\n"}) {
        SCOPED_TRACE(header);
        boxes.Shown.clear();
        form->FileCommands().LoadGame(Write("rubbish.txt.pgn", std::string(header) + rubbish));
        EXPECT_EQ(Moves(), "");
        ASSERT_FALSE(boxes.Shown.empty());
        EXPECT_NE(boxes.Shown[0].Text.find("qz7"), std::string::npos) << boxes.Shown[0].Text;
    }
}

} // namespace
} // namespace velmor
