// A sound backend that plays nothing and writes down every request, for the tests of what
// the program says and when.
#pragma once

#include "speech/soundbackend.h"

#include <vector>

namespace velmor {

enum class TSoundCall : uint8_t { Wait, Async, Memory, BeepDefault, BeepInformation };

struct TRecordedSound {
    TSoundCall Call = TSoundCall::Wait;
    TSentence Files; // empty for a sound from memory and for beeps
    friend bool operator==(const TRecordedSound&, const TRecordedSound&) = default;
};

class TRecordingSoundBackend : public TSoundBackend {
public:
    std::vector<TRecordedSound> Sounds;
    int Stops = 0;
    // What Playing answers: a test says when the sounds asked for have been heard.
    bool StillPlaying = false;

    bool PlaySentence(const TSentence& files) override;
    bool PlayAsync(const std::string& file) override;
    bool PlayWhenFree(const TWavSound& sound) override;
    bool Playing() const override { return StillPlaying; }
    void Beep(TBeep kind) override;
    void Stop() override {
        ++Stops;
        StillPlaying = false;
    }
};

} // namespace velmor
