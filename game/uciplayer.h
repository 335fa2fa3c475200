// An engine of another program as a player, spoken to over the UCI protocol: the program
// runs as a child process started from an argument list, and every exchange with it is
// polled from the model's idle slices, so the window never waits on it. The handshake, the
// search and every stop have a time limit, and a search that goes quiet is asked isready; a
// program that ends, hangs or breaks the protocol fails the player, which then stays idle
// until its next game.
#pragma once

#include "game/player.h"
#include "platform/childprocess.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velmor {

struct TUciEngineSetup {
    // The name to show; empty shows the name the program tells, or its command.
    std::string Name;
    // The program and its arguments.
    std::vector<std::string> Command;
    // The program's current folder; empty keeps this program's.
    std::string Folder;
    // setoption name/value pairs sent after the handshake.
    std::vector<std::pair<std::string, std::string>> Options;
    // How long the program may take to answer uci and isready, and how long past its time a
    // search may run (or a stopped search take to end) before the program is given up.
    int HandshakeMs = 10000;
    int GraceMs = 2000;
};

class TUciPlayer : public TPlayer {
public:
    explicit TUciPlayer(TUciEngineSetup setup);
    // The program is asked to quit and, when it does not, killed; it is always reaped.
    ~TUciPlayer() override;
    TUciPlayer(const TUciPlayer&) = delete;
    TUciPlayer& operator=(const TUciPlayer&) = delete;

    bool BuiltIn() const override { return false; }
    std::string Name() const override { return name; }
    std::string GameName() const override { return toldName.empty() ? name : toldName; }
    void NewGame() override;
    void StartThinking(const TSearchPosition& position, const TSearchLimits& limits) override;
    TEngineStatus Think(int sliceMs) override;
    TEngineStatus State() const override;
    void ForceMove() override;
    void StopThinking() override;
    std::string Move() const override { return move; }
    // The lines as the program numbered them, shown best first.
    TSearchWorking Working() const override;
    TPlayerFailure Failure() const override { return failure; }

    // Starts the program and waits, for at most the handshake's time, until it is ready for
    // a game; false when it failed (the match asks this before its first game).
    bool Prepare();
    // Whether the program answered uci before it failed.
    bool AnsweredUci() const { return answeredUci; }

private:
    enum class TPhase : uint8_t {
        Off,       // no program running
        Handshake, // uci sent, waiting for uciok
        Readying,  // isready sent, waiting for readyok
        Ready,     // waiting for a search
        Searching, // go sent, waiting for bestmove
        Stopping,  // stop sent for an abandoned search, waiting for its bestmove
        MoveReady, // bestmove came; the model takes the move
    };

    bool Launch();
    void Send(const std::string& line);
    void Handle(const std::string& line);
    void SendSearch();
    // Gives up the program: it is killed and reaped, and the player stays idle.
    void Fail(TPlayerFailure why);
    void CheckTimeLimits();
    void Enter(TPhase next);

    TUciEngineSetup setup;
    std::string name;
    // The name the program gave in its handshake.
    std::string toldName;
    ChildProcess process;
    TPhase phase = TPhase::Off;
    int64_t phaseStartMs = 0;
    int64_t searchDeadlineMs = 0;
    // When the program last said anything, and when a search was last asked for isready
    // (0: no answer outstanding).
    int64_t lastHeardMs = 0;
    int64_t pingSentMs = 0;
    bool newGamePending = true;
    bool searchPending = false;
    bool stopSent = false;
    bool answeredUci = false;
    // The lines the program was last told to look for.
    int toldLines = 1;
    TSearchPosition position;
    TSearchLimits limits;
    std::string move;
    TSearchWorking working;
    TPlayerFailure failure = pfNone;
};

} // namespace velmor
