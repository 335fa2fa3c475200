// FEN and EPD files and the position texts of the game.
#include "gamefiles/positionfiles.h"

#include "platform/textcodec.h"

namespace velmor {

namespace {

// currentPly is the last ply played, so the side to move is the one that did not play it: after
// ply 0, White's first move, the answer is Black. The value -1, before any move of a standard
// game, is odd in its lowest bit and gives White.
int SideOfCurrentPly(int currentPly) {
    return (currentPly & 1) ? White : Black;
}

// The number of the move about to be played: -1 gives 1, 0 gives 1 because Black still answers
// within move 1, and 1 gives 2.
int FullMoveOfCurrentPly(int currentPly) {
    return (currentPly + 1) / 2 + 1;
}

// The "c0" operand holds at most 80 bytes; it is cut before a character, never inside one.
std::string CommentOperand(const std::string& comment) {
    // The first cut counts characters, so the rest can still exceed 80 bytes. The loop then drops
    // one character at a time: 80 characters of two bytes each shrink to 40.
    std::string_view operand = Utf8Prefix(comment, 80);
    while (operand.size() > 80) operand = Utf8Prefix(operand, Utf8Length(operand) - 1);
    return std::string(operand);
}

} // namespace

// FirstPly is the ply still to be played, not one already played, so the parity is the reverse of
// SideOfCurrentPly: 0 is White at move 1, 1 is Black at move 1, 2 is White at move 2.
std::string BoardStartFEN(const PositionText& start) {
    return BoardFEN(start.Board, start.Info, (start.FirstPly & 1) ? Black : White,
                    start.FirstPly / 2 + 1);
}

std::string BoardCurrentFEN(const TBoardArray& board, const TPositionInfo& info, int currentPly) {
    return BoardFEN(board, info, SideOfCurrentPly(currentPly), FullMoveOfCurrentPly(currentPly));
}

std::string BoardCurrentEPD(const TBoardArray& board, const TPositionInfo& info, int currentPly,
                            const std::string& comment, const TGameInfo& gameInfo, bool resigned) {
    EpdFields fields;
    fields.Comment = CommentOperand(comment);
    fields.Eco = gameInfo[giECO];
    fields.Opening = gameInfo[giOpening];
    fields.Event = gameInfo[giEvent];
    fields.Resigned = resigned;
    return BoardEPD(board, info, SideOfCurrentPly(currentPly), FullMoveOfCurrentPly(currentPly),
                    currentPly, fields);
}

void SaveFEN(GameText& text, const TBoardArray& board, const TPositionInfo& info, int currentPly) {
    text.WriteLine(BoardCurrentFEN(board, info, currentPly));
}

void SaveEPD(GameText& text, const TBoardArray& board, const TPositionInfo& info, int currentPly,
             const std::string& comment, const TGameInfo& gameInfo, bool resigned) {
    text.WriteLine(BoardCurrentEPD(board, info, currentPly, comment, gameInfo, resigned));
}

// The numbers shown count from 1, but LoadFEN and LoadEPD take the position in this list, counted
// from 0.
std::vector<std::string> PositionSelectList(const GameText& text) {
    std::vector<std::string> items;
    items.reserve(text.LineCount());
    for (size_t i = 0; i < text.LineCount(); ++i)
        items.push_back(std::to_string(i + 1) + ". " + std::string(text.Line(i)));
    return items;
}

bool LoadFEN(const GameText& text, size_t selected, TGameLoader& loader) {
    if (selected >= text.LineCount()) return false;
    PositionText position;
    FENBoard(text.Line(selected), position);
    // The answer of StartGame is not passed on: true from this function means that the line
    // existed, not that its position can be played.
    loader.StartGame(&position);
    loader.EndGame();
    return true;
}

bool LoadEPD(const GameText& text, size_t selected, TGameLoader& loader) {
    if (selected >= text.LineCount()) return false;
    PositionText position;
    EpdFields fields;
    const std::string comment = EPDBoard(text.Line(selected), position, fields);
    if (!fields.Opening.empty()) loader.Tag("Opening", fields.Opening);
    if (!fields.Eco.empty()) loader.Tag("ECO", fields.Eco);
    loader.Tag("Event", fields.Event);
    // The comment goes in only after an accepted start, and before EndGame, which is where
    // RecordLoader moves its comment box into the record.
    if (loader.StartGame(&position)) loader.AddComment(comment);
    loader.EndGame();
    return true;
}

} // namespace velmor
