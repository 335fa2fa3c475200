// TOptionsDlg: every user setting on seven pages. The dialog works on copies: it is loaded
// from a settings record and saved into one; only the preview shows its values in the main
// window, through the host's callbacks, and then puts the live settings back.
#pragma once

#include "settings/settingsrecord.h"

#include <QColor>
#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QWidget;

namespace velmor {

class TArrowSample;
class TOptionsRadioGroup;
class TShapeSample;

// What the dialog needs from the main window. Every callback may be empty.
struct TOptionsHost {
    // Shows the settings that the live record holds at the moment of the call in the window:
    // lift the automatic freeze, EffectOptions, freeze again when needed. The preview calls it
    // with the dialog's values in the record and puts the live values back afterwards.
    std::function<void()> ShowSettings;
    // The main window's printer set-up dialog.
    std::function<void()> PrintSetup;
    // The help topic of a help context.
    std::function<void(int)> ShowHelp;
    // The colour dialog, opened on a colour; nothing when it was cancelled. Empty: QColorDialog.
    std::function<std::optional<QColor>(const QColor&)> ChooseColor;
};

// The pages in order, as their Defaults buttons know them.
enum TOptionsPage : uint8_t {
    opStrength,
    opDisplay,
    opPieces,
    opBoard,
    opText,
    opAudio,
    opPrint,
    OptionsPageCount
};

class TOptionsDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 5400;
    static constexpr int ColorHelpContext = 4400;
    // The rating bar moves in steps of this many points.
    static constexpr int RatingStep = 50;

    // The live settings are the window's: the dialog starts its pages from them and a
    // preview shows its values in them for a moment.
    TOptionsDlg(TSettingsRecord& live, TOptionsHost host, QWidget* parent = nullptr);

    // Record to controls; the record's AutoPreview is off while the controls are filled.
    void LoadOptionsDlg(TSettingsRecord& record);
    // Controls to record.
    void SaveOptionsDlg(TSettingsRecord& record) const;
    // The captions from the language file's "Objects" section (over the built-in ones), then
    // the texts taken from its messages.
    void ApplyLanguage();
    // The texts taken from messages: letter labels, store boxes, the value labels.
    void EffectLanguage();

    bool PreviewUsed() const { return Previewed; }

    // Handlers; the controls call them, and so may the window and the tests.
    void AutoPreviewClick();
    void EndScroll();
    void PreviewBtnClick();
    void DefaultsBtnClick();
    void NoviceBtnClick();
    void AverageBtnClick();
    void ExpertBtnClick();
    void HelpBtnClick();
    void PrintSetupBtnClick();
    void WhiteSquareBtnClick();
    void BlackSquareBtnClick();
    void AttackBtnClick();
    void JeopardyBtnClick();
    void MoveMarkerBtnClick();
    void LimitTypeGroupClick();
    void SearchBarChange();
    // The rating box and bar: the bar's label tells what the rating means, and while a
    // rating is played the depth bar has no say.
    void RatingChange();
    void ShowTakenBoxClick();
    void ShowLabelsBoxClick();
    void EdgeSizeBarChange();
    void ShowStatusBoxClick();
    void AnalogueBoxClick();
    void DigitalBoxClick();
    void RefreshBarChange();
    void SpeedBarChange();
    void OpenToEndBoxClick();
    void DelayBarChange();
    void SquareSizeBarChange();
    void BorderSizeBarChange();
    void TextureGroupClick();
    void ScreenBoxChange();
    void FixedBoxClick();
    void LanguageBoxChange();
    void TextTypeGroupClick();
    void AudioGroupClick();
    void PrintBoxChange();
    void FigureFontChange();
    void FigureCharChange();

    // The text of the "Other..." entry of the language box, in the language it was filled in.
    const QString& OtherLanguage() const { return otherLanguage; }

    QTabWidget* OptionsTab = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* PreviewBtn = nullptr;
    QPushButton* DefaultsBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QCheckBox* AutoPreviewBox = nullptr;

    // Strength
    TOptionsRadioGroup* LimitTypeGroup = nullptr;
    QLabel* IntervalLabel = nullptr;
    QLineEdit* GameLimitField = nullptr;
    QLineEdit* TurnLimitField = nullptr;
    QLineEdit* HourLimitField = nullptr;
    QLineEdit* SandLimitField = nullptr;
    TOptionsRadioGroup* UserLimitGroup = nullptr;
    QCheckBox* PressBox = nullptr;
    QCheckBox* OpeningLibBox = nullptr;
    QCheckBox* ThinkAheadBox = nullptr;
    QCheckBox* FreezeCoversBox = nullptr;
    QCheckBox* FreezeMinimizeBox = nullptr;
    QCheckBox* PromoteBox = nullptr;
    QCheckBox* ResignBox = nullptr;
    QCheckBox* DrawBox = nullptr;
    QCheckBox* ValidateBoardBox = nullptr;
    QCheckBox* StrongSearchBox = nullptr;
    QScrollBar* SearchBar = nullptr;
    QLabel* SearchLabel = nullptr;
    QCheckBox* RatingBox = nullptr;
    QScrollBar* RatingBar = nullptr;
    QLabel* RatingLabel = nullptr;
    QCheckBox* StoreStrengthBox = nullptr;
    QPushButton* NoviceBtn = nullptr;
    QPushButton* AverageBtn = nullptr;
    QPushButton* ExpertBtn = nullptr;
    // Display
    TOptionsRadioGroup* ButtonsGroup = nullptr;
    QCheckBox* ShowTakenBox = nullptr;
    QCheckBox* SortTakenBox = nullptr;
    QCheckBox* ShowLabelsBox = nullptr;
    QCheckBox* ShowPlayersBox = nullptr;
    QScrollBar* EdgeSizeBar = nullptr;
    QLabel* EdgeSizeLabel = nullptr;
    QCheckBox* ShowStatusBox = nullptr;
    QCheckBox* AnalogueBox = nullptr;
    QCheckBox* DigitalBox = nullptr;
    QCheckBox* HundredthsBox = nullptr;
    QCheckBox* CommentBox = nullptr;
    QCheckBox* WorkingBox = nullptr;
    QCheckBox* NarrationBox = nullptr;
    QCheckBox* EcoBox = nullptr;
    QScrollBar* RefreshBar = nullptr;
    QLabel* RefreshLabel = nullptr;
    QCheckBox* StoreDisplayBox = nullptr;
    // Pieces
    TOptionsRadioGroup* PiecesGroup = nullptr;
    QCheckBox* ScaleBox = nullptr;
    QCheckBox* CaptionsBox = nullptr;
    QScrollBar* SpeedBar = nullptr;
    QLabel* SpeedLabel = nullptr;
    QCheckBox* OpenToEndBox = nullptr;
    QCheckBox* FastOpenBox = nullptr;
    QCheckBox* FastUndoBox = nullptr;
    QCheckBox* FastRedoBox = nullptr;
    QCheckBox* DragPiecesBox = nullptr;
    QCheckBox* TwoClickBox = nullptr;
    QCheckBox* MoveCursorBox = nullptr;
    QCheckBox* ReduceFlickerBox = nullptr;
    QScrollBar* DelayBar = nullptr;
    QLabel* DelayLabel = nullptr;
    QCheckBox* StorePiecesBox = nullptr;
    // Board
    QCheckBox* AttacksBox = nullptr;
    QCheckBox* JeopardiesBox = nullptr;
    QCheckBox* PieceHintsBox = nullptr;
    QCheckBox* SquareHintsBox = nullptr;
    QCheckBox* MoveMarkerBox = nullptr;
    QCheckBox* ScaleSquaresBox = nullptr;
    QScrollBar* SquareSizeBar = nullptr;
    QLabel* SquareSizeLabel = nullptr;
    QScrollBar* BorderSizeBar = nullptr;
    QLabel* BorderSizeLabel = nullptr;
    TOptionsRadioGroup* TextureGroup = nullptr;
    QLabel* Background = nullptr;
    TShapeSample* WhiteSquareShape = nullptr;
    TShapeSample* BlackSquareShape = nullptr;
    TShapeSample* AttackShape = nullptr;
    TShapeSample* JeopardyShape = nullptr;
    TArrowSample* MarkerLine = nullptr;
    QPushButton* WhiteSquareBtn = nullptr;
    QPushButton* BlackSquareBtn = nullptr;
    QPushButton* AttackBtn = nullptr;
    QPushButton* JeopardyBtn = nullptr;
    QPushButton* MoveMarkerBtn = nullptr;
    QCheckBox* StoreBoardBox = nullptr;
    // Text
    QComboBox* ScreenFontBox = nullptr;
    QLabel* FontLabel = nullptr;
    QCheckBox* FixedBox = nullptr;
    QLabel* FixedLabel = nullptr;
    TOptionsRadioGroup* NotationGroup = nullptr;
    QComboBox* LanguageBox = nullptr;
    TOptionsRadioGroup* TextTypeGroup = nullptr;
    QWidget* CustomTextPanel = nullptr;
    QLineEdit* WhiteCharEdit = nullptr;
    QLineEdit* BlackCharEdit = nullptr;
    QLineEdit* KingCharEdit = nullptr;
    QLineEdit* QueenCharEdit = nullptr;
    QLineEdit* RookCharEdit = nullptr;
    QLineEdit* BishopCharEdit = nullptr;
    QLineEdit* KnightCharEdit = nullptr;
    QLineEdit* PawnCharEdit = nullptr;
    QLabel* WhiteLabel = nullptr;
    QLabel* BlackLabel = nullptr;
    QLabel* KingLabel = nullptr;
    QLabel* QueenLabel = nullptr;
    QLabel* RookLabel = nullptr;
    QLabel* BishopLabel = nullptr;
    QLabel* KnightLabel = nullptr;
    QLabel* PawnLabel = nullptr;
    QCheckBox* StoreTextBox = nullptr;
    // Audio
    TOptionsRadioGroup* AudioGroup = nullptr;
    TOptionsRadioGroup* WhiteVoiceGroup = nullptr;
    TOptionsRadioGroup* BlackVoiceGroup = nullptr;
    QCheckBox* StoreAudioBox = nullptr;
    // Print
    QComboBox* PrintFontBox = nullptr;
    QComboBox* PrintSizeBox = nullptr;
    QCheckBox* PrintBoldBox = nullptr;
    QCheckBox* PrintItalicBox = nullptr;
    QLabel* PrintLabel = nullptr;
    QCheckBox* PrintFixedBox = nullptr;
    QComboBox* FigureFontBox = nullptr;
    QLineEdit* FigureEdit = nullptr;
    QLabel* FigureLabel = nullptr;
    QCheckBox* StorePrintBox = nullptr;
    QPushButton* PrintSetupBtn = nullptr;

private:
    QString otherLanguage;
    // Page building, one function per page (optionspages.cpp).
    void FormCreate();
    QWidget* CreateStrengthPage();
    QWidget* CreateDisplayPage();
    QWidget* CreatePiecesPage();
    QWidget* CreateBoardPage();
    QWidget* CreateTextPage();
    QWidget* CreateAudioPage();
    QWidget* CreatePrintPage();
    void CreateButtons();
    void AddThirdVoice();
    void ConnectHandlers();
    // Remembers every caption and hint as built, so a language without captions of its own
    // shows the built-in ones again instead of the last language's.
    void KeepBuiltInCaptions();
    void RestoreBuiltInCaptions();

    void ChooseColor(const QColor& initial, const std::function<void(const QColor&)>& apply);
    void FillLanguageBox(const std::string& language);
    // The names to save: what the box shows, or the name loaded when the box shows the font
    // standing in for it.
    QString ScreenFontName() const;
    QString PrintFontName() const;
    QString FigureFontName() const;
    // The fonts the samples are drawn in: what the boxes show, or what stands in for the
    // loaded names.
    QString ShownScreenFont() const;
    QString ShownPrintFont() const;
    QString ShownFigureFont() const;
    int PrintSizeValue() const;

    TOptionsHost Host;
    bool Previewed = false;
    TSettingsRecord& live;
    // Set while LoadOptionsDlg fills the controls: no previews and no language notes then.
    bool Loading = false;
    // Set by a scroll action of the user until the value it changes arrives.
    bool ScrollAction = false;
    // The names loaded last; they stand for a font or language the boxes cannot show.
    QString LoadedScreenFont;
    QString LoadedPrintFont;
    QString LoadedFigureFont;
    std::string LoadedFontChars;
    QString LoadedFigureEdit;
    QString LoadedLanguage;
    int LoadedPrintSize = 10;
};

} // namespace velmor
