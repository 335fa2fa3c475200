// The UCI conversation with another program: starting it, the handshake, one search at a
// time with its clock, the engine's reports while it searches, stops and time limits.
#include "game/uciplayer.h"

#include "engine/pvlines.h"
#include "game/uciinfo.h"
#include "platform/ticks.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace velmor {

namespace {

constexpr int64_t NoDeadline = std::numeric_limits<int64_t>::max();
// How long a program that is asked to quit may take before it is killed.
constexpr int QuitGraceMs = 300;

} // namespace

TUciPlayer::TUciPlayer(TUciEngineSetup value) : setup(std::move(value)), name(setup.Name) {
    if (name.empty() && !setup.Command.empty()) name = setup.Command[0];
}

TUciPlayer::~TUciPlayer() {
    if (process.Running()) {
        process.WriteLine("quit");
        process.Stop(QuitGraceMs);
    }
}

void TUciPlayer::NewGame() {
    // A program that failed gets a fresh start with the next game.
    if (failure != pfNone) {
        failure = pfNone;
        phase = TPhase::Off;
    }
    StopThinking();
    newGamePending = true;
}

bool TUciPlayer::Launch() {
    answeredUci = false;
    toldLines = 1;
    if (setup.Command.empty() || !process.Start(setup.Command, {}, setup.Folder)) {
        Fail(pfNotStarted);
        return false;
    }
    Enter(TPhase::Handshake);
    Send("uci");
    return failure == pfNone;
}

bool TUciPlayer::Prepare() {
    if (failure != pfNone) return false;
    if (phase == TPhase::Off && !Launch()) return false;
    while (failure == pfNone && (phase == TPhase::Handshake || phase == TPhase::Readying))
        Think(setup.HandshakeMs);
    return failure == pfNone;
}

void TUciPlayer::Enter(TPhase next) {
    phase = next;
    phaseStartMs = MonotonicMs();
}

void TUciPlayer::Send(const std::string& line) {
    if (failure == pfNone && !process.WriteLine(line)) Fail(pfEnded);
}

void TUciPlayer::Fail(TPlayerFailure why) {
    if (failure != pfNone) return;
    failure = why;
    searchPending = false;
    process.Stop(0);
    phase = TPhase::Off;
}

TSearchWorking TUciPlayer::Working() const {
    TSearchWorking shown = working;
    RankPvLines(shown.Lines);
    return shown;
}

void TUciPlayer::StartThinking(const TSearchPosition& at, const TSearchLimits& with) {
    if (failure != pfNone) return;
    // A search still running is abandoned first; the new one follows its last word.
    StopThinking();
    position = at;
    limits = with;
    move.clear();
    working = {};
    searchPending = true;
    if (phase == TPhase::Off) {
        Launch();
        return;
    }
    if (phase == TPhase::Ready) SendSearch();
}

void TUciPlayer::SendSearch() {
    // 1. A new game is announced first, and the program must be ready for it.
    if (newGamePending) {
        newGamePending = false;
        Send("ucinewgame");
        Send("isready");
        Enter(TPhase::Readying);
        return;
    }
    // 2. As many best lines as the search asks for, told only when that changes.
    if (limits.Lines != toldLines) {
        toldLines = limits.Lines;
        Send("setoption name MultiPV value " + std::to_string(toldLines));
    }
    // 3. The position: the start and every move since.
    std::string command =
        position.StartFEN.empty() ? "position startpos" : "position fen " + position.StartFEN;
    if (!position.Moves.empty()) {
        command += " moves";
        for (const std::string& m : position.Moves) command += " " + m;
    }
    Send(command);
    // 4. The limits: none for an analysis, a fixed time, the clock, or a depth.
    std::string go = "go";
    int64_t allowedMs = -1;
    if (limits.Infinite) {
        go += " infinite";
    } else if (limits.MoveTimeMs >= 0) {
        go += " movetime " + std::to_string(std::max<int64_t>(limits.MoveTimeMs, 1));
        allowedMs = limits.MoveTimeMs;
    } else if (limits.WhiteMs >= 0 && limits.BlackMs >= 0) {
        go += " wtime " + std::to_string(std::max<int64_t>(limits.WhiteMs, 1)) + " btime " +
              std::to_string(std::max<int64_t>(limits.BlackMs, 1)) + " winc " +
              std::to_string(limits.WhiteIncrementMs) + " binc " +
              std::to_string(limits.BlackIncrementMs);
        if (limits.MovesToGo > 0) go += " movestogo " + std::to_string(limits.MovesToGo);
        allowedMs = position.SideToMove == White ? limits.WhiteMs : limits.BlackMs;
    } else {
        go += " depth " + std::to_string(std::max(limits.Depth, 1));
    }
    Send(go);
    searchPending = false;
    stopSent = false;
    pingSentMs = 0;
    Enter(TPhase::Searching);
    lastHeardMs = phaseStartMs;
    searchDeadlineMs = allowedMs < 0 ? NoDeadline : phaseStartMs + allowedMs + setup.GraceMs;
}

TEngineStatus TUciPlayer::State() const {
    if (failure != pfNone) return esIdle;
    switch (phase) {
    case TPhase::Searching: return esThinking;
    case TPhase::Handshake:
    case TPhase::Readying:
    case TPhase::Stopping: return searchPending ? esThinking : esIdle;
    default: return esIdle;
    }
}

TEngineStatus TUciPlayer::Think(int sliceMs) {
    // 1. Every line that came, for at most the slice, while an answer is awaited.
    const int64_t end = MonotonicMs() + std::max(sliceMs, 1);
    std::string line;
    auto waiting = [this] {
        return failure == pfNone && phase != TPhase::Off && phase != TPhase::Ready &&
               phase != TPhase::MoveReady;
    };
    while (waiting()) {
        const int64_t left = end - MonotonicMs();
        if (left <= 0) break;
        if (process.ReadLine(line, static_cast<int>(left))) {
            lastHeardMs = MonotonicMs();
            Handle(line);
        } else if (process.OutputClosed()) {
            // 2. The program has gone.
            Fail(pfEnded);
        }
    }
    // 3. Silence past the time limits gives the program up.
    if (failure == pfNone) CheckTimeLimits();
    return State();
}

void TUciPlayer::CheckTimeLimits() {
    const int64_t now = MonotonicMs();
    switch (phase) {
    case TPhase::Handshake:
    case TPhase::Readying:
        if (now - phaseStartMs > setup.HandshakeMs) Fail(pfNoAnswer);
        break;
    case TPhase::Stopping:
        if (now - phaseStartMs > setup.GraceMs) Fail(pfNoAnswer);
        break;
    case TPhase::Searching:
        // A search may run long, but a program that says nothing for a while must still
        // answer isready.
        if (now > searchDeadlineMs || (pingSentMs && now - pingSentMs > setup.HandshakeMs)) {
            Fail(pfNoAnswer);
        } else if (!pingSentMs && now - lastHeardMs > setup.HandshakeMs) {
            Send("isready");
            pingSentMs = now;
        }
        break;
    default: break;
    }
}

void TUciPlayer::Handle(const std::string& line) {
    switch (phase) {
    case TPhase::Handshake:
        // The name the user gave stands; without one the program's own is shown.
        if (line.starts_with("id name ")) {
            toldName = line.substr(8);
            if (setup.Name.empty()) name = toldName;
        }
        if (line == "uciok" || line.starts_with("uciok ")) {
            answeredUci = true;
            // A button has no value: pressing it is all.
            for (const auto& [option, value] : setup.Options)
                Send("setoption name " + option + (value.empty() ? "" : " value " + value));
            Send("isready");
            Enter(TPhase::Readying);
        }
        break;
    case TPhase::Readying:
        if (line == "readyok" || line.starts_with("readyok ")) {
            Enter(TPhase::Ready);
            if (searchPending) SendSearch();
        }
        break;
    case TPhase::Searching:
        if (line == "readyok") {
            pingSentMs = 0;
        } else if (line.starts_with("info ")) {
            ReadSearchInfo(line, working);
        } else if (line.starts_with("bestmove")) {
            std::istringstream words(line.substr(8));
            words >> move;
            Enter(TPhase::MoveReady);
        }
        break;
    case TPhase::Stopping:
        if (line.starts_with("bestmove")) {
            Enter(TPhase::Ready);
            if (searchPending) SendSearch();
        }
        break;
    default: break;
    }
}

void TUciPlayer::ForceMove() {
    if (phase != TPhase::Searching || stopSent) return;
    stopSent = true;
    Send("stop");
    searchDeadlineMs = std::min(searchDeadlineMs, MonotonicMs() + setup.GraceMs);
}

void TUciPlayer::StopThinking() {
    searchPending = false;
    if (phase == TPhase::Searching) {
        Send("stop");
        Enter(TPhase::Stopping);
    } else if (phase == TPhase::MoveReady) {
        Enter(TPhase::Ready);
    }
}

} // namespace velmor
