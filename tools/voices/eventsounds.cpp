// Event sounds from decaying sine partials and a little noise, at the speech rate so they
// join the words without conversion.
#include "tools/voices/eventsounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace velmor {

namespace {

constexpr double Pi = 3.14159265358979323846;

struct TPartial {
    double Frequency; // Hz
    double Amplitude; // of full scale
    double DecayMs;   // time to fall to 1/e
};

// A struck sound: partials and a noise burst, each decaying exponentially, with a short
// attack so the first sample does not crack.
TWavSound Struck(int lengthMs, const std::vector<TPartial>& partials, double noise,
                 double noiseDecayMs) {
    TWavSound sound;
    const size_t count = size_t(int64_t(lengthMs) * SpeechSampleRate / 1000);
    sound.Samples.resize(count);
    uint32_t seed = 12345;
    const double attack = SpeechSampleRate * 0.002;
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / SpeechSampleRate;
        double v = 0;
        for (const TPartial& p : partials)
            v += p.Amplitude * std::exp(-t * 1000 / p.DecayMs) * std::sin(2 * Pi * p.Frequency * t);
        seed = seed * 1664525u + 1013904223u;
        const double white = double(seed >> 8) / double(1u << 24) * 2 - 1;
        v += noise * std::exp(-t * 1000 / noiseDecayMs) * white;
        v *= std::min(1.0, double(i) / attack);
        // The last milliseconds fade out so the end does not click either.
        const double tail = double(count - i) / attack;
        v *= std::min(1.0, tail);
        sound.Samples[i] = int16_t(std::clamp(v, -1.0, 1.0) * 32767);
    }
    return sound;
}

} // namespace

TWavSound SynthesiseClick() {
    return Struck(30, {{2800, 0.35, 4}, {1900, 0.25, 6}}, 0.4, 2);
}

TWavSound SynthesisePlace() {
    return Struck(110, {{170, 0.55, 28}, {340, 0.2, 16}, {820, 0.08, 8}}, 0.25, 5);
}

TWavSound SynthesiseDing() {
    return Struck(1600, {{1318.5, 0.45, 520}, {2637, 0.18, 300}, {3955.5, 0.08, 180}}, 0.0, 1);
}

} // namespace velmor
