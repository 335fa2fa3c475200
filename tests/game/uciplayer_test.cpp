// The game model against another program's engine: a scripted UCI engine plays the
// computer's side through the recording path, is given the position and the clock the time
// control sets, is hurried by Stop, and when it ends, hangs, stays silent or plays an illegal
// move the user is told and the built-in engine takes over with the game intact. The program
// never outlives its player.
#include "modelfixture.h"

#include "game/uciplayer.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <unistd.h>

namespace velmor {

namespace {

// The lines the scripted engine was sent; its process id comes first.
std::vector<std::string> LogLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string FirstLineStarting(const std::vector<std::string>& lines, const std::string& prefix) {
    for (const std::string& line : lines)
        if (line.starts_with(prefix)) return line;
    return {};
}

class UciPlayerTest : public ModelTest {
protected:
    // The scripted engine in a mode, with short time limits.
    std::shared_ptr<TUciPlayer> Scripted(const std::string& mode) {
        TUciEngineSetup setup;
        setup.Command = {FAKE_UCI_ENGINE, mode, log};
        setup.HandshakeMs = 400;
        setup.GraceMs = 300;
        return std::make_shared<TUciPlayer>(setup);
    }
    // Until the record holds the plies, or something went wrong.
    bool IdleUntilPlies(int plies) {
        return IdleUntil([&] { return model.Record().EndPly >= plies || !heard.Errors.empty(); },
                         100000);
    }

    std::string log = testing::TempDir() + "velmor-fake-uci-" + std::to_string(getpid());
};

TEST_F(UciPlayerTest, TheEnginesMoveIsRecordedWithItsValueAndWorkings) {
    model.SetPlayer(Black, Scripted("play"));
    ASSERT_TRUE(model.SetGamePlay(plPlayWhite));
    Enter("e4");
    EXPECT_FALSE(model.Thinker().BuiltIn());
    EXPECT_EQ(model.EngineState(), esThinking);
    const std::string expected = CoordinateText(model.LegalMoves()[0]);
    ASSERT_TRUE(IdleUntilPlies(2));
    EXPECT_TRUE(heard.Errors.empty());

    const TMoveInfo& reply = model.Record().GameEntries[1].Move;
    EXPECT_EQ(CoordinateText(reply), expected);
    EXPECT_EQ(reply.Value, 42 * 256 / 100) << "the engine's score, in 1/256 pawn";
    EXPECT_EQ(heard.NewMoves, 2);
    EXPECT_FALSE(model.ComputersTurn());
    const TSearchWorking working = model.Thinker().Working();
    EXPECT_EQ(working.Depth, 3);
    EXPECT_EQ(working.Nodes, 1234);
    EXPECT_EQ(working.Line, std::vector<std::string>{expected});
    const std::vector<std::string> sent = LogLines(log);
    EXPECT_EQ(FirstLineStarting(sent, "position"), "position startpos moves e2e4");
    // A hint is the built-in engine's, whoever plays the computer's side.
    ASSERT_TRUE(model.Hint());
    EXPECT_TRUE(model.Thinker().BuiltIn());
}

TEST_F(UciPlayerTest, TheEngineIsGivenThePositionAndTheClockOfTheTimeControl) {
    struct Case {
        int TimeLimitType;
        int Value; // the minutes or seconds of the control
        std::optional<int> MoveTicks;
        const char* StartFEN;
        const char* Go;
    } cases[] = {
        {0, 0, std::nullopt, nullptr, "go depth 1"},
        {1, 5, std::nullopt, nullptr, "go wtime 300000 btime 300000 winc 0 binc 0"},
        // Three seconds a move are 54 ticks.
        {2, 3, std::nullopt, nullptr, "go movetime 2967"},
        {0, 0, 9, nullptr, "go movetime 494"},
        {0, 0, std::nullopt, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "go depth 1"},
    };
    for (const Case& c : cases) {
        settings.TimeLimitType = c.TimeLimitType;
        settings.MinsPerGame = c.Value;
        settings.SecsPerTurn = c.Value;
        model.SetMoveTime(c.MoveTicks);
        if (c.StartFEN)
            StartFrom(c.StartFEN);
        else
            StartFrom("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        model.SetPlayer(White, Scripted("play"));
        heard.Errors.clear();
        ASSERT_TRUE(model.SetGamePlay(plPlayBlack));
        ASSERT_TRUE(IdleUntilPlies(model.Record().FirstPly + 1)) << c.Go;
        EXPECT_TRUE(heard.Errors.empty()) << c.Go;
        model.SetPlayer(White, nullptr);
        const std::vector<std::string> sent = LogLines(log);
        EXPECT_EQ(FirstLineStarting(sent, "go"), c.Go);
        EXPECT_EQ(FirstLineStarting(sent, "position"),
                  c.StartFEN ? std::string("position fen ") + c.StartFEN : "position startpos")
            << c.Go;
    }
}

TEST_F(UciPlayerTest, StopMakesTheEnginePlayAtOnce) {
    model.SetPlayer(Black, Scripted("waitstop"));
    model.SetGamePlay(plPlayWhite);
    Enter("e4");
    for (int i = 0; i < 20; ++i) model.Idle(5);
    EXPECT_EQ(model.Record().EndPly, 1) << "the engine waits to be told";
    model.Stop();
    ASSERT_TRUE(IdleUntilPlies(2));
    EXPECT_TRUE(heard.Errors.empty());
    EXPECT_FALSE(model.Thinker().BuiltIn());
}

TEST_F(UciPlayerTest, AFailingEngineIsToldAndTheBuiltInEngineTakesOver) {
    struct Case {
        const char* Mode;
        int Message;
        // The engine's moves before it fails.
        int Replies;
    } cases[] = {
        {"crash:2", 1063, 1},     {"noready", 1062, 0}, {"silent", 1062, 0},
        {"illegal", 1064, 0},     {"hang", 1062, 0},    {"/nonexistent", 1061, 0},
        {"forkcrash:2", 1063, 1},
    };
    const char* userMoves[] = {"e4", "d4"};
    for (const Case& c : cases) {
        StartFrom("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        heard.Errors.clear();
        heard.ErrorTexts.clear();
        std::shared_ptr<TUciPlayer> player;
        if (std::string(c.Mode).starts_with("/")) {
            TUciEngineSetup setup;
            setup.Command = {c.Mode};
            player = std::make_shared<TUciPlayer>(setup);
        } else {
            player = Scripted(c.Mode);
        }
        model.SetPlayer(Black, player);
        ASSERT_TRUE(model.SetGamePlay(plPlayWhite));
        for (int i = 0; i <= c.Replies; ++i) {
            Enter(userMoves[i]);
            ASSERT_TRUE(IdleUntilPlies(2 * i + 2)) << c.Mode;
        }
        ASSERT_EQ(heard.Errors, std::vector<int>{c.Message}) << c.Mode;
        EXPECT_FALSE(heard.ErrorTexts[0].empty()) << "the message names the engine";
        // The game goes on as it stood, the built-in engine playing the computer's side.
        EXPECT_TRUE(model.PlayerOf(Black).BuiltIn()) << c.Mode;
        EXPECT_EQ(model.GameMode(), gmPlay) << c.Mode;
        const int plies = 2 * c.Replies + 1;
        ASSERT_GE(model.Record().EndPly, plies) << c.Mode;
        EXPECT_EQ(model.Record().GameEntries[2 * c.Replies].Move.ToRank, 4) << c.Mode;
        ASSERT_TRUE(IdleUntil([&] { return model.Record().EndPly == plies + 1; })) << c.Mode;
        EXPECT_EQ(heard.Errors.size(), 1u) << c.Mode;
    }
}

TEST_F(UciPlayerTest, TheProgramEndsWithItsPlayer) {
    // One that quits when asked, and one that must be killed.
    for (const char* mode : {"play", "hang"}) {
        StartFrom("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        std::remove(log.c_str());
        model.SetPlayer(Black, Scripted(mode));
        model.SetGamePlay(plPlayWhite);
        Enter("e4");
        ASSERT_TRUE(IdleUntil([&] { return !FirstLineStarting(LogLines(log), "go").empty(); }))
            << mode;
        const pid_t pid = std::stoi(LogLines(log)[0]);
        EXPECT_EQ(kill(pid, 0), 0) << mode;
        // The model lets go of the player, which held the last reference.
        model.SetPlayer(Black, nullptr);
        EXPECT_EQ(kill(pid, 0), -1) << mode;
        EXPECT_EQ(errno, ESRCH) << mode << ": the program was reaped";
    }
}

} // namespace

} // namespace velmor
