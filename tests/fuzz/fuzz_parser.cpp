// Fuzz target: any text typed as a move in a few positions. The parser may accept only a
// legal move (castling aside, which the rules judge afterwards), and the accepted move
// written as text must read back as itself.
#include "engine/rules.h"
#include "gamefiles/fen.h"
#include "notation/moveparser.h"
#include "notation/movetext.h"
#include "settings/letters.h"
#include "settings/settingsrecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace velmor;

namespace {

const char* const Positions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",
    "1k6/8/8/2pP4/4Q2Q/1N3N2/8/R3K2Q w Q c6 0 1",
};
constexpr size_t PositionCount = sizeof(Positions) / sizeof(Positions[0]);

GameRecord RecordOf(const char* fen) {
    PositionText text;
    FENBoard(fen, text);
    Position pos;
    SetupPosition(pos, &text.Board, &text.Info, static_cast<uint8_t>(text.FirstPly & 1));
    GameRecord record;
    record.Clear(text.FirstPly);
    ListMoves(pos, TMoveInfo{}, record.LegalMoves, MaxLegalMoves);
    return record;
}

// The custom letters used when the first byte asks for them: the knight is S, the pawn B.
TSettingsRecord& CustomLetters() {
    static TSettingsRecord record;
    const char letters[LetterCount] = {'W', 'S', ' ', 'K', 'D', 'T', 'L', 'S', 'B'};
    for (int i = 0; i < LetterCount; ++i) record.Letters[i] = letters[i];
    record.TextType = 1;
    return record;
}

const GameRecord* Records() {
    static GameRecord records[PositionCount];
    static bool ready = false;
    if (!ready) {
        CustomLetters();
        for (size_t i = 0; i < PositionCount; ++i) records[i] = RecordOf(Positions[i]);
        ready = true;
    }
    return records;
}

const TMoveInfo* FindLegal(const GameRecord& record, const MovePattern& p) {
    for (const TMoveInfo* m = record.LegalMoves; m->Piece != Empty; ++m)
        if (m->Piece == p.Piece && m->FromFile == p.FromFile && m->FromRank == p.FromRank &&
            m->ToFile == p.ToFile && m->ToRank == p.ToRank)
            return m;
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the position, the reading to start in and the letters.
    GameRecord record = Records()[data[0] % PositionCount];
    record.DescriptiveMode = (data[0] & 0x80) != 0;
    UseLetterSettings((data[0] & 0x40) != 0 ? &CustomLetters() : nullptr);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    IsMoveToken(text);
    ResultWord(text, record.SideToMove());
    MovePattern pattern;
    if (!ParseMove(record, text, pattern)) return 0;
    const TMoveInfo* legal = FindLegal(record, pattern);
    if (legal == nullptr) {
        if (pattern.Piece != King || pattern.FromFile != 5) std::abort();
        return 0;
    }
    TMoveInfo move = *legal;
    SetAmbiguity(move, record.LegalMoves);
    for (NotationMode mode : {nmStandard, nmLongAlgebraic, nmComputer}) {
        GameRecord again = record;
        again.DescriptiveMode = false;
        MovePattern back;
        if (!ParseMove(again, MoveText(mode, move, record.SideToMove()), back) ||
            !(back == pattern))
            std::abort();
    }
    return 0;
}
