// Position search: a loader that keeps only a position of its own, so that many games can be
// replayed at once, one thread each.
#include "game/positionsearch.h"

#include "engine/position.h"
#include "engine/rules.h"
#include "gamefiles/fen.h"
#include "notation/moveparser.h"
#include "platform/text.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

namespace velmor {

namespace {

uint8_t CellCode(const TBoardCell& cell) {
    return cell.Piece == Empty ? 0 : static_cast<uint8_t>(cell.Piece | (cell.Colour << 3));
}

// Squares indexed file-major, as the board array: a1 is 0, a2 is 1, h8 is 63.
int SquareIndex(int file, int rank) {
    return (file - 1) * 8 + (rank - 1);
}

// What cannot come back once it is gone: a pawn on its first square (pawns never step
// back), and the number of men on the board (captures are for good). A game that has lost
// any of what the sought position still has will never reach it.
struct TReachability {
    size_t Men = 0;
    std::vector<std::pair<int, uint8_t>> HomePawns;

    explicit TReachability(const TPositionKey& key) {
        for (int file = 1; file <= 8; ++file) {
            for (int rank = 1; rank <= 8; ++rank) {
                const uint8_t code = key.Squares[static_cast<size_t>(SquareIndex(file, rank))];
                if (code != 0) ++Men;
            }
            const int white = SquareIndex(file, 2);
            const int black = SquareIndex(file, 7);
            if (key.Squares[static_cast<size_t>(white)] == (Pawn | (White << 3)))
                HomePawns.emplace_back(white, key.Squares[static_cast<size_t>(white)]);
            if (key.Squares[static_cast<size_t>(black)] == (Pawn | (Black << 3)))
                HomePawns.emplace_back(black, key.Squares[static_cast<size_t>(black)]);
        }
    }

    bool StillPossible(const TPositionKey& now) const {
        size_t men = 0;
        for (const uint8_t code : now.Squares) men += code != 0;
        if (men < Men) return false;
        for (const auto& [square, code] : HomePawns)
            if (now.Squares[static_cast<size_t>(square)] != code) return false;
        return true;
    }
};

// Replays one game on a position of its own and stops at the first ply where the sought
// position stands, or where it no longer can.
class TSearchLoader : public TGameLoader {
public:
    TSearchLoader(const TPositionKey& key, const TReachability& reach) : key(key), reach(reach) {}

    bool StartGame(const PositionText* setup) override {
        const PositionText start = setup ? *setup : StandardPosition();
        const uint8_t side = static_cast<uint8_t>(start.FirstPly & 1);
        SetupPosition(pos, &start.Board, &start.Info, side);
        if (!pos.HasKing(White) || !pos.HasKing(Black)) return false;
        record.Clear(start.FirstPly);
        return Compare();
    }
    void Tag(std::string_view, std::string_view) override {}
    bool EnterMove(std::string_view typed) override {
        const std::string_view text = TrimBlanks(typed);
        if (text.empty()) return true;
        // A resignation or draw word ends the game's moves; the position stays as it was.
        if (ResultWord(text, record.SideToMove()) != rwNone) return false;
        MovePattern pattern;
        if (!ParseMove(record, text, pattern)) return false;
        TEngineMove found;
        if (!MatchEnteredMove(pos, PatternMove(pattern), found)) return false;
        RenumberHistory(pos);
        PlayRecordedGameMove(pos, found);
        record.AddEntry(EngineToMoveInfo(found));
        ++plies;
        return Compare();
    }
    bool EnterPattern(const MovePattern&) override { return false; }
    void AddComment(std::string_view) override {}
    bool HasComment() const override { return false; }
    bool IsNextMoveNumber(std::string_view word) const override { return TurnIsPly(record, word); }
    bool GameOver() const override { return done; }
    void Clocks(double, double) override {}
    void Rotated(bool) override {}
    void Setting(std::string_view, std::string_view) override {}
    void Demo() override {}
    void Error(int, const std::string&) override {}
    void EndGame() override {}
    bool DoneWhenOver() const override { return true; }

    int FoundAt() const { return found; }

private:
    // False (the reading stops) once the position is found or out of reach.
    bool Compare() {
        const TPositionKey now = CurrentKey();
        if (now == key) {
            found = plies;
            done = true;
        } else if (!reach.StillPossible(now)) {
            done = true;
        }
        if (done) return false;
        ListMoves(pos, TMoveInfo{}, record.LegalMoves, MaxLegalMoves);
        return true;
    }

    TPositionKey CurrentKey() {
        TBoardArray board;
        EngineToBoardArray(pos, board);
        TPositionInfo info;
        {
            // Castling is judged as for the next move to be made.
            RaisedPly raised(pos);
            info.Castling[White] = CastlingAvailable(pos, White);
            info.Castling[Black] = CastlingAvailable(pos, Black);
        }
        const TEngineMove& last = pos.History(pos.Ply);
        if (pos.GameLength == 0) {
            const SquarePair ep = SquareToPair(pos.SetupEpSquare);
            info.EpFile = ep.File;
            info.EpRank = ep.Rank;
        } else if (last.Piece == Pawn && last.Special == 0 && std::abs(last.To - last.From) >= 32) {
            const SquarePair ep = SquareToPair(static_cast<uint8_t>((last.To + last.From) / 2));
            info.EpFile = ep.File;
            info.EpRank = ep.Rank;
        }
        return PositionKeyOf(board, info, pos.Player);
    }

    const TPositionKey& key;
    const TReachability& reach;
    Position pos;
    GameRecord record;
    int plies = 0;
    int found = -1;
    bool done = false;
};

} // namespace

TPositionKey PositionKeyOf(const TBoardArray& board, const TPositionInfo& info,
                           uint8_t sideToMove) {
    TPositionKey key;
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank)
            key.Squares[static_cast<size_t>(SquareIndex(file, rank))] =
                CellCode(board.At(file, rank));
    key.Side = sideToMove & 1;
    key.Castling[White] = info.Castling[White];
    key.Castling[Black] = info.Castling[Black];
    // The square counts only when a pawn of the side to move stands beside the one that has
    // just passed it.
    const int pawnRank = key.Side == White ? 5 : 4;
    const uint8_t ours = static_cast<uint8_t>(Pawn | (key.Side << 3));
    const int file = info.EpFile;
    if (file >= 1 && file <= 8 && info.EpRank == (key.Side == White ? 6 : 3)) {
        const bool left = file > 1 && CellCode(board.At(file - 1, pawnRank)) == ours;
        const bool right = file < 8 && CellCode(board.At(file + 1, pawnRank)) == ours;
        if (left || right) key.EpFile = static_cast<uint8_t>(file);
    }
    return key;
}

bool PositionKeyOfFen(std::string_view fen, TPositionKey& key) {
    fen = TrimBlanks(fen);
    const std::string_view board = fen.substr(0, fen.find(' '));
    // 1. Eight ranks of eight squares each.
    int ranks = 0;
    int squares = 0;
    for (const char c : board) {
        if (c == '/') {
            if (squares != 8) return false;
            ++ranks;
            squares = 0;
        } else if (c >= '1' && c <= '8') {
            squares += c - '0';
        } else if (std::string_view("pnbrqkPNBRQK").find(c) != std::string_view::npos) {
            ++squares;
        } else {
            return false;
        }
    }
    if (ranks != 7 || squares != 8) return false;
    // 2. The position as the program reads any FEN.
    PositionText position;
    FEN4Board(fen, position);
    key = PositionKeyOf(position.Board, position.Info, static_cast<uint8_t>(position.FirstPly & 1));
    return true;
}

std::vector<TPositionMatch> FindPosition(const TGameLibrary& library, const TPositionKey& key,
                                         unsigned threads, const TProgress& progress) {
    const size_t games = library.GameCount();
    if (!library.IsOpen() || games == 0) return {};
    // 1. The rules' tables are built before any thread reads them.
    if (AttackFor(1).Kinds == 0) BuildAttackTable();
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    threads = static_cast<unsigned>(std::min<size_t>(threads, games));
    // 2. Each thread takes the next batch of games not yet taken, until none are left or the
    //    progress, told by the calling thread between its batches, says stop.
    const TReachability reach(key);
    constexpr size_t Batch = 64;
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    std::vector<std::vector<TPositionMatch>> found(threads);
    auto work = [&](unsigned worker) {
        for (size_t first = next.fetch_add(Batch); first < games && !stop;
             first = next.fetch_add(Batch)) {
            const size_t last = std::min(games, first + Batch);
            for (size_t game = first; game < last; ++game) {
                TSearchLoader loader(key, reach);
                library.Load(game, loader);
                if (loader.FoundAt() >= 0) found[worker].push_back({game, loader.FoundAt()});
            }
            if (worker == 0 && progress && !progress(std::min(games, next.load()), games))
                stop = true;
        }
    };
    std::vector<std::thread> pool;
    for (unsigned worker = 1; worker < threads; ++worker) pool.emplace_back(work, worker);
    work(0);
    for (std::thread& thread : pool) thread.join();
    if (progress && !stop) progress(games, games);
    // 3. The library's order.
    std::vector<TPositionMatch> matches;
    for (const auto& part : found) matches.insert(matches.end(), part.begin(), part.end());
    std::sort(matches.begin(), matches.end(),
              [](const TPositionMatch& a, const TPositionMatch& b) { return a.Game < b.Game; });
    return matches;
}

TLibraryTable MatchRows(const TGameLibrary& library, const std::vector<TPositionMatch>& matches) {
    std::vector<TLibraryRow> rows;
    rows.reserve(matches.size());
    for (const TPositionMatch& match : matches) rows.push_back({match.Game, match.Ply});
    return TLibraryTable(library.Index(), std::move(rows));
}

} // namespace velmor
