// The about box.
#include "help/aboutbox.h"

#include "help/help.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "settings/messages.h"
#include "settings/widgets/languageobjects.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#ifndef VELMOR_VERSION
// Lets the file compile when the build defines no version; the box then shows "0".
#define VELMOR_VERSION "0"
#endif

namespace velmor {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    const QString title = QString::fromStdString(ApplicationTitle());
    setWindowTitle(QStringLiteral("About ") + title);
    setProperty("HelpContext", HelpContext);

    // The label shows rich text, so the title is escaped: a "<" or "&" in it would otherwise be
    // read as markup.
    ProgramLabel = new QLabel(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()), this);
    ProgramLabel->setObjectName(QStringLiteral("ProgramLabel"));
    VersionLabel = new QLabel(
        QString::fromStdString(MessageTextFormatted(1095, std::string(VELMOR_VERSION))), this);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    DescriptionLabel =
        new QLabel(QStringLiteral("A chess program for one or two players, with its own engine. "
                                  "Games in PGN, FEN, EPD and the program's own format."),
                   this);
    DescriptionLabel->setObjectName(QStringLiteral("DescriptionLabel"));
    DescriptionLabel->setWordWrap(true);
    // The data folder named is the one the program's files are read from: the installed
    // folder of a build that was never installed is not there at all.
    std::string data = ProgramFolder();
    // When the language file is not found, the program folder stands as the data folder too.
    // parent_path drops the final slash, so it is put back: "data/English.lng" gives "data/".
    if (const std::string language = FindProgramFile("English.lng"); !language.empty())
        data = std::filesystem::path(language).parent_path().string() + "/";
    TextLabel =
        new QLabel(QString::fromStdString(MessageTextFormatted(1094, ProgramFolder(), data)), this);
    TextLabel->setObjectName(QStringLiteral("TextLabel"));
    // Lets the user copy the folder names out of the box.
    TextLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(this);
    // The button box places both standard buttons in the platform's usual order and owns them.
    OKBtn = buttons->addButton(QDialogButtonBox::Ok);
    HelpBtn = buttons->addButton(QDialogButtonBox::Help);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    // OK has the accept role and closes the dialog through this signal. Help does not, so it gets
    // its own connection and leaves the box open.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Passing the dialog makes it the owner of the help window, which can then be used while the
    // dialog is open and is deleted with it.
    connect(HelpBtn, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext, this); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgramLabel);
    layout->addWidget(VersionLabel);
    layout->addWidget(DescriptionLabel);
    layout->addWidget(TextLabel);
    layout->addWidget(buttons);
    // Called last, when all the labels and buttons exist and have their object names.
    ApplyLanguageObjects(QList<QObject*>{this});
}

} // namespace velmor
