// TEngineOptionsDlg: the options another engine offers, each as a control of its type (a
// spin box within its bounds, a check box, a list of its values, a text field, a button that
// is pressed at the engine's start), set from the values kept for the engine.
#pragma once

#include "game/engineoptions.h"

#include <QDialog>
#include <string>
#include <utility>
#include <vector>

class QPushButton;

namespace velmor {

class TEngineOptionsDlg : public QDialog {
    Q_OBJECT

public:
    // The engine's options, and the values kept for it as name/value pairs.
    TEngineOptionsDlg(const std::string& engineName, std::vector<TEngineOption> options,
                      const std::vector<std::pair<std::string, std::string>>& kept,
                      QWidget* parent = nullptr);

    // The control of each option, in the engine's order; named "Option" and its number.
    const std::vector<QWidget*>& Controls() const { return controls; }
    // The values to keep: the options set away from their defaults and the buttons pressed,
    // then the kept values of options the engine no longer offers, as they were.
    std::vector<std::pair<std::string, std::string>> KeptValues() const;

    QPushButton* DefaultsBtn;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

private:
    std::string ValueOf(size_t index) const;
    void SetValue(size_t index, const std::string& value);
    void DefaultsClick();

    std::vector<TEngineOption> options;
    std::vector<QWidget*> controls;
    std::vector<std::pair<std::string, std::string>> unknown;
};

} // namespace velmor
