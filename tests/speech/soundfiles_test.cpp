// The sound files made at build time, and the program's own backend playing them: on a
// machine without a sound device it must stay silent and report that, never fail.
#include "platform/files.h"
#include "platform/paths.h"
#include "speech/qtsoundbackend.h"
#include "speech/sentences.h"
#include "speech/wavsound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

namespace velmor {
namespace {

// Checks the sound files the build leaves in one folder and plays a few of them through the real
// backend. ReadSound parses a file into samples, and LoudSpan measures where its loud part begins
// and ends, which the trimming checks build on. The fixture points the program's own file lookup
// at the same folder, so names produced by the sentence functions can be looked up there. The
// playback test takes its expectations from whether a sound device is present.
std::string BinFolder() {
    return std::string(VELMOR_BIN_DIR) + "/";
}

std::optional<TWavSound> ReadSound(const std::string& name) {
    std::string bytes;
    if (!ReadFileBytes(BinFolder() + name, bytes)) return std::nullopt;
    return ParseWav(bytes);
}

// The first and last millisecond offsets at which the sound is louder than the quiet.
std::pair<int64_t, int64_t> LoudSpan(const TWavSound& s) {
    int64_t first = -1, last = -1;
    for (size_t i = 0; i < s.Samples.size(); ++i)
        if (std::abs(int(s.Samples[i])) >= 330) {
            if (first < 0) first = int64_t(i);
            last = int64_t(i);
        }
    // Multiplying before dividing keeps the milliseconds: index 441 at 22050 samples a second
    // gives 441000 / 22050, which is 20.
    return {first * 1000 / s.SampleRate, last * 1000 / s.SampleRate};
}

class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramFolderForTesting(BinFolder());
        // The settings are one shared record, so each test starts from the defaults whatever ran
        // before it.
        ResetSettings(SettingsRecord);
    }
    void TearDown() override { SetProgramFolderForTesting({}); }
};

TEST_F(SoundFiles, EveryWordOfBothVoicesIsRecordedAndTrimmed) {
    if (!VELMOR_HAVE_VOICES) GTEST_SKIP() << "built without espeak-ng";
    std::ifstream list(VELMOR_WORD_LIST);
    std::string line;
    int words = 0;
    while (std::getline(list, line)) {
        if (line.empty() || line[0] == '#') continue;
        ++words;
        for (char voice : {'M', 'F'}) {
            // Takes the text before the first tab, or the whole line when there is none: "White"
            // and a tab give MWhite.wav and FWhite.wav.
            const std::string name = voice + line.substr(0, line.find('\t')) + ".wav";
            const std::optional<TWavSound> sound = ReadSound(name);
            ASSERT_TRUE(sound) << name;
            EXPECT_EQ(sound->SampleRate, SpeechSampleRate) << name;
            EXPECT_GT(sound->DurationMs(), 80) << name;
            EXPECT_LT(sound->DurationMs(), 2000) << name;
            const auto [first, last] = LoudSpan(*sound);
            EXPECT_LE(first, 20) << name;
            // Loud sound must reach into the last 20 ms: a word of 500 ms still has to be loud at
            // 480 ms or later.
            EXPECT_GE(last, sound->DurationMs() - 20) << name;
        }
    }
    // A word list that cannot be opened leaves the loop unentered; without this count the test
    // would pass having checked nothing.
    EXPECT_GT(words, 0);
}

TEST_F(SoundFiles, EveryFileASentenceNamesIsInstalled) {
    if (!VELMOR_HAVE_VOICES) GTEST_SKIP() << "built without espeak-ng";
    auto installed = [](const std::string& name) { return !FindProgramFile(name).empty(); };
    auto none = [](const std::string&) { return false; };
    std::set<std::string> named;
    auto add = [&](const TSentence& s) { named.insert(s.begin(), s.end()); };
    TBoardArray board;
    // f & 1 runs 1, 0, 1, 0, so each piece kind from King to Pawn appears in both colours.
    for (int f = 1; f <= 8; ++f)
        for (int p = King; p <= Pawn; ++p) board.At(f, p) = {uint8_t(p), uint8_t(f & 1)};
    for (char voice : {'M', 'F'}) {
        TVoices voices;
        voices.Letters[White] = voices.Letters[Black] = voice;
        for (int line = 1; line <= 8; ++line) {
            add(RankSentence(line, board, voice));
            add(FileSentence(line, board, voice));
        }
        TMoveInfo moves[] = {
            {.Piece = Knight, .FromFile = 7, .FromRank = 1, .ToFile = 6, .ToRank = 3},
            {.Piece = Queen,
             .FromFile = 5,
             .FromRank = 7,
             .ToFile = 4,
             .ToRank = 8,
             .IsCapture = true,
             .Captured = Rook,
             .Special = SpecialPromotion},
            {.Piece = Pawn,
             .FromFile = 5,
             .FromRank = 5,
             .ToFile = 4,
             .ToRank = 6,
             .IsCapture = true,
             .Special = SpecialEnPassant},
            {.Piece = King,
             .FromFile = 5,
             .FromRank = 1,
             .ToFile = 7,
             .ToRank = 1,
             .Special = SpecialCastling},
            {.Piece = King,
             .FromFile = 5,
             .FromRank = 1,
             .ToFile = 3,
             .ToRank = 1,
             .Special = SpecialCastling}};
        for (const TMoveInfo& m : moves) {
            add(MoveSentence(m, White, voices, installed));
            // Black's moves are phrased as if no optional file existed, White's with the real
            // lookup, so the names from both answers are collected.
            add(MoveSentence(m, Black, voices, none));
        }
        // Entry 2 alone, the en passant capture, makes up the turn.
        add(TurnSentence(std::span(moves).subspan(2, 1), White, voice));
        for (uint8_t state = gsCheck; state <= gsTimeForfeit; ++state) {
            const std::string file = StateSound(state, White, White, voices);
            if (!file.empty()) named.insert(file);
        }
    }
    for (const char* event : {"click.wav", "place.wav"}) named.insert(event);
    for (const std::string& name : named) EXPECT_TRUE(installed(name)) << name;
}

TEST_F(SoundFiles, EventSoundsAreShortStrikesAndALongerBell) {
    struct Case {
        const char* Name;
        int64_t MinMs, MaxMs;
    };
    for (const Case c :
         {Case{"click.wav", 10, 80}, Case{"place.wav", 40, 250}, Case{"ding.wav", 600, 3000}}) {
        const std::optional<TWavSound> sound = ReadSound(c.Name);
        ASSERT_TRUE(sound) << c.Name;
        EXPECT_GE(sound->DurationMs(), c.MinMs) << c.Name;
        EXPECT_LE(sound->DurationMs(), c.MaxMs) << c.Name;
        const auto [first, last] = LoudSpan(*sound);
        EXPECT_GE(first, 0) << c.Name << " is silent";
        // Measured on both signs: a sample of 32767 or of -32768 brings the peak to the limit and
        // fails the check below.
        int peak = 0;
        for (int16_t s : sound->Samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_LT(peak, 32767) << c.Name << " clips";
    }
}

TEST_F(SoundFiles, TheRealBackendPlaysInTurnWhileTheLoopRunsOrStaysSilentWithoutADevice) {
    const std::string word = VELMOR_HAVE_VOICES ? "MWhite.wav" : "click.wav";
    const std::optional<TWavSound> place = ReadSound("place.wav");
    // Both files have to be readable first, so that a false for these names below points to the
    // device and not to a missing file.
    ASSERT_TRUE(ReadSound(word) && place);
    TQtSoundBackend backend;
    const bool device = backend.HasDevice();
    // Nothing waits: the sounds queue up and are heard while the event loop runs.
    EXPECT_EQ(backend.PlaySentence({word, "Mnothing.wav", word}), device);
    EXPECT_EQ(backend.PlayAsync(word), device);
    // A missing file alone is refused even with a device, though the same name between two good
    // ones above does not fail the sentence.
    EXPECT_FALSE(backend.PlayAsync("Mnothing.wav"));
    EXPECT_EQ(backend.PlayWhenFree(*place), device);
    EXPECT_EQ(backend.Playing(), device);
    QElapsedTimer waited;
    waited.start();
    // The queue advances while events are processed; the 20 s limit keeps a stuck backend from
    // hanging the test.
    while (backend.Playing() && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_FALSE(backend.Playing()) << "the queue is heard to its end";
    // A stop drops what waits.
    EXPECT_EQ(backend.PlaySentence({word, word, word}), device);
    backend.Stop();
    // Checked without another turn of the event loop: Stop must have emptied the queue by the time
    // it returns.
    EXPECT_FALSE(backend.Playing());
    EXPECT_FALSE(backend.PlaySentence({"Mnothing.wav"}));
}

} // namespace
} // namespace velmor
