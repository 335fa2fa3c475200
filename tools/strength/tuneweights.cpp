/*
 * Guards and prints the tuner's weight table. SaneWeights runs the same checks on the middlegame
 * and then the endgame half of the table it is given, and stops at the first failure with its
 * reason. WriteWeights takes no table: it walks the list from StrongTermFields and prints the
 * fields as one C++ initialiser. Neither function calls the other, so checking before writing is
 * up to the caller.
 */
#include "tools/strength/tuneweights.h"

#include "engine/types.h"

#include <vector>

namespace velmor {

bool SaneWeights(const StrongTerms& t, std::string& why) {
    const char* phase[2] = {"middlegame", "endgame"};
    for (int p = 0; p < 2; ++p) {
        const int* value = p == 0 ? t.PieceMg : t.PieceEg;
        // The king is left out here and below: its value is not tested, so it may be zero.
        for (int piece = Queen; piece <= Pawn; ++piece)
            if (value[piece] <= 0) {
                why = std::string("a piece worth nothing in the ") + phase[p];
                return false;
            }
        // With its square: a pawn on the worst square is still worth something.
        const int(*squares)[64] = p == 0 ? t.PsqMg : t.PsqEg;
        for (int piece = Queen; piece <= Pawn; ++piece) {
            // Pawns never stand on their first or last rank, so only squares 8 to 55 count;
            // entries outside may hold anything.
            const int first = piece == Pawn ? 8 : 0;
            const int last = piece == Pawn ? 56 : 64;
            for (int i = first; i < last; ++i)
                if (value[piece] + squares[piece][i] <= 0) {
                    why = std::string("a piece worth nothing on a square in the ") + phase[p];
                    return false;
                }
        }
        // Bishop and knight are not compared with each other, so either may be worth more. Equal
        // values fail: a rook level with a bishop is refused.
        if (value[Queen] <= value[Rook] || value[Rook] <= value[Bishop] ||
            value[Rook] <= value[Knight] || value[Bishop] <= value[Pawn] ||
            value[Knight] <= value[Pawn]) {
            why = std::string("the pieces out of their order in the ") + phase[p];
            return false;
        }
        // Both terms are stored as positive penalties, so zero passes and a negative one would
        // reward the weakness.
        if (t.Doubled[p] < 0 || t.Isolated[p] < 0) {
            why = std::string("doubled or isolated pawns as a gain in the ") + phase[p];
            return false;
        }
        const int* passed = p == 0 ? t.PassedMg : t.PassedEg;
        for (int r = 1; r < 7; ++r)
            if (passed[r] < 0) {
                why = std::string("a passed pawn as a loss in the ") + phase[p];
                return false;
            }
    }
    return true;
}

void WriteWeights(std::FILE* out) {
    std::fprintf(out, "// Written by velmor-tune (tools/strength/tune.cpp, --write): the strong "
                      "evaluation's\n// weights in 1/256 pawn. The piece-square tables are "
                      "seen from the piece's own side,\n// a rank a line from its first rank.\n");
    std::fprintf(out, "#include \"engine/strongterms.h\"\n\nnamespace velmor {\n\n");
    std::fprintf(out, "// clang-format off\nStrongTerms StrongWeights = {\n");
    // Designated initialisers must follow the struct's declaration order, so the field list has to
    // keep that order for the output to compile.
    for (const StrongTermField& f : StrongTermFields()) {
        if (f.Rows == 1 && f.Count == 1) {
            std::fprintf(out, "    .%s = %d,\n", f.Name, f.Values[0]);
            continue;
        }
        if (f.Rows == 1) {
            std::fprintf(out, "    .%s = {", f.Name);
            for (int i = 0; i < f.Count; ++i) std::fprintf(out, "%s%d", i ? ", " : "", f.Values[i]);
            std::fprintf(out, "},\n");
            continue;
        }
        static const char* const Pieces[7] = {"none",   "king",   "queen", "rook",
                                              "bishop", "knight", "pawn"};
        std::fprintf(out, "    .%s = {\n", f.Name);
        // Count covers the whole table: 448 values in 7 rows give 64 for each piece, which the 8
        // by 8 loops below rely on.
        const int perRow = f.Count / f.Rows;
        for (int r = 0; r < f.Rows; ++r) {
            std::fprintf(out, "        { // %s\n", Pieces[r]);
            const int* row = f.Values + r * perRow;
            for (int rank = 0; rank < 8; ++rank) {
                std::fprintf(out, "           ");
                for (int file = 0; file < 8; ++file)
                    std::fprintf(out, " %5d%s", row[rank * 8 + file],
                                 rank == 7 && file == 7 ? "" : ",");
                std::fprintf(out, "\n");
            }
            std::fprintf(out, "        },\n");
        }
        std::fprintf(out, "    },\n");
    }
    std::fprintf(out, "};\n// clang-format on\n\n} // namespace velmor\n");
}

} // namespace velmor
