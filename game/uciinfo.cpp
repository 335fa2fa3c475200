// Reading the engine's info lines.
#include "game/uciinfo.h"
#include "platform/text.h"

#include <algorithm>
#include <limits>
#include <optional>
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

// The most lines kept, as many as a search may be asked for.
constexpr int64_t MostLines = 10;

// What one info line tells; a field it does not name is left as it was.
struct TInfoFields {
    std::optional<int> Depth;
    std::optional<int64_t> Nodes;
    std::optional<int> Value;
    std::optional<std::vector<std::string>> Line;
    int64_t Number = 1;
};

// Reads the fields of a line after its "info" word, up to the first word not understood.
void ReadFields(TWords& words, TInfoFields& fields) {
    std::string_view word;
    while (words.Next(word)) {
        if (word == "depth") {
            int depth = 0;
            if (!words.ReadNumber(depth, 0, 999)) return;
            fields.Depth = depth;
        } else if (word == "nodes") {
            int64_t nodes = 0;
            if (!words.ReadNumber(nodes, 0, std::numeric_limits<int64_t>::max())) return;
            fields.Nodes = nodes;
        } else if (word == "multipv") {
            if (!words.ReadNumber(fields.Number, 0, INT64_MAX)) return;
        } else if (word == "score") {
            std::string_view kind;
            int amount = 0;
            if (!words.Next(kind) || !words.ReadNumber(amount, -100000, 100000)) return;
            if (kind == "cp")
                fields.Value = std::clamp(amount, -10000, 10000) * 256 / 100;
            else if (kind == "mate")
                fields.Value = MateValue(std::clamp(amount, -120, 120));
        } else if (word == "pv") {
            fields.Line.emplace();
            while (words.Next(word) && fields.Line->size() < MostLineMoves)
                fields.Line->emplace_back(word);
        } else if (word == "string") {
            return;
        }
    }
}

} // namespace

void ReadSearchInfo(std::string_view line, TSearchWorking& working) {
    TWords words{line};
    std::string_view word;
    if (!words.Next(word) || word != "info") return;
    TInfoFields fields;
    ReadFields(words, fields);
    // 1. A numbered line of several keeps its place among them; one with a score and a line
    //    is all a display of lines needs.
    const bool numbered = line.find(" multipv ") != std::string_view::npos;
    if (numbered && fields.Number >= 1 && fields.Number <= MostLines && fields.Line) {
        const size_t index = static_cast<size_t>(fields.Number - 1);
        if (working.Lines.size() <= index) working.Lines.resize(index + 1);
        TSearchLine& kept = working.Lines[index];
        if (fields.Depth) kept.Depth = *fields.Depth;
        if (fields.Value) kept.Value = *fields.Value;
        kept.Moves = *fields.Line;
        kept.Texts.clear();
    }
    // 2. The best line is the main line of the working display.
    if (fields.Number != 1) return;
    if (fields.Depth) working.Depth = *fields.Depth;
    if (fields.Nodes) working.Nodes = *fields.Nodes;
    if (fields.Value) working.Value = *fields.Value;
    if (fields.Line) working.Line = *fields.Line;
}

} // namespace velmor
