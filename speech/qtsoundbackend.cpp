// Playing sounds through Qt Multimedia. One sink, opened at the first sound and kept, takes
// the queued sounds back to back from a feeding timer, so the words of a sentence and the
// sentences after it follow each other without a gap and nothing waits in a loop of its own.
#include "speech/qtsoundbackend.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/ticks.h"

#include <QApplication>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>

namespace velmor {

namespace {

// The output's own buffer sounds for a moment after the last bytes were taken.
constexpr int64_t OutputLatencyMs = 100;
// The sink holds this much ahead: enough that a busy moment of the window leaves no gap,
// little enough that a stop is heard at once.
constexpr int SinkBufferMs = 250;
constexpr int FeedIntervalMs = 20;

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

TQtSoundBackend::TQtSoundBackend() : device(QMediaDevices::defaultAudioOutput()) {
    if (device.isNull()) return;
    format = SpeechFormat();
    if (!device.isFormatSupported(format)) format = device.preferredFormat();
    feeder.setInterval(FeedIntervalMs);
    QObject::connect(&feeder, &QTimer::timeout, [this] { Feed(); });
}

TQtSoundBackend::~TQtSoundBackend() {
    Close();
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

bool TQtSoundBackend::OpenSink() {
    if (sink) return output != nullptr;
    sink = std::make_unique<QAudioSink>(device, format);
    sink->setBufferSize(format.bytesForDuration(int64_t{SinkBufferMs} * 1000));
    output = sink->start();
    return output != nullptr;
}

bool TQtSoundBackend::Queue(const TWavSound& sound) {
    if (device.isNull() || sound.Samples.empty() || !OpenSink()) return false;
    queued.push_back(Render(sound, format));
    Feed();
    if (!queued.empty()) feeder.start();
    return true;
}

void TQtSoundBackend::Feed() {
    // Hands over as much as the sink has room for; the rest waits for the next tick.
    while (output && !queued.empty()) {
        const qsizetype room = sink->bytesFree();
        if (room <= 0) break;
        const QByteArray& front = queued.front();
        const qsizetype length = std::min(room, front.size() - queuedAt);
        const qint64 written = output->write(front.constData() + queuedAt, length);
        if (written <= 0) break;
        queuedAt += written;
        heardByMs = std::max(heardByMs, MonotonicMs()) + format.durationForBytes(written) / 1000;
        if (queuedAt == front.size()) {
            queued.pop_front();
            queuedAt = 0;
        }
    }
    if (queued.empty()) feeder.stop();
}

bool TQtSoundBackend::PlaySentence(const TSentence& files) {
    // The words that are there, joined into one sound.
    TWavSound sentence;
    for (const std::string& file : files)
        if (const TWavSound* word = Load(file))
            sentence.Samples.insert(sentence.Samples.end(), word->Samples.begin(),
                                    word->Samples.end());
    return Queue(sentence);
}

bool TQtSoundBackend::PlayAsync(const std::string& file) {
    const TWavSound* sound = Load(file);
    return sound != nullptr && Queue(*sound);
}

bool TQtSoundBackend::PlayWhenFree(const TWavSound& sound) {
    return Queue(Resampled(sound, SpeechSampleRate));
}

bool TQtSoundBackend::Playing() const {
    return !queued.empty() || MonotonicMs() < heardByMs + OutputLatencyMs;
}

void TQtSoundBackend::Beep(TBeep) {
    // The toolkit has one system beep for every kind.
    QApplication::beep();
}

void TQtSoundBackend::Stop() {
    // What the sink already holds is a fraction of a second; the rest is dropped.
    queued.clear();
    queuedAt = 0;
    heardByMs = 0;
    feeder.stop();
}

void TQtSoundBackend::Close() {
    Stop();
    output = nullptr;
    if (sink) sink->stop();
    sink.reset();
    device = QAudioDevice();
}

} // namespace velmor
