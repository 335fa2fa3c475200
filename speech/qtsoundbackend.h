// The sound backend of the program: WAV files from the data folders played through Qt
// Multimedia on the default output. Without an output device every call is silent and
// returns false.
#pragma once

#include "speech/soundbackend.h"

#include <QAudioDevice>
#include <QAudioFormat>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class QEventLoop;

namespace velmor {

class TQtSoundBackend : public TSoundBackend {
public:
    TQtSoundBackend();
    ~TQtSoundBackend() override;

    bool HasDevice() const { return !device.isNull(); }

    bool PlayWait(const TSentence& files) override;
    bool PlayAsync(const std::string& file) override;
    bool PlayIfFree(const TWavSound& sound) override;
    void WaitForFreeChannel() override;
    void ProcessPendingEvents() override;
    void Beep(TBeep kind) override;
    void Stop() override;

private:
    struct TPlaying;

    const TWavSound* Load(const std::string& file);
    bool Start(const TWavSound& sound);
    bool IsPlaying() const;

    QAudioDevice device;
    QAudioFormat format;
    std::unique_ptr<TPlaying> playing;
    // The sound before, which has had its time but may still sound from the output's own
    // buffer: it is let finish rather than cut.
    std::unique_ptr<TPlaying> draining;
    // When the sound playing now has been heard to its end, by the monotonic clock.
    int64_t endMs = 0;
    std::map<std::string, std::optional<TWavSound>> loaded;
    // The local loops waiting for the sound; a stop ends them all.
    std::vector<QEventLoop*> waiting;
};

} // namespace velmor
