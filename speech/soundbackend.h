// The sound service the speech plays through: files by bare name, a sound held in memory, and
// the system beeps. Nothing here waits: every sound takes its turn behind the sounds asked for
// before it and the call returns at once, so the window keeps taking keys and clicks while a
// sentence is spoken.
#pragma once

#include "speech/sentences.h"
#include "speech/wavsound.h"

#include <string>

namespace velmor {

enum class TBeep : uint8_t { Default, Information };

class TSoundBackend {
public:
    virtual ~TSoundBackend() = default;

    // The files as one sentence, without gaps, after every sound asked for before. Missing
    // files are left out; false when nothing could be played.
    virtual bool PlaySentence(const TSentence& files) = 0;
    // One file in its turn; false when it is missing or cannot play.
    virtual bool PlayAsync(const std::string& file) = 0;
    // A sound from memory that lets the sounds before it finish first; false when it cannot
    // play.
    virtual bool PlayWhenFree(const TWavSound& sound) = 0;
    // Whether a sound is playing or waiting for its turn.
    virtual bool Playing() const = 0;
    virtual void Beep(TBeep kind) = 0;
    // Cuts off whatever plays and drops whatever waits.
    virtual void Stop() = 0;
    // Stops and lets the output go for good; later sounds are silent.
    virtual void Close() { Stop(); }
};

} // namespace velmor
