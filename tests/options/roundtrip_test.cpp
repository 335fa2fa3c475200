// Every setting through the dialog and back, the Defaults button of each page, the three
// presets, and what a control keeps when its text cannot be saved.
#include "tests/options/optionsfixture.h"

#include "engine/strength.h"

#include "platform/text.h"
#include "settings/fontchars.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <functional>

namespace velmor {
namespace {

using testing::OptionsTest;

// A setting changed from its default; "@font" stands for an installed font family.
struct Change {
    // Looked up by FindSettingKey, and compared without regard to case by the test that the edits
    // cover the dialog.
    const char* Key;
    // The text SetSettingFromText parses, so colours are written as "1,2,3" and switches as "Y" or
    // "N".
    const char* Value;
};
struct Edit {
    // Must not be empty, since the first key names the edit in failure messages. The number of
    // changes matters too: Edited() takes only the edits that have exactly one.
    std::vector<Change> Changes;
};

// One edit per control, each away from the default and consistent with the controls it
// depends on (the clocks are analogue or digital, labels need an edge of 8).
const std::vector<Edit>& Edits() {
    // Built on the first call and shared by all tests. A new setting that the dialog edits needs
    // an entry here, or TheEditsCoverEverySettingOfTheDialog fails.
    static const std::vector<Edit> edits = {
        {{{"AutoPreview", "Y"}}},
        {{{"TimeLimitType", "4"}}},
        {{{"MinsPerGame", "35"}}},
        {{{"SecsPerTurn", "9"}}},
        {{{"MovesPerHour", "60"}}},
        {{{"SecsInSandclock", "240"}}},
        {{{"UserLimit", "1"}}},
        {{{"AutoPress", "N"}}},
        {{{"UseOpeningLib", "N"}}},
        {{{"AllowThinkAhead", "Y"}}},
        {{{"FreezeCoversBoard", "N"}}},
        {{{"FreezeOnMinimize", "Y"}}},
        {{{"AutoPromote", "Y"}}},
        {{{"AllowResign", "N"}}},
        {{{"AllowDraw", "N"}}},
        {{{"ValidateBoard", "N"}}},
        {{{"SearchDepth", "17"}}},
        {{{"PlayAtRating", "Y"}}},
        {{{"Rating", "1150"}}},
        {{{"StrongSearch", "Y"}}},
        {{{"StoreStrength", "Y"}}},
        {{{"ShowButtons", "1"}}},
        {{{"ShowTaken", "N"}}},
        {{{"SortTaken", "Y"}}},
        {{{"ShowLabels", "N"}, {"EdgeSize", "4"}}},
        {{{"ShowPlayers", "N"}}},
        {{{"EdgeSize", "24"}}},
        {{{"ShowStatus", "N"}}},
        {{{"ShowAnalogue", "N"}}},
        {{{"ShowAnalogue", "N"}, {"ShowDigital", "Y"}}},
        {{{"ShowHundredths", "Y"}}},
        {{{"ShowComment", "N"}}},
        {{{"ShowWorking", "N"}}},
        {{{"ShowNarration", "N"}}},
        {{{"ShowECO", "N"}}},
        {{{"RefreshRate", "12"}}},
        {{{"StoreDisplay", "Y"}}},
        {{{"PieceSet", "7"}}},
        {{{"ScalePieces", "Y"}}},
        {{{"ShowCaptions", "N"}}},
        {{{"MoveSpeed", "11"}}},
        {{{"OpenToEnd", "N"}}},
        {{{"FastOpen", "N"}}},
        {{{"FastUndo", "N"}}},
        {{{"FastRedo", "Y"}}},
        {{{"DragPieces", "N"}}},
        {{{"TwoClickMove", "N"}}},
        {{{"MoveCursor", "N"}}},
        {{{"ReduceFlicker", "Y"}}},
        {{{"MoveDelay", "7"}}},
        {{{"StorePieces", "Y"}}},
        {{{"ShowAttacks", "N"}}},
        {{{"ShowJeopardies", "N"}}},
        {{{"PieceHints", "N"}}},
        {{{"SquareHints", "N"}}},
        {{{"MoveMarker", "N"}}},
        {{{"ScaleSquares", "N"}}},
        {{{"SquareSize", "64"}}},
        {{{"BorderSize", "6"}}},
        {{{"Texture", "4"}}},
        {{{"WhiteColor", "1,2,3"}}},
        {{{"BlackColor", "4,5,6"}}},
        {{{"AttackColor", "7,8,9"}}},
        {{{"JeopardyColor", "10,11,12"}}},
        {{{"MarkerColor", "13,14,15"}}},
        {{{"StoreBoard", "Y"}}},
        {{{"Language", "German"}}},
        {{{"BoardFont", "@font"}}},
        {{{"BoardFixed", "N"}}},
        {{{"Notation", "0"}}},
        {{{"TextType", "1"}}},
        {{{"WhiteChar", "X"}}},
        {{{"BlackChar", "Y"}}},
        {{{"KingChar", "A"}}},
        {{{"QueenChar", "C"}}},
        {{{"RookChar", "D"}}},
        {{{"BishopChar", "E"}}},
        {{{"KnightChar", "S"}}},
        {{{"PawnChar", "F"}}},
        {{{"StoreText", "Y"}}},
        {{{"AudioType", "1"}}},
        {{{"WhiteVoice", "2"}}},
        {{{"BlackVoice", "2"}}},
        {{{"StoreAudio", "Y"}}},
        {{{"PrintFont", "@font"}}},
        {{{"PrintSize", "21"}}},
        {{{"PrintBold", "Y"}}},
        {{{"PrintItalic", "Y"}}},
        {{{"PrintFixed", "Y"}}},
        {{{"FigureFont", "Chess Merida"}}},
        {{{"FontChars", "abcdefghijklmnopqrstuv"}}},
        {{{"StorePrint", "Y"}}},
    };
    return edits;
}

// Sets the changes in order. The record is an output parameter because the ASSERT macros need a
// void function. A failed ASSERT leaves only Apply, with the earlier changes already made, and the
// calling test runs on.
void Apply(const Edit& edit, TSettingsRecord& record) {
    for (const Change& change : edit.Changes) {
        const TSettingKey* key = FindSettingKey(change.Key);
        ASSERT_NE(key, nullptr) << change.Key;
        std::string value = change.Value;
        // With no font installed, value(0) gives an empty string instead of failing, which is why
        // the round trip first asserts that the list has families.
        if (value == "@font") value = QFontDatabase::families().value(0).toStdString();
        ASSERT_TRUE(SetSettingFromText(record, *key, value)) << change.Key;
    }
}

TSettingsRecord Defaults() {
    TSettingsRecord record;
    ResetSettings(record);
    return record;
}

// Every edit at once: each page away from its defaults.
TSettingsRecord Edited() {
    TSettingsRecord record = Defaults();
    // Edits of two changes are left out because they set controls that depend on each other.
    // ShowLabels=N comes with EdgeSize=4, for example, while the combined record takes EdgeSize=24
    // from its own edit and leaves ShowLabels at its default.
    for (const Edit& edit : Edits())
        if (edit.Changes.size() == 1) Apply(edit, record);
    return record;
}

class OptionsRecord : public OptionsTest {
protected:
    void SetUp() override {
        // The third voice and a second language must be installed to be chosen.
        Folder.Write("g1.wav", "RIFF");
        Folder.Write("German.lng", "[Introduction]\n");
        // Runs last, so that whatever the base set-up reads from the folder already includes both
        // files. The file name before ".lng" is the value the Language edit uses.
        OptionsTest::SetUp();
    }
};

// Each edit starts again from the defaults, so a failure points to one control. The last check
// sends all single edits through together, which shows a control that disturbs the setting of
// another.
TEST_F(OptionsRecord, EveryControlLoadsAndSavesItsSetting) {
    ASSERT_FALSE(QFontDatabase::families().isEmpty());
    for (const Edit& edit : Edits()) {
        TSettingsRecord record = Defaults();
        Apply(edit, record);
        // An edit equal to the default would prove nothing, as the round trip could succeed with a
        // control that never saves. This also stops the test when Apply failed before changing
        // anything.
        ASSERT_NE(record, Defaults()) << edit.Changes[0].Key;
        EXPECT_EQ(RoundTrip(record), record) << edit.Changes[0].Key;
    }
    EXPECT_EQ(RoundTrip(Edited()), Edited());
}

// Checks both directions: a key the dialog edits must have an edit, and a key it does not edit
// must have none.
TEST_F(OptionsRecord, TheEditsCoverEverySettingOfTheDialog) {
    // The dialog edits every key but the read-only ones, the layout version and the tips.
    for (const TSettingKey& key : SettingKeys()) {
        // Looks through every change of every edit, not only the first, because ShowDigital occurs
        // solely as the second change of an edit.
        const bool edited = std::any_of(Edits().begin(), Edits().end(), [&key](const Edit& edit) {
            return std::any_of(edit.Changes.begin(), edit.Changes.end(),
                               [&key](const Change& c) { return EqualsNoCase(c.Key, key.Key); });
        });
        // Tips and analysis are left out as whole groups. Of sgSettings only AutoPreview counts,
        // recognised by its member pointer. A key added to any other group is therefore expected
        // to have an edit.
        const bool dialogKey =
            key.Group != sgTips && key.Group != sgAnalysis &&
            (key.Group != sgSettings || key.Bool == &TSettingsRecord::AutoPreview);
        EXPECT_EQ(edited, dialogKey) << key.Key;
    }
}

TEST_F(OptionsRecord, DefaultsResetOnlyThePageShown) {
    using Group = void (*)(TSettingsRecord&);
    // The index is the page's tab index, so the order here must be the order of the tabs. If
    // OptionsPageCount grows without a new entry, the last pointer is null and the call through it
    // below crashes.
    const Group groups[OptionsPageCount] = {DefaultStrength, DefaultDisplay, DefaultPieces,
                                            DefaultBoard,    DefaultText,    DefaultAudio,
                                            DefaultPrint};
    for (int page = 0; page < OptionsPageCount; ++page) {
        // Starting with every page away from its defaults makes a reset of the wrong page visible.
        TSettingsRecord edited = Edited();
        Dialog->LoadOptionsDlg(edited);
        // The button acts on the current page, so the page has to be chosen before the click.
        Dialog->OptionsTab->setCurrentIndex(page);
        Dialog->DefaultsBtnClick();
        // Filled like the loaded record, so fields the dialog does not write compare equal to the
        // expected ones and only the reset page can differ.
        TSettingsRecord saved = Edited();
        Dialog->SaveOptionsDlg(saved);
        TSettingsRecord expected = Edited();
        groups[page](expected);
        EXPECT_EQ(saved, expected) << "page " << page;
    }
}

TEST_F(OptionsRecord, PresetsChangeOnlyTheirFields) {
    // Each button is paired with the function that sets the same level directly in a record. The
    // click, once saved, must give the same record as the function.
    const std::pair<void (TOptionsDlg::*)(), void (*)(TSettingsRecord&)> presets[] = {
        {&TOptionsDlg::NoviceBtnClick, NoviceLevel},
        {&TOptionsDlg::AverageBtnClick, AverageLevel},
        {&TOptionsDlg::ExpertBtnClick, ExpertLevel}};
    for (const auto& [click, level] : presets) {
        // Loaded afresh for every preset, because the dialog is shared and would otherwise still
        // show the values of the preset before.
        TSettingsRecord edited = Edited();
        Dialog->LoadOptionsDlg(edited);
        ((*Dialog).*click)();
        TSettingsRecord saved = Edited();
        Dialog->SaveOptionsDlg(saved);
        TSettingsRecord expected = Edited();
        level(expected);
        EXPECT_EQ(saved, expected);
    }
    // Expert leaves the clock press as the user had it.
    TSettingsRecord edited = Edited();
    // Edited() turns AutoPress off. Without that, the unchecked box at the end would not show that
    // Expert left the user's choice alone.
    ASSERT_FALSE(edited.AutoPress);
    Dialog->LoadOptionsDlg(edited);
    Dialog->ExpertBtnClick();
    EXPECT_EQ(Dialog->LimitTypeGroup->ItemIndex(), 3);
    // The loaded record had 60 moves per hour, so the 40 comes from the click.
    EXPECT_EQ(Dialog->HourLimitField->text(), "40");
    EXPECT_EQ(Dialog->UserLimitGroup->ItemIndex(), 2);
    EXPECT_EQ(Dialog->SearchBar->value(), 23);
    EXPECT_FALSE(Dialog->PressBox->isChecked());
}

// The bar counts in steps of four pixels: 42 is shown as step 10, which is 40 pixels. Saving
// writes the 40 although the user touched nothing.
TEST_F(OptionsRecord, ASquareSizeOffTheStepIsShownAndSavedOnIt) {
    TSettingsRecord record = Defaults();
    record.SquareSize = 42;
    Dialog->LoadOptionsDlg(record);
    EXPECT_EQ(Dialog->SquareSizeBar->value(), 10);
    EXPECT_EQ(Dialog->SquareSizeLabel->text(), "40 pixels");
    Dialog->SaveOptionsDlg(record);
    EXPECT_EQ(record.SquareSize, 40);
}

// What the user typed that cannot be a value leaves the old value in place.
TEST_F(OptionsRecord, TextThatIsNoValueKeepsTheOldOne) {
    struct Case {
        const char* Name;
        // Acts as the user on the loaded dialog, before it is saved.
        std::function<void(TOptionsDlg&)> Type;
        // Turns a default record into the one that saving must give. An empty function means that
        // the old value stays.
        std::function<void(TSettingsRecord&)> Expect;
    };
    // The first group is refused outright: "2O", for one, ends in a letter and not a zero. The
    // cases with a non-empty Expect are adjusted instead: 0 minutes becomes 1, "s" becomes "S",
    // and a figure map is brought to 22 characters, cut after "v" or filled up with 20 blanks
    // after "kq".
    const Case cases[] = {
        {"game minutes", [](TOptionsDlg& d) { d.GameLimitField->setText("2O"); },
         [](TSettingsRecord&) {}},
        {"turn seconds", [](TOptionsDlg& d) { d.TurnLimitField->setText("five"); },
         [](TSettingsRecord&) {}},
        {"moves per hour", [](TOptionsDlg& d) { d.HourLimitField->setText(""); },
         [](TSettingsRecord&) {}},
        {"sandclock", [](TOptionsDlg& d) { d.SandLimitField->setText("3m"); },
         [](TSettingsRecord&) {}},
        {"print size", [](TOptionsDlg& d) { d.PrintSizeBox->setEditText("big"); },
         [](TSettingsRecord&) {}},
        {"empty letter", [](TOptionsDlg& d) { d.KingCharEdit->setText(""); },
         [](TSettingsRecord&) {}},
        {"letter outside ASCII", [](TOptionsDlg& d) { d.QueenCharEdit->setText("Ä"); },
         [](TSettingsRecord&) {}},
        {"zero minutes", [](TOptionsDlg& d) { d.GameLimitField->setText("0"); },
         [](TSettingsRecord& r) { r.MinsPerGame = 1; }},
        {"lower-case letter", [](TOptionsDlg& d) { d.KnightCharEdit->setText("s"); },
         [](TSettingsRecord& r) { r.KnightChar() = 'S'; }},
        {"long figure map",
         [](TOptionsDlg& d) {
             // QLineEdit cuts text to its maximum length. With the limit raised, all 26 letters
             // reach the field, so the cut to 22 is seen to happen on saving.
             d.FigureEdit->setMaxLength(40);
             d.FigureEdit->setText("abcdefghijklmnopqrstuvwxyz");
         },
         [](TSettingsRecord& r) { r.FontChars = "abcdefghijklmnopqrstuv"; }},
        {"short figure map", [](TOptionsDlg& d) { d.FigureEdit->setText("kq"); },
         [](TSettingsRecord& r) { r.FontChars = "kq" + std::string(20, ' '); }},
    };
    for (const Case& c : cases) {
        TSettingsRecord record = Defaults();
        Dialog->LoadOptionsDlg(record);
        c.Type(*Dialog);
        TSettingsRecord saved = Defaults();
        Dialog->SaveOptionsDlg(saved);
        TSettingsRecord expected = Defaults();
        c.Expect(expected);
        EXPECT_EQ(saved, expected) << c.Name;
    }
}

// Needs a machine with the DejaVu fonts and FreeSerif installed, and without the fonts the default
// settings name.
TEST_F(OptionsRecord, FontsThatAreNotInstalledShowTheirStandInsAndAreKept) {
    // The defaults name fonts of another system; the boxes show the installed ones used for
    // them, by kind, and the samples are drawn in those.
    Dialog->LoadOptionsDlg(SettingsRecord);
    // The fixed-width sample has no box of its own, hence the null pointer in the last row.
    const struct {
        QComboBox* Box;
        QLabel* Sample;
        const char* Family;
    } shown[] = {{Dialog->ScreenFontBox, Dialog->FontLabel, "DejaVu Sans"},
                 {Dialog->PrintFontBox, Dialog->PrintLabel, "DejaVu Serif"},
                 {nullptr, Dialog->FixedLabel, "DejaVu Sans Mono"}};
    for (const auto& s : shown) {
        if (s.Box) {
            EXPECT_EQ(s.Box->currentText(), s.Family);
        }
        EXPECT_EQ(s.Sample->text(), s.Family);
        // QFontInfo tells the font actually matched, where QFont::family() would only repeat the
        // name asked for.
        EXPECT_EQ(QFontInfo(s.Sample->font()).family(), s.Family);
    }
    // The diagram font: one that carries the chess figures, its sample drawn in figures.
    EXPECT_EQ(Dialog->FigureFontBox->currentText(), "FreeSerif");
    EXPECT_EQ(Dialog->FigureLabel->text(),
              QString::fromUtf8("\u265C\u265E\u265D\u265B\u265A\u265D\u265E\u265C "
                                "\u265F\u265F\u265F \u00B7\u2658\u2657\u265F"));

    // Left as they are, the boxes keep the names and the map the settings had.
    TSettingsRecord saved = Defaults();
    // Emptied first, so that the names found after saving must have been written by the dialog and
    // are not left over from the defaults.
    saved.BoardFont = saved.PrintFont = saved.FigureFont = saved.FontChars = "";
    Dialog->SaveOptionsDlg(saved);
    EXPECT_EQ(saved.BoardFont, "MS Sans Serif");
    EXPECT_EQ(saved.PrintFont, "Times New Roman");
    EXPECT_EQ(saved.FigureFont, "Chess");
    EXPECT_EQ(saved.FontChars, DefaultFontChars("Chess"));

    // Chosen, a figure font is saved with its figures as the map.
    Dialog->FigureFontBox->setCurrentIndex(Dialog->FigureFontBox->findText("DejaVu Sans"));
    // findText gives -1 for a family that is not listed, which would clear the selection instead
    // of choosing a font.
    Dialog->ScreenFontBox->setCurrentIndex(Dialog->ScreenFontBox->findText("DejaVu Serif"));
    Dialog->SaveOptionsDlg(saved);
    EXPECT_EQ(saved.FigureFont, "DejaVu Sans");
    // The string counts bytes, and the white king U+2654 takes three of them in UTF-8, so this
    // compares the first figure of the map.
    EXPECT_EQ(saved.FontChars.substr(0, 3), "\u2654");
    EXPECT_EQ(saved.BoardFont, "DejaVu Serif");

    // A name of no known kind stands in as sans serif, and is kept as well.
    TSettingsRecord record = Defaults();
    record.BoardFont = "No Such Font";
    record.FigureFont = "Chess No Such";
    Dialog->LoadOptionsDlg(record);
    EXPECT_EQ(Dialog->ScreenFontBox->currentText(), "DejaVu Sans");
    EXPECT_EQ(Dialog->FigureFontBox->currentText(), "FreeSerif");
    // The record still holds "DejaVu Serif" and "DejaVu Sans" from the save before, so the names
    // checked next can only come from the record just loaded.
    Dialog->SaveOptionsDlg(saved);
    EXPECT_EQ(saved.BoardFont, "No Such Font");
    EXPECT_EQ(saved.FigureFont, "Chess No Such");

    // The boxes list the installed families; the figure box the chess fonts and the fonts
    // that carry the figures.
    EXPECT_EQ(Dialog->ScreenFontBox->count(), QFontDatabase::families().size());
    ASSERT_GE(Dialog->FigureFontBox->findText("FreeSerif"), 0);
    EXPECT_LT(Dialog->FigureFontBox->findText("DejaVu Serif"), 0) << "it has no figures";
}

TEST_F(OptionsRecord, ARatingTakesThePlaceOfTheDepthBar) {
    TSettingsRecord record = Defaults();
    record.PlayAtRating = true;
    record.Rating = 1350;
    Dialog->LoadOptionsDlg(record);
    // The rating decides, and its label tells the depth it plays at.
    EXPECT_FALSE(Dialog->SearchBar->isEnabled());
    EXPECT_TRUE(Dialog->RatingBar->isEnabled());
    // The expected text is worked out from StrengthForRating, so it follows a change in the
    // strengths. The time is turned from milliseconds into seconds with two decimals: 1500 would
    // read "1.50 s".
    EXPECT_EQ(Dialog->RatingLabel->text(),
              QString("1350: depth %1, %2 s")
                  .arg(StrengthForRating(1350).Depth)
                  .arg(StrengthForRating(1350).MoveMs / 1000.0, 0, 'f', 2))
        << Dialog->RatingLabel->text().toStdString();
    // A drag that stops between two steps lands on the step below.
    Dialog->RatingBar->setValue(1390);
    // The bar corrects itself while setValue is still running, so the lower step can be read at
    // once.
    EXPECT_EQ(Dialog->RatingBar->value(), 1350);
    Dialog->RatingBar->setValue(HighestRating);
    Dialog->RatingBox->setChecked(false);
    EXPECT_TRUE(Dialog->SearchBar->isEnabled());
    EXPECT_FALSE(Dialog->RatingBar->isEnabled());
    // The label now ends in "full" in place of a depth and a time.
    EXPECT_EQ(Dialog->RatingLabel->text(), QString::number(HighestRating) + ": full");
    TSettingsRecord saved = Defaults();
    Dialog->SaveOptionsDlg(saved);
    EXPECT_FALSE(saved.PlayAtRating);
    // The rating is saved even while playing at a rating is switched off, so it is there when the
    // user turns it on again.
    EXPECT_EQ(saved.Rating, HighestRating);
}

} // namespace
} // namespace velmor
