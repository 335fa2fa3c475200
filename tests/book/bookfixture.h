// Helpers of the book tests: decoding a book into a tree of coordinate moves (checking every
// node against the legal moves as it goes), driving the engine with game moves, and
// running velmor-cli.
#pragma once

#include "engine/book.h"
#include "engine/interface.h"
#include "engine/rules.h"
#include "notation/movetext.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace velmor {

// The book built into the test program.
extern const unsigned char OpeningBookData[];
extern const std::size_t OpeningBookSize;

namespace booktest {

// A node of the decoded tree, owning its replies in book order. Index is the move's place in the
// generated move list, and Choosable is false for replies listed after the marker. The root stands
// for the initial position, so its Move stays empty.
struct DecodedNode {
    std::string Move;
    int Index = 0;
    bool Choosable = true;
    std::vector<DecodedNode> Children;

    const DecodedNode* Find(const std::string& move) const {
        for (const DecodedNode& child : Children)
            if (child.Move == move) return &child;
        return nullptr;
    }
    // The node after a line of moves from here, or null.
    const DecodedNode* Follow(const std::vector<std::string>& moves) const {
        const DecodedNode* node = this;
        // A move that is not found turns node null and the rest of the line is passed over; an
        // empty line gives this node itself. The pointer leads into the Children vectors, so it
        // lasts no longer than the tree it came from.
        for (const std::string& move : moves)
            if (node) node = node->Find(move);
        return node;
    }
    std::vector<std::string> Replies(bool choosableOnly) const {
        std::vector<std::string> moves;
        for (const DecodedNode& child : Children)
            if (child.Choosable || !choosableOnly) moves.push_back(child.Move);
        return moves;
    }
};

// Bytes leaves out the root byte and the zero padding. Longest counts plies, with the root's
// replies at 1.
struct DecodedBook {
    DecodedNode Root;
    int Bytes = 0;
    int Markers = 0;
    int Longest = 0;
    int MaxIndex = 0;
    // Empty when the book decoded; otherwise what was wrong and where.
    std::string Fault;
};

// Decodes once: Pos and Book gather state during the walk, so a second book needs a new decoder.
// The data is not copied and must outlive it.
class BookDecoder {
public:
    BookDecoder(const uint8_t* data, std::size_t size) : Data(data), Size(size) {}

    DecodedBook Decode() {
        SetupPosition(Pos, nullptr, nullptr, White);
        if (Size == 0 || Data[0] != 0xFF) {
            Book.Fault = "no root byte";
            return Book;
        }
        std::size_t at = 1;
        // List moves at past the last byte it used. If the tree fills bytes 1 to 5, at ends as 6
        // and Bytes is 5; from there on the array may hold nothing but zeros.
        if (List(at, 1, Book.Root)) {
            Book.Bytes = static_cast<int>(at) - 1;
            for (std::size_t i = at; i < Size && Book.Fault.empty(); ++i)
                if (Data[i] != 0) Book.Fault = "padding byte " + std::to_string(i) + " not zero";
        }
        return Book;
    }

private:
    bool Fail(std::size_t at, const std::string& what) {
        Book.Fault = what + " at byte " + std::to_string(at);
        return false;
    }

    // Reads one list of sibling moves. A node's own replies follow it directly, before its next
    // sibling, so at is shared by reference through the recursion and Pos must stand at the
    // parent's position on entry.
    bool List(std::size_t& at, int depth, DecodedNode& parent) {
        bool afterMarker = false;
        for (;;) {
            if (at >= Size) return Fail(at, "list runs off the end");
            const uint8_t byte = Data[at++];
            // The whole byte is compared before it is split into index and flags, or the marker
            // would be read as a move. It needs a move before it and may come once in a list.
            if (byte == BookChoiceMarker) {
                if (parent.Children.empty() || afterMarker) return Fail(at - 1, "misplaced marker");
                afterMarker = true;
                ++Book.Markers;
                continue;
            }
            MoveList list;
            // Generating and the king test both run on the raised ply, which is lowered again
            // before the move is played.
            ++Pos.Ply;
            GenerateAll(Pos, list);
            const int index = byte & BookIndexBits;
            // The range test comes first, so that an index past the list never reaches list.Moves.
            const bool legal = index < list.Count && !LeavesKingInCheck(Pos, list.Moves[index]);
            --Pos.Ply;
            if (!legal) return Fail(at - 1, "index " + std::to_string(index) + " not legal");
            const TEngineMove move = list.Moves[index];
            DecodedNode node;
            node.Index = index;
            node.Choosable = !afterMarker;
            // The text is made before the move is played, while Pos.Player is still the side
            // making it.
            node.Move = MoveText(nmCoordinates, EngineToMoveInfo(move), Pos.Player);
            Book.MaxIndex = std::max(Book.MaxIndex, index);
            Book.Longest = std::max(Book.Longest, depth);
            if (byte & BookHasChildren) {
                PlayRecordedGameMove(Pos, move);
                const bool ok = List(at, depth + 1, node);
                // The move is taken back before ok is looked at, so Pos is restored when the
                // replies fail as well.
                TakeBackGameMove(Pos, move);
                RenumberHistory(Pos);
                if (!ok) return false;
            }
            parent.Children.push_back(std::move(node));
            // Tested after the recursion because the replies come first in the data: a byte with
            // both flags has its replies read, then ends this list.
            if (byte & BookLastChild) return true;
        }
    }

    const uint8_t* Data;
    std::size_t Size;
    Position Pos;
    DecodedBook Book;
};

inline DecodedBook DecodeBook(const uint8_t* data, std::size_t size) {
    return BookDecoder(data, size).Decode();
}

inline DecodedBook DecodeBuiltInBook() {
    return DecodeBook(OpeningBookData, OpeningBookSize);
}

inline std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Text under four characters gives a default pattern. Characters after the fourth are ignored, so
// a promotion letter has no effect.
inline TMoveInfo CoordinatePattern(const std::string& coordinate) {
    TMoveInfo m;
    if (coordinate.size() < 4) return m;
    m.FromFile = static_cast<uint8_t>(FileNumber(coordinate[0]));
    m.FromRank = static_cast<uint8_t>(DigitNumber(coordinate[1]));
    m.ToFile = static_cast<uint8_t>(FileNumber(coordinate[2]));
    m.ToRank = static_cast<uint8_t>(DigitNumber(coordinate[3]));
    return m;
}

// Plays a line of coordinate moves with the rules alone from the initial position; false
// when a move is not legal where it is played.
inline bool LegalLine(const std::vector<std::string>& moves) {
    Position pos;
    SetupPosition(pos, nullptr, nullptr, White);
    MoveList list;
    for (const std::string& text : moves) {
        int found = -1;
        {
            // The block ends the raised ply before PlayRecordedGameMove runs on the same position.
            RaisedPly raised(pos);
            GenerateAll(pos, list);
            for (int i = 0; i < list.Count && found < 0; ++i)
                if (MoveText(nmCoordinates, EngineToMoveInfo(list.Moves[i]), pos.Player) == text &&
                    !LeavesKingInCheck(pos, list.Moves[i]))
                    found = i;
        }
        if (found < 0) return false;
        PlayRecordedGameMove(pos, list.Moves[found]);
    }
    return true;
}

// The engine the book tests play on.
inline TEngine& Eng() {
    // One engine serves the whole test program and keeps its state from test to test, so each game
    // has to begin with a reset.
    static TEngine engine;
    return engine;
}

// Plays a coordinate move in the started engine as a game move, as a move entered on the
// board is: the legal move between the two squares, with everything the engine knows of it.
inline bool PlayCoordinate(const std::string& coordinate) {
    TMoveInfo moves[8];
    // When several moves fit the two squares, the first one listed is played.
    if (Eng().ListMoves(CoordinatePattern(coordinate), moves, 7) != 0 || moves[0].Piece == 0)
        return false;
    return Eng().EnterGameMove(moves[0]);
}

inline std::string Coordinate(const TMoveInfo& m) {
    if (m.Piece == 0) return "none";
    return SquareName({m.FromFile, m.FromRank}) + SquareName({m.ToFile, m.ToRank});
}

// Status stays -1 when the program could not be started or did not exit normally.
struct CliRun {
    std::string Output;
    int Status = -1;
    std::string LastLine() const {
        std::string text = Output;
        while (!text.empty() && text.back() == '\n') text.pop_back();
        // The closing newlines are gone by now; otherwise the last one would be found and the
        // result would be empty. "a\nb\n" gives "b".
        const std::size_t at = text.rfind('\n');
        return at == std::string::npos ? text : text.substr(at + 1);
    }
};

// The arguments pass through the shell, so one with blanks, such as a FEN, needs its own quotes.
// Error output is dropped and does not reach Output.
inline CliRun RunCli(const std::string& arguments) {
    const char* bin = std::getenv("VELMOR_BIN");
    const std::string command =
        std::string(bin ? bin : ".") + "/velmor-cli " + arguments + " 2>/dev/null";
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.Output.append(buffer, n);
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace booktest
} // namespace velmor
