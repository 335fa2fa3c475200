// The recording sound backend.
#include "speech/recordingsoundbackend.h"

#include <utility>

namespace velmor {

bool TRecordingSoundBackend::PlayWait(const TSentence& files) {
    Sounds.push_back({TSoundCall::Wait, files});
    // The callback is taken out of DuringWait before it runs, so a PlayWait made from inside it
    // records its own sentence without running it again.
    if (DuringWait) std::exchange(DuringWait, nullptr)();
    return !files.empty();
}

bool TRecordingSoundBackend::PlayAsync(const std::string& file) {
    Sounds.push_back({TSoundCall::Async, {file}});
    return true;
}

bool TRecordingSoundBackend::PlayIfFree(const TWavSound&) {
    // A refusal uses up one count and records nothing: with BusyChannelCount at 2, the third call
    // is the first to be written down.
    if (BusyChannelCount > 0) {
        --BusyChannelCount;
        return false;
    }
    Sounds.push_back({TSoundCall::Memory, {}});
    return true;
}

void TRecordingSoundBackend::Beep(TBeep kind) {
    Sounds.push_back(
        {kind == TBeep::Information ? TSoundCall::BeepInformation : TSoundCall::BeepDefault, {}});
}

} // namespace velmor
