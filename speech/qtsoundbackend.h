// The sound backend of the program: WAV files from the data folders played through Qt
// Multimedia on the default output. Without an output device every call is silent and
// returns false.
#pragma once

#include "speech/soundbackend.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QTimer>

#include <deque>
#include <map>
#include <memory>
#include <optional>

class QAudioSink;
class QIODevice;

namespace velmor {

class TQtSoundBackend : public TSoundBackend {
public:
    TQtSoundBackend();
    ~TQtSoundBackend() override;

    bool HasDevice() const { return !device.isNull(); }

    bool PlaySentence(const TSentence& files) override;
    bool PlayAsync(const std::string& file) override;
    bool PlayWhenFree(const TWavSound& sound) override;
    bool Playing() const override;
    void Beep(TBeep kind) override;
    void Stop() override;
    void Close() override;

private:
    const TWavSound* Load(const std::string& file);
    bool Queue(const TWavSound& sound);
    bool OpenSink();
    void Feed();

    QAudioDevice device;
    QAudioFormat format;
    // One sink for the whole run, fed from the queue as it has room: opening and closing a
    // sink per sound lets the audio server's client run the event loop at unforeseen
    // moments, and a key handled there could close the window under the sound's feet.
    std::unique_ptr<QAudioSink> sink;
    QIODevice* output = nullptr;
    QTimer feeder;
    // The rendered bytes still to be handed to the sink, sound after sound.
    std::deque<QByteArray> queued;
    qsizetype queuedAt = 0;
    // When the last bytes handed over will have been heard, by the monotonic clock.
    int64_t heardByMs = 0;
    std::map<std::string, std::optional<TWavSound>> loaded;
};

} // namespace velmor
