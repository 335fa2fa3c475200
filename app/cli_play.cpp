// velmor-cli play: typed moves entered into the game model one after another, each printed as
// the move list would show it, then the position reached as FEN.
#include "app/clicommand.h"
#include "engine/interface.h"
#include "game/gamemodel.h"
#include "gamefiles/fen.h"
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

// The moves entered as a loaded game: quietly, through the game model's text entry, so that
// the drawing rules do not stop the moves that follow.
int PlayCommand(const std::vector<std::string>& args) {
    PlayOptions options;
    std::string error;
    if (!ReadOptions(args, options, error)) return CliBadInput(error);

    // The FEN lines are read and written with the standard letters, so that scripts can
    // always read them; the custom letters serve the moves only.
    SettingsRecord.TextType = 0;
    PositionText start = StandardPosition();
    if (options.HasFen) FENBoard(options.Fen, start);
    TGameModel model(SettingsRecord);
    model.Start();
    model.Restart(start.FirstPly);
    model.InitGame(&start.Board, &start.Info);
    if (!model.PositionValid()) return CliBadInput("the FEN is not a playable position");
    if (!options.Letters.empty() && !SetCustomLetters(options.Letters))
        return CliBadInput("--letters takes eight letters: White, Black, K, Q, R, B, N, P");
    model.SetGameMode(gmSilent);

    const GameRecord& record = model.Record();
    int movesPlayed = 0;
    for (const std::string& text : options.Texts) {
        const uint8_t side = record.SideToMove();
        if (TrimBlanks(text).empty()) {
            std::printf("\n");
            continue;
        }
        const TEntryResult result = model.EnterMoveText(text);
        if (result != TEntryResult::erEntered) {
            std::printf("error %d %s\n", result == TEntryResult::erRefused ? 1013 : 1014,
                        text.c_str());
            break;
        }
        const TMoveInfo& entered = record.EntryOfPly(record.CurrentPly)->Move;
        std::printf("%s\n", MoveText(options.Mode, entered, side).c_str());
        // A resignation or an agreed draw ends the game; later texts are not entered.
        if (IsResignationEntry(entered) || IsDrawEntry(entered)) break;
        ++movesPlayed;
    }
    SettingsRecord.TextType = 0;
    // Counted from the moves played: a resignation entry is no move of the position.
    const int nextPly = record.FirstPly + movesPlayed;
    std::printf("%s\n", BoardFEN(model.CurrentBoard(), model.CurrentInfo(), model.BoardSideToMove(),
                                 nextPly / 2 + 1)
                            .c_str());
    return 0;
}

CliRegistration play({"play",
                      "[--fen FEN] [--notation N] [--letters L] TEXT...   enter typed moves",
                      PlayCommand});

} // namespace

} // namespace velmor
