// Reading the engine's info lines.
#include "game/uciinfo.h"
#include "platform/text.h"

#include <algorithm>
#include <limits>
#include <string>

namespace velmor {

namespace {

// The longest principal variation kept.
constexpr size_t MostLineMoves = 64;

// A mate in n moves (negative: being mated) in the engine's values.
int MateValue(int moves) {
    if (moves > 0) return 32000 - 128 * (2 * moves - 1);
    return -(32000 - 128 * (-2 * moves));
}

// The words of a line one by one.
struct TWords {
    std::string_view Rest;
    bool Next(std::string_view& word) {
        const size_t start = Rest.find_first_not_of(" \t");
        if (start == std::string_view::npos) return false;
        Rest.remove_prefix(start);
        const size_t end = std::min(Rest.find_first_of(" \t"), Rest.size());
        word = Rest.substr(0, end);
        Rest.remove_prefix(end);
        return true;
    }
    // A number word, clamped to the range; false when the next word is none.
    template <typename T> bool ReadNumber(T& value, int64_t low, int64_t high) {
        std::string_view word;
        if (!Next(word)) return false;
        const std::optional<int64_t> parsed = ParseClampedNumber(word, low, high);
        if (!parsed) return false;
        value = static_cast<T>(*parsed);
        return true;
    }
};

// The number of the line an info line tells, 1 when it names none.
int64_t LineNumber(std::string_view line) {
    TWords words{line};
    std::string_view word;
    int64_t number = 1;
    while (words.Next(word))
        if (word == "multipv" && !words.ReadNumber(number, 0, INT64_MAX)) return 1;
    return number;
}

} // namespace

void ReadSearchInfo(std::string_view line, TSearchWorking& working) {
    TWords words{line};
    std::string_view word;
    if (!words.Next(word) || word != "info") return;
    // The display shows the best line only.
    if (LineNumber(line) != 1) return;
    while (words.Next(word)) {
        if (word == "depth") {
            if (!words.ReadNumber(working.Depth, 0, 999)) return;
        } else if (word == "nodes") {
            if (!words.ReadNumber(working.Nodes, 0, std::numeric_limits<int64_t>::max())) return;
        } else if (word == "score") {
            std::string_view kind;
            int amount = 0;
            if (!words.Next(kind) || !words.ReadNumber(amount, -100000, 100000)) return;
            if (kind == "cp")
                working.Value = std::clamp(amount, -10000, 10000) * 256 / 100;
            else if (kind == "mate")
                working.Value = MateValue(std::clamp(amount, -120, 120));
        } else if (word == "pv") {
            working.Line.clear();
            while (words.Next(word) && working.Line.size() < MostLineMoves)
                working.Line.emplace_back(word);
        } else if (word == "string") {
            return;
        }
    }
}

} // namespace velmor
