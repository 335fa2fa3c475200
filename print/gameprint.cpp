// Printing the game as a score sheet.
#include "print/gameprint.h"

#include "game/evaluations.h"
#include "notation/movelist.h"
#include "notation/notationsettings.h"
#include "platform/messagebox.h"
#include "print/currentboard.h"
#include "print/diagram.h"
#include "print/scoresheet.h"
#include "settings/language.h"
#include "settings/settingsrecord.h"
#include "widgets/evalgraph.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <exception>

namespace velmor {

const char* const PrintedFieldKeys[17] = {
    "Event",   "EventDate",  "Site",     "Round",        "Date",     "Time",
    "Opening", "ECO",        "White",    "WhiteTitle",   "WhiteELO", "WhiteCountry",
    "Black",   "BlackTitle", "BlackELO", "BlackCountry", "Annotator"};

namespace {

// The move number and its full stop (or the three full stops of a Black move) in blanks, cut
// to the width of the number column (or of the number and White's move).
std::string TableStart(int ply) {
    const bool white = ply % 2 == 0;
    std::string start = std::to_string(ply / 2 + 1) + (white ? "." : "...");
    const size_t width = white ? 5 : 14;
    start.resize(width, ' ');
    return start;
}

void PrintMove(TScoreSheet& sheet, const GameRecord& record, int ply, NotationMode mode,
               bool fixedTable) {
    const TGameEntry* entry = record.EntryOfPly(ply);
    if (entry == nullptr) return;
    const bool white = ply % 2 == 0;
    if (fixedTable) {
        if (!sheet.LinePending()) sheet.AppendText(TableStart(ply));
        sheet.AppendText(PaddedPlyText(record, mode, ply));
        sheet.PrintComment(entry->Comment, true);
        if (!white) sheet.Flush();
    } else {
        if (white) sheet.AddWord(std::to_string(ply / 2 + 1) + ".");
        sheet.AddWord(PlyText(record, mode, ply));
        sheet.PrintComment(entry->Comment, false);
    }
    // A long game keeps the window alive while it is printed.
    QCoreApplication::processEvents();
}

// The game's evaluations as the window draws them, across the column and a third as high,
// half a line below the moves.
QRect PrintEvaluationGraph(TScoreSheet& sheet, const TEvaluationSeries& series) {
    const TPageLayout& layout = sheet.Layout();
    const int height = layout.ColumnWidth / 3;
    sheet.MakeRoom(height + layout.LineHeight);
    sheet.AdvanceY(layout.LineHeight / 2);
    const QRect frame(layout.ColumnLeft(sheet.Column()), sheet.Y(), layout.ColumnWidth, height);
    DrawEvaluationGraph(sheet.Painter(), frame, series, std::nullopt,
                        std::max(layout.LineHeight / 16, 1));
    sheet.AdvanceY(height + layout.LineHeight / 2);
    return frame;
}

// One copy, steps 1 to 8 of the score sheet; false when the printer gave up.
bool PrintCopy(TScoreSheet& sheet, const TPrintGame& game, const TPrintChoices& choices,
               const TSettingsRecord& s, bool firstCopy, TPrintOutcome& outcome) {
    const GameRecord& record = *game.Record;
    const bool fixedTable = s.PrintFixed;
    const int lastEntry = record.FirstPly + record.EntryCount() - 1;
    const int shown = std::min(record.CurrentPly, lastEntry);
    // 1. The first page and its header.
    sheet.StartCopy(firstCopy);
    // 2. The game information.
    for (const auto& [key, value] : game.Fields) sheet.PrintField(FieldLabel(key), value);
    // 3. Half a line of space, then the game's opening comment.
    sheet.AdvanceY(sheet.Layout().LineHeight / 2);
    sheet.SetFontMode(pfMoves);
    sheet.PrintComment(record.GameComment, fixedTable);
    // 4. The moves up to the position shown.
    for (int ply = record.FirstPly; ply <= shown && !sheet.Failed(); ++ply)
        PrintMove(sheet, record, ply, NotationOf(s.Notation), fixedTable);
    // 5. The diagram of that position.
    const TDiagramKind diagram = AvailableDiagram(s);
    if (diagram != TDiagramKind::None && !sheet.Failed()) {
        sheet.Flush();
        const TBoardArray board = BoardAtCurrentPly(record, game.StartBoard, game.StartInfo);
        outcome.DiagramFrame = PrintDiagram(sheet, board, s, diagram);
        outcome.DiagramPage = sheet.Page();
    }
    // 6. The moves after it, unless only the selection is printed.
    if (!choices.SelectionOnly)
        for (int ply = std::max(shown + 1, record.FirstPly); ply <= lastEntry && !sheet.Failed();
             ++ply)
            PrintMove(sheet, record, ply, NotationOf(s.Notation), fixedTable);
    // 7. The last line.
    sheet.Flush();
    // 8. The evaluation graph of a game that has evaluations.
    if (const TEvaluationSeries series = EvaluationSeries(record);
        series.Any() && !sheet.Failed()) {
        outcome.GraphFrame = PrintEvaluationGraph(sheet, series);
        outcome.GraphPage = sheet.Page();
    }
    outcome.Pages = sheet.Page();
    return !sheet.Failed();
}

} // namespace

std::string FieldLabel(const std::string& key) {
    struct Label {
        const char* Key;
        int Heading; // 0: none
        const char* Literal;
        int Second; // a second heading after a blank; 0: none
    };
    static const Label labels[] = {
        {"Event", 2301, "", 0},        {"EventDate", 2301, "", 2304},
        {"Site", 2302, "", 0},         {"Round", 2303, "", 0},
        {"Date", 2304, "", 0},         {"Time", 2305, "", 0},
        {"Opening", 2306, "", 0},      {"ECO", 0, "ECO", 0},
        {"White", 2001, "", 0},        {"WhiteTitle", 2001, "", 2307},
        {"WhiteELO", 2001, " ELO", 0}, {"WhiteCountry", 2001, "", 2308},
        {"Black", 2002, "", 0},        {"BlackTitle", 2002, "", 2307},
        {"BlackELO", 2002, " ELO", 0}, {"BlackCountry", 2002, "", 2308},
        {"Annotator", 2309, "", 0},
    };
    for (const Label& label : labels) {
        if (key != label.Key) continue;
        std::string text = label.Heading != 0 ? MessageText(label.Heading) : std::string();
        text += label.Literal;
        if (label.Second != 0) text += " " + MessageText(label.Second);
        return text;
    }
    return key;
}

std::string PrintJobTitle(const std::string& gameName) {
    return ApplicationTitle() + " " + gameName;
}

TPrintOutcome PrintGame(QPrinter& printer, const TPrintGame& game, const TPrintChoices& choices,
                        const TSettingsRecord& settings) {
    TPrintOutcome outcome;
    if (game.Record == nullptr) return outcome;
    const std::string title = PrintJobTitle(game.Name);
    printer.setDocName(QString::fromStdString(title));
    QPainter painter;
    if (!painter.begin(&printer)) return outcome;
    // The job is ended on every way out, so the printer is never left with an open document.
    struct JobEnd {
        QPainter& Painter;
        ~JobEnd() {
            if (Painter.isActive()) Painter.end();
        }
    } jobEnd{painter};
    bool printed = true;
    try {
        TScoreSheet sheet(printer, painter, settings, title);
        for (int copy = 0; copy < std::max(1, choices.Copies) && printed; ++copy)
            printed = PrintCopy(sheet, game, choices, settings, copy == 0, outcome);
    } catch (const std::exception&) {
        printed = false;
    }
    outcome.Printed = painter.end() && printed;
    return outcome;
}

} // namespace velmor
