// The Game and Player Information dialog.
#include "dialogs/infodlg.h"

#include "dialogs/dialogbuttons.h"
#include "dialogs/dialoglanguage.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmor {

namespace {

// One box: its object name, label, longest text and input mask ("x" any character, the
// rest literal separators).
struct TBoxSpec {
    // The tag serves as the index both into edits and into the Texts of a TGameInfo, which ties a
    // box to its value.
    TGameInfoTag Tag;
    const char* Name;
    const char* Label;
    int MaxLength;
    // Null means a box without a mask, whose text BoxText returns as typed.
    const char* Mask;
};

// The order of the rows is the order on the form. Each tag below GameInfoCount needs a row here,
// because FormShow and FormHide use the edit of every tag without testing for null.
constexpr TBoxSpec BoxSpecs[] = {
    {giEvent, "EventEdit", "&Event:", 80, nullptr},
    {giSite, "SiteEdit", "&Site:", 80, nullptr},
    {giRound, "RoundEdit", "&Round:", 80, nullptr},
    {giDate, "DateEdit", "&Date:", 10, "xxxx.xx.xx"},
    {giTime, "TimeEdit", "&Time:", 8, "xx:xx:xx"},
    {giOpening, "OpeningEdit", "&Opening:", 80, nullptr},
    {giECO, "ECOEdit", "E&CO:", 6, nullptr},
    {giWhite, "WhiteEdit", "&White:", 80, nullptr},
    {giBlack, "BlackEdit", "&Black:", 80, nullptr},
    {giWhiteTitle, "WhiteTitleEdit", "White title:", 2, nullptr},
    {giBlackTitle, "BlackTitleEdit", "Black title:", 2, nullptr},
    {giWhiteELO, "WhiteEloEdit", "White ELO:", 4, nullptr},
    {giBlackELO, "BlackEloEdit", "Black ELO:", 4, nullptr},
    {giWhiteCountry, "WhiteCtryEdit", "White country:", 3, nullptr},
    {giBlackCountry, "BlackCtryEdit", "Black country:", 3, nullptr},
    {giAnnotator, "AnnotatorEdit", "&Annotator:", 80, nullptr},
    {giEventDate, "EventDateEdit", "Event date:", 10, "xxxx.xx.xx"},
};

} // namespace

TInfoDlg::TInfoDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("InfoDlg"));
    setWindowTitle(QStringLiteral("Game and Player Information"));
    setProperty("HelpContext", 5200);
    auto* form = new QFormLayout;
    for (const TBoxSpec& spec : BoxSpecs) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(spec.Name));
        if (spec.Mask) edit->setInputMask(QString::fromLatin1(spec.Mask));
        edit->setMaxLength(spec.MaxLength);
        // The long texts (events, names, openings) are seen whole: a box is as wide as the
        // most it holds, in characters of average width.
        if (spec.MaxLength == 80)
            edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * spec.MaxLength);
        form->addRow(QString::fromUtf8(spec.Label), edit);
        edits[spec.Tag] = edit;
    }
    EventEdit = edits[giEvent];
    SiteEdit = edits[giSite];
    RoundEdit = edits[giRound];
    DateEdit = edits[giDate];
    TimeEdit = edits[giTime];
    OpeningEdit = edits[giOpening];
    ECOEdit = edits[giECO];
    WhiteEdit = edits[giWhite];
    BlackEdit = edits[giBlack];
    WhiteTitleEdit = edits[giWhiteTitle];
    BlackTitleEdit = edits[giBlackTitle];
    WhiteEloEdit = edits[giWhiteELO];
    BlackEloEdit = edits[giBlackELO];
    WhiteCtryEdit = edits[giWhiteCountry];
    BlackCtryEdit = edits[giBlackCountry];
    AnnotatorEdit = edits[giAnnotator];
    EventDateEdit = edits[giEventDate];

    const TDialogButtons row = MakeDialogButtons(*this);
    OKBtn = row.OK;
    CancelBtn = row.Cancel;
    HelpBtn = row.Help;
    QHBoxLayout* buttons = row.Row;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    ApplyDialogLanguage(this);
    // The title stays whole beside the title bar's buttons.
    setMinimumWidth(
        QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(windowTitle()) +
        120);
}

// Every box is overwritten, also with an empty text, so nothing remains from a game shown before.
void TInfoDlg::FormShow(const TGameInfo& info) {
    for (int tag = 0; tag < GameInfoCount; ++tag)
        edits[static_cast<size_t>(tag)]->setText(
            QString::fromStdString(info.Texts[static_cast<size_t>(tag)]));
    EventEdit->setFocus();
}

// Copies all boxes back into the caller's record and changes nothing in the dialog. The texts are
// not checked as dates or numbers.
void TInfoDlg::FormHide(TGameInfo& info) const {
    for (int tag = 0; tag < GameInfoCount; ++tag)
        info.Texts[static_cast<size_t>(tag)] =
            BoxText(*edits[static_cast<size_t>(tag)]).toStdString();
}

QString TInfoDlg::BoxText(const QLineEdit& box) {
    if (box.inputMask().isEmpty()) return box.text();
    // The display holds the separators and a blank for every place left open; a box where
    // nothing was typed would otherwise give a tag of separators only.
    const QString shown = box.displayText();
    for (const QChar c : shown)
        if (c != u' ' && c != u'.' && c != u':') return shown;
    // Only blanks and separators were found, so the tag becomes empty.
    return {};
}

} // namespace velmor
