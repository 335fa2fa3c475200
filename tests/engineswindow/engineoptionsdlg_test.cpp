// The options of another engine in the Engines dialog: asked from a scripted engine, shown as
// a control of each type, and only the values away from the engine's defaults kept.
#include "fixture.h"

#include "dialogs/engineoptionsdlg.h"
#include "dialogs/enginesdlg.h"
#include "settings/enginelist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace velmor {
namespace {

using EngineOptionsDialogTest = ControlTest;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Plays the user of the options dialog: RunDialog is replaced by a function that works the
// controls and returns how the dialog was closed. Clicking OptionsBtn asks the engine for its
// options and then calls that function, or tells in a message box why it could not. The outcome is
// read from Choice, OptionsEdit and the boxes.
TEST_F(EngineOptionsDialogTest, EachOptionIsAControlOfItsTypeAndOnlyChangesAreKept) {
    TEngineChoice start;
    // Hash is an option the engine offers, here with a kept value; Gone is one it does not offer,
    // and it must outlive the editing.
    start.Engines = {{"Fake", FAKE_UCI_ENGINE, "options", "", "Hash=64;Gone=1"}};
    TEnginesDlg engines(start, {});
    engines.EngineList->setCurrentRow(0);
    bool shown = false;
    engines.RunDialog = [&](QDialog& dialog) {
        shown = true;
        auto& options = dynamic_cast<TEngineOptionsDlg&>(dialog);
        const auto& controls = options.Controls();
        EXPECT_EQ(controls.size(), 5u);
        // The ASSERT macros return void and cannot be used in a function returning int; this
        // return keeps the indexing below within range.
        if (controls.size() != 5u) return int(QDialog::Rejected);
        auto* hash = qobject_cast<QSpinBox*>(controls[0]);
        auto* ponder = qobject_cast<QCheckBox*>(controls[1]);
        auto* style = qobject_cast<QComboBox*>(controls[2]);
        auto* clear = qobject_cast<QPushButton*>(controls[3]);
        auto* book = qobject_cast<QLineEdit*>(controls[4]);
        EXPECT_TRUE(hash && ponder && style && clear && book) << "a control of each type";
        if (!(hash && ponder && style && clear && book)) return int(QDialog::Rejected);
        // The kept value over the default; the others at the engine's defaults.
        EXPECT_EQ(hash->value(), 64);
        EXPECT_EQ(hash->minimum(), 1);
        EXPECT_EQ(hash->maximum(), 1024);
        EXPECT_FALSE(ponder->isChecked());
        EXPECT_EQ(style->count(), 3);
        EXPECT_EQ(style->currentText(), QStringLiteral("Normal"));
        EXPECT_TRUE(clear->isCheckable());
        EXPECT_FALSE(clear->isChecked());
        EXPECT_EQ(book->text(), QStringLiteral("book.bin"));
        EXPECT_EQ(controls[0]->objectName(), QStringLiteral("Option1"));
        // The user's changes: Hash back to its default, Style changed and back again.
        hash->setValue(16);
        ponder->setChecked(true);
        style->setCurrentIndex(0);
        style->setCurrentIndex(1);
        // A button has no value of its own, so staying pressed marks it as chosen; it is kept as a
        // name with an empty value.
        clear->click();
        // The semicolon and equals sign also divide the options text, so this value shows that
        // they survive being written and read back.
        book->setText(QStringLiteral("a;b=c.bin"));
        return int(QDialog::Accepted);
    };
    engines.OptionsBtn->click();
    ASSERT_TRUE(shown);
    // Hash is missing because 16 is its default, and Style because it ended where it began. The
    // offered options keep the order of their controls, and Gone comes last.
    const Pairs expected = {
        {"Ponder", "true"}, {"Clear Hash", ""}, {"Book File", "a;b=c.bin"}, {"Gone", "1"}};
    // EditBtn is not clicked: accepting the options dialog is enough to change both the entry and
    // OptionsEdit.
    const TEngineChoice choice = engines.Choice();
    EXPECT_EQ(EngineOptionList(choice.Engines[0]), expected) << choice.Engines[0].Options;
    EXPECT_EQ(engines.OptionsEdit->text().toStdString(), choice.Engines[0].Options);
    EXPECT_TRUE(boxes.Shown.empty()) << LastBox();

    // Cancelled, the options stay as they were; Defaults forgets every change.
    engines.RunDialog = [](QDialog&) { return int(QDialog::Rejected); };
    engines.OptionsBtn->click();
    EXPECT_EQ(engines.Choice(), choice);
    engines.RunDialog = [](QDialog& dialog) {
        dynamic_cast<TEngineOptionsDlg&>(dialog).DefaultsBtn->click();
        return int(QDialog::Accepted);
    };
    engines.OptionsBtn->click();
    // Gone has no control and so no default to go back to; it stays.
    EXPECT_EQ(EngineOptionList(engines.Choice().Engines[0]), (Pairs{{"Gone", "1"}}));
}

TEST_F(EngineOptionsDialogTest, AnEngineThatCannotBeAskedIsToldOf) {
    Open();
    const struct {
        const char* Command;
        const char* Arguments;
        const char* Told;
    } cases[] = {
        {FAKE_UCI_ENGINE, "silent", "did not tell its options"},
        {"/nonexistent/engine", "", "could not be started"},
    };
    for (const auto& c : cases) {
        TEngineChoice start;
        start.Engines = {{"E", c.Command, c.Arguments, "", "Hash=8"}};
        TEnginesDlg engines(start, {});
        // Keeps the wait for the silent engine short; it has to be set before the click that asks.
        engines.QueryTimeoutMs = 300;
        engines.EngineList->setCurrentRow(0);
        bool shown = false;
        engines.RunDialog = [&](QDialog&) {
            shown = true;
            return int(QDialog::Accepted);
        };
        // Without this, a message from the case before could pass for this one's.
        boxes.Shown.clear();
        engines.OptionsBtn->click();
        EXPECT_FALSE(shown) << c.Command;
        EXPECT_NE(LastBox().find(c.Told), std::string::npos) << LastBox();
        EXPECT_EQ(engines.OptionsEdit->text(), QStringLiteral("Hash=8"));
    }
}

} // namespace
} // namespace velmor
