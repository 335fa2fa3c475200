// The narration: its lines, their order and arguments for real positions (the move lists
// from the rules), the margins of the comparisons on hand-made lists, and the number words.
#include "engine/position.h"
#include "engine/rules.h"
#include "gamefiles/fen.h"
#include "movefixtures.h"
#include "notation/narration.h"
#include "tests/settings/settingsfixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmor {
namespace {

using namespace velmor::testing;
using Lines = std::vector<std::string>;

// Every message shows its arguments, so a line tells which message and what went in.
std::string NarrationLanguage() {
    std::string text = "[Messages]\n2001=White\n2002=Black\n2094=FEN %s\n"
                       "2201=not begun\n2202=over\n2203=level %d\n2204=lead %s %d %s %s\n"
                       "2205=moves even %s %d %s %d\n2206=moves lead %s %d %s %d\n"
                       "2207=squares even %s %d %s %d\n2208=squares lead %s %d %s %d\n"
                       "2209=centre even\n2210=centre %s\n2211=castle both %s\n"
                       "2212=castle king %s\n2213=castle queen %s\n2214=ep %s %s\n"
                       "2140=many\n1115=lead one %s %s\n1116=level one\n";
    for (int n = 0; n < 40; ++n) text += std::to_string(2100 + n) + "=w" + std::to_string(n) + "\n";
    return text;
}

class NarrationTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        UseLanguage(NarrationLanguage());
    }

    // The position of a FEN as game control caches it: board, facts, both move lists.
    NarrationPosition PositionOf(const char* fen) {
        PositionText text;
        FENBoard(fen, text);
        Position pos;
        const uint8_t side = static_cast<uint8_t>(text.FirstPly & 1);
        SetupPosition(pos, &text.Board, &text.Info, side);
        EXPECT_EQ(ListMoves(pos, TMoveInfo{}, legal, MaxLegalMoves), 0) << fen;
        EXPECT_EQ(ListOpponentMoves(pos, TMoveInfo{}, opponent, MaxLegalMoves), 0) << fen;
        NarrationPosition position;
        position.Board = text.Board;
        position.Info = text.Info;
        position.LegalMoves = legal;
        position.OpponentMoves = opponent;
        position.SideToMove = side;
        position.FirstPly = 0;
        position.CurrentPly = text.FirstPly - 1;
        position.Fen = BoardFEN(text.Board, text.Info, side, text.FirstPly / 2 + 1);
        return position;
    }

    TMoveInfo legal[MaxLegalMoves + 1]{};
    TMoveInfo opponent[MaxLegalMoves + 1]{};
};

constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

TEST_F(NarrationTest, StandardStartBeforeTheFirstMoveOnlySaysSo) {
    NarrationPosition position = PositionOf(StartFen);
    position.ShowECO = true;
    position.Opening = "Ignored";
    const Narration narration = Narrate(position);
    EXPECT_EQ(narration.Lines, Lines{"not begun"});
    EXPECT_EQ(narration.Layout, std::string("FEN ") + StartFen);
}

TEST_F(NarrationTest, AfterKingsPawnEveryTopicInOrder) {
    NarrationPosition position =
        PositionOf("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    ASSERT_EQ(position.CurrentPly, 0);
    // White 30 moves to 19 squares, 14 centre points from moves and 2 from the e4 pawn;
    // Black 20 moves to 16 squares and 12 centre points. No black pawn can take on e3.
    const Lines expected = {"level 39",
                            "",
                            "moves lead White 30 Black 20",
                            "",
                            "squares lead White 19 Black 16",
                            "",
                            "centre White",
                            "",
                            "castle both White",
                            "castle both Black"};
    EXPECT_EQ(Narrate(position).Lines, expected);
    const NarrationCounts counts = CountNarration(position);
    EXPECT_EQ(counts.Centre[White], 16);
    EXPECT_EQ(counts.Centre[Black], 12);
}

TEST_F(NarrationTest, EnPassantChanceClosesTheNarration) {
    const NarrationPosition position =
        PositionOf("rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3");
    const Lines lines = Narrate(position).Lines;
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()), (Lines{"castle both Black", "", "ep White f6"}));
}

TEST_F(NarrationTest, SetUpPositionsAreNarratedBeforeAnyMove) {
    struct Case {
        const char* fen;
        Lines expected; // the material line, then the lines after the centre line
    };
    const Case cases[] = {
        // The start position, but set up: every comparison even.
        {StartFen, {"level 39", "", "castle both White", "castle both Black"}},
        // Black leads; the lead is named for Black, White is behind.
        {"4k3/qq6/8/8/8/8/8/4K3 w - - 0 1", {"lead Black 18 White w18"}},
        // One point is said in the singular, ahead and level.
        {"4k3/p7/8/8/8/8/PP6/4K3 w - - 0 1", {"lead one White Black"}},
        {"4k3/p7/8/8/8/8/P7/4K3 w - - 0 1", {"level one"}},
        // A lead of 45 has no word of its own.
        {"4k3/8/8/8/8/8/QQQQQ3/4K3 w - - 0 1", {"lead White 45 Black many"}},
        {"r3k2r/8/8/8/8/8/8/R3K2R b Kq - 0 1",
         {"level 10", "", "castle king White", "castle queen Black"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        NarrationPosition position = PositionOf(c.fen);
        position.StartIsStandard = false;
        position.FirstPly = position.CurrentPly + 1;
        position.ShowECO = true;
        const Lines lines = Narrate(position).Lines;
        // Material, moves, squares and centre, each but the last followed by a blank line.
        ASSERT_GE(lines.size(), 7u);
        Lines shown = {lines[0]};
        shown.insert(shown.end(), lines.begin() + 7, lines.end());
        EXPECT_EQ(shown, c.expected);
        for (size_t blank : {1, 3, 5}) EXPECT_EQ(lines[blank], "");
    }
    NarrationPosition start = PositionOf(StartFen);
    start.StartIsStandard = false;
    const Lines lines = Narrate(start).Lines;
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(Lines(lines.begin() + 2, lines.begin() + 7),
              (Lines{"moves even White 20 Black 20", "", "squares even White 16 Black 16", "",
                     "centre even"}));
}

TEST_F(NarrationTest, OpeningLineAndGameOver) {
    struct Case {
        bool showEco;
        const char* opening;
        bool gameOver;
        Lines head; // the first lines
    };
    const Case cases[] = {
        {true, "Sicilian defence", false, {"Sicilian defence.", "", "level 39"}},
        // No opening name known: no line for it, rather than a full stop alone.
        {true, "", false, {"level 39", ""}},
        {false, "Sicilian defence", false, {"level 39"}},
        {true, "Sicilian defence", true, {"Sicilian defence.", "", "over"}},
        {false, "", true, {"over"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.showEco << c.opening << c.gameOver);
        NarrationPosition position =
            PositionOf("rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2");
        position.ShowECO = c.showEco;
        position.Opening = c.opening;
        position.GameOver = c.gameOver;
        const Lines lines = Narrate(position).Lines;
        ASSERT_GE(lines.size(), c.head.size());
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + c.head.size()), c.head);
        // A finished game says nothing after its verdict.
        if (c.gameOver) {
            EXPECT_EQ(lines.size(), c.head.size());
        }
    }
}

// The margins on lists made by hand over an empty board: moves even below a difference of
// 3, squares below 2, the centre below 3; castling and promotions reach no square.
TEST_F(NarrationTest, ComparisonMargins) {
    auto pawns = [](std::initializer_list<const char*> targets) {
        std::vector<TMoveInfo> moves;
        for (const char* to : targets) moves.push_back(Mv(Pawn, "a2", to));
        return moves;
    };
    const std::vector<TMoveInfo> castleAndPromote =
        Join({{Mv(King, "e1", "g1", 0, SpecialCastling)}, Promotions("b7", "b8")});
    struct Case {
        std::vector<TMoveInfo> white, black;
        Lines expected; // moves, squares and centre lines
    };
    const Case cases[] = {
        {pawns({"a3", "b3", "g3"}),
         pawns({"a6"}),
         {"moves even White 3 Black 1", "squares lead White 3 Black 1", "centre even"}},
        {pawns({"a3", "a3", "a3", "a3"}),
         pawns({"a6"}),
         {"moves lead White 4 Black 1", "squares even White 1 Black 1", "centre even"}},
        {pawns({"d4", "c3"}),
         {},
         {"moves even White 2 Black 0", "squares lead White 2 Black 0", "centre White"}},
        {{},
         pawns({"e5", "a6", "a7"}),
         {"moves lead Black 3 White 0", "squares lead Black 3 White 0", "centre even"}},
        {castleAndPromote,
         pawns({"f6", "f6", "d5"}),
         {"moves even White 5 Black 3", "squares lead Black 2 White 0", "centre Black"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        std::vector<TMoveInfo> white = c.white, black = c.black;
        white.push_back(TMoveInfo{});
        black.push_back(TMoveInfo{});
        NarrationPosition position;
        position.StartIsStandard = false;
        position.LegalMoves = black.data();
        position.OpponentMoves = white.data();
        position.SideToMove = Black;
        const Lines lines = Narrate(position).Lines;
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ((Lines{lines[2], lines[4], lines[6]}), c.expected);
    }
}

TEST_F(NarrationTest, NumberWords) {
    EXPECT_EQ(NumberWord(0), "w0");
    EXPECT_EQ(NumberWord(39), "w39");
    EXPECT_EQ(NumberWord(40), "many");
    EXPECT_EQ(NumberWord(1000), "many");
}

} // namespace
} // namespace velmor
