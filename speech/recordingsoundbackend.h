// A sound backend that plays nothing and writes down every request, for the tests of what
// the program says and when.
#pragma once

#include "speech/soundbackend.h"

#include <functional>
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
    // The next PlayIfFree calls that find the channel taken; each is followed by a wait.
    int BusyChannelCount = 0;
    int ChannelWaits = 0;
    int Stops = 0;
    // Runs inside the next PlayWait, as a timer firing while a sentence is spoken would.
    std::function<void()> DuringWait;

    bool PlayWait(const TSentence& files) override;
    bool PlayAsync(const std::string& file) override;
    bool PlayIfFree(const TWavSound& sound) override;
    void WaitForFreeChannel() override { ++ChannelWaits; }
    void ProcessPendingEvents() override {}
    void Beep(TBeep kind) override;
    void Stop() override { ++Stops; }
};

} // namespace velmor
