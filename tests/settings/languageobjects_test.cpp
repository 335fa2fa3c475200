// Window captions from the "Objects" section applied to plain widgets.
#include "settings/widgets/languageobjects.h"

#include "tests/settings/qtapp.h"
#include "tests/settings/settingsfixture.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Two small forms in the shape of the program's: a main window with a menu item, a tool
// button and a label inside a panel, and an options dialog with pages, a radio group, a
// header and an OK button.
class LanguageObjects : public testing::SettingsTest {
protected:
    // Qt needs the application before the first widget. Chess and Options are members and so are
    // built with the fixture object, before SetUp runs, which is why the application is made here
    // for the whole suite.
    static void SetUpTestSuite() { testing::TestApplication(); }
    void SetUp() override {
        SettingsTest::SetUp();
        Chess.setObjectName("ChessForm");
        NewItem = new QAction("&New", &Chess);
        NewItem->setObjectName("FileNew1");
        NewItem->setShortcut(QKeySequence("Ctrl+N"));
        // The panel puts the label one level below the form, so a key can reach it with or without
        // the panel in its path.
        auto* panel = new QWidget(&Chess);
        panel->setObjectName("StatusPanel");
        Label = new QLabel("Mode", panel);
        Label->setObjectName("ModeLabel");
        Tool = new QToolButton(&Chess);
        Tool->setObjectName("NewButton");

        Options.setObjectName("OptionsDlg");
        auto* layout = new QVBoxLayout(&Options);
        Pages = new QTabWidget;
        Pages->setObjectName("Pages");
        for (const char* page : {"Strength", "Display", "Pieces"}) Pages->addTab(new QWidget, page);
        // Adding to the layout makes Options the parent, so the widgets created without one are
        // deleted with the dialog.
        layout->addWidget(Pages);
        Group = new QGroupBox("Time limit");
        Group->setObjectName("LimitTypeGroup");
        auto* groupLayout = new QVBoxLayout(Group);
        // There are more items than the texts given below, so that some are left over to show that
        // they stay as they are.
        for (int i = 0; i < 6; ++i)
            groupLayout->addWidget(new QRadioButton(QString("Item %1").arg(i)));
        layout->addWidget(Group);
        Ok = new QPushButton("OK");
        Ok->setObjectName("OkBtn");
        Ok->setToolTip("old hint");
        layout->addWidget(Ok);
        Table = new QTableView;
        Model.setColumnCount(3);
        // The view does not take ownership of the model, which is why Model is a member. Its three
        // columns give the header its sections.
        Table->setModel(&Model);
        // The header carries the name, not the table, because the language line addresses the
        // header.
        Table->horizontalHeader()->setObjectName("MovesHeader");
        layout->addWidget(Table);
    }

    QList<QObject*> Forms() { return {&Chess, &Options}; }
    // The buttons are found in the order in which they were added, so i is the place in the group.
    QString Item(int i) { return Group->findChildren<QRadioButton*>()[i]->text(); }

    QWidget Chess, Options;
    QAction* NewItem = nullptr;
    QLabel* Label = nullptr;
    QToolButton* Tool = nullptr;
    QTabWidget* Pages = nullptr;
    QGroupBox* Group = nullptr;
    QPushButton* Ok = nullptr;
    QTableView* Table = nullptr;
    QStandardItemModel Model;
};

TEST_F(LanguageObjects, MenuItemCaptionAndShortcut) {
    UseLanguage("[Objects]\n   ChessForm.FileNew1   =   &New game|Ctrl+N   \n");
    // SetUp gave the item the same shortcut. It is cleared here so that Ctrl+N can only come from
    // the language line.
    NewItem->setShortcut(QKeySequence());
    ApplyLanguageObjects(Forms());
    EXPECT_EQ(NewItem->text(), "&New game");
    EXPECT_EQ(NewItem->shortcut(), QKeySequence("Ctrl+N"));
    // With no second part the shortcut is removed, not kept from the line before.
    UseLanguage("[Objects]\nChessForm.FileNew1=&Neues Spiel\n");
    ApplyLanguageObjects(Forms());
    EXPECT_EQ(NewItem->text(), "&Neues Spiel");
    EXPECT_TRUE(NewItem->shortcut().isEmpty());
}

TEST_F(LanguageObjects, RadioGroupTakesCaptionThenItemsInOrder) {
    // The first part is the title and the others go to the buttons in order: Keine to item 0,
    // Partie to 1, Zug to 2. Items 3 to 5 get no text and keep theirs.
    UseLanguage("[Objects]\nOptionsDlg.LimitTypeGroup=Zeit|Keine|Partie|Zug\n");
    ApplyLanguageObjects(Forms());
    EXPECT_EQ(Group->title(), "Zeit");
    EXPECT_EQ(Item(0), "Keine");
    EXPECT_EQ(Item(2), "Zug");
    EXPECT_EQ(Item(3), "Item 3");
    EXPECT_EQ(Item(5), "Item 5");
}

TEST_F(LanguageObjects, PagesHeadersHintsAndOtherControls) {
    UseLanguage("[Objects]\n"
                "OptionsDlg.Pages=St\xC3\xA4rke| Anzeige |Figuren|Surplus\n"
                "OptionsDlg.MovesHeader=No.|White\n"
                "optionsdlg.okbtn=&Okay|Accept the changes\n"
                "ChessForm.NewButton=Start a new game|not a caption\n"
                "ChessForm.ModeLabel=Modus\n"
                "ChessForm.Missing=Nothing\n"
                "ChessForm.StatusPanel.Nope.ModeLabel=Wrong\n"
                "Nonsense line\n"
                "ChessForm.ModeLabel=\n"
                "=Nothing\n");
    // The hint is set so that its removal can be seen: a line with a caption and no second part
    // clears the old one.
    Label->setToolTip("gone");
    ApplyLanguageObjects(Forms());
    // Four texts meet three pages, and the surplus one is ignored.
    EXPECT_EQ(Pages->tabText(0), QString::fromUtf8("St\xC3\xA4rke"));
    // Only the blanks in front of a part are dropped, so the one before the bar stays.
    EXPECT_EQ(Pages->tabText(1), "Anzeige ");
    EXPECT_EQ(Pages->tabText(2), "Figuren");
    // The header keeps no texts of its own, so the captions are looked for in the model.
    EXPECT_EQ(Model.headerData(0, Qt::Horizontal).toString(), "No.");
    EXPECT_EQ(Model.headerData(1, Qt::Horizontal).toString(), "White");
    EXPECT_EQ(Ok->text(), "&Okay");
    EXPECT_EQ(Ok->toolTip(), "Accept the changes");
    // For a tool button the whole value is the hint. It is not split, so the bar stays in the
    // text.
    EXPECT_EQ(Tool->toolTip(), "Start a new game|not a caption");
    // Later lines offer "Wrong" by a path that does not exist and an empty value. Neither may
    // replace the caption set before them.
    EXPECT_EQ(Label->text(), "Modus");
    EXPECT_EQ(Label->toolTip(), "");
}

TEST_F(LanguageObjects, NestedPathsAndTheAppliedHook) {
    // The path names the panel on the way to the label, and none of its parts matches the object
    // names in letter case.
    UseLanguage("[Objects]\nCHESSFORM.statuspanel.MODELABEL=Deep\n");
    int applied = 0;
    SetLanguageObjectsAppliedHook([&] { ++applied; });
    ApplyLanguageObjects(Forms());
    // The hook holds a reference to a local variable, so it has to be taken out before the test
    // returns.
    SetLanguageObjectsAppliedHook({});
    EXPECT_EQ(Label->text(), "Deep");
    EXPECT_EQ(applied, 1);
    // A form's name alone gives the form itself.
    EXPECT_EQ(FindLanguageObject(Forms(), "OptionsDlg"), &Options);
    // The form has to match first: OkBtn exists in the other form but is not found under an
    // unknown one.
    EXPECT_EQ(FindLanguageObject(Forms(), "Nobody.OkBtn"), nullptr);
}

} // namespace
} // namespace velmor
