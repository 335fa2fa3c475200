// The best lines of a search in the working display: another program's numbered lines as it
// sends them, and the built-in engine's analysis with as many lines as the Lines box asks
// for, each row named for screen readers.
#include "fixture.h"

#include "dialogs/enginesdlg.h"
#include "game/analysisrecord.h"
#include "settings/ini.h"
#include "settings/settingsfile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace velmor {
namespace {

class AnalysisLinesTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // The window waits for the engine's words with the event loop running, which would
        // bring up the tip of the day.
        SettingsRecord.ShowTips = false;
    }
    void TearDown() override {
        ControlTest::TearDown();
        SetSettingsFile({});
        std::filesystem::remove(settingsPath);
    }
    TAnalysisLines& Lines() { return *form->Status().AnalysisLines; }
    // The scripted engine as the opponent, in a mode, keeping its log.
    void ChooseScriptedEngine(const std::string& arguments) {
        SetSettingsFile(settingsPath);
        ClearIniCache();
        form->ModalDialogRunner = [arguments](QDialog& dialog) {
            auto* found = dynamic_cast<TEnginesDlg*>(&dialog);
            if (!found) {
                ADD_FAILURE() << "a dialog opened: " << dialog.metaObject()->className();
                return int(QDialog::Rejected);
            }
            TEnginesDlg& engines = *found;
            engines.NameEdit->setText("Lines");
            engines.CommandEdit->setText(FAKE_UCI_ENGINE);
            engines.ArgumentsEdit->setText(QString::fromStdString(arguments));
            engines.AddBtn->click();
            engines.OpponentBox->setCurrentIndex(1);
            return int(QDialog::Accepted);
        };
        form->Engines1Click();
    }
    std::vector<std::string> Rows(int role = Qt::DisplayRole) {
        std::vector<std::string> rows;
        for (int i = 0; i < Lines().count(); ++i)
            rows.push_back(Lines().item(i)->data(role).toString().toStdString());
        return rows;
    }

    std::string settingsPath =
        testing::TempDir() + "velmor-analysis-lines-" + std::to_string(getpid()) + ".ini";
};

TEST_F(AnalysisLinesTest, AnotherProgramsNumberedLinesAreShownWhileItSearches) {
    Open();
    form->show();
    // The scripted engine sends three lines and moves only when told to stop.
    ChooseScriptedEngine("lines");
    form->PlayWhite1Click();
    ASSERT_TRUE(form->EnterMove("e4"));
    ASSERT_TRUE(IdleUntil([&] { return Lines().count() == 3; }, 2000000));
    EXPECT_TRUE(Lines().isVisible());
    EXPECT_FALSE(form->Status().BestLineLabel->isVisible());
    // Black's first legal moves, their values turned to White's side.
    const std::vector<std::string> rows = Rows();
    EXPECT_EQ(rows[0].substr(0, 11), "1. -0.60 (5") << rows[0];
    EXPECT_EQ(rows[1].substr(0, 11), "2. -0.10 (5") << rows[1];
    EXPECT_EQ(rows[2].substr(0, 11), "3. +0.40 (5") << rows[2];
    const std::vector<std::string> spoken = Rows(Qt::AccessibleTextRole);
    EXPECT_EQ(spoken[1].rfind("Line 2: -0.10, depth 5: ", 0), 0u) << spoken[1];
    // The program's coordinates are written in the notation chosen.
    for (const std::string& row : rows) EXPECT_EQ(row.find("d7d"), std::string::npos) << row;
    // Its move ends the search, and the lines go.
    form->Stop1Click();
    ASSERT_TRUE(IdleUntil([&] { return form->Model().Record().EndPly == 2; }, 2000000));
    IdleUntil([] { return false; }, 5);
    EXPECT_FALSE(Lines().isVisible());
    EXPECT_TRUE(form->Status().BestLineLabel->isVisible());
}

TEST_F(AnalysisLinesTest, TheProgramChosenAnalysesUntilStoppedAndPlaysNothing) {
    const std::string log = settingsPath + ".log";
    Open();
    form->show();
    ChooseScriptedEngine("lines " + log);
    form->Status().LinesBox->setValue(3);
    form->Analyse1Click();
    ASSERT_TRUE(IdleUntil([&] { return Lines().count() == 3; }, 2000000));
    EXPECT_EQ(Rows()[0].substr(0, 11), "1. +0.60 (5") << Rows()[0];
    form->Stop1Click();
    IdleUntil([] { return false; }, 20);
    EXPECT_EQ(form->Model().Record().EndPly, form->Model().Record().FirstPly)
        << "an analysis plays no move";
    EXPECT_NE(form->Model().GameMode(), gmAnalyse);
    // The program hears the stop in its own time.
    const auto said = [&log] {
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    for (int wait = 0; wait < 200 && said().find("\nstop") == std::string::npos; ++wait)
        QTest::qWait(10);
    EXPECT_NE(said().find("setoption name MultiPV value 3\nposition startpos\ngo infinite\nstop"),
              std::string::npos)
        << said();
    std::filesystem::remove(log);
}

TEST_F(AnalysisLinesTest, AnotherProgramsLinesAreShownBestFirstAndTheFirstIsTheBest) {
    Open();
    form->show();
    // The program's second line is its best: it is shown first, numbered 1, and a click on
    // it plays that line.
    ChooseScriptedEngine("unordered");
    form->Status().LinesBox->setValue(3);
    form->Analyse1Click();
    ASSERT_TRUE(IdleUntil([&] { return Lines().count() == 3; }, 2000000));
    const std::vector<std::string> rows = Rows();
    EXPECT_EQ(rows[0].substr(0, 11), "1. +0.60 (5") << rows[0];
    EXPECT_EQ(rows[1].substr(0, 11), "2. +0.10 (5") << rows[1];
    EXPECT_EQ(rows[2].substr(0, 11), "3. -0.40 (5") << rows[2];
    EXPECT_EQ(Rows(Qt::AccessibleTextRole)[0].rfind("Line 1: +0.60, depth 5: ", 0), 0u);
    const std::string best = rows[0].substr(rows[0].find(") ") + 2);
    QTest::mouseClick(Lines().viewport(), Qt::LeftButton, {},
                      Lines().visualItemRect(Lines().item(0)).center());
    const GameRecord& game = form->Model().Record();
    ASSERT_EQ(game.GameEntries.size(), 1u);
    EXPECT_EQ(LineMoveTexts(form->Model(), {CoordinateText(game.GameEntries[0].Move)}),
              std::vector<std::string>{best});
    form->Stop1Click();
    IdleUntil([] { return false; }, 20);
}

TEST_F(AnalysisLinesTest, TheBuiltInEnginesLinesAreBestFirstWheneverTheyAreShown) {
    Open();
    form->show();
    // The lines deepen side by side; here a later line scores above the first at times.
    StartFrom("r3k2r/p1ppqpb1/bn2pnp1/3PN3/Pp2P3/2N2Q1p/1PPBBPPP/R3K2R b KQkq a3 0 1");
    form->Status().LinesBox->setValue(3);
    form->Analyse1Click();
    // Black to move: the lower the value from White's side, the better the line.
    std::string unordered;
    int shallowest = 0;
    IdleUntil(
        [&] {
            const std::vector<std::string> rows = Rows();
            std::vector<std::pair<int, double>> lines;
            for (size_t i = 0; i < rows.size(); ++i) {
                const std::string& row = rows[i];
                const size_t open = row.find(" (");
                if (row.rfind(std::to_string(i + 1) + ". ", 0) != 0 || open == std::string::npos)
                    unordered = "numbered out of turn: " + row;
                else if (row.find('#') == std::string::npos)
                    lines.emplace_back(std::atoi(row.c_str() + open + 2),
                                       std::atof(row.c_str() + row.find(". ") + 2));
            }
            for (size_t i = 1; i < lines.size(); ++i)
                if (lines[i].first == lines[i - 1].first && lines[i].second < lines[i - 1].second)
                    for (const std::string& row : rows) unordered += row + "\n";
            shallowest = 0;
            if (lines.size() == 3)
                shallowest = std::min({lines[0].first, lines[1].first, lines[2].first});
            return !unordered.empty() || shallowest >= 5;
        },
        20000000);
    EXPECT_EQ(unordered, "");
    EXPECT_GE(shallowest, 5);
    form->Stop1Click();
}

TEST_F(AnalysisLinesTest, TheAnalysisShowsAsManyLinesAsTheBoxAsksFor) {
    Open();
    form->show();
    form->Status().LinesBox->setValue(3);
    EXPECT_EQ(SettingsRecord.AnalysisLines, 3);
    form->Analyse1Click();
    ASSERT_TRUE(IdleUntil([&] { return Lines().count() == 3; }, 200000));
    // Different first moves, in the program's notation.
    const std::vector<std::string> rows = Rows();
    EXPECT_NE(rows[0].substr(rows[0].find(')')), rows[1].substr(rows[1].find(')')));
    EXPECT_EQ(rows[0].find("e2e4"), std::string::npos) << rows[0];
    // A click plays the line into the game; the next, another line, is a variation of it.
    // The position stays, and the analysis goes on.
    const std::string first = Rows()[0];
    QTest::mouseClick(Lines().viewport(), Qt::LeftButton, {},
                      Lines().visualItemRect(Lines().item(0)).center());
    const GameRecord& game = form->Model().Record();
    ASSERT_GE(game.EndPly - game.FirstPly, 1) << first;
    EXPECT_EQ(form->Model().Record().CurrentPly, game.FirstPly - 1);
    EXPECT_EQ(form->Model().GameMode(), gmAnalyse);
    EXPECT_TRUE(form->Model().GameModified());
    ASSERT_TRUE(IdleUntil([&] { return Lines().count() == 3; }, 200000));
    QTest::mouseClick(Lines().viewport(), Qt::LeftButton, {},
                      Lines().visualItemRect(Lines().item(2)).center());
    ASSERT_FALSE(game.GameEntries.empty());
    EXPECT_EQ(game.GameEntries[0].Variations.size(), 1u);
    // Fewer lines start the analysis again with as many.
    form->Status().LinesBox->setValue(2);
    ASSERT_TRUE(IdleUntil([&] { return Lines().count() == 2; }, 200000));
    form->Stop1Click();
    IdleUntil([] { return false; }, 5);
    EXPECT_FALSE(Lines().isVisible());
}

} // namespace
} // namespace velmor
