// The about box: the program's name and version, what it is, and where its data comes from.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace velmor {

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    static constexpr int HelpContext = 5900;
    QLabel* ProgramLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* DescriptionLabel;
    QLabel* TextLabel;
    QPushButton* OKBtn;
    QPushButton* HelpBtn;
};

} // namespace velmor
