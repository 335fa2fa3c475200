// TScoreSheet: the page header, line placement in columns, flowed words, fields, comments.
#include "print/scoresheet.h"

#include "print/printfonts.h"
#include "settings/settingsrecord.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>

namespace velmor {

namespace {

QStringList WordsOf(const std::string& text) {
    // Any run of white space separates words, so line breaks inside a comment or field disappear
    // and the text is wrapped afresh to the column.
    return QString::fromStdString(text).split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts);
}

} // namespace

bool FieldIsPrinted(const std::string& value) {
    const QString text = QString::fromStdString(value).trimmed();
    return !text.isEmpty() && text != "-" && text != "?" && !text.startsWith("??");
}

TScoreSheet::TScoreSheet(QPrinter& printer, QPainter& painter, const TSettingsRecord& settings,
                         const std::string& title)
    : printer(printer), painter(painter), title(QString::fromStdString(title)),
      textFont(PrintTextFont(settings, false)),
      movesFont(PrintTextFont(settings, settings.PrintFixed)) {
    // The line height is measured on the printer with the text font, and every column width and
    // page position follows from it.
    layout = ComputePageLayout(printer.width(), printer.height(),
                               QFontMetrics(textFont, &printer).height());
    painter.setFont(textFont);
}

void TScoreSheet::SetFontMode(TPrintFontMode mode) {
    painter.setFont(mode == pfMoves ? movesFont : textFont);
}

int TScoreSheet::TextWidth(const QString& text) const {
    return painter.fontMetrics().horizontalAdvance(text);
}

void TScoreSheet::DrawTextTop(int x, int top, const QString& text) {
    painter.drawText(x, top + painter.fontMetrics().ascent(), text);
}

void TScoreSheet::PageHeader() {
    ++page;
    // A page can turn in the middle of moves or a comment, so the font in use is kept and put back
    // after the header is drawn in the text font.
    const QFont inUse = painter.font();
    SetFontMode(pfText);
    const int m = layout.Margin, l = layout.LineHeight;
    DrawTextTop(m, m, title);
    const QString number = QString::number(page);
    DrawTextTop(layout.Width - m - TextWidth(number), m, number);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    // The rule lies one and a half lines below the margin and the columns start at two and a half.
    // With a margin of 483 and lines of 80, that is 603 and 683.
    painter.drawLine(m, m + l + l / 2, layout.Width, m + l + l / 2);
    column = 1;
    y = layout.ColumnTop();
    painter.setFont(inUse);
}

void TScoreSheet::StartCopy(bool firstCopy) {
    pending.clear();
    xOffset = 0;
    // The painter already stands on the first page when a job begins, so only later copies ask for
    // a new one. A failure stays set for the rest of the job.
    if (!firstCopy && !printer.newPage()) failed = true;
    // PageHeader counts up before it prints, so every copy is numbered from 1.
    page = 0;
    PageHeader();
}

void TScoreSheet::NewPage() {
    if (!printer.newPage()) failed = true;
    PageHeader();
}

void TScoreSheet::MakeRoom(int height) {
    // Nothing moves while y is at the top of a column. A block taller than a whole column would
    // gain nothing there and would only leave an empty column behind.
    if (y <= layout.ColumnTop() || y + height <= layout.Height - layout.Margin) return;
    if (column < layout.Columns) {
        ++column;
        y = layout.ColumnTop();
    } else {
        NewPage();
    }
}

void TScoreSheet::DrawPending() {
    // A line about to start moves on when it would pass the bottom margin; its text stands on
    // the line's bottom, whatever the height of the font in use.
    if (xOffset == 0) MakeRoom(layout.LineHeight);
    const int top = y + layout.LineHeight - painter.fontMetrics().height();
    DrawTextTop(layout.ColumnLeft(column) + xOffset, top, pending);
}

void TScoreSheet::PrintSoFar() {
    if (pending.isEmpty()) return;
    // Draws the text without ending the line and moves xOffset past it, so text in another font
    // can follow on the same line.
    DrawPending();
    xOffset += TextWidth(pending);
    pending.clear();
}

void TScoreSheet::PrintLine() {
    if (!pending.isEmpty()) DrawPending();
    // The line ends even when nothing is pending, since PrintSoFar may already have drawn its
    // text.
    y += layout.LineHeight;
    xOffset = 0;
    pending.clear();
}

void TScoreSheet::Flush() {
    if (LinePending()) PrintLine();
}

void TScoreSheet::AddWord(const std::string& word) {
    const QString text = QString::fromStdString(word);
    if (text.isEmpty()) return;
    const QString joined = pending.isEmpty() ? text : pending + ' ' + text;
    // The room left is the column less what PrintSoFar has drawn. The LinePending test keeps a
    // word wider than the column from printing an empty line first; such a word is not split and
    // runs past the column.
    if (TextWidth(joined) > layout.ColumnWidth - xOffset && LinePending()) {
        PrintLine();
        pending = text;
    } else {
        pending = joined;
    }
}

void TScoreSheet::AppendText(const std::string& text) {
    // No blank is added and nothing wraps, because the text of the move table comes already padded
    // to its columns.
    pending += QString::fromStdString(text);
}

void TScoreSheet::PrintField(const std::string& label, const std::string& value) {
    if (!FieldIsPrinted(value)) return;
    // Ending the line before and after gives each field lines of its own, apart from any text
    // still waiting.
    Flush();
    AddWord(label + ":");
    for (const QString& word : WordsOf(value)) AddWord(word.toStdString());
    Flush();
}

void TScoreSheet::PrintComment(const std::string& comment, bool fixedTable) {
    const QStringList words = WordsOf(comment);
    if (words.isEmpty()) return;
    if (fixedTable) {
        // Pending text is drawn in whatever font is set at that moment, so the moves must be drawn
        // before the switch to the text font.
        PrintSoFar();
        SetFontMode(pfText);
    }
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString word = words[i];
        // The braces are joined to the words before measuring, so they count in the width and
        // cannot wrap alone. A comment of one word gets both, as in "{good}".
        if (i == 0) word.prepend('{');
        if (i == words.size() - 1) word.append('}');
        AddWord(word.toStdString());
    }
    if (fixedTable) {
        // The comment must be drawn before the moves font returns. As this ends the line, a Black
        // move after a comment on White's starts a new one, and PrintMove gives it its number
        // again, as in "1...".
        Flush();
        SetFontMode(pfMoves);
    }
}

} // namespace velmor
