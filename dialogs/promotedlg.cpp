// TPromoteDlg: four buttons, the queen the default.
#include "dialogs/promotedlg.h"

#include "dialogs/dialoglanguage.h"
#include "engine/types.h"
#include "settings/language.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace velmor {

// Builds a row of four glyph buttons, each of which closes the dialog with its own piece code as
// the result. Choose runs the dialog modally and passes that result through PieceOfResult, so the
// caller gets a piece code however the dialog ends. The queen button is the default and holds the
// focus, so Enter picks it.
TPromoteDlg::TPromoteDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("PromoteDlg");
    setWindowTitle(tr("Promotion"));
    auto layout = new QHBoxLayout(this);
    auto add = [&](const char* name, const QString& glyph, int piece) {
        const QString text = QString::fromStdString(PieceTypeName(piece));
        auto button = new QPushButton(glyph, this);
        button->setObjectName(name);
        button->setToolTip(text);
        button->setAccessibleName(text);
        QFont font = button->font();
        font.setPointSize(font.pointSize() * 2);
        button->setFont(font);
        connect(button, &QPushButton::clicked, this, [this, piece] { done(piece); });
        layout->addWidget(button);
        return button;
    };
    QueenBtn = add("QueenBtn", QString::fromUtf8("\u2655"), Queen);
    RookBtn = add("RookBtn", QString::fromUtf8("\u2656"), Rook);
    BishopBtn = add("BishopBtn", QString::fromUtf8("\u2657"), Bishop);
    KnightBtn = add("KnightBtn", QString::fromUtf8("\u2658"), Knight);
    QueenBtn->setDefault(true);
    QueenBtn->setFocus();
    ApplyDialogLanguage(this);
}

// Works because the codes run without a gap from queen 2 to knight 5. Closing without a button
// gives QDialog::Rejected, 0, which becomes 2.
int TPromoteDlg::PieceOfResult(int result) {
    return result >= Queen && result <= Knight ? result : Queen;
}

int TPromoteDlg::Choose() {
    return PieceOfResult(exec());
}

} // namespace velmor
