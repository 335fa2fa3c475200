// TOptionsDlg: wiring, captions and languages, the preview, defaults and presets, colours.
#include "dialogs/optionsdlg.h"

#include "dialogs/optionsradiogroup.h"
#include "dialogs/optionssamples.h"
#include "platform/paths.h"
#include "settings/language.h"
#include "settings/messages.h"
#include "settings/widgets/languageobjects.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>

#include <exception>
#include <utility>

namespace velmor {

namespace {

// Names of dynamic properties in which each object carries its own original caption and tool tip.
// On OptionsTab the caption property holds a list with one text per tab instead of a single
// string.
const char* const BuiltInCaption = "velmorBuiltInCaption";
const char* const BuiltInHint = "velmorBuiltInHint";

// An empty result stands both for an empty caption and for an object of another kind;
// KeepBuiltInCaptions() stores nothing in either case.
QString CaptionOf(QObject* object) {
    if (auto* button = qobject_cast<QAbstractButton*>(object)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(object)) return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(object)) return group->title();
    return {};
}

// Puts the live settings back however the preview ends.
class LiveSettingsKeeper {
public:
    // The copy is taken on construction and written back by the destructor, so an exception
    // restores the record too. The record is held by reference and must outlive the keeper.
    explicit LiveSettingsKeeper(TSettingsRecord& live) : Live(live) { CopySettings(Live, Kept); }
    ~LiveSettingsKeeper() { CopySettings(Kept, Live); }
    LiveSettingsKeeper(const LiveSettingsKeeper&) = delete;
    LiveSettingsKeeper& operator=(const LiveSettingsKeeper&) = delete;

private:
    TSettingsRecord& Live;
    TSettingsRecord Kept;
};

} // namespace

// The caller's record is kept by reference and must outlive the dialog. The defaults and level
// buttons work on copies of it, and a preview changes it only for the length of one call.
TOptionsDlg::TOptionsDlg(TSettingsRecord& liveSettings, TOptionsHost host, QWidget* parent)
    : QDialog(parent), Host(std::move(host)), live(liveSettings) {
    FormCreate();
}

// Must run after the controls are created, since it uses their pointers and searches the children.
// Where a control has a dependent handler, that handler runs before AutoPreviewClick(), so the
// preview sees the dependent controls already updated.
void TOptionsDlg::ConnectHandlers() {
    // The lambda drops the checked flag that clicked carries, so the handlers need no parameter.
    auto onClick = [this](QAbstractButton* button, void (TOptionsDlg::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    onClick(OkBtn, &TOptionsDlg::accept);
    onClick(CancelBtn, &TOptionsDlg::reject);
    onClick(PreviewBtn, &TOptionsDlg::PreviewBtnClick);
    onClick(DefaultsBtn, &TOptionsDlg::DefaultsBtnClick);
    onClick(HelpBtn, &TOptionsDlg::HelpBtnClick);
    onClick(NoviceBtn, &TOptionsDlg::NoviceBtnClick);
    onClick(AverageBtn, &TOptionsDlg::AverageBtnClick);
    onClick(ExpertBtn, &TOptionsDlg::ExpertBtnClick);
    onClick(PrintSetupBtn, &TOptionsDlg::PrintSetupBtnClick);
    onClick(WhiteSquareBtn, &TOptionsDlg::WhiteSquareBtnClick);
    onClick(BlackSquareBtn, &TOptionsDlg::BlackSquareBtnClick);
    onClick(AttackBtn, &TOptionsDlg::AttackBtnClick);
    onClick(JeopardyBtn, &TOptionsDlg::JeopardyBtnClick);
    onClick(MoveMarkerBtn, &TOptionsDlg::MoveMarkerBtnClick);

    // Check boxes: a dependent handler where there is one, and the preview for every change.
    auto onToggle = [this](QCheckBox* box, void (TOptionsDlg::*handler)()) {
        connect(box, &QCheckBox::toggled, this, [this, handler] {
            if (handler != nullptr) (this->*handler)();
            AutoPreviewClick();
        });
    };
    const std::pair<QCheckBox*, void (TOptionsDlg::*)()> boxes[] = {
        {ShowTakenBox, &TOptionsDlg::ShowTakenBoxClick},
        {RatingBox, &TOptionsDlg::RatingChange},
        {ShowLabelsBox, &TOptionsDlg::ShowLabelsBoxClick},
        {ShowStatusBox, &TOptionsDlg::ShowStatusBoxClick},
        {AnalogueBox, &TOptionsDlg::AnalogueBoxClick},
        {DigitalBox, &TOptionsDlg::DigitalBoxClick},
        {OpenToEndBox, &TOptionsDlg::OpenToEndBoxClick},
        {FixedBox, &TOptionsDlg::FixedBoxClick},
        {PrintFixedBox, &TOptionsDlg::FixedBoxClick},
        {PrintBoldBox, &TOptionsDlg::PrintBoxChange},
        {PrintItalicBox, &TOptionsDlg::PrintBoxChange},
    };
    for (const auto& [box, handler] : boxes) onToggle(box, handler);
    // Check boxes without an entry above get the preview alone, so a new box that needs no handler
    // needs no entry either. AutoPreviewBox is left out because it decides whether changes preview
    // at all.
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        const bool handled = std::any_of(std::begin(boxes), std::end(boxes),
                                         [box](const auto& entry) { return entry.first == box; });
        if (!handled && box != AutoPreviewBox) onToggle(box, nullptr);
    }

    // Radio groups.
    const std::pair<TOptionsRadioGroup*, void (TOptionsDlg::*)()> groups[] = {
        {LimitTypeGroup, &TOptionsDlg::LimitTypeGroupClick},
        {UserLimitGroup, nullptr},
        {ButtonsGroup, nullptr},
        {PiecesGroup, nullptr},
        {TextureGroup, &TOptionsDlg::TextureGroupClick},
        {NotationGroup, nullptr},
        {TextTypeGroup, &TOptionsDlg::TextTypeGroupClick},
        {AudioGroup, &TOptionsDlg::AudioGroupClick},
        {WhiteVoiceGroup, nullptr},
        {BlackVoiceGroup, nullptr},
    };
    // The handler is captured by an explicit copy because a structured binding cannot be captured
    // by its plain name before C++20.
    for (const auto& [group, handler] : groups)
        connect(group, &TOptionsRadioGroup::Click, this, [this, handler = handler] {
            if (handler != nullptr) (this->*handler)();
            AutoPreviewClick();
        });

    // Bars: the value label follows every move. The preview waits for the end of the user's
    // scroll: at once for a step, a page or a key, at the release for a drag; values the
    // dialog sets itself preview with the control that set them.
    const std::pair<QScrollBar*, void (TOptionsDlg::*)()> bars[] = {
        {SearchBar, &TOptionsDlg::SearchBarChange},
        {RatingBar, &TOptionsDlg::RatingChange},
        {EdgeSizeBar, &TOptionsDlg::EdgeSizeBarChange},
        {RefreshBar, &TOptionsDlg::RefreshBarChange},
        {SpeedBar, &TOptionsDlg::SpeedBarChange},
        {DelayBar, &TOptionsDlg::DelayBarChange},
        {SquareSizeBar, &TOptionsDlg::SquareSizeBarChange},
        {BorderSizeBar, &TOptionsDlg::BorderSizeBarChange},
    };
    for (const auto& [bar, handler] : bars) {
        // Qt emits actionTriggered before it updates the value, so the flag is ready when
        // valueChanged arrives. A click on an arrow sets it to true; a drag with the slider held
        // down sets it to false at every move and previews through sliderReleased instead. A plain
        // setValue() triggers no action and leaves the flag alone.
        connect(bar, &QScrollBar::actionTriggered, this, [this, bar = bar](int action) {
            ScrollAction = action != QAbstractSlider::SliderMove || !bar->isSliderDown();
        });
        connect(bar, &QScrollBar::valueChanged, this, [this, handler = handler] {
            (this->*handler)();
            // Reading and clearing in one step makes a scroll count once, so a value set later by
            // the dialog is not taken for the user's.
            if (std::exchange(ScrollAction, false)) EndScroll();
        });
        connect(bar, &QScrollBar::sliderReleased, this, &TOptionsDlg::EndScroll);
    }

    // Edits and boxes with text.
    for (QLineEdit* edit : {GameLimitField, TurnLimitField, HourLimitField, SandLimitField,
                            WhiteCharEdit, BlackCharEdit, KingCharEdit, QueenCharEdit, RookCharEdit,
                            BishopCharEdit, KnightCharEdit, PawnCharEdit})
        connect(edit, &QLineEdit::textEdited, this, &TOptionsDlg::AutoPreviewClick);
    // The setText() call does not emit textEdited, so this handler does not call itself again. The
    // comparison spares text that is already upper case a rewrite, which would move the cursor to
    // the end.
    for (QLineEdit* edit : {WhiteCharEdit, BlackCharEdit, KingCharEdit, QueenCharEdit, RookCharEdit,
                            BishopCharEdit, KnightCharEdit, PawnCharEdit})
        connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            if (text != text.toUpper()) edit->setText(text.toUpper());
        });
    // Unlike textEdited above, textChanged also reports text set by the program.
    // AutoPreviewClick() holds the preview back while Loading is set; the combo box connections
    // below rely on the same check.
    connect(FigureEdit, &QLineEdit::textChanged, this, [this] {
        FigureCharChange();
        AutoPreviewClick();
    });
    connect(ScreenFontBox, &QComboBox::currentIndexChanged, this, [this] {
        ScreenBoxChange();
        AutoPreviewClick();
    });
    for (QComboBox* box : {PrintFontBox, PrintSizeBox})
        connect(box, &QComboBox::currentTextChanged, this, [this] {
            PrintBoxChange();
            AutoPreviewClick();
        });
    connect(FigureFontBox, &QComboBox::currentIndexChanged, this, [this] {
        FigureFontChange();
        AutoPreviewClick();
    });
    // No preview is added here because LanguageBoxChange() calls AutoPreviewClick() itself.
    connect(LanguageBox, &QComboBox::currentIndexChanged, this, &TOptionsDlg::LanguageBoxChange);
}

// Must run while the captions are still the built-in ones, before the first ApplyLanguage();
// otherwise translated texts would be kept as the originals.
void TOptionsDlg::KeepBuiltInCaptions() {
    // findChildren() does not return the dialog itself, so it is put in first.
    QList<QObject*> objects{this};
    for (QObject* child : findChildren<QObject*>()) objects.append(child);
    for (QObject* object : objects) {
        const QString caption = CaptionOf(object);
        if (!caption.isEmpty()) object->setProperty(BuiltInCaption, caption);
        // Hints are kept even when empty, so that restoring also removes a tool tip that a
        // language added.
        if (auto* widget = qobject_cast<QWidget*>(object))
            object->setProperty(BuiltInHint, widget->toolTip());
    }
    QStringList tabs;
    for (int page = 0; page < OptionsTab->count(); ++page) tabs << OptionsTab->tabText(page);
    OptionsTab->setProperty(BuiltInCaption, tabs);
    setProperty(BuiltInCaption, windowTitle());
}

// Objects without a stored caption keep the one they have. Tool tips are set on every child
// widget, so one created after KeepBuiltInCaptions() ends up with an empty hint.
void TOptionsDlg::RestoreBuiltInCaptions() {
    for (QObject* object : findChildren<QObject*>()) {
        const QVariant caption = object->property(BuiltInCaption);
        // OptionsTab is skipped because its property is the list of tab texts, which is put back
        // separately below.
        if (object != OptionsTab && caption.isValid()) SetObjectCaption(object, caption.toString());
        if (auto* widget = qobject_cast<QWidget*>(object))
            widget->setToolTip(object->property(BuiltInHint).toString());
    }
    const QStringList tabs = OptionsTab->property(BuiltInCaption).toStringList();
    for (int page = 0; page < tabs.size() && page < OptionsTab->count(); ++page)
        OptionsTab->setTabText(page, tabs[page]);
    setWindowTitle(property(BuiltInCaption).toString());
}

// The order matters. Restoring first means a text the new language does not cover falls back to
// the built-in one instead of staying in the previous language. EffectLanguage() comes last
// because it replaces captions with texts built from messages and current values.
void TOptionsDlg::ApplyLanguage() {
    RestoreBuiltInCaptions();
    ApplyLanguageObjects(QList<QObject*>{this});
    EffectLanguage();
}

void TOptionsDlg::EffectLanguage() {
    auto text = [](int number) { return QString::fromStdString(MessageText(number)); };
    WhiteLabel->setText(QString::fromStdString(ColourName(0)));
    BlackLabel->setText(QString::fromStdString(ColourName(1)));
    QLabel* pieces[] = {KingLabel, QueenLabel, RookLabel, BishopLabel, KnightLabel, PawnLabel};
    // The labels are in the order of the message numbers: the king takes 2004, the queen 2005, and
    // so on to the pawn with 2009.
    for (int i = 0; i < 6; ++i) pieces[i]->setText(text(2004 + i));
    for (QCheckBox* box : {StoreStrengthBox, StoreDisplayBox, StorePiecesBox, StoreBoardBox,
                           StoreTextBox, StoreAudioBox, StorePrintBox})
        box->setText(text(1035));
    // A language change alters no bar's value, so no signal would refresh the labels that show
    // these values. The handlers are therefore called directly.
    SearchBarChange();
    RatingChange();
    EdgeSizeBarChange();
    RefreshBarChange();
    SpeedBarChange();
    DelayBarChange();
    SquareSizeBarChange();
    BorderSizeBarChange();
    LimitTypeGroupClick();
}

// A change either previews at once or enables the Preview button. While the dialog is being loaded
// nothing previews, even with the box checked, since the controls are only partly filled.
void TOptionsDlg::AutoPreviewClick() {
    if (AutoPreviewBox->isChecked() && !Loading)
        PreviewBtnClick();
    else
        PreviewBtn->setEnabled(true);
}

void TOptionsDlg::EndScroll() {
    AutoPreviewClick();
}

// The dialog's values are written into the live record, the host shows them and the dialog takes
// on the language, all within the keeper's lifetime. The keeper is destroyed on leaving the try
// block, so an error is reported with the old settings already back in place.
void TOptionsDlg::PreviewBtnClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The window shows the dialog's values while the live record keeps the old ones.
        LiveSettingsKeeper keeper(live);
        SaveOptionsDlg(live);
        if (Host.ShowSettings) Host.ShowSettings();
        ApplyLanguage();
    } catch (const std::exception& error) {
        ShowErrorText(error.what());
    }
    // Set after an error too, because the host may have shown part of the new settings before it
    // failed.
    Previewed = true;
    // Qt stacks override cursors, so each setOverrideCursor() needs exactly one restore; catching
    // the error above makes sure this line is reached.
    QApplication::restoreOverrideCursor();
    // What is shown now matches the dialog, so the button stays disabled until AutoPreviewClick()
    // enables it at the next change.
    PreviewBtn->setEnabled(false);
}

void TOptionsDlg::DefaultsBtnClick() {
    using Defaults = void (*)(TSettingsRecord&);
    // Indexed by the current tab, so the order must follow the order of the pages: tab 2 calls
    // DefaultPieces.
    static constexpr Defaults pages[OptionsPageCount] = {
        DefaultStrength, DefaultDisplay, DefaultPieces, DefaultBoard,
        DefaultText,     DefaultAudio,   DefaultPrint};
    const int page = OptionsTab->currentIndex();
    // The tab widget reports -1 when it has no current page.
    if (page < 0 || page >= OptionsPageCount) return;
    // The copy starts from the live record so that fields the dialog does not write keep their
    // values, and then takes what the controls hold, so unsaved changes on other pages are carried
    // along. The page's function changes the copy, which goes back into the controls; the live
    // record is not touched.
    TSettingsRecord scratch = live;
    SaveOptionsDlg(scratch);
    pages[page](scratch);
    LoadOptionsDlg(scratch);
}

// The three level buttons work as DefaultsBtnClick() does, but apply their level whichever tab is
// showing.
void TOptionsDlg::NoviceBtnClick() {
    TSettingsRecord scratch = live;
    SaveOptionsDlg(scratch);
    NoviceLevel(scratch);
    LoadOptionsDlg(scratch);
}

void TOptionsDlg::AverageBtnClick() {
    TSettingsRecord scratch = live;
    SaveOptionsDlg(scratch);
    AverageLevel(scratch);
    LoadOptionsDlg(scratch);
}

void TOptionsDlg::ExpertBtnClick() {
    TSettingsRecord scratch = live;
    SaveOptionsDlg(scratch);
    ExpertLevel(scratch);
    LoadOptionsDlg(scratch);
}

// The host's callbacks are optional, and without one the button does nothing.
void TOptionsDlg::HelpBtnClick() {
    if (Host.ShowHelp) Host.ShowHelp(HelpContext);
}

void TOptionsDlg::PrintSetupBtnClick() {
    if (Host.PrintSetup) Host.PrintSetup();
}

// The host's own chooser takes the place of the Qt dialog when there is one. Either way, apply
// runs before AutoPreviewClick(), so the preview already includes the new colour.
void TOptionsDlg::ChooseColor(const QColor& initial,
                              const std::function<void(const QColor&)>& apply) {
    std::optional<QColor> chosen;
    if (Host.ChooseColor) {
        chosen = Host.ChooseColor(initial);
    } else {
        QColorDialog dialog(initial, this);
        dialog.setObjectName(QStringLiteral("ColorDialog"));
        dialog.setProperty("HelpContext", ColorHelpContext);
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
            buttons->addButton(QDialogButtonBox::Help);
            // The button box belongs to the local dialog, so this connection ends with it.
            connect(buttons, &QDialogButtonBox::helpRequested, this, [this] {
                if (Host.ShowHelp) Host.ShowHelp(ColorHelpContext);
            });
        }
        if (dialog.exec() == QDialog::Accepted) chosen = dialog.selectedColor();
    }
    // A cancelled choice or an invalid colour changes no shape and starts no preview.
    if (!chosen || !chosen->isValid()) return;
    apply(*chosen);
    AutoPreviewClick();
}

// The shape itself stores the colour: its pen is read back as the starting colour next time. The
// attack sample is drawn on a white square, so its brush follows while its pen keeps the attack
// colour.
void TOptionsDlg::WhiteSquareBtnClick() {
    ChooseColor(WhiteSquareShape->Pen(), [this](const QColor& color) {
        WhiteSquareShape->SetBrush(color);
        WhiteSquareShape->SetPen(color);
        AttackShape->SetBrush(color);
    });
}

// The counterpart for black squares, on which the jeopardy sample is drawn.
void TOptionsDlg::BlackSquareBtnClick() {
    ChooseColor(BlackSquareShape->Pen(), [this](const QColor& color) {
        BlackSquareShape->SetBrush(color);
        BlackSquareShape->SetPen(color);
        JeopardyShape->SetBrush(color);
    });
}

// Only the pen changes; the brush belongs to the square's colour and is set by
// WhiteSquareBtnClick().
void TOptionsDlg::AttackBtnClick() {
    ChooseColor(AttackShape->Pen(), [this](const QColor& color) { AttackShape->SetPen(color); });
}

void TOptionsDlg::JeopardyBtnClick() {
    ChooseColor(JeopardyShape->Pen(),
                [this](const QColor& color) { JeopardyShape->SetPen(color); });
}

void TOptionsDlg::MoveMarkerBtnClick() {
    ChooseColor(MarkerLine->Pen(), [this](const QColor& color) { MarkerLine->SetPen(color); });
}

void TOptionsDlg::FillLanguageBox(const std::string& language) {
    // Clearing and refilling the box would otherwise call LanguageBoxChange() for selections the
    // user did not make.
    const QSignalBlocker blocker(LanguageBox);
    QStringList names;
    for (const std::string& name : AvailableLanguages()) names << QString::fromStdString(name);
    // Kept in a member because the entry is sorted in among the languages and has no fixed
    // position; LanguageBoxChange() recognises it by its text.
    otherLanguage = QString::fromStdString(MessageTextOr(1088, "Other..."));
    names << otherLanguage;
    names.sort(Qt::CaseInsensitive);
    LanguageBox->clear();
    LanguageBox->addItems(names);
    // The match ignores case. A language that is not in the list gives -1, which leaves the box
    // with no selection.
    LanguageBox->setCurrentIndex(
        LanguageBox->findText(QString::fromStdString(language), Qt::MatchFixedString));
}

void TOptionsDlg::LanguageBoxChange() {
    if (Loading) return;
    AutoPreviewClick();
    if (LanguageBox->currentText() != otherLanguage) {
        LanguageNote(LanguageBox->currentText().toStdString());
        return;
    }
    LanguageMessageBox("More language files can be had from the place you got Velmor from. A "
                       "language file is a text file named after its language, followed by "
                       "\".lng\"; put it into the folder " +
                           ProgramFolder() + " and it appears in this list.",
                       mtInformation, ButtonBit(mbOK));
    // The extra entry is not a language, so the selection goes back to the one in the live record.
    // The blocker keeps this from calling the handler again.
    const QSignalBlocker blocker(LanguageBox);
    LanguageBox->setCurrentIndex(
        LanguageBox->findText(QString::fromStdString(live.Language), Qt::MatchFixedString));
}

} // namespace velmor
