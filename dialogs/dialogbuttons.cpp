// The OK, Cancel and Help row of the dialogs.
#include "dialogs/dialogbuttons.h"

#include "help/help.h"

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
    // The topic is the dialog's own at the moment of the click: one dialog may serve two.
    QDialog* owner = &dialog;
    QObject::connect(buttons.Help, &QPushButton::clicked, owner,
                     [owner] { ShowHelpTopic(owner->property("HelpContext").toInt(), owner); });
    buttons.Row = new QHBoxLayout;
    buttons.Row->addStretch(1);
    buttons.Row->addWidget(buttons.OK);
    buttons.Row->addWidget(buttons.Cancel);
    buttons.Row->addWidget(buttons.Help);
    return buttons;
}

} // namespace velmor
