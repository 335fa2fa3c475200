// The keys of the main window in each shipped language: no two commands share a key, no menu
// title's Alt letter takes a command's Alt key, and no menu has one letter twice. And Copy
// Position, whose key is new.
#include "tests/window/fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include <map>

namespace velmor {
namespace {

class WindowKeys : public ControlTest {
protected:
    void OpenIn(const std::string& language) {
        SettingsRecord.Language = language;
        Open();
    }
};

// The Alt letter a caption's "&" gives, upper-cased; empty when there is none.
QString AltLetter(const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? QString() : key.toString(QKeySequence::PortableText).toUpper();
}

void CheckMenuLetters(QMenu* menu, const std::string& language, std::vector<std::string>& faults) {
    std::map<QString, QString> letters;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        const QString letter = AltLetter(action->text());
        if (!letter.isEmpty() && !letters.emplace(letter, action->text()).second)
            faults.push_back(language + ": " + menu->title().toStdString() + " has " +
                             letter.toStdString() + " in " + letters[letter].toStdString() +
                             " and " + action->text().toStdString());
        if (QMenu* sub = action->menu()) CheckMenuLetters(sub, language, faults);
    }
}

TEST_F(WindowKeys, NoKeyOrAltLetterIsTakenTwiceInAnyLanguage) {
    for (const std::string language : {"English", "German", "French"}) {
        OpenIn(language);
        std::vector<std::string> faults;
        // 1. Every key of every command, once.
        std::map<QString, QString> keys;
        for (QAction* action : form->findChildren<QAction*>()) {
            if (action->menu() != nullptr) continue;
            for (const QKeySequence& key : action->shortcuts()) {
                const QString text = key.toString(QKeySequence::PortableText);
                if (!keys.emplace(text, action->objectName()).second)
                    faults.push_back(language + ": " + text.toStdString() + " for " +
                                     keys[text].toStdString() + " and " +
                                     action->objectName().toStdString());
            }
        }
        // 2. The menu titles' letters, once, and never a command's key.
        std::map<QString, QString> titles;
        for (QAction* top : form->menuBar()->actions()) {
            const QString letter = AltLetter(top->text());
            if (letter.isEmpty()) {
                faults.push_back(language + ": no Alt letter for " + top->text().toStdString());
                continue;
            }
            if (keys.count(letter))
                faults.push_back(language + ": " + top->text().toStdString() + " takes " +
                                 letter.toStdString() + " of " + keys[letter].toStdString());
            if (!titles.emplace(letter, top->text()).second)
                faults.push_back(language + ": two menus on " + letter.toStdString());
            // 3. Within a menu, each letter once.
            if (top->menu() != nullptr) CheckMenuLetters(top->menu(), language, faults);
        }
        std::string list;
        for (const std::string& fault : faults) list += fault + "\n";
        EXPECT_TRUE(faults.empty()) << list;
        // The keys a desktop user tries first are there in every language.
        EXPECT_EQ(keys[QStringLiteral("Ctrl+Z")], QStringLiteral("Undo1")) << language;
        EXPECT_EQ(keys[QStringLiteral("Ctrl+Y")], QStringLiteral("Redo1")) << language;
        EXPECT_EQ(keys[QStringLiteral("Ctrl+Shift+Z")], QStringLiteral("Redo1")) << language;
        EXPECT_EQ(keys[QStringLiteral("Ctrl+Q")], QStringLiteral("FileExit1")) << language;
    }
}

TEST_F(WindowKeys, CopyPositionPutsTheFenOnTheClipboard) {
    OpenIn("English");
    typedAnswers = {"e4"};
    form->EnterMove1Click();
    QGuiApplication::clipboard()->clear();
    form->findChild<QAction*>(QStringLiteral("CopyPosition1"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString().substr(0, 48),
              "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b ");
}

} // namespace
} // namespace velmor
