// TEnterMoveDlg: the small dialog in which a move (or, in its other form, a position) is
// typed.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmor {

class TEnterMoveDlg : public QDialog {
    Q_OBJECT

public:
    explicit TEnterMoveDlg(QWidget* parent = nullptr);

    // The move form: caption 1031, heading 1032, help context 5700.
    void SetMoveForm();
    // The position form: caption 1033, heading 1034, help context 5750.
    void SetPositionForm();
    // The edit box starts with this text, the caret after it.
    void SetTyped(const QString& text);
    QString Text() const;

    QLabel* Heading;
    QLineEdit* Edit1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    int HelpContext = 0;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace velmor
