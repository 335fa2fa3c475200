// The enabling rules of the window's commands: a table over hand-made states for each rule's
// corners, and whole games on the model for the cases a user meets (auto play and Stop, a
// decided game, board settings before the first move).
#include "game/commandrules.h"
#include "tests/game/modelfixture.h"

#include <gtest/gtest.h>

namespace velmor {

namespace {

// A state in a playing arrangement with two moves made, none to redo, the user to move.
TCommandState Played() {
    // Plies count from 0. CurrentPly is the last move made and EndPly is one past the last
    // recorded, so 1 and 2 mean two moves and nothing to redo; CurrentPly -1 means no move stands
    // on the board.
    TCommandState s;
    s.GameMode = gmPlay;
    s.Players = plPlayWhite;
    s.FirstPly = 0;
    s.CurrentPly = 1;
    s.EndPly = 2;
    s.StartIsStandard = true;
    return s;
}

struct RuleCase {
    const char* Name;
    TCommandState State;
    TCommand Command;
    TCommandRule Expected;
};

// Starts from a fresh Played state, so a row shows only the fields in which it differs.
template <typename Change> TCommandState With(Change change) {
    TCommandState s = Played();
    change(s);
    return s;
}

// The first flag is enabled, the second checked.
constexpr TCommandRule On{true, false};
constexpr TCommandRule Off{false, false};
constexpr TCommandRule OnChecked{true, true};
constexpr TCommandRule OffChecked{false, true};

const RuleCase RuleCases[] = {
    {"UndoAfterMoves", Played(), TCommand::Undo, On},
    {"UndoWithoutMoves", With([](auto& s) { s.CurrentPly = -1; }), TCommand::Undo, Off},
    {"UndoInAutoPlay", With([](auto& s) { s.Players = plAutoPlay; }), TCommand::Undo, Off},
    {"ReplayInAutoPlay", With([](auto& s) { s.Players = plAutoPlay; }), TCommand::Replay, Off},
    {"UndoAllTimeExpired", With([](auto& s) { s.TimeExpired = true; }), TCommand::UndoAll, Off},
    {"UndoInSetup", With([](auto& s) { s.GameMode = gmSetup; }), TCommand::Undo, Off},
    {"UndoGameOverInQuiet", With([](auto& s) {
         // Neither a finished game nor this mode holds Undo back while moves remain.
         s.GameMode = gmQuiet;
         s.GameOver = true;
     }),
     TCommand::Undo, On},
    {"RedoNothingToRedo", Played(), TCommand::Redo, Off},
    {"RedoAfterUndo", With([](auto& s) { s.CurrentPly = 0; }), TCommand::Redo, On},
    {"RedoAllInAutoPlay", With([](auto& s) {
         // With CurrentPly 0 and EndPly 2 there is a move to redo, so auto play alone turns the
         // command off.
         s.CurrentPly = 0;
         s.Players = plAutoPlay;
     }),
     TCommand::RedoAll, Off},
    {"RedoInReplay", With([](auto& s) {
         // Again a move is waiting to be redone, as in RedoAfterUndo; the mode makes the
         // difference.
         s.CurrentPly = 0;
         s.GameMode = gmReplay;
     }),
     TCommand::Redo, Off},
    {"HintUsersTurn", Played(), TCommand::Hint, On},
    {"HintComputersTurn", With([](auto& s) { s.ComputersTurn = true; }), TCommand::Hint, Off},
    {"EnterMoveInSetup", With([](auto& s) { s.GameMode = gmSetup; }), TCommand::EnterMove, Off},
    {"ComputerMoveStopped", With([](auto& s) { s.GameMode = gmStopped; }), TCommand::ComputerMove,
     On},
    {"ComputerMoveGameOver", With([](auto& s) { s.GameOver = true; }), TCommand::ComputerMove, Off},
    {"ResignGameOver", With([](auto& s) { s.GameOver = true; }), TCommand::Resign, Off},
    {"OfferDrawComputersTurn", With([](auto& s) { s.ComputersTurn = true; }), TCommand::OfferDraw,
     Off},
    {"OfferDrawUsersTurn", Played(), TCommand::OfferDraw, On},
    {"BoardSettingsAfterMoves", Played(), TCommand::SetBoardState, Off},
    {"BoardSettingsSetup", With([](auto& s) {
         // EndPly is cleared along with CurrentPly, so the state holds no recorded moves either,
         // not merely moves taken back.
         s.GameMode = gmSetup;
         s.CurrentPly = -1;
         s.EndPly = 0;
     }),
     TCommand::SetBoardState, On},
    {"BoardSettingsAnalyseNoMoves", With([](auto& s) {
         s.GameMode = gmAnalyse;
         s.CurrentPly = -1;
         s.EndPly = 0;
     }),
     TCommand::SetBoardState, On},
    {"BoardSettingsPlayNoMoves", With([](auto& s) {
         // The same empty record as in the two rows above, so what turns the command off is the
         // playing mode.
         s.CurrentPly = -1;
         s.EndPly = 0;
     }),
     TCommand::SetBoardState, Off},
    {"BoardSettingsAllTakenBack", With([](auto& s) { s.CurrentPly = -1; }), TCommand::SetBoardState,
     Off},
    {"OpeningAtStandardStart", With([](auto& s) { s.CurrentPly = -1; }), TCommand::Opening, On},
    {"OpeningAfterAMove", Played(), TCommand::Opening, Off},
    {"OpeningOtherStart", With([](auto& s) {
         // No move has been made here either, so the result comes from the starting position
         // alone.
         s.CurrentPly = -1;
         s.StartIsStandard = false;
     }),
     TCommand::Opening, Off},
    {"SpeakMoveNoMove", With([](auto& s) { s.CurrentPly = -1; }), TCommand::SpeakMove, Off},
    {"SpeakMoveAfterMove", Played(), TCommand::SpeakMove, On},
    {"SetupCheckedInSetup", With([](auto& s) { s.GameMode = gmSetup; }), TCommand::BoardSetup,
     OnChecked},
    {"SetupInReplay", With([](auto& s) { s.GameMode = gmReplay; }), TCommand::BoardSetup, Off},
    {"PlayWhiteChecked", Played(), TCommand::PlayWhite, OnChecked},
    {"PlayWhiteGameOver", With([](auto& s) { s.GameOver = true; }), TCommand::PlayWhite,
     OffChecked},
    {"PlayBlackNotChecked", Played(), TCommand::PlayBlack, On},
    {"AutoPlayStopped", With([](auto& s) {
         // The arrangement is still auto play, but once stopped it is no longer shown as checked
         // and can be chosen again.
         s.GameMode = gmStopped;
         s.Players = plAutoPlay;
     }),
     TCommand::AutoPlay, On},
    {"TwoPlayerInHint", With([](auto& s) {
         // Two-player is the current arrangement, yet in this mode the command is neither enabled
         // nor checked.
         s.GameMode = gmHint;
         s.Players = plTwoPlayer;
     }),
     TCommand::TwoPlayer, Off},
    {"AnalyseChecked", With([](auto& s) { s.GameMode = gmAnalyse; }), TCommand::Analyse, OnChecked},
    {"AnalyseInSetup", With([](auto& s) { s.GameMode = gmSetup; }), TCommand::Analyse, On},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RuleCase. It makes a failure show the row's name instead of the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.Name;
}

class CommandRuleTable : public testing::TestWithParam<RuleCase> {};

TEST_P(CommandRuleTable, GivesTheExpectedState) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(CommandRule(c.Command, c.State), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, CommandRuleTable, testing::ValuesIn(RuleCases),
                         [](const testing::TestParamInfo<RuleCase>& info) {
                             // The name becomes part of the test's name, for which GoogleTest
                             // accepts only letters, digits and underscores, without duplicates.
                             // New rows must keep to that.
                             return std::string(info.param.Name);
                         });

} // namespace

using CommandRulesOnModel = ModelTest;

// Goes through CommandStateOf, so the tests below also cover how a state is read from a live
// model, which the table does not. The checked flag is ignored.
bool Allowed(const TGameModel& model, TCommand command) {
    return CommandRule(command, CommandStateOf(model)).Enabled;
}

TEST_F(CommandRulesOnModel, AutoPlayHoldsBackUndoAndRedoUntilStop) {
    ASSERT_TRUE(model.SetGamePlay(plAutoPlay));
    // CurrentPly 2 means three moves have been made, so Undo is refused below because of auto play
    // and not for lack of moves.
    ASSERT_TRUE(IdleUntil([&] { return model.Record().CurrentPly >= 2; }));
    EXPECT_FALSE(Allowed(model, TCommand::Undo));
    EXPECT_FALSE(Allowed(model, TCommand::UndoAll));
    EXPECT_FALSE(Allowed(model, TCommand::Replay));
    model.Stop();
    // Stop also leaves the auto play arrangement, after which the moves already made can be
    // undone.
    EXPECT_NE(model.Players(), plAutoPlay);
    EXPECT_TRUE(Allowed(model, TCommand::Undo));
    EXPECT_TRUE(Allowed(model, TCommand::UndoAll));
}

TEST_F(CommandRulesOnModel, DecidedGameKeepsUndoButNotResignOrDraw) {
    model.SetGamePlay(plTwoPlayer);
    // Fool's mate: the fourth ply mates White, which decides the game without any resignation or
    // clock.
    for (const char* move : {"f3", "e5", "g4", "Qh4"}) Enter(move);
    ASSERT_TRUE(model.GameOver());
    EXPECT_FALSE(Allowed(model, TCommand::Resign));
    EXPECT_FALSE(Allowed(model, TCommand::OfferDraw));
    EXPECT_TRUE(Allowed(model, TCommand::Undo));
    EXPECT_FALSE(Allowed(model, TCommand::TwoPlayer));
}

TEST_F(CommandRulesOnModel, BoardSettingsOnlyBeforeTheFirstMove) {
    // The model has no moves yet, and each of these modes allows the board settings.
    for (TGameMode mode : {gmSetup, gmStopped, gmAnalyse}) {
        model.SetGameMode(mode);
        EXPECT_TRUE(Allowed(model, TCommand::SetBoardState)) << int(mode);
    }
    model.SetGameMode(gmStopped);
    model.SetGamePlay(plTwoPlayer);
    Enter("e4");
    model.Stop();
    // Returns to a mode that allowed the command in the loop above, so the refusal that follows is
    // due to the move e4.
    model.SetGameMode(gmStopped);
    EXPECT_FALSE(Allowed(model, TCommand::SetBoardState));
    EXPECT_TRUE(Allowed(model, TCommand::SpeakMove));
    EXPECT_FALSE(Allowed(model, TCommand::Opening));
}

} // namespace velmor
