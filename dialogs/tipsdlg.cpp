// TTipsDlg: the tip collections, the stepping rules and the settings they keep.
#include "dialogs/tipsdlg.h"

#include "dialogs/dialoglanguage.h"
#include "settings/language.h"
#include "settings/settingsrecord.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace velmor {

namespace {

// Shows one numbered tip at a time from three collections and remembers the place in each. The
// stepping methods change the tip number and current type directly in the caller's settings
// record, then ShowTip fetches the text by section and number. CurrentType and ShowTip first
// repair stored values that are out of range. Opening the dialog runs FormShow, which sets the
// controls from the record and steps forward once.
struct TipType {
    const char* Section;
    int Count;
};
// Indexed by tip type, in the same order as the first three radio buttons. Tips are numbered from
// 1, so each count is also the last valid number.
constexpr TipType TipTypes[TipTypeCount] = {
    {"Program Tips", 15}, {"Game Tips", 14}, {"Chess Trivia", 27}};

bool IsTipType(int type) {
    return type >= 0 && type < TipTypeCount;
}

} // namespace

const char* TipSection(int type) {
    return IsTipType(type) ? TipTypes[type].Section : "";
}

int TipCount(int type) {
    return IsTipType(type) ? TipTypes[type].Count : 0;
}

// The record is held by reference and written as the user clicks, so it must outlive the dialog.
TTipsDlg::TTipsDlg(TSettingsRecord& tipSettings, QWidget* parent)
    : QDialog(parent), settings(tipSettings) {
    setObjectName("TipsDlg");
    setWindowTitle("Tip of the Day");
    auto layout = new QVBoxLayout(this);

    TipLabel = new QLabel("Did You Know...", this);
    TipLabel->setObjectName("TipLabel");
    QFont heading = TipLabel->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    TipLabel->setFont(heading);
    layout->addWidget(TipLabel);

    TipMemo = new QPlainTextEdit(this);
    TipMemo->setObjectName("TipMemo");
    TipMemo->setReadOnly(true);
    TipMemo->setMinimumSize(360, 120);
    layout->addWidget(TipMemo);

    auto choices = new QHBoxLayout;
    ShowTipsBox = new QCheckBox("Show tips on startup", this);
    ShowTipsBox->setObjectName("ShowTipsBox");
    // The clicked signal comes from the user only; the setChecked call in FormShow does not raise
    // it, so loading the settings writes nothing back.
    connect(ShowTipsBox, &QCheckBox::clicked, this, [this] { ShowTipsBoxClick(); });
    choices->addWidget(ShowTipsBox, 0, Qt::AlignTop);

    // The items are the group's own radio buttons, so a language file can re-caption them.
    TipTypesGroup = new QGroupBox("Show tip types", this);
    TipTypesGroup->setObjectName("TipTypesGroup");
    auto items = new QVBoxLayout(TipTypesGroup);
    tipTypes = new QButtonGroup(this);
    const char* captions[] = {"This program", "Playing chess", "Chess trivia", "All tip types"};
    // The button ids are the values stored in TipTypes: 0 to 2 for a single type, 3 for all of
    // them.
    for (int item = 0; item <= AllTipTypes; ++item) {
        auto button = new QRadioButton(captions[item], TipTypesGroup);
        tipTypes->addButton(button, item);
        items->addWidget(button);
    }
    connect(tipTypes, &QButtonGroup::idClicked, this, [this] { TipTypesGroupClick(); });
    choices->addWidget(TipTypesGroup);
    layout->addLayout(choices);

    auto buttons = new QHBoxLayout;
    PrevBtn = new QPushButton("<  &Prev tip", this);
    PrevBtn->setObjectName("PrevBtn");
    NextBtn = new QPushButton("&Next tip  >", this);
    NextBtn->setObjectName("NextBtn");
    CloseBtn = new QPushButton("&Close", this);
    CloseBtn->setObjectName("CloseBtn");
    CloseBtn->setDefault(true);
    connect(PrevBtn, &QPushButton::clicked, this, [this] { PrevBtnClick(); });
    connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(PrevBtn);
    buttons->addWidget(NextBtn);
    buttons->addStretch();
    buttons->addWidget(CloseBtn);
    layout->addLayout(buttons);
    ApplyDialogLanguage(this);
}

void TTipsDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them keeps the same tip on screen.
    if (!event->spontaneous()) FormShow();
}

// Returns a reference into the settings, so stepping the result changes the stored number. Any
// type other than 0 or 1 gets the third counter; callers pass a type already checked by
// CurrentType.
int& TTipsDlg::TipNumber(int type) {
    TSettingsRecord& s = settings;
    return type == 0 ? s.ProgTipNo : type == 1 ? s.GameTipNo : s.InfoTipNo;
}

int TTipsDlg::CurrentType() {
    // A type left over from "all types" (or none at all) gives way to the single type chosen.
    TSettingsRecord& s = settings;
    if (!IsTipType(s.CurTipType)) s.CurTipType = IsTipType(s.TipTypes) ? s.TipTypes : 0;
    return s.CurTipType;
}

void TTipsDlg::ShowTip() {
    const int type = CurrentType();
    int& number = TipNumber(type);
    // A number from a settings file that no tip has starts the collection afresh.
    if (number < 1 || number > TipCount(type)) number = 1;
    TipMemo->setPlainText(QString::fromStdString(SectionText(TipSection(type), number)));
}

void TTipsDlg::FormShow() {
    const TSettingsRecord& s = settings;
    ShowTipsBox->setChecked(s.ShowTips);
    // A stored value without a button gives null here, and the radio group is left as it is.
    if (QAbstractButton* item = tipTypes->button(s.TipTypes)) item->setChecked(true);
    NextBtnClick();
}

void TTipsDlg::NextBtnClick() {
    TSettingsRecord& s = settings;
    // The type moves on before its counter does. From type 2, (2 + 1) % 3 wraps to 0.
    if (s.TipTypes == AllTipTypes) s.CurTipType = (s.CurTipType + 1) % TipTypeCount;
    const int type = CurrentType();
    int& number = TipNumber(type);
    ++number;
    // Trivia tip 27 steps to 28 and wraps to 1; the lower test catches a negative stored number.
    if (number > TipCount(type) || number < 1) number = 1;
    ShowTip();
}

void TTipsDlg::PrevBtnClick() {
    TSettingsRecord& s = settings;
    const int type = CurrentType();
    int& number = TipNumber(type);
    --number;
    if (number < 1 || number > TipCount(type)) number = TipCount(type);
    // Adding 2 modulo 3 steps back one type without going negative. The counter must go back
    // first, in the reverse order of Next: from game tip 5, Next raises trivia 8 to 9, and
    // Previous returns trivia to 8, then shows game tip 5 again.
    if (s.TipTypes == AllTipTypes) s.CurTipType = (s.CurTipType + 2) % TipTypeCount;
    ShowTip();
}

void TTipsDlg::TipTypesGroupClick() {
    TSettingsRecord& s = settings;
    const int item = tipTypes->checkedId();
    if (item < 0) return;
    s.TipTypes = item;
    // Choosing all types keeps the current type, so the tip on screen stays until the next step.
    if (IsTipType(item)) s.CurTipType = item;
    ShowTip();
}

void TTipsDlg::ShowTipsBoxClick() {
    settings.ShowTips = ShowTipsBox->isChecked();
}

} // namespace velmor
