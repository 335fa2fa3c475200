// The older formats: byte-record games of the earlier native program and of another one,
// and the ".CHS" position files of a foreign program.
#include "gamefiles/boardlines.h"
#include "gamefiles/native.h"
#include "platform/text.h"
#include "platform/textcodec.h"

namespace velmor {

namespace {

struct ByteFormat {
    size_t HeaderBytes;
    size_t RecordBytes;
};
constexpr ByteFormat ByteFormats[2] = {{42, 12}, {145, 13}};

// The engine's defaults for a board without position facts are all four rights; only those
// whose king and rook stand at home can be real.
TPositionInfo RightsOfBoard(const TBoardArray& board) {
    TPositionInfo info;
    for (int colour : {White, Black}) {
        const int rank = colour == White ? 1 : 8;
        auto holds = [&](int file, int piece) {
            const TBoardCell& cell = board.At(file, rank);
            return cell.Piece == piece && cell.Colour == colour;
        };
        if (!holds(5, King)) continue;
        uint8_t rights = 0;
        if (holds(8, Rook)) rights |= 2;
        if (holds(1, Rook)) rights |= 1;
        info.Castling[colour] = rights;
    }
    return info;
}

} // namespace

bool LoadVelmor(std::string_view bytes, int variant, TGameLoader& loader) {
    // 1. The standard start.
    bool result = true;
    if (!loader.StartGame(nullptr)) return false;
    // 2. The header, then 3. one move per whole record.
    const ByteFormat format = ByteFormats[variant == 0 ? 0 : 1];
    for (size_t at = format.HeaderBytes;
         at + format.RecordBytes <= bytes.size() && !loader.GameOver(); at += format.RecordBytes) {
        const MovePattern pattern{
            static_cast<uint8_t>(bytes[at]), static_cast<uint8_t>(bytes[at + 1]),
            static_cast<uint8_t>(bytes[at + 2]), static_cast<uint8_t>(bytes[at + 3]),
            static_cast<uint8_t>(bytes[at + 4])};
        if (!loader.EnterPattern(pattern)) {
            loader.Error(1007, {});
            result = false;
        }
    }
    loader.EndGame();
    return result;
}

bool LoadRapidChess(const GameText& text, TGameLoader& loader) {
    // 1. An empty board, White to move.
    PositionText position;
    position.Board = TBoardArray{};
    bool result = true;
    // 2. The side to move and the pieces.
    for (size_t i = 0; i < text.LineCount(); ++i) {
        const std::string line = UpperCaseAscii(TrimBlanks(text.Line(i)));
        if (line == "WHITE TO PLAY") {
            position.FirstPly = 0;
        } else if (line == "BLACK TO PLAY") {
            position.FirstPly = 1;
        } else if (line.rfind("WHITE", 0) == 0 || line.rfind("BLACK", 0) == 0) {
            continue;
        } else if (!ReadPieceLine(line, position.Board)) {
            loader.Error(1006, {});
            result = false;
        }
    }
    // 3. The game starts there; no moves follow.
    position.Info = RightsOfBoard(position.Board);
    loader.StartGame(&position);
    loader.EndGame();
    return result;
}

} // namespace velmor
