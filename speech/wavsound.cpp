// Reading, writing, resampling and trimming of WAV sounds. The reader takes files from
// outside, so every length it reads is checked against the bytes that are there.
#include "speech/wavsound.h"

#include <algorithm>
#include <cstdlib>

namespace velmor {

namespace {

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatExtensible = 0xFFFE;
constexpr uint16_t MaxChannels = 16;
// Besides refusing odd headers, the lower limit keeps a parsed sound's rate above zero, and
// DurationMs and Resampled divide by that rate.
constexpr uint32_t MinSampleRate = 1000;
constexpr uint32_t MaxSampleRate = 384000;

uint32_t Le16(std::string_view b, size_t at) {
    // Each byte goes through uint8_t first, because a signed char of 0x80 or more would otherwise
    // spread its sign into the upper bits. The caller must make sure that at + 1 is inside the
    // view.
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8;
}

uint32_t Le32(std::string_view b, size_t at) {
    return Le16(b, at) | Le16(b, at + 2) << 16;
}

void PutLe16(std::string& out, uint32_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char((v >> 8) & 0xFF));
}

void PutLe32(std::string& out, uint32_t v) {
    PutLe16(out, v & 0xFFFF);
    PutLe16(out, v >> 16);
}

struct TFormat {
    uint16_t Channels = 0;
    uint32_t SampleRate = 0;
    uint16_t Bits = 0;
};

std::optional<TFormat> ReadFormat(std::string_view chunk) {
    // Sixteen bytes cover the furthest fixed field read below, the bit depth at offsets 14 and 15.
    if (chunk.size() < 16) return std::nullopt;
    uint16_t tag = uint16_t(Le16(chunk, 0));
    // An extensible header names its real format in the first two bytes of its sub-format.
    if (tag == FormatExtensible && chunk.size() >= 26) tag = uint16_t(Le16(chunk, 24));
    TFormat f{uint16_t(Le16(chunk, 2)), Le32(chunk, 4), uint16_t(Le16(chunk, 14))};
    if (tag != FormatPcm || f.Channels == 0 || f.Channels > MaxChannels) return std::nullopt;
    if (f.SampleRate < MinSampleRate || f.SampleRate > MaxSampleRate) return std::nullopt;
    if (f.Bits != 8 && f.Bits != 16 && f.Bits != 24 && f.Bits != 32) return std::nullopt;
    return f;
}

// One channel's sample scaled to 16 bits: 8-bit samples are unsigned, wider ones signed.
int32_t SampleAt(std::string_view data, size_t at, uint16_t bits) {
    switch (bits) {
    case 8: return (int32_t(uint8_t(data[at])) - 128) * 256;
    case 16: return int16_t(Le16(data, at));
    // Little-endian samples keep their high bytes last, so skipping one byte of 24 bits, or two of
    // 32, leaves the top 16 bits with their sign.
    case 24: return int16_t(Le16(data, at + 1));
    default: return int16_t(Le16(data, at + 2));
    }
}

std::vector<int16_t> MixDown(std::string_view data, const TFormat& f) {
    const size_t bytesPerSample = f.Bits / 8;
    const size_t frameBytes = bytesPerSample * f.Channels;
    // The division drops an incomplete frame at the end: 10 bytes of 16-bit stereo, at 4 bytes a
    // frame, give 2 frames. The second bound cuts the sound at MaxSoundMs.
    const size_t frames =
        std::min<size_t>(data.size() / frameBytes, size_t(MaxSoundMs * f.SampleRate / 1000));
    std::vector<int16_t> samples(frames);
    for (size_t i = 0; i < frames; ++i) {
        int64_t sum = 0;
        for (size_t c = 0; c < f.Channels; ++c)
            sum += SampleAt(data, i * frameBytes + c * bytesPerSample, f.Bits);
        // The channels are averaged rather than added, so the result stays within 16 bits: 1000
        // and -500 give 250.
        samples[i] = int16_t(sum / f.Channels);
    }
    return samples;
}

} // namespace

int64_t TWavSound::DurationMs() const {
    if (SampleRate == 0) return 0;
    // Multiplied before dividing, so that sounds shorter than a second do not come out as zero:
    // 11025 samples at 22050 Hz are 500 ms.
    return int64_t(Samples.size()) * 1000 / SampleRate;
}

std::optional<TWavSound> ParseWav(std::string_view bytes) {
    // 1. The RIFF header.
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    // 2. The chunks, each padded to an even length; the format must come before the data.
    std::optional<TFormat> format;
    size_t at = 12;
    // The subtraction cannot wrap: at starts at 12, which the header check covers, and moves on
    // only to positions below bytes.size().
    while (bytes.size() - at >= 8) {
        const std::string_view id = bytes.substr(at, 4);
        const uint64_t claimed = Le32(bytes, at + 4);
        at += 8;
        // The body is cut to the bytes that are there, so a data chunk that claims too much still
        // yields the samples present.
        const size_t size = size_t(std::min<uint64_t>(claimed, bytes.size() - at));
        const std::string_view body = bytes.substr(at, size);
        if (id == "fmt ") {
            format = ReadFormat(body);
            if (!format) return std::nullopt;
        } else if (id == "data") {
            if (!format) return std::nullopt;
            // 3. The samples, mixed to mono, at the rate of the file.
            TWavSound sound{format->SampleRate, MixDown(body, *format)};
            return sound;
        }
        // The step uses the claimed length, not the cut one, in 64 bits so that a huge claim
        // cannot wrap round to an earlier chunk. A body at 20 that claims 5 bytes puts the next
        // chunk at 26, after one byte of padding.
        const uint64_t next = uint64_t(at) + claimed + (claimed & 1);
        if (next >= bytes.size()) break;
        at = size_t(next);
    }
    return std::nullopt;
}

std::string EncodeWav(const TWavSound& sound) {
    const uint32_t dataBytes = uint32_t(sound.Samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF length leaves out its own first 8 bytes: of the 44 header bytes 36 are counted,
    // plus the data.
    PutLe32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutLe32(out, 16);
    PutLe16(out, FormatPcm);
    PutLe16(out, 1);
    PutLe32(out, sound.SampleRate);
    // Bytes per second, then bytes per frame: one channel of 16 bits takes 2 bytes, and both
    // fields must change if the channels or the depth do.
    PutLe32(out, sound.SampleRate * 2);
    PutLe16(out, 2);
    PutLe16(out, 16);
    out += "data";
    PutLe32(out, dataBytes);
    for (int16_t s : sound.Samples) PutLe16(out, uint16_t(s));
    return out;
}

TWavSound Resampled(const TWavSound& sound, uint32_t rate) {
    if (sound.SampleRate == rate || sound.SampleRate == 0 || sound.Samples.empty())
        return TWavSound{rate, sound.Samples};
    // Widened to 64 bits before multiplying, and rounded down. Four samples at 8000 Hz become 8 at
    // 16000 Hz.
    const size_t count = size_t(uint64_t(sound.Samples.size()) * rate / sound.SampleRate);
    TWavSound out{rate, std::vector<int16_t>(count)};
    const size_t last = sound.Samples.size() - 1;
    for (size_t i = 0; i < count; ++i) {
        const double position = double(i) * sound.SampleRate / rate;
        const size_t left = std::min(size_t(position), last);
        // Past the last sample there is no right neighbour, so the last one is held. With 4
        // samples doubled to 8, output 3 lies at 1.5, halfway between samples 1 and 2, while
        // output 7 lies at 3.5 and repeats sample 3.
        const size_t right = std::min(left + 1, last);
        const double weight = position - double(left);
        out.Samples[i] =
            int16_t(sound.Samples[left] + (sound.Samples[right] - sound.Samples[left]) * weight);
    }
    return out;
}

void TrimSilence(TWavSound& sound, int threshold, int marginMs) {
    auto loud = [threshold](int16_t s) { return std::abs(int(s)) >= threshold; };
    const auto first = std::find_if(sound.Samples.begin(), sound.Samples.end(), loud);
    // When nothing reaches the threshold the whole sound goes, whatever the margin.
    if (first == sound.Samples.end()) {
        sound.Samples.clear();
        return;
    }
    const auto last = std::find_if(sound.Samples.rbegin(), sound.Samples.rend(), loud);
    const size_t margin = size_t(int64_t(std::max(marginMs, 0)) * sound.SampleRate / 1000);
    const size_t begin = size_t(first - sound.Samples.begin());
    // The reverse search counts the quiet samples at the end, so end is one past the last loud
    // one. With 100 samples at 1000 Hz, loud from 20 to 29, and a margin of 5 ms, begin is 20, end
    // is 100 - 70 = 30, and samples 15 to 34 are kept.
    const size_t end = sound.Samples.size() - size_t(last - sound.Samples.rbegin());
    // Compared before subtracting, because an unsigned begin smaller than the margin would wrap to
    // a huge index.
    const size_t keepFrom = begin > margin ? begin - margin : 0;
    const size_t keepTo = std::min(end + margin, sound.Samples.size());
    sound.Samples = std::vector<int16_t>(sound.Samples.begin() + ptrdiff_t(keepFrom),
                                         sound.Samples.begin() + ptrdiff_t(keepTo));
}

} // namespace velmor
