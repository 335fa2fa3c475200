// The built-in engine as a player, with an engine of its own that follows the game: it is
// brought in step with the game the model hands it before each search (a new game, a loaded
// or set-up position, moves taken back), and it is told each move made in the game, so that
// it thinks ahead on the user's time and keeps its search when the user plays the reply it
// expected.
#pragma once

#include "engine/interface.h"
#include "game/player.h"
#include "settings/settingsrecord.h"

#include <cstdint>
#include <optional>

namespace velmor {

// What the strength setting asks of the built-in engine's searches.
struct TEngineStrength {
    int BookPlies = 0;
    int Depth = 23;
    // The random term of the root moves; none leaves it as it is, and a new game gets the
    // normal one.
    std::optional<int> Variety;
    bool Strong = false;
};

// The strength the settings ask for: the book only from the standard start, a rating in
// place of the depth (with a random term of its own), full depth for analysis.
TEngineStrength StrengthFor(const TSettingsRecord& settings, bool standardStart, bool analyse);

class TBuiltInPlayer : public TPlayer {
public:
    // A player whose strength its owner sets.
    TBuiltInPlayer() = default;
    // A player with settings of its own, which give the strength of each of its searches
    // (e.g. one side of a match between two built-in engines).
    explicit TBuiltInPlayer(const TSettingsRecord& settings) : own(settings) {}
    bool BuiltIn() const override { return true; }
    std::string Name() const override;
    // A new game: the engine follows the next game it is handed from its start.
    void NewGame() override;
    void StartThinking(const TSearchPosition& position, const TSearchLimits& limits) override;
    TEngineStatus Think(int sliceMs) override;
    TEngineStatus State() const override;
    void ForceMove() override;
    void StopThinking() override;
    std::string Move() const override { return {}; }
    TSearchWorking Working() const override;
    TPlayerFailure Failure() const override { return pfNone; }

    void SeedEngine(uint64_t seed) { engine.SetEngineSeed(seed); }
    uint64_t RandomState() const { return engine.RandomState(); }
    void SetStrength(const TEngineStrength& strength);
    // Thinks on the reply it expects in the game handed to it.
    void StartThinkAhead(const TSearchPosition& position);
    // A move made in the game `before`; an engine in step with that game plays it too.
    void MoveMade(const TSearchPosition& before, const TMoveInfo& move);
    // The last move of the game taken back; an engine in step takes it back too.
    void MoveRetracted(const TMoveInfo& move);
    // The move of the search that ended, with the state, mate distance and value its search
    // judged; it is now part of the engine's game.
    TMoveInfo TakeMove();
    // The reply the last search expected (no piece for none) when the engine is in step with
    // the game, and its main line (room for count + 1).
    TMoveInfo ExpectedReply(const TSearchPosition& game) const;
    TMoveInfo ExpectedReply() const;
    void MainLine(int& value, TMoveInfo* moves, int count) const;
    int Nodes() const { return engine.GetNodeCount(); }

private:
    // Brings the engine to the game unless it holds it already.
    void Follow(const TSearchPosition& position);
    void ApplyStrength();

    // Its queries restore the working copy, which nobody else sees.
    mutable TEngine engine;
    // The game the engine holds, while it holds one.
    std::optional<TSearchPosition> held;
    TEngineStrength strength;
    std::optional<TSettingsRecord> own;
    // The millisecond deadline of the search, -1 for none; past it the search is forced.
    int64_t deadlineMs = -1;
};

} // namespace velmor
