// The sound service the speech plays through: files by bare name, waiting or not, a sound
// held in memory, and the system beeps. One sound plays at a time; a new one cuts it off.
#pragma once

#include "speech/sentences.h"
#include "speech/wavsound.h"

#include <string>

namespace velmor {

enum class TBeep : uint8_t { Default, Information };

class TSoundBackend {
public:
    virtual ~TSoundBackend() = default;

    // Plays the files one after another without gaps and returns when the last has finished.
    // Missing files are left out; false when nothing could be played.
    virtual bool PlayWait(const TSentence& files) = 0;
    // Starts a file and returns at once; false when it is missing or cannot play.
    virtual bool PlayAsync(const std::string& file) = 0;
    // Starts a sound from memory only when no other sound is playing; false when the channel
    // is taken or the sound cannot play.
    virtual bool PlayIfFree(const TWavSound& sound) = 0;
    // Waits, keeping the window painted and its timers running, until the sound playing now
    // has ended.
    virtual void WaitForFreeChannel() = 0;
    // Lets pending painting and timers run, holding user input back.
    virtual void ProcessPendingEvents() = 0;
    virtual void Beep(TBeep kind) = 0;
    // Stops whatever plays.
    virtual void Stop() = 0;
};

} // namespace velmor
