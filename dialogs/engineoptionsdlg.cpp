// The dialog of another engine's options.
#include "dialogs/engineoptionsdlg.h"

#include "dialogs/dialoglanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace velmor {

namespace {

// Turns a list of engine options into a form, and the form back into the name/value pairs worth
// keeping. The vectors options and controls run in parallel, and the casts in ValueOf, SetValue
// and DefaultsClick rest on the control type the constructor picked for each option's Type. The
// constructor builds the controls, sets the defaults and then lays the kept values over them;
// KeptValues later leaves out what equals the default. Kept pairs without a matching option wait
// in unknown and are handed back unchanged.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// What an emptied text option is sent as, since an empty value presses a button.
constexpr const char* EmptyValue = "<empty>";

} // namespace

TEngineOptionsDlg::TEngineOptionsDlg(const std::string& engineName,
                                     std::vector<TEngineOption> offered,
                                     const std::vector<std::pair<std::string, std::string>>& kept,
                                     QWidget* parent)
    : QDialog(parent), options(std::move(offered)) {
    setObjectName(QStringLiteral("EngineOptionsDlg"));
    setWindowTitle(QStringLiteral("Engine options: ") + Text(engineName));
    // 1. A control per option, of its type.
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (size_t i = 0; i < options.size(); ++i) {
        const TEngineOption& option = options[i];
        QWidget* control = nullptr;
        switch (option.Type) {
        case TOptionType::otSpin: {
            auto* spin = new QSpinBox(page);
            // A spin box holds an int; wider bounds are cut to it.
            spin->setRange(static_cast<int>(std::clamp<int64_t>(option.Min, INT_MIN, INT_MAX)),
                           static_cast<int>(std::clamp<int64_t>(option.Max, INT_MIN, INT_MAX)));
            control = spin;
            break;
        }
        case TOptionType::otCheck: control = new QCheckBox(page); break;
        case TOptionType::otCombo: {
            auto* combo = new QComboBox(page);
            for (const std::string& value : option.Vars) combo->addItem(Text(value));
            control = combo;
            break;
        }
        case TOptionType::otButton: {
            auto* button = new QPushButton(QStringLiteral("At start"), page);
            // Checkable, so that a press stays as a state until KeptValues reads it; the click
            // itself starts nothing.
            button->setCheckable(true);
            button->setAutoDefault(false);
            control = button;
            break;
        }
        case TOptionType::otString: {
            auto* edit = new QLineEdit(page);
            edit->setMaxLength(255);
            control = edit;
            break;
        }
        }
        // The number counts from 1, so options[0] has the control "Option1", and
        // ApplyDialogLanguage names its label "Option1Label".
        control->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        control->setAccessibleName(Text(option.Name));
        form->addRow(Text(option.Name) + QLatin1Char(':'), control);
        controls.push_back(control);
    }
    // Needs all the controls in place, as it indexes controls for every option. It must also come
    // before the kept values, which it would otherwise overwrite.
    DefaultsClick();
    // 2. The kept values over the defaults; those of options no longer offered stay aside.
    for (const auto& pair : kept) {
        // Names must match exactly, case included. When a name occurs twice in kept, the later
        // pair is set last and wins.
        const auto same = [&](const TEngineOption& o) { return o.Name == pair.first; };
        const auto at = std::find_if(options.begin(), options.end(), same);
        if (at == options.end())
            unknown.push_back(pair);
        else
            SetValue(static_cast<size_t>(at - options.begin()), pair.second);
    }
    if (options.empty())
        form->addRow(new QLabel(QStringLiteral("The engine offers no options."), page));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("OptionsScroll"));
    scroll->setWidgetResizable(true);
    // The page has no parent until the scroll area takes it over here. Only then is its form among
    // the dialog's children, where the findChildren call of ApplyDialogLanguage can reach it.
    scroll->setWidget(page);

    DefaultsBtn = new QPushButton(QStringLiteral("&Defaults"), this);
    DefaultsBtn->setObjectName(QStringLiteral("DefaultsBtn"));
    DefaultsBtn->setAutoDefault(false);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(DefaultsBtn, &QPushButton::clicked, this, &TEngineOptionsDlg::DefaultsClick);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(DefaultsBtn);
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addLayout(buttons);
    resize(420, 480);
    ApplyDialogLanguage(this);
}

// Reads a control back as text, in the form in which it can be compared with the option's Default.
// A button yields an empty string, since KeptValues looks at its checked state instead. A text
// field cleared against a default of "abc" yields "<empty>"; with an empty default it yields the
// empty text, which is no change.
std::string TEngineOptionsDlg::ValueOf(size_t index) const {
    QWidget* control = controls[index];
    switch (options[index].Type) {
    case TOptionType::otSpin: return std::to_string(static_cast<QSpinBox*>(control)->value());
    case TOptionType::otCheck:
        return static_cast<QCheckBox*>(control)->isChecked() ? "true" : "false";
    case TOptionType::otCombo: return static_cast<QComboBox*>(control)->currentText().toStdString();
    case TOptionType::otButton: return {};
    case TOptionType::otString: {
        const std::string text = static_cast<QLineEdit*>(control)->text().toStdString();
        return text.empty() && !options[index].Default.empty() ? EmptyValue : text;
    }
    }
    return {};
}

// Puts a text value into the control and never refuses it. A spin text that is no number is read
// as 0, and the spin box then pulls the value into its range: with bounds 1 to 64, "abc" ends as 1
// and "100" as 64. For a check box, whatever is not "true" in some mix of case unchecks it.
void TEngineOptionsDlg::SetValue(size_t index, const std::string& value) {
    QWidget* control = controls[index];
    switch (options[index].Type) {
    case TOptionType::otSpin: static_cast<QSpinBox*>(control)->setValue(Text(value).toInt()); break;
    case TOptionType::otCheck:
        static_cast<QCheckBox*>(control)->setChecked(
            Text(value).compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0);
        break;
    case TOptionType::otCombo: {
        auto* combo = static_cast<QComboBox*>(control);
        const int at = combo->findText(Text(value));
        // A value that is not in the list leaves the earlier choice standing; while the dialog is
        // being made, that is the one DefaultsClick left.
        if (at >= 0) combo->setCurrentIndex(at);
        break;
    }
    // A kept button is one to press.
    case TOptionType::otButton: static_cast<QPushButton*>(control)->setChecked(true); break;
    // Turns the marker of ValueOf back into an empty field, so the user does not see "<empty>" as
    // text.
    case TOptionType::otString:
        static_cast<QLineEdit*>(control)->setText(value == EmptyValue ? QString() : Text(value));
        break;
    }
}

// Serves both the constructor and the Defaults button. Buttons are released here directly, because
// SetValue presses a button whatever value it is given. The pairs in unknown are not touched, so
// they survive a return to the defaults.
void TEngineOptionsDlg::DefaultsClick() {
    for (size_t i = 0; i < options.size(); ++i) {
        if (options[i].Type == TOptionType::otButton)
            static_cast<QPushButton*>(controls[i])->setChecked(false);
        else
            SetValue(i, options[i].Default);
    }
}

std::vector<std::pair<std::string, std::string>> TEngineOptionsDlg::KeptValues() const {
    std::vector<std::pair<std::string, std::string>> values;
    for (size_t i = 0; i < options.size(); ++i) {
        const TEngineOption& option = options[i];
        if (option.Type == TOptionType::otButton) {
            // A pressed button is kept as its name with an empty value. When the dialog is next
            // made, the mere presence of that pair presses it again in SetValue.
            if (static_cast<QPushButton*>(controls[i])->isChecked())
                values.emplace_back(option.Name, "");
        } else if (const std::string value = ValueOf(i); ValueDiffersFromDefault(option, value)) {
            values.emplace_back(option.Name, value);
        }
    }
    // Without this, accepting the dialog once would lose the values of options that the engine
    // does not offer at the moment.
    values.insert(values.end(), unknown.begin(), unknown.end());
    return values;
}

} // namespace velmor
