// The game model's state: modes and players, start positions, the cached position shown,
// freezing and the clocks it drives.
#include "game/gamemodel.h"

#include "engine/interface.h"
#include "engine/strength.h"
#include "engine/strongsearch.h"
#include "gamefiles/positionfiles.h"
#include "settings/settingsrecord.h"

namespace velmor {

// The settings keep a rating within the range the engine's strength table spans.
static_assert(LowestRating == WeakestRating && HighestRating == FullStrengthRating);

namespace {

// For an en-passant capture the pawn taken stands beside the square moved to, so the mark goes on
// the Extra1 square, which holds a piece, and not on the empty destination.
SquarePair CaptureTarget(const TMoveInfo& m) {
    return m.Special == SpecialEnPassant ? SquarePair{m.Extra1File, m.Extra1Rank}
                                         : SquarePair{m.ToFile, m.ToRank};
}

} // namespace

// The checks run in order and the first failure decides the code. The last one compares plies:
// with firstPly 10, a half-move count of 10 passes and 12 gives 1003.
int StartPositionError(const TBoardArray& board, const TPositionInfo& info, int firstPly,
                       bool validateBoard) {
    // 1. The board itself.
    const bool blackToMove = (firstPly & 1) != 0;
    if (validateBoard && BoardPlayability(board, &info, blackToMove ? Black : White)) return 1001;
    // 2. An en-passant square needs the pawn that just passed it.
    if (info.EpFile != 0 || info.EpRank != 0) {
        // Only 0 in both fields means no en-passant square; a lone non-zero file or rank comes
        // here and is refused. With Black to move, file 5 rank 3 needs a White pawn on file 5 rank
        // 4.
        bool fits = false;
        // The file is checked before it is used as a board index.
        if (info.EpFile >= 1 && info.EpFile <= 8) {
            const TBoardCell& rank4 = board.At(info.EpFile, 4);
            const TBoardCell& rank5 = board.At(info.EpFile, 5);
            if (info.EpRank == 3 && blackToMove)
                fits = rank4.Piece == Pawn && rank4.Colour == White;
            else if (info.EpRank == 6 && !blackToMove)
                fits = rank5.Piece == Pawn && rank5.Colour == Black;
        }
        if (!fits) return 1002;
    }
    // 3. The half-move count cannot exceed the plies played before the start.
    if (info.HalfMoves > firstPly) return 1003;
    return 0;
}

TGameModel::TGameModel(TSettingsRecord& settings) : settings(settings) {
    record.Clear(0);
    // The callback holds this model's address, so the model must stay where it was built; the
    // deleted copy operations ensure that.
    record.TimeExpired = [this] { return TimeExpired(); };
}

void TGameModel::SetListener(TGameListener* value) {
    // The pointer is never null, which lets Tell() dereference it unchecked.
    listener = value ? value : &silent;
}

void TGameModel::UseClocks(TPlayerClocks& value) {
    // Only the address is kept, so the host's clocks must outlive their use here.
    clocks = &value;
}

void TGameModel::Start() {
    engine.ResetEngine(nullptr, nullptr);
    InitPlayer(0);
    // The standard position is read back from the freshly reset engine; InitGame compares later
    // start positions with this copy.
    engine.GetBoard(standardBoard);
    engine.GetPositionInfo(standardInfo);
    SetStrength();
}

bool TGameModel::ComputersTurn() const {
    return velmor::ComputersTurn(gameMode, players, SideToMove());
}

bool TGameModel::UserMayMove() const {
    const bool standsOrPlays = gameMode == gmStopped || gameMode == gmAnalyse || gameMode == gmPlay;
    return standsOrPlays && !gameOver && !ComputersTurn();
}

std::string TGameModel::PositionFEN() const {
    return BoardCurrentFEN(currentBoard, record.CurrentInfo, record.BoardPly());
}

// Marks are written after GetBoard has filled currentBoard, since they live in its cells. Callers
// must set the engine's side to move first, because it decides which list belongs to whom.
void TGameModel::RefreshBoardCache() {
    const TMoveInfo anyMove{};
    engine.ListOpponentMoves(anyMove, opponentMoves, MaxLegalMoves);
    engine.ListMoves(anyMove, record.LegalMoves, MaxLegalMoves);
    engine.GetBoard(currentBoard);
    engine.GetPositionInfo(record.CurrentInfo);
    // The view marks: 1 where the side to move can capture, 2 where the other side can.
    for (auto& file : currentBoard.Cells)
        for (TBoardCell& cell : file) cell.ViewMark = 0;
    auto mark = [this](const TMoveInfo* moves, uint8_t value) {
        // A record whose Piece is Empty ends the list, which is why the array has one entry more
        // than MaxLegalMoves.
        for (const TMoveInfo* m = moves; m->Piece != Empty; ++m) {
            if (!m->IsCapture) continue;
            const SquarePair target = CaptureTarget(*m);
            if (target.File >= 1 && target.File <= 8 && target.Rank >= 1 && target.Rank <= 8)
                currentBoard.At(target.File, target.Rank).ViewMark = value;
        }
    };
    mark(record.LegalMoves, 1);
    mark(opponentMoves, 2);
}

void TGameModel::SetGameMode(TGameMode mode) {
    // The mode is stored before ResetFreeze, which starts the clocks only when it finds gmPlay.
    gameMode = mode;
    if ((mode == gmPlay || mode == gmHint) && players == plNone) players = plTwoPlayer;
    ResetFreeze();
    Tell().ModeChanged();
}

void TGameModel::InitPlayer(int firstPly) {
    // In the other modes the call does nothing, so a game being played keeps its record.
    if (gameMode != gmSetup && gameMode != gmStopped && gameMode != gmAnalyse) return;
    // An even first ply gives White (0) the move, an odd one Black (1): ply 7 gives 1.
    engine.SetSideToMove(static_cast<uint8_t>(firstPly & 1));
    record.Clear(firstPly);
    clockState = csMoved;
    RefreshBoardCache();
    Tell().PositionReset();
}

// The first ply comes from the record, so SetFirstPly or Restart must have set it beforehand.
bool TGameModel::InitGame(const TBoardArray* board, const TPositionInfo* info,
                          bool halfMovesAsGiven) {
    // 1. The engine takes the position.
    engine.ResetEngine(board, info);
    // 2. Whether the game starts from the standard position.
    startIsStandard = record.FirstPly == 0 && (!board || BoardsEqual(*board, standardBoard)) &&
                      (!info || PositionInfosEqual(*info, standardInfo));
    // 3. An empty game from there.
    InitPlayer(record.FirstPly);
    gameModified = !startIsStandard;
    // The strength depends on startIsStandard, so it is set once that is known.
    SetStrength();
    // 4. The board, the en-passant square and the half-move count (unless it is taken as
    // given).
    const int refusal = StartPositionError(currentBoard, record.CurrentInfo, record.FirstPly,
                                           settings.ValidateBoard);
    // Code 1003 comes from the last check, so waiving it passes over no other fault.
    if (refusal != 0 && !(refusal == 1003 && halfMovesAsGiven)) {
        Tell().Error(refusal, {});
        return false;
    }
    return true;
}

// The cached board is not refreshed here; InitGame or InitPlayer does that once the new position
// is set.
void TGameModel::Restart(int firstPly) {
    gameModified = false;
    hintNode = 0;
    lastMoveLine.clear();
    stateMessage.clear();
    engine.CloseEngine();
    builtIn.NewGame();
    // A player that plays both sides is told twice.
    for (int side = 0; side < 2; ++side) PlayerOf(static_cast<uint8_t>(side)).NewGame();
    thinker = &builtIn;
    StopActiveTimer();
    clocks->ResetPlayers();
    record.Clear(firstPly);
    editedComment.reset();
    newLineNext = false;
    openingStale = false;
    ClearGameInfo(gameInfo);
    gameOver = false;
    // Automatic play would not wait for the user in the new game; other arrangements are kept.
    if (players == plAutoPlay) players = plTwoPlayer;
    SetGameMode(gmStopped);
    Tell().StopEnabled(false);
    Tell().BusyEnded();
    record.DescriptiveMode = false;
}

void TGameModel::SetFirstPly(int ply) {
    // EndPly lies one past the last recorded ply, so equality means an empty game. For ply 20 the
    // cursor becomes FirstPly 20, CurrentPly 19, EndPly 20: nothing made yet.
    if (record.EndPly != record.FirstPly) return;
    record.FirstPly = ply;
    record.CurrentPly = ply - 1;
    record.EndPly = ply;
}

void TGameModel::SetGameOver(bool value) {
    gameOver = value;
    Tell().ModeChanged();
}

void TGameModel::SetStrength() {
    // Settings and mode are read at the call, and SetGameMode does not call this, so a change of
    // either counts from the next call.
    builtIn.SetStrength(StrengthFor(settings, startIsStandard, gameMode == gmAnalyse));
}

void TGameModel::SetFreeze() {
    // Set before StopActiveTimer, which copies it into freezeEnabled; the other way round the thaw
    // command would be disabled.
    frozen = true;
    StopActiveTimer();
    Tell().FreezeChanged(true);
}

void TGameModel::ResetFreeze() {
    // Remembered so that the listener hears only of a real thaw, as every mode change passes
    // through here.
    const bool was = frozen;
    frozen = false;
    if (gameMode == gmPlay) StartActiveTimer();
    autoFrozen = false;
    if (was) Tell().FreezeChanged(false);
}

void TGameModel::DoAutoFreeze() {
    if (gameMode != gmPlay || autoFrozen) return;
    autoFrozen = true;
    SetFreeze();
}

void TGameModel::UndoAutoFreeze() {
    // A freeze made by SetFreeze alone leaves autoFrozen false and stays in force.
    if (autoFrozen) ResetFreeze();
}

void TGameModel::ToggleFreeze() {
    if (frozen)
        ResetFreeze();
    else
        SetFreeze();
}

void TGameModel::SetActiveTimer() {
    // The side is chosen before the clocks run, so that time is charged to the side to move.
    clocks->Activate(SideToMove());
    StartActiveTimer();
}

void TGameModel::StartActiveTimer() {
    clocks->SetActiveRunning(true);
    freezeEnabled = gameMode == gmPlay;
    Tell().ClocksChanged();
}

void TGameModel::StopActiveTimer() {
    clocks->SetActiveRunning(false);
    // A frozen game must stay unfreezable.
    freezeEnabled = frozen;
    Tell().ClocksChanged();
}

void TGameModel::ClockChange() {
    clockState = csPressed;
}

int TGameModel::TurnTimeRemaining() const {
    return velmor::TurnTimeRemaining(TimeControlOf(settings), clocks->Readings());
}

bool TGameModel::TimeExpired() const {
    return velmor::TimeExpired(TimeControlOf(settings), players, clocks->Readings(), record.EndPly,
                               SideToMove());
}

uint8_t TGameModel::PlayedLeastTime() const {
    return velmor::PlayedLeastTime(clocks->Readings());
}

int TGameModel::ThinkingBudget() const {
    // The fixed budget replaces the time control in play only; hints and analysis still go through
    // the calculation below.
    if (moveTime && gameMode == gmPlay) return *moveTime;
    const TClockReadings readings = clocks->Readings();
    const int white = readings.WhiteFullTicks;
    const int black = readings.BlackFullTicks;
    const bool whiteMoves = SideToMove() == White;
    // The mover's ticks go first, the opponent's second: with White at 5000, Black at 3000 and
    // Black to move, 3000 and then 5000 are passed.
    return velmor::ThinkingBudget(TimeControlOf(settings), gameMode, settings.SearchDepth,
                                  record.EndPly, whiteMoves ? white : black,
                                  whiteMoves ? black : white, TurnTimeRemaining());
}

} // namespace velmor
