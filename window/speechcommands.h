// TSpeechCommands: the Speak menu. The last move once more with its state, one rank or file
// of the board, and whose turn it is, all said of the position the game model shows. Each
// runs under the window's command guard, so that none speaks while another command is at
// work.
#pragma once

#include "game/gamemodel.h"
#include "speech/speech.h"

#include <functional>

namespace velmor {

class TSpeechCommands {
public:
    // Runs a command unless another one is at work, and brings the window up to date after.
    using TGuard = std::function<void(const std::function<void()>&)>;

    TSpeechCommands(const TGameModel& model, TSpeech& speech, TGuard guard);

    void SpeakMove();
    // Ranks and files count from 1 (rank 1, file a).
    void SpeakRank(int rank);
    void SpeakFile(int file);
    void SpeakStatus();

private:
    const TGameModel& model;
    TSpeech& speech;
    TGuard guard;
};

} // namespace velmor
