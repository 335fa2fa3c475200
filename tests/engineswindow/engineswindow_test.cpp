// The Engines dialog edits the list and the opponent, offers the engines it finds on the
// search path, and its choice reaches the game: the main window then plays a few moves
// against Debian's stockfish, with its search in the working display.
#include "fixture.h"

#include "dialogs/enginesdlg.h"
#include "game/uciplayer.h"
#include "settings/enginelist.h"
#include "settings/ini.h"
#include "settings/settingsfile.h"

#include <QComboBox>
#include <QListWidget>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace velmor {

namespace {

const char* Stockfish = "/usr/games/stockfish";

std::filesystem::path ScratchFolder(const std::string& name) {
    auto folder =
        std::filesystem::path(testing::TempDir()) / (name + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

void Fill(TEnginesDlg& dialog, const char* name, const char* command, const char* options) {
    dialog.NameEdit->setText(QString::fromUtf8(name));
    dialog.CommandEdit->setText(QString::fromUtf8(command));
    dialog.OptionsEdit->setText(QString::fromUtf8(options));
}

TEST(EnginesDialogTest, AddEditRemoveAndChooseTheOpponent) {
    TEngineChoice start;
    start.Engines = {{"Old", "old-engine", "", "", ""}};
    start.Opponent = "Old";
    TEnginesDlg dialog(start, {});
    EXPECT_EQ(dialog.OpponentBox->currentText(), QStringLiteral("Old"));
    EXPECT_FALSE(dialog.SuggestionBox->isEnabled()) << "nothing was found to suggest";

    Fill(dialog, "Fish", "/usr/games/stockfish", "Hash=16");
    dialog.AddBtn->click();
    // A second entry of one name, or one without a command, is not added.
    dialog.AddBtn->click();
    Fill(dialog, "Empty", "", "");
    dialog.AddBtn->click();
    ASSERT_EQ(dialog.EngineList->count(), 2);

    // Renaming the opponent keeps it chosen.
    dialog.EngineList->setCurrentRow(0);
    EXPECT_EQ(dialog.CommandEdit->text(), QStringLiteral("old-engine"));
    dialog.NameEdit->setText(QStringLiteral("Renamed"));
    dialog.EditBtn->click();
    EXPECT_EQ(dialog.Choice().Opponent, "Renamed");
    // Removing it leaves the built-in engine chosen.
    dialog.EngineList->setCurrentRow(0);
    dialog.RemoveBtn->click();
    const TEngineChoice choice = dialog.Choice();
    ASSERT_EQ(choice.Engines.size(), 1u);
    EXPECT_EQ(choice.Engines[0], (TEngineEntry{"Fish", "/usr/games/stockfish", "", "", "Hash=16"}));
    EXPECT_EQ(choice.Opponent, "");
    EXPECT_EQ(dialog.OpponentBox->currentText(), QStringLiteral("Velmor (built-in)"));
    dialog.OpponentBox->setCurrentIndex(1);
    EXPECT_EQ(dialog.Choice().Opponent, "Fish");
}

TEST(EnginesDialogTest, EnginesOnThePathAreSuggested) {
    const auto first = ScratchFolder("velmor-path-a");
    const auto second = ScratchFolder("velmor-path-b");
    auto program = [](const std::filesystem::path& path, bool executable) {
        std::ofstream(path) << "#!/bin/sh\n";
        std::filesystem::permissions(path, executable ? std::filesystem::perms::owner_all
                                                      : std::filesystem::perms::owner_read);
    };
    program(first / "crafty", true);
    program(second / "crafty", true);
    program(second / "stockfish", true);
    program(first / "fruit", false);
    std::filesystem::create_directories(first / "toga2");
    const std::vector<std::string> found =
        FindEnginesOnPath(first.string() + "::" + second.string());
    // In the order of the names, each once, the first folder winning; no plain files or
    // folders.
    EXPECT_EQ(found, (std::vector<std::string>{(second / "stockfish").string(),
                                               (first / "crafty").string()}));

    TEnginesDlg dialog({}, found);
    dialog.SuggestionBox->setCurrentIndex(1);
    emit dialog.SuggestionBox->activated(1);
    EXPECT_EQ(dialog.NameEdit->text(), QStringLiteral("stockfish"));
    EXPECT_EQ(dialog.CommandEdit->text(), QString::fromStdString(found[0]));
    std::filesystem::remove_all(first);
    std::filesystem::remove_all(second);
}

class EnginesWindowTest : public ControlTest {
protected:
    void TearDown() override {
        ControlTest::TearDown();
        SetSettingsFile({});
        std::filesystem::remove(settingsPath);
    }
    std::string settingsPath =
        testing::TempDir() + "velmor-engines-window-" + std::to_string(getpid()) + ".ini";
};

TEST_F(EnginesWindowTest, TheWindowPlaysAgainstStockfish) {
    if (access(Stockfish, X_OK) != 0)
        GTEST_SKIP() << "stockfish is not installed (Debian package stockfish)";
    Open();
    // The choice made in the dialog, as the settings file keeps it.
    SetSettingsFile(settingsPath);
    ClearIniCache();
    form->ModalDialogRunner = [](QDialog& dialog) {
        auto& engines = dynamic_cast<TEnginesDlg&>(dialog);
        Fill(engines, "Stockfish", Stockfish, "Threads=1; Hash=16");
        engines.AddBtn->click();
        engines.OpponentBox->setCurrentIndex(1);
        return int(QDialog::Accepted);
    };
    form->Engines1Click();
    EXPECT_EQ(LoadEngineChoice().Opponent, "Stockfish");
    SettingsRecord.TimeLimitType = 2;
    SettingsRecord.SecsPerTurn = 1;
    SettingsRecord.ShowWorking = true;
    form->PlayWhite1Click();
    const char* moves[] = {"e4", "Nf3", "Nc3"};
    for (int i = 0; i < 3; ++i) {
        const int plies = 2 * i + 2;
        // A move the user may still make in whatever position stockfish has left.
        std::string move = moves[i];
        MovePattern pattern;
        if (!form->Model().ParseMoveText(move, pattern)) move = "a3";
        ASSERT_TRUE(form->EnterMove(move)) << move;
        EXPECT_FALSE(form->Model().Thinker().BuiltIn());
        form->ClockCommands().UpdateTimeStatus();
        EXPECT_EQ(form->Status().SearchLabel->text(), QStringLiteral("Thinking..."));
        ASSERT_TRUE(IdleUntil([&] { return form->Model().Record().EndPly == plies; }, 2000000))
            << move;
    }
    EXPECT_TRUE(boxes.Shown.empty()) << LastBox();
    EXPECT_EQ(form->Model().Thinker().Name(), "Stockfish");
    EXPECT_TRUE(form->Model().Thinker().Working().Depth > 0);
    EXPECT_FALSE(form->Model().GameOver());
}

} // namespace

} // namespace velmor
