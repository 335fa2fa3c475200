// The recording sound backend.
#include "speech/recordingsoundbackend.h"

namespace velmor {

bool TRecordingSoundBackend::PlaySentence(const TSentence& files) {
    Sounds.push_back({TSoundCall::Wait, files});
    // An empty sentence is still recorded, yet answers false, as the playing backend does when it
    // has no samples.
    return !files.empty();
}

bool TRecordingSoundBackend::PlayAsync(const std::string& file) {
    Sounds.push_back({TSoundCall::Async, {file}});
    // No file is looked up, so a missing one also answers true.
    return true;
}

bool TRecordingSoundBackend::PlayWhenFree(const TWavSound&) {
    Sounds.push_back({TSoundCall::Memory, {}});
    return true;
}

void TRecordingSoundBackend::Beep(TBeep kind) {
    // Every kind but Information is recorded as BeepDefault.
    Sounds.push_back(
        {kind == TBeep::Information ? TSoundCall::BeepInformation : TSoundCall::BeepDefault, {}});
}

} // namespace velmor
