// velmor-tune: fits the strong evaluation's weights to quiet positions, the way Texel's author
// did: the value of each position, through a logistic curve, should predict its label (the
// game's result, or a stronger engine's score as a winning chance, or a mix). The curve's
// scale is fitted first; then each weight in turn is moved a step either way while that
// lowers the error, and a weight's step is halved when neither way helps.
//
//   velmor-tune [--sweeps N] [--threads T] [--skip PLIES] [--range R] [--reg L]
//               [--keep NAME]... [--write FILE] [--dump FILE]
//               [--result-share S] [GAMES.pgn | POSITIONS.txt]...
//
// PGN files give their quiet positions from ply PLIES (default 16) with the game's result;
// other files hold lines FEN;result;score (see tunesamples.h), labelled S (default 0.5) by
// the result and the rest by the score. --dump writes the quiet positions of the games in
// that form (without a score) and stops. --keep leaves the weights of that name as they are.
// Each weight stays within R (default 0.5) of its start, or 40 either way where that is
// wider, and pays L (default 2e-8) per unit squared away from it, so that squares few
// positions see keep their start. --write writes the fitted table as engine/strongweights.cpp,
// but only when the weights are sane (see tuneweights.h).
#include "engine/interface.h"
#include "engine/strongeval.h"
#include "engine/strongterms.h"
#include "tools/strength/tunesamples.h"
#include "tools/strength/tuneweights.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace velmor;

namespace {

// 1. The error of the weights as they stand: the mean squared distance between each label
//    and the value's winning chance. Values are kept per position, so that a weight of a
//    piece-square table, which only the positions with that piece on that square read, is
//    tried on those positions alone.
class Fit {
public:
    Fit(const std::vector<Sample>& samples, int threads)
        : Samples(samples), Threads(threads), Values(samples.size()), Trial(samples.size()) {}

    double Scale = 1;

    // Every position evaluated afresh; returns the mean error.
    double Reset() {
        Sum = Run(nullptr, Values);
        return Sum / static_cast<double>(Samples.size());
    }

    // The change of the mean error if the weights as they stand now were kept, over the given
    // positions only (all of them when ids is null).
    double Try(const std::vector<uint32_t>* ids) {
        Tried = ids;
        const double before = ids == nullptr ? Sum : OldSum(*ids);
        TrialSum = Run(ids, Trial);
        return (TrialSum - before) / static_cast<double>(Samples.size());
    }

    // Keeps the weights of the last Try.
    void Keep() {
        if (Tried == nullptr) {
            Values.swap(Trial);
            Sum = TrialSum;
            return;
        }
        Sum += TrialSum - OldSum(*Tried);
        for (uint32_t i : *Tried) Values[i] = Trial[i];
    }

    double Error(double scale) const {
        double sum = 0;
        for (std::size_t i = 0; i < Samples.size(); ++i) sum += Loss(i, Values[i], scale);
        return sum / static_cast<double>(Samples.size());
    }

private:
    double Loss(std::size_t i, int value, double scale) const {
        const double chance = 1.0 / (1.0 + std::pow(10.0, -scale * value / 400.0));
        const double d = Samples[i].Label - chance;
        return d * d;
    }

    double OldSum(const std::vector<uint32_t>& ids) const {
        double sum = 0;
        for (uint32_t i : ids) sum += Loss(i, Values[i], Scale);
        return sum;
    }

    double Run(const std::vector<uint32_t>* ids, std::vector<int>& into) const {
        const std::size_t n = ids == nullptr ? Samples.size() : ids->size();
        const int threads = n < 4096 ? 1 : Threads;
        std::vector<double> sums(static_cast<std::size_t>(threads), 0.0);
        auto work = [&](int t) {
            Position pos;
            double sum = 0;
            for (std::size_t k = static_cast<std::size_t>(t); k < n;
                 k += static_cast<std::size_t>(threads)) {
                const std::size_t i = ids == nullptr ? k : (*ids)[k];
                LoadSample(Samples[i], pos);
                const int v = StrongEvaluate(pos);
                into[i] = Samples[i].Player == White ? v : -v;
                sum += Loss(i, into[i], Scale);
            }
            sums[static_cast<std::size_t>(t)] = sum;
        };
        if (threads == 1) {
            work(0);
        } else {
            std::vector<std::thread> pool;
            for (int t = 0; t < threads; ++t) pool.emplace_back(work, t);
            for (std::thread& th : pool) th.join();
        }
        double total = 0;
        for (double s : sums) total += s;
        return total;
    }

    const std::vector<Sample>& Samples;
    int Threads;
    std::vector<int> Values;
    std::vector<int> Trial;
    double Sum = 0;
    double TrialSum = 0;
    const std::vector<uint32_t>* Tried = nullptr;
};

// The scale that turns values into winning chances, by golden section.
double FitScale(const Fit& fit) {
    double lo = 0.05, hi = 2.0;
    for (int i = 0; i < 40; ++i) {
        const double a = hi - (hi - lo) / 1.618;
        const double b = lo + (hi - lo) / 1.618;
        if (fit.Error(a) < fit.Error(b))
            hi = b;
        else
            lo = a;
    }
    return (lo + hi) / 2;
}

// 2. For each piece (King 1 .. Pawn 6) and square from its own side, the positions where a
//    piece of either colour stands there.
std::vector<std::vector<uint32_t>> SquareUsers(const std::vector<Sample>& samples) {
    std::vector<std::vector<uint32_t>> users(7 * 64);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        for (int c = 0; c < 2; ++c)
            for (int k = 0; k <= s.PieceLast[c]; ++k) {
                const PieceEntry& e = s.Lists[c][k];
                if (e.Piece == Empty) continue;
                const int rank = c == White ? e.Square / 16 : 7 - e.Square / 16;
                std::vector<uint32_t>& list = users[e.Piece * 64 + rank * 8 + e.Square % 16];
                if (list.empty() || list.back() != i) list.push_back(static_cast<uint32_t>(i));
            }
    }
    return users;
}

// The positions a weight is read by: null for all of them.
const std::vector<uint32_t>* UsersOf(const int* value,
                                     const std::vector<std::vector<uint32_t>>& users) {
    StrongTerms& t = StrongEvalTerms();
    for (const int* table : {&t.PsqMg[0][0], &t.PsqEg[0][0]})
        if (value >= table && value < table + 7 * 64)
            return &users[static_cast<std::size_t>(value - table)];
    return nullptr;
}

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

} // namespace

int main(int argc, char** argv) {
    int sweeps = 10;
    int threads = 4;
    int skip = 16;
    double range = 0.5;
    double reg = 2e-8;
    double resultShare = 0.5;
    std::string writePath, dumpPath;
    std::vector<std::string> kept;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--sweeps" && more)
            sweeps = std::atoi(argv[++i]);
        else if (a == "--threads" && more)
            threads = std::max(1, std::atoi(argv[++i]));
        else if (a == "--skip" && more)
            skip = std::atoi(argv[++i]);
        else if (a == "--range" && more)
            range = std::atof(argv[++i]);
        else if (a == "--reg" && more)
            reg = std::atof(argv[++i]);
        else if (a == "--result-share" && more)
            resultShare = std::atof(argv[++i]);
        else if (a == "--keep" && more)
            kept.push_back(argv[++i]);
        else if (a == "--write" && more)
            writePath = argv[++i];
        else if (a == "--dump" && more)
            dumpPath = argv[++i];
        else
            files.push_back(a);
    }
    if (files.empty()) {
        std::fprintf(stderr,
                     "usage: velmor-tune [--sweeps N] [--threads T] [--skip PLIES] [--range R] "
                     "[--reg L] [--keep NAME]... [--write FILE] [--dump FILE] "
                     "[--result-share S] GAMES.pgn|POSITIONS.txt...\n");
        return 2;
    }
    InitEngineTables();
    std::vector<Sample> samples;
    int gameCount = 0;
    for (const std::string& f : files) {
        if (EndsWith(f, ".pgn"))
            gameCount += ReadPgnSamples(f, skip, samples);
        else
            ReadLabelledSamples(f, resultShare, samples);
    }
    std::printf("%d games, %zu quiet positions\n", gameCount, samples.size());
    if (samples.empty()) return 1;
    if (!dumpPath.empty()) {
        std::FILE* out = std::fopen(dumpPath.c_str(), "w");
        if (out == nullptr) return 1;
        for (const Sample& s : samples) std::fprintf(out, "%s;%g\n", SampleFen(s).c_str(), s.Label);
        return std::fclose(out) == 0 ? 0 : 1;
    }
    const auto start = std::chrono::steady_clock::now();
    Fit fit(samples, threads);
    fit.Reset();
    fit.Scale = FitScale(fit);
    double error = fit.Reset();
    std::printf("scale %.4f, error %.6f\n", fit.Scale, error);
    // 3. Each weight a step either way while that lowers the error and the pull toward its
    //    start together; a step halves when neither way helps.
    std::vector<StrongTermRef> terms = StrongTermList();
    std::erase_if(terms, [&kept](const StrongTermRef& t) {
        return std::find(kept.begin(), kept.end(), t.Name) != kept.end();
    });
    const std::vector<std::vector<uint32_t>> users = SquareUsers(samples);
    const std::size_t n = terms.size();
    std::vector<int> step(n), low(n), high(n), origin(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int v = *terms[i].Value;
        origin[i] = v;
        step[i] = std::max(4, std::abs(v) / 8);
        const int reach = std::max(40, static_cast<int>(std::abs(v) * range));
        low[i] = v - reach;
        high[i] = v + reach;
    }
    auto pull = [&](std::size_t i, int v) {
        const double d = v - origin[i];
        return reg * d * d;
    };
    for (int sweep = 1; sweep <= sweeps; ++sweep) {
        int moved = 0;
        bool smaller = false;
        for (std::size_t i = 0; i < n; ++i) {
            int& value = *terms[i].Value;
            const std::vector<uint32_t>* ids = UsersOf(terms[i].Value, users);
            if (ids != nullptr && ids->empty()) continue;
            bool better = false;
            for (int sign : {+1, -1}) {
                const int next = value + sign * step[i];
                if (next < low[i] || next > high[i]) continue;
                const int before = value;
                value = next;
                const double gain = fit.Try(ids) + pull(i, next) - pull(i, before);
                if (gain < 0) {
                    fit.Keep();
                    error += gain;
                    better = true;
                    break;
                }
                value = before;
            }
            if (better) {
                ++moved;
            } else if (step[i] > 1) {
                step[i] /= 2;
                smaller = true;
            }
        }
        std::printf("sweep %d: error %.6f (with the pull), %d moved, %.0f s\n", sweep, error, moved,
                    Seconds(start));
        std::fflush(stdout);
        if (moved == 0 && !smaller) break;
    }
    std::printf("error %.6f without the pull\n", fit.Reset());
    std::string why;
    const bool sane = SaneWeights(StrongEvalTerms(), why);
    if (!sane) std::printf("not sane: %s\n", why.c_str());
    if (writePath.empty()) {
        WriteWeights(stdout);
        return sane ? 0 : 1;
    }
    if (!sane) return 1;
    std::FILE* out = std::fopen(writePath.c_str(), "w");
    if (out == nullptr) return 1;
    WriteWeights(out);
    return std::fclose(out) == 0 ? 0 : 1;
}
