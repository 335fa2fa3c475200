// Reading the tuner's positions: the quiet positions of PGN games with the game's result, and
// lines of positions already picked (FEN;result[;score]) with a stronger engine's score.
#include "tools/strength/tunesamples.h"

#include "engine/interface.h"
#include "engine/rules.h"
#include "engine/see.h"
#include "gamefiles/fen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velmor {

namespace {

// Moves holds the main line's words as written, check marks and all; FindSan interprets them
// later. An empty Fen means the game starts from the standard position, and Result comes from the
// tag alone, since the result word that ends the moves is dropped.
struct Game {
    std::string Fen;
    std::string Result;
    std::vector<std::string> Moves;
};

// 1. Reading the games: tags, and the main line's move words.
std::vector<Game> ReadGames(const std::string& path) {
    std::ifstream in(path);
    std::vector<Game> games;
    Game game;
    bool inMoves = false;
    std::string line;
    // Closes the current game: one without moves is not stored, and the tags are cleared so that
    // they don't carry over to the next.
    auto finish = [&] {
        if (!game.Moves.empty()) games.push_back(game);
        game = Game{};
        inMoves = false;
    };
    // These two live outside the line loop because a comment or a variation may run over several
    // lines; while either is open, a line starting with '[' is not taken for a tag.
    int depth = 0;
    bool comment = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!comment && depth == 0 && !line.empty() && line[0] == '[') {
            // A tag after moves is what separates two games; blank lines play no part.
            if (inMoves) finish();
            const std::size_t space = line.find(' ');
            const std::size_t q1 = line.find('"');
            const std::size_t q2 = line.rfind('"');
            if (space == std::string::npos || q1 == std::string::npos || q2 <= q1) continue;
            const std::string name = line.substr(1, space - 1);
            const std::string value = line.substr(q1 + 1, q2 - q1 - 1);
            if (name == "FEN") game.Fen = value;
            if (name == "Result") game.Result = value;
            continue;
        }
        std::string word;
        // Sorts a finished word. "0-1" and "0-0" also start with a digit, so a move number must
        // contain a dot as well; "12...Nf3" is cut after its last dot and gives "Nf3". Words
        // starting with '$' are annotation codes and are dropped.
        auto flush = [&] {
            if (word.empty()) return;
            const bool number = std::isdigit(static_cast<unsigned char>(word[0])) &&
                                word.find('.') != std::string::npos;
            const bool result = word == "1-0" || word == "0-1" || word == "1/2-1/2" || word == "*";
            if (!number && !result && word[0] != '$') game.Moves.push_back(word);
            if (number) {
                // "12.Nf3": the move may follow the number without a space.
                const std::size_t dot = word.find_last_of('.');
                if (dot + 1 < word.size()) game.Moves.push_back(word.substr(dot + 1));
            }
            word.clear();
        };
        for (char c : line) {
            // Comments are tested before brackets, so a parenthesis inside a comment does not
            // change the depth.
            if (comment) {
                if (c == '}') comment = false;
                continue;
            }
            if (c == '{') {
                flush();
                comment = true;
            } else if (c == '(') {
                flush();
                ++depth;
            } else if (c == ')') {
                // A stray closing bracket must not take the depth below zero.
                depth = std::max(0, depth - 1);
            } else if (c == ';') {
                // The rest of the line is a comment; the flush after the loop still saves a word
                // that stood before it.
                break;
            } else if (depth > 0) {
                continue;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                flush();
            } else {
                word += c;
            }
        }
        flush();
        if (!game.Moves.empty()) inMoves = true;
    }
    // No tag follows the last game, so it is closed here.
    finish();
    return games;
}

// Moves that leave the king in check are filtered out here because FindSan needs a single match:
// SAN adds no file or rank when the other piece that could reach the square is pinned.
std::vector<TEngineMove> LegalMoves(Position& pos) {
    RaisedPly raised(pos);
    MoveList list;
    GenerateAll(pos, list);
    std::vector<TEngineMove> legal;
    for (int i = 0; i < list.Count; ++i)
        if (!LeavesKingInCheck(pos, list.Moves[i])) legal.push_back(list.Moves[i]);
    return legal;
}

// Case matters: 'B' is a bishop, while 'b' gives Empty and so stays a file, which keeps "bxc4" a
// pawn move.
uint8_t PieceOfLetter(char c) {
    switch (c) {
    case 'K': return King;
    case 'Q': return Queen;
    case 'R': return Rook;
    case 'B': return Bishop;
    case 'N': return Knight;
    default: return Empty;
    }
}

// 2. The legal move a SAN word names, or false.
bool FindSan(Position& pos, std::string san, const std::vector<TEngineMove>& legal,
             TEngineMove& found) {
    while (!san.empty() && std::strchr("+#!?", san.back())) san.pop_back();
    if (san == "O-O" || san == "0-0" || san == "O-O-O" || san == "0-0-0") {
        // With the suffixes already stripped, three characters mean the king lands on the g-file
        // (6), five the c-file (2). Special tells castling from a plain king step to that file.
        const int file = san.size() == 3 ? 6 : 2;
        for (const TEngineMove& m : legal)
            if (m.Piece == King && m.Special != 0 && FileOf(m.To) == file) {
                found = m;
                return true;
            }
        return false;
    }
    uint8_t promotion = Empty;
    const std::size_t eq = san.find('=');
    if (eq != std::string::npos) {
        promotion = PieceOfLetter(san[eq + 1]);
        // Promotion without the equals sign: "e8Q" has a piece letter right after a digit, and
        // becomes "e8" plus a queen.
        san.erase(eq);
    } else if (san.size() > 2 && PieceOfLetter(san.back()) != Empty &&
               std::isdigit(static_cast<unsigned char>(san[san.size() - 2]))) {
        promotion = PieceOfLetter(san.back());
        san.pop_back();
    }
    uint8_t piece = Pawn;
    if (!san.empty() && PieceOfLetter(san[0]) != Empty) {
        piece = PieceOfLetter(san[0]);
        san.erase(0, 1);
    }
    san.erase(std::remove(san.begin(), san.end(), 'x'), san.end());
    if (san.size() < 2) return false;
    // Squares are numbered rank * 16 + file. "Nbxd7" is down to "bd7" by now, so the target is 6 *
    // 16 + 3 = 99 and "b" is left as the hint about the origin.
    const int to = (san[san.size() - 1] - '1') * 16 + (san[san.size() - 2] - 'a');
    const std::string from = san.substr(0, san.size() - 2);
    int matches = 0;
    for (const TEngineMove& m : legal) {
        // A promotion move carries the new piece in m.Piece, so the moving piece is read from the
        // board, where it is still a pawn.
        const uint8_t moved = promotion != Empty ? Pawn : piece;
        if (m.To != to || pos.Cells[m.From].Piece != moved) continue;
        if (promotion != Empty && m.Piece != promotion) continue;
        if (promotion == Empty && moved == Pawn && m.Special != 0 && m.Piece != Pawn) continue;
        bool fits = true;
        // Each file or rank letter left over narrows the origin; other characters, such as the
        // dash in "e2-e4", are ignored.
        for (char c : from) {
            if (c >= 'a' && c <= 'h' && FileOf(m.From) != c - 'a') fits = false;
            if (c >= '1' && c <= '8' && RankOf(m.From) != c - '1') fits = false;
        }
        if (!fits) continue;
        found = m;
        ++matches;
    }
    // An ambiguous word fails just like an unknown one. found may have been written even then, so
    // use it only after true.
    return matches == 1;
}

// The tuner compares the static evaluation with the label without searching, so positions where
// material is about to change hands would mislead it. Any capture or promotion as the played move
// rules a position out, but a merely available one does so only if it wins material; an even
// exchange, scoring 0, does not. Castling is special but a king move, so it isn't forcing.
bool Quiet(Position& pos, const std::vector<TEngineMove>& legal, const TEngineMove& played) {
    if (InCheck(pos)) return false;
    auto forcing = [](const TEngineMove& m) {
        return m.Captured != 0 || (m.Special != 0 && m.Piece != King);
    };
    if (forcing(played)) return false;
    for (const TEngineMove& m : legal)
        if (forcing(m) && StaticExchange(pos, m) > 0) return false;
    return true;
}

// Keeps just the fields that LoadSample puts back; a field added to one must be added to the
// other. The label is always from White's side, 1 for a White win.
Sample SampleOf(const Position& pos, float label) {
    Sample s;
    std::memcpy(s.Cells, pos.Cells, sizeof s.Cells);
    std::memcpy(s.Lists, pos.Lists, sizeof s.Lists);
    std::memcpy(s.PieceLast, pos.PieceLast, sizeof s.PieceLast);
    std::memcpy(s.OfficerLast, pos.OfficerLast, sizeof s.OfficerLast);
    s.Player = pos.Player;
    s.Label = label;
    return s;
}

// 3. The quiet positions of one game.
void CollectSamples(const Game& game, int skip, std::vector<Sample>& out) {
    // A game with any other result, such as "*" or no tag at all, has no label and gives no
    // samples.
    float result;
    if (game.Result == "1-0")
        result = 1;
    else if (game.Result == "0-1")
        result = 0;
    else if (game.Result == "1/2-1/2")
        result = 0.5f;
    else
        return;
    PositionText text = StandardPosition();
    if (!game.Fen.empty()) FENBoard(game.Fen, text);
    Position pos;
    SetupPosition(pos, &text.Board, &text.Info, static_cast<uint8_t>(text.FirstPly & 1));
    // Counted from the game's own starting position, also when that comes from a FEN. With skip
    // 16, plies 0 to 15 are passed over.
    int ply = 0;
    for (const std::string& word : game.Moves) {
        const std::vector<TEngineMove> legal = LegalMoves(pos);
        TEngineMove m;
        if (!FindSan(pos, word, legal, m)) {
            std::fprintf(stderr, "unreadable move %s\n", word.c_str());
            // Without this move the following positions are unknown, so the rest of the game is
            // dropped; samples already taken stay.
            return;
        }
        // Must come before the move is played: the legal moves and m belong to the position as it
        // stands.
        if (ply >= skip && Quiet(pos, legal, m)) out.push_back(SampleOf(pos, result));
        PlayRecordedGameMove(pos, m);
        ++ply;
    }
}

} // namespace

// Overwrites only these fields and leaves the rest of pos alone, so one Position can be reused for
// sample after sample.
void LoadSample(const Sample& s, Position& pos) {
    std::memcpy(pos.Cells, s.Cells, sizeof s.Cells);
    std::memcpy(pos.Lists, s.Lists, sizeof s.Lists);
    std::memcpy(pos.PieceLast, s.PieceLast, sizeof s.PieceLast);
    std::memcpy(pos.OfficerLast, s.OfficerLast, sizeof s.OfficerLast);
    pos.Player = s.Player;
    pos.Opponent = s.Player ^ 1;
}

// Appends to out and returns the number of games with moves, including those that gave no sample;
// a file that cannot be opened counts as 0.
int ReadPgnSamples(const std::string& path, int skip, std::vector<Sample>& out) {
    const std::vector<Game> games = ReadGames(path);
    for (const Game& g : games) CollectSamples(g, skip, out);
    return static_cast<int>(games.size());
}

// Letters is indexed by piece code, King 1 to Pawn 6. A sample stores no castling rights, en
// passant square or move counters, so fixed values fill those fields.
std::string SampleFen(const Sample& s) {
    static const char Letters[] = " kqrbnp";
    std::string fen;
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const EngineCell& cell = s.Cells[rank * 16 + file];
            if (cell.Piece == Empty) {
                ++empty;
                continue;
            }
            // A run of empty squares is written once a piece ends it, or after the h-file: a rook
            // on a1 and king on e1 give "R3K3".
            if (empty > 0) fen += static_cast<char>('0' + empty);
            empty = 0;
            const char letter = Letters[cell.Piece];
            fen += cell.Colour == White ? static_cast<char>(std::toupper(letter)) : letter;
        }
        if (empty > 0) fen += static_cast<char>('0' + empty);
        if (rank > 0) fen += '/';
    }
    return fen + (s.Player == White ? " w - - 0 1" : " b - - 0 1");
}

int ReadLabelledSamples(const std::string& path, double resultShare, std::vector<Sample>& out) {
    std::ifstream in(path);
    std::string line;
    int read = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string fen, result, score;
        std::getline(fields, fen, ';');
        std::getline(fields, result, ';');
        std::getline(fields, score, ';');
        // The score may be missing, but a line without a position or a result is skipped.
        if (fen.empty() || result.empty()) continue;
        double label = std::atof(result.c_str());
        // The score, in centipawns for White, as a winning chance on the usual curve.
        if (!score.empty()) {
            const double chance = 1.0 / (1.0 + std::pow(10.0, -std::atof(score.c_str()) / 400.0));
            // A score of 100 gives a chance of about 0.64; with result 1 and a share of 0.5 the
            // label is 0.82. Without a score the result is the whole label, whatever the share, so
            // labels written by --dump come back unmixed.
            label = resultShare * label + (1 - resultShare) * chance;
        }
        PositionText text;
        FENBoard(fen, text);
        Position pos;
        SetupPosition(pos, &text.Board, &text.Info, static_cast<uint8_t>(text.FirstPly & 1));
        out.push_back(SampleOf(pos, static_cast<float>(label)));
        ++read;
    }
    return read;
}

} // namespace velmor
