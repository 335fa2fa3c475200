// Reading WAV files from outside, and the conversions the sounds go through.
#include "speech/wavsound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmor {
namespace {

// Builds WAV files byte by byte and checks what ParseWav makes of them, then tests EncodeWav,
// Resampled and TrimSilence on short sample lists. Le16 and Le32 write little-endian numbers,
// Chunk and Fmt assemble the parts from them, and Riff wraps the parts into a file. Since each
// field is an argument, a case can spoil one detail and leave the rest valid.
std::string Le16(uint32_t v) {
    return {char(v & 0xFF), char((v >> 8) & 0xFF)};
}
std::string Le32(uint32_t v) {
    return Le16(v & 0xFFFF) + Le16(v >> 16);
}
// The claimed size is separate from the body so that a case can lie about it. No pad byte is added
// after an odd body; the caller appends it.
std::string Chunk(const std::string& id, const std::string& body, uint32_t claimed) {
    return id + Le32(claimed) + body;
}
std::string Chunk(const std::string& id, const std::string& body) {
    return Chunk(id, body, uint32_t(body.size()));
}
std::string Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    // Bytes for one sample of all channels together: 8-bit stereo gives 2 * 8 / 8 = 2. Multiplied
    // by the rate it becomes the bytes per second field.
    const uint16_t align = uint16_t(channels * bits / 8);
    return Chunk("fmt ", Le16(tag) + Le16(channels) + Le32(rate) + Le32(rate * align) +
                             Le16(align) + Le16(bits));
}
std::string Riff(const std::string& chunks) {
    // The size field counts the four letters of WAVE and the chunks, but not RIFF or the field
    // itself.
    return "RIFF" + Le32(uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

TEST(WavSound, EncodedSoundReadsBack) {
    // Includes both ends of the 16-bit range, where a careless conversion would overflow or change
    // sign.
    const TWavSound sound{16000, {0, 1, -1, 32767, -32768, 1234}};
    const std::optional<TWavSound> read = ParseWav(EncodeWav(sound));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->SampleRate, 16000u);
    EXPECT_EQ(read->Samples, sound.Samples);
}

TEST(WavSound, OtherLayoutsAreMixedToSixteenBitMono) {
    struct Case {
        const char* Name;
        std::string Bytes;
        std::vector<int16_t> Samples;
    };
    // 8-bit samples are unsigned around 128: C0 and 40 are 64 above and 64 below, so they mix to
    // 0, and FF is 127 * 256 = 32512. Wider samples keep their top 16 bits, so bytes 00 34 12 give
    // 0x1234. The extensible case drops the 8-byte chunk header with substr and extends the
    // 16-byte body to 40, with format tag 1 after the channel mask. Strings holding zero bytes
    // need an explicit length.
    const Case cases[] = {
        {"8-bit stereo", Riff(Fmt(1, 2, 8000, 8) + Chunk("data", "\xC0\x40\xFF\xFF")), {0, 32512}},
        {"24-bit mono",
         Riff(Fmt(1, 1, 8000, 24) + Chunk("data", std::string("\x00\x34\x12", 3))),
         {0x1234}},
        {"32-bit mono",
         Riff(Fmt(1, 1, 8000, 32) + Chunk("data", std::string("\0\0\x00\x80", 4))),
         {-32768}},
        {"extensible header",
         Riff(Chunk("fmt ", Fmt(0xFFFE, 1, 8000, 16).substr(8) + Le16(22) + Le16(16) + Le32(4) +
                                Le16(1) + std::string(14, '\0')) +
              Chunk("data", Le16(77))),
         {77}},
        {"odd chunk before the format is padded",
         Riff(Chunk("LIST", "abc") + std::string(1, '\0') + Fmt(1, 1, 8000, 16) +
              Chunk("data", Le16(5))),
         {5}},
        {"data claiming more than there is",
         Riff(Fmt(1, 1, 8000, 16) + Chunk("data", Le16(9), 1000)),
         {9}},
        {"half a sample at the end", Riff(Fmt(1, 1, 8000, 16) + Chunk("data", Le16(3) + "x")), {3}},
    };
    for (const Case& c : cases) {
        const std::optional<TWavSound> read = ParseWav(c.Bytes);
        ASSERT_TRUE(read) << c.Name;
        EXPECT_EQ(read->Samples, c.Samples) << c.Name;
    }
}

TEST(WavSound, LongSoundsAreCutToTheLongestKept) {
    const uint32_t rate = 1000;
    // At 1000 samples a second this is the longest kept sound plus 500 ms, at two bytes a sample.
    const std::string data(size_t(MaxSoundMs * rate / 1000 + 500) * 2, '\x01');
    const std::optional<TWavSound> read = ParseWav(Riff(Fmt(1, 1, rate, 16) + Chunk("data", data)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->DurationMs(), MaxSoundMs);
}

TEST(WavSound, FilesThatAreNotPcmWavAreRefused) {
    const std::string data = Chunk("data", Le16(1));
    // Apart from the first two, the cases put one fault into otherwise usable parts. The size
    // 0xFFFFFFFF would wrap to 0 if rounded up to even in 32 bits, and the valid chunks after it
    // must not rescue the file.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"header only", std::string("RIFF\0\0\0\0WAVE", 12)},
        {"not WAVE", "RIFF" + Le32(12) + "AVI " + Fmt(1, 1, 8000, 16) + data},
        {"data before the format", Riff(data + Fmt(1, 1, 8000, 16))},
        {"no data", Riff(Fmt(1, 1, 8000, 16))},
        {"no channels", Riff(Fmt(1, 0, 8000, 16) + data)},
        {"too many channels", Riff(Fmt(1, 200, 8000, 16) + data)},
        {"12 bits", Riff(Fmt(1, 1, 8000, 12) + data)},
        {"floating point", Riff(Fmt(3, 1, 8000, 32) + data)},
        {"rate zero", Riff(Fmt(1, 1, 0, 16) + data)},
        {"format cut short", Riff(Chunk("fmt ", Le16(1) + Le16(1), 16))},
        {"chunk size past the end",
         Riff(Chunk("junk", "ab", 0xFFFFFFFF) + Fmt(1, 1, 8000, 16) + data)},
        {"chunk header cut short", Riff("fmt \x10")},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(ParseWav(bytes)) << name;
}

TEST(WavSound, ResamplingInterpolatesBetweenSamples) {
    const TWavSound doubled = Resampled(TWavSound{11025, {0, 100, 200, -200}}, 22050);
    EXPECT_EQ(doubled.SampleRate, 22050u);
    // Output sample i is read at position i / 2: position 0.5 lies between 0 and 100 and gives 50,
    // and 2.5 between 200 and -200 gives 0. Position 3.5 is past the last sample, which is
    // repeated.
    EXPECT_EQ(doubled.Samples, (std::vector<int16_t>{0, 50, 100, 150, 200, 0, -200, -200}));
    const TWavSound halved = Resampled(TWavSound{44100, {0, 10, 20, 30, 40, 50}}, 22050);
    // Positions 0, 2 and 4 fall exactly on samples, so those are taken as they are and the skipped
    // ones are not averaged in.
    EXPECT_EQ(halved.Samples, (std::vector<int16_t>{0, 20, 40}));
}

TEST(WavSound, TrimmingKeepsTheSoundAndAMarginOfQuiet) {
    // In the first row the loud samples run from 5 to -6, indexes 3 to 5, and a margin of 1 widens
    // that to 2 to 6. A sample equal to the threshold counts as loud, a margin stops at the ends
    // of the sound, and a sound with nothing loud becomes empty.
    struct Case {
        std::vector<int16_t> Samples;
        int MarginMs;
        std::vector<int16_t> Kept;
    };
    // At 1000 samples a second one sample is one millisecond; the threshold is 5.
    const Case cases[] = {
        {{0, 1, 2, 5, 9, -6, 4, 0, 0}, 1, {2, 5, 9, -6, 4}},
        {{0, 1, 2, 5, 9, -6, 4, 0, 0}, 0, {5, 9, -6}},
        {{0, -7, 0}, 5, {0, -7, 0}},
        {{0, 4, -4, 0}, 1, {}},
        {{}, 1, {}},
    };
    for (const Case& c : cases) {
        // TrimSilence cuts the sound in place, so it works on a copy of the row's samples.
        TWavSound sound{1000, c.Samples};
        TrimSilence(sound, 5, c.MarginMs);
        EXPECT_EQ(sound.Samples, c.Kept);
    }
}

} // namespace
} // namespace velmor
