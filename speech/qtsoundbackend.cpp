// Playing sounds through Qt Multimedia. One sink plays at a time; the words of a sentence
// are joined into one stream so they follow each other without a gap. Waiting runs a local
// event loop that holds user input back, so the window keeps painting and its clocks keep
// running while a sentence is spoken.
#include "speech/qtsoundbackend.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/ticks.h"

#include <QApplication>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace velmor {

namespace {

// The output's own buffer sounds for a moment after the last bytes were taken. A sound's
// end is known from its length and this, not from the sink's state, which some outputs
// leave active long after the data ran out.
constexpr int64_t OutputLatencyMs = 100;
constexpr int PollIntervalMs = 10;

QAudioFormat SpeechFormat() {
    QAudioFormat f;
    f.setSampleRate(int(SpeechSampleRate));
    f.setChannelCount(1);
    f.setSampleFormat(QAudioFormat::Int16);
    return f;
}

// The sound as the output takes it: its rate, its channels, its sample format.
QByteArray Render(const TWavSound& sound, const QAudioFormat& f) {
    const TWavSound s = Resampled(sound, uint32_t(f.sampleRate()));
    const int channels = std::max(f.channelCount(), 1);
    const int bytes = f.bytesPerSample();
    QByteArray out(qsizetype(s.Samples.size()) * channels * bytes, Qt::Uninitialized);
    char* at = out.data();
    for (int16_t sample : s.Samples) {
        for (int c = 0; c < channels; ++c, at += bytes) {
            switch (f.sampleFormat()) {
            case QAudioFormat::UInt8: *at = char(uint8_t((sample >> 8) + 128)); break;
            case QAudioFormat::Int32: {
                const int32_t v = int32_t(sample) * 65536;
                std::memcpy(at, &v, sizeof v);
                break;
            }
            case QAudioFormat::Float: {
                const float v = float(sample) / 32768.0f;
                std::memcpy(at, &v, sizeof v);
                break;
            }
            default: std::memcpy(at, &sample, sizeof sample); break;
            }
        }
    }
    return out;
}

} // namespace

// One sound on its way out: the bytes, the device reading them and the sink playing them.
struct TQtSoundBackend::TPlaying {
    QByteArray Pcm;
    QBuffer Buffer;
    QAudioSink Sink;
    TPlaying(const QAudioDevice& device, const QAudioFormat& format, QByteArray pcm)
        : Pcm(std::move(pcm)), Sink(device, format) {
        Buffer.setData(Pcm);
    }
    ~TPlaying() { Sink.stop(); }
};

TQtSoundBackend::TQtSoundBackend() : device(QMediaDevices::defaultAudioOutput()) {
    if (device.isNull()) return;
    format = SpeechFormat();
    if (!device.isFormatSupported(format)) format = device.preferredFormat();
}

TQtSoundBackend::~TQtSoundBackend() {
    Stop();
}

const TWavSound* TQtSoundBackend::Load(const std::string& file) {
    auto found = loaded.find(file);
    if (found == loaded.end()) {
        std::optional<TWavSound> sound;
        const std::string path = FindProgramFile(file);
        std::string bytes;
        if (!path.empty() && ReadFileBytes(path, bytes)) sound = ParseWav(bytes);
        if (sound) *sound = Resampled(*sound, SpeechSampleRate);
        found = loaded.emplace(file, std::move(sound)).first;
    }
    return found->second ? &*found->second : nullptr;
}

bool TQtSoundBackend::Start(const TWavSound& sound) {
    // 1. Nothing to play leaves the sound that plays alone.
    if (device.isNull() || sound.Samples.empty()) return false;
    // 2. A sound still playing is cut off; one that has had its time finishes on its own.
    //    Whoever waited for it is done either way.
    if (IsPlaying()) {
        Stop();
    } else {
        draining = std::move(playing);
        for (QEventLoop* loop : waiting) loop->quit();
    }
    // 3. The new sound on a sink of its own.
    auto next = std::make_unique<TPlaying>(device, format, Render(sound, format));
    if (!next->Buffer.open(QIODevice::ReadOnly)) return false;
    next->Sink.start(&next->Buffer);
    if (next->Sink.error() != QAudio::NoError && next->Sink.error() != QAudio::UnderrunError)
        return false;
    playing = std::move(next);
    endMs = MonotonicMs() + sound.DurationMs() + OutputLatencyMs;
    return true;
}

bool TQtSoundBackend::IsPlaying() const {
    return playing && playing->Sink.state() != QAudio::StoppedState && MonotonicMs() < endMs;
}

bool TQtSoundBackend::PlayWait(const TSentence& files) {
    // 1. The words that are there, joined into one sound.
    TWavSound sentence;
    for (const std::string& file : files)
        if (const TWavSound* word = Load(file))
            sentence.Samples.insert(sentence.Samples.end(), word->Samples.begin(),
                                    word->Samples.end());
    // 2. Played to its end.
    if (!Start(sentence)) return false;
    WaitForFreeChannel();
    return true;
}

bool TQtSoundBackend::PlayAsync(const std::string& file) {
    const TWavSound* sound = Load(file);
    return sound != nullptr && Start(*sound);
}

bool TQtSoundBackend::PlayIfFree(const TWavSound& sound) {
    if (IsPlaying()) return false;
    return Start(sound);
}

void TQtSoundBackend::WaitForFreeChannel() {
    if (!IsPlaying()) return;
    QEventLoop loop;
    waiting.push_back(&loop);
    QTimer poll;
    poll.setInterval(PollIntervalMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
        if (!IsPlaying()) loop.quit();
    });
    poll.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    waiting.erase(std::find(waiting.begin(), waiting.end(), &loop));
}

void TQtSoundBackend::ProcessPendingEvents() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TQtSoundBackend::Beep(TBeep) {
    // The toolkit has one system beep for every kind.
    QApplication::beep();
}

void TQtSoundBackend::Stop() {
    playing.reset();
    draining.reset();
    endMs = 0;
    for (QEventLoop* loop : waiting) loop->quit();
}

} // namespace velmor
