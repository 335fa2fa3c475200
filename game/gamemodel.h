// TGameModel: the one game in progress without any window. It owns the record and its cursor
// (FirstPly, CurrentPly, EndPly), the game comment, the cached position shown with its move
// lists, the mode and the players, the clock state and the freeze, and drives the engine:
// every move enters through ExecuteMove, every typed or read move word through
// EnterMoveText, every move made on the board through EnterBoardMove (both by one road), and
// one call (Idle) runs the engine for a slice and takes its move, so a whole game runs
// headless. A TGameListener hears what changed; what the host has to give (the comment being
// edited) it hands over before it is needed, never when asked in the middle of a move.
//
// The model is the referee: it owns an engine of its own (engine/interface.h) as the rules
// position, which judges and plays every move of the game and never searches. The
// computer's moves in play come from a player per side (game/player.h): the model's own
// built-in player, which searches on an engine of its own, unless the host gives another (a
// UCI engine, or a built-in player with settings of its own); every player only proposes
// its move, which the model plays through the same recording path; the player of the side
// to move also analyses the position when asked (until stopped, playing nothing). Hints are
// always the model's own built-in player's. Models share nothing, so several may play side
// by side in threads of their own. The settings are the record the host hands over at
// construction, read as they stand at each call: each model follows its own record.
#pragma once

#include "engine/interface.h"
#include "engine/types.h"
#include "game/builtinplayer.h"
#include "game/gamelistener.h"
#include "game/gamemodes.h"
#include "game/judgement.h"
#include "game/playerclocks.h"
#include "game/timecontrol.h"
#include "gamefiles/gameinfo.h"
#include "notation/gamerecord.h"
#include "notation/movelist.h"
#include "notation/moveparser.h"
#include "notation/notationsettings.h"
#include "notation/openings.h"
#include "settings/settingsrecord.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

// What became of a move word handed to EnterMoveText.
enum class TEntryResult : uint8_t {
    erEntered = 0, // recorded (a move, a resignation or an agreed draw), or nothing typed
    erUnreadable,  // no legal move fits the text (message 1014)
    erRefused,     // the engine would not play it (message 1013)
    erGameOver,    // a decided game takes no more moves
};

// The answer to a draw offer.
enum class TDrawAnswer : uint8_t { daAccepted = 0, daRefused, daGameOver };

// The start-of-game check of a position, touching no game: 1001 when it cannot be played
// (with validateBoard), 1002 when the en-passant square does not fit, 1003 when the
// half-move count is larger than the plies before the first; 0 when it may start a game.
int StartPositionError(const TBoardArray& board, const TPositionInfo& info, int firstPly,
                       bool validateBoard);

class TGameModel {
public:
    // The settings stay the host's; the model reads them and a loaded game may change them.
    explicit TGameModel(TSettingsRecord& settings);
    TGameModel(const TGameModel&) = delete;
    TGameModel& operator=(const TGameModel&) = delete;

    // The host to tell; null tells nobody. The model does not own it.
    void SetListener(TGameListener* listener);
    // The clocks to drive; the model's own plain clocks until a host gives its own.
    void UseClocks(TPlayerClocks& clocks);

    // The engine on the standard position with an empty game; the standard position is
    // remembered for StartIsStandard. Called once.
    void Start();
    // Fixes the random source of the built-in engine, for games that repeat.
    void SeedEngine(uint64_t seed) { builtIn.SeedEngine(seed); }
    uint64_t EngineRandomState() const { return builtIn.RandomState(); }
    // What the built-in engine's search shows: its status, its main line (room for count + 1
    // records, an all-zero one after the last) with its value, the nodes searched and the
    // reply it expects.
    TEngineStatus EngineStatus() const { return builtIn.State(); }
    void EngineLine(int& value, TMoveInfo* moves, int count) const {
        builtIn.MainLine(value, moves, count);
    }
    int EngineNodes() const { return builtIn.Nodes(); }
    TSearchWorking EngineWorking() const { return builtIn.Working(); }
    TMoveInfo ExpectedReply() const { return builtIn.ExpectedReply(); }
    // The side to move on the board; after a resignation or an agreed draw the record's
    // SideToMove has moved on, the board has not.
    uint8_t BoardSideToMove() const { return engine.GetSideToMove(); }
    // The game's position is one the rules allow.
    bool PositionValid() { return engine.IsPositionValid(); }
    // The board and the facts the game started from.
    void GetStartPosition(TBoardArray& board, TPositionInfo& info) const {
        engine.GetStartBoard(board);
        engine.GetStartInfo(info);
    }
    // The rules position takes the move back, ahead of RetractMove; true when it has no such
    // move behind it.
    bool TakeBackEngineMove(const TMoveInfo& move) { return TakeBackMove(move); }
    // The board being set up becomes the game's position as it stands.
    void TakeSetupPosition(const TBoardArray& board, const TPositionInfo& info) {
        engine.ResetEngine(&board, &info);
    }

    const TSettingsRecord& Settings() const { return settings; }
    TSettingsRecord& Settings() { return settings; }
    // The notation of the move texts the model writes (the status line, its messages).
    NotationMode Notation() const { return NotationOf(settings.Notation); }

    // --- State ---------------------------------------------------------------------------
    const GameRecord& Record() const { return record; }
    GameRecord& Record() { return record; }
    TGameMode GameMode() const { return gameMode; }
    TPlayers Players() const { return players; }
    // Who plays, changed without starting or stopping anything (a command that enters moves
    // for both sides and then gives the game back).
    void SetPlayers(TPlayers value) { players = value; }
    bool GameOver() const { return gameOver; }
    TClockState ClockState() const { return clockState; }
    bool GameModified() const { return gameModified; }
    // A game just loaded or saved has nothing unsaved.
    void SetGameModified(bool value) { gameModified = value; }
    // The game information (the tag texts); a restart empties it.
    TGameInfo& Info() { return gameInfo; }
    const TGameInfo& Info() const { return gameInfo; }
    bool StartIsStandard() const { return startIsStandard; }
    // The openings list that names the opening reached after each new move while ShowECO is
    // on (into the ECO and opening fields of the game information); without one nothing is
    // named. The loader gives the lines sorted as OpeningLinesOfText does, and runs at the
    // first move that needs them.
    void SetOpenings(std::function<std::vector<std::string>()> loadLines);
    // Names the opening after the new moves since it was last named. The model does so after
    // each new move itself, except in gmSilent and gmQuiet (a file read without its replay),
    // whose host asks once when the reading ends.
    void NameOpening();
    bool Frozen() const { return frozen; }
    // The freeze command makes sense: the game is played, or it is frozen and can be thawed.
    bool FreezeEnabled() const { return freezeEnabled; }
    uint8_t SideToMove() const { return record.SideToMove(); }
    uint8_t SideThatMoved() const { return record.SideThatMoved(); }
    uint8_t Winner() const { return record.Winner; }
    bool ComputersTurn() const;
    // The user may ask the engine (Computer Move, Quick Hint, typed moves): a game that is
    // not decided, standing or played, and not the computer's turn.
    bool UserMayMove() const;
    const std::string& StateMessage() const { return stateMessage; }
    const std::string& LastMoveLine() const { return lastMoveLine; }

    // The position shown: board, position record and the legal moves of both sides.
    TBoardArray& CurrentBoard() { return currentBoard; }
    const TBoardArray& CurrentBoard() const { return currentBoard; }
    TPositionInfo& CurrentInfo() { return record.CurrentInfo; }
    const TPositionInfo& CurrentInfo() const { return record.CurrentInfo; }
    const TMoveInfo* LegalMoves() const { return record.LegalMoves; }
    const TMoveInfo* OpponentMoves() const { return opponentMoves; }
    // The position shown as FEN.
    std::string PositionFEN() const;
    // Takes the position shown from the engine and marks the squares where each side captures.
    void RefreshBoardCache();

    // --- Modes, start positions and players -------------------------------------------------
    // gmPlay and gmHint give plNone two players; the freeze is lifted.
    void SetGameMode(TGameMode mode);
    // An empty game from the engine's position, whose first ply is firstPly (in the modes
    // that stand still only).
    void InitPlayer(int firstPly);
    // A new start position (null: the standard one). False, with an error, when it breaks
    // the rules (1001 board, 1002 en-passant square, 1003 half-move count, unless the count
    // is to be taken as given); it stays set.
    bool InitGame(const TBoardArray* board, const TPositionInfo* info,
                  bool halfMovesAsGiven = false);
    // Empties everything for a new or loaded game starting at firstPly: stopped, not over.
    void Restart(int firstPly);
    // A game without recorded moves gets a new first ply; its comment stays.
    void SetFirstPly(int ply);
    // Ends or reopens the game without judging it.
    void SetGameOver(bool value);
    // The book and the depth for the mode.
    void SetStrength();
    void ActivateGame();
    // Before every user move: a stopped game gives the user the side that moves first.
    void StartupGame();
    void ReactivateGame();
    // A play arrangement; false when nothing changed (a decided game, or the same one).
    bool SetGamePlay(TPlayers value);
    void StopAnalyseMode();

    // --- Turns and the engine ----------------------------------------------------------------
    void StartNextMove();
    void StartComputerMove();
    void DoComputerMove();
    // Takes the move that the rules position has just played into the game; searched is the
    // built-in player's move with the verdicts of its search, when it is that move.
    void AcceptLastMove(const TMoveInfo* searched = nullptr);
    // One idle slice: runs the engine for at most sliceMs, takes its move when the search
    // ended, refreshes the report. True when nothing needs the engine (the host may wait).
    bool Idle(int sliceMs);
    // A fixed budget in ticks for every search of the engine's moves in play, in place of the
    // time control's (self-play on the command line); empty restores the time control.
    void SetMoveTime(std::optional<int> ticks) { moveTime = ticks; }

    // --- Players -----------------------------------------------------------------------------
    // The player of a side's moves in play; null gives the side back to the built-in engine.
    // One player may play both sides. A search of the player it replaces is stopped.
    void SetPlayer(uint8_t colour, std::shared_ptr<TPlayer> player);
    TPlayer& PlayerOf(uint8_t colour);
    // The computer's sides that another program plays are named after it in the game
    // information, where the tag still holds a default ("?", the program title) or the name
    // written there before; the listener hears of a change.
    void NamePlayers();
    // The player that searches now, or searched last (the built-in engine at first).
    const TPlayer& Thinker() const { return *thinker; }
    TEngineStatus EngineState() const { return thinker->State(); }
    // The limits of a search as the time control gives them; the adjust function, when set,
    // may change them for the side to move (a match keeps clocks of its own).
    TSearchLimits SearchLimits() const;
    void SetLimitsAdjuster(std::function<void(uint8_t side, TSearchLimits&)> adjust) {
        adjustLimits = std::move(adjust);
    }
    // The game so far, as a player that keeps no record is given it.
    TSearchPosition SearchPosition() const;
    // --- The one recording path ------------------------------------------------------------
    // Records and shows one ply after CurrentPly: the edited comment is stored, a move that
    // differs from the recorded one starts a variation (the recorded line is kept as its
    // alternative), and the new position is judged.
    void ExecuteMove(TMoveInfo move);
    // A move the engine has not made yet (a redo, a line of the openings list, the reply
    // expected from the last search): the engine plays it, then the game takes it through
    // AcceptLastMove. False, with nothing changed, when the engine refuses it.
    bool PlayMove(const TMoveInfo& move);
    // Takes one ply back; the record keeps it for redo.
    void RetractMove(const TMoveInfo& move);
    // A move word: "Resign" and "Draw" words are recorded as pseudo-moves, anything else is
    // parsed against the legal moves and entered with PlayMove.
    TEntryResult EnterMoveText(const std::string& text);
    // The one legal move of the position shown that a move made on the board names (its
    // squares, and for a promotion the piece chosen), or null. The engine is not asked.
    const TMoveInfo* LegalMoveOf(const TMoveInfo& move) const;
    // A move made on the board (dragged, clicked, or with the keyboard cursor), played as a
    // typed move is; erRefused, with nothing told, when it is no legal move.
    TEntryResult EnterBoardMove(const TMoveInfo& move);
    // Parses a move word against the legal moves without playing it.
    bool ParseMoveText(const std::string& text, MovePattern& pattern);
    // --- Walking the record (history.cpp) ---------------------------------------------------
    // Takes back the ply at CurrentPly (message 1011 when the engine cannot), or replays the
    // recorded ply after it (message 1015 when the position no longer allows it); false when
    // nothing moved.
    bool UndoMove();
    bool RedoMove();
    // A game just read from a file is as saved.
    void MarkSaved() { gameModified = false; }

    // --- The tree (history.cpp) -------------------------------------------------------------
    // Shows the position after a node (an Id of the record's tree; 0 is the start of the
    // game), taking back and replaying along the line being shown; a node in a variation
    // shows that variation. False when there is no such node or a move would not go.
    bool JumpToNode(uint32_t id);
    // The variation the last ply made belongs to becomes the line it branches from, which
    // becomes its first variation; the position stays. False on the main line.
    bool PromoteVariation() { return PromoteVariation(record.CurrentPly); }
    // The same for the variation that holds a ply of the line shown (the moves list's cursor
    // may stand before the first move of a variation, on the move to be played next).
    bool PromoteVariation(int ply);
    // The variation the last ply made belongs to is removed; the position is the one before
    // its first move, on the line it branched from. False on the main line.
    bool DeleteVariation() { return DeleteVariation(record.CurrentPly); }
    bool DeleteVariation(int ply);
    // The tree for display, in the order it is written.
    std::vector<TTreeItem> TreeItems() const { return record.TreeItems(); }
    // The next move entered starts a variation of its own even when it is the move recorded
    // next (a file's variations are read as they were written).
    void SetNewLineNext(bool value) { newLineNext = value; }
    // A glyph, a further comment after the move (the first becomes its comment) and a
    // comment before it, for the ply made last; before the first move they are the game's.
    void AddNag(int nag);
    void AddMoreComment(const std::string& text);
    void AddLeadComment(const std::string& text);

    // The comment of the ply made last (before the first ply: the game comment).
    void SetCurrentComment(const std::string& text);
    // The comment as the user is editing it, handed over whenever it changes: the next move
    // or take-back stores it on the ply it was typed for (not in gmSilent, where the host
    // stores it itself). A restart forgets it.
    void EditComment(std::string text) { editedComment = std::move(text); }
    // The edited comment, when there is one, stored on the ply made last now.
    void StoreEditedComment();
    const std::string& CurrentComment() const;

    // --- Judging -----------------------------------------------------------------------------
    void ReportGameState(TReportLevel level);
    // A periodic report once RefreshRate 18ths of a second have passed since the last one.
    void RefreshGameState();
    uint8_t FilterGameState(uint8_t state) const;
    GameStateAndMate CurrentGameState() const;
    bool ComputerRefusesDraw() const;
    int Material(uint8_t colour) const { return velmor::Material(currentBoard, colour); }

    // --- Commands ----------------------------------------------------------------------------
    void Analyse();
    // The engine plays the side to move; false (nothing done) once the game is decided.
    bool ComputerMove();
    bool Hint();
    // Stops a replay's pauses, an analysis, or the engine's search (which then plays).
    void Stop();
    TEntryResult Resign();
    TDrawAnswer OfferDraw();
    // A press of the clock by the mover; false when it does nothing.
    bool PressClock();

    // --- Freezing ----------------------------------------------------------------------------
    void SetFreeze();
    void ResetFreeze();
    void DoAutoFreeze();
    void UndoAutoFreeze();
    void ToggleFreeze();

    // --- Clocks ------------------------------------------------------------------------------
    void SetActiveTimer();
    void StartActiveTimer();
    void StopActiveTimer();
    void ClockChange();
    TClockReadings ClockReadings() const { return clocks->Readings(); }
    int TurnTimeRemaining() const;
    bool TimeExpired() const;
    uint8_t PlayedLeastTime() const;
    int ThinkingBudget() const;

private:
    TGameListener& Tell() { return *listener; }
    // Stops the built-in engine and the player that searches.
    void StopPlayers();
    // Stops a search of the built-in engine only.
    void StopBuiltInSearch();
    // The move of a player that keeps no record, played through the recording path.
    void TakePlayerMove();
    // The player that searched gave up (a failure, or a move that is not legal): the user is
    // told, its sides go back to the built-in engine, which takes over the search when it is
    // the computer's turn.
    void DropPlayer(int number, const std::string& name);
    // Where typed and board moves meet: the engine plays the move, the game takes it, and a
    // refusal is message 1013 naming the text.
    TEntryResult PlayEnteredMove(const TMoveInfo& pattern, const std::string& text);
    // The move the built-in player's search ended with, played on the rules position and
    // taken into the game.
    void AcceptEngineMove();
    // A move of the game taken back on the rules position, and by a built-in player that
    // follows; true when the rules position has no such move behind it.
    bool TakeBackMove(const TMoveInfo& move);
    // The move the rules position has just made, which the built-in players that follow the
    // game `before` make too.
    void FollowMove(const TSearchPosition& before);
    // The model's own built-in player and every side's that is one.
    std::vector<TBuiltInPlayer*> BuiltInPlayers();
    // The side's player when it is a built-in one, else the model's own.
    TBuiltInPlayer& BuiltInPlayerOf(uint8_t colour);
    void FinishReport(const TVerdict& verdict, TReportLevel level);

    TSettingsRecord& settings;
    GameRecord record;
    TGameInfo gameInfo;
    TBoardArray currentBoard{};
    TMoveInfo opponentMoves[MaxLegalMoves + 1]{};
    TBoardArray standardBoard{};
    TPositionInfo standardInfo{};
    TGameMode gameMode = gmStopped;
    TPlayers players = plNone;
    bool gameOver = false;
    TClockState clockState = csMoved;
    bool startIsStandard = true;
    bool newLineNext = false;
    // The hint recorded for redo at the end of the line shown, while it is the next move: a
    // different move takes its place instead of branching off it. 0 when none.
    uint32_t hintNode = 0;
    bool gameModified = false;
    int64_t lastReportMs = 0;
    uint8_t lastState = gsNormal;
    uint8_t lastSide = White;
    std::string lastMoveLine;
    std::string stateMessage;
    bool frozen = false;
    bool autoFrozen = false;
    bool freezeEnabled = false;
    std::optional<int> moveTime;
    std::optional<std::string> editedComment;
    std::function<std::vector<std::string>()> loadOpenings;
    std::unique_ptr<OpeningNamer> openings;
    bool openingStale = false;
    // The rules position: every move of the game, whoever proposed it, is judged and played
    // here, and the record is read from it. It never searches; the built-in player searches
    // on an engine of its own. Every model has both, so models may play side by side. Its
    // queries restore the working copy, which no caller sees.
    mutable TEngine engine;
    TBuiltInPlayer builtIn;
    std::shared_ptr<TPlayer> sidePlayers[2];
    // The names NamePlayers wrote into the White and Black tags.
    std::string namedTags[2];
    TPlayer* thinker = &builtIn;
    std::function<void(uint8_t, TSearchLimits&)> adjustLimits;
    // While the move of such a player is taken in: its value, in place of the built-in
    // engine's verdicts.
    std::optional<int32_t> playerMoveValue;
    // While the engine's own move in play is recorded: its value is an evaluation.
    bool enginesOwnMove = false;

    TGameListener silent;
    TGameListener* listener = &silent;
    TTickClocks ownClocks;
    TPlayerClocks* clocks = &ownClocks;
};

} // namespace velmor
