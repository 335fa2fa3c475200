// The built-in engine as a player: a thin layer over the operations of the engine it is
// given, which keeps the record of the game as well, so its move has been played inside the
// engine by the time its search reports that it ended.
#pragma once

#include "game/player.h"

#include <cstdint>

namespace velmor {

class TBuiltInPlayer : public TPlayer {
public:
    explicit TBuiltInPlayer(TEngine& engine) : engine(engine) {}
    bool BuiltIn() const override { return true; }
    std::string Name() const override;
    void NewGame() override {}
    void StartThinking(const TSearchPosition& position, const TSearchLimits& limits) override;
    TEngineStatus Think(int sliceMs) override;
    TEngineStatus State() const override;
    void ForceMove() override;
    void StopThinking() override;
    std::string Move() const override { return {}; }
    TSearchWorking Working() const override;
    TPlayerFailure Failure() const override { return pfNone; }

private:
    TEngine& engine;
    // The millisecond deadline of the search, -1 for none; past it the search is forced.
    int64_t deadlineMs = -1;
};

} // namespace velmor
