// The controls that follow each other: labels and the edge, the clock boxes, the time-limit
// field shown, the value labels of the bars, and the figure-font sample.
#include "tests/options/optionsfixture.h"

namespace velmor {
namespace {

using testing::OptionsTest;

// Works the controls of a real dialog directly and reads the dependent ones straight after, so the
// dialog has to update them within the change itself. SetUp loads a default record, and inside a
// test the steps build on one another: a value left by one step is the starting point of the next.
// Colours come from the fixture's NextColor instead of a chooser, and saving into a copy of Record
// shows which values reach the settings.
class OptionsControls : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        // The base SetUp has to run first because it creates Dialog, and the record needs its
        // defaults before the controls are filled from it.
        ResetSettings(Record);
        Dialog->LoadOptionsDlg(Record);
    }
    // The defaults as loaded. Tests save into a copy, so this one stays fit for comparison.
    TSettingsRecord Record;
};

TEST_F(OptionsControls, SquareLabelsAndTheEdgeFollowEachOther) {
    // The labels go off first so that checking the box later is a real change; Qt sends toggled
    // only when the state differs. With the labels off, the edge may also be as narrow as 4.
    Dialog->ShowLabelsBox->setChecked(false);
    Dialog->EdgeSizeBar->setValue(4);
    Dialog->ShowLabelsBox->setChecked(true);
    // Turning the labels on raised the edge from 4 to 8, the narrowest that goes with them.
    EXPECT_EQ(Dialog->EdgeSizeBar->value(), 8);
    EXPECT_EQ(Dialog->EdgeSizeLabel->text(), "8 pixels");
    // A wider edge leaves the labels alone; a narrower one than 8 takes them away.
    Dialog->EdgeSizeBar->setValue(12);
    EXPECT_TRUE(Dialog->ShowLabelsBox->isChecked());
    Dialog->EdgeSizeBar->setValue(6);
    EXPECT_FALSE(Dialog->ShowLabelsBox->isChecked());
    // The edge keeps to even widths.
    Dialog->EdgeSizeBar->setValue(13);
    // An odd value goes down to the even one below: 13 becomes 12, not 14.
    EXPECT_EQ(Dialog->EdgeSizeBar->value(), 12);
}

TEST_F(OptionsControls, ClocksAreAnalogueOrDigitalAndNeedTheStatusPanel) {
    Dialog->DigitalBox->setChecked(true);
    EXPECT_FALSE(Dialog->AnalogueBox->isChecked());
    EXPECT_TRUE(Dialog->HundredthsBox->isEnabled());
    Dialog->AnalogueBox->setChecked(true);
    EXPECT_FALSE(Dialog->DigitalBox->isChecked());
    // Hundredths belong to the digital clock only, so the analogue choice switches them off.
    EXPECT_FALSE(Dialog->HundredthsBox->isEnabled());

    // Digital is chosen again so that the hundredths box is enabled before the panel goes;
    // otherwise its being disabled below would prove nothing about the panel.
    Dialog->DigitalBox->setChecked(true);
    Dialog->ShowStatusBox->setChecked(false);
    for (QCheckBox* box :
         {Dialog->AnalogueBox, Dialog->DigitalBox, Dialog->HundredthsBox, Dialog->CommentBox,
          Dialog->WorkingBox, Dialog->NarrationBox, Dialog->EcoBox})
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    Dialog->ShowStatusBox->setChecked(true);
    // The digital choice outlived the hidden panel, so its hundredths box comes back without a new
    // click.
    EXPECT_TRUE(Dialog->HundredthsBox->isEnabled());
}

TEST_F(OptionsControls, BoxesEnabledByOthers) {
    struct Case {
        QAbstractButton* Switch;
        QWidget* Dependent;
    };
    // The two voice rows share AudioGroup, where item 3 enables White's voices and item 2 Black's.
    // Checking one unchecks the other, so the loop tests each dependent right after its own switch
    // and not at the end.
    const Case cases[] = {{Dialog->ShowTakenBox, Dialog->SortTakenBox},
                          {Dialog->OpenToEndBox, Dialog->FastOpenBox},
                          {Dialog->TextTypeGroup->Item(1), Dialog->CustomTextPanel},
                          {Dialog->AudioGroup->Item(3), Dialog->WhiteVoiceGroup},
                          {Dialog->AudioGroup->Item(2), Dialog->BlackVoiceGroup}};
    for (const Case& c : cases) {
        c.Switch->setChecked(true);
        EXPECT_TRUE(c.Dependent->isEnabled()) << c.Dependent->objectName().toStdString();
    }
    Dialog->ShowTakenBox->setChecked(false);
    Dialog->OpenToEndBox->setChecked(false);
    // A radio button goes off by choosing another item of its group, so these two groups move to
    // an item that enables neither dependent.
    Dialog->TextTypeGroup->SetItemIndex(0);
    Dialog->AudioGroup->SetItemIndex(1);
    for (const Case& c : cases)
        EXPECT_FALSE(c.Dependent->isEnabled()) << c.Dependent->objectName().toStdString();
}

TEST_F(OptionsControls, OneTimeLimitFieldWithItsLabel) {
    QLineEdit* fields[] = {Dialog->GameLimitField, Dialog->TurnLimitField, Dialog->HourLimitField,
                           Dialog->SandLimitField};
    // Type is the item chosen in LimitTypeGroup and Field an index into fields, with -1 for no
    // field. Type 5 shows fields[3], the sand field, while types 0 and 4 show neither field nor
    // label.
    const struct {
        int Type;
        int Field;
        const char* Label;
    } cases[] = {{0, -1, ""},      {1, 0, "Minutes:"}, {2, 1, "Seconds:"},
                 {3, 2, "Moves:"}, {4, -1, ""},        {5, 3, "Sand:"}};
    for (const auto& c : cases) {
        Dialog->LimitTypeGroup->SetItemIndex(c.Type);
        // isHidden is used because the fixture never shows the dialog: isVisible would be false
        // for a child of an unshown window whatever its own state.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(!fields[i]->isHidden(), i == c.Field) << c.Type << " field " << i;
        EXPECT_EQ(!Dialog->IntervalLabel->isHidden(), c.Field >= 0) << c.Type;
        if (c.Field >= 0) {
            EXPECT_EQ(Dialog->IntervalLabel->text(), c.Label) << c.Type;
        }
    }
}

TEST_F(OptionsControls, ValueLabelsOfTheBars) {
    // The scales differ by bar. A delay step is half a second, so 3 gives 1.5; a square-size step
    // is four pixels, so 25 gives 100. Refresh positions 1 and 5 follow 0.06 a step, but 18 reads
    // 1.00 and not 1.08. Search position 0 stands for half a ply. The unit words come from the
    // messages in TestLanguage.
    const struct {
        QScrollBar* Bar;
        QLabel* Label;
        int Position;
        const char* Text;
    } cases[] = {
        {Dialog->SearchBar, Dialog->SearchLabel, 0, "1/2 ply"},
        {Dialog->SearchBar, Dialog->SearchLabel, 23, "23 ply"},
        {Dialog->SpeedBar, Dialog->SpeedLabel, 6, "6 of 16"},
        {Dialog->DelayBar, Dialog->DelayLabel, 3, "1.5 seconds"},
        {Dialog->DelayBar, Dialog->DelayLabel, 10, "5.0 seconds"},
        {Dialog->RefreshBar, Dialog->RefreshLabel, 5, "0.30 seconds"},
        {Dialog->RefreshBar, Dialog->RefreshLabel, 1, "0.06 seconds"},
        {Dialog->RefreshBar, Dialog->RefreshLabel, 18, "1.00 seconds"},
        {Dialog->SquareSizeBar, Dialog->SquareSizeLabel, 25, "100 pixels"},
        {Dialog->BorderSizeBar, Dialog->BorderSizeLabel, 7, "7 pixels"},
    };
    for (const auto& c : cases) {
        c.Bar->setValue(c.Position);
        EXPECT_EQ(c.Label->text(), c.Text) << c.Bar->objectName().toStdString();
    }
    // The border row above left its bar at 7, and both samples draw their outline with that width.
    EXPECT_EQ(Dialog->AttackShape->PenWidth(), 7);
    EXPECT_EQ(Dialog->JeopardyShape->PenWidth(), 7);
}

TEST_F(OptionsControls, ColourButtonsRecolourTheirSamples) {
    NextColor = QColor(10, 20, 30);
    Dialog->WhiteSquareBtnClick();
    EXPECT_EQ(Dialog->WhiteSquareShape->Pen(), *NextColor);
    // The attack sample has the white square colour as its brush, so it changes too, while its pen
    // keeps the attack colour.
    EXPECT_EQ(Dialog->AttackShape->Brush(), *NextColor);
    EXPECT_EQ(Dialog->AttackShape->Pen(), QColor(0, 255, 0));
    NextColor = QColor(40, 50, 60);
    Dialog->JeopardyBtnClick();
    EXPECT_EQ(Dialog->JeopardyShape->Pen(), *NextColor);
    // The jeopardy sample lies on the black square colour, the same value that the black square
    // sample shows below.
    EXPECT_EQ(Dialog->JeopardyShape->Brush(), QColor(128, 0, 0));
    // A cancelled colour dialog changes nothing.
    NextColor.reset();
    Dialog->BlackSquareBtnClick();
    EXPECT_EQ(Dialog->BlackSquareShape->Pen(), QColor(128, 0, 0));
    TSettingsRecord saved = Record;
    Dialog->SaveOptionsDlg(saved);
    EXPECT_EQ(saved.WhiteColor, RGBColor(10, 20, 30));
    EXPECT_EQ(saved.JeopardyColor, RGBColor(40, 50, 60));
    EXPECT_EQ(saved.BlackColor, Record.BlackColor);
}

TEST_F(OptionsControls, TheTextureShowsBehindTheSamplesWhenItIsThere) {
    QImage texture(8, 8, QImage::Format_RGB32);
    texture.fill(QColor(200, 200, 200));
    // The file has to be there before the texture is chosen, as item 2 looks for texture2.bmp.
    ASSERT_TRUE(texture.save(QString::fromStdString(Folder.File("texture2.bmp")), "BMP"));
    Dialog->TextureGroup->SetItemIndex(2);
    EXPECT_FALSE(Dialog->Background->isHidden());
    EXPECT_TRUE(Dialog->WhiteSquareShape->Tinted());
    // No texture3.bmp was written, so this choice has nothing to draw and the samples lose their
    // tint.
    Dialog->TextureGroup->SetItemIndex(3);
    EXPECT_TRUE(Dialog->Background->isHidden());
    EXPECT_FALSE(Dialog->WhiteSquareShape->Tinted());
}

TEST_F(OptionsControls, FigureSampleFollowsTheMap) {
    // The first six characters are White's king, queen, rook, bishop, knight and pawn, the next
    // six Black's in the same order, then the two empty squares. A piece on a dark square takes
    // the upper-case form: the black rook is t on light and T on dark.
    Dialog->FigureEdit->setText("kqrbhplwtnjo=+ - /\\ _ ");
    // Black rook light, knight dark, bishop light, queen dark, king light, bishop dark,
    // knight light, rook dark, a blank, pawns dark light dark, the empty squares, white
    // knight light, white bishop dark, black pawn light.
    EXPECT_EQ(Dialog->FigureLabel->text(), "tJnWlNjT OoO=+hBo");
    Dialog->FigureEdit->setText("KQ");
    // A map of two characters is too short, and the sample goes blank instead of showing part of
    // the pieces. Trimming accepts a label of spaces as well as an empty one.
    EXPECT_EQ(Dialog->FigureLabel->text().trimmed(), "");
}

} // namespace
} // namespace velmor
