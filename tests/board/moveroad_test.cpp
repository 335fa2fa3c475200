// A move made on the board, by drag, by two clicks or with the keyboard cursor, is the same
// move to the game as the move typed: the same record, the same position and pieces shown.
#include "tests/board/boardfixture.h"

#include <QPlainTextEdit>
#include <functional>

namespace velmor::testing {
namespace {

class BoardMoveRoad : public BoardTest {
protected:
    // What a gesture leaves behind, from a fresh window on the position.
    struct TOutcome {
        std::vector<TMoveInfo> Moves;
        std::string Position;
        std::vector<int> Sprites;
        int CurrentPly = 0;
    };
    TOutcome Play(const std::string& fen, const std::function<void()>& gesture) {
        MakeBoard(fen);
        TwoPlayer();
        gesture();
        TOutcome outcome;
        for (const TGameEntry& entry : Form->Model().Record().GameEntries)
            outcome.Moves.push_back(entry.Move);
        outcome.Position = Form->Model().PositionFEN();
        for (uint8_t rank = 1; rank <= 8; ++rank)
            for (uint8_t file = 1; file <= 8; ++file)
                outcome.Sprites.push_back(SpriteAt({file, rank}));
        outcome.CurrentPly = Form->Model().Record().CurrentPly;
        return outcome;
    }
    void TypeMove(const char* text) {
        Typed = text;
        Trigger("EnterMove1");
    }
};

TEST_F(BoardMoveRoad, DragClickKeysAndTypingRecordTheSameMove) {
    const std::string start;
    const TOutcome typed = Play(start, [&] { TypeMove("e4"); });
    ASSERT_EQ(typed.Moves.size(), 1u);
    const std::pair<const char*, std::function<void()>> gestures[] = {
        {"drag", [&] { DragWithMouse("e2", "e4"); }},
        {"clicks",
         [&] {
             ClickAt("e2");
             ClickAt("e4");
         }},
        {"keys",
         [&] {
             Board->setFocus();
             for (Qt::Key key :
                  {Qt::Key_Space, Qt::Key_Space, Qt::Key_Up, Qt::Key_Up, Qt::Key_Space})
                 QTest::keyClick(Board, key);
         }},
    };
    for (const auto& [name, gesture] : gestures) {
        const TOutcome board = Play(start, gesture);
        EXPECT_EQ(board.Moves, typed.Moves) << name;
        EXPECT_EQ(board.Position, typed.Position) << name;
        EXPECT_EQ(board.Sprites, typed.Sprites) << name;
        EXPECT_EQ(board.CurrentPly, typed.CurrentPly) << name;
    }
}

TEST_F(BoardMoveRoad, ADroppedPromotionTakesThePieceChosen) {
    const std::string fen = "4k3/P7/8/8/8/8/8/4K3 w - - 0 1";
    PromotionAnswer = Knight;
    const TOutcome board = Play(fen, [&] { DragWithMouse("a7", "a8"); });
    EXPECT_EQ(PromotionAsked, 1);
    const TOutcome typed = Play(fen, [&] { TypeMove("a8=N"); });
    ASSERT_EQ(board.Moves.size(), 1u);
    EXPECT_EQ(board.Moves, typed.Moves);
    EXPECT_EQ(SpriteAt("a8"), PieceCode(White, Knight));
    EXPECT_EQ(board.Sprites, typed.Sprites);
}

TEST_F(BoardMoveRoad, ACommentTypedInTheMemoLandsOnThePlyItWasTypedFor) {
    MakeBoard();
    TwoPlayer();
    QPlainTextEdit* memo = Form->Status().CommentMemo;
    auto type = [&](const char* text) {
        // Typed as the memo's editing takes it; the keys themselves are the memo's own.
        Trigger("Comment1");
        memo->moveCursor(QTextCursor::End);
        memo->insertPlainText(QString::fromUtf8(text));
    };
    type("before the game");
    DragWithMouse("e2", "e4");
    type("the king's pawn");
    ClickAt("e7");
    ClickAt("e5");
    ASSERT_EQ(Moves(), 2);
    EXPECT_EQ(Form->Model().Record().GameComment, "before the game");
    EXPECT_EQ(Form->Model().Record().GameEntries[0].Comment, "the king's pawn");
    EXPECT_EQ(Form->Model().Record().GameEntries[1].Comment, "");
    // A take-back stores it too, on the ply taken back.
    type("answered in kind");
    Trigger("Undo1");
    ASSERT_EQ(Moves(), 1);
    EXPECT_EQ(Form->Model().Record().GameEntries[1].Comment, "answered in kind");
    EXPECT_EQ(memo->toPlainText().toStdString(), "the king's pawn");
}

} // namespace
} // namespace velmor::testing
