// Moves made on the board and typed moves take one road through the model: the same record
// and the same events; a move the position shown does not have is refused from its list.
#include "tests/game/modelfixture.h"

#include "gamefiles/gameinfo.h"
#include "notation/openings.h"

#include <algorithm>

namespace velmor {
namespace {

// Every event the model tells, in order, each by name.
struct TEventLog : TGameListener {
    void ModeChanged() override { Add("ModeChanged"); }
    void PositionReset() override { Add("PositionReset"); }
    void RecordChanged() override { Add("RecordChanged"); }
    void CurrentPlyChanged() override { Add("CurrentPlyChanged"); }
    // The squares go into the entry, so comparing two logs also compares which move was shown, not
    // just that one was.
    void ShowMove(const TMoveInfo& move) override { Add("ShowMove " + CoordinateText(move)); }
    // The second argument is left out of the entry: two retractions that differ only there log the
    // same.
    void ShowRetraction(const TMoveInfo& move, uint8_t) override {
        Add("ShowRetraction " + CoordinateText(move));
    }
    void RefreshPieces() override { Add("RefreshPieces"); }
    void ShowHint() override { Add("ShowHint"); }
    void ThinkingStarted() override { Add("ThinkingStarted"); }
    void BusyEnded() override { Add("BusyEnded"); }
    void StopEnabled(bool enabled) override { Add(enabled ? "Stop on" : "Stop off"); }
    void ClocksChanged() override { Add("ClocksChanged"); }
    void FreezeChanged(bool frozen) override { Add(frozen ? "Frozen" : "Thawed"); }
    // Of the report only the move line is kept, so two logs can agree while other parts of their
    // reports differ.
    void Reported(const TGameReport& report) override { Add("Reported " + report.MoveLine); }
    void Error(int number, const std::string&) override { Add("Error " + std::to_string(number)); }
    void NewMoveRecorded() override { Add("NewMoveRecorded"); }
    void OpeningChanged() override { Add("OpeningChanged"); }
    void CheckBoard() override { Add("CheckBoard"); }
    void Activated() override { Add("Activated"); }
    void Add(const std::string& event) { Events.push_back(event); }
    std::vector<std::string> Events;
};

// Squares are two characters, a lower-case file and a rank, turned into numbers from 1 and not
// checked: "a7" gives file 1, rank 7. The moving piece is not named; Piece carries the promotion
// choice alone, and 0 means no choice.
TMoveInfo BoardMove(const char* from, const char* to, uint8_t promotion = 0) {
    TMoveInfo move;
    move.Piece = promotion;
    move.FromFile = uint8_t(from[0] - 'a' + 1);
    move.FromRank = uint8_t(from[1] - '0');
    move.ToFile = uint8_t(to[0] - 'a' + 1);
    move.ToRank = uint8_t(to[1] - '0');
    return move;
}

class MoveRoad : public ModelTest {
protected:
    // What one move leaves: the events told, the record's moves and the position after it.
    struct TOutcome {
        std::vector<std::string> Events;
        std::vector<TMoveInfo> Moves;
        std::string Position;
    };
    // Sets up the position afresh, makes one move through the callable and gathers what it left.
    // The log is attached only after the set-up and the change of play, so their events stay out
    // of the comparison.
    template <typename Enter> TOutcome Play(const std::string& fen, Enter enter) {
        StartFrom(fen);
        model.SetGamePlay(plTwoPlayer);
        TEventLog log;
        model.SetListener(&log);
        // EXPECT rather than ASSERT, since this function returns a value and a fatal assertion
        // needs a void one. After a failure the outcome is still returned, and the caller's check
        // of the move count stops there.
        EXPECT_EQ(enter(), TEntryResult::erEntered);
        // The log is a local of this call, so the fixture's listener is put back before the log is
        // destroyed.
        model.SetListener(&heard);
        TOutcome outcome{log.Events, {}, model.PositionFEN()};
        for (const TGameEntry& entry : model.Record().GameEntries)
            outcome.Moves.push_back(entry.Move);
        return outcome;
    }
};

TEST_F(MoveRoad, ABoardMoveLeavesWhatTheSameMoveTypedLeaves) {
    // On the board, castling is the king's own step, e1 to c1, and taking en passant is the pawn's
    // step to the empty square d6. A promotion has to bring its piece along.
    const struct {
        const char* fen;
        const char* typed;
        TMoveInfo board;
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e4", BoardMove("e2", "e4")},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "O-O-O", BoardMove("e1", "c1")},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "exd6", BoardMove("e5", "d6")},
        {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a8=N", BoardMove("a7", "a8", Knight)},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "Rxa8", BoardMove("a1", "a8")},
    };
    for (const auto& c : cases) {
        const TOutcome typed = Play(c.fen, [&] { return model.EnterMoveText(c.typed); });
        const TOutcome board = Play(c.fen, [&] { return model.EnterBoardMove(c.board); });
        // Without this, two moves that were both refused would leave equal outcomes and pass the
        // comparisons below.
        ASSERT_EQ(typed.Moves.size(), 1u) << c.typed;
        EXPECT_EQ(board.Moves, typed.Moves) << c.typed;
        // The lists are compared entry by entry, so the order and the number of events must agree
        // too. That also carries the count of CheckBoard below over to the board move.
        EXPECT_EQ(board.Events, typed.Events) << c.typed;
        EXPECT_EQ(board.Position, typed.Position) << c.typed;
        // One check of the board a move, on the position read once.
        EXPECT_EQ(std::count(typed.Events.begin(), typed.Events.end(), "CheckBoard"), 1) << c.typed;
    }
}

TEST_F(MoveRoad, AMoveThePositionShownDoesNotHaveIsRefusedUntold) {
    model.SetGamePlay(plTwoPlayer);
    Enter("e4");
    const std::string fen = model.PositionFEN();
    TEventLog log;
    // Attached after e4 is entered, so an empty log at the end speaks for the refused moves alone.
    model.SetListener(&log);
    // Black to move: a white move, a blocked pawn, a knight's wrong jump, an empty square.
    for (const TMoveInfo& move : {BoardMove("d2", "d4"), BoardMove("e7", "e4"),
                                  BoardMove("g8", "g6"), BoardMove("e4", "e5")}) {
        EXPECT_EQ(model.LegalMoveOf(move), nullptr);
        EXPECT_EQ(model.EnterBoardMove(move), TEntryResult::erRefused);
    }
    // Not even an Error is told: the caller learns of the refusal from the result alone.
    EXPECT_TRUE(log.Events.empty());
    EXPECT_EQ(model.PositionFEN(), fen);
    EXPECT_EQ(model.Record().EndPly, 1);
    EXPECT_NE(model.LegalMoveOf(BoardMove("e7", "e5")), nullptr);
    // The knight's jump is sound, but it is White's and Black is to move.
    EXPECT_EQ(model.LegalMoveOf(BoardMove("g1", "f3")), nullptr);
}

TEST_F(MoveRoad, APromotionNeedsItsPiece) {
    StartFrom("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    model.SetGamePlay(plTwoPlayer);
    // A cancelled choice names no piece: four moves fit, so none is played.
    EXPECT_EQ(model.EnterBoardMove(BoardMove("a7", "a8")), TEntryResult::erRefused);
    EXPECT_EQ(model.Record().EndPly, 0);
    EXPECT_EQ(model.EnterBoardMove(BoardMove("a7", "a8", Rook)), TEntryResult::erEntered);
    // FEN starts with the eighth rank: the rook on a8, three empty squares, then the king on e8.
    EXPECT_EQ(model.PositionFEN().substr(0, 3), "R3k");
}

TEST_F(MoveRoad, TheModelNamesTheOpeningAfterEachNewMove) {
    settings.ShowECO = true;
    int loads = 0;
    // The longest line stands first and the shorter ones after it, so the result cannot rest on
    // taking the last line that fits. After e4 e5 both B00 and C20 fit the moves, and C20 is
    // named.
    model.SetOpenings([&] {
        ++loads;
        return OpeningLinesOfText("e2e4 e7e5 g1f3 b8c6 f1b5,C60,Ruy Lopez\n"
                                  "e2e4,B00,King's pawn opening\n"
                                  "e2e4 e7e5,C20,King's pawn game\n"
                                  "d2d4,A40,Queen's pawn\n");
    });
    model.SetGamePlay(plTwoPlayer);
    TEventLog log;
    model.SetListener(&log);
    // No line ends at Nf3 or Nc6, so C20 stays and no change is told; Bb5 completes the C60 line,
    // and a6, which goes past it, keeps that name.
    const struct {
        const char* move;
        const char* code;
        bool changed;
    } steps[] = {{"e4", "B00", true},   {"e5", "C20", true},  {"Nf3", "C20", false},
                 {"Nc6", "C20", false}, {"Bb5", "C60", true}, {"a6", "C60", false}};
    for (const auto& step : steps) {
        // Emptied before each move, so the count below belongs to this step alone.
        log.Events.clear();
        Enter(step.move);
        EXPECT_EQ(model.Info()[giECO], step.code) << step.move;
        const int told = int(std::count(log.Events.begin(), log.Events.end(), "OpeningChanged"));
        EXPECT_EQ(told, step.changed ? 1 : 0) << step.move;
    }
    EXPECT_EQ(model.Info()[giOpening], "Ruy Lopez");
    EXPECT_EQ(loads, 1);
    // A redo is no new move; with the display off nothing is named.
    ASSERT_TRUE(model.UndoMove());
    // The two undos take back a6 and Bb5. The redo then brings back Bb5, the move that told a
    // change when it was new, and leaves Black to move for Nf6.
    ASSERT_TRUE(model.UndoMove());
    log.Events.clear();
    ASSERT_TRUE(model.RedoMove());
    settings.ShowECO = false;
    Enter("Nf6");
    EXPECT_EQ(std::count(log.Events.begin(), log.Events.end(), "OpeningChanged"), 0);
    EXPECT_EQ(model.Info()[giECO], "C60");
    // A new game read quietly names its own opening once, when the reading ends.
    settings.ShowECO = true;
    StartFrom("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    model.SetGameMode(gmQuiet);
    Enter("d4");
    // Empty for two reasons: the new game has dropped the C60 of the game before, and d4, entered
    // in quiet mode, has not been named although A40 fits it.
    EXPECT_EQ(model.Info()[giECO], "");
    model.NameOpening();
    EXPECT_EQ(model.Info()[giOpening], "Queen's pawn");
}

} // namespace
} // namespace velmor
