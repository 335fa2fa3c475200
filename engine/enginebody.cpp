// The engine body on the coroutine: Think, ThinkAhead with its hit and miss, Finish,
// PlayEntered, and the slice check that takes the search line back before yielding.
#include "engine/enginebody.h"

#include "engine/book.h"
#include "engine/enginecore.h"
#include "engine/interface.h"
#include "engine/rules.h"
#include "engine/search.h"
#include "platform/ticks.h"

namespace velmor {

namespace {

constexpr uint16_t FirstUnusedCode = 256;

// The body of one engine, over that engine's core.
struct Body {
    EngineCore& Core;
    EngineState& E;
    Position& P;
    SearchState& S;

    explicit Body(EngineCore& core)
        : Core(core), E(core.Working), P(core.Working.Pos), S(core.Working.Search) {}

    uint16_t Transfer(uint16_t code) { return Core.Body.Transfer(code); }

    bool Has(uint8_t flag);
    void Set(uint8_t flag);
    void Clear(uint8_t flag);
    void SwapSides();
    bool WaitFor(uint16_t yieldCode, uint16_t wanted);
    void PlayEntered();
    void Finish();
    void Think();
    bool HintFits();
    void ThinkAhead();
    void Run();
    void SliceCheck(int ply);
};

bool Body::Has(uint8_t flag) {
    return (E.Flags & flag) != 0;
}
void Body::Set(uint8_t flag) {
    E.Flags |= flag;
}
void Body::Clear(uint8_t flag) {
    E.Flags &= static_cast<uint8_t>(~flag);
}

void Body::SwapSides() {
    uint8_t player = P.Player;
    P.Player = P.Opponent;
    P.Opponent = player;
}

// Yields with yieldCode until the caller hands over `wanted` (true) or stop (false).
bool Body::WaitFor(uint16_t yieldCode, uint16_t wanted) {
    for (;;) {
        uint16_t code = Transfer(yieldCode);
        if (code >= FirstUnusedCode) continue;
        if (code == wanted) return true;
        if (code == CodeStop) return false;
    }
}

void Body::PlayEntered() {
    RenumberHistory(P);
    P.History(P.Ply + 1) = E.UserMove;
    E.HintLine[0] = NullMove;
    E.HintValue = 0;
    PlayGameMove(P, E.UserMove);
    ShiftHistory(P);
    Clear(UserMovedFlag);
}

void Body::Finish() {
    P.History(0) = E.MainLine[0];
    for (int i = 0; i + 1 < LineLength; ++i) E.HintLine[i] = E.MainLine[i + 1];
    E.HintLine[LineLength - 1] = NullMove;
    E.HintValue = E.MainValue;
    if (IsMove(E.MainLine[0])) {
        PlayGameMove(P, E.MainLine[0]);
        ShiftHistory(P);
        Clear(ThinkingFlag);
    } else {
        E.HintLine[0] = NullMove;
        Set(NoMoveFlag);
    }
}

void Body::Think() {
    // 1. Armed for the engine's own move.
    Set(ThinkingFlag);
    Clear(ThinkingAheadFlag);
    // 2. Nothing happens before the first slice.
    if (!WaitFor(CodeIdle, CodeSlice)) {
        Clear(ThinkingFlag);
        return;
    }
    // 3. The book first.
    RenumberHistory(P);
    bool fromBook = BookLookup(E, Core.Random);
    P.Ply = 0;
    // 4. A book reply, or a search.
    if (fromBook) {
        Set(BookMoveFlag);
    } else {
        Clear(BookMoveFlag);
        IterativeDeepening(Core);
    }
    // 5. Play it unless stopped.
    P.Ply = -1;
    if (Has(ThinkingFlag)) Finish();
}

// The expected reply still fits the game position (moves may have been taken back since
// it was found).
bool Body::HintFits() {
    if (!IsMove(E.HintLine[0])) return false;
    RenumberHistory(P);
    RaisedPly raised(P);
    return MoveFitsPosition(P, E.HintLine[0]) && !LeavesKingInCheck(P, E.HintLine[0]);
}

void Body::ThinkAhead() {
    // 1. Only with an expected reply that can be played.
    if (!HintFits()) return;
    // 2. Armed; a user's move before the first slice is played at once, as after a miss.
    Clear(ThinkingFlag);
    Set(ThinkingAheadFlag);
    for (;;) {
        uint16_t code = Transfer(CodeIdle);
        if (code == CodeSlice) break;
        if (code == CodeStop) {
            Clear(ThinkingAheadFlag);
            return;
        }
        if (code == CodeUserMove) {
            Clear(ThinkingAheadFlag);
            PlayEntered();
            if (WaitFor(CodeWaitThink, CodeThink)) Think();
            return;
        }
    }
    // 3. Search the position after the expected reply.
    RenumberHistory(P);
    PlayRecordedGameMove(P, E.HintLine[0]);
    S.AheadHit = false;
    P.Ply = 0;
    IterativeDeepening(Core);
    P.Ply = -1;
    if (Has(UserMovedFlag)) {
        // 4. A miss: the user's move replaces the expected reply.
        TakeBackGameMove(P, P.History(-1));
        PlayEntered();
        Clear(ThinkingAheadFlag);
        if (WaitFor(CodeWaitThink, CodeThink)) Think();
    } else if (Has(ThinkingFlag)) {
        // 5. A hit, and the search has ended: the engine's move.
        Finish();
    } else if (!S.AheadHit) {
        // 6. Stopped, or the search ended by itself.
        TakeBackGameMove(P, P.History(-1));
    }
    // 7. Thinking ahead is over, whichever way it ended.
    Clear(ThinkingAheadFlag);
}

void Body::Run() {
    for (;;) {
        uint16_t code = Transfer(CodeIdle);
        if (code == CodeThink)
            Think();
        else if (code == CodeThinkAhead)
            ThinkAhead();
        else if (code == CodeUserMove)
            PlayEntered();
    }
}

void Body::SliceCheck(int ply) {
    // 1. The slice goes on.
    const bool used = E.SliceEndMs >= 0 ? MonotonicMs() >= E.SliceEndMs : E.SliceTimer.Expired();
    if (!used) return;
    // 2. Show the game position while the caller has control.
    const bool ahead = Has(ThinkingAheadFlag);
    for (int i = ply - 1; i >= 0; --i) {
        SwapSides();
        UnmakeMove(P, P.History(i));
    }
    P.Ply = -1;
    if (ahead) TakeBackGameMove(P, P.History(-1));
    // 3. Yield.
    uint16_t code = Transfer(CodeSliceUsed);
    // 4. What the caller wants.
    bool hit = false;
    if (code == CodeStop) {
        Clear(ThinkingFlag);
        Clear(ThinkingAheadFlag);
        S.Abort = true;
    } else if (code == CodeUserMove) {
        S.Abort = true;
        Set(UserMovedFlag);
        if (ahead && E.UserMove == P.History(-1)) {
            // The expected reply: keep the search, now for the engine's own move.
            hit = true;
            S.AheadHit = true;
            Clear(UserMovedFlag);
            Clear(ThinkingAheadFlag);
            S.Abort = false;
            P.History(-1) = E.UserMove;
            E.HintLine[0] = NullMove;
            E.HintValue = 0;
            PlayGameMove(P, E.UserMove);
            while (Transfer(CodeWaitThink) != CodeThink) {
            }
            Set(ThinkingFlag);
            if (WaitFor(CodeWaitThink, CodeSlice)) {
                E.BudgetTimer.StartTimer();
            } else {
                Clear(ThinkingFlag);
                S.Abort = true;
            }
        }
    }
    // 5. Back to where the search stood.
    if (ahead && !hit) PlayGameMove(P, P.History(-1));
    for (int i = 0; i < ply; ++i) {
        MakeMove(P, P.History(i));
        SwapSides();
    }
    P.Ply = ply;
}

} // namespace

void EngineBody(void* core) {
    Body(*static_cast<EngineCore*>(core)).Run();
}

void SliceCheck(EngineCore& core, int ply) {
    Body(core).SliceCheck(ply);
}

} // namespace velmor
