// PGN: the text written for a game, the select list of a library, the move-text pass with
// its skipped constructs, and games that survive a save and a load.
#include "gamefiles_helpers.h"

#include "gamefiles/pgn.h"
#include "gamefiles/positionfiles.h"
#include "notation/movelist.h"
#include "platform/messagebox.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// These tests drive the PGN writer and reader from both ends and compare plain strings. Writer
// tests fill a TLoadedGame with tags and moves and check the text that SavedPgn returns. Reader
// tests pass PGN text through LoadText and inspect the resulting record through Moves and
// Comments, which flatten it into lists. The round-trip tests chain the two, saving a loaded game
// and loading it again, and the last test does the same by way of a fake clipboard.
const std::vector<std::string> SpanishMoves = {"e4",  "e5",  "Nf3", "Nc6", "Bb5", "a6",   "Ba4",
                                               "Nf6", "O-O", "Be7", "Re1", "b5",  "Bb3",  "d6",
                                               "c3",  "O-O", "h3",  "Nb8", "d4",  "Nbd7", "Nbd2"};

std::string SavedPgn(const TLoadedGame& game) {
    GameText text;
    text.BeginWrite("game.pgn");
    SavePGN(text, game.Saved());
    return Written(text);
}

struct Loaded {
    TLoadedGame Game;
    bool Found = false;
};

// The selected index counts from zero, while the select list numbers its items from one, so 1
// picks the game listed as "2.".
void LoadText(const std::string& pgn, Loaded& out, size_t selected = 0) {
    const GameText text = TextOf(pgn, "game.pgn");
    out.Found = LoadPGN(text, selected, out.Game);
}

std::vector<std::string> Moves(const GameRecord& record) {
    std::vector<std::string> moves;
    // Plies are numbered from the start position, not from zero. A game set up with Black to move
    // at move 30 has FirstPly 59, so five entries run from ply 59 to 63. A resignation is an entry
    // too and appears in the list as its result, such as "1-0".
    for (int ply = record.FirstPly; ply < record.FirstPly + record.EntryCount(); ++ply)
        moves.push_back(PlyText(record, nmStandard, ply));
    return moves;
}

std::vector<std::string> Comments(const GameRecord& record) {
    // The game comment takes slot 0, so the comment of entry i is found at i + 1 and the list is
    // one longer than the entries. Entries without a comment keep an empty string, which holds the
    // positions steady.
    std::vector<std::string> comments{record.GameComment};
    for (const TGameEntry& entry : record.GameEntries) comments.push_back(entry.Comment);
    return comments;
}

TEST(PgnWriter, GameFromTheStandardPosition) {
    TLoadedGame game;
    game.Tag("Event", "E");
    game.Tag("Site", "S");
    game.Tag("Date", "2024.01.02");
    game.Tag("Round", "1");
    game.Tag("White", "A");
    game.Tag("Black", "B");
    Play(game, SpanishMoves);
    // The first move line is 77 characters long; " O-O" would make it 81, so Black's eighth move
    // starts the next line without its number being repeated. Nbd7 and Nbd2 need their file letter
    // because the other knight, on f6 or f3, could reach the same square.
    EXPECT_EQ(SavedPgn(game),
              "[Event \"E\"]\n[Site \"S\"]\n[Date \"2024.01.02\"]\n[Round \"1\"]\n[White \"A\"]\n"
              "[Black \"B\"]\n[Result \"*\"]\n\n"
              "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3\n"
              "O-O 9. h3 Nb8 10. d4 Nbd7 11. Nbd2 *\n\n");
}

TEST(PgnWriter, DefaultsOptionalTagsAndASetUpStartWithBlackToMove) {
    TLoadedGame game;
    game.Tag("ECO", "B00");
    game.Tag("BlackELO", "2100");
    game.Tag("PlyCount", "2");
    PositionText start;
    FENBoard("4k3/8/4K3/4P3/8/8/8/8 b - - 0 30", start);
    Play(game, {"Kf8", "Kd7"}, &start);
    // The seven leading tags are written even when unset, each with its own placeholder. BlackELO
    // comes out under its standard spelling BlackElo, and PlyCount follows the SetUp and FEN pair.
    // Black moves first, so the text opens with "30..." and White's reply gets number 31.
    EXPECT_EQ(SavedPgn(game),
              "[Event \"?\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"-\"]\n[White \"?\"]\n"
              "[Black \"?\"]\n[Result \"*\"]\n[ECO \"B00\"]\n[BlackElo \"2100\"]\n[SetUp \"1\"]\n"
              "[FEN \"4k3/8/4K3/4P3/8/8/8/8 b - - 0 30\"]\n[PlyCount \"2\"]\n\n"
              "30... Kf8 31. Kd7 *\n\n");
}

TEST(PgnWriter, TagValuesAreEscapedAndNamesThatAreNoSymbolDropped) {
    TLoadedGame game;
    game.Tag("Event", "Say \"hi\" \\ bye");
    game.Tag("White/Elo", "1");
    game.Tag("My Tag", "2");
    game.Tag("[Odd]", "3");
    // Digits and the marks _ : + # = - are accepted inside a tag name. The three names before this
    // one fail on a slash, a space and square brackets, and their whole tag is left out instead of
    // being renamed.
    game.Tag("Board_2:a+b#c=d-e", "kept");
    Play(game, {"e4"});
    const std::string saved = SavedPgn(game);
    EXPECT_NE(saved.find("[Event \"Say \\\"hi\\\" \\\\ bye\"]\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[Board_2:a+b#c=d-e \"kept\"]\n"), std::string::npos) << saved;
    for (const char* dropped : {"White/Elo", "My Tag", "Odd"})
        EXPECT_EQ(saved.find(dropped), std::string::npos) << dropped;
    // What was written reads back as it was.
    TLoadedGame again;
    ASSERT_TRUE(LoadPGN(TextOf(saved), 0, again));
    EXPECT_EQ(again.Info()[giEvent], "Say \"hi\" \\ bye");
}

TEST(PgnWriter, CommentsNumbersAndLongComments) {
    TLoadedGame game;
    game.StartGame(nullptr);
    // No move has been entered yet, so this text becomes the comment of the game itself, which is
    // written on a line of its own before move 1.
    game.AddComment("Game notes.");
    game.EnterMove("e4");
    game.AddComment("Best by test.");
    game.EnterMove("e5");
    game.EnterMove("Nf3");
    const std::string longComment =
        "A long comment that cannot fit on the rest of this line, so it has to be broken over "
        "the lines that follow it, opened and closed with braces.";
    game.AddComment(longComment);
    game.EndGame();
    // The text after the first blank line is the move text, so the tags stay out of this
    // comparison. A comment between White's move and Black's makes the writer repeat the number as
    // "1...". Long comments break at spaces: the first line stops at 75 characters because " rest"
    // would make 80, while the next one is kept at 79.
    EXPECT_EQ(SavedPgn(game).substr(SavedPgn(game).find("\n\n") + 2),
              "{Game notes.}\n"
              "1. e4 {Best by test.} 1... e5 2. Nf3 {A long comment that cannot fit on the\n"
              "rest of this line, so it has to be broken over the lines that follow it, opened\n"
              "and closed with braces.} *\n\n");
}

TEST(PgnWriter, ResignationIsTheResultWithoutANumber) {
    TLoadedGame white;
    // White is to move after 1. e4 e5, so the resignation scores 0-1. It takes up an entry but is
    // written only as the result, with no "2." before it. The next game resigns in lower case with
    // Black to move and gives 1-0.
    Play(white, {"e4", "e5", "Resign"});
    EXPECT_NE(SavedPgn(white).find("[Result \"0-1\"]"), std::string::npos);
    EXPECT_TRUE(SavedPgn(white).ends_with("\n1. e4 e5 0-1\n\n"));
    TLoadedGame black;
    Play(black, {"e4", "resign"});
    EXPECT_TRUE(SavedPgn(black).ends_with("\n1. e4 1-0\n\n"));
    TLoadedGame draw;
    Play(draw, {"d4", "d5", "1/2-1/2"});
    EXPECT_TRUE(SavedPgn(draw).ends_with("\n1. d4 d5 1/2-1/2\n\n"));
    TLoadedGame mate;
    // No result is entered here. The mating move alone settles it, and the writer adds the "#"
    // that the entered "Qh4" lacks.
    Play(mate, {"f3", "e5", "g4", "Qh4"});
    EXPECT_TRUE(SavedPgn(mate).ends_with("\n1. f3 e5 2. g4 Qh4# 0-1\n\n"));
    EXPECT_NE(SavedPgn(mate).find("[Result \"0-1\"]"), std::string::npos);
}

TEST(PgnSelectList, ItemsFollowTheTagsOfEachGame) {
    const GameText text = TextOf(ReadWhole(FixturePath("library.pgn")));
    EXPECT_EQ(PgnSelectList(text),
              (std::vector<std::string>{
                  "1. Club Championship at Leeds on 2024.03.17 round 4; Ames, Rita vs Brook, Sam "
                  "1-0",
                  "2. Endgame study in 2023; ? vs ? *",
                  "3. Blitz at Online in 2022.05; Cole vs Dane 1-0"}));
    // A game starts at its tag section whatever tag comes first; the event leads its item.
    // A game without an event starts with its first part.
    const GameText loose = TextOf("[White \"x\"]\n[Event \"A\"]\n[Round \"?\"]\n[White \"y\"]\n"
                                  "[Black \"z\"]\n1. e4 *\n[White \"v\"]\n[Black \"w\"]\n");
    // A tag that follows move text opens the next game even without a blank line, so [White "v"]
    // begins item 2. In the first game the unknown round is left out, and the lone early White "x"
    // stays a part of its own beside "y vs z".
    EXPECT_EQ(PgnSelectList(loose), (std::vector<std::string>{"1. A; x; y vs z", "2. v vs w"}));
}

TEST(PgnReader, MoveTextSkipsVariationsGlyphsEscapesAndBrackets) {
    Loaded loaded;
    LoadText(ReadWhole(FixturePath("annotated.pgn")), loaded);
    ASSERT_TRUE(loaded.Found);
    const GameRecord& record = loaded.Game.Record();
    EXPECT_EQ(Moves(record),
              (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6", "Bc4", "Bc5", "c3"}));
    // Eight strings stand for the game comment and seven moves: the brace comment belongs to Nf3,
    // the rest-of-line comment to Nc6 and "short" to Bc5. The brace comment comes back without
    // line breaks.
    EXPECT_EQ(Comments(record),
              (std::vector<std::string>{"", "", "", "A brace comment that runs on over three lines",
                                        "the rest of this line is a comment", "", "short", ""}));
    EXPECT_TRUE(loaded.Game.Errors().empty());
}

TEST(PgnReader, GluedNumbersReadLikeSeparateOnes) {
    const std::string tags = "[Event \"x\"]\n[Site \"y\"]\n";
    Loaded glued;
    // Number and move share one word here, for White as "1.e4" and for Black as "2...Nc6", and the
    // capture carries a glued "e.p." suffix. The capture is legal only because d5 was a double
    // step on the move just before.
    LoadText(tags + "1.e4 e5 2.Nf3 {note} 2...Nc6 3.d4 exd4 4.e5 d5 5.exd6e.p. *\n", glued);
    Loaded spaced;
    LoadText(tags + "1. e4 e5 2. Nf3 {note} 2... Nc6 3. d4 exd4 4. e5 d5 5. exd6 *\n", spaced);
    EXPECT_EQ(Moves(glued.Game.Record()), Moves(spaced.Game.Record()));
    EXPECT_EQ(Moves(spaced.Game.Record()).size(), 9u);
}

TEST(PgnReader, ResultTokensAndUnreadableMoves) {
    const std::string tags = "[Event \"x\"]\n[Site \"y\"]\n";
    // "1-0" with Black to move is Black's resignation; later words are not entered.
    Loaded resigned;
    LoadText(tags + "1. e4 1-0 e5\n", resigned);
    // The two entries are e4 and the resignation that "1-0" was turned into; the e5 after it is
    // ignored.
    ASSERT_EQ(resigned.Game.Record().EntryCount(), 2);
    EXPECT_TRUE(IsResignationEntry(resigned.Game.Record().GameEntries[1].Move));
    EXPECT_TRUE(resigned.Game.Errors().empty());
    // A result against the side that has just moved is the game's result, not a refused move.
    Loaded wrong;
    LoadText(tags + "1. e4 e5 1-0\n", wrong);
    // White is to move after 1. e4 e5, so "1-0" cannot be read as a resignation by the side to
    // move. No entry is added, and the result is kept with the game, from where it reaches both
    // the Result tag and the end of the move text.
    EXPECT_EQ(wrong.Game.Record().EntryCount(), 2);
    EXPECT_TRUE(wrong.Game.Errors().empty());
    EXPECT_NE(SavedPgn(wrong.Game).find("[Result \"1-0\"]"), std::string::npos);
    EXPECT_TRUE(SavedPgn(wrong.Game).ends_with("\n1. e4 e5 1-0\n\n"));
    // An illegal move stops the reading with the comments read so far.
    Loaded illegal;
    LoadText(tags + "1. e4 {good} e5 2. Ke3 Nc6\n", illegal);
    // The king cannot go from e1 to e3, so reading ends there. The two moves before it stay in the
    // record, and Nc6 is not tried.
    EXPECT_EQ(Moves(illegal.Game.Record()), (std::vector<std::string>{"e4", "e5"}));
    EXPECT_EQ(illegal.Game.Record().GameEntries[0].Comment, "good");
}

TEST(PgnReader, UnclosedConstructsEndWithTheText) {
    const std::string tags = "[Event \"x\"]\n[Site \"y\"]\n";
    // Each text has a second line that must stay hidden, since an open construct carries on past
    // the line end. The last one opens four parentheses and closes two, so the depth is still 2
    // when the text runs out.
    for (const char* moveText : {"1. e4 (1. d4 d5\n2. c4", "1. e4 {never closed\n2. d4",
                                 "1. e4 [never closed\n2. d4", "1. e4 ((((\n))"}) {
        Loaded loaded;
        LoadText(tags + moveText + "\n", loaded);
        EXPECT_EQ(Moves(loaded.Game.Record()), (std::vector<std::string>{"e4"})) << moveText;
    }
}

TEST(PgnReader, TagsOfTheSelectedGameAndItsSetUp) {
    Loaded loaded;
    LoadText(ReadWhole(FixturePath("library.pgn")), loaded, 1);
    const TLoadedGame& game = loaded.Game;
    EXPECT_EQ(game.Info()[giEvent], "Endgame study");
    EXPECT_EQ(game.Info()[giDate], "2023.??.??");
    // Black to move at move 30 gives ply 2 * (30 - 1) + 1 = 59.
    EXPECT_EQ(game.Record().FirstPly, 59);
    EXPECT_FALSE(game.StartIsStandard());
    EXPECT_EQ(Moves(game.Record()), (std::vector<std::string>{"Kf8", "Kd7", "Kf7", "e6+", "Kf6"}));
    Loaded none;
    // The library holds games 0 to 2, so index 3 lies just past the end and the load reports
    // failure.
    LoadText(ReadWhole(FixturePath("library.pgn")), none, 3);
    EXPECT_FALSE(none.Found);
}

TEST(PgnRoundTrip, EveryGameOfALibrarySurvivesSaveAndLoad) {
    const std::string library = ReadWhole(FixturePath("library.pgn"));
    for (size_t i = 0; i < 3; ++i) {
        Loaded first;
        LoadText(library, first, i);
        ASSERT_TRUE(first.Game.Errors().empty()) << i;
        const std::string saved = SavedPgn(first.Game);
        Loaded second;
        LoadText(saved, second);
        EXPECT_EQ(Moves(second.Game.Record()), Moves(first.Game.Record())) << i;
        EXPECT_EQ(Comments(second.Game.Record()), Comments(first.Game.Record())) << i;
        EXPECT_EQ(second.Game.Info().Texts, first.Game.Info().Texts) << i;
        EXPECT_EQ(second.Game.Info().OtherTags, first.Game.Info().OtherTags) << i;
        // Saving the reloaded game must give the same bytes, which also covers tag order and line
        // breaks that the field comparisons above do not look at.
        EXPECT_EQ(SavedPgn(second.Game), saved) << i;
    }
    // The first game keeps its unknown tags, and its Nbd2 keeps the file that tells the
    // knights apart.
    Loaded first;
    LoadText(library, first, 0);
    EXPECT_EQ(first.Game.Info().OtherTags, (std::vector<std::pair<std::string, std::string>>{
                                               {"PlyCount", "21"}, {"Source", "club bulletin"}}));
    EXPECT_EQ(Moves(first.Game.Record())[20], "Nbd2");
    // Nbd2 at index 20 is White's move, so the closing "1-0" was read as Black's resignation and
    // forms entry 22.
    EXPECT_EQ(Moves(first.Game.Record()).back(), "1-0");
}

TEST(PgnRoundTrip, AnOpenGameKeepsTheResultItWasReadWith) {
    Loaded loaded;
    // The tag says draw while the move text ends with "*". The tag's result is the one kept, and
    // the writer then puts it in both places.
    LoadText("[Event \"x\"]\n[Site \"y\"]\n[Result \"1/2-1/2\"]\n\n1. e4 e5 *\n", loaded);
    const std::string saved = SavedPgn(loaded.Game);
    EXPECT_NE(saved.find("[Result \"1/2-1/2\"]"), std::string::npos);
    EXPECT_TRUE(saved.ends_with("1. e4 e5 1/2-1/2\n\n"));
}

class FakeClipboard : public ClipboardAccess {
public:
    bool GetText(std::string& text) override {
        text = Held;
        return Holds;
    }
    void SetText(const std::string& text) override {
        Held = text;
        Holds = true;
    }
    std::string Held;
    // False until the first SetText, which lets a read tell a clipboard without text from one that
    // holds some.
    bool Holds = false;
};

TEST(PgnClipboard, CopyThenPasteReproducesTheGame) {
    FakeClipboard clipboard;
    GameText::SetClipboard(&clipboard);
    GameText text;
    // Nothing has been copied yet, so GetText returns false and opening fails. The same call
    // succeeds further down, once the saved game has reached the clipboard.
    EXPECT_FALSE(text.OpenRead(""));
    TLoadedGame game;
    // A new game takes the tags read before it; these are the copied game's own.
    game.StartGame(nullptr);
    InitGameInfo(game.Info(), false, true, "Velmor 32", 0);
    game.Tag("Annotator", "Me");
    game.EnterMove("d4");
    game.AddComment("Queen's pawn");
    game.EnterMove("d5");
    game.EndGame();
    text.BeginWrite("");
    SavePGN(text, game.Saved());
    EXPECT_TRUE(text.EndWrite());
    ASSERT_TRUE(text.OpenRead(""));
    TLoadedGame pasted;
    ASSERT_TRUE(LoadPGN(text, 0, pasted));
    GameText::SetClipboard(nullptr);
    EXPECT_EQ(Moves(pasted.Record()), Moves(game.Record()));
    EXPECT_EQ(Comments(pasted.Record()), Comments(game.Record()));
    EXPECT_EQ(pasted.Info().Texts, game.Info().Texts);
}

} // namespace
} // namespace velmor
