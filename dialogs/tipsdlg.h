// TTipsDlg: the tip of the day, one text at a time from the three tip collections of the
// language file, stepped through forwards and backwards by type or over all types in turn.
#pragma once

#include "settings/settingsrecord.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace velmor {

// The tip types by index: their language-file sections and how many tips each has.
constexpr int TipTypeCount = 3;
// TipTypes value that shows every type in turn.
constexpr int AllTipTypes = 3;
const char* TipSection(int type);
int TipCount(int type);

class TTipsDlg : public QDialog {
    Q_OBJECT

public:
    // The tip numbers and choices are kept in the settings given.
    explicit TTipsDlg(TSettingsRecord& settings, QWidget* parent = nullptr);

    // The check box and the radio group from the settings, then the next tip, so every
    // opening shows a new one.
    void FormShow();
    // All types: on to the next type first. Then the type's next tip, after its last the first.
    void NextBtnClick();
    // The type's tip before, before the first its last; all types: then back to the type
    // before. So Previous undoes Next step by step.
    void PrevBtnClick();
    // The type chosen; a single type becomes the one shown. Its tip is shown again.
    void TipTypesGroupClick();
    void ShowTipsBoxClick();

    QLabel* TipLabel = nullptr;
    QPlainTextEdit* TipMemo = nullptr;
    QCheckBox* ShowTipsBox = nullptr;
    QGroupBox* TipTypesGroup = nullptr;
    QPushButton* PrevBtn = nullptr;
    QPushButton* NextBtn = nullptr;
    QPushButton* CloseBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int CurrentType();
    int& TipNumber(int type);
    void ShowTip();

    QButtonGroup* tipTypes = nullptr;
    TSettingsRecord& settings;
};

} // namespace velmor
