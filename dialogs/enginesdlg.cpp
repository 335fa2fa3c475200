// The Engines dialog, and the search for well-known engines on the search path.
#include "dialogs/enginesdlg.h"

#include "dialogs/dialoglanguage.h"
#include "dialogs/engineoptionsdlg.h"
#include "game/engineoptions.h"
#include "settings/language.h"
#include "settings/messages.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace velmor {

namespace {

// Edits a copy of the engine list and looks for known programs in the folders of a search path.
// The text fields are a draft: ShowEntry and SuggestionChosen fill them, and AddClick, EditClick
// and OptionsClick read them through EditedEntry. Adding, editing and removing change engines and
// then call FillLists, which keeps the rows of EngineList equal to the indexes in engines, and
// those of OpponentBox one higher. The opponent lives only as the selection in OpponentBox, so it
// is read by name before each refill. The caller collects the result with Choice.
constexpr const char* KnownEngines[] = {
    "stockfish", "fairy-stockfish", "ethereal-chess", "glaurung", "crafty", "fruit", "toga2"};
// The built-in engine's entry in the opponent list, in the user's language.
QString BuiltInCaption() {
    return QString::fromStdString(MessageTextOr(1096, "Velmor (built-in)"));
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Blanks at both ends are cut, so a field holding only spaces counts as empty in the checks of
// AddClick, EditClick and OptionsClick.
std::string Plain(const QLineEdit* edit) {
    return edit->text().trimmed().toStdString();
}

} // namespace

// Takes each name through the folders in their order and stops at the first executable file. With
// "/usr/games:/usr/bin" and "crafty" in both, only "/usr/games/crafty" is returned.
std::vector<std::string> FindEnginesOnPath(const std::string& searchPath) {
    std::vector<std::string> found;
    // An empty part must be skipped: joined with the slash and a name it would look in the root
    // folder, as in "/crafty".
    const QStringList folders = Text(searchPath).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char* name : KnownEngines) {
        for (const QString& folder : folders) {
            const QFileInfo program(folder + QLatin1Char('/') + QLatin1String(name));
            if (program.isFile() && program.isExecutable()) {
                found.push_back(program.absoluteFilePath().toStdString());
                break;
            }
        }
    }
    return found;
}

TEnginesDlg::TEnginesDlg(TEngineChoice choice, const std::vector<std::string>& suggestions,
                         QWidget* parent)
    : QDialog(parent), engines(std::move(choice.Engines)) {
    setObjectName(QStringLiteral("EnginesDlg"));
    setWindowTitle(QStringLiteral("Engines"));
    auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    OpponentBox = named(new QComboBox(this), "OpponentBox");
    EngineList = named(new QListWidget(this), "EngineList");
    SuggestionBox = named(new QComboBox(this), "SuggestionBox");
    NameEdit = named(new QLineEdit(this), "NameEdit");
    CommandEdit = named(new QLineEdit(this), "CommandEdit");
    ArgumentsEdit = named(new QLineEdit(this), "ArgumentsEdit");
    FolderEdit = named(new QLineEdit(this), "FolderEdit");
    OptionsEdit = named(new QLineEdit(this), "OptionsEdit");
    OptionsEdit->setPlaceholderText(QStringLiteral("Hash=64; Threads=1"));
    for (QLineEdit* edit : {NameEdit, CommandEdit, ArgumentsEdit, FolderEdit})
        edit->setMaxLength(255);
    // The options chosen with their controls can run longer than a typed line.
    OptionsEdit->setMaxLength(4096);
    OptionsBtn = named(new QPushButton(QStringLiteral("Engine op&tions..."), this), "OptionsBtn");
    AddBtn = named(new QPushButton(QStringLiteral("&Add"), this), "AddBtn");
    EditBtn = named(new QPushButton(QStringLiteral("&Edit"), this), "EditBtn");
    RemoveBtn = named(new QPushButton(QStringLiteral("&Remove"), this), "RemoveBtn");
    OKBtn = named(new QPushButton(QStringLiteral("OK"), this), "OKBtn");
    CancelBtn = named(new QPushButton(QStringLiteral("Cancel"), this), "CancelBtn");
    OKBtn->setDefault(true);
    // A push button in a dialog is auto-default unless told otherwise, and would take the Enter
    // key from OK while it has the focus.
    for (QPushButton* button : {OptionsBtn, AddBtn, EditBtn, RemoveBtn})
        button->setAutoDefault(false);

    // Row 0 holds a message and not a path, so the first suggestion stands at row 1 and
    // SuggestionChosen ignores row 0.
    SuggestionBox->addItem(QString::fromStdString(MessageText(1097)));
    for (const std::string& path : suggestions) SuggestionBox->addItem(Text(path));
    SuggestionBox->setEnabled(!suggestions.empty());
    FillLists(choice.Opponent);

    connect(EngineList, &QListWidget::currentRowChanged, this, &TEnginesDlg::ShowEntry);
    // The activated signal comes from the user's pick alone, and also when the same row is picked
    // again, so a suggestion can be loaded anew after the fields were changed.
    connect(SuggestionBox, &QComboBox::activated, this, &TEnginesDlg::SuggestionChosen);
    connect(OptionsBtn, &QPushButton::clicked, this, &TEnginesDlg::OptionsClick);
    connect(AddBtn, &QPushButton::clicked, this, &TEnginesDlg::AddClick);
    connect(EditBtn, &QPushButton::clicked, this, &TEnginesDlg::EditClick);
    connect(RemoveBtn, &QPushButton::clicked, this, &TEnginesDlg::RemoveClick);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Opponent:"), OpponentBox);
    form->addRow(QStringLiteral("Engines:"), EngineList);
    form->addRow(QStringLiteral("&Suggestions:"), SuggestionBox);
    form->addRow(QStringLiteral("&Name:"), NameEdit);
    form->addRow(QStringLiteral("&Command:"), CommandEdit);
    form->addRow(QStringLiteral("Ar&guments:"), ArgumentsEdit);
    form->addRow(QStringLiteral("&Working folder:"), FolderEdit);
    auto* optionsRow = new QHBoxLayout;
    optionsRow->addWidget(OptionsEdit, 1);
    optionsRow->addWidget(OptionsBtn);
    // The row holds the field and its button, so its label is named here for the language
    // file.
    auto* optionsLabel = named(new QLabel(QStringLiteral("UCI o&ptions:"), this), "OptionsLabel");
    // The form sets a buddy by itself only for a label given as text beside a widget. Here the
    // label is ready-made and the field is a layout, so the label's shortcut key needs this line.
    optionsLabel->setBuddy(OptionsEdit);
    form->addRow(optionsLabel, optionsRow);
    auto* editing = new QHBoxLayout;
    editing->addWidget(AddBtn);
    editing->addWidget(EditBtn);
    editing->addWidget(RemoveBtn);
    editing->addStretch(1);
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(OKBtn);
    closing->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(editing);
    layout->addLayout(closing);
    // Has to follow the layouts, which make the form a child of the dialog. The unnamed labels get
    // their names here: "OpponentBox" gives "OpponentLabel" and "EngineList" gives "EngineLabel".
    ApplyDialogLanguage(this);
}

// The opponent is told by name, not by row. For row 0, the built-in engine, Opponent is left as a
// new TEngineChoice has it.
TEngineChoice TEnginesDlg::Choice() const {
    TEngineChoice choice;
    choice.Engines = engines;
    if (OpponentBox->currentIndex() > 0) choice.Opponent = OpponentBox->currentText().toStdString();
    return choice;
}

// The values are matched by position, so their order must stay name, command, arguments, folder,
// options.
TEngineEntry TEnginesDlg::EditedEntry() const {
    return {Plain(NameEdit), Plain(CommandEdit), Plain(ArgumentsEdit), Plain(FolderEdit),
            Plain(OptionsEdit)};
}

// Row -1 means that no entry is current; the fields then keep their text. Otherwise the entry
// replaces whatever was typed and not yet added.
void TEnginesDlg::ShowEntry(int row) {
    if (row < 0 || row >= static_cast<int>(engines.size())) return;
    const TEngineEntry& entry = engines[static_cast<size_t>(row)];
    NameEdit->setText(Text(entry.Name));
    CommandEdit->setText(Text(entry.Command));
    ArgumentsEdit->setText(Text(entry.Arguments));
    FolderEdit->setText(Text(entry.Folder));
    OptionsEdit->setText(Text(entry.Options));
}

// Rebuilds both lists from engines. Clearing OpponentBox loses its selection, so callers must read
// the opponent first and pass it in. EngineList comes out without a current row; AddClick and
// EditClick set one afterwards.
void TEnginesDlg::FillLists(const std::string& opponent) {
    // Clearing the list can change its current row. With its signals held back, ShowEntry does not
    // overwrite the fields during the rebuild.
    const QSignalBlocker blocker(EngineList);
    EngineList->clear();
    OpponentBox->clear();
    OpponentBox->addItem(BuiltInCaption());
    for (const TEngineEntry& entry : engines) {
        EngineList->addItem(Text(entry.Name));
        OpponentBox->addItem(Text(entry.Name));
    }
    // An opponent that is no longer in the list leaves the built-in engine chosen.
    const int at = opponent.empty() ? -1 : OpponentBox->findText(Text(opponent));
    // Engines start at row 1 here: with "A" and "B" in the list, the opponent "B" gives row 2. A
    // name not found gives -1, which is raised to 0.
    OpponentBox->setCurrentIndex(std::max(at, 0));
    AddBtn->setEnabled(engines.size() < MaxEngineEntries);
}

void TEnginesDlg::AddClick() {
    // A name names one engine; a second of the same name would be unreachable.
    const TEngineEntry entry = EditedEntry();
    // The built-in caption is refused as a name because the opponent is looked up by its text: row
    // 0 would be found first, and the new engine could not be kept as the opponent.
    if (entry.Name.empty() || entry.Command.empty() || Text(entry.Name) == BuiltInCaption() ||
        engines.size() >= MaxEngineEntries)
        return;
    const auto same = [&](const TEngineEntry& e) { return e.Name == entry.Name; };
    if (std::any_of(engines.begin(), engines.end(), same)) return;
    const std::string opponent = Choice().Opponent;
    engines.push_back(entry);
    FillLists(opponent);
    // Making the new row current runs ShowEntry, so the fields now show the entry as stored, with
    // its blanks trimmed.
    EngineList->setCurrentRow(static_cast<int>(engines.size()) - 1);
}

void TEnginesDlg::EditClick() {
    const int row = EngineList->currentRow();
    const TEngineEntry entry = EditedEntry();
    if (row < 0 || entry.Name.empty() || entry.Command.empty() ||
        Text(entry.Name) == BuiltInCaption())
        return;
    // The entry's own row is left out of the comparison, so it can be changed without being
    // renamed.
    for (size_t i = 0; i < engines.size(); ++i)
        if (static_cast<int>(i) != row && engines[i].Name == entry.Name) return;
    // The opponent follows its entry when it is renamed.
    std::string opponent = Choice().Opponent;
    if (opponent == engines[static_cast<size_t>(row)].Name) opponent = entry.Name;
    // Must come after the comparison above, which still needs the old name. If "A" is the opponent
    // and becomes "B", FillLists is asked for "B"; another opponent stays as it was.
    engines[static_cast<size_t>(row)] = entry;
    FillLists(opponent);
    EngineList->setCurrentRow(row);
}

// When the removed engine was the opponent, FillLists no longer finds its name and chooses the
// built-in engine. The fields keep their text, so AddClick can put the entry back.
void TEnginesDlg::RemoveClick() {
    const int row = EngineList->currentRow();
    if (row < 0 || row >= static_cast<int>(engines.size())) return;
    const std::string opponent = Choice().Opponent;
    engines.erase(engines.begin() + row);
    FillLists(opponent);
}

// Prepares a draft only; the list changes with Add or Edit. The path "/usr/bin/crafty" gives the
// name "crafty", and the other fields are cleared so that the settings of an earlier engine do not
// go along.
void TEnginesDlg::SuggestionChosen(int index) {
    if (index <= 0) return;
    const QString path = SuggestionBox->itemText(index);
    NameEdit->setText(QFileInfo(path).fileName());
    CommandEdit->setText(path);
    ArgumentsEdit->clear();
    FolderEdit->clear();
    OptionsEdit->clear();
}

void TEnginesDlg::OptionsClick() {
    // 1. The engine of the fields, asked for its options; one that cannot be started or does
    //    not answer is told of and nothing changes.
    const TEngineEntry entry = EditedEntry();
    if (entry.Command.empty()) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const TOptionQuery query =
        QueryEngineOptions(EngineArgumentList(entry), entry.Folder, QueryTimeoutMs);
    // Restored before the result is looked at, as the wait cursor would otherwise stay over the
    // error message or the options dialog.
    QGuiApplication::restoreOverrideCursor();
    if (query.Result == TOptionQueryResult::oqNotStarted) return ShowError(1130, entry.Command);
    if (query.Result == TOptionQueryResult::oqNoAnswer) return ShowError(1131, entry.Command);
    // 2. Its options as controls over the values kept now.
    const std::string name = !entry.Name.empty() ? entry.Name : query.EngineName;
    // The kept values come from the draft, so the dialog can be used for an engine that has not
    // been added yet.
    TEngineOptionsDlg dialog(name, query.Options, EngineOptionList(entry), this);
    if (RunDialog(dialog) != QDialog::Accepted) return;
    // 3. The values to keep go into the field, and into the entry it shows.
    const std::string text = EngineOptionsText(dialog.KeptValues());
    OptionsEdit->setText(Text(text));
    // The stored entry takes the options only while the current row bears the name in the field. A
    // draft under another name gets them in the field alone, until Add or Edit stores it.
    const int row = EngineList->currentRow();
    if (row >= 0 && row < static_cast<int>(engines.size()) &&
        engines[static_cast<size_t>(row)].Name == entry.Name)
        engines[static_cast<size_t>(row)].Options = text;
}

} // namespace velmor
