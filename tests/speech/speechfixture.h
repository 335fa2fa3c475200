// A TSpeech over the recording backend, with default settings and data folders of the test's
// own, so which optional sound files exist is up to each test.
#pragma once

#include "platform/paths.h"
#include "settings/settingsrecord.h"
#include "speech/recordingsoundbackend.h"
#include "speech/speech.h"
#include "tests/platform/tempfolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace velmor {

class SpeechTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramFolderForTesting(Program.Path);
        SetAssociatedFolderForTesting(Data.Path);
        ResetSettings(SettingsRecord);
    }
    void TearDown() override {
        SetProgramFolderForTesting({});
        SetAssociatedFolderForTesting({});
        ResetSettings(SettingsRecord);
    }

    // Made once the folders hold what the test wants found at start-up.
    TSpeech& Speech() {
        if (!speech) {
            auto backend = std::make_unique<TRecordingSoundBackend>();
            Recorder = backend.get();
            speech = std::make_unique<TSpeech>(SettingsRecord, std::move(backend));
        }
        return *speech;
    }
    const std::vector<TRecordedSound>& Sounds() {
        Speech();
        return Recorder->Sounds;
    }

    testing::TempFolder Program, Data;
    TRecordingSoundBackend* Recorder = nullptr;

private:
    std::unique_ptr<TSpeech> speech;
};

// The file names of words in one voice: Words('M', {"White", "a"}) is MWhite.wav, Ma.wav.
inline TSentence Words(char voice, std::initializer_list<const char*> words) {
    TSentence files;
    for (const char* w : words) files.push_back(std::string(1, voice) + w + ".wav");
    return files;
}

inline TMoveInfo Move(uint8_t piece, const char* from, const char* to, uint8_t special = 0,
                      uint8_t captured = 0, bool capture = false) {
    TMoveInfo m;
    m.Piece = piece;
    m.FromFile = uint8_t(from[0] - 'a' + 1);
    m.FromRank = uint8_t(from[1] - '0');
    m.ToFile = uint8_t(to[0] - 'a' + 1);
    m.ToRank = uint8_t(to[1] - '0');
    m.Special = special;
    m.Captured = captured;
    m.IsCapture = capture || captured != 0;
    return m;
}

} // namespace velmor
