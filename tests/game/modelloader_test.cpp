// The game model as the loader of game files: moves and comments through the recording
// path, the tags held by the model, the loading modes with their pauses, libraries held in
// memory and picked from, and a game written and read back.
#include "../gamefiles/loadedgame.h"
#include "game/gamelibrary.h"
#include "game/modelloader.h"
#include "game/modelsaving.h"
#include "gamefiles/pgn.h"
#include "modelfixture.h"
#include "notation/movetext.h"

#include <filesystem>
#include <fstream>

namespace velmor {
namespace {

std::string Fixture(const std::string& name) {
    const char* data = std::getenv("VELMOR_TEST_DATA");
    return std::string(data ? data : "tests/data") + "/" + name;
}

// Counts the pauses and can stop the replay in the middle, as the window's Stop does.
struct TPausingHost : TLoadHost {
    explicit TPausingHost(TGameModel& m) : model(m) {}
    void Pause(int ms) override {
        pauses.push_back(ms);
        if (static_cast<int>(pauses.size()) == stopAfter) model.Stop();
    }
    void ShowComment(const std::string& text) override { shown = text; }
    void Clocks(double white, double black) override {
        whiteTime = white;
        blackTime = black;
    }
    void Rotated(bool value) override { rotated = value; }

    TGameModel& model;
    std::vector<int> pauses;
    int stopAfter = -1;
    std::string shown;
    double whiteTime = -1;
    double blackTime = -1;
    bool rotated = false;
};

class ModelLoaderTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The annotated game opens with an escape line, which the reader choice does not
        // take for PGN: the copy starts at its first tag.
        std::ifstream in(Fixture("annotated.pgn"));
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        annotated = TempFile("annotated.pgn");
        std::ofstream(annotated) << all.substr(all.find("[Event"));
    }

    // Opens the file and loads game `index` into the model; the load is finished as the
    // window finishes it.
    bool LoadFile(const std::string& path, size_t index = 0) {
        if (library.Open(path) != loLoaded) return false;
        TModelLoader loader(model, &host);
        if (!library.Load(index, loader)) return false;
        loader.FinishLoad();
        settingsRead = loader.SettingsRead();
        return loader.Started();
    }

    // The moves of the record in standard algebraic, blank-separated.
    std::string Moves() const {
        std::string moves;
        const GameRecord& record = model.Record();
        for (int ply = record.FirstPly; ply < record.EndPly; ++ply)
            moves += (moves.empty() ? "" : " ") + PlyText(record, nmStandard, ply);
        return moves;
    }

    std::string TempFile(const std::string& name) {
        const auto path = std::filesystem::temp_directory_path() /
                          ("velmor-loader-" + std::to_string(getpid()) + "-" + name);
        made.push_back(path);
        return path.string();
    }
    void TearDown() override {
        for (const auto& path : made) std::filesystem::remove(path);
    }

    std::string annotated;
    TPausingHost host{model};
    TGameLibrary library;
    std::vector<std::filesystem::path> made;
    // Whether the last load brought settings of its own.
    bool settingsRead = false;
};

TEST_F(ModelLoaderTest, PgnMovesCommentsAndTagsEnterThroughTheModel) {
    settings.OpenToEnd = true;
    settings.FastOpen = true;
    ASSERT_TRUE(LoadFile(annotated));
    const GameRecord& record = model.Record();
    EXPECT_EQ(Moves(), "e4 e5 Nf3 Nc6 Bc4 Bc5 c3");
    ASSERT_EQ(record.GameEntries.size(), 7u);
    EXPECT_EQ(record.GameEntries[2].Comment, "A brace comment that runs on over three lines");
    EXPECT_EQ(record.GameEntries[3].Comment, "the rest of this line is a comment");
    EXPECT_EQ(record.GameEntries[5].Comment, "short");
    EXPECT_EQ(record.CurrentPly, 6);
    EXPECT_EQ(model.Info()[giSite], "Here");
    EXPECT_EQ(model.Info()[giWhite], "W");
    EXPECT_FALSE(model.GameModified());
    EXPECT_EQ(model.GameMode(), gmStopped);
    // A new game forgets the information of the game before.
    model.Restart(0);
    EXPECT_EQ(model.Info()[giSite], "");
}

TEST_F(ModelLoaderTest, ResultsAndMateEndTheGame) {
    settings.OpenToEnd = true;
    settings.FastOpen = true;
    ASSERT_TRUE(LoadFile(Fixture("library.pgn"), 0));
    // "1-0" with Black to move is Black's resignation.
    ASSERT_EQ(model.Record().GameEntries.size(), 22u);
    EXPECT_TRUE(IsResignationEntry(model.Record().GameEntries.back().Move));
    EXPECT_TRUE(model.GameOver());
    ASSERT_TRUE(LoadFile(Fixture("library.pgn"), 2));
    EXPECT_EQ(Moves(), "e4 e5 Bc4 Nc6 Qh5 Nf6 Qxf7#");
    EXPECT_TRUE(model.GameOver());
    EXPECT_EQ(model.Info()[giBlack], "Dane");
}

TEST_F(ModelLoaderTest, LoadingModesFollowTheSettings) {
    struct Case {
        bool OpenToEnd;
        bool FastOpen;
        int StopAfter;
        int CurrentPly;
        size_t Pauses;
    };
    // Silent loads are shown at their start; a replay pauses after every move until it is
    // stopped, and then finishes without pauses.
    const Case cases[] = {
        {false, false, -1, -1, 0},
        {true, true, -1, 6, 0},
        {true, false, -1, 6, 7},
        {true, false, 3, 6, 3},
    };
    settings.MoveDelay = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.OpenToEnd << c.FastOpen << c.StopAfter);
        settings.OpenToEnd = c.OpenToEnd;
        settings.FastOpen = c.FastOpen;
        host.pauses.clear();
        host.stopAfter = c.StopAfter;
        ASSERT_TRUE(LoadFile(annotated));
        EXPECT_EQ(model.Record().CurrentPly, c.CurrentPly);
        EXPECT_EQ(model.Record().EndPly, 7);
        EXPECT_EQ(host.pauses.size(), c.Pauses);
        if (!host.pauses.empty()) {
            EXPECT_EQ(host.pauses.front(), 1000);
        }
        EXPECT_EQ(model.GameMode(), gmStopped);
    }
}

TEST_F(ModelLoaderTest, AnyGameOfALibraryLoadsAsTheReaderAloneReadsIt) {
    settings.OpenToEnd = true;
    settings.FastOpen = true;
    ASSERT_EQ(library.Open(Fixture("library.pgn")), loLoaded);
    ASSERT_EQ(library.GameCount(), 3u);
    for (size_t index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        TLoadedGame plain;
        GameText text;
        ASSERT_TRUE(text.OpenRead(Fixture("library.pgn")));
        ASSERT_TRUE(LoadPGN(text, index, plain));
        ASSERT_TRUE(LoadFile(Fixture("library.pgn"), index));
        ASSERT_EQ(model.Record().GameEntries.size(), plain.Record().GameEntries.size());
        for (size_t i = 0; i < plain.Record().GameEntries.size(); ++i) {
            const int ply = plain.Record().FirstPly + static_cast<int>(i);
            EXPECT_EQ(PlyText(model.Record(), nmStandard, ply),
                      PlyText(plain.Record(), nmStandard, ply));
            EXPECT_EQ(model.Record().GameEntries[i].Comment, plain.Record().GameEntries[i].Comment);
        }
        EXPECT_EQ(model.Record().GameComment, plain.Record().GameComment);
        EXPECT_EQ(model.Record().FirstPly, plain.Record().FirstPly);
        EXPECT_EQ(model.Info().Texts, plain.Info().Texts);
    }
    TModelLoader past(model);
    EXPECT_FALSE(library.Load(3, past));
}

TEST_F(ModelLoaderTest, AHeldLibraryIsNotReadAgain) {
    const std::string path = TempFile("held.fen");
    std::ofstream(path) << "4k3/8/8/8/8/8/8/4K3 w - - 0 1\n8/8/8/8/8/8/8/K6k b - - 0 1\n";
    ASSERT_EQ(library.Open(path), loLoaded);
    ASSERT_EQ(library.GameCount(), 2u);
    std::ofstream(path) << "4k3/8/8/8/8/8/8/4K3 w - - 0 1\n";
    ASSERT_EQ(library.Open(path), loLoaded);
    EXPECT_EQ(library.GameCount(), 2u);
    library.Close();
    ASSERT_EQ(library.Open(path), loLoaded);
    EXPECT_EQ(library.GameCount(), 1u);
}

TEST_F(ModelLoaderTest, ANativeGameReadsBackWithEverythingItKeeps) {
    settings.OpenToEnd = true;
    settings.FastOpen = true;
    // A set-up start with Black to move, a commented move, the information and the clocks.
    StartFrom("4k3/8/4K3/4P3/8/8/8/8 b - - 0 30");
    model.SetCurrentComment("Before the moves.");
    Enter("Kf8");
    model.SetCurrentComment("First {move}.");
    Enter("Kd7");
    Enter("Kf7");
    model.Info()[giEvent] = "Study";
    model.Info()[giWhiteELO] = "2100";
    // The strength settings travel with the game.
    settings.StoreStrength = true;
    settings.SearchDepth = 5;
    const std::string path = TempFile("game.vmr");
    GameText text;
    text.BeginWrite(path);
    WriteGame(text, model, WriterOfExtension(".vmr"), {0.25, 0.125, true});
    ASSERT_TRUE(text.EndWrite());

    model.Restart(0);
    model.InitGame(nullptr, nullptr);
    settings.SearchDepth = 1;
    GameSettingsActive = false;
    ASSERT_TRUE(LoadFile(path));
    EXPECT_EQ(settings.SearchDepth, 5);
    EXPECT_TRUE(settingsRead);
    EXPECT_FALSE(GameSettingsActive) << "the window's record is not the model's";
    EXPECT_EQ(Moves(), "Kf8 Kd7 Kf7");
    EXPECT_EQ(model.Record().FirstPly, 59);
    EXPECT_FALSE(model.StartIsStandard());
    EXPECT_EQ(model.Record().GameComment, "Before the moves.");
    EXPECT_EQ(model.Record().GameEntries[0].Comment, "First {move}.");
    EXPECT_EQ(model.Info()[giEvent], "Study");
    EXPECT_EQ(model.Info()[giWhiteELO], "2100");
    EXPECT_DOUBLE_EQ(host.whiteTime, 0.25);
    EXPECT_DOUBLE_EQ(host.blackTime, 0.125);
    EXPECT_TRUE(host.rotated);
}

TEST_F(ModelLoaderTest, BadFilesAreReportedAndLeaveTheGame) {
    Enter("e4");
    const std::string unknown = TempFile("notes.txt");
    std::ofstream(unknown) << "just some notes\n";
    EXPECT_EQ(library.Open(unknown), loUnknown);
    EXPECT_EQ(library.Open(TempFile("absent.pgn")), loNotFound);
    EXPECT_EQ(model.Record().EndPly, 1);
    // A bad move ends the moves read; the ones before it stay.
    const std::string bad = TempFile("bad.pgn");
    std::ofstream(bad) << "[Event \"x\"]\n[Site \"y\"]\n\n1. e4 e5 2. Ke3 Nc6 *\n";
    settings.OpenToEnd = true;
    settings.FastOpen = true;
    ASSERT_TRUE(LoadFile(bad));
    EXPECT_EQ(Moves(), "e4 e5");
    EXPECT_EQ(heard.Errors.back(), 1014);
}

} // namespace
} // namespace velmor
