// TBoardSetDlg: reading the game into the controls and the controls back into the game.
#include "dialogs/boardsetdlg.h"

#include "dialogs/dialoglanguage.h"
#include "platform/text.h"
#include "settings/language.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmor {

namespace {

// A whole number typed into an edit, or nothing.
std::optional<int> NumberOf(const QLineEdit* edit) {
    // Surrounding blanks are dropped before parsing, so " 12 " reads as 12.
    return ParseNumber<int>(edit->text().trimmed().toStdString());
}

} // namespace

std::optional<SquarePair> ReadSquareText(std::string_view text) {
    if (text.size() != 2) return {};
    // Setting bit 0x20 turns A..H into a..h, and no other character lands in that range by it.
    // "E3" gives file 5, rank 3.
    char f = char(text[0] | 0x20), r = text[1];
    if (f < 'a' || f > 'h' || r < '1' || r > '8') return {};
    return SquarePair{uint8_t(f - 'a' + 1), uint8_t(r - '0')};
}

TBoardSetDlg::TBoardSetDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("BoardSetDlg");
    setWindowTitle("Initial Board Settings");
    setProperty("HelpContext", 5100);
    auto layout = new QVBoxLayout(this);

    FirstGroup = new QGroupBox(tr("First move"), this);
    FirstGroup->setObjectName("FirstGroup");
    auto firstLayout = new QVBoxLayout(FirstGroup);
    // The two buttons exclude each other because they share FirstGroup as parent. They have no
    // text until LoadFromGame supplies the colour names.
    FirstWhite = new QRadioButton(FirstGroup);
    FirstBlack = new QRadioButton(FirstGroup);
    firstLayout->addWidget(FirstWhite);
    firstLayout->addWidget(FirstBlack);
    layout->addWidget(FirstGroup);

    auto form = new QFormLayout;
    FirstMoveEdit = new QLineEdit(this);
    FirstMoveEdit->setObjectName("FirstMoveEdit");
    FirstMoveEdit->setMaxLength(3);
    form->addRow(tr("Move number"), FirstMoveEdit);
    WhiteKingBox = new QCheckBox(tr("White may castle king's side"), this);
    WhiteKingBox->setObjectName("WhiteKingBox");
    WhiteQueenBox = new QCheckBox(tr("White may castle queen's side"), this);
    WhiteQueenBox->setObjectName("WhiteQueenBox");
    BlackKingBox = new QCheckBox(tr("Black may castle king's side"), this);
    BlackKingBox->setObjectName("BlackKingBox");
    BlackQueenBox = new QCheckBox(tr("Black may castle queen's side"), this);
    BlackQueenBox->setObjectName("BlackQueenBox");
    for (QCheckBox* box : {WhiteKingBox, WhiteQueenBox, BlackKingBox, BlackQueenBox})
        form->addRow(box);
    EnPassantEdit = new QLineEdit(this);
    EnPassantEdit->setObjectName("EnPassantEdit");
    EnPassantEdit->setMaxLength(2);
    form->addRow(tr("En passant square"), EnPassantEdit);
    FiftyMoveEdit = new QLineEdit(this);
    FiftyMoveEdit->setObjectName("FiftyMoveEdit");
    FiftyMoveEdit->setMaxLength(3);
    form->addRow(tr("Half moves (fifty-move rule)"), FiftyMoveEdit);
    layout->addLayout(form);

    StatusGroup = new QGroupBox(tr("Status"), this);
    StatusGroup->setObjectName("StatusGroup");
    auto statusLayout = new QVBoxLayout(StatusGroup);
    // A parent of their own keeps these three exclusive among themselves and independent of the
    // first-move pair.
    StatusNormal = new QRadioButton("Normal", StatusGroup);
    StatusResigned = new QRadioButton("Resigned", StatusGroup);
    StatusDrawn = new QRadioButton("Drawn", StatusGroup);
    for (QRadioButton* button : {StatusNormal, StatusResigned, StatusDrawn})
        statusLayout->addWidget(button);
    layout->addWidget(StatusGroup);

    auto buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
    // OK only closes the dialog with an accepted result; the game changes when the caller takes
    // FirstPly and Info.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    ApplyDialogLanguage(this);
}

void TBoardSetDlg::LoadFromGame(int first, const TPositionInfo& info) {
    // Kept whole, so that Info can return the fields that have no control here unchanged.
    loaded = info;
    FirstWhite->setText(QString::fromStdString(ColourName(White)));
    FirstBlack->setText(QString::fromStdString(ColourName(Black)));
    (first % 2 == 0 ? FirstWhite : FirstBlack)->setChecked(true);
    // Plies count from 0 with White on the even ones: ply 5 is Black's move number 3, since 5 / 2
    // + 1 = 3.
    FirstMoveEdit->setText(QString::number(first / 2 + 1));
    // In the castling value bit 2 is the king's side and bit 1 the queen's side, so 3 means both.
    // Info packs them the same way.
    WhiteKingBox->setChecked(info.Castling[White] & 2);
    WhiteQueenBox->setChecked(info.Castling[White] & 1);
    BlackKingBox->setChecked(info.Castling[Black] & 2);
    BlackQueenBox->setChecked(info.Castling[Black] & 1);
    SquarePair ep{info.EpFile, info.EpRank};
    // A file or rank outside 1..8, such as 0, means there is no en passant square, and the edit is
    // left empty.
    bool hasEp = ep.File >= 1 && ep.File <= 8 && ep.Rank >= 1 && ep.Rank <= 8;
    EnPassantEdit->setText(hasEp ? QString::fromStdString(SquareName(ep)) : QString());
    FiftyMoveEdit->setText(QString::number(info.HalfMoves));
    // States other than a loss or an agreed draw are shown as Normal, and Info then returns
    // gsNormal for them.
    int state = info.State;
    (state == gsLost         ? StatusResigned
     : state == gsDrawAgreed ? StatusDrawn
                             : StatusNormal)
        ->setChecked(true);
}

int TBoardSetDlg::FirstPly() const {
    // The move number (1 when not a number) and the side that moves first.
    int move = NumberOf(FirstMoveEdit).value_or(1);
    // Reverses LoadFromGame: move 3 with Black first gives 2 * (3 - 1) + 1 = 5. The clamp bounds
    // the number before it is doubled, and the maximum turns move 0 or a negative one into ply 0,
    // or 1 when Black starts.
    return std::max(2 * (std::clamp(move, -999, 999) - 1), 0) + (FirstBlack->isChecked() ? 1 : 0);
}

TPositionInfo TBoardSetDlg::Info() const {
    // Starts from the record given to LoadFromGame, or a zeroed one if it was not called, and
    // overwrites only what the controls cover.
    TPositionInfo info = loaded;
    info.Castling[White] =
        uint8_t((WhiteKingBox->isChecked() ? 2 : 0) + (WhiteQueenBox->isChecked() ? 1 : 0));
    info.Castling[Black] =
        uint8_t((BlackKingBox->isChecked() ? 2 : 0) + (BlackQueenBox->isChecked() ? 1 : 0));
    // Text that is not a square, including an empty edit, stores 0 for both file and rank, the
    // form that LoadFromGame shows as empty.
    auto ep = ReadSquareText(EnPassantEdit->text().trimmed().toStdString());
    info.EpFile = ep ? ep->File : 0;
    info.EpRank = ep ? ep->Rank : 0;
    // Text that is not a number counts as 0, and so does a negative number.
    info.HalfMoves = std::max(NumberOf(FiftyMoveEdit).value_or(0), 0);
    info.State = StatusDrawn->isChecked()      ? gsDrawAgreed
                 : StatusResigned->isChecked() ? gsLost
                                               : gsNormal;
    return info;
}

} // namespace velmor
