// The game in progress as plain data: the recorded entries with their comments, the ply
// numbers that place them, the winner of a decided game and the legal moves of the position
// shown. The main window owns one; the move text, the move list and the parser read it.
//
// The record is a tree. GameEntries is the line being shown: the main line unless the user
// went into a variation, and everything that reads the record as one line (the moves list,
// the engine's history, undo and redo) reads that line. Each entry of the shown line holds
// the other lines that start at its ply (Variations: alternatives to its move, each a line
// of entries that hold sub-variations of their own). Rank keeps the file's order among the
// lines that start at one ply: 0 for the line the others branch from, then 1, 2, ... for its
// variations in order. Going into a variation swaps it with the shown tail (SelectLine), so
// the shown line is always a plain vector; FileOrder() undoes every swap and gives the tree
// as it is written: main line first, variations after the move they replace.
//
// Every entry has an Id, unique within the record and kept by every swap, promotion and
// copy; the window's variation display lists the tree with TreeItems() and passes an Id back
// (TGameModel::JumpToNode) for a click. Comments stand where they were: Comment is the first
// after the move (the one the comment box edits), MoreComments the further ones, and
// LeadComments those before the move (the opening comments of a variation). NAGs are numbers
// ($1..$6 for !, ?, !!, ??, !?, ?!). Commands inside comments ([%clk ...], [%eval ...]) are
// comment text. Before the first move: GameComment, MoreGameComments and GameNags.
//
// Changing the tree goes through the model (game/gamemodel.h), which keeps the engine's
// position with the line shown and tells its listener (RecordChanged, CurrentPlyChanged):
// JumpToNode(id) walks to any node (0: the start), UndoMove/RedoMove walk the shown line, a
// move that differs from the next recorded one starts a new variation (the first move of a
// recorded variation goes into it), PromoteVariation and DeleteVariation act on the
// variation of the ply made last, TreeItems() lists the tree, and AddNag, AddMoreComment and
// AddLeadComment annotate the ply made last (what an analysis stores). The writers save
// FileOrder(), whatever line is shown.
#pragma once

#include "engine/types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmor {

struct TGameEntry;
// A line of moves from one ply on.
using TGameLine = std::vector<TGameEntry>;

// One recorded ply: the move (or a resignation or agreed-draw pseudo-move), the comments and
// glyphs around it, and the other lines that start at its ply.
struct TGameEntry {
    TMoveInfo Move;
    std::string Comment;
    // The engine chose this move in play, so Move.Value is its evaluation; a user's move
    // carries whatever value the engine last had.
    bool EngineMove = false;
    std::vector<std::string> MoreComments;
    std::vector<std::string> LeadComments;
    std::vector<int> Nags;
    std::vector<TGameLine> Variations;
    int Rank = 0;
    uint32_t Id = 0;
};

// The most legal moves kept for one position; the list has room for one more record, the
// all-zero end record (so it is filled with the engine's ListMoves and count MaxLegalMoves).
constexpr int MaxLegalMoves = 351;

// What AddEntry did with a move.
enum class TAddResult : uint8_t {
    arRedo = 0,    // the recorded next move: nothing changed
    arEnteredLine, // the first move of a recorded variation: the variation is shown now
    arNew,         // a new entry (at the end, or a new variation)
};

// One node of the tree for display, in the order the tree is written.
struct TTreeItem {
    uint32_t Id = 0;
    int Ply = 0;
    // 0 on the main line, 1 in its variations, 2 in theirs...
    int Depth = 0;
    TMoveInfo Move;
    std::vector<int> Nags;
    std::vector<std::string> LeadComments;
    // Comment first, then MoreComments.
    std::vector<std::string> Comments;
    // The item opens a variation (an opening bracket before it), and how many variations
    // close after it.
    bool StartsVariation = false;
    int EndsVariations = 0;
    // The item is on the line being shown, and is the ply made last.
    bool Shown = false;
    bool Current = false;
};

struct GameRecord {
    // Ply p is a White move when p is even, and belongs to move number p div 2 + 1. The entry
    // of ply p is GameEntries[p - FirstPly].
    std::vector<TGameEntry> GameEntries;
    std::string GameComment;
    // Further comments before the first move, after GameComment, and glyphs of the start
    // position.
    std::vector<std::string> MoreGameComments;
    std::vector<int> GameNags;
    int FirstPly = 0;
    // The last ply made on the board; FirstPly - 1 when none.
    int CurrentPly = -1;
    // One past the ply of the last entry.
    int EndPly = 0;
    uint8_t Winner = White;
    // The Id of the next entry made.
    uint32_t NextId = 1;

    // The legal moves of the side to move, ended by an all-zero record, and the position
    // facts of the position shown. Game control renews both after every change.
    TMoveInfo LegalMoves[MaxLegalMoves + 1]{};
    TPositionInfo CurrentInfo{};

    // The parser reads descriptive notation first once a text was read that way.
    bool DescriptiveMode = false;

    // Game control installs its time-limit test here; without one no limit ever expires.
    std::function<bool()> TimeExpired;

    uint8_t SideToMove() const { return (CurrentPly & 1) ? White : Black; }
    uint8_t SideThatMoved() const { return SideToMove() == White ? Black : White; }

    // The last ply that moved a piece: CurrentPly, or the ply before it when that is a
    // resignation or agreed draw, which leaves the side to move as it was.
    int BoardPly() const;

    // The number of entries, never more than are stored.
    int EntryCount() const;
    // The entry of a ply, or null when the ply has none.
    const TGameEntry* EntryOfPly(int ply) const;
    TGameEntry* EntryOfPly(int ply);

    // Starts an empty game whose first ply is firstPly.
    void Clear(int firstPly);
    // Makes the ply after CurrentPly with this move. The recorded move is a redo; the first
    // move of a variation recorded there shows that variation; any other move is stored,
    // past the end as the line's next move, before it as a new variation (its last) whose
    // alternatives keep the shown tail. newLine stores the move as a new variation even when
    // it is recorded already (a file's variations are kept as they were written).
    TAddResult AddEntry(const TMoveInfo& move, bool newLine = false);

    // --- The tree (gametree.cpp) ----------------------------------------------------------
    // Shows variation `variation` of the entry at `index` of the shown line: the tail from
    // there becomes one of the alternatives.
    void SelectLine(size_t index, size_t variation);
    // Where a node stands: its ply once its line is shown, and the first ply at which the
    // shown line must change to show it (EndPly when it is on the shown line). False when
    // the record has no such node.
    bool NodePlace(uint32_t id, int& ply, int& branchPly) const;
    // Shows the line of a node (the record's plies before branchPly stay as they are).
    bool ShowNode(uint32_t id);
    // The first ply of the variation holding the ply (the last ply at or before it whose
    // entry does not continue the line before it); none (-1) on the main line.
    int VariationStart(int ply) const;
    // Makes the variation starting at the ply the line it branches from; that line becomes
    // its first variation. False when the ply starts no variation.
    bool PromoteLine(int startPly);
    // Removes the variation starting at the ply; the line it branched from is shown there.
    // CurrentPly must stand before the ply. False when the ply starts no variation.
    bool DeleteLine(int startPly);
    // The shown line in the file's order: the main line with its variations in order.
    TGameLine FileOrder() const;
    // Every node, in the order the tree is written.
    std::vector<TTreeItem> TreeItems() const;
    // A copy showing the main line (in file order), standing at its last entry, for the
    // writers: what a file holds does not depend on the variation being looked at.
    GameRecord MainLineAtEnd() const;
};

// Resignation and agreed-draw pseudo-moves: the state code with every other field zero.
TMoveInfo ResignationEntry();
TMoveInfo DrawEntry();
bool IsResignationEntry(const TMoveInfo& move);
bool IsDrawEntry(const TMoveInfo& move);

// The NAG of a move suffix or evaluation sign ("!" 1, "?" 2, "!!" 3, "??" 4, "!?" 5, "?!" 6,
// "=" 10, "+=" 14, "=+" 15, "+/-" 16, "-/+" 17, "+-" 18, "-+" 19); 0 for any other text.
int NagOfSign(std::string_view sign);

} // namespace velmor
