// The about box.
#include "help/aboutbox.h"

#include "help/help.h"
#include "platform/messagebox.h"
#include "platform/paths.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#ifndef VELMOR_VERSION
#define VELMOR_VERSION "0"
#endif

namespace velmor {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    const QString title = QString::fromStdString(ApplicationTitle());
    setWindowTitle(QStringLiteral("About ") + title);
    setProperty("HelpContext", HelpContext);

    ProgramLabel = new QLabel(
        QStringLiteral("<b>%1</b><br>Version %2").arg(title.toHtmlEscaped(), VELMOR_VERSION), this);
    ProgramLabel->setObjectName(QStringLiteral("ProgramLabel"));
    // The data folder named is the one the program's files are read from: the installed
    // folder of a build that was never installed is not there at all.
    std::string data = ProgramFolder();
    if (const std::string language = FindProgramFile("English.lng"); !language.empty())
        data = std::filesystem::path(language).parent_path().string() + "/";
    TextLabel =
        new QLabel(QStringLiteral("A chess program for one or two players, with its own engine.<br>"
                                  "Games in PGN, FEN, EPD and the program's own format.<br><br>"
                                  "Program folder: %1<br>Data folder: %2")
                       .arg(QString::fromStdString(ProgramFolder()).toHtmlEscaped(),
                            QString::fromStdString(data).toHtmlEscaped()),
                   this);
    TextLabel->setObjectName(QStringLiteral("TextLabel"));
    TextLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(this);
    OKBtn = buttons->addButton(QDialogButtonBox::Ok);
    HelpBtn = buttons->addButton(QDialogButtonBox::Help);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext, this); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgramLabel);
    layout->addWidget(TextLabel);
    layout->addWidget(buttons);
}

} // namespace velmor
