// The openings tool on small inputs: reading PGN text, replaying it with the move parser,
// the openings list lines, and the shape and layout of the book tree.
#include "bookfixture.h"

#include "tools/openings/booktree.h"
#include "tools/openings/ecoreader.h"
#include "tools/openings/openingslist.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

using namespace booktest;

// Sends small PGN texts through the stages of the openings tool and compares the results with
// values written in the tests. ReadEcoGames splits a text into games and ReplayEcoGame turns a
// game's words into coordinate moves; the resulting lines go to OpeningRecords for the list or to
// BuildOpeningBook for the book. Lines covers the first two stages, while Built makes a book and
// reads its bytes back with the decoder shared by the book tests. The engine tables are prepared
// before each test because both replaying and decoding work with engine moves.
class OpeningsTool : public ::testing::Test {
protected:
    void SetUp() override { InitEngineTables(); }

    // Every game of the text, replayed; a game that does not replay fails the test.
    static std::vector<OpeningLine> Lines(const std::string& text) {
        std::vector<OpeningLine> lines;
        for (const EcoGame& game : ReadEcoGames(text)) {
            OpeningLine line;
            std::string error;
            // A failed game is reported but its line is still added, so the result has one entry
            // for each game read.
            EXPECT_TRUE(ReplayEcoGame(game, line, error)) << error;
            lines.push_back(line);
        }
        return lines;
    }

    static DecodedBook Built(const std::vector<OpeningLine>& lines, BookFigures& figures) {
        std::vector<uint8_t> book;
        std::string error;
        // GoogleTest's ASSERT macros need a function returning void, so a failed build is only
        // recorded here and decoding goes on. Callers check Fault before using the tree.
        EXPECT_TRUE(BuildOpeningBook(lines, book, figures, error)) << error;
        EXPECT_EQ(book.size(), BookBytes);
        return DecodeBook(book.data(), book.size());
    }
};

TEST_F(OpeningsTool, ReadsTagsAndMovesPastCommentsAndVariations) {
    // Four games come out of this. The first ends at the star, the second at the next tag because
    // it has no result, the third at 1-0, and the last at the end of the text inside an open
    // comment. Brace comments do not nest: "{a {comment}" closes at its first closing brace, so
    // the star after it still counts.
    const std::string text = "{ A header comment [with brackets] }\n"
                             "[Event \"?\"]\n"
                             "[ECO \"C44\"]\n"
                             "[Opening \"Scotch \\\"opening\\\"\"]\n"
                             "1.e4 e5 2. Nf3 ; a rest-of-line comment 3. d4\n"
                             "Nc6 $1 (2... d6 (2... Nf6)) 3. d4 {a {comment} *\n"
                             "% an escaped line\n"
                             "[ECO \"B20\"] [Opening \"Sicilian\"] [Variation \"wing gambit\"]\n"
                             "1. e4 c5 2. b4!?\n"
                             "[ECO \"A00\"]\n"
                             "[Opening \"No result\"]\n"
                             "1. g4 1-0\n"
                             "[ECO \"A01\"]\n"
                             "[Opening \"Tags only\"]\n"
                             "[ECO \"A02\"] 1. f4 { never closed";
    const std::vector<EcoGame> games = ReadEcoGames(text);
    ASSERT_EQ(games.size(), 4u);
    EXPECT_EQ(games[0].Code, "C44");
    EXPECT_EQ(games[0].Opening, "Scotch \"opening\"");
    // Move numbers, comments, the $1 and the nested variations leave no words behind.
    EXPECT_EQ(games[0].Words, (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6", "d4"}));
    EXPECT_EQ(games[1].Variation, "wing gambit");
    // Annotation marks stay attached to the word at this stage.
    EXPECT_EQ(games[1].Words, (std::vector<std::string>{"e4", "c5", "b4!?"}));
    EXPECT_EQ(games[2].Words, std::vector<std::string>{"g4"});
    EXPECT_EQ(games[3].Code, "A02");
    // Tags without moves make no game but are kept for the next one: the later ECO tag replaces
    // A01, while the opening name carries over.
    EXPECT_EQ(games[3].Opening, "Tags only");
    EXPECT_EQ(games[3].Words, std::vector<std::string>{"f4"});
    // Nothing in the text makes a game out of nothing, nor runs past its end.
    for (const char* broken : {"", "[", "[ECO \"", "{", "(((", "1.", "[ECO \"A\" 1. e4", "$"})
        for (const EcoGame& game : ReadEcoGames(broken)) EXPECT_FALSE(game.Words.empty());
}

TEST_F(OpeningsTool, ReplaysWithTheParserAndWritesListLines) {
    std::vector<OpeningLine> lines =
        Lines("[ECO \"C44\"][Opening \"Scotch\"] 1. e4 e5 2. Nf3 Nc6 3. d4 *\n"
              "[ECO \"C6,0\"][Opening \"Ruy Lopez\"][Variation \"Cozio, or so\"]"
              " 1. e4 e5 2. Nf3 Nc6 3. Bb5 Nge7 4. O-O *\n"
              "[ECO \"C44\"][Opening \"Scotch\"] 1. e4 e5 2. Nf3 Nc6 3. d4 *\n"
              "[ECO \"A00\"][Variation \"no opening tag\"] 1. a3 *\n");
    ASSERT_EQ(lines.size(), 4u);
    // Both black knights can reach e7, so Nge7 needs its file letter to mean g8e7. Castling is
    // written as the king's move, e1g1.
    EXPECT_EQ(lines[1].MoveText, "e2e4 e7e5 g1f3 b8c6 f1b5 g8e7 e1g1");
    // The records are sorted and the repeated Scotch game appears once. The comma is dropped from
    // the code, "C6,0" becoming C60, but those in the name stay, as the name is the last field. A
    // variation without an opening serves as the whole name.
    EXPECT_EQ(OpeningRecords(lines),
              (std::vector<std::string>{
                  "a2a3,A00,no opening tag", "e2e4 e7e5 g1f3 b8c6 d2d4,C44,Scotch",
                  "e2e4 e7e5 g1f3 b8c6 f1b5 g8e7 e1g1,C60,Ruy Lopez, Cozio, or so"}));
    // A word that is not exactly one legal move names itself.
    struct Case {
        const char* Text;
        const char* Word;
    } rejected[] = {{"1. e4 e5 2. Ke3 *", "Ke3"},
                    {"1. Nf3 d5 2. d3 Nf6 3. Nd2 *", "Nd2"},
                    {"1. e4 zz *", "zz"}};
    // Ke3 is two ranks from the king on e1, Nd2 fits the knights on both b1 and f3, and zz is no
    // move at all. The error is the bare word.
    for (const Case& c : rejected) {
        const std::vector<EcoGame> games = ReadEcoGames(c.Text);
        ASSERT_EQ(games.size(), 1u);
        OpeningLine line;
        std::string error;
        EXPECT_FALSE(ReplayEcoGame(games[0], line, error)) << c.Text;
        EXPECT_EQ(error, c.Word);
    }
}

TEST_F(OpeningsTool, BookHasTheFixedRootAndOrdersRepliesByHowCommonTheyAre) {
    std::string text;
    // Repeats one game the given number of times, since the order of replies depends on how many
    // games contain them.
    auto add = [&](const std::string& moves, int times) {
        for (int i = 0; i < times; ++i) text += "[ECO \"A00\"][Opening \"x\"] " + moves + " *\n";
    };
    // After 1.e4: e5 17 times, c5 2 (an eighth of 17 or more? no), e6 3, a6 once.
    add("1. e4 e5 2. Nf3", 16);
    // Brings e5 to 17, as the 16 longer games also pass through it. An eighth of 17 is 2.125, so
    // two games for c5 are too few and three for e6 are enough.
    add("1. e4 e5", 1);
    add("1. e4 c5", 2);
    add("1. e4 e6", 3);
    add("1. e4 a6", 1);
    // After 1.d4 d5: c4 and Nf3 equally common, two each.
    add("1. d4 d5 2. c4", 2);
    add("1. d4 d5 2. Nf3", 2);
    // 1.b3 with every reply once: d5 goes first; a first move the root lacks is left out.
    add("1. b3 e5", 1);
    add("1. b3 d5", 1);
    add("1. a3", 1);
    BookFigures figures;
    const DecodedBook book = Built(Lines(text), figures);
    ASSERT_EQ(book.Fault, "");
    // Thirty games go in: 23 with 1.e4, 4 with 1.d4, 2 with 1.b3 and the single 1.a3, which is
    // counted in OutsideRoot instead.
    EXPECT_EQ(figures.Openings, 29);
    EXPECT_EQ(figures.OutsideRoot, 1);
    EXPECT_EQ(book.Bytes, figures.Nodes);
    EXPECT_EQ(book.Markers, figures.Markers);
    EXPECT_EQ(book.Longest, 3);
    EXPECT_EQ(book.Root.Replies(false),
              (std::vector<std::string>{"e2e4", "d2d4", "g1f3", "c2c4", "f2f4", "b2b3", "g2g3",
                                        "b2b4", "g2g4"}));
    EXPECT_EQ(book.Root.Replies(true),
              (std::vector<std::string>{"e2e4", "d2d4", "g1f3", "c2c4", "f2f4"}));
    const DecodedNode* e4 = book.Root.Find("e2e4");
    // By count: 17, 3, 2, 1. The marker falls after e6, which the next check shows.
    EXPECT_EQ(e4->Replies(false), (std::vector<std::string>{"e7e5", "e7e6", "c7c5", "a7a6"}));
    EXPECT_EQ(e4->Replies(true), (std::vector<std::string>{"e7e5", "e7e6"}));
    // Equally common: generation order, both choosable.
    const DecodedNode* d5 = book.Root.Follow({"d2d4", "d7d5"});
    ASSERT_NE(d5, nullptr);
    EXPECT_EQ(d5->Replies(true).size(), 2u);
    EXPECT_EQ(book.Root.Find("b2b3")->Replies(false), (std::vector<std::string>{"d7d5", "e7e5"}));
    // Here e5 is as common as d5 but still not choosable, unlike the equal replies after 1.d4 d5.
    EXPECT_EQ(book.Root.Find("b2b3")->Replies(true), std::vector<std::string>{"d7d5"});
    // No game starts with 1.g4, yet the fixed root keeps the move, without replies.
    EXPECT_TRUE(book.Root.Find("g2g4")->Children.empty());
}

TEST_F(OpeningsTool, BookBytesFollowTheLayout) {
    BookFigures figures;
    std::vector<uint8_t> book;
    std::string error;
    ASSERT_TRUE(BuildOpeningBook(Lines("[ECO \"C20\"] 1. e4 e5 *"), book, figures, error));
    const DecodedBook decoded = DecodeBook(book.data(), book.size());
    ASSERT_EQ(decoded.Fault, "");
    // Indices are taken from the decoded book, so the comparison below tests the order of the
    // bytes, their flags and the marker's place rather than particular index values.
    auto index = [&](const char* move) { return decoded.Root.Find(move)->Index; };
    const int e5 = decoded.Root.Find("e2e4")->Children[0].Index;
    const std::vector<uint8_t> expected = {
        0xFF,
        static_cast<uint8_t>(index("e2e4") | BookHasChildren),
        static_cast<uint8_t>(e5 | BookLastChild),
        static_cast<uint8_t>(index("d2d4")),
        static_cast<uint8_t>(index("g1f3")),
        static_cast<uint8_t>(index("c2c4")),
        static_cast<uint8_t>(index("f2f4")),
        BookChoiceMarker,
        static_cast<uint8_t>(index("b2b3")),
        static_cast<uint8_t>(index("g2g3")),
        static_cast<uint8_t>(index("b2b4")),
        static_cast<uint8_t>(index("g2g4") | BookLastChild),
    };
    EXPECT_EQ(std::vector<uint8_t>(book.begin(), book.begin() + 12), expected);
    // Nine root moves, the reply e5 and the marker make eleven; the leading 0xFF is not counted.
    EXPECT_EQ(figures.Nodes, 11);
    EXPECT_EQ(figures.Markers, 1);
    EXPECT_EQ(figures.Longest, 2);
}

TEST_F(OpeningsTool, LinesStopAtTheBookLimit) {
    // 204 plies of knights going out and back.
    std::string moves;
    // Four plies a round, 51 rounds. The knights return home each time, so the same four words
    // stay legal throughout.
    for (int i = 0; i < 51; ++i) moves += "Nf3 Nf6 Ng1 Ng8 ";
    BookFigures figures;
    const DecodedBook book = Built(Lines("[ECO \"A04\"] " + moves + "*"), figures);
    ASSERT_EQ(book.Fault, "");
    // One line was cut, and it loses its last 4 plies: 204 down to 200.
    EXPECT_EQ(figures.CutShort, 1);
    EXPECT_EQ(book.Longest, 200);
}

} // namespace
} // namespace velmor
