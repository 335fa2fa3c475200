// TBoardSetDlg: the initial board settings of a set-up position: who moves first, the move
// number, castling rights, the en-passant square, the fifty-move count and the game status.
#pragma once

#include "engine/types.h"

#include <QDialog>
#include <optional>
#include <string_view>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace velmor {

// An algebraic square: exactly a file letter a..h in either case and a digit 1..8.
std::optional<SquarePair> ReadSquareText(std::string_view text);

class TBoardSetDlg : public QDialog {
    Q_OBJECT

public:
    explicit TBoardSetDlg(QWidget* parent = nullptr);

    // Fills the controls from the game's first ply and position record (on show).
    void LoadFromGame(int firstPly, const TPositionInfo& info);
    // What the controls say (on OK): the first ply, and the position record loaded with the
    // castling rights, en-passant square, half-move count and state of the controls.
    int FirstPly() const;
    TPositionInfo Info() const;

    QGroupBox* FirstGroup = nullptr;
    QRadioButton* FirstWhite = nullptr;
    QRadioButton* FirstBlack = nullptr;
    QLineEdit* FirstMoveEdit = nullptr;
    QCheckBox* WhiteKingBox = nullptr;
    QCheckBox* WhiteQueenBox = nullptr;
    QCheckBox* BlackKingBox = nullptr;
    QCheckBox* BlackQueenBox = nullptr;
    QLineEdit* EnPassantEdit = nullptr;
    QLineEdit* FiftyMoveEdit = nullptr;
    QGroupBox* StatusGroup = nullptr;
    QRadioButton* StatusNormal = nullptr;
    QRadioButton* StatusResigned = nullptr;
    QRadioButton* StatusDrawn = nullptr;

private:
    TPositionInfo loaded{};
};

} // namespace velmor
