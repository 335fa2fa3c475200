// The Speak menu's commands on their own: a game model and speech over the recording
// backend, with a guard standing in for the window's.
#include "window/speechcommands.h"

#include "settings/settingsrecord.h"
#include "speech/recordingsoundbackend.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace velmor {
namespace {

// Plays 1.e4 e5 in a real game model, then runs the speech commands and compares the sound files
// that reach a recording backend. Each command passes through a guard that counts the call and
// runs its action only while busy is false. The tests therefore see both what was said and what
// was held back.
class SpeechCommandsTest : public testing::Test {
protected:
    void SetUp() override {
        ResetSettings(settings);
        settings.UseOpeningLib = false;
        model.Start();
        model.SetGameMode(gmSilent);
        ASSERT_EQ(model.EnterMoveText("e2e4"), TEntryResult::erEntered);
        ASSERT_EQ(model.EnterMoveText("e7e5"), TEntryResult::erEntered);
    }

    // The files of one sentence in the voice the speech chose for it.
    static TSentence Said(const TRecordedSound& sound, std::initializer_list<const char*> words) {
        // The voice is the first letter of the first file, so with voice m the word "a" becomes
        // "ma.wav"; a sound without files gets '?', which cannot match expected words.
        const char voice = sound.Files.empty() ? '?' : sound.Files.front().front();
        TSentence files;
        for (const char* w : words) files.push_back(std::string(1, voice) + w + ".wav");
        return files;
    }

    TSettingsRecord settings;
    TGameModel model{settings};
    // Must stay declared before speech, whose initializer sets it; declared later, its own nullptr
    // initializer would wipe the pointer.
    TRecordingSoundBackend* recorder = nullptr;
    TSpeech speech{settings, [this] {
                       auto backend = std::make_unique<TRecordingSoundBackend>();
                       recorder = backend.get();
                       return backend;
                   }()};
    bool busy = false;
    int guarded = 0;
    TSpeechCommands commands{model, speech, [this](const std::function<void()>& action) {
                                 ++guarded;
                                 if (!busy) action();
                             }};
};

TEST_F(SpeechCommandsTest, RanksFilesAndTurnAreSaidOfTheModelsPosition) {
    commands.SpeakRank(4);
    commands.SpeakFile(5);
    commands.SpeakStatus();
    const std::vector<TRecordedSound>& sounds = recorder->Sounds;
    ASSERT_EQ(sounds.size(), 3u);
    // Empty squares are said by file letter, so the pawn on e4 replaces "e".
    EXPECT_EQ(sounds[0].Files,
              Said(sounds[0], {"4", "a", "b", "c", "d", "White", "Pawn", "f", "g", "h"}));
    EXPECT_EQ(sounds[1].Files, Said(sounds[1], {"e", "White", "King", "2", "3", "White", "Pawn",
                                                "Black", "Pawn", "6", "7", "Black", "King"}));
    // Two half-moves were played, so White is to move again.
    EXPECT_EQ(sounds[2].Files, Said(sounds[2], {"White"}));
    EXPECT_EQ(guarded, 3);
}

TEST_F(SpeechCommandsTest, NothingIsSaidWhileAnotherCommandIsAtWork) {
    busy = true;
    commands.SpeakMove();
    commands.SpeakRank(1);
    commands.SpeakFile(1);
    commands.SpeakStatus();
    // The guard counts before it tests busy, so refused commands still show up here.
    EXPECT_EQ(guarded, 4);
    EXPECT_TRUE(recorder->Sounds.empty());
}

} // namespace
} // namespace velmor
