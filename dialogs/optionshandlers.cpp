// TOptionsDlg: the value labels of the bars and fields, the dependencies between controls
// and the font and texture samples.
#include "dialogs/optionsdlg.h"

#include "dialogs/optionsradiogroup.h"
#include "dialogs/optionssamples.h"
#include "engine/strength.h"
#include "platform/paths.h"
#include "settings/fontchars.h"
#include "settings/language.h"
#include "settings/messages.h"
#include "settings/widgets/installedfonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

#include <cmath>

namespace velmor {

namespace {

QString Message(int number) {
    return QString::fromStdString(MessageText(number));
}

// The unit comes as a message number, so a label built here takes the current language whenever
// its handler runs again.
QString ValueText(const QString& value, int unit) {
    return value + QLatin1Char(' ') + Message(unit);
}

// Seconds rounded to one significant digit and written with two decimals: 5/18 s is 0.30.
QString RoundedSeconds(double seconds) {
    // Zero has no finite logarithm, so it is answered before the scale is worked out.
    if (seconds <= 0) return QStringLiteral("0.00");
    // The scale is the power of ten of the leading digit. 1/18 s is 0.0556: its logarithm of about
    // -1.26 is floored to -2, so the scale is 0.01, 5.56 rounds to 6 and the text is 0.06.
    const double scale = std::pow(10.0, std::floor(std::log10(seconds)));
    return QString::number(std::round(seconds / scale) * scale, 'f', 2);
}

// The figure-font sample: which piece of the map stands on which colour of square. Map
// positions count from 0: white king .. pawn 0..5, black 6..11, empty light 12 and dark 13;
// -1 is a blank.
struct SampleSquare {
    int Position;
    bool Dark;
};
// Two runs of eight squares, light and dark in turn, with a blank between them. For positions 12
// and 13 the Dark flag has no effect in FigureCharChange, as the map holds a character for each
// colour of empty square.
constexpr SampleSquare FigureSample[] = {
    {8, false},  {10, true}, {9, false},  {7, true},  {6, false},  {9, true},
    {10, false}, {8, true},  {-1, false}, {11, true}, {11, false}, {11, true},
    {12, false}, {13, true}, {4, false},  {3, true},  {11, false}};

} // namespace

// Shows the field whose limit type is selected, with its caption. A type without an entry in the
// table, such as 4, hides all four fields and the caption.
void TOptionsDlg::LimitTypeGroupClick() {
    static constexpr struct {
        int Type;
        int Message;
    } limits[] = {{1, 1041}, {2, 1042}, {3, 1043}, {5, 1045}};
    // Paired with limits by index, so both arrays have to keep the same order.
    QLineEdit* fields[] = {GameLimitField, TurnLimitField, HourLimitField, SandLimitField};
    const int type = LimitTypeGroup->ItemIndex();
    bool shown = false;
    for (int i = 0; i < 4; ++i) {
        const bool active = limits[i].Type == type;
        fields[i]->setVisible(active);
        if (active) IntervalLabel->setText(Message(limits[i].Message));
        shown = shown || active;
    }
    IntervalLabel->setVisible(shown);
}

void TOptionsDlg::SearchBarChange() {
    const int depth = SearchBar->value();
    SearchLabel->setText(depth == 0 ? QStringLiteral("1/2 ") + Message(1051)
                                    : ValueText(QString::number(depth), 1051));
}

void TOptionsDlg::RatingChange() {
    // The bar moves in whole steps; a drag may stop in between.
    const int rating = RatingBar->value();
    // The value is cut to the step below: 70 points above LowestRating leaves a remainder of 20,
    // and the bar goes to 50 above. The changed value calls the handler again, and that call does
    // the enabling and the label, hence the return.
    if ((rating - LowestRating) % RatingStep != 0) {
        RatingBar->setValue(rating - (rating - LowestRating) % RatingStep);
        return;
    }
    const bool rated = RatingBox->isChecked();
    RatingBar->setEnabled(rated);
    SearchBar->setEnabled(!rated);
    const TStrengthLevel level = StrengthForRating(rating);
    // The top rating has a message of its own, without depth or time. Below it the text names
    // both, the time in seconds: 1500 ms reads 1.50.
    if (rating >= HighestRating)
        RatingLabel->setText(QString::number(rating) + QStringLiteral(": ") + Message(1101));
    else
        RatingLabel->setText(QString::fromStdString(
            MessageTextFormatted(1100, rating, level.Depth,
                                 QString::number(level.MoveMs / 1000.0, 'f', 2).toStdString())));
}

void TOptionsDlg::ShowTakenBoxClick() {
    SortTakenBox->setEnabled(ShowTakenBox->isChecked());
}

// Labels need an edge of at least 8. This handler and EdgeSizeBarChange keep that rule from both
// sides: ticking the box widens the edge, narrowing the edge unticks the box. An edge of exactly 8
// satisfies both, so they do not chase each other.
void TOptionsDlg::ShowLabelsBoxClick() {
    if (ShowLabelsBox->isChecked() && EdgeSizeBar->value() < 8) EdgeSizeBar->setValue(8);
}

void TOptionsDlg::EdgeSizeBarChange() {
    // The edge grows in steps of two; a drag may stop in between.
    const int edge = EdgeSizeBar->value();
    // An odd edge goes to the even one below before the labels are judged: 9 becomes 8 and keeps
    // them, 7 becomes 6 and loses them.
    if (edge % 2 != 0) {
        EdgeSizeBar->setValue(edge - 1);
        return;
    }
    if (edge < 8) ShowLabelsBox->setChecked(false);
    EdgeSizeLabel->setText(ValueText(QString::number(edge), 1053));
}

void TOptionsDlg::ShowStatusBoxClick() {
    const bool status = ShowStatusBox->isChecked();
    for (QCheckBox* box : {AnalogueBox, DigitalBox, CommentBox, WorkingBox, EcoBox, NarrationBox})
        box->setEnabled(status);
    // Hundredths depend on two boxes, so they stay out of the loop above.
    HundredthsBox->setEnabled(status && DigitalBox->isChecked());
}

void TOptionsDlg::AnalogueBoxClick() {
    // Ticking one clock takes the other away, but both may be off, so unticking has nothing to do
    // here.
    if (!AnalogueBox->isChecked()) return;
    DigitalBox->setChecked(false);
    HundredthsBox->setEnabled(false);
}

void TOptionsDlg::DigitalBoxClick() {
    if (DigitalBox->isChecked()) AnalogueBox->setChecked(false);
    HundredthsBox->setEnabled(DigitalBox->isChecked() && ShowStatusBox->isChecked());
}

void TOptionsDlg::RefreshBarChange() {
    // The bar counts eighteenths of a second.
    RefreshLabel->setText(ValueText(RoundedSeconds(RefreshBar->value() / 18.0), 1054));
}

void TOptionsDlg::SpeedBarChange() {
    SpeedLabel->setText(ValueText(QString::number(SpeedBar->value()), 1052));
}

void TOptionsDlg::OpenToEndBoxClick() {
    FastOpenBox->setEnabled(OpenToEndBox->isChecked());
}

void TOptionsDlg::DelayBarChange() {
    // The bar counts half seconds: 5 gives 2 whole ones and a remainder of 1, written as 2.5,
    // while 4 reads 2.0.
    const int halves = DelayBar->value();
    DelayLabel->setText(
        ValueText(QStringLiteral("%1.%2").arg(halves / 2).arg(halves % 2 * 5), 1054));
}

void TOptionsDlg::SquareSizeBarChange() {
    SquareSizeLabel->setText(ValueText(QString::number(SquareSizeBar->value() * 4), 1053));
}

void TOptionsDlg::BorderSizeBarChange() {
    const int border = BorderSizeBar->value();
    BorderSizeLabel->setText(ValueText(QString::number(border), 1053));
    AttackShape->SetPenWidth(border);
    JeopardyShape->SetPenWidth(border);
}

void TOptionsDlg::TextureGroupClick() {
    const int texture = TextureGroup->ItemIndex();
    QImage image;
    // An unselected group, a file that is not found and one that does not load all leave the image
    // null, which means no texture from here on.
    if (texture >= 0) {
        const std::string path = FindProgramFile("texture" + std::to_string(texture) + ".bmp");
        if (!path.empty()) image.load(QString::fromStdString(path));
    }
    if (!image.isNull()) {
        // Wide enough for any width the page gets; the label shows what fits.
        QPixmap tiled(1024, 64);
        // The painter is a temporary that ends with this statement, so the drawing is finished
        // before the label takes the pixmap.
        QPainter(&tiled).drawTiledPixmap(tiled.rect(), QPixmap::fromImage(image));
        Background->setPixmap(tiled);
    }
    Background->setVisible(!image.isNull());
    for (TShapeSample* shape : {WhiteSquareShape, BlackSquareShape, AttackShape, JeopardyShape})
        shape->SetTexture(image, Background);
}

namespace {

QString SavedName(const QComboBox* box, const QString& loaded, const QString& standIn) {
    const QString chosen = box->currentText();
    return chosen.isEmpty() || SameFamily(chosen, standIn) ? loaded : chosen;
}

QString ShownName(const QComboBox* box, const QString& standIn) {
    const QString chosen = box->currentText();
    return chosen.isEmpty() ? standIn : chosen;
}

} // namespace

QString TOptionsDlg::ScreenFontName() const {
    return SavedName(ScreenFontBox, LoadedScreenFont, InstalledFontFamily(LoadedScreenFont));
}

QString TOptionsDlg::PrintFontName() const {
    return SavedName(PrintFontBox, LoadedPrintFont, InstalledFontFamily(LoadedPrintFont));
}

QString TOptionsDlg::FigureFontName() const {
    return SavedName(FigureFontBox, LoadedFigureFont, InstalledFigureFamily(LoadedFigureFont));
}

QString TOptionsDlg::ShownScreenFont() const {
    return ShownName(ScreenFontBox, InstalledFontFamily(LoadedScreenFont));
}

QString TOptionsDlg::ShownPrintFont() const {
    return ShownName(PrintFontBox, InstalledFontFamily(LoadedPrintFont));
}

QString TOptionsDlg::ShownFigureFont() const {
    return ShownName(FigureFontBox, InstalledFigureFamily(LoadedFigureFont));
}

// The size for the sample, which must stay drawable while the user types: an empty text, or the
// "1" on the way to "12", falls back to the loaded size. Saving does not use this; it clamps the
// typed number instead.
int TOptionsDlg::PrintSizeValue() const {
    bool ok = false;
    const int size = PrintSizeBox->currentText().trimmed().toInt(&ok);
    return ok && size >= 4 && size <= 32 ? size : LoadedPrintSize;
}

void TOptionsDlg::ScreenBoxChange() {
    const QString font = ShownScreenFont();
    FontLabel->setText(font);
    FontLabel->setFont(QFont(font));
    // The fixed sample shows the screen font while its box is unticked, so it changes along with
    // it.
    FixedBoxClick();
}

void TOptionsDlg::FixedBoxClick() {
    const QString font = FixedBox->isChecked() ? InstalledFixedFamily(QStringLiteral("Courier New"))
                                               : ShownScreenFont();
    FixedLabel->setText(font);
    QFont sample(font);
    // If the family is missing, the hint lets Qt look for another fixed-width font.
    if (FixedBox->isChecked()) sample.setStyleHint(QFont::Monospace);
    FixedLabel->setFont(sample);
}

void TOptionsDlg::TextTypeGroupClick() {
    CustomTextPanel->setEnabled(TextTypeGroup->ItemIndex() == 1);
}

void TOptionsDlg::AudioGroupClick() {
    const bool spoken = AudioGroup->ItemIndex() > 1;
    WhiteVoiceGroup->setEnabled(spoken);
    BlackVoiceGroup->setEnabled(spoken);
}

void TOptionsDlg::PrintBoxChange() {
    QFont font(ShownPrintFont());
    font.setPointSize(PrintSizeValue());
    font.setBold(PrintBoldBox->isChecked());
    font.setItalic(PrintItalicBox->isChecked());
    PrintLabel->setFont(font);
    PrintLabel->setText(ShownPrintFont());
}

void TOptionsDlg::FigureFontChange() {
    const QString font = ShownFigureFont();
    // Choosing a font replaces whatever map was typed with the font's own. LoadOptionsDlg
    // therefore puts the record's map in after this handler has run.
    FigureEdit->setText(QString::fromStdString(FigureFontChars(font)));
    QFont sample(font);
    sample.setPointSize(18);
    FigureLabel->setFont(sample);
    FigureCharChange();
}

void TOptionsDlg::FigureCharChange() {
    // The edit's text as the map, padded to its full length; the live map is not touched.
    QString map = QString::fromStdString(FitFontChars(FigureEdit->text().toStdString()));
    QString row;
    for (const SampleSquare& square : FigureSample) {
        if (square.Position < 0) {
            row += QLatin1Char(' ');
            continue;
        }
        // The text is fitted as UTF-8 bytes but read here as characters. One character beyond
        // ASCII takes several bytes, so the map can have fewer positions than bytes, and the index
        // needs its check.
        const QChar c = square.Position < map.size() ? map[square.Position] : QLatin1Char(' ');
        // Empty squares stand as they are; pieces are upper case on dark squares.
        row += square.Position >= 12 ? c : square.Dark ? c.toUpper() : c.toLower();
    }
    FigureLabel->setText(row);
}

} // namespace velmor
