// TOptionsDlg: filling the controls from a settings record and saving them back into one.
#include "dialogs/optionsdlg.h"

#include "dialogs/optionsradiogroup.h"
#include "dialogs/optionssamples.h"
#include "settings/fontchars.h"
#include "settings/settingskeys.h"
#include "settings/widgets/installedfonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

#include <optional>

namespace velmor {

namespace {

QColor ToQColor(TColor color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

TColor ToTColor(const QColor& color) {
    return RGBColor(color.red(), color.green(), color.blue());
}

// A whole number typed by the user, brought into the setting's range; nothing when the text
// is not a number.
std::optional<int32_t> TypedNumber(const QString& text, const char* key) {
    bool ok = false;
    // Parsed in 64 bits, so a number too large for the setting still reaches the clamp: 3000000000
    // ends at the setting's upper limit instead of overflowing. Text beyond even 64 bits fails
    // like text that is no number.
    const qlonglong value = text.trimmed().toLongLong(&ok);
    const TSettingKey* setting = FindSettingKey(key);
    if (!ok || setting == nullptr) return std::nullopt;
    return ClampSetting(*setting, value);
}

// The key supplies the range and target receives the value, so both must name the same setting.
// Without a usable number target keeps what it had.
void SaveNumber(const QLineEdit* field, const char* key, int32_t& target) {
    if (auto value = TypedNumber(field->text(), key)) target = *value;
}

// A group with nothing selected has a negative index, which must not reach the record; the old
// value stays.
void SaveIndex(const TOptionsRadioGroup* group, int32_t& target) {
    if (group->ItemIndex() >= 0) target = group->ItemIndex();
}

// A letter is one printable ASCII character: the settings file and the move texts keep it
// as a single byte. Anything else keeps the old letter.
void SaveLetter(const QLineEdit* edit, char& target) {
    const QString text = edit->text();
    if (text.isEmpty()) return;
    const char16_t c = text.front().unicode();
    // The bounds leave out the space (0x20) and the delete character (0x7F). Letters are kept in
    // upper case, so a typed "k" is stored as "K"; upper-casing ASCII stays in ASCII, so the cast
    // to one byte loses nothing. Only the first character of the edit counts.
    if (c > 0x20 && c < 0x7F) target = static_cast<char>(QChar(c).toUpper().unicode());
}

// The match ignores case. A name that is not in the list gives index -1 and so selects nothing;
// SavedName and ShownName have an answer for the empty text that follows.
void SelectFont(QComboBox* box, const QString& name) {
    box->setCurrentIndex(box->findText(name, Qt::MatchFixedString));
}

} // namespace

// Sets the controls page by page and then calls the handlers directly. Qt sends no change signal
// when a control already holds the value, so without these calls a label or an enabled state could
// be left over from before.
void TOptionsDlg::LoadOptionsDlg(TSettingsRecord& record) {
    // The record's own AutoPreview is off while the controls change, and so is the dialog's.
    const bool autoPreview = record.AutoPreview;
    record.AutoPreview = false;
    Loading = true;
    // The filling reads through a const reference, so AutoPreview stays the one member that this
    // method writes.
    const TSettingsRecord& r = record;

    // Strength
    LimitTypeGroup->SetItemIndex(r.TimeLimitType);
    GameLimitField->setText(QString::number(r.MinsPerGame));
    TurnLimitField->setText(QString::number(r.SecsPerTurn));
    HourLimitField->setText(QString::number(r.MovesPerHour));
    SandLimitField->setText(QString::number(r.SecsInSandclock));
    LimitTypeGroupClick();
    UserLimitGroup->SetItemIndex(r.UserLimit);
    PressBox->setChecked(r.AutoPress);
    OpeningLibBox->setChecked(r.UseOpeningLib);
    ThinkAheadBox->setChecked(r.AllowThinkAhead);
    FreezeCoversBox->setChecked(r.FreezeCoversBoard);
    FreezeMinimizeBox->setChecked(r.FreezeOnMinimize);
    PromoteBox->setChecked(r.AutoPromote);
    ResignBox->setChecked(r.AllowResign);
    DrawBox->setChecked(r.AllowDraw);
    ValidateBoardBox->setChecked(r.ValidateBoard);
    SearchBar->setValue(r.SearchDepth);
    SearchBarChange();
    RatingBox->setChecked(r.PlayAtRating);
    RatingBar->setValue(r.Rating);
    // Has to follow both the box and the bar, since it reads the two together, and it also decides
    // whether the depth bar set above is enabled.
    RatingChange();
    StrongSearchBox->setChecked(r.StrongSearch);
    StoreStrengthBox->setChecked(r.StoreStrength);

    // Display
    ButtonsGroup->SetItemIndex(r.ShowButtons);
    ShowTakenBox->setChecked(r.ShowTaken);
    SortTakenBox->setChecked(r.SortTaken);
    ShowTakenBoxClick();
    ShowLabelsBox->setChecked(r.ShowLabels);
    ShowPlayersBox->setChecked(r.ShowPlayers);
    // Called before the record's edge is set, so that the edge has the last word. With labels on
    // and an edge of 6, this call may lift the bar to 8, but the next lines bring it to 6 and
    // untick the labels. The other way round, the edge would be widened to 8.
    ShowLabelsBoxClick();
    EdgeSizeBar->setValue(r.EdgeSize);
    EdgeSizeBarChange();
    ShowStatusBox->setChecked(r.ShowStatus);
    AnalogueBox->setChecked(r.ShowAnalogue);
    DigitalBox->setChecked(r.ShowDigital);
    HundredthsBox->setChecked(r.ShowHundredths);
    CommentBox->setChecked(r.ShowComment);
    WorkingBox->setChecked(r.ShowWorking);
    NarrationBox->setChecked(r.ShowNarration);
    EcoBox->setChecked(r.ShowECO);
    // Comes after the clock boxes, because the hundredths box is enabled by the state of the
    // digital one.
    ShowStatusBoxClick();
    RefreshBar->setValue(r.RefreshRate);
    RefreshBarChange();
    StoreDisplayBox->setChecked(r.StoreDisplay);

    // Pieces
    PiecesGroup->SetItemIndex(r.PieceSet);
    ScaleBox->setChecked(r.ScalePieces);
    CaptionsBox->setChecked(r.ShowCaptions);
    SpeedBar->setValue(r.MoveSpeed);
    SpeedBarChange();
    OpenToEndBox->setChecked(r.OpenToEnd);
    FastOpenBox->setChecked(r.FastOpen);
    FastUndoBox->setChecked(r.FastUndo);
    FastRedoBox->setChecked(r.FastRedo);
    DragPiecesBox->setChecked(r.DragPieces);
    TwoClickBox->setChecked(r.TwoClickMove);
    MoveCursorBox->setChecked(r.MoveCursor);
    ReduceFlickerBox->setChecked(r.ReduceFlicker);
    OpenToEndBoxClick();
    DelayBar->setValue(r.MoveDelay);
    DelayBarChange();
    StorePiecesBox->setChecked(r.StorePieces);

    // Board
    AttacksBox->setChecked(r.ShowAttacks);
    JeopardiesBox->setChecked(r.ShowJeopardies);
    PieceHintsBox->setChecked(r.PieceHints);
    SquareHintsBox->setChecked(r.SquareHints);
    MoveMarkerBox->setChecked(r.MoveMarker);
    ScaleSquaresBox->setChecked(r.ScaleSquares);
    // The bar counts in fours: a size of 48 sets it to 12, and SaveOptionsDlg multiplies it back.
    // The division drops a remainder, so 50 also gives 12.
    SquareSizeBar->setValue(r.SquareSize / 4);
    SquareSizeBarChange();
    BorderSizeBar->setValue(r.BorderSize);
    BorderSizeBarChange();
    TextureGroup->SetItemIndex(r.Texture);
    TextureGroupClick();
    const QColor white = ToQColor(r.WhiteColor), black = ToQColor(r.BlackColor);
    // The pen of a sample carries the setting, and SaveOptionsDlg reads the pens alone. The two
    // plain squares get brush and pen in one colour; the attack and jeopardy samples have the
    // square's colour as brush and their own as pen. A change of colour that sets just the brush
    // would not be saved.
    WhiteSquareShape->SetBrush(white);
    WhiteSquareShape->SetPen(white);
    BlackSquareShape->SetBrush(black);
    BlackSquareShape->SetPen(black);
    AttackShape->SetBrush(white);
    AttackShape->SetPen(ToQColor(r.AttackColor));
    JeopardyShape->SetBrush(black);
    JeopardyShape->SetPen(ToQColor(r.JeopardyColor));
    MarkerLine->SetPen(ToQColor(r.MarkerColor));
    StoreBoardBox->setChecked(r.StoreBoard);

    // Text
    LoadedScreenFont = QString::fromStdString(r.BoardFont);
    SelectFont(ScreenFontBox, InstalledFontFamily(LoadedScreenFont));
    ScreenBoxChange();
    FixedBox->setChecked(r.BoardFixed);
    NotationGroup->SetItemIndex(r.Notation);
    // Kept apart from the box, so that saving can fall back on it when the box shows no language.
    LoadedLanguage = QString::fromStdString(r.Language);
    FillLanguageBox(r.Language);
    TextTypeGroup->SetItemIndex(r.TextType);
    // The places match the record's Letters by index; the empty third one has no edit and is
    // skipped. SaveOptionsDlg has the same array, so a change to the order or to LetterCount
    // concerns both.
    QLineEdit* letters[] = {WhiteCharEdit,  BlackCharEdit,  nullptr,
                            KingCharEdit,   QueenCharEdit,  RookCharEdit,
                            BishopCharEdit, KnightCharEdit, PawnCharEdit};
    for (int i = 0; i < LetterCount; ++i)
        if (letters[i] != nullptr) letters[i]->setText(QString(QChar::fromLatin1(r.Letters[i])));
    TextTypeGroupClick();
    StoreTextBox->setChecked(r.StoreText);

    // Audio
    AudioGroup->SetItemIndex(r.AudioType);
    WhiteVoiceGroup->SetItemIndex(r.WhiteVoice);
    BlackVoiceGroup->SetItemIndex(r.BlackVoice);
    AudioGroupClick();
    StoreAudioBox->setChecked(r.StoreAudio);

    // Print
    LoadedPrintFont = QString::fromStdString(r.PrintFont);
    LoadedPrintSize = r.PrintSize;
    SelectFont(PrintFontBox, InstalledFontFamily(LoadedPrintFont));
    PrintSizeBox->setCurrentIndex(PrintSizeBox->findText(QString::number(r.PrintSize)));
    // A size missing from the list gives index -1, which clears the text, so the number is written
    // afterwards and is shown whether listed or not.
    PrintSizeBox->setEditText(QString::number(r.PrintSize));
    PrintBoldBox->setChecked(r.PrintBold);
    PrintItalicBox->setChecked(r.PrintItalic);
    // Waits for font, size, bold and italic, as the sample is drawn from all four.
    PrintBoxChange();
    PrintFixedBox->setChecked(r.PrintFixed);
    LoadedFigureFont = QString::fromStdString(r.FigureFont);
    LoadedFontChars = r.FontChars;
    SelectFont(FigureFontBox, InstalledFigureFamily(LoadedFigureFont));
    // Fills the edit with the map of the font shown, so it has to run before the record's own map
    // is put in; afterwards it would overwrite it.
    FigureFontChange();
    // The record's own map, which a game or the defaults may have brought, not the stored one;
    // a font standing in for one that is not installed shows its own.
    if (SameFamily(FigureFontBox->currentText(), LoadedFigureFont))
        FigureEdit->setText(QString::fromStdString(r.FontChars));
    // Read back from the edit after either way of filling it, so that SaveOptionsDlg compares with
    // exactly what the user was shown.
    LoadedFigureEdit = FigureEdit->text();
    // The sample was drawn from the font's own map, and the edit may have been given another one
    // since.
    FigureCharChange();
    StorePrintBox->setChecked(r.StorePrint);

    record.AutoPreview = autoPreview;
    // Set while Loading is still on, so that ticking the box here does not start a preview.
    AutoPreviewBox->setChecked(autoPreview);
    Loading = false;
}

// Writes over a record that already holds settings: an unselected group, a field without a number
// or an unusable letter leaves the member as it was. An empty record would keep its own values
// there. Whether a control is enabled or visible plays no part.
void TOptionsDlg::SaveOptionsDlg(TSettingsRecord& r) const {
    r.AutoPreview = AutoPreviewBox->isChecked();

    // Strength
    SaveIndex(LimitTypeGroup, r.TimeLimitType);
    // All four limits are saved, including the three or four fields that LimitTypeGroupClick has
    // hidden, so switching the type does not lose the other values.
    SaveNumber(GameLimitField, "MinsPerGame", r.MinsPerGame);
    SaveNumber(TurnLimitField, "SecsPerTurn", r.SecsPerTurn);
    SaveNumber(HourLimitField, "MovesPerHour", r.MovesPerHour);
    SaveNumber(SandLimitField, "SecsInSandclock", r.SecsInSandclock);
    SaveIndex(UserLimitGroup, r.UserLimit);
    r.AutoPress = PressBox->isChecked();
    r.UseOpeningLib = OpeningLibBox->isChecked();
    r.AllowThinkAhead = ThinkAheadBox->isChecked();
    r.FreezeCoversBoard = FreezeCoversBox->isChecked();
    r.FreezeOnMinimize = FreezeMinimizeBox->isChecked();
    r.AutoPromote = PromoteBox->isChecked();
    r.AllowResign = ResignBox->isChecked();
    r.AllowDraw = DrawBox->isChecked();
    r.ValidateBoard = ValidateBoardBox->isChecked();
    // Saved even while a rating is played and the bar is disabled, so the depth is still there
    // when the rating is turned off.
    r.SearchDepth = SearchBar->value();
    r.PlayAtRating = RatingBox->isChecked();
    r.Rating = RatingBar->value();
    r.StrongSearch = StrongSearchBox->isChecked();
    r.StoreStrength = StoreStrengthBox->isChecked();

    // Display
    SaveIndex(ButtonsGroup, r.ShowButtons);
    r.ShowTaken = ShowTakenBox->isChecked();
    r.SortTaken = SortTakenBox->isChecked();
    r.ShowLabels = ShowLabelsBox->isChecked();
    r.ShowPlayers = ShowPlayersBox->isChecked();
    r.EdgeSize = EdgeSizeBar->value();
    r.ShowStatus = ShowStatusBox->isChecked();
    r.ShowAnalogue = AnalogueBox->isChecked();
    r.ShowDigital = DigitalBox->isChecked();
    // The tick survives while the box is disabled, for instance with the analogue clock chosen.
    r.ShowHundredths = HundredthsBox->isChecked();
    r.ShowComment = CommentBox->isChecked();
    r.ShowWorking = WorkingBox->isChecked();
    r.ShowNarration = NarrationBox->isChecked();
    r.ShowECO = EcoBox->isChecked();
    r.RefreshRate = RefreshBar->value();
    r.StoreDisplay = StoreDisplayBox->isChecked();

    // Pieces
    SaveIndex(PiecesGroup, r.PieceSet);
    r.ScalePieces = ScaleBox->isChecked();
    r.ShowCaptions = CaptionsBox->isChecked();
    r.MoveSpeed = SpeedBar->value();
    r.OpenToEnd = OpenToEndBox->isChecked();
    r.FastOpen = FastOpenBox->isChecked();
    r.FastUndo = FastUndoBox->isChecked();
    r.FastRedo = FastRedoBox->isChecked();
    r.DragPieces = DragPiecesBox->isChecked();
    r.TwoClickMove = TwoClickBox->isChecked();
    r.MoveCursor = MoveCursorBox->isChecked();
    r.ReduceFlicker = ReduceFlickerBox->isChecked();
    r.MoveDelay = DelayBar->value();
    r.StorePieces = StorePiecesBox->isChecked();

    // Board
    r.ShowAttacks = AttacksBox->isChecked();
    r.ShowJeopardies = JeopardiesBox->isChecked();
    r.PieceHints = PieceHintsBox->isChecked();
    r.SquareHints = SquareHintsBox->isChecked();
    r.MoveMarker = MoveMarkerBox->isChecked();
    r.ScaleSquares = ScaleSquaresBox->isChecked();
    // Turns the bar's fours back into the record's size: 12 becomes 48.
    r.SquareSize = SquareSizeBar->value() * 4;
    r.BorderSize = BorderSizeBar->value();
    SaveIndex(TextureGroup, r.Texture);
    // Taken from the pens, because the brushes of the attack and jeopardy samples hold the colour
    // of the square beneath.
    r.WhiteColor = ToTColor(WhiteSquareShape->Pen());
    r.BlackColor = ToTColor(BlackSquareShape->Pen());
    r.AttackColor = ToTColor(AttackShape->Pen());
    r.JeopardyColor = ToTColor(JeopardyShape->Pen());
    r.MarkerColor = ToTColor(MarkerLine->Pen());
    r.StoreBoard = StoreBoardBox->isChecked();

    // Text: a font or language the box cannot show stays as it was loaded, and so does a
    // font that the box shows by the installed one standing in for it.
    r.BoardFont = ScreenFontName().toStdString();
    r.BoardFixed = FixedBox->isChecked();
    SaveIndex(NotationGroup, r.Notation);
    // The box can be empty or stand on its "Other..." entry, and neither is the name of a
    // language; the loaded one is saved then.
    const QString language = LanguageBox->currentText();
    r.Language =
        (language.isEmpty() || language == otherLanguage ? LoadedLanguage : language).toStdString();
    SaveIndex(TextTypeGroup, r.TextType);
    // Same order as the array in LoadOptionsDlg; the letter at the empty place keeps its value in
    // the record.
    const QLineEdit* letters[] = {WhiteCharEdit,  BlackCharEdit,  nullptr,
                                  KingCharEdit,   QueenCharEdit,  RookCharEdit,
                                  BishopCharEdit, KnightCharEdit, PawnCharEdit};
    for (int i = 0; i < LetterCount; ++i)
        if (letters[i] != nullptr) SaveLetter(letters[i], r.Letters[i]);
    r.StoreText = StoreTextBox->isChecked();

    // Audio
    SaveIndex(AudioGroup, r.AudioType);
    SaveIndex(WhiteVoiceGroup, r.WhiteVoice);
    SaveIndex(BlackVoiceGroup, r.BlackVoice);
    r.StoreAudio = StoreAudioBox->isChecked();

    // Print
    r.PrintFont = PrintFontName().toStdString();
    // A typed size outside the range is clamped here, whereas the sample falls back to the loaded
    // size. Text that is no number leaves the record's size alone.
    if (auto size = TypedNumber(PrintSizeBox->currentText(), "PrintSize")) r.PrintSize = *size;
    r.PrintBold = PrintBoldBox->isChecked();
    r.PrintItalic = PrintItalicBox->isChecked();
    r.PrintFixed = PrintFixedBox->isChecked();
    // Has to be set before the comparison below, which tells from the saved name whether the font
    // is still the loaded one.
    r.FigureFont = FigureFontName().toStdString();
    // A stand-in left as it was shown keeps the loaded font's map with its name.
    const bool standInKept =
        r.FigureFont == LoadedFigureFont.toStdString() && FigureEdit->text() == LoadedFigureEdit;
    r.FontChars = standInKept ? LoadedFontChars : FitFontChars(FigureEdit->text().toStdString());
    r.StorePrint = StorePrintBox->isChecked();
}

} // namespace velmor
