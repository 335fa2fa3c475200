// The about box.
#include "help/aboutbox.h"

#include "help/help.h"
#include "platform/messagebox.h"
#include "platform/paths.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#ifndef VELMOR_VERSION
// Used only when the build does not define the version itself. It must stay a string, because it
// is passed as text to the label.
#define VELMOR_VERSION "0"
#endif

namespace velmor {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    const QString title = QString::fromStdString(ApplicationTitle());
    setWindowTitle(QStringLiteral("About ") + title);
    // Carries the topic number as a dynamic property, so that it can be read from the widget
    // without knowing this class.
    setProperty("HelpContext", HelpContext);

    // The label shows rich text, so the title is escaped to keep characters such as "&" or "<"
    // literal. Both values go into one arg call, so a "%2" inside the title would not be replaced.
    ProgramLabel = new QLabel(
        QStringLiteral("<b>%1</b><br>Version %2").arg(title.toHtmlEscaped(), VELMOR_VERSION), this);
    ProgramLabel->setObjectName(QStringLiteral("ProgramLabel"));
    std::string data = AssociatedFolder();
    // Without an associated folder the program folder serves as the data folder, and both lines
    // show the same path.
    if (data.empty()) data = ProgramFolder();
    TextLabel =
        new QLabel(QStringLiteral("A chess program for one or two players, with its own engine.<br>"
                                  "Games in PGN, FEN, EPD and the program's own format.<br><br>"
                                  "Program folder: %1<br>Data folder: %2")
                       .arg(QString::fromStdString(ProgramFolder()).toHtmlEscaped(),
                            QString::fromStdString(data).toHtmlEscaped()),
                   this);
    TextLabel->setObjectName(QStringLiteral("TextLabel"));
    // Lets the user select the folder paths with the mouse and copy them.
    TextLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(this);
    OKBtn = buttons->addButton(QDialogButtonBox::Ok);
    HelpBtn = buttons->addButton(QDialogButtonBox::Help);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // The Help button does not close the dialog. Passing the dialog makes it the owner of the help
    // window.
    connect(HelpBtn, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext, this); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgramLabel);
    layout->addWidget(TextLabel);
    layout->addWidget(buttons);
}

} // namespace velmor
