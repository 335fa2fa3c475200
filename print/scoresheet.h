// TScoreSheet: the running state of one print job (page, column, y, the pending line and the
// part of the line already printed) and the ways text goes onto the pages: the page header,
// lines placed in newspaper columns, flowed words, labelled fields and comments.
#pragma once

#include "print/pagelayout.h"

#include <QFont>
#include <QString>
#include <cstdint>
#include <string>

class QPainter;
class QPrinter;

namespace velmor {

struct TSettingsRecord;

// Font modes: the print font, the print font of the moves (fixed pitch with PrintFixed).
// The figure font of the diagram is set by the diagram itself.
enum TPrintFontMode : uint8_t { pfText = 0, pfMoves = 1 };

class TScoreSheet {
public:
    // The painter must be active on the printer.
    TScoreSheet(QPrinter& printer, QPainter& painter, const TSettingsRecord& settings,
                const std::string& title);

    const TPageLayout& Layout() const { return layout; }
    QPainter& Painter() { return painter; }
    int Page() const { return page; }
    int Column() const { return column; }
    int Y() const { return y; }
    void AdvanceY(int pixels) { y += pixels; }
    // True once the printer refused a new page; nothing more should be printed.
    bool Failed() const { return failed; }

    void SetFontMode(TPrintFontMode mode);
    // Starts a copy on a page of its own, numbered from 1 again.
    void StartCopy(bool firstCopy);
    // Moves on to the next column, or to a new page after the last one, unless a block of
    // that height still fits below y or y is at the top of its column.
    void MakeRoom(int height);

    // A word of flowed text: on the pending line after a blank, or starting the next line
    // when it would not fit the column.
    void AddWord(const std::string& word);
    // Text put on the pending line as it stands (the columns of a fixed-pitch move table).
    void AppendText(const std::string& text);
    bool LinePending() const { return !pending.isEmpty() || xOffset > 0; }
    // Prints the pending text and stays on the line.
    void PrintSoFar();
    // Prints a pending or partly printed line and moves to the next line.
    void Flush();

    // "Label:" and the value's words on a line of their own; values that say nothing (empty,
    // "-", "?", or beginning with "??") print nothing at all.
    void PrintField(const std::string& label, const std::string& value);
    // A comment in braces, word by word. In a fixed-pitch table it goes on in the print font
    // right after the move and ends its line.
    void PrintComment(const std::string& comment, bool fixedTable);

private:
    void PageHeader();
    void NewPage();
    void PrintLine();
    void DrawPending();
    void DrawTextTop(int x, int top, const QString& text);
    int TextWidth(const QString& text) const;

    QPrinter& printer;
    QPainter& painter;
    QString title;
    QFont textFont;
    QFont movesFont;
    TPageLayout layout;
    int page = 0;
    int column = 1;
    int y = 0;
    QString pending;
    int xOffset = 0;
    bool failed = false;
};

// Whether a game-information value is worth a labelled line.
bool FieldIsPrinted(const std::string& value);

} // namespace velmor
