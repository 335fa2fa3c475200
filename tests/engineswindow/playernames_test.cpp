// The name another program tells with "id name" is the name of the side it plays: on the
// board's player labels and in the White/Black tags of the saved game, the user's side
// keeping its own.
#include "fixture.h"

#include "board/chessboard.h"
#include "dialogs/enginesdlg.h"
#include "settings/enginelist.h"
#include "settings/ini.h"
#include "settings/settingsfile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace velmor {

namespace {

// Drives the window with a scripted UCI engine as opponent and checks which names end up on the
// board labels and in the saved PGN text. Each test opens the window, picks the engine through the
// engines dialog, starts play and idles until the engine has moved; only then does it read names.
// The settings and game files are shared by the helpers and removed at teardown.
class PlayerNamesTest : public ControlTest {
protected:
    void TearDown() override {
        ControlTest::TearDown();
        SetSettingsFile({});
        std::filesystem::remove(settingsPath);
        // Removing a file that does not exist is no error, so a test that never saves can end here
        // too.
        std::filesystem::remove(gamePath);
    }
    // The scripted engine as the opponent, under the name the user gave it in the list.
    void ChooseScriptedEngine() {
        SetSettingsFile(settingsPath);
        ClearIniCache();
        // Set before Engines1Click, which opens the dialog this answers; the reference cast throws
        // if a different dialog turns up.
        form->ModalDialogRunner = [](QDialog& dialog) {
            auto& engines = dynamic_cast<TEnginesDlg&>(dialog);
            engines.NameEdit->setText("My engine");
            engines.CommandEdit->setText(FAKE_UCI_ENGINE);
            engines.AddBtn->click();
            engines.OpponentBox->setCurrentIndex(1);
            return int(QDialog::Accepted);
        };
        form->Engines1Click();
    }
    std::string Label(uint8_t colour) {
        auto& board = dynamic_cast<TChessBoard&>(form->BoardView());
        return (colour == White ? board.WhiteLabel : board.BlackLabel)->text().toStdString();
    }
    // A failed save is recorded but does not stop the test; with no file to read the result is
    // empty, and the tag searches then fail as well.
    std::string SavedGame() {
        EXPECT_TRUE(form->FileCommands().SaveGame(gamePath));
        std::ifstream in(gamePath);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The process id keeps test runs at the same time from sharing files.
    std::string settingsPath =
        testing::TempDir() + "velmor-player-names-" + std::to_string(getpid()) + ".ini";
    std::string gamePath =
        testing::TempDir() + "velmor-player-names-" + std::to_string(getpid()) + ".pgn";
};

TEST_F(PlayerNamesTest, TheEnginesOwnNameNamesItsSide) {
    struct Case {
        const char* What;
        bool UserPlaysWhite;
    } cases[] = {{"the engine plays Black", true}, {"the engine plays White", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Open();
        ChooseScriptedEngine();
        const uint8_t engineSide = c.UserPlaysWhite ? Black : White;
        // Flipping the lowest bit gives the other side, which relies on White and Black differing
        // in that bit alone.
        const uint8_t userSide = engineSide ^ 1;
        if (c.UserPlaysWhite) {
            form->PlayWhite1Click();
            ASSERT_TRUE(form->EnterMove("e4"));
        } else {
            form->PlayBlack1Click();
        }
        // With the user as White the record needs two plies, e4 and the reply; with the engine as
        // White its opening move makes one.
        ASSERT_TRUE(IdleUntil(
            [&] { return form->Model().Record().EndPly == (c.UserPlaysWhite ? 2 : 1); }, 2000000));
        EXPECT_TRUE(boxes.Shown.empty()) << LastBox();
        // The scripted engine says "id name Fake play"; the list's name is only the user's.
        EXPECT_EQ(Label(engineSide), ColourName(engineSide) + ": Fake play");
        EXPECT_EQ(Label(userSide), ColourName(userSide) + ": ?");
        const std::string saved = SavedGame();
        const std::string engineTag =
            engineSide == White ? "[White \"Fake play\"]" : "[Black \"Fake play\"]";
        const std::string userTag = userSide == White ? "[White \"?\"]" : "[Black \"?\"]";
        EXPECT_NE(saved.find(engineTag), std::string::npos) << saved;
        EXPECT_NE(saved.find(userTag), std::string::npos) << saved;
        // The next pass saves to the same path, so it must not find this pass's text there.
        std::filesystem::remove(gamePath);
    }
}

TEST_F(PlayerNamesTest, ANameTheUserGaveTheSideStays) {
    Open();
    ChooseScriptedEngine();
    form->PlayWhite1Click();
    form->Model().Info()[giBlack] = "Kasparov";
    // Both names are passed together, so White's is handed back as it stands.
    form->SetPlayerNames(form->Model().Info()[giWhite], "Kasparov");
    ASSERT_TRUE(form->EnterMove("e4"));
    // Waiting for the reply means the engine has played before the names are checked.
    ASSERT_TRUE(IdleUntil([&] { return form->Model().Record().EndPly == 2; }, 2000000));
    EXPECT_EQ(Label(Black), ColourName(Black) + ": Kasparov");
    EXPECT_EQ(form->Model().Info()[giBlack], "Kasparov");
}

} // namespace

} // namespace velmor
