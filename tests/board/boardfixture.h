// The world of one board test: the program's data files from the build, the English texts,
// default settings, scripted message boxes, an engine-backed controller and a laid-out board.
#pragma once

#include "board/chessboard.h"
#include "board/dragdrop.h"
#include "board/tags.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "settings/language.h"
#include "settings/settingsrecord.h"
#include "tests/board/testhost.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace velmor::testing {

// The build's folder of binaries and data files.
inline std::string BinFolder() {
    return std::string(VELMOR_BIN_DIR) + "/";
}

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramFolderForTesting(BinFolder());
        SetAssociatedFolderForTesting(BinFolder() + "none/");
        ResetSettings(SettingsRecord);
        SettingsRecord.Language = "English";
        OpenLanguageFile();
        // Fixed sizes and no pauses, so positions are easy to work out.
        SettingsRecord.SquareSize = 40;
        SettingsRecord.EdgeSize = 16;
        SettingsRecord.ShowPlayers = false;
        SettingsRecord.MoveSpeed = 1;
        SettingsRecord.ScalePieces = true;
        SettingsRecord.Texture = 0;
    }
    void TearDown() override {
        Board.reset();
        CloseLanguageFile();
        SetProgramFolderForTesting({});
        SetAssociatedFolderForTesting({});
    }
    // A laid-out board on a position (empty: the standard one).
    TChessBoard& MakeBoard(const std::string& fen = "") {
        Host.SetPosition(fen);
        Board = std::make_unique<TChessBoard>(Host);
        Host.View = Board.get();
        Board->RedrawBackground();
        Board->LayoutBoard();
        Board->show();
        return *Board;
    }
    // A tray with nothing in it, as at the start of a game from any position.
    void EmptyTray() {
        Board->Taken().Clear();
        Board->RedrawTaken(false);
    }
    static SquarePair Sq(const char* name) {
        return {uint8_t(name[0] - 'a' + 1), uint8_t(name[1] - '0')};
    }
    // The piece code on a square as the sprites show it; -1 for none.
    int SpriteAt(const char* square) const {
        TTransparentImage* sprite = Board->PieceAt(Sq(square));
        return sprite ? (sprite->Tag & 15) : -1;
    }
    // Panel point at the centre of a square.
    QPoint Centre(const char* square) const {
        const TSettingsRecord& s = SettingsRecord;
        SquarePair q = Sq(square);
        return {SquareLeft(s, q.File) + s.SquareSize / 2, SquareTop(s, q.Rank) + s.SquareSize / 2};
    }
    // A real mouse drag from one square to another: press on the sprite, move, release.
    void DragWithMouse(const char* from, const char* to) {
        TTransparentImage* sprite = Board->PieceAt(Sq(from));
        ASSERT_NE(sprite, nullptr) << from;
        QPoint start = Centre(from) - sprite->pos();
        QTest::mousePress(sprite, Qt::LeftButton, {}, start);
        QTest::mouseMove(Board.get(), Centre(to));
        QTest::mouseRelease(Board.get(), Qt::LeftButton, {}, Centre(to));
    }
    // A click at the centre of a square, on whatever control lies on top there.
    void ClickAt(const char* square) {
        QPoint p = Centre(square);
        QWidget* target = Board->childAt(p);
        if (!target) target = Board.get();
        QPoint local = target->mapFrom(Board.get(), p);
        QTest::mousePress(target, Qt::LeftButton, {}, local);
        QTest::mouseRelease(target, Qt::LeftButton, {}, local);
    }
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& r : Boxes.Shown) texts.push_back(r.Text);
        return texts;
    }

    ScriptedMessageBoxes Boxes;
    ScopedMessageBoxBackend Scope{Boxes};
    TTestHost Host;
    std::unique_ptr<TChessBoard> Board;
};

} // namespace velmor::testing
