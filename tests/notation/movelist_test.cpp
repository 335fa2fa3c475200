// The game record as text: the state and result of the position shown, the ply texts, the
// move line and the move list cells.
#include "movefixtures.h"
#include "notation/movelist.h"
#include "notation/notationsettings.h"
#include "tests/settings/settingsfixture.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

using namespace velmor::testing;

// Builds game records by hand and checks the text they turn into. A ply counts half-moves from
// zero with White on even numbers, so the number given to Clear fixes which side makes the first
// entry and which number it carries. Each entry then takes the next ply, and the text functions
// find it by ply or by row and column. Tests that depend on the notation setting or on message
// words run on the MoveListText fixture, while the others pass the notation themselves and need no
// settings. Ambiguity is cleared here because no legal-move list exists to work it out from.
TMoveInfo Plain(TMoveInfo m, uint8_t state = gsNormal) {
    m.Ambiguity = AmbiguityNone;
    m.State = state;
    return m;
}

// A game set up with Black to move: 1... e5 2. Nf3 Nc6.
GameRecord BlackFirstGame() {
    GameRecord record;
    // Starting at ply 1 makes the first entry Black's, so the three entries take plies 1, 2 and 3.
    record.Clear(1);
    record.AddEntry(Plain(Mv(Pawn, "e7", "e5")));
    record.AddEntry(Plain(Mv(Knight, "g1", "f3")));
    record.AddEntry(Plain(Mv(Knight, "b8", "c6")));
    return record;
}

// The settings at their defaults (long algebraic) and a language file of our own.
class MoveListText : public SettingsTest {
protected:
    void SetUp() override {
        // The override replaces the base SetUp, so the base has to be called by hand.
        SettingsTest::SetUp();
        UseLanguage("[Messages]\n2011=takes in passing\n2012=castles short\n"
                    "2013=castles long\n2014=becomes a %s\n2008=knight\n");
    }
};

TEST_F(MoveListText, GameStartingWithBlack) {
    const GameRecord record = BlackFirstGame();
    // MoveListCellText takes no notation and follows the setting, so the expected texts are made
    // with the same mode.
    const NotationMode mode = NotationSetting();
    EXPECT_EQ(mode, nmLongAlgebraic);
    ASSERT_EQ(MoveListRowCount(record), 3);
    const std::string e5 = MoveText(mode, record.GameEntries[0].Move, Black);
    const std::string nf3 = MoveText(mode, record.GameEntries[1].Move, White);
    const std::string nc6 = MoveText(mode, record.GameEntries[2].Move, Black);
    // Row 0 has a blank White cell because Black began. Row 2 holds only its number: after ply 3
    // it is White's turn at move 3.
    const char* expected[3][3] = {
        {"1.", "", e5.c_str()}, {"2.", nf3.c_str(), nc6.c_str()}, {"3.", "", ""}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(MoveListCellText(record, row, column, false), expected[row][column])
                << row << "," << column;
    // The column form is right-aligned but right-trimmed.
    const std::string padded = PaddedMoveText(mode, record.GameEntries[0].Move, Black);
    EXPECT_EQ(MoveListCellText(record, 0, 2, true),
              padded.substr(0, padded.find_last_not_of(' ') + 1));
    // A different first character shows that the leading blanks survived and only the trailing
    // ones were cut.
    EXPECT_NE(MoveListCellText(record, 0, 2, true).front(), e5.front());
}

TEST_F(MoveListText, MoveLineNumbersAndWords) {
    GameRecord record = BlackFirstGame();
    record.CurrentPly = 1;
    // The move number is ply / 2 + 1, followed by three dots for Black: ply 1 gives "1...", ply 2
    // gives "2." and ply 3 gives "2...".
    EXPECT_EQ(MoveListLine(record, nmLongAlgebraic), "1... e7-e5  ");
    record.CurrentPly = 2;
    EXPECT_EQ(MoveListLine(record, nmLongAlgebraic), "2. Ng1-f3  ");
    record.CurrentPly = 0;
    // Ply 0 lies before the first entry of this game, so the line is empty.
    EXPECT_EQ(MoveListLine(record, nmLongAlgebraic), "");
    record.CurrentPly = 3;
    EXPECT_EQ(MoveListLine(record, nmStandard), "2... Nc6  ");

    GameRecord special;
    // Ply 22 is White's, and 22 / 2 + 1 = 12, so the four entries read 12., 12..., 13. and 13...
    special.Clear(22);
    special.AddEntry(Plain(Mv(King, "e1", "g1", 0, SpecialCastling)));
    special.AddEntry(Plain(Mv(King, "e8", "c8", 0, SpecialCastling), gsCheck));
    TMoveInfo enPassant = Plain(Mv(Pawn, "e5", "d6", 0, SpecialEnPassant));
    // The file letter in "exd6" comes from this field, which Plain had cleared.
    enPassant.Ambiguity = AmbiguityFile;
    special.AddEntry(enPassant);
    // A promotion stores the new piece, so the knight here supplies both "=N" and the word put
    // into message 2014.
    special.AddEntry(Plain(Mv(Knight, "c2", "c1", 0, SpecialPromotion)));
    const char* expected[] = {"12. O-O  castles short ", "12... O-O-O+  castles long ",
                              "13. exd6  takes in passing ", "13... c1=N  becomes a knight "};
    for (int i = 0; i < 4; ++i) {
        special.CurrentPly = 22 + i;
        EXPECT_EQ(MoveListLine(special, nmStandard), expected[i]) << i;
    }
}

TEST(MoveList, ResultCellAfterTheLastEntry) {
    GameRecord record = BlackFirstGame();
    // In progress: nothing after the last move.
    EXPECT_EQ(PlyText(record, nmStandard, 4), "");
    // Plies outside the record, before its first entry or past the result cell, give empty text
    // rather than an error.
    EXPECT_EQ(PlyText(record, nmStandard, 0), "");
    EXPECT_EQ(PlyText(record, nmStandard, 5), "");

    // The mating move becomes ply 4, which moves the result cell on to ply 5.
    record.AddEntry(Plain(Mv(Queen, "d1", "h5"), gsCheckmate));
    record.Winner = White;
    EXPECT_EQ(PlyText(record, nmLongAlgebraic, 4), "Qd1-h5*");
    EXPECT_EQ(PlyText(record, nmLongAlgebraic, 5), "1-0");
    // Padding applies to moves only; the score comes back without blanks.
    EXPECT_EQ(PaddedPlyText(record, nmLongAlgebraic, 5), "1-0");

    GameRecord resigned = BlackFirstGame();
    resigned.AddEntry(ResignationEntry());
    resigned.Winner = Black;
    // The resignation takes White's turn at ply 4 and already tells how the game ended, so the
    // cell after it stays empty.
    EXPECT_EQ(PlyText(resigned, nmLongAlgebraic, 4), "Resigns");
    EXPECT_EQ(PlyText(resigned, nmLongAlgebraic, 5), "");
}

TEST(MoveList, ResultTokens) {
    struct ResultCase {
        uint8_t State;
        const char* Mode0;
        const char* Mode1;
        const char* Mode2;
    };
    const ResultCase cases[] = {
        {gsCheckmate, "0-1", "0-1", "0-1"},
        {gsTimeForfeit, "0-1", "0-1", "0-1"},
        {gsLost, "", "0-1", ""},
        {gsDrawAgreed, "", "1/2-1/2", ""},
        {gsStalemate, "1/2-1/2", "1/2-1/2", "1/2-1/2"},
        {gsFiftyMoves, "1/2-1/2", "1/2-1/2", "1/2-1/2"},
        {gsRepetition, "1/2-1/2", "1/2-1/2", "1/2-1/2"},
        {gsNoMaterial, "1/2-1/2", "1/2-1/2", "1/2-1/2"},
        {gsNormal, "", "*", "*"},
        {gsCheck, "", "*", "*"},
        {gsMateAnnounced, "", "*", "*"},
    };
    // The last argument is the winner. White made the only move, yet passing Black gives "0-1" for
    // mate and for time. Draws ignore it, and an unfinished game gives "*" except in standard
    // notation, where it gives nothing.
    for (const ResultCase& c : cases) {
        GameRecord record;
        record.Clear(0);
        record.AddEntry(Plain(Mv(Pawn, "e2", "e4"), c.State));
        EXPECT_EQ(ResultText(record, nmStandard, Black), c.Mode0) << int(c.State);
        EXPECT_EQ(ResultText(record, nmLongAlgebraic, Black), c.Mode1) << int(c.State);
        EXPECT_EQ(ResultText(record, nmComputer, Black), c.Mode2) << int(c.State);
    }
}

TEST(MoveList, CurrentGameStateAndTheTimeLimit) {
    GameRecord record;
    record.Clear(0);
    // With no entries yet, the state comes from CurrentInfo; once a move is added, its own state
    // counts.
    record.CurrentInfo.State = gsStalemate;
    EXPECT_EQ(CurrentGameState(record).State, gsStalemate);
    EXPECT_EQ(ResultText(record, nmStandard, White), "1/2-1/2");

    TMoveInfo announced = Plain(Mv(Queen, "d1", "h5"), gsMateAnnounced);
    announced.MateIn = 3;
    record.AddEntry(announced);
    EXPECT_EQ(CurrentGameState(record).State, gsMateAnnounced);
    EXPECT_EQ(CurrentGameState(record).MateIn, 3);

    bool expired = true;
    // The callback holds a reference to the flag, so flipping the flag changes the next answer
    // without touching the record. The forfeit is worked out at each query and not stored, which
    // is why the announced mate returns below.
    record.TimeExpired = [&] { return expired; };
    EXPECT_EQ(CurrentGameState(record).State, gsTimeForfeit);
    EXPECT_EQ(ResultText(record, nmStandard, Black), "0-1");
    expired = false;
    EXPECT_EQ(CurrentGameState(record).State, gsMateAnnounced);

    // A decided game is not lost on time afterwards.
    expired = true;
    record.AddEntry(Plain(Mv(Queen, "h5", "f7"), gsCheckmate));
    EXPECT_EQ(CurrentGameState(record).State, gsCheckmate);
}

} // namespace
} // namespace velmor
