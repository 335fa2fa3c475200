// The Enter Move dialog.
#include "dialogs/entermovedlg.h"

#include "dialogs/dialogbuttons.h"
#include "dialogs/dialoglanguage.h"
#include "settings/language.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmor {

namespace {

// The edit box of the dialog. A line edit selects its whole text when it gains the focus by
// Tab, and Qt gives a new dialog its first focus that way before the window manager
// activates it; the next key would then replace the character that opened the dialog. Here
// the text stays as typed, the caret after it.
class TTypedMoveEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        deselect();
        end(false);
    }
};

} // namespace

TEnterMoveDlg::TEnterMoveDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("EnterMoveDlg"));
    Heading = new QLabel(this);
    Heading->setObjectName(QStringLiteral("Heading"));
    Heading->setTextFormat(Qt::PlainText);
    Edit1 = new TTypedMoveEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(255);
    Heading->setBuddy(Edit1);
    const TDialogButtons row = MakeDialogButtons(*this);
    OKBtn = row.OK;
    CancelBtn = row.Cancel;
    HelpBtn = row.Help;
    QHBoxLayout* buttons = row.Row;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    layout->addWidget(Edit1);
    layout->addLayout(buttons);
    SetMoveForm();
    ApplyDialogLanguage(this);
}

void TEnterMoveDlg::SetMoveForm() {
    setWindowTitle(QString::fromStdString(MessageText(1031)));
    Heading->setText(QString::fromStdString(MessageText(1032)));
    HelpContext = 5700;
    setProperty("HelpContext", HelpContext);
}

void TEnterMoveDlg::SetPositionForm() {
    setWindowTitle(QString::fromStdString(MessageText(1033)));
    Heading->setText(QString::fromStdString(MessageText(1034)));
    HelpContext = 5750;
    setProperty("HelpContext", HelpContext);
}

void TEnterMoveDlg::SetTyped(const QString& text) {
    Edit1->setText(text);
    Edit1->setCursorPosition(static_cast<int>(text.size()));
}

QString TEnterMoveDlg::Text() const {
    return Edit1->text();
}

void TEnterMoveDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Edit1->setFocus();
}

} // namespace velmor
