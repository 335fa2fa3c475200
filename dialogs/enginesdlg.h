// TEnginesDlg: the installed engines of other programs (add, edit, remove, with the engines
// found on the search path offered as suggestions) and the choice of the computer's
// opponent: "Velmor (built-in)" or one of them.
#pragma once

#include "settings/enginelist.h"

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velmor {

// The programs of the well-known engines found in the folders of a search path (entries
// parted by colons), in the order of the names; each once, as full paths.
std::vector<std::string> FindEnginesOnPath(const std::string& searchPath);

class TEnginesDlg : public QDialog {
    Q_OBJECT

public:
    TEnginesDlg(TEngineChoice choice, const std::vector<std::string>& suggestions,
                QWidget* parent = nullptr);

    // The list and the opponent as the user left them.
    TEngineChoice Choice() const;

    QComboBox* OpponentBox;
    QListWidget* EngineList;
    QComboBox* SuggestionBox;
    QLineEdit* NameEdit;
    QLineEdit* CommandEdit;
    QLineEdit* ArgumentsEdit;
    QLineEdit* FolderEdit;
    QLineEdit* OptionsEdit;
    // Asks the engine of the fields for its options and shows them as controls.
    QPushButton* OptionsBtn;
    QPushButton* AddBtn;
    QPushButton* EditBtn;
    QPushButton* RemoveBtn;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    // Runs the options dialog modally (tests answer it in place); its result code.
    std::function<int(QDialog&)> RunDialog = [](QDialog& dialog) { return dialog.exec(); };
    // How long an engine may take to tell its options.
    int QueryTimeoutMs = 5000;

private:
    void OptionsClick();
    TEngineEntry EditedEntry() const;
    void ShowEntry(int row);
    void AddClick();
    void EditClick();
    void RemoveClick();
    void SuggestionChosen(int index);
    void FillLists(const std::string& opponent);

    std::vector<TEngineEntry> engines;
};

} // namespace velmor
