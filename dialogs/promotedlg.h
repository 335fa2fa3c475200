// TPromoteDlg: the choice of the piece a pawn becomes on the last rank.
#pragma once

#include <QDialog>

class QPushButton;

namespace velmor {

class TPromoteDlg : public QDialog {
    Q_OBJECT

public:
    explicit TPromoteDlg(QWidget* parent = nullptr);

    // Shows the dialog modally and returns the piece code chosen: 2 queen (also when the
    // dialog is closed any other way), 3 rook, 4 bishop, 5 knight.
    int Choose();
    // The piece code of a dialog result.
    static int PieceOfResult(int result);

    QPushButton* QueenBtn = nullptr;
    QPushButton* RookBtn = nullptr;
    QPushButton* BishopBtn = nullptr;
    QPushButton* KnightBtn = nullptr;
};

} // namespace velmor
