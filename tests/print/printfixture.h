// The world of one printing test: the program's data files from the build, the English
// texts, default settings, and a printer that writes an A5 PDF file at 300 dots per inch with
// the page's corner as its origin, so positions on the page read straight off the file.
#pragma once

#include "gamefiles/fen.h"
#include "notation/movetext.h"
#include "platform/paths.h"
#include "print/gameprint.h"
#include "print/pagelayout.h"
#include "print/printfonts.h"
#include "settings/fontchars.h"
#include "settings/language.h"
#include "settings/settingsrecord.h"
#include "tests/notation/movefixtures.h"
#include "tests/platform/tempfolder.h"
#include "tests/print/pdfreader.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmor::testing {

inline std::string BinFolder() {
    return std::string(VELMOR_BIN_DIR) + "/";
}

class PrintTest : public ::testing::Test {
protected:
    static constexpr int Dpi = 300;

    void SetUp() override {
        ASSERT_TRUE(QFileInfo(PDFTOTEXT_PROGRAM).isExecutable() &&
                    QFileInfo(PDFTOPPM_PROGRAM).isExecutable())
            << "the tests read the printed files back with poppler-utils";
        UseProgramFolder(BinFolder());
        ResetSettings(SettingsRecord);
        SettingsRecord.Notation = nmStandard;
        SettingsRecord.Language = "English";
        // A font of the set-up with the measure of the default Times New Roman.
        SettingsRecord.PrintFont = "FreeSerif";
        OpenLanguageFile();
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(QString::fromStdString(Pdf));
        Printer.setResolution(Dpi);
        Printer.setPageSize(QPageSize(QPageSize::A5));
        Printer.setFullPage(true);
    }
    void TearDown() override {
        CloseLanguageFile();
        SetProgramFolderForTesting({});
        SetAssociatedFolderForTesting({});
        ResetSettings(SettingsRecord);
    }
    void UseProgramFolder(const std::string& folder) {
        SetProgramFolderForTesting(folder);
        SetAssociatedFolderForTesting(folder + "none/");
    }

    // The game of these moves from the standard position, shown at its end unless a current
    // ply is given.
    TPrintGame& Game(const std::vector<TMoveInfo>& moves, int currentPly = -2) {
        PositionText start;
        FENBoard("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", start);
        Record.Clear(0);
        for (const TMoveInfo& move : moves) Record.AddEntry(move);
        if (currentPly != -2) Record.CurrentPly = currentPly;
        Printed.Name = "club.pgn";
        Printed.Record = &Record;
        Printed.StartBoard = start.Board;
        Printed.StartInfo = start.Info;
        return Printed;
    }
    // Knights out and back, as long as wanted.
    static std::vector<TMoveInfo> KnightDance(int plies) {
        const TMoveInfo cycle[] = {Mv(Knight, "g1", "f3"), Mv(Knight, "g8", "f6"),
                                   Mv(Knight, "f3", "g1"), Mv(Knight, "f6", "g8")};
        std::vector<TMoveInfo> moves;
        for (int ply = 0; ply < plies; ++ply) moves.push_back(cycle[ply % 4]);
        return moves;
    }

    TPrintOutcome Print(const TPrintChoices& choices = {}) {
        TPrintOutcome outcome = PrintGame(Printer, Printed, choices, SettingsRecord);
        Words = ReadPdfWords(Pdf);
        return outcome;
    }

    // The layout the sheet is printed with, and printer pixels in points.
    TPageLayout Layout() {
        return ComputePageLayout(
            Printer.width(), Printer.height(),
            QFontMetrics(PrintTextFont(SettingsRecord, false), &Printer).height());
    }
    static double Points(int pixels) { return pixels * 72.0 / Dpi; }

    TempFolder Folder;
    std::string Pdf = Folder.File("sheet.pdf");
    QPrinter Printer{QPrinter::HighResolution};
    GameRecord Record;
    TPrintGame Printed;
    std::vector<PdfWord> Words;
};

} // namespace velmor::testing
