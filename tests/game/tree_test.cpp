// The game as a tree through the model: files read with their variations, glyphs and every
// comment, written back as they were read (PGN and the native format), and the moves list's
// walks, new lines, promotions and deletions.
#include "../gamefiles/loadedgame.h"
#include "game/modelloader.h"
#include "game/modelsaving.h"
#include "gamefiles/native.h"
#include "gamefiles/pgn.h"
#include "gamefiles/pgnscan.h"
#include "modelfixture.h"
#include "notation/movetext.h"

#include <fstream>
#include <map>
#include <sstream>

namespace velmor {
namespace {

// A file that can't be opened gives an empty string and raises no failure here.
std::string FixtureText(const std::string& name) {
    const char* data = std::getenv("VELMOR_TEST_DATA");
    std::ifstream in(std::string(data ? data : "tests/data") + "/" + name);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The tree as one text: each node as ply:move with its glyphs and comments, its variations
// in brackets after it, comments before a move in front of it.
void LineSignature(const TGameLine& line, int startPly, std::string& out) {
    for (size_t j = 0; j < line.size(); ++j) {
        const TGameEntry& entry = line[j];
        // Plies count from 0 at White's first move, so odd plies are Black's. A line set up with
        // Black to move starts at ply 1, and its first move is then named for Black.
        const int ply = startPly + static_cast<int>(j);
        for (const std::string& comment : entry.LeadComments) out += "{" + comment + "} ";
        out +=
            std::to_string(ply) + ":" + MoveText(nmStandard, entry.Move, (ply & 1) ? Black : White);
        for (const int nag : entry.Nags) out += " $" + std::to_string(nag);
        if (!entry.Comment.empty()) out += " {" + entry.Comment + "}";
        for (const std::string& comment : entry.MoreComments) out += " {" + comment + "}";
        out += ' ';
        for (const TGameLine& variation : entry.Variations) {
            out += '(';
            // A variation replaces the move it hangs on, so it starts at that move's own ply and
            // not the next: in "2:Nf3 (2:f4 3:exf4)" both lines begin at ply 2.
            LineSignature(variation, ply, out);
            // The inner call ends every move with a space, and the last one is turned into the
            // bracket. This needs a variation of at least one move; with none, the opening bracket
            // would be overwritten.
            out.back() = ')';
            out += ' ';
        }
    }
}

std::string TreeSignature(const GameRecord& record) {
    std::string out;
    if (!record.GameComment.empty()) out += "{" + record.GameComment + "} ";
    for (const std::string& comment : record.MoreGameComments) out += "{" + comment + "} ";
    for (const int nag : record.GameNags) out += "$" + std::to_string(nag) + " ";
    // The line is taken in file order, not as GameEntries has it, so the main line comes first
    // even while a variation is shown. The promotion test relies on this, as it compares the tree
    // while standing inside a variation.
    LineSignature(record.FileOrder(), record.FirstPly, out);
    if (!out.empty()) out.pop_back();
    return out;
}

// What a PGN text holds, counted from its tokens alone.
struct TAnnotationCount {
    int Variations = 0;
    int Nags = 0;
    int Comments = 0;
    bool operator==(const TAnnotationCount&) const = default;
};

// GoogleTest uses this operator to print the counts in words when a comparison of them fails.
std::ostream& operator<<(std::ostream& out, const TAnnotationCount& c) {
    return out << c.Variations << " variations, " << c.Nags << " NAGs, " << c.Comments
               << " comments";
}

// Works on saved text without the game loader, so an annotation the writer drops is noticed even
// if the reader would have lost it too.
TAnnotationCount CountInText(const std::string& pgn) {
    GameText text;
    text.SetText(pgn, "count.pgn");
    PgnScanner scanner(text, 0, 0, true);
    TAnnotationCount count;
    for (PgnToken token; scanner.Next(token);) {
        if (token.Kind == ptVariationStart) ++count.Variations;
        if (token.Kind == ptNag) ++count.Nags;
        // Empty comments are passed over because CountLine and CountInRecord also leave out an
        // empty Comment; the two totals have to agree.
        if (token.Kind == ptComment && !token.Text.empty()) ++count.Comments;
        if (token.Kind == ptWord) {
            // Finds where the signs at the end of a move begin: for "Nf3!?" the last other
            // character is at 2, so the suffix starts at 3. For a word of signs alone the search
            // gives npos, and adding 1 wraps to 0, which takes the whole word. A glyph thus counts
            // whether it is written as a sign or as a $ number.
            const size_t signs = token.Text.find_last_not_of("!?") + 1;
            if (NagOfSign(std::string_view(token.Text).substr(signs)) != 0) ++count.Nags;
        }
    }
    return count;
}

// Adds to the caller's count, so nested variations at any depth end up in one total.
void CountLine(const TGameLine& line, TAnnotationCount& count) {
    for (const TGameEntry& entry : line) {
        count.Nags += static_cast<int>(entry.Nags.size());
        count.Comments += static_cast<int>(entry.LeadComments.size() + entry.MoreComments.size()) +
                          (entry.Comment.empty() ? 0 : 1);
        for (const TGameLine& variation : entry.Variations) {
            ++count.Variations;
            CountLine(variation, count);
        }
    }
}

TAnnotationCount CountInRecord(const GameRecord& record) {
    TAnnotationCount count;
    count.Comments =
        static_cast<int>(record.MoreGameComments.size()) + (record.GameComment.empty() ? 0 : 1);
    count.Nags = static_cast<int>(record.GameNags.size());
    CountLine(record.GameEntries, count);
    return count;
}

// Play stores the position after each move, and the later checks compare jumps and walks with
// those stored positions, so no test has to spell out the FEN of each node.
class TreeTest : public ModelTest {
protected:
    // Counts the record's change notices. The tests compare the count before and after an action,
    // so they don't depend on how many notices one action sends.
    struct TTreeHeard : THeard {
        void RecordChanged() override { ++RecordChanges; }
        int RecordChanges = 0;
    };
    void SetUp() override {
        ModelTest::SetUp();
        // Set after the base's own set-up, so that this listener is the one in force.
        model.SetListener(&told);
    }
    // Plays the moves, keeping the position after each by its node.
    void Play(std::initializer_list<const char*> moves) {
        for (const char* move : moves) {
            ASSERT_EQ(model.EnterMoveText(move), TEntryResult::erEntered) << move;
            const GameRecord& record = model.Record();
            // Keyed by node and not by ply, since moves of different lines share a ply: Nf3 and
            // Bc4 are both at ply 2. A node's number also still finds its position after a
            // promotion has moved it to another line.
            positions[record.EntryOfPly(record.CurrentPly)->Id] = model.PositionFEN();
        }
    }
    // The position shown is the one the moves made when they were played, and so is each
    // position of the line shown, replayed from the start.
    void ExpectPositionsOfTheLineShown() {
        const GameRecord& record = model.Record();
        // Remembered because the walk below changes CurrentPly. The last jump goes back to it, so
        // the calling test carries on from where it stood.
        const int current = record.CurrentPly;
        // Looking up a node that Play never entered yields an empty string, which matches no
        // position, so this check suits only games built with Play.
        EXPECT_EQ(model.PositionFEN(), positions[record.EntryOfPly(current)->Id]);
        ASSERT_TRUE(model.JumpToNode(0));
        while (model.RedoMove())
            EXPECT_EQ(model.PositionFEN(), positions[record.EntryOfPly(record.CurrentPly)->Id])
                << record.CurrentPly;
        ASSERT_TRUE(model.JumpToNode(record.EntryOfPly(current)->Id));
    }
    // The tree's items as text: moves with brackets where variations start and end, the
    // shown ones marked with "*" and the current one with "<".
    std::string ItemsText() const {
        std::string out;
        for (const TTreeItem& item : model.TreeItems()) {
            if (item.StartsVariation) out += '(';
            out += MoveText(nmStandard, item.Move, (item.Ply & 1) ? Black : White);
            if (item.Shown) out += '*';
            if (item.Current) out += '<';
            // Several variations can end on one move, so this is a count: Nf6 closing a variation
            // within a variation is followed by "))".
            out += std::string(static_cast<size_t>(item.EndsVariations), ')') + ' ';
        }
        if (!out.empty()) out.pop_back();
        return out;
    }
    TTreeHeard told;
    std::map<uint32_t, std::string> positions;
    // Loads game `index` of a PGN text through the model as the window does.
    void LoadPgn(const std::string& pgn, size_t index = 0) {
        GameText text;
        text.SetText(pgn, "tree.pgn");
        TModelLoader loader(model);
        ASSERT_TRUE(LoadPGN(text, index, loader));
        loader.FinishLoad();
        ASSERT_TRUE(loader.Started());
    }
    void LoadNative(const std::string& vmr) {
        GameText text;
        text.SetText(vmr, "tree.vmr");
        TModelLoader loader(model);
        ASSERT_TRUE(LoadVelmor3(text, loader));
        loader.FinishLoad();
    }
    std::string Saved(TGameWriter writer) {
        GameText text;
        text.BeginWrite("");
        WriteGame(text, model, writer, {});
        return text.JoinedText();
    }
    // The named tags come in their fixed order, then the others in the order they are held, so
    // comparing two lists also checks that the order of the other tags survived. The result is
    // kept apart from both and is added last.
    std::vector<std::pair<std::string, std::string>> Tags() const {
        std::vector<std::pair<std::string, std::string>> tags;
        for (int i = 0; i < GameInfoCount; ++i)
            tags.emplace_back(GameInfoNames[static_cast<size_t>(i)],
                              model.Info()[static_cast<TGameInfoTag>(i)]);
        tags.insert(tags.end(), model.Info().OtherTags.begin(), model.Info().OtherTags.end());
        tags.emplace_back("Result", model.Info().Result);
        return tags;
    }
    const TTreeItem* Item(const std::string& move, int ply) const {
        // Static so that the returned pointer outlives the call. It holds only until the next call
        // of Item, which refills the list.
        static std::vector<TTreeItem> items;
        items = model.TreeItems();
        for (const TTreeItem& item : items)
            if (item.Ply == ply &&
                MoveText(nmStandard, item.Move, (ply & 1) ? Black : White) == move)
                return &item;
        return nullptr;
    }
    // Gives 0 when no item matches. That is also the number used to jump to the start, so a
    // mistyped move shows up in the checks after a jump and not in the jump itself.
    uint32_t Node(const std::string& move, int ply) const {
        const TTreeItem* item = Item(move, ply);
        return item ? item->Id : 0;
    }
};

TEST_F(TreeTest, TheShapesOfAnnotatedGamesAreReadIntoTheTree) {
    settings.OpenToEnd = true;
    settings.FastOpen = true;
    const std::string shapes = FixtureText("pgn/tree-shapes.pgn");
    const std::pair<size_t, const char*> cases[] = {
        {0, "{Opening words} {and a second one} 0:e4 {[%clk 0:05:00]} 1:e5 {[%eval 0.25] "
            "[%clk 0:04:58]} 2:Nf3 $1 {good} {very good} (2:f4 $5 3:exf4 4:Nf3 (4:Bc4 5:Qh4+ "
            "6:Kf1 $2 (6:g3 $4 7:fxg3) 7:b5 $5) 5:g5) 3:Nc6 4:Bb5 5:a6 $6 (5:Nf6 6:O-O 7:Nxe4 "
            "8:d4 (8:Re1 9:Nd6) 9:Nd6) 6:Ba4 7:Nf6 8:O-O 9:Be7 $14"},
        {1, "0:d4 (0:e4 1:e5 (1:c5 2:Nf3 (2:c3 3:d5) 3:d6) 2:Nf3) ({A lead comment} 0:c4 1:e5) "
            "1:d5 2:c4 3:e6"},
        {2, "1:Kd7 (1:Ke7 2:e4 $10) 2:e4 3:Kd6"},
        {3, "0:f3 1:e5 2:g4 3:Qh4# (3:d5 {the slow way})"},
    };
    for (const auto& [index, tree] : cases) {
        SCOPED_TRACE(index);
        LoadPgn(shapes, index);
        // EndPly is one past the last move, so the last move is at EndPly - 1.
        EXPECT_EQ(TreeSignature(model.Record()), tree);
        // The main line is the one shown, at its end.
        EXPECT_EQ(model.Record().CurrentPly, model.Record().EndPly - 1);
        // VariationStart gives the ply at which the variation being shown began, or -1 on the main
        // line.
        EXPECT_EQ(model.Record().VariationStart(model.Record().EndPly - 1), -1);
    }
}

TEST_F(TreeTest, OddBracketsNeverPutAMoveOutOfPlace) {
    // A bracket with no move to replace is dropped, and so is one whose first move can't be
    // played, with the moves after it: Qxh7 takes d5 along. Place counts and not the written
    // number, so "2... Nf6" after e5 becomes 1:Nf6. Closing brackets too many are ignored, a
    // bracket holding only a comment gives it to the move before, and a result inside a variation
    // doesn't end the game.
    const std::pair<const char*, const char*> cases[] = {
        {"( 1. d4 ) 1. e4 *", "0:e4"},
        {"1. e4 ( ( ( e5 ) ) ) e5 *", "0:e4 1:e5"},
        {"1. e4 e5 2. Nf3 ((2... Nc6)) *", "0:e4 1:e5 2:Nf3"},
        {"1. e4 (1. Qxh7 d5) (1. d4) e5 ))) 2. Nf3 (", "0:e4 (0:d4) 1:e5 2:Nf3"},
        {"1. e4 e5 (2... Nf6 (3. Qxf7)) 2. Nf3 *", "0:e4 1:e5 (1:Nf6) 2:Nf3"},
        {"1. e4 e5 2. Nf3 {a} ({b}) (2. d4 1-0) *", "0:e4 1:e5 2:Nf3 {a} {b} (2:d4)"},
    };
    for (const auto& [moves, tree] : cases) {
        SCOPED_TRACE(moves);
        LoadPgn(std::string("[Event \"Odd\"]\n\n") + moves + "\n");
        EXPECT_EQ(TreeSignature(model.Record()), tree);
    }
}

TEST_F(TreeTest, FilesKeepTheirTreeThroughPgnAndTheNativeFormat) {
    struct Case {
        const char* File;
        size_t Index;
    };
    const Case cases[] = {
        {"pgn/tree-shapes.pgn", 0},          {"pgn/tree-shapes.pgn", 1},
        {"pgn/tree-shapes.pgn", 2},          {"pgn/tree-shapes.pgn", 3},
        {"pgn/other-sub-variations.pgn", 0}, {"pgn/other-annotations.pgn", 0},
        {"pgn/other-annotations.pgn", 1},    {"pgn/other-comments.pgn", 0},
        {"pgn/other-samples.pgn", 0},        {"pgn/other-samples.pgn", 1},
        {"pgn/other-samples.pgn", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.File << " #" << c.Index);
        LoadPgn(FixtureText(c.File), c.Index);
        // Tree, tags and counts are taken before the first save, because each later load replaces
        // the game in the model.
        const std::string tree = TreeSignature(model.Record());
        const auto tags = Tags();
        const TAnnotationCount read = CountInRecord(model.Record());
        // PGN to PGN.
        const std::string pgn = Saved(gwPGN);
        // Checked before the text is loaded again, so a loss in writing is told apart from a loss
        // in reading.
        EXPECT_EQ(CountInText(pgn), read);
        LoadPgn(pgn);
        EXPECT_EQ(TreeSignature(model.Record()), tree);
        EXPECT_EQ(Tags(), tags);
        // PGN to the native format to PGN.
        LoadNative(Saved(gwVelmor3));
        EXPECT_EQ(TreeSignature(model.Record()), tree);
        EXPECT_EQ(Tags(), tags);
        LoadPgn(Saved(gwPGN));
        EXPECT_EQ(TreeSignature(model.Record()), tree);
    }
}

TEST_F(TreeTest, ADifferentMoveStartsAVariationThatTheWalksFollow) {
    Play({"e4", "e5", "Nf3", "Nc6"});
    ASSERT_TRUE(model.UndoMove());
    ASSERT_TRUE(model.UndoMove());
    const int changes = told.RecordChanges;
    Play({"Bc4", "Bc5"});
    EXPECT_EQ(ItemsText(), "e4* e5* Nf3 (Bc4* Bc5*<) Nc6");
    EXPECT_GT(told.RecordChanges, changes);
    // Four moves of the main line and two of the variation.
    EXPECT_EQ(told.NewMoves, 6);
    EXPECT_TRUE(model.GameModified());
    ExpectPositionsOfTheLineShown();

    // A jump into the main line shows it; undo and redo walk it.
    ASSERT_TRUE(model.JumpToNode(Node("Nc6", 3)));
    EXPECT_EQ(ItemsText(), "e4* e5* Nf3* (Bc4 Bc5) Nc6*<");
    ExpectPositionsOfTheLineShown();
    ASSERT_TRUE(model.UndoMove());
    ASSERT_TRUE(model.UndoMove());
    ASSERT_TRUE(model.RedoMove());
    // The redo follows the line last jumped into, so after e5 it plays Nf3 and not Bc4.
    EXPECT_EQ(model.PositionFEN(), positions[Node("Nf3", 2)]);
    EXPECT_FALSE(model.JumpToNode(12345));

    // The variation's first move played again goes into it rather than adding a line.
    ASSERT_TRUE(model.UndoMove());
    Play({"Bc4"});
    EXPECT_EQ(ItemsText(), "e4* e5* Nf3 (Bc4*< Bc5*) Nc6");
    // Still six, since playing a move the tree already has only steps into it. Bc5 stays ahead on
    // the line shown.
    EXPECT_EQ(told.NewMoves, 6);
    ExpectPositionsOfTheLineShown();
    // A move inside the variation is a variation of the variation.
    Play({"Nf6"});
    EXPECT_EQ(ItemsText(), "e4* e5* Nf3 (Bc4* Bc5 (Nf6*<)) Nc6");
    ExpectPositionsOfTheLineShown();
    // The tags end at the first blank line, and only the moves after it are compared. Nc6 is
    // written with its number again because a variation stands between it and Nf3.
    EXPECT_EQ(Saved(gwPGN).substr(Saved(gwPGN).find("\n\n") + 2),
              "1. e4 e5 2. Nf3 (2. Bc4 Bc5 (2... Nf6)) 2... Nc6 *\n\n");
}

TEST_F(TreeTest, PromotingMakesTheVariationTheLineItBranchesFrom) {
    Play({"e4", "e5", "Nf3", "Nc6"});
    ASSERT_TRUE(model.JumpToNode(Node("e5", 1)));
    Play({"Bc4", "Bc5"});
    EXPECT_FALSE(model.JumpToNode(Node("Nc6", 3)) && model.PromoteVariation())
        << "the main line has nothing to be promoted to";
    ASSERT_TRUE(model.JumpToNode(Node("Bc5", 3)));
    // Playing the moves already marked the game as modified; clearing the mark shows that the
    // promotion sets it by itself.
    model.SetGameModified(false);
    const int changes = told.RecordChanges;
    ASSERT_TRUE(model.PromoteVariation());
    // Bc4 and Bc5 become the main line from ply 2, and the old continuation Nf3 Nc6 becomes the
    // variation on Bc4. The current move stays Bc5.
    EXPECT_EQ(ItemsText(), "e4* e5* Bc4* (Nf3 Nc6) Bc5*<");
    EXPECT_EQ(model.PositionFEN(), positions[Node("Bc5", 3)]);
    EXPECT_GT(told.RecordChanges, changes);
    EXPECT_TRUE(model.GameModified());
    // The line is now the main line, so a second promotion is refused.
    EXPECT_FALSE(model.PromoteVariation());

    // Inside a variation's variation, the promoted line takes the variation's place only.
    LoadPgn(FixtureText("pgn/tree-shapes.pgn"), 1);
    ASSERT_TRUE(model.JumpToNode(Node("d5", 3)));
    // The current move d5 is at ply 3, but its variation began with c3 at ply 2.
    EXPECT_EQ(model.Record().VariationStart(model.Record().CurrentPly), 2);
    ASSERT_TRUE(model.PromoteVariation());
    // Only c3 d5 and Nf3 d6 change places. The line with c5 is still a variation on e5, and e4
    // still one on d4.
    EXPECT_EQ(TreeSignature(model.Record()),
              "0:d4 (0:e4 1:e5 (1:c5 2:c3 (2:Nf3 3:d6) 3:d5) 2:Nf3) ({A lead comment} 0:c4 "
              "1:e5) 1:d5 2:c4 3:e6");
}

TEST_F(TreeTest, DeletingAVariationGoesBackToWhereItBranched) {
    Play({"e4", "e5", "Nf3", "Nc6"});
    ASSERT_TRUE(model.JumpToNode(Node("e5", 1)));
    Play({"Bc4", "Bc5"});
    ASSERT_TRUE(model.JumpToNode(Node("e5", 1)));
    Play({"d4"});
    EXPECT_EQ(ItemsText(), "e4* e5* Nf3 (Bc4 Bc5) (d4*<) Nc6");
    ASSERT_TRUE(model.JumpToNode(Node("Bc5", 3)));
    ASSERT_TRUE(model.DeleteVariation());
    // The current move falls back to e5, the last one before the branch, and the line shown ahead
    // of it is the main line again. The sibling variation d4 stays.
    EXPECT_EQ(ItemsText(), "e4* e5*< Nf3* (d4) Nc6*");
    EXPECT_EQ(model.PositionFEN(), positions[Node("e5", 1)]);
    ASSERT_TRUE(model.RedoMove());
    EXPECT_EQ(model.PositionFEN(), positions[Node("Nf3", 2)]);
    EXPECT_FALSE(model.DeleteVariation()) << "the main line stays";
    ExpectPositionsOfTheLineShown();
    // The last variation deleted leaves the plain game, ranks and all.
    ASSERT_TRUE(model.JumpToNode(Node("d4", 2)));
    ASSERT_TRUE(model.DeleteVariation());
    EXPECT_EQ(ItemsText(), "e4* e5*< Nf3* Nc6*");
    EXPECT_EQ(model.Record().VariationStart(3), -1);
}

TEST_F(TreeTest, ReadersThatKeepNoTreeReadTheNativeFileAsBefore) {
    LoadPgn(FixtureText("pgn/tree-shapes.pgn"), 0);
    const std::string vmr = Saved(gwVelmor3);
    // Makes sure the file really holds a tree, as otherwise the loader below would have nothing to
    // pass over.
    ASSERT_NE(vmr.find("[Tree]"), std::string::npos);
    GameText text;
    text.SetText(vmr, "old.vmr");
    // The window's loader with the tree calls of a loader that keeps none.
    struct TTreelessLoader : TLoadedGame {
        bool KeepsTree() const override { return false; }
        bool StartVariation() override { return false; }
        void EndVariation() override {}
        void Nag(int /*nag*/) override {}
    } old;
    ASSERT_TRUE(LoadVelmor3(text, old));
    EXPECT_TRUE(old.Errors().empty());
    // The main line runs from e4 at ply 0 to Be7 at ply 9, without any move of the variations.
    EXPECT_EQ(old.Record().EntryCount(), 10);
    EXPECT_EQ(old.Record().GameEntries[2].Comment, "good");
    for (const TGameEntry& entry : old.Record().GameEntries) EXPECT_TRUE(entry.Variations.empty());
}

TEST_F(TreeTest, ACommentCannotCloseItsBracesEarly) {
    Play({"e4"});
    model.SetCurrentComment("a {braced} remark");
    const std::string pgn = Saved(gwPGN);
    // A PGN comment ends at the first closing brace, so the inner one is written as a round
    // bracket; the inner opening brace can stay. Reading the text back keeps the changed
    // character.
    EXPECT_NE(pgn.find("1. e4 {a {braced) remark} *"), std::string::npos) << pgn;
    LoadPgn(pgn);
    EXPECT_EQ(model.Record().GameEntries[0].Comment, "a {braced) remark");
}

} // namespace
} // namespace velmor
