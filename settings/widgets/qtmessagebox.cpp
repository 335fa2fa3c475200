// The message boxes of the program: the platform's message dialog.
#include "settings/widgets/qtmessagebox.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

#include <map>

namespace velmor {

namespace {

// Without a default label the compiler can warn when a new kind has no case here. mtCustom shows
// no icon.
QMessageBox::Icon IconOf(TMsgDlgType kind) {
    switch (kind) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

// The program's own window: the box is put over it, whatever window asked.
QWidget* ProgramWindow() {
    if (QWidget* active = QApplication::activeWindow())
        if (qobject_cast<QMainWindow*>(active)) return active;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(widget) && widget->isVisible()) return widget;
    return nullptr;
}

} // namespace

int QtMessageBoxes::Show(const MessageBoxRequest& request) {
    // The box is modal to the window in front (a dialog that asked stays blocked under it)
    // but stands over the main window: the dialog may have closed by now, and a box with no
    // window in front would go to the middle of the screen.
    QWidget* front = QApplication::activeModalWidget();
    if (front == nullptr) front = QApplication::activeWindow();
    QWidget* over = ProgramWindow();
    QMessageBox box(front != nullptr ? front : over);
    box.setIcon(IconOf(request.Kind));
    box.setWindowTitle(QString::fromStdString(request.Caption));
    box.setText(QString::fromStdString(request.Text));
    // Every button takes the same role so the dialog keeps them in the order given.
    std::map<QAbstractButton*, TMsgDlgBtn> buttons;
    QPushButton* defaultButton = nullptr;
    QPushButton* escapeButton = nullptr;
    for (TMsgDlgBtn b : request.ButtonList()) {
        QPushButton* button =
            box.addButton(QString::fromStdString(request.CaptionOf(b)), QMessageBox::ActionRole);
        buttons[button] = b;
        if (!request.ButtonHints[b].empty())
            button->setToolTip(QString::fromStdString(request.ButtonHints[b]));
        if (b == DefaultButton(request.Buttons)) defaultButton = button;
        if (b == EscapeButton(request.Buttons)) escapeButton = button;
    }
    if (defaultButton != nullptr) box.setDefaultButton(defaultButton);
    if (escapeButton != nullptr) box.setEscapeButton(escapeButton);
    if (over != nullptr && over->isVisible()) {
        box.adjustSize();
        box.move(over->frameGeometry().center() - box.rect().center());
    }
    box.exec();
    const auto it = buttons.find(box.clickedButton());
    if (it == buttons.end()) return ModalResultOf(EscapeButton(request.Buttons));
    return ModalResultOf(it->second);
}

} // namespace velmor
