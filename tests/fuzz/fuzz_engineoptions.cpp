// Fuzz target: any text read as another engine's option lines and as move comments with
// evaluations. Nothing may crash, read or write out of bounds, or hang; an option read keeps
// its bounds in order and its default inside them.
#include "game/engineoptions.h"
#include "game/evaluations.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace velmor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        if (const auto option = ParseOptionLine(line)) {
            if (option->Name.empty()) std::abort();
            if (option->Type == TOptionType::otSpin) {
                const long long value = std::atoll(option->Default.c_str());
                if (option->Min > option->Max || value < option->Min || value > option->Max)
                    std::abort();
            }
            if (option->Type == TOptionType::otCombo && option->Vars.empty()) std::abort();
        }
        if (const auto evaluation = CommentEvaluation(line)) {
            const double clipped = TEvaluationSeries::Clipped(*evaluation);
            if (!std::isfinite(clipped) || std::fabs(clipped) > EvaluationCeiling) std::abort();
        }
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    return 0;
}
