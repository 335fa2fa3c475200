// velmor-tune: fits the strong evaluation's weights to the results of played games, the way
// Texel's author did: the value of each quiet position, through a logistic curve, should
// predict the game's result; each weight in turn is moved a step either way while that lowers
// the mean squared error, and a weight's step is halved when neither way helps.
//
//   velmor-tune [--sweeps N] [--threads T] [--skip PLIES] [--range R] [--keep NAME]...
//               GAMES.pgn...
//
// --keep leaves the weights of that name (PieceMg, ...) as they are.
// Each weight stays within R (default 0.5) of its starting value, or 40 either way where that
// is wider: a few thousand games are too few to set the weights free, and unbounded they
// trade material against placement in ways no game would confirm.
// The games are PGN with SAN moves as velmor-cli match writes them. A position counts as quiet
// when the side to move is not in check, the move played from it takes nothing and promotes
// nothing, and no capture there wins material in the exchange. Prints the fitted table in the
// form of engine/strongterms.cpp.
#include "engine/interface.h"
#include "engine/rules.h"
#include "engine/see.h"
#include "engine/strongeval.h"
#include "engine/strongterms.h"
#include "gamefiles/fen.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace velmor;

namespace {

// What the evaluation reads of a position, and the game's result for White.
struct Sample {
    EngineCell Cells[128];
    PieceEntry Lists[2][ListSize];
    int8_t PieceLast[2];
    int8_t OfficerLast[2];
    uint8_t Player;
    float Result;
};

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
    auto finish = [&] {
        if (!game.Moves.empty()) games.push_back(game);
        game = Game{};
        inMoves = false;
    };
    int depth = 0;
    bool comment = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!comment && depth == 0 && !line.empty() && line[0] == '[') {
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
                depth = std::max(0, depth - 1);
            } else if (c == ';') {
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
    finish();
    return games;
}

std::vector<TEngineMove> LegalMoves(Position& pos) {
    RaisedPly raised(pos);
    MoveList list;
    GenerateAll(pos, list);
    std::vector<TEngineMove> legal;
    for (int i = 0; i < list.Count; ++i)
        if (!LeavesKingInCheck(pos, list.Moves[i])) legal.push_back(list.Moves[i]);
    return legal;
}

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
    const int to = (san[san.size() - 1] - '1') * 16 + (san[san.size() - 2] - 'a');
    const std::string from = san.substr(0, san.size() - 2);
    int matches = 0;
    for (const TEngineMove& m : legal) {
        const uint8_t moved = promotion != Empty ? Pawn : piece;
        if (m.To != to || pos.Cells[m.From].Piece != moved) continue;
        if (promotion != Empty && m.Piece != promotion) continue;
        if (promotion == Empty && moved == Pawn && m.Special != 0 && m.Piece != Pawn) continue;
        bool fits = true;
        for (char c : from) {
            if (c >= 'a' && c <= 'h' && FileOf(m.From) != c - 'a') fits = false;
            if (c >= '1' && c <= '8' && RankOf(m.From) != c - '1') fits = false;
        }
        if (!fits) continue;
        found = m;
        ++matches;
    }
    return matches == 1;
}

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

// 3. The quiet positions of one game.
void CollectSamples(const Game& game, int skip, std::vector<Sample>& out) {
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
    int ply = 0;
    for (const std::string& word : game.Moves) {
        const std::vector<TEngineMove> legal = LegalMoves(pos);
        TEngineMove m;
        if (!FindSan(pos, word, legal, m)) {
            std::fprintf(stderr, "unreadable move %s\n", word.c_str());
            return;
        }
        if (ply >= skip && Quiet(pos, legal, m)) {
            Sample s;
            std::memcpy(s.Cells, pos.Cells, sizeof s.Cells);
            std::memcpy(s.Lists, pos.Lists, sizeof s.Lists);
            std::memcpy(s.PieceLast, pos.PieceLast, sizeof s.PieceLast);
            std::memcpy(s.OfficerLast, pos.OfficerLast, sizeof s.OfficerLast);
            s.Player = pos.Player;
            s.Result = result;
            out.push_back(s);
        }
        PlayRecordedGameMove(pos, m);
        ++ply;
    }
}

// 4. The error of the weights as they stand: the mean squared distance between the result
//    and the value's winning chance.
class Fit {
public:
    Fit(const std::vector<Sample>& samples, int threads) : Samples(samples), Threads(threads) {}

    double Error(double k) const {
        std::vector<double> sums(static_cast<std::size_t>(Threads), 0.0);
        std::vector<std::thread> pool;
        const std::size_t n = Samples.size();
        for (int t = 0; t < Threads; ++t)
            pool.emplace_back([&, t] {
                Position pos;
                double sum = 0;
                for (std::size_t i = static_cast<std::size_t>(t); i < n;
                     i += static_cast<std::size_t>(Threads)) {
                    const Sample& s = Samples[i];
                    std::memcpy(pos.Cells, s.Cells, sizeof s.Cells);
                    std::memcpy(pos.Lists, s.Lists, sizeof s.Lists);
                    std::memcpy(pos.PieceLast, s.PieceLast, sizeof s.PieceLast);
                    std::memcpy(pos.OfficerLast, s.OfficerLast, sizeof s.OfficerLast);
                    pos.Player = s.Player;
                    pos.Opponent = s.Player ^ 1;
                    int v = StrongEvaluate(pos);
                    if (s.Player != White) v = -v;
                    const double chance = 1.0 / (1.0 + std::pow(10.0, -k * v / 400.0));
                    sum += (s.Result - chance) * (s.Result - chance);
                }
                sums[static_cast<std::size_t>(t)] = sum;
            });
        for (std::thread& th : pool) th.join();
        double total = 0;
        for (double s : sums) total += s;
        return total / static_cast<double>(n);
    }

private:
    const std::vector<Sample>& Samples;
    int Threads;
};

// The scale that turns values into winning chances, by golden section.
double FitScale(const Fit& fit) {
    double lo = 0.05, hi = 1.0;
    for (int i = 0; i < 30; ++i) {
        const double a = hi - (hi - lo) / 1.618;
        const double b = lo + (hi - lo) / 1.618;
        if (fit.Error(a) < fit.Error(b))
            hi = b;
        else
            lo = a;
    }
    return (lo + hi) / 2;
}

void PrintTerms() {
    const std::vector<StrongTermRef> list = StrongTermList();
    std::string name;
    for (const StrongTermRef& t : list) {
        if (t.Name != name) {
            if (!name.empty()) std::printf("\n");
            name = t.Name;
            std::printf("%s:", t.Name);
        }
        std::printf(" %d", *t.Value);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    int sweeps = 10;
    int threads = 4;
    int skip = 16;
    double range = 0.5;
    std::vector<std::string> kept;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--sweeps" && i + 1 < argc)
            sweeps = std::atoi(argv[++i]);
        else if (a == "--threads" && i + 1 < argc)
            threads = std::max(1, std::atoi(argv[++i]));
        else if (a == "--skip" && i + 1 < argc)
            skip = std::atoi(argv[++i]);
        else if (a == "--range" && i + 1 < argc)
            range = std::atof(argv[++i]);
        else if (a == "--keep" && i + 1 < argc)
            kept.push_back(argv[++i]);
        else
            files.push_back(a);
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: velmor-tune [--sweeps N] [--threads T] [--skip PLIES] "
                             "[--range R] [--keep NAME]... GAMES.pgn...\n");
        return 2;
    }
    InitEngineTables();
    std::vector<Sample> samples;
    int gameCount = 0;
    for (const std::string& f : files)
        for (const Game& g : ReadGames(f)) {
            CollectSamples(g, skip, samples);
            ++gameCount;
        }
    std::printf("%d games, %zu quiet positions\n", gameCount, samples.size());
    if (samples.empty()) return 1;
    Fit fit(samples, threads);
    const double k = FitScale(fit);
    double best = fit.Error(k);
    std::printf("scale %.4f, error %.6f\n", k, best);
    // 5. Each weight a step either way while that helps; a step halves when neither helps.
    std::vector<StrongTermRef> terms = StrongTermList();
    std::erase_if(terms, [&kept](const StrongTermRef& t) {
        return std::find(kept.begin(), kept.end(), t.Name) != kept.end();
    });
    std::vector<int> step(terms.size()), low(terms.size()), high(terms.size());
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const int v = *terms[i].Value;
        step[i] = std::max(2, std::abs(v) / 8);
        const int reach = std::max(40, static_cast<int>(std::abs(v) * range));
        low[i] = v - reach;
        high[i] = v + reach;
    }
    for (int sweep = 1; sweep <= sweeps; ++sweep) {
        int moved = 0;
        bool smaller = false;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            int& value = *terms[i].Value;
            bool better = false;
            for (int sign : {+1, -1}) {
                if (value + sign * step[i] < low[i] || value + sign * step[i] > high[i]) continue;
                value += sign * step[i];
                const double e = fit.Error(k);
                if (e < best) {
                    best = e;
                    better = true;
                    break;
                }
                value -= sign * step[i];
            }
            if (better) {
                ++moved;
            } else if (step[i] > 1) {
                step[i] /= 2;
                smaller = true;
            }
        }
        std::printf("sweep %d: error %.6f, %d moved\n", sweep, best, moved);
        std::fflush(stdout);
        if (moved == 0 && !smaller) break;
    }
    PrintTerms();
    return 0;
}
