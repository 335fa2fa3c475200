// Placing a board, building the piece lists, the game history and the record conversions.
#include "engine/position.h"

#include <algorithm>
#include <array>

namespace velmor {

namespace {

// The fixed scan order of the 64 squares: each square followed by its reflection through
// the centre of the board. It fixes the order of the piece lists and so of the generator.
constexpr std::array<uint8_t, 64> MakeScanOrder() {
    // The walk pairs files a to d with their reflections on files h to e: a1, h8, a2, h7 and so on
    // up to a8, h1, then b1, g8. Four files of sixteen squares fill all 64 entries.
    std::array<uint8_t, 64> order{};
    int count = 0;
    int square = 0;
    do {
        order[count++] = static_cast<uint8_t>(square);
        int next = square ^ 0x77;
        // A clear file bit 4 means the reflection has led back to the left half, to a square
        // already listed, so the walk moves one rank up. From rank 8 it goes to the foot of the
        // next file: 112 + 17 = 129, and 129 & 0x73 = 1, which is b1. After d8 the mask gives 0
        // and the loop ends.
        if ((next & 4) == 0) next = next >= 112 ? (next + 17) & 0x73 : next + 16;
        square = next;
    } while (square != 0 && count < 64);
    return order;
}

constexpr std::array<uint8_t, 64> ScanOrder = MakeScanOrder();
static_assert(ScanOrder[0] == 0 && ScanOrder[1] == 119 && ScanOrder[2] == 16 &&
              ScanOrder[14] == 112 && ScanOrder[15] == 7 && ScanOrder[16] == 1 &&
              ScanOrder[17] == 118);

constexpr uint8_t BackRank[8] = {Rook, Knight, Bishop, Queen, King, Bishop, Knight, Rook};

void ClearCells(Position& pos) {
    for (EngineCell& cell : pos.Cells) cell = EngineCell{};
}

// The piece must already stand in its cell, since the entry copies it from there. Writing the
// index back into the cell links the two both ways.
void Append(Position& pos, uint8_t colour, uint8_t square) {
    int index = ++pos.PieceLast[colour];
    pos.Lists[colour][index] = {square, pos.Cells[square].Piece};
    pos.Cells[square].ListIndex = static_cast<uint8_t>(index);
}

} // namespace

// The cells are the source and the lists are derived from them. Unplayable is only ever set here,
// so a caller placing a new board clears it first, as PlaceBoard does.
void BuildPieceLists(Position& pos) {
    // 1. Empty lists.
    for (int colour = 0; colour < 2; ++colour) {
        for (PieceEntry& entry : pos.Lists[colour]) entry = PieceEntry{};
        pos.PieceLast[colour] = -1;
        pos.OfficerLast[colour] = -1;
    }
    int kings[2] = {0, 0};
    // 2. Piece by piece code, squares in scan order. A colour holds at most sixteen pieces:
    //    what does not fit is taken off the board, and the position is marked unplayable.
    for (uint8_t piece = King; piece <= Pawn; ++piece) {
        // All kings have been listed by now. For a colour without one, raising PieceLast from -1
        // to 0 makes its first other piece land at entry 1, and HasKing stays false because entry
        // 0 is empty.
        if (piece == Queen) {
            // Entry 0 is the king's; a colour without one keeps it empty.
            for (uint8_t colour = 0; colour < 2; ++colour)
                if (kings[colour] == 0) {
                    pos.PieceLast[colour] = 0;
                    pos.Unplayable = true;
                }
        }
        // Pawns come last, so the end of the officers is known just before them. In the starting
        // position OfficerLast is 7 and the pawns take entries 8 to 15.
        if (piece == Pawn)
            for (int colour = 0; colour < 2; ++colour)
                pos.OfficerLast[colour] = pos.PieceLast[colour];
        for (uint8_t square : ScanOrder) {
            EngineCell& cell = pos.Cells[square];
            if (cell.Piece != piece) continue;
            uint8_t colour = cell.Colour;
            if (pos.PieceLast[colour] + 1 >= ListSize) {
                // Clearing the cell along with skipping the entry keeps board and lists in
                // agreement. As pawns are listed last, they are the first to be dropped.
                cell = EngineCell{};
                pos.Unplayable = true;
                continue;
            }
            if (piece == King && ++kings[colour] > 1) pos.Unplayable = true;
            Append(pos, colour, square);
        }
    }
}

// A null board means the normal starting position. Cells are filled first, and the lists are built
// from them at the end.
void PlaceBoard(Position& pos, const TBoardArray* board) {
    ClearCells(pos);
    pos.Unplayable = false;
    if (board) {
        for (int file = 1; file <= 8; ++file)
            for (int rank = 1; rank <= 8; ++rank) {
                const TBoardCell& from = board->At(file, rank);
                // Exchange files and ranks run from 1 to 8. File 5, rank 8 gives 4 + 16 * 7 = 116,
                // which is e8.
                EngineCell& cell = pos.Cells[(file - 1) + 16 * (rank - 1)];
                // An unknown piece code becomes an empty white cell, and the colour is masked to 0
                // or 1 because it later indexes the two lists.
                bool known = from.Piece >= King && from.Piece <= Pawn;
                cell.Piece = known ? from.Piece : Empty;
                cell.Colour = known ? (from.Colour & 1) : White;
            }
    } else {
        for (int file = 0; file < 8; ++file) {
            pos.Cells[file] = {BackRank[file], White, NoListIndex};
            pos.Cells[16 + file] = {Pawn, White, NoListIndex};
            pos.Cells[96 + file] = {Pawn, Black, NoListIndex};
            pos.Cells[112 + file] = {BackRank[file], Black, NoListIndex};
        }
    }
    BuildPieceLists(pos);
}

void ClearHistory(Position& pos) {
    for (TEngineMove& m : pos.MoveHistory) m = NullMove;
    pos.Ply = -1;
    // This must follow the loop, which would wipe the marker. The entry keeps the null move's
    // other fields.
    pos.History(-1).Captured = BookMarker;
}

void ShiftHistory(Position& pos) {
    // The newest move was made at Ply (normally 0); the whole history moves down until it
    // sits at -1 again. The oldest entries fall off and the bottom stays a stop mark.
    int shift = pos.Ply + 1;
    if (shift <= 0) return;
    // The target lies below the source, so a forward copy is right for the overlapping ranges.
    // With Ply 0 the shift is 1 and History(0) moves to History(-1).
    std::copy(pos.MoveHistory + shift, pos.MoveHistory + HistorySize, pos.MoveHistory);
    std::fill(pos.MoveHistory + HistorySize - shift, pos.MoveHistory + HistorySize, NullMove);
    pos.MoveHistory[0] = NullMove;
    pos.Ply = -1;
}

void RenumberHistory(Position& pos) {
    // After take-backs the newest move stands below -1: the whole history moves up.
    int shift = -1 - pos.Ply;
    if (shift <= 0) return;
    // The ranges overlap with the target above the source, so the copy runs from the end. With Ply
    // -3 the shift is 2: History(-3) becomes History(-1), and the moves taken back from -2 and -1
    // land at 0 and 1, above Ply.
    std::copy_backward(pos.MoveHistory, pos.MoveHistory + HistorySize - shift,
                       pos.MoveHistory + HistorySize);
    std::fill(pos.MoveHistory, pos.MoveHistory + shift, NullMove);
    pos.Ply = -1;
}

void SetupPosition(Position& pos, const TBoardArray* board, const TPositionInfo* info,
                   uint8_t sideToMove) {
    // Everything returns to its defaults first, so without info both castling fields stay 3 and
    // there is no en-passant square.
    pos = Position{};
    PlaceBoard(pos, board);
    if (info) {
        pos.SetupCastling[White] = info->Castling[White];
        pos.SetupCastling[Black] = info->Castling[Black];
        pos.SetupEpSquare = PairToSquare(info->EpFile, info->EpRank);
        pos.SetupHalfMoves = info->HalfMoves;
        pos.SetupState = info->State;
    }
    ClearHistory(pos);
    pos.GameLength = 0;
    pos.Player = sideToMove & 1;
    pos.Opponent = pos.Player ^ 1;
    pos.RootSide = White;
}

// Both directions are needed. The first loop finds a piece that its list does not name, the second
// a live entry whose cell is empty or holds something else.
bool PositionIsConsistent(const Position& pos) {
    for (int square = 0; square < 128; ++square) {
        const EngineCell& cell = pos.Cells[square];
        if (cell.Piece == Empty) continue;
        // These range tests come before the lookup, which uses colour and list index as array
        // subscripts.
        if (!OnBoard(square) || cell.ListIndex >= ListSize || cell.Colour > Black) return false;
        const PieceEntry& entry = pos.Lists[cell.Colour][cell.ListIndex];
        if (entry.Square != square || entry.Piece != cell.Piece) return false;
    }
    for (int colour = 0; colour < 2; ++colour)
        for (int i = 0; i <= pos.PieceLast[colour]; ++i) {
            const PieceEntry& entry = pos.Lists[colour][i];
            // Entries of captured pieces, and entry 0 of a colour without a king, are legitimately
            // empty and name no cell.
            if (entry.Piece == Empty) continue;
            if (!OnBoard(entry.Square)) return false;
            const EngineCell& cell = pos.Cells[entry.Square];
            if (cell.Piece != entry.Piece || cell.Colour != colour || cell.ListIndex != i)
                return false;
        }
    return true;
}

// Special is only a flag in the engine record, so its kind is read from the piece: king for
// castling, pawn for en passant, anything else for promotion.
TMoveInfo EngineToMoveInfo(const TEngineMove& m) {
    TMoveInfo info;
    info.Piece = m.Piece;
    SquarePair from = SquareToPair(m.From);
    SquarePair to = SquareToPair(m.To);
    info.FromFile = from.File;
    info.FromRank = from.Rank;
    info.ToFile = to.File;
    info.ToRank = to.Rank;
    info.Captured = m.Captured;
    info.IsCapture = m.Captured != 0;
    info.State = 0;
    if (m.Special == 0) {
        info.Special = SpecialNone;
    } else if (m.Piece == King) {
        info.Special = SpecialCastling;
        bool kingSide = FileOf(m.To) >= 4;
        // The rook's squares follow from the king's target. For g1 (6) the rook goes from 7 to 5,
        // for c1 (2) from 0 to 3.
        SquarePair rookFrom = SquareToPair(static_cast<uint8_t>(kingSide ? m.To + 1 : m.To - 2));
        SquarePair rookTo = SquareToPair(static_cast<uint8_t>(kingSide ? m.To - 1 : m.To + 1));
        info.Extra1File = rookFrom.File;
        info.Extra1Rank = rookFrom.Rank;
        info.Extra2File = rookTo.File;
        info.Extra2Rank = rookTo.Rank;
    } else if (m.Piece == Pawn) {
        info.Special = SpecialEnPassant;
        // The search builds en-passant moves with Captured 0, so the test above would miss the
        // capture.
        info.IsCapture = true;
        // The captured pawn stands on the target's file and the origin's rank: for e5 to d6 it is
        // on d5.
        info.Extra1File = to.File;
        info.Extra1Rank = from.Rank;
    } else {
        info.Special = SpecialPromotion;
    }
    return info;
}

// File 0 stands for a square left open, and its rank is then ignored. A pattern also drops the
// special flag and the captured piece, leaving only piece and squares to match.
TEngineMove MoveInfoToEngine(const TMoveInfo& m, bool patternOnly) {
    TEngineMove move;
    move.To = m.ToFile == 0 ? AnySquare : PairToSquare(m.ToFile, m.ToRank);
    move.From = m.FromFile == 0 ? AnySquare : PairToSquare(m.FromFile, m.FromRank);
    move.Piece = m.Piece;
    // The exchange record's kinds collapse to 0 or 1. EngineToMoveInfo can recover the kind from
    // the piece.
    move.Special = patternOnly ? 0 : (m.Special != 0);
    move.Captured = patternOnly ? 0 : m.Captured;
    return move;
}

void EngineToBoardArray(const Position& pos, TBoardArray& board) {
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank) {
            // The same mapping as in PlaceBoard, read the other way, so the unused 0x88 cells are
            // not visited.
            const EngineCell& cell = pos.Cells[(file - 1) + 16 * (rank - 1)];
            TBoardCell& out = board.At(file, rank);
            out.Piece = cell.Piece;
            out.Colour = cell.Colour;
            out.ViewMark = 0;
        }
}

} // namespace velmor
