// The moves list as rows over the whole game tree: the main line in move pairs, each
// variation in rows of its own under the move it replaces (in brackets, one level deeper),
// comments in rows of their own beside the moves they belong to, glyphs after the moves.
// The window draws the rows; a cell names the tree node it shows, so a click can go there.
#pragma once

#include "notation/gamerecord.h"
#include "notation/movetext.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmor {

struct TMoveListCell {
    // The node shown; 0 for an empty cell and for the cell after the main line's last move.
    uint32_t Id = 0;
    // The ply of the node (of the cell after the main line for that cell); -1 for none.
    int Ply = -1;
    std::string Text;
    // What a screen reader is told: the move with its number and glyphs.
    std::string Spoken;
    int Depth = 0;
    bool Shown = false;
    bool Current = false;
    // The cell after the last move of the main line, which shows the result.
    bool AfterMainLine = false;
    // The start position, which a comment before the first move stands for.
    bool StartPosition = false;

    bool Selectable() const { return Id != 0 || AfterMainLine || StartPosition; }
};

struct TMoveListRow {
    // 0 on the main line, 1 in its variations...
    int Depth = 0;
    // A comment row spans the three columns and holds NoteText; a move row holds the move
    // number and White's and Black's cells. A comment before the first move has the start
    // position in its first cell, so a click on it goes there.
    bool Note = false;
    std::string NoteText;
    std::string Number;
    TMoveListCell Cells[2];
};

struct TMoveListCursor {
    int Row = 0;
    int Column = 1;
};

// The longest comment shown in full; longer ones are cut there.
constexpr size_t MoveListCommentLength = 40;

// "!" "?" "!!" "??" "!?" "?!" for the NAGs 1..6, "$n" for any other.
std::string NagGlyph(int nag);

std::vector<TMoveListRow> MoveListRows(const GameRecord& record, NotationMode mode,
                                       bool fixedPitch);
// The cell of the ply to be played next on the line shown; at the end of a variation (which
// has no cell after its last move) the cell of that move.
TMoveListCursor MoveListCursor(const GameRecord& record, const std::vector<TMoveListRow>& rows);

} // namespace velmor
