// Every text of the main window fits its place in each shipped language, at the default and
// the smallest square size and at the size where the status column is narrowest for its
// texts, and at the default size the tool bar shows every button. With VELMOR_SNAPSHOTS set to a
// folder, a picture of each window is kept there.
#include "tests/window/fixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>

namespace velmor {
namespace {

class WindowFit : public ControlTest {};

// The components whose text is wider than the room they have.
std::vector<std::string> CutTexts(QWidget& window, bool defaultSize) {
    std::vector<std::string> cut;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->wordWrap() || label->text().isEmpty() ||
            Qt::mightBeRichText(label->text()))
            continue;
        const QFontMetrics metrics(label->font());
        int widest = 0;
        // A label that names a field shows its "&" as an underline, not as a character.
        QString text = label->text();
        if (label->buddy() != nullptr)
            text.replace(QRegularExpression(QStringLiteral("&(.)")), "\\1");
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
        if (widest > room)
            cut.push_back(label->objectName().toStdString() + " \"" + label->text().toStdString() +
                          "\" needs " + std::to_string(widest) + " of " + std::to_string(room));
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // A tool bar too narrow for its buttons hides the last ones behind an extension.
        if (defaultSize && button->objectName() == QLatin1String("qt_toolbar_ext_button") &&
            button->isVisibleTo(&window)) {
            cut.push_back("tool buttons hidden behind the tool bar's extension");
            continue;
        }
        if (!button->isVisibleTo(&window) || button->text().isEmpty()) continue;
        if (button->sizeHint().width() > button->width())
            cut.push_back(button->objectName().toStdString() + " \"" +
                          button->text().toStdString() + "\"");
    }
    return cut;
}

TEST_F(WindowFit, NoTextIsCutInAnyLanguageOrSquareSize) {
    const QString snapshots = qEnvironmentVariable("VELMOR_SNAPSHOTS");
    for (const std::string language : {"English", "German", "French"})
        for (const int square : {40, 20, 56, 100}) {
            ResetSettings(SettingsRecord);
            SettingsRecord.Language = language;
            SettingsRecord.SquareSize = square;
            Open();
            form->show();
            QCoreApplication::processEvents();
            // Each arrangement shows its own mode line; the longest decide.
            std::vector<std::string> cut;
            for (void (TChessForm::*command)() :
                 {&TChessForm::PlayWhite1Click, &TChessForm::PlayBlack1Click,
                  &TChessForm::AutoPlay1Click, &TChessForm::Analyse1Click,
                  &TChessForm::TwoPlayer1Click}) {
                (form.get()->*command)();
                QCoreApplication::processEvents();
                for (std::string& text : CutTexts(*form, square == 40))
                    if (std::find(cut.begin(), cut.end(), text) == cut.end())
                        cut.push_back(std::move(text));
            }
            std::string list;
            for (const std::string& text : cut) list += text + "\n";
            EXPECT_TRUE(cut.empty()) << language << " at " << square << ":\n" << list;
            if (!snapshots.isEmpty())
                form->grab().save(QDir(snapshots).filePath(
                    QString::fromStdString(language + "_" + std::to_string(square) + ".png")));
            form.reset();
        }
}

// The dialogs the window opens, shown at their own size, in each language: every page of the
// options dialog, and the others.
TEST_F(WindowFit, NoDialogTextIsCutInAnyLanguage) {
    const QString snapshots = qEnvironmentVariable("VELMOR_SNAPSHOTS");
    for (const std::string language : {"English", "German", "French"}) {
        SettingsRecord.Language = language;
        Open();
        std::vector<std::string> cut;
        form->ModalDialogRunner = [&](QDialog& dialog) {
            dialog.show();
            QCoreApplication::processEvents();
            auto* tabs = dialog.findChild<QTabWidget*>();
            for (int page = 0; page < (tabs != nullptr ? tabs->count() : 1); ++page) {
                if (tabs != nullptr) tabs->setCurrentIndex(page);
                QCoreApplication::processEvents();
                for (std::string& text : CutTexts(dialog, false))
                    cut.push_back(dialog.objectName().toStdString() + ": " + text);
                if (!snapshots.isEmpty())
                    dialog.grab().save(QDir(snapshots).filePath(
                        QString::fromStdString(language + "_" + dialog.objectName().toStdString() +
                                               "_" + std::to_string(page) + ".png")));
            }
            dialog.hide();
            return int(QDialog::Rejected);
        };
        form->Options1Click();
        form->FileCommands().GameInfo();
        form->SetBoardState1Click();
        form->EnterMove1Click();
        form->Opening1Click();
        form->Engines1Click();
        form->TipoftheDay1Click();
        std::string list;
        for (const std::string& text : cut) list += text + "\n";
        EXPECT_TRUE(cut.empty()) << language << ":\n" << list;
        form.reset();
    }
}

} // namespace
} // namespace velmor
