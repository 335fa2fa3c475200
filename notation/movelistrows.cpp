// The rows of the moves list over the game tree.
#include "notation/movelistrows.h"

#include "notation/movelist.h"
#include "platform/text.h"

namespace velmor {

namespace {

uint8_t SideOfPly(int ply) {
    return (ply & 1) ? Black : White;
}

std::string MoveNumber(int ply) {
    return std::to_string(ply / 2 + 1) + ((ply & 1) ? "..." : ".");
}

// A comment cut at a character boundary, so a UTF-8 sequence is never split.
std::string ShortComment(const std::string& comment) {
    std::string text(TrimBlanks(comment));
    if (text.size() <= MoveListCommentLength) return text;
    size_t cut = MoveListCommentLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

TMoveListRow NoteRow(int depth, const std::string& comment) {
    TMoveListRow row;
    row.Depth = depth;
    row.Note = true;
    row.NoteText = ShortComment(comment);
    return row;
}

TMoveListRow MoveRow(int depth, int ply) {
    TMoveListRow row;
    row.Depth = depth;
    row.Number = std::to_string(ply / 2 + 1) + ".";
    return row;
}

} // namespace

std::string NagGlyph(int nag) {
    static const char* const glyphs[] = {"!", "?", "!!", "??", "!?", "?!"};
    if (nag >= 1 && nag <= 6) return glyphs[nag - 1];
    return "$" + std::to_string(nag);
}

std::vector<TMoveListRow> MoveListRows(const GameRecord& record, NotationMode mode,
                                       bool fixedPitch) {
    std::vector<TMoveListRow> rows;
    // The row a Black move may still join: the last row, holding White's move of the ply
    // before at the same depth, with nothing written between them.
    bool open = false;
    bool variationShown = false;
    int mainEnd = record.FirstPly;
    // 0. The comments before the first move, on the start position.
    std::vector<std::string> startComments{record.GameComment};
    startComments.insert(startComments.end(), record.MoreGameComments.begin(),
                         record.MoreGameComments.end());
    for (const std::string& comment : startComments) {
        if (TrimBlanks(comment).empty()) continue;
        rows.push_back(NoteRow(0, comment));
        TMoveListCell& start = rows.back().Cells[0];
        start.Ply = record.FirstPly;
        start.StartPosition = true;
        start.Shown = true;
    }
    for (const TTreeItem& item : record.TreeItems()) {
        // 1. Comments before the move stand above it.
        for (const std::string& lead : item.LeadComments) {
            rows.push_back(NoteRow(item.Depth, lead));
            open = false;
        }
        // 2. The move joins the open row when it is Black's reply to the White move there.
        const int column = (item.Ply & 1) ? 1 : 0;
        const bool joins = open && column == 1 && !item.StartsVariation &&
                           rows.back().Depth == item.Depth &&
                           rows.back().Cells[0].Ply == item.Ply - 1;
        if (!joins) rows.push_back(MoveRow(item.Depth, item.Ply));
        TMoveListCell& cell = rows.back().Cells[column];
        const uint8_t side = SideOfPly(item.Ply);
        std::string text(TrimTrailingBlanks(fixedPitch ? PaddedMoveText(mode, item.Move, side)
                                                       : MoveText(mode, item.Move, side)));
        std::string glyphs;
        for (const int nag : item.Nags) {
            const std::string glyph = NagGlyph(nag);
            glyphs += (nag >= 1 && nag <= 6 && glyphs.empty()) ? glyph : " " + glyph;
        }
        const std::string plain(TrimBlanks(MoveText(mode, item.Move, side)));
        cell.Spoken = MoveNumber(item.Ply) + " " + plain + glyphs;
        text += glyphs;
        if (item.StartsVariation) text = "(" + std::string(TrimBlanks(text));
        text += std::string(static_cast<size_t>(item.EndsVariations), ')');
        cell.Text = text;
        cell.Id = item.Id;
        cell.Ply = item.Ply;
        cell.Depth = item.Depth;
        cell.Shown = item.Shown;
        cell.Current = item.Current;
        if (item.Depth == 0) mainEnd = item.Ply + 1;
        if (item.Depth > 0 && item.Shown) variationShown = true;
        open = column == 0 && item.EndsVariations == 0;
        // 3. Comments after the move stand below it.
        for (const std::string& comment : item.Comments) {
            if (TrimBlanks(comment).empty()) continue;
            rows.push_back(NoteRow(item.Depth, comment));
            open = false;
        }
    }
    // 4. The cell after the main line: the result, or where the next move goes.
    const int column = (mainEnd & 1) ? 1 : 0;
    const bool joins =
        open && column == 1 && rows.back().Depth == 0 && rows.back().Cells[0].Ply == mainEnd - 1;
    if (!joins) rows.push_back(MoveRow(0, mainEnd));
    TMoveListCell& after = rows.back().Cells[column];
    after.Ply = mainEnd;
    after.AfterMainLine = true;
    after.Shown = !variationShown;
    if (!variationShown)
        after.Text = std::string(TrimTrailingBlanks(PlyText(record, mode, record.EndPly)));
    return rows;
}

TMoveListCursor MoveListCursor(const GameRecord& record, const std::vector<TMoveListRow>& rows) {
    const TGameEntry* next = record.EntryOfPly(record.CurrentPly + 1);
    const TGameEntry* current = record.EntryOfPly(record.CurrentPly);
    TMoveListCursor fallback;
    for (size_t row = 0; row < rows.size(); ++row)
        for (int column = 0; column < 2; ++column) {
            const TMoveListCell& cell = rows[row].Cells[column];
            const TMoveListCursor here{static_cast<int>(row), column + 1};
            if (next && cell.Id == next->Id) return here;
            if (!next && cell.AfterMainLine && cell.Shown) return here;
            if (!next && current && cell.Id == current->Id) fallback = here;
        }
    return fallback;
}

} // namespace velmor
