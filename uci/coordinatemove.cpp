// Playing a coordinate move: the legal moves between the two squares are listed (four when a
// pawn promotes) and the one with the asked-for promotion piece is entered.
#include "uci/coordinatemove.h"

#include "engine/interface.h"

namespace velmor {

bool FindCoordinateMove(TEngine& engine, std::string_view text, TMoveInfo& move) {
    if (text.size() != 4 && text.size() != 5) return false;
    // Files and ranks run from 1 to 8, leaving 0 to mark a bad character: e2e4 becomes 5, 2, 5, 4.
    auto file = [](char c) { return c >= 'a' && c <= 'h' ? c - 'a' + 1 : 0; };
    auto rank = [](char c) { return c >= '1' && c <= '8' ? c - '0' : 0; };
    TMoveInfo pattern;
    pattern.FromFile = static_cast<uint8_t>(file(text[0]));
    pattern.FromRank = static_cast<uint8_t>(rank(text[1]));
    pattern.ToFile = static_cast<uint8_t>(file(text[2]));
    pattern.ToRank = static_cast<uint8_t>(rank(text[3]));
    if (!pattern.FromFile || !pattern.FromRank || !pattern.ToFile || !pattern.ToRank) return false;
    uint8_t promotion = 0;
    if (text.size() == 5) {
        constexpr std::string_view Letters = "qrbn";
        char letter =
            text[4] >= 'A' && text[4] <= 'Z' ? static_cast<char>(text[4] - 'A' + 'a') : text[4];
        std::size_t at = Letters.find(letter);
        if (at == std::string_view::npos) return false;
        // The letters stand in the order of the piece constants: q adds 0 and gives Queen, n adds
        // 3 and gives Knight.
        promotion = static_cast<uint8_t>(Queen + at);
    }
    // The loop ends at an entry whose Piece is 0, so the limit of 7 keeps one of the eight slots
    // for it.
    TMoveInfo moves[8];
    engine.ListMoves(pattern, moves, 7);
    for (int i = 0; moves[i].Piece != 0; ++i) {
        bool promotes = moves[i].Special == SpecialPromotion;
        // A promotion needs its letter and other moves must have none: e7e8 alone does not match a
        // promoting pawn, nor does e2e4q match a plain move.
        if (promotes != (promotion != 0) || (promotes && moves[i].Piece != promotion)) continue;
        move = moves[i];
        return true;
    }
    return false;
}

bool PlayCoordinateMove(TEngine& engine, std::string_view text) {
    TMoveInfo move;
    // The engine is asked to enter a move only after one was found.
    return FindCoordinateMove(engine, text, move) && engine.EnterGameMove(move);
}

} // namespace velmor
