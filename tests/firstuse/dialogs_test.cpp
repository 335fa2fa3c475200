// The small dialogs as the window opens them: the about box names folders that are there,
// the game information dialog fits its title and a long opening, and the help window's
// title and Escape key.
#include "dialogs/infodlg.h"
#include "help/aboutbox.h"
#include "help/helpwindow.h"
#include "platform/paths.h"
#include "tests/window/fixture.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>

namespace velmor {
namespace {

class DialogsTest : public ControlTest {
protected:
    // Shows the dialog the command opens, lets it lay itself out and hands it to `look`.
    template <typename Dialog, typename Look> void Opened(Look look) {
        form->ModalDialogRunner = [look](QDialog& dialog) {
            auto* shown = dynamic_cast<Dialog*>(&dialog);
            if (!shown) return int(QDialog::Rejected);
            dialog.show();
            QCoreApplication::processEvents();
            look(*shown);
            return int(QDialog::Rejected);
        };
    }
};

TEST_F(DialogsTest, TheAboutBoxNamesOnlyFoldersThatExist) {
    // The installed data folder of a build that was never installed is not there.
    SetAssociatedFolderForTesting("/nonexistent/share/velmor");
    Open();
    QStringList folders;
    Opened<TAboutBox>([&](TAboutBox& box) {
        static const QRegularExpression folder(QStringLiteral("folder: ([^<]*)"));
        for (auto match = folder.globalMatch(box.TextLabel->text()); match.hasNext();)
            folders << match.next().captured(1);
    });
    form->HelpCommands().About();
    SetAssociatedFolderForTesting("");
    ASSERT_EQ(folders.size(), 2);
    for (const QString& folder : folders)
        EXPECT_TRUE(std::filesystem::is_directory(folder.toStdString())) << folder.toStdString();
    // The data the window uses comes from where its language file was found.
    EXPECT_EQ(std::filesystem::weakly_canonical(folders[1].toStdString()),
              std::filesystem::weakly_canonical(
                  std::filesystem::path(FindProgramFile("English.lng")).parent_path()));
}

TEST_F(DialogsTest, GameInformationFitsItsTitleAndALongOpening) {
    Open();
    const std::string opening =
        "French, Winawer, advance, poisoned pawn, Konstantinopolsky variation";
    form->Model().Info()[giOpening] = opening;
    int titleRoom = 0, textRoom = 0, titleWidth = 0, textWidth = 0;
    Opened<TInfoDlg>([&](TInfoDlg& dialog) {
        // The title bar's buttons take their room beside the title.
        titleRoom = dialog.width() - 100;
        titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                         .horizontalAdvance(dialog.windowTitle());
        textRoom = dialog.OpeningEdit->contentsRect().width() - 8;
        textWidth = dialog.OpeningEdit->fontMetrics().horizontalAdvance(dialog.OpeningEdit->text());
        EXPECT_EQ(dialog.OpeningEdit->text().toStdString(), opening);
    });
    form->FileCommands().GameInfo();
    EXPECT_GE(titleRoom, titleWidth);
    EXPECT_GE(textRoom, textWidth);
}

TEST_F(DialogsTest, TheHelpWindowNamesItselfOnceAndEscapeClosesIt) {
    Open();
    form->HelpCommands().Contents();
    auto* help = form->findChild<THelpWindow*>();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle().count(QStringLiteral("Help")), 1)
        << help->windowTitle().toStdString();
    // A page with a title of its own is named after it.
    form->HelpCommands().Rules();
    EXPECT_TRUE(help->windowTitle().startsWith(QStringLiteral("Velmor Help - ")))
        << help->windowTitle().toStdString();
    help->SearchEdit->setFocus();
    QTest::keyClick(help->SearchEdit, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

} // namespace
} // namespace velmor
