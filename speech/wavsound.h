// Sounds as the program keeps them: mono 16-bit samples at one rate, read from and written to
// WAV files, converted between rates and trimmed of silence.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// Every sound is converted to this rate on loading, so the words of a sentence can be joined
// sample to sample.
constexpr uint32_t SpeechSampleRate = 22050;

struct TWavSound {
    uint32_t SampleRate = SpeechSampleRate;
    std::vector<int16_t> Samples;

    // Whole milliseconds of sound.
    int64_t DurationMs() const;
};

// The longest sound kept: a file at a low rate must not swell past memory when it is
// converted for playing.
constexpr int64_t MaxSoundMs = 60000;

// The sound of a PCM WAV file (8, 16, 24 or 32 bits, any number of channels, mixed down to
// mono). Nothing for bytes that are not such a file; a data chunk that claims more bytes
// than there are is cut to what is there, and a sound longer than MaxSoundMs to its start.
std::optional<TWavSound> ParseWav(std::string_view bytes);

// A 16-bit mono PCM WAV file of the sound.
std::string EncodeWav(const TWavSound& sound);

// The sound at another rate, by linear interpolation.
TWavSound Resampled(const TWavSound& sound, uint32_t rate);

// Cuts the quiet ends: everything before the first and after the last sample whose magnitude
// reaches the threshold, keeping marginMs of the quiet next to the sound so soft onsets stay.
// A sound that never reaches the threshold becomes empty.
void TrimSilence(TWavSound& sound, int threshold, int marginMs);

} // namespace velmor
