// TInfoDlg: the game and player information, one edit box per tag of the game information.
#pragma once

#include "gamefiles/gameinfo.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace velmor {

class TInfoDlg : public QDialog {
    Q_OBJECT

public:
    explicit TInfoDlg(QWidget* parent = nullptr);

    // Every box takes its tag's text; the Event box gets the focus.
    void FormShow(const TGameInfo& info);
    // Every tag takes its box's text (the dialog was not cancelled).
    void FormHide(TGameInfo& info) const;
    // A box's text as the tag takes it: a masked box gives its separators and blanks, or
    // nothing when nothing was typed into it.
    static QString BoxText(const QLineEdit& box);

    // The boxes in the order of the information's texts.
    QLineEdit* Edit(TGameInfoTag tag) const { return edits[tag]; }

    int HelpContext = 5200;
    QLineEdit* EventEdit = nullptr;
    QLineEdit* SiteEdit = nullptr;
    QLineEdit* RoundEdit = nullptr;
    QLineEdit* DateEdit = nullptr;
    QLineEdit* TimeEdit = nullptr;
    QLineEdit* OpeningEdit = nullptr;
    QLineEdit* ECOEdit = nullptr;
    QLineEdit* WhiteEdit = nullptr;
    QLineEdit* BlackEdit = nullptr;
    QLineEdit* WhiteTitleEdit = nullptr;
    QLineEdit* BlackTitleEdit = nullptr;
    QLineEdit* WhiteEloEdit = nullptr;
    QLineEdit* BlackEloEdit = nullptr;
    QLineEdit* WhiteCtryEdit = nullptr;
    QLineEdit* BlackCtryEdit = nullptr;
    QLineEdit* AnnotatorEdit = nullptr;
    QLineEdit* EventDateEdit = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

private:
    std::array<QLineEdit*, GameInfoCount> edits{};
};

} // namespace velmor
