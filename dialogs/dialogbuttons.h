// The row of OK, Cancel and Help buttons at the foot of the program's dialogs, named as the
// language file's "Objects" section knows them.
#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace velmor {

struct TDialogButtons {
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* Help = nullptr;
    // The buttons at the right of the row, in that order.
    QHBoxLayout* Row = nullptr;
};

// OK is the default button and accepts the dialog, Cancel rejects it; Help shows the help
// topic of the dialog's "HelpContext" property and never takes the Enter key.
TDialogButtons MakeDialogButtons(QDialog& dialog);

} // namespace velmor
