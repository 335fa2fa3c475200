// The OK, Cancel and Help row of the dialogs.
#include "dialogs/dialogbuttons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace velmor {

TDialogButtons MakeDialogButtons(QDialog& dialog) {
    TDialogButtons buttons;
    buttons.OK = new QPushButton(QStringLiteral("OK"), &dialog);
    buttons.OK->setObjectName(QStringLiteral("OKBtn"));
    buttons.OK->setDefault(true);
    buttons.Cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    buttons.Cancel->setObjectName(QStringLiteral("CancelBtn"));
    buttons.Help = new QPushButton(QStringLiteral("&Help"), &dialog);
    buttons.Help->setObjectName(QStringLiteral("HelpBtn"));
    buttons.Help->setAutoDefault(false);
    QObject::connect(buttons.OK, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(buttons.Cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    buttons.Row = new QHBoxLayout;
    buttons.Row->addStretch(1);
    buttons.Row->addWidget(buttons.OK);
    buttons.Row->addWidget(buttons.Cancel);
    buttons.Row->addWidget(buttons.Help);
    return buttons;
}

} // namespace velmor
