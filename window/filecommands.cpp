// The window's game files and clipboard: opening a file or a library (with the select
// dialog), saving with the questions before a file is replaced or appended to, Copy Game and
// Paste Game, and the game information dialog. The reading and writing itself is the game
// model's (game/modelloader.h, game/modelsaving.h); the window shows it and asks the user.
#include "window/chessform.h"
#include "window/longworkdialog.h"
#include "window/qtclipboard.h"

#include "dialogs/infodlg.h"
#include "dialogs/selectdlg.h"
#include "game/modelloader.h"
#include "game/modelsaving.h"
#include "gamefiles/librarysave.h"
#include "gamefiles/pgn.h"
#include "platform/files.h"
#include "platform/text.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <ctime>

namespace velmor {

namespace {

// The busy pointer while a file is read, put back however the reading ends.
class TBusyPointer {
public:
    explicit TBusyPointer(bool show = true) : shown(show) {
        if (shown) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TBusyPointer() {
        if (shown) QApplication::restoreOverrideCursor();
    }
    TBusyPointer(const TBusyPointer&) = delete;
    TBusyPointer& operator=(const TBusyPointer&) = delete;

private:
    bool shown;
};

// The filters of the file dialogs: a description and its extension. The patterns name both
// cases, since file names on Linux keep theirs.
struct TFileFilter {
    const char* Description;
    const char* Extension;
};
constexpr TFileFilter OpenFilters[] = {
    {"Rapid Chess files", ".CHS"}, {"EPD files", ".EPD"},           {"FEN files", ".FEN"},
    {"Velmor files", ".VMR"},      {"Portable Game files", ".PGN"}, {"All files", ".*"},
};
constexpr TFileFilter SaveFilters[] = {
    {"EPD files", ".EPD"},           {"FEN files", ".FEN"}, {"Velmor files", ".VMR"},
    {"Portable Game files", ".PGN"}, {"All files", ".*"},
};

QString FilterText(const TFileFilter& filter) {
    const QString extension = QString::fromLatin1(filter.Extension);
    if (extension == QStringLiteral(".*"))
        return QString::fromLatin1(filter.Description) + QStringLiteral(" (*.*)");
    return QString::fromLatin1(filter.Description) + QStringLiteral(" (*") + extension +
           QStringLiteral(" *") + extension.toLower() + QStringLiteral(")");
}

} // namespace

// What loading a file needs of the window: the window's restart and redraw, the comment
// box, the replay's pauses (Stop cuts them short), the clocks and the board's orientation.
class TFormLoadHost : public TLoadHost {
public:
    explicit TFormLoadHost(TChessForm& owner) : form(owner) {}

    void RestartGame(TGameModel& /*model*/, int firstPly) override {
        form.RestartGame(firstPly);
        form.boardView->CancelClickMove();
        // A native file's clocks and orientation are read before its game starts.
        if (clocksRead) {
            form.Clocks().WhiteClockFace->SetFullTime(whiteTime);
            form.Clocks().BlackClockFace->SetFullTime(blackTime);
        }
        if (rotationRead && rotated != SettingsRecord.BoardRotated) form.RotateBoard();
    }
    bool InitGame(TGameModel& model, const TBoardArray* board, const TPositionInfo* info,
                  bool halfMovesAsGiven) override {
        const bool playable = model.InitGame(board, info, halfMovesAsGiven);
        form.boardView->RedrawBoard();
        form.boardView->RedrawTaken(true);
        return playable;
    }
    void ShowComment(const std::string& text) override {
        form.status->CommentMemo->setPlainText(QString::fromStdString(text));
    }
    void Pause(int ms) override {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms && form.model.GameMode() == gmReplay && !form.closing)
            form.WaitAndRefresh(std::min<int>(20, ms - static_cast<int>(waited.elapsed())));
    }
    bool Closing() const override { return form.closing; }
    void StopEnabled(bool enabled) override { form.EnableStop(enabled); }
    void Clocks(double white, double black) override {
        whiteTime = white;
        blackTime = black;
        clocksRead = true;
    }
    void Rotated(bool value) override {
        rotated = value;
        rotationRead = true;
    }
    void BeforeMessage() override { form.CatchUpLoad(); }

private:
    TChessForm& form;
    double whiteTime = 0;
    double blackTime = 0;
    bool clocksRead = false;
    bool rotated = false;
    bool rotationRead = false;
};

void TChessForm::LoadGame(const std::string& fileName) {
    // 1. to 3. The file, its reader and, for a library, its select list.
    TLoadOutcome outcome;
    {
        TBusyPointer busy;
        outcome = library.Open(fileName, TWindowLongWork(this, MessageTextFormatted(1170, fileName),
                                                         [this] { return closing; }));
    }
    if (outcome == loSettings) {
        // A settings file: the current settings are kept in the file in use, these come
        // into effect.
        SaveSettings();
        LoadSettings(fileName);
        ResizeForm();
        boardView->UpdatePieces();
        return;
    }
    if (outcome != loLoaded) return;
    size_t index = 0;
    if (!PickLibraryGame(index)) return;
    OpenLibraryGame(fileName, index);
}

bool TChessForm::OpenLibraryGame(const std::string& fileName, size_t index) {
    // 4. and 5. The chosen game; a position refused leaves the game and its name as they were.
    // Only a PGN library can take one game back in its place.
    const bool many = library.GameCount() > 1 && library.Reader() == grPGN;
    if (!LoadLibraryGame(index)) return false;
    SetGameName(fileName);
    if (const std::string extension = UpperExtension(fileName); !extension.empty())
        gameExt = extension;
    SetFormCaption();
    libraryGameFile = many ? fileName : std::string();
    libraryGameIndex = index;
    return true;
}

bool TChessForm::PickLibraryGame(size_t& index) {
    index = 0;
    if (library.GameCount() > 1) {
        TSelectDlg dialog(this);
        if (library.Index())
            dialog.SetTable(library.Table());
        else
            dialog.SetItems(library.Items());
        dialog.KeepBox->setChecked(keepLibrary);
        const bool chosen = ModalDialogRunner(dialog) == QDialog::Accepted;
        keepLibrary = dialog.KeepBox->isChecked();
        if (!chosen || dialog.Selected() < 0) {
            if (!keepLibrary) library.Close();
            return false;
        }
        index = static_cast<size_t>(dialog.Selected());
    }
    return true;
}

bool TChessForm::LoadLibraryGame(size_t index) {
    // 1. The moves come in through the model; a replay shows them and keeps the normal
    // pointer, other loads show the busy one.
    TFormLoadHost host(*this);
    TModelLoader loader(model, &host);
    bool replayed = false;
    {
        TBusyPointer busy(LoadingMode(model.Settings()) != gmReplay);
        loadWork = TLoadWork{};
        loadWork.Reading = true;
        library.Load(index, loader);
        // The live settings now hold the game's: the next new game asks about them.
        if (loader.SettingsRead()) GameSettingsActive = true;
        replayed = model.GameMode() == gmReplay;
        // The window catches up on the game as read, before a silent load goes back to its
        // start, and once more on what the way back asked of it.
        CatchUpLoad();
        loader.FinishLoad();
        CatchUpLoad();
        loadWork.Reading = false;
    }
    if (!keepLibrary || library.FileName().empty()) library.Close();
    if (loader.Refused()) return false;
    // Settings the file brought may change the window's layout.
    if (loader.SettingsRead()) {
        ResizeForm();
        ProcessMessages();
    }
    // 2. The window shows the game as loaded: at its start when it was opened silently.
    boardView->UpdatePieces();
    boardView->RedrawTaken(true);
    RefreshEvalGraph();
    RecordChanged();
    UpdateTurnStatus();
    historyCommands->FocusGrid();
    SetPlayerNames(model.Info()[giWhite], model.Info()[giBlack]);
    SetFormCaption();
    // 3. The last word of a decided or replayed game is worth a box of its own.
    const std::string& comment = model.CurrentComment();
    if (!comment.empty() && (model.GameOver() || replayed))
        LanguageMessageBox(comment, mtInformation, ButtonBit(mbOK));
    return true;
}

bool TChessForm::SaveGame(const std::string& fileName) {
    // 1. The comment being typed goes with its move.
    model.SetCurrentComment(status->CommentMemo->toPlainText().toStdString());
    // 2. A folder, a pipe or a device of that name is not replaced by a game; what a failed
    //    save leaves behind depends on whether there was a file before.
    const TFileKind kind = KindOfFile(fileName);
    if (kind == fkOther) {
        ShowError(1087, fileName);
        return false;
    }
    // 3. The extension chooses the writer; the file may have to be asked about.
    const std::string extension = UpperExtension(fileName);
    const TGameWriter writer = WriterOfExtension(extension);
    GameText text;
    replaceInPlace = false;
    appendInPlace = false;
    const bool go = writer == gwVelmor3 ? FileReplaceOrNew(text, fileName)
                                        : FileAppendReplaceOrNew(text, fileName);
    if (!go) return false;
    if (!extension.empty()) gameExt = extension;
    // 4. The game is written; a kept library of this file is out of date now.
    const TSaveExtras extras{Clocks().WhiteClockFace->FullTime(),
                             Clocks().BlackClockFace->FullTime(), SettingsRecord.BoardRotated};
    bool saved = false;
    if (replaceInPlace) {
        GameText game;
        WriteGame(game, model, gwPGN, {});
        game.FlushLine();
        saved = SaveGameInLibrary(fileName, libraryGameIndex, game.JoinedText());
    } else if (appendInPlace) {
        WriteGame(text, model, writer, extras);
        text.FlushLine();
        saved = AppendGameToLibrary(fileName, text.JoinedText());
        text.CloseText();
    } else {
        WriteGame(text, model, writer, extras);
        saved = text.EndWrite();
    }
    if (library.FileName() == fileName) library.Close();
    if (!saved) {
        ShowError(kind == fkRegular ? 1026 : 1086, fileName);
        return false;
    }
    model.SetGameModified(false);
    SetFormCaption();
    return true;
}

bool TChessForm::FileReplaceOrNew(GameText& text, const std::string& fileName) {
    if (!fileName.empty() && FileExists(fileName) && fileName != gameFileName &&
        !AskOkCancel(1018, fileName))
        return false;
    SetGameName(fileName);
    text.BeginWrite(fileName);
    return true;
}

bool TChessForm::FileAppendReplaceOrNew(GameText& text, const std::string& fileName) {
    if (!fileName.empty() && FileExists(fileName)) {
        switch (AskAppendReplace(1019, fileName)) {
        case arCancel: return false;
        case arAppend: {
            SetGameName(fileName);
            text.BeginWrite(fileName);
            // The game is added after the file's bytes, streamed; a file that cannot be read
            // (message 1025) is written with this game alone.
            TReadFile existing;
            appendInPlace = existing.Open(fileName);
            if (!appendInPlace) ShowError(1025, fileName);
            return true;
        }
        case arReplace:
            // The game opened from a library of this file may replace just itself.
            if (!libraryGameFile.empty() && fileName == libraryGameFile &&
                fileName == gameFileName && AskYesNo(1030, fileName))
                replaceInPlace = true;
            break;
        }
    }
    SetGameName(fileName);
    text.BeginWrite(fileName);
    return true;
}

std::string TChessForm::RunFileDialog(bool save) {
    QFileDialog dialog(this);
    dialog.setObjectName(save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Replacing and appending are asked about by the save itself, in its own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setProperty("HelpContext", save ? 4100 : 4000);
    // The filters; the one of the game's extension is chosen, else all files. Saving
    // proposes PGN, which every chess program reads, unless the game is kept in one of the
    // other exchange formats; the native format is one choice away.
    const bool exchangeFormat = gameExt == ".PGN" || gameExt == ".FEN" || gameExt == ".EPD";
    const std::string proposed = save && !exchangeFormat ? ".PGN" : gameExt;
    QStringList filters;
    int chosen = -1;
    const auto addFilters = [&](const auto& table) {
        for (const TFileFilter& filter : table) {
            const std::string extension = filter.Extension;
            if (chosen < 0 && (extension == ".*" || EqualsNoCase(extension, proposed)))
                chosen = static_cast<int>(filters.size());
            filters.push_back(FilterText(filter));
        }
    };
    if (save)
        addFilters(SaveFilters);
    else
        addFilters(OpenFilters);
    dialog.setNameFilters(filters);
    if (chosen >= 0) dialog.selectNameFilter(filters[chosen]);
    dialog.setDefaultSuffix(
        QString::fromStdString(proposed.size() > 1 ? proposed.substr(1) : "VMR"));
    std::string proposedName = gameFileName;
    if (save && !proposedName.empty() && UpperExtension(proposedName) != proposed) {
        const std::string extension = UpperExtension(proposedName);
        proposedName.resize(proposedName.size() - extension.size());
        proposedName += ".pgn";
    }
    if (!proposedName.empty()) dialog.selectFile(QString::fromStdString(proposedName));
    if (ModalDialogRunner(dialog) != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? std::string() : files.front().toStdString();
}

void TChessForm::Open1Click() {
    Guarded([this] {
        if (!OkToCloseForm()) return;
        const std::string fileName = RunFileDialog(false);
        if (fileName.empty()) return;
        ProcessMessages();
        LoadGame(fileName);
    });
}

void TChessForm::Save1Click() {
    if (gameFileName.empty()) {
        SaveAs1Click();
        return;
    }
    Guarded([this] { SaveGame(gameFileName); });
}

void TChessForm::SaveAs1Click() {
    Guarded([this] {
        const std::string fileName = RunFileDialog(true);
        if (!fileName.empty()) SaveGame(fileName);
    });
}

void TChessForm::CopyGame1Click() {
    model.SetCurrentComment(status->CommentMemo->toPlainText().toStdString());
    InstallClipboard();
    GameText text;
    text.BeginWrite("");
    WriteGame(text, model, gwPGN, {});
    text.EndWrite();
}

void TChessForm::PasteGame1Click() {
    Guarded([this] {
        if (QGuiApplication::clipboard()->text().isEmpty() || !OkToCloseForm()) return;
        InstallClipboard();
        if (!library.OpenClipboard()) return;
        size_t index = 0;
        if (!PickLibraryGame(index)) return;
        if (!LoadLibraryGame(index)) return;
        SetGameName("");
        SetFormCaption();
        libraryGameFile.clear();
    });
}

void TChessForm::InitGameInfo() {
    const TPlayers players = model.Players();
    velmor::InitGameInfo(model.Info(), players == plAutoPlay || players == plPlayBlack,
                         players == plAutoPlay || players == plPlayWhite, ApplicationTitle(),
                         std::time(nullptr));
    // A side another program plays bears its name rather than ours.
    model.NamePlayers();
    SetPlayerNames(model.Info()[giWhite], model.Info()[giBlack]);
}

void TChessForm::GameInfo1Click() {
    Guarded([this] {
        model.DoAutoFreeze();
        TInfoDlg dialog(this);
        dialog.FormShow(model.Info());
        if (ModalDialogRunner(dialog) == QDialog::Accepted) dialog.FormHide(model.Info());
        SetPlayerNames(model.Info()[giWhite], model.Info()[giBlack]);
        model.UndoAutoFreeze();
    });
}

} // namespace velmor
