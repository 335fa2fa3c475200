// Whole games through the game model without a window: auto play to the end, the user
// against the engine, the one recording path with its redo, typed move words, analysis,
// hints, draw offers, resignations, the drawing rules and finished games.
#include "modelfixture.h"

#include "notation/movelist.h"

namespace velmor {

namespace {

// The states with which an engine-played game may finish, whether by mate, by a draw or as lost.
// Auto play accepts the whole set because the search, not the test, decides how the game ends.
bool EndsTheGame(uint8_t state) {
    return state == gsCheckmate || state == gsStalemate || state == gsLost ||
           state == gsFiftyMoves || state == gsRepetition || state == gsNoMaterial;
}

} // namespace

TEST_F(ModelTest, AutoPlayRunsAWholeGameHeadless) {
    ASSERT_TRUE(model.SetGamePlay(plAutoPlay));
    EXPECT_EQ(model.GameMode(), gmPlay);
    EXPECT_TRUE(model.ComputersTurn());
    ASSERT_TRUE(IdleUntil([&] { return model.GameOver(); }, 400000));

    const GameRecord& game = model.Record();
    EXPECT_GT(game.EndPly, 4);
    EXPECT_EQ(game.CurrentPly, game.EndPly - 1);
    EXPECT_EQ(heard.NewMoves, game.EndPly);
    EXPECT_TRUE(EndsTheGame(game.GameEntries.back().Move.State));
    EXPECT_EQ(model.GameMode(), gmStopped);
    EXPECT_EQ(model.Players(), plTwoPlayer) << "a finished auto play leaves two players";
    EXPECT_NE(model.EngineStatus(), esThinking);
    ASSERT_FALSE(heard.Reports.empty());
    EXPECT_TRUE(heard.Reports.back().GameEnded);
    EXPECT_EQ(heard.Reports.back().StateMessage, model.StateMessage());
    EXPECT_FALSE(model.StateMessage().empty());
    EXPECT_FALSE(model.SetGamePlay(plAutoPlay)) << "a decided game is not played on";
}

TEST_F(ModelTest, TheUserMovesAndTheEngineReplies) {
    ASSERT_TRUE(model.SetGamePlay(plPlayWhite));
    EXPECT_FALSE(model.ComputersTurn());
    Enter("e4");
    EXPECT_TRUE(model.ComputersTurn());
    EXPECT_EQ(model.EngineStatus(), esThinking);
    ASSERT_TRUE(IdleUntil([&] { return model.Record().EndPly == 2; }));
    EXPECT_FALSE(model.ComputersTurn());
    // The reply came from the computer's search: the user's next move passes the turn at once.
    EXPECT_EQ(model.ClockState(), csPressed);
    Enter("Nf3");
    EXPECT_TRUE(model.ComputersTurn());
    EXPECT_EQ(model.Record().GameEntries[0].Move.ToFile, 5);
    EXPECT_EQ(model.Record().GameEntries[2].Move.Piece, Knight);
}

TEST_F(ModelTest, ARedoKeepsTheRecordAndADifferentMoveStartsAVariation) {
    model.SetGamePlay(plTwoPlayer);
    for (const char* move : {"e4", "e5", "Nf3"}) Enter(move);
    model.SetCurrentComment("the knight");
    GameRecord& game = model.Record();
    ASSERT_EQ(heard.NewMoves, 3);
    // Back to the start, the record kept for redo.
    for (int ply = 2; ply >= 0; --ply) {
        const TMoveInfo move = game.GameEntries[static_cast<size_t>(ply)].Move;
        ASSERT_FALSE(model.TakeBackEngineMove(move));
        model.RetractMove(move);
    }
    EXPECT_EQ(game.CurrentPly, -1);
    EXPECT_EQ(game.EndPly, 3);

    // Redone as recorded, by word and by the recorded move itself.
    Enter("e4");
    ASSERT_TRUE(model.PlayMove(game.GameEntries[1].Move));
    EXPECT_EQ(game.CurrentPly, 1);
    EXPECT_EQ(game.EndPly, 3) << "the recorded moves are redone";
    EXPECT_EQ(heard.NewMoves, 3);

    // A different third move is shown in the recorded one's place, which it keeps as its
    // alternative, comment and all.
    Enter("Nc3");
    EXPECT_EQ(game.EndPly, 3);
    EXPECT_EQ(heard.NewMoves, 4);
    EXPECT_EQ(game.GameEntries[2].Move.ToFile, 3);
    EXPECT_EQ(game.GameEntries[2].Comment, "");
    ASSERT_EQ(game.GameEntries[2].Variations.size(), 1u);
    EXPECT_EQ(game.GameEntries[2].Variations[0][0].Comment, "the knight");

    // Earlier in the game, a different move shows a line of its own from there; the line it
    // leaves (with its variation) is kept beside it.
    for (int ply = 2; ply >= 1; --ply) {
        const TMoveInfo move = game.GameEntries[static_cast<size_t>(ply)].Move;
        ASSERT_FALSE(model.TakeBackEngineMove(move));
        model.RetractMove(move);
    }
    Enter("c5");
    EXPECT_EQ(game.EndPly, 2);
    EXPECT_EQ(game.GameEntries.size(), 2u);
    ASSERT_EQ(game.GameEntries[1].Variations.size(), 1u);
    EXPECT_EQ(game.GameEntries[1].Variations[0].size(), 2u);
    EXPECT_EQ(game.GameEntries[1].Variations[0][1].Variations.size(), 1u);

    // A move the engine refuses changes nothing.
    TMoveInfo illegal = game.GameEntries[0].Move;
    EXPECT_FALSE(model.PlayMove(illegal));
    EXPECT_EQ(game.CurrentPly, 1);
    EXPECT_EQ(game.EndPly, 2);
}

TEST_F(ModelTest, TheEditedCommentLandsOnThePlyItWasTypedFor) {
    model.SetGamePlay(plTwoPlayer);
    model.EditComment("before the game");
    Enter("e4");
    model.EditComment("after e4");
    Enter("e5");
    EXPECT_EQ(model.Record().GameComment, "before the game");
    EXPECT_EQ(model.Record().GameEntries[0].Comment, "after e4");
    EXPECT_EQ(model.CurrentComment(), "");
}

// The words fail at two stages. A word that fits no move of the position is unreadable, such as
// Nd2 with White's own pawn on d2. Castling is understood but refused while the bishop and knight
// stand between king and rook. Blanks count as entered and do nothing.
TEST_F(ModelTest, MoveWordsThatCannotBeReadOrPlayedChangeNothing) {
    model.SetGamePlay(plPlayWhite);
    const std::string fen = model.PositionFEN();
    const struct {
        const char* text;
        TEntryResult result;
        // The error number the listener should hear, 0 for none.
        int message;
    } cases[] = {{"xyz", TEntryResult::erUnreadable, 1014},
                 {"e5", TEntryResult::erUnreadable, 1014},
                 {"Nd2", TEntryResult::erUnreadable, 1014},
                 {"O-O", TEntryResult::erRefused, 1013},
                 {"   ", TEntryResult::erEntered, 0}};
    for (const auto& c : cases) {
        heard.Errors.clear();
        EXPECT_EQ(model.EnterMoveText(c.text), c.result) << c.text;
        EXPECT_EQ(heard.Errors, c.message ? std::vector<int>{c.message} : std::vector<int>{})
            << c.text;
        EXPECT_EQ(model.Record().EndPly, 0) << c.text;
        EXPECT_EQ(model.PositionFEN(), fen) << c.text;
        EXPECT_FALSE(model.ComputersTurn()) << c.text;
    }
}

TEST_F(ModelTest, AnalysisReportsAMateWithoutEndingTheGame) {
    StartFrom("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1");
    model.Analyse();
    EXPECT_EQ(model.GameMode(), gmAnalyse);
    // A condition that is never true makes IdleUntil run exactly the given number of slices, here
    // five.
    IdleUntil([] { return false; }, 5);
    // Black, to move, is already mated on the board, so analysis has the mate to report without
    // any move being made.
    EXPECT_EQ(heard.LastMessage(), 2032);
    EXPECT_FALSE(model.GameOver());
    EXPECT_EQ(model.GameMode(), gmAnalyse);

    // The same mate made in a game ends it.
    StartFrom("7k/Q7/6K1/8/8/8/8/8 w - - 0 1");
    model.SetGamePlay(plTwoPlayer);
    Enter("Qg7");
    EXPECT_TRUE(model.GameOver());
    EXPECT_TRUE(heard.Reports.back().GameEnded);
    EXPECT_EQ(model.Winner(), White);
}

TEST_F(ModelTest, AHintIsShownTakenBackAndKeptForRedo) {
    model.SetGamePlay(plPlayWhite);
    const std::string fen = model.PositionFEN();
    ASSERT_TRUE(model.Hint());
    ASSERT_TRUE(
        IdleUntil([&] { return model.GameMode() == gmPlay && model.Record().EndPly == 1; }));
    const GameRecord& game = model.Record();
    EXPECT_EQ(game.CurrentPly, -1);
    EXPECT_NE(game.GameEntries[0].Move.Piece, Empty);
    EXPECT_EQ(model.PositionFEN(), fen);
    EXPECT_EQ(model.Players(), plPlayWhite);
    EXPECT_FALSE(model.ComputersTurn());
    Enter("d4");
    EXPECT_EQ(game.EndPly, 1) << "a different move replaces the hint";
    EXPECT_EQ(game.GameEntries[0].Move.ToFile, 4);
    EXPECT_EQ(model.TreeItems().size(), 1u) << "the hint leaves no line behind";
}

TEST_F(ModelTest, AFinishedGameRefusesHintsAndComputerMoves) {
    // Resigned: neither command may move a piece or start the engine.
    model.SetGamePlay(plPlayWhite);
    Enter("e4");
    ASSERT_TRUE(IdleUntil([&] { return model.Record().EndPly == 2; }));
    ASSERT_EQ(model.Resign(), TEntryResult::erEntered);
    ASSERT_TRUE(model.GameOver());
    const std::string fen = model.PositionFEN();
    EXPECT_FALSE(model.UserMayMove());
    EXPECT_FALSE(model.Hint());
    EXPECT_FALSE(model.ComputerMove());
    IdleUntil([] { return false; }, 50);
    EXPECT_EQ(model.Record().EndPly, 3);
    EXPECT_EQ(model.PositionFEN(), fen);
    EXPECT_EQ(model.EngineStatus(), esIdle);
    EXPECT_EQ(model.GameMode(), gmStopped);

    // Mated: a hint must not leave the engine thinking.
    StartFrom("7k/Q7/6K1/8/8/8/8/8 w - - 0 1");
    model.SetGamePlay(plTwoPlayer);
    Enter("Qg7");
    ASSERT_TRUE(model.GameOver());
    EXPECT_FALSE(model.Hint());
    EXPECT_NE(model.EngineStatus(), esThinking);
    EXPECT_EQ(model.GameMode(), gmStopped);
    EXPECT_EQ(model.EnterMoveText("Kh7"), TEntryResult::erGameOver);
}

TEST_F(ModelTest, DrawOffersFollowTheRules) {
    // Two players always agree.
    model.SetGamePlay(plTwoPlayer);
    Enter("e4");
    EXPECT_EQ(model.OfferDraw(), TDrawAnswer::daAccepted);
    EXPECT_TRUE(model.GameOver());
    EXPECT_EQ(heard.LastMessage(), 2038);
    // The agreed draw is stored as the last entry of the record, after e4, rather than only as a
    // flag.
    EXPECT_TRUE(IsDrawEntry(model.Record().GameEntries.back().Move));
    EXPECT_EQ(model.OfferDraw(), TDrawAnswer::daGameOver);

    // Against the computer from the standard start, too early.
    model.Restart(0);
    // Null board and info ask for the standard start. Restart comes first and clears the finished
    // game.
    model.InitGame(nullptr, nullptr);
    model.SetGamePlay(plPlayWhite);
    Enter("e4");
    ASSERT_TRUE(IdleUntil([&] { return model.Record().EndPly == 2; }));
    EXPECT_EQ(model.OfferDraw(), TDrawAnswer::daRefused);
    EXPECT_FALSE(model.GameOver());
    EXPECT_EQ(model.Record().EndPly, 2);

    // Level material away from the standard start, the computer no better off.
    StartFrom("r3k3/8/8/8/8/8/8/4K2R w - - 0 1");
    model.SetGamePlay(plPlayWhite);
    Enter("Kf2");
    ASSERT_TRUE(IdleUntil([&] { return model.Record().EndPly == 2; }));
    // Guards the premise of the next check: the value stored with the computer's reply must show
    // no real advantage, or a refusal would be reasonable.
    ASSERT_LE(model.Record().GameEntries.back().Move.Value, 10);
    EXPECT_EQ(model.OfferDraw(), TDrawAnswer::daAccepted);
    EXPECT_TRUE(model.GameOver());
}

TEST_F(ModelTest, TheComputerResignsOnlyWhenResigningIsAllowed) {
    for (const bool allowed : {true, false}) {
        settings.AllowResign = allowed;
        StartFrom("4k3/8/8/8/8/8/QQ6/4K3 b - - 0 1");
        model.SetGamePlay(plPlayWhite);
        EXPECT_TRUE(model.ComputersTurn());
        ASSERT_TRUE(IdleUntil([&] { return model.Record().EndPly == 2; })) << allowed;
        const TMoveInfo& reply = model.Record().GameEntries.back().Move;
        if (allowed) {
            EXPECT_TRUE(IsResignationEntry(reply));
            EXPECT_TRUE(model.GameOver());
            EXPECT_EQ(heard.LastMessage(), 2034);
            EXPECT_EQ(model.Winner(), White);
            EXPECT_EQ(model.PositionFEN().rfind("4k3/8/8/8/8/8/QQ6/4K3 ", 0), 0u)
                << "no piece moved";
        } else {
            EXPECT_EQ(reply.Piece, King);
            EXPECT_FALSE(model.GameOver());
            EXPECT_FALSE(model.ComputersTurn());
        }
    }
}

TEST_F(ModelTest, TheDrawingRulesFollowTheSettingsAndTheMode) {
    // Too little material only with AllowDraw.
    for (const bool allowed : {true, false}) {
        settings.AllowDraw = allowed;
        StartFrom("4k3/8/8/8/8/8/8/1N2K3 w - - 0 1");
        model.SetGamePlay(plTwoPlayer);
        Enter("Nc3");
        EXPECT_EQ(model.GameOver(), allowed);
        EXPECT_EQ(heard.LastMessage(), allowed ? 2037 : 0);
    }

    // Repetitions are not announced while moves are loaded; once play goes on they are.
    const char* moves[] = {"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1", "Ng8"};
    model.Restart(0);
    model.InitGame(nullptr, nullptr);
    model.SetGameMode(gmQuiet);
    for (const char* move : moves) Enter(move);
    EXPECT_FALSE(model.GameOver()) << "loaded quietly";
    model.SetGameMode(gmStopped);
    model.SetGamePlay(plTwoPlayer);
    Enter("Nf3");
    EXPECT_TRUE(model.GameOver()) << "the position stands there the third time";
    EXPECT_EQ(heard.LastMessage(), 2036);
}

TEST_F(ModelTest, StoppingAutoPlayLeavesTheUserTheOtherSide) {
    settings.SearchDepth = 6;
    model.SetGamePlay(plAutoPlay);
    // Wait for a search of Black's that takes more than one slice.
    ASSERT_TRUE(IdleUntil([&] {
        if (model.SideToMove() != Black || model.EngineStatus() != esThinking) return false;
        model.Idle(1);
        return model.EngineStatus() == esThinking;
    }));
    model.Stop();
    EXPECT_EQ(model.Players(), plPlayWhite);
    ASSERT_TRUE(IdleUntil([&] { return model.SideToMove() == White; }, 200));
    EXPECT_FALSE(model.ComputersTurn());
    EXPECT_EQ(model.EngineStatus(), esIdle);
    EXPECT_EQ(model.GameMode(), gmPlay);
}

TEST_F(ModelTest, ComputerMoveFromAStoppedGameGivesTheUserTheSecondSide) {
    ASSERT_TRUE(model.ComputerMove());
    ASSERT_TRUE(IdleUntil([&] { return model.Record().EndPly == 1; }));
    EXPECT_EQ(model.Players(), plPlayBlack);
    EXPECT_EQ(model.GameMode(), gmPlay);
    EXPECT_FALSE(model.ComputersTurn());
}

TEST_F(ModelTest, StoppingAnalysisPlaysNoMove) {
    const std::string fen = model.PositionFEN();
    model.Analyse();
    IdleUntil([] { return false; }, 20);
    ASSERT_EQ(model.EngineStatus(), esThinking);
    model.Stop();
    EXPECT_EQ(model.GameMode(), gmStopped) << "nobody was playing";
    EXPECT_EQ(model.EngineStatus(), esIdle);
    IdleUntil([] { return false; }, 20);
    EXPECT_EQ(model.Record().EndPly, 0);
    EXPECT_EQ(model.PositionFEN(), fen);
}

TEST_F(ModelTest, NewStartPositionsAreChecked) {
    settings.ValidateBoard = true;
    const struct {
        const char* fen;
        int message;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4KK2 w - - 0 1", 1001}, {"4k3/8/8/8/4P3/8/8/4K3 w - e3 0 1", 1002},
        {"4k3/8/8/8/8/8/8/4K2R w - - 5 1", 1003}, {"4k3/8/8/8/4P3/8/8/4K3 b - e3 0 1", 0},
        {"4k3/8/8/8/8/8/8/4K2R w - - 5 4", 0},
    };
    for (const auto& c : cases) {
        heard.Errors.clear();
        PositionText position = StandardPosition();
        FENBoard(c.fen, position);
        model.Restart(position.FirstPly);
        EXPECT_EQ(model.InitGame(&position.Board, &position.Info), c.message == 0) << c.fen;
        EXPECT_EQ(heard.Errors, c.message ? std::vector<int>{c.message} : std::vector<int>{})
            << c.fen;
        EXPECT_FALSE(model.StartIsStandard()) << c.fen;
    }
    model.Restart(0);
    EXPECT_TRUE(model.InitGame(nullptr, nullptr));
    EXPECT_TRUE(model.StartIsStandard());
}

// Two games side by side: each model reads the record it was handed, so the depth, the
// time control and the resignation rule of one never leak into the other.
TEST_F(ModelTest, EachModelFollowsItsOwnSettings) {
    TSettingsRecord second = settings;
    settings.SearchDepth = 2;
    settings.AllowResign = true;
    second.SearchDepth = 5;
    second.AllowResign = false;
    TGameModel other(second);
    EXPECT_EQ(model.SearchLimits().Depth, 2);
    EXPECT_EQ(other.SearchLimits().Depth, 5);
    EXPECT_EQ(model.FilterGameState(gsLost), gsLost);
    EXPECT_EQ(other.FilterGameState(gsLost), gsNormal);
    // A change made to one record later reaches its own model only.
    second.TimeLimitType = 2;
    second.SecsPerTurn = 30;
    EXPECT_EQ(model.SearchLimits().Depth, 2);
    EXPECT_EQ(model.SearchLimits().MoveTimeMs, -1);
    EXPECT_EQ(other.SearchLimits().Depth, 0);
    EXPECT_GT(other.SearchLimits().MoveTimeMs, 0);
    // Each writes its moves in its own notation (one game at a time on the engine).
    settings.Notation = nmStandard;
    second.Notation = nmLongAlgebraic;
    Enter("e4");
    other.Start();
    ASSERT_EQ(other.EnterMoveText("e4"), TEntryResult::erEntered);
    EXPECT_EQ(model.LastMoveLine(), "1. e4  ");
    EXPECT_EQ(other.LastMoveLine(), "1. e2-e4  ");
}

} // namespace velmor
