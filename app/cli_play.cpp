// velmor-cli play: typed moves entered one after another, each printed as the move list
// would show it, then the position reached as FEN.
#include "app/clicommand.h"
#include "engine/interface.h"
#include "gamefiles/fen.h"
#include "notation/gamerecord.h"
#include "notation/moveparser.h"
#include "notation/movetext.h"
#include "platform/text.h"
#include "settings/settingsrecord.h"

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
            const int mode = ParseNumber<int>(value).value_or(-1);
            if (mode < 0 || mode > 3) {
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

// The custom letters in the order White, Black, king, queen, rook, bishop, knight, pawn.
bool SetCustomLetters(const std::string& letters) {
    static constexpr TLetterIndex Order[8] = {liWhite, liBlack,  liKing,   liQueen,
                                              liRook,  liBishop, liKnight, liPawn};
    for (char c : letters)
        if (!IsAsciiLetter(c)) return false;
    for (size_t i = 0; i < 8; ++i) SettingsRecord.Letters[Order[i]] = AsciiUpper(letters[i]);
    SettingsRecord.Letters[liBlank] = ' ';
    SettingsRecord.TextType = 1;
    return true;
}

// The game in the engine, with the record the parser reads kept in step.
class PlayedGame {
public:
    bool Start(const PositionText& start) {
        InitEngineTables();
        ResetEngine(&start.Board, &start.Info);
        SetSideToMove(static_cast<uint8_t>(start.FirstPly & 1));
        Record.Clear(start.FirstPly);
        Refresh();
        return IsPositionValid();
    }

    // Plays the parsed move; gives it with the state after it, or false when the engine
    // refuses it.
    bool Enter(const MovePattern& pattern, TMoveInfo& played) {
        if (!EnterGameMove(PatternMove(pattern))) return false;
        GetLastMove(played);
        SetAmbiguity(played, Record.LegalMoves);
        Record.AddEntry(played);
        ++MovesPlayed;
        Refresh();
        return true;
    }

    std::string Fen() const {
        TBoardArray board;
        GetBoard(board);
        // Counted from the moves played: a resignation entry is no move of the position.
        const int nextPly = Record.FirstPly + MovesPlayed;
        return BoardFEN(board, Record.CurrentInfo, GetSideToMove(), nextPly / 2 + 1);
    }

    GameRecord Record;

private:
    void Refresh() {
        ListMoves(TMoveInfo{}, Record.LegalMoves, MaxLegalMoves);
        GetPositionInfo(Record.CurrentInfo);
    }

    int MovesPlayed = 0;
};

int PlayCommand(const std::vector<std::string>& args) {
    PlayOptions options;
    std::string error;
    if (!ReadOptions(args, options, error)) return CliBadInput(error);

    // The FEN lines are read and written with the standard letters, so that scripts can
    // always read them; the custom letters serve the moves only.
    SettingsRecord.TextType = 0;
    PositionText start = StandardPosition();
    if (options.HasFen) FENBoard(options.Fen, start);
    PlayedGame game;
    if (!game.Start(start)) return CliBadInput("the FEN is not a playable position");
    if (!options.Letters.empty() && !SetCustomLetters(options.Letters))
        return CliBadInput("--letters takes eight letters: White, Black, K, Q, R, B, N, P");

    for (const std::string& text : options.Texts) {
        GameRecord& record = game.Record;
        const uint8_t side = record.SideToMove();
        if (TrimBlanks(text).empty()) {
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
    SettingsRecord.TextType = 0;
    std::printf("%s\n", game.Fen().c_str());
    return 0;
}

CliRegistration play({"play",
                      "[--fen FEN] [--notation N] [--letters L] TEXT...   enter typed moves",
                      PlayCommand});

} // namespace

} // namespace velmor
