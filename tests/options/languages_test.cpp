// Languages in the options dialog: the language box and its notes, captions from the
// "Objects" section (the shipped German and French files included), and the third voice.
#include "dialogs/optionsradiogroup.h"
#include "platform/files.h"
#include "settings/language.h"
#include "settings/objecttexts.h"
#include "settings/widgets/languageobjects.h"
#include "tests/options/optionsfixture.h"

#include <QGroupBox>
#include <QRadioButton>

#include <cstdlib>

namespace velmor {
namespace {

using testing::OptionsTest;

// Checks what depends on the language in the options dialog: the entries and notes of its language
// box, the captions of its controls, and the third entry in the voice groups. The fixture puts two
// small language files in the program folder, lets the base class build the dialog, then loads it
// from a copy of the live settings. Box tests choose an entry and read the recorded message boxes
// and the saved record. Caption tests put another language in force, after which the dialog must
// be told to load or apply it again.
class OptionsLanguages : public OptionsTest {
protected:
    void SetUp() override {
        // Written before the base class builds the dialog, so both languages are in place whenever
        // it looks for them. The mixed case of names and extensions is deliberate input for the
        // list.
        Folder.Write("german.LNG", "[Introduction]\nStatus=Deutsch ist jetzt die Sprache.\n");
        Folder.Write("French.lng", "[Objects]\n");
        OptionsTest::SetUp();
        Record = SettingsRecord;
        Dialog->LoadOptionsDlg(Record);
    }
    QStringList Languages() const {
        QStringList items;
        for (int i = 0; i < Dialog->LanguageBox->count(); ++i)
            items << Dialog->LanguageBox->itemText(i);
        return items;
    }
    TSettingsRecord Record;
};

TEST_F(OptionsLanguages, TheBoxListsTheInstalledLanguagesAndOther) {
    // The order counts in this comparison: "german.LNG" is listed as "German", and "Other..." is
    // sorted in among the names instead of standing last.
    EXPECT_EQ(Languages(), QStringList({"French", "German", "Other...", "Test"}));
    EXPECT_EQ(Dialog->LanguageBox->currentText(), "Test");
    // Filling the box showed no note.
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(OptionsLanguages, ChoosingALanguageShowsItsNote) {
    Dialog->LanguageBox->setCurrentText("German");
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    // The note is the Status value in the file's [Introduction] section; French.lng has only an
    // empty [Objects] section, hence no note further down.
    EXPECT_EQ(Boxes.Shown[0].Text, "Deutsch ist jetzt die Sprache.");
    // A language without a note shows nothing.
    Dialog->LanguageBox->setCurrentText("French");
    EXPECT_EQ(Boxes.Shown.size(), 1u);
    // Starts as a copy of the record loaded before the choice, so "French" can only have come from
    // the box.
    TSettingsRecord saved = Record;
    Dialog->SaveOptionsDlg(saved);
    EXPECT_EQ(saved.Language, "French");
}

TEST_F(OptionsLanguages, OtherTellsWhereToGetMoreAndGoesBack) {
    Dialog->LanguageBox->setCurrentText("German");
    // Drops the German note, so that the count below covers the choice of the other entry alone.
    Boxes.Shown.clear();
    Dialog->LanguageBox->setCurrentText(Dialog->OtherLanguage());
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Kind, mtInformation);
    EXPECT_NE(Boxes.Shown[0].Text.find(".lng"), std::string::npos);
    // Back to the language in force, without its note.
    EXPECT_EQ(Dialog->LanguageBox->currentText(), "Test");
    TSettingsRecord saved = Record;
    Dialog->SaveOptionsDlg(saved);
    EXPECT_EQ(saved.Language, "Test");
}

TEST_F(OptionsLanguages, TheOtherEntryIsInTheLanguageInForce) {
    UseLanguage("[Messages]\n1088=Andere...\n");
    // Loading refills the box; the base language has no message 1088, which is why the entry read
    // "Other..." until now.
    Dialog->LoadOptionsDlg(Record);
    EXPECT_TRUE(Languages().contains("Andere...")) << Languages().join(", ").toStdString();
    EXPECT_FALSE(Languages().contains("Other..."));
    Boxes.Shown.clear();
    // Choosing by the translated text shows that the entry is recognised by its current caption.
    // That caption must never end up as the saved language.
    Dialog->LanguageBox->setCurrentText("Andere...");
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Kind, mtInformation);
    TSettingsRecord saved = Record;
    Dialog->SaveOptionsDlg(saved);
    EXPECT_EQ(saved.Language, "Test");
}

TEST_F(OptionsLanguages, CaptionsComeFromTheLanguageAndGoBackWithout) {
    // The bars split a value according to the control: page captions for the tabs, title and then
    // items for a group, caption and then tool tip for a button. "Zeit|Keine|Partie" thus gives
    // title "Zeit", item 0 "Keine" and item 1 "Partie". A key without a control name is the window
    // title, and the case of a key does not matter.
    UseLanguage("[Objects]\n"
                "OptionsDlg.OptionsTab=Stufe|Anzeige\n"
                "OptionsDlg.LimitTypeGroup=Zeit|Keine|Partie\n"
                "OptionsDlg.OkBtn=Gut|Hinweis\n"
                "optionsdlg.pressbox=Uhr drücken\n"
                "OptionsDlg=Einstellungen\n"
                "[Messages]\n1035=Mitspeichern\n2004=König\n",
                "Deutsch");
    Dialog->ApplyLanguage();
    EXPECT_EQ(Dialog->windowTitle(), "Einstellungen");
    EXPECT_EQ(Dialog->OptionsTab->tabText(0), "Stufe");
    EXPECT_EQ(Dialog->OptionsTab->tabText(1), "Anzeige");
    // Only two tab captions were given, so the third tab keeps its built-in one; the same goes for
    // item 2 of the limit group.
    EXPECT_EQ(Dialog->OptionsTab->tabText(2), "Pieces");
    EXPECT_EQ(Dialog->LimitTypeGroup->title(), "Zeit");
    EXPECT_EQ(Dialog->LimitTypeGroup->Item(1)->text(), "Partie");
    EXPECT_EQ(Dialog->LimitTypeGroup->Item(2)->text(), "Limit player &turn time");
    EXPECT_EQ(Dialog->OkBtn->text(), "Gut");
    EXPECT_EQ(Dialog->OkBtn->toolTip(), "Hinweis");
    EXPECT_EQ(Dialog->PressBox->text(), "Uhr drücken");
    // These last two come from the [Messages] section, numbers 1035 and 2004, not from object
    // lines.
    EXPECT_EQ(Dialog->StoreAudioBox->text(), "Mitspeichern");
    EXPECT_EQ(Dialog->KingLabel->text(), "König");

    // The test language has no [Objects] section, so every caption set above has to return to its
    // built-in text, and the tool tip to none. Only the audio box still takes its text from a
    // message.
    UseLanguage(testing::TestLanguage);
    Dialog->ApplyLanguage();
    EXPECT_EQ(Dialog->windowTitle(), "Options");
    EXPECT_EQ(Dialog->OptionsTab->tabText(0), "Strength");
    EXPECT_EQ(Dialog->LimitTypeGroup->Item(1)->text(), "Limit player &game time");
    EXPECT_EQ(Dialog->OkBtn->text(), "&OK");
    EXPECT_EQ(Dialog->OkBtn->toolTip(), "");
    EXPECT_EQ(Dialog->PressBox->text(), "Automatic clock press");
    EXPECT_EQ(Dialog->StoreAudioBox->text(), "Keep with games");
}

// Every caption the shipped languages give the dialog names one of its controls.
TEST_F(OptionsLanguages, ShippedLanguagesCaptionTheWholeDialog) {
    // Keys of the message-box buttons, which are no controls of the dialog.
    const QStringList boxButtons{"OptionsDlgDlg.YesBtn", "OptionsDlg.NoBtn", "OptionsDlg.AppendBtn",
                                 "OptionsDlg.ReplaceBtn"};
    const char* bin = std::getenv("VELMOR_BIN");
    for (const char* language : {"German", "French"}) {
        std::string bytes;
        ASSERT_TRUE(
            ReadFileBytes(std::string(bin != nullptr ? bin : ".") + "/" + language + ".lng", bytes))
            << language;
        UseLanguage(bytes, language);
        // First direction, from file to dialog: a line that cannot be parsed or belongs to another
        // window is passed over, and each remaining key must lead to a control.
        for (const std::string& text : LanguageObjectLines()) {
            const auto line = ParseObjectLine(text);
            if (!line || !QString::fromStdString(line->Key).startsWith("OptionsDlg")) continue;
            if (boxButtons.contains(QString::fromStdString(line->Key))) continue;
            EXPECT_NE(FindLanguageObject({Dialog.get()}, line->Key), nullptr)
                << language << ": " << line->Key;
        }
        // And every named control with a caption of its own has one in the file; the store
        // boxes take theirs from a message.
        TOptionsDlg fresh(SettingsRecord, {});
        // Second direction, from dialog to file. The search covers nested children too; a widget
        // that is no button, label or group box leaves the caption empty and is skipped, as is one
        // without an object name.
        for (QWidget* widget : fresh.findChildren<QWidget*>()) {
            const QString name = widget->objectName();
            QString caption;
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) caption = button->text();
            if (auto* label = qobject_cast<QLabel*>(widget)) caption = label->text();
            if (auto* group = qobject_cast<QGroupBox*>(widget)) caption = group->title();
            if (name.isEmpty() || caption.isEmpty() || name.startsWith("Store")) continue;
            // The empty default makes a missing entry show up as an empty text.
            EXPECT_FALSE(LanguageObjectText("OptionsDlg." + name.toStdString(), "").empty())
                << language << ": " << name.toStdString();
        }
        Dialog->ApplyLanguage();
        EXPECT_NE(Dialog->OptionsTab->tabText(0), "Strength") << language;
        EXPECT_NE(Dialog->PressBox->text(), "Automatic clock press") << language;
    }
}

TEST(OptionsVoices, AThirdVoiceWhenItsSoundsAreInstalled) {
    const struct {
        // A sound file to put in the program folder, or null for none.
        const char* File;
        // Caption expected for the third voice, or null when the groups must stay at two.
        const char* Third;
    } cases[] = {{"g1.wav", "German"}, {"z1.wav", "z Czech"}, {nullptr, nullptr}};
    for (const auto& c : cases) {
        // A new folder for each case, so the sound of the previous one cannot add a voice.
        testing::TempFolder folder;
        // Four bytes are enough here, as the test only needs the file to be present.
        if (c.File != nullptr) folder.Write(c.File, "RIFF");
        SetProgramFolderForTesting(folder.Path);
        // Points at a subfolder the test never creates, so that sounds installed elsewhere on the
        // machine cannot count. Both folders are set before the dialog is built, since the groups
        // are examined straight after construction.
        SetAssociatedFolderForTesting(folder.Path + "none/");
        TOptionsDlg dialog(SettingsRecord, {});
        for (TOptionsRadioGroup* group : {dialog.WhiteVoiceGroup, dialog.BlackVoiceGroup}) {
            ASSERT_EQ(group->Count(), c.Third != nullptr ? 3 : 2);
            if (c.Third != nullptr) {
                EXPECT_EQ(group->Item(2)->text(), c.Third);
            }
        }
        // Undone in every pass, so that no path into this pass's temporary folder stays in force.
        SetProgramFolderForTesting({});
        SetAssociatedFolderForTesting({});
    }
}

} // namespace
} // namespace velmor
