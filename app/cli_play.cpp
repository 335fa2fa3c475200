// velmor-cli play: typed moves entered one after another, each printed as the move list
// would show it, then the position reached as FEN.
#include "app/clicommand.h"
#include "engine/rules.h"
#include "gamefiles/fen.h"
#include "notation/gamerecord.h"
#include "notation/moveparser.h"
#include "notation/movetext.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace velmor {

namespace {

struct PlayOptions {
    std::string Fen;
    bool HasFen = false;
    NotationMode Mode = nmStandard;
    std::string Letters;
    std::vector<std::string> Texts;
};

bool ReadOptions(const std::vector<std::string>& args, PlayOptions& options, std::string& error) {
    size_t i = 0;
    for (; i < args.size() && args[i].rfind("--", 0) == 0; ++i) {
        const std::string& option = args[i];
        if (i + 1 >= args.size()) {
            error = option + " needs a value";
            return false;
        }
        const std::string& value = args[++i];
        if (option == "--fen") {
            options.Fen = value;
            options.HasFen = true;
        } else if (option == "--notation") {
            int mode = -1;
            auto [end, status] = std::from_chars(value.data(), value.data() + value.size(), mode);
            if (status != std::errc() || end != value.data() + value.size() || mode < 0 ||
                mode > 3) {
                error = "--notation takes 0, 1, 2 or 3";
                return false;
            }
            options.Mode = static_cast<NotationMode>(mode);
        } else if (option == "--letters") {
            if (value.size() != 8) {
                error = "--letters takes eight letters: White, Black, K, Q, R, B, N, P";
                return false;
            }
            options.Letters = value;
        } else {
            error = "unknown option " + option;
            return false;
        }
    }
    options.Texts.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    return true;
}

// The game as the rules see it, kept in step with the record the parser reads.
class PlayedGame {
public:
    bool Start(const PositionText& start) {
        SetupPosition(Pos, &start.Board, &start.Info, static_cast<uint8_t>(start.FirstPly & 1));
        Record.Clear(start.FirstPly);
        Record.CurrentInfo = start.Info;
        Refresh();
        return IsPositionValid(Pos);
    }

    // Plays the parsed move; gives it with the state after it, or false when the rules refuse.
    bool Enter(const MovePattern& pattern, TMoveInfo& played) {
        TEngineMove move;
        if (!MatchEnteredMove(Pos, PatternMove(pattern), move)) return false;
        Pos.History(Pos.Ply + 1) = move;
        PlayGameMove(Pos, move);
        ShiftHistory(Pos);
        played = EngineToMoveInfo(move);
        const GameStateResult state = EvaluateGameState(Pos, 0);
        played.State = state.State;
        played.HalfMoves = state.HalfMoves;
        played.MateIn = state.MateIn;
        SetAmbiguity(played, Record.LegalMoves);
        Record.AddEntry(played);
        Refresh();
        return true;
    }

    std::string Fen() {
        TBoardArray board;
        EngineToBoardArray(Pos, board);
        // Counted from the moves played: a resignation entry is no move of the position.
        const int nextPly = Record.FirstPly + Pos.GameLength;
        return BoardFEN(board, Record.CurrentInfo, Pos.Player, nextPly / 2 + 1);
    }

    GameRecord Record;

private:
    // The legal moves and the position facts of the position reached.
    void Refresh() {
        ListMoves(Pos, TMoveInfo{}, Record.LegalMoves, MaxLegalMoves);
        TPositionInfo& info = Record.CurrentInfo;
        ++Pos.Ply;
        info.Castling[White] = CastlingAvailable(Pos, White);
        info.Castling[Black] = CastlingAvailable(Pos, Black);
        --Pos.Ply;
        const SquarePair setupEp = SquareToPair(Pos.SetupEpSquare);
        info.EpFile = setupEp.File, info.EpRank = setupEp.Rank;
        if (Pos.GameLength > 0) {
            const TEngineMove& last = Pos.History(Pos.Ply);
            info.EpFile = info.EpRank = 0;
            if (last.Piece == Pawn && last.Special == 0 &&
                (last.To - last.From == 32 || last.From - last.To == 32)) {
                const SquarePair passed =
                    SquareToPair(static_cast<uint8_t>((last.To + last.From) / 2));
                info.EpFile = passed.File, info.EpRank = passed.Rank;
            }
        }
        const GameStateResult state = EvaluateGameState(Pos, 0);
        info.State = state.State;
        info.HalfMoves = state.HalfMoves;
        info.MateIn = state.MateIn;
    }

    Position Pos;
};

int PlayCommand(const std::vector<std::string>& args) {
    PlayOptions options;
    std::string error;
    if (!ReadOptions(args, options, error)) return CliBadInput(error);
    if (!options.Letters.empty()) return CliBadInput("custom letters are not available yet");

    PositionText start = StandardPosition();
    if (options.HasFen) FENBoard(options.Fen, start);
    PlayedGame game;
    if (!game.Start(start)) return CliBadInput("the FEN is not a playable position");

    for (const std::string& text : options.Texts) {
        GameRecord& record = game.Record;
        const uint8_t side = record.SideToMove();
        if (text.find_first_not_of(" \t") == std::string::npos) {
            std::printf("\n");
            continue;
        }
        // A resignation or an agreed draw ends the game; later texts are not entered.
        if (const ResultWordKind word = ResultWord(text, side); word != rwNone) {
            const TMoveInfo entry = word == rwResignation ? ResignationEntry() : DrawEntry();
            record.AddEntry(entry);
            std::printf("%s\n", MoveText(options.Mode, entry, side).c_str());
            break;
        }
        MovePattern pattern;
        if (!ParseMove(record, text, pattern)) {
            std::printf("error 1014 %s\n", text.c_str());
            break;
        }
        TMoveInfo played;
        if (!game.Enter(pattern, played)) {
            std::printf("error 1013 %s\n", text.c_str());
            break;
        }
        std::printf("%s\n", MoveText(options.Mode, played, side).c_str());
    }
    std::printf("%s\n", game.Fen().c_str());
    return 0;
}

CliRegistration play({"play",
                      "[--fen FEN] [--notation N] [--letters L] TEXT...   enter typed moves",
                      PlayCommand});

} // namespace

} // namespace velmor
