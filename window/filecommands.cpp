// The file commands: opening a file or a library (with the select dialog), saving with the
// questions before a file is replaced or appended to, the clipboard and the game information.
#include "window/filecommands.h"

#include "window/gamefiledialog.h"
#include "window/longworkdialog.h"

#include "dialogs/infodlg.h"
#include "dialogs/selectdlg.h"
#include "game/modelsaving.h"
#include "gamefiles/gameinfo.h"
#include "gamefiles/librarysave.h"
#include "gamefiles/savechoice.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "settings/messages.h"

#include <QApplication>
#include <QCheckBox>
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

template <typename Call, typename... Args> void Notify(const Call& call, Args&&... args) {
    if (call) call(std::forward<Args>(args)...);
}

} // namespace

TFileCommands::TFileCommands(TGameModel& model, TSettingsRecord& settings, TFileWindow window)
    : model(model), settings(settings), window(std::move(window)) {}

int TFileCommands::RunDialog(QDialog& dialog) const {
    return window.RunDialog ? window.RunDialog(dialog) : dialog.exec();
}

void TFileCommands::Guarded(const std::function<void()>& action) const {
    if (window.Guard)
        window.Guard(action);
    else
        action();
}

bool TFileCommands::OkToClose() const {
    return !window.OkToClose || window.OkToClose();
}

void TFileCommands::RefreshCaption() const {
    Notify(window.RefreshCaption);
}

void TFileCommands::NamePlayers() const {
    Notify(window.PlayersNamed, model.Info()[giWhite], model.Info()[giBlack]);
}

void TFileCommands::UseClipboard() const {
    if (window.Clipboard) GameText::SetClipboard(window.Clipboard);
}

void TFileCommands::SetGameName(const std::string& name) {
    gameFileName = name;
    if (name.find('.') != std::string::npos) gameExt = UpperExtension(name);
    Notify(window.GameNamed, name);
    RefreshCaption();
}

std::string TFileCommands::FileCaption() const {
    return gameFileName.empty() ? std::string() : " - " + gameFileName;
}

void TFileCommands::New() {
    Guarded([this] {
        if (!OkToClose()) return;
        SetGameName("");
        Notify(window.NewGame);
    });
}

void TFileCommands::LoadGame(const std::string& fileName) {
    // 1. to 3. The file, its reader and, for a library, its select list.
    TLoadOutcome outcome;
    {
        TBusyPointer busy;
        outcome = library.Open(
            fileName, TWindowLongWork(window.Parent, MessageTextFormatted(1170, fileName),
                                      [this] { return window.Closing && window.Closing(); }));
    }
    if (outcome == loSettings) {
        // A settings file: the current settings are kept in the file in use, these come
        // into effect.
        SaveSettings(settings);
        LoadSettings(settings, fileName);
        Notify(window.SettingsLoaded, true);
        return;
    }
    if (outcome != loLoaded) return;
    size_t index = 0;
    if (!PickLibraryGame(index)) return;
    OpenLibraryGame(fileName, index);
}

bool TFileCommands::OpenLibraryGame(const std::string& fileName, size_t index) {
    // 4. and 5. The chosen game; a position refused leaves the game and its name as they were.
    const bool many = KeepsLibraryPlace(library.GameCount(), library.Reader());
    if (!LoadLibraryGame(index)) return false;
    SetGameName(fileName);
    if (const std::string extension = UpperExtension(fileName); !extension.empty())
        gameExt = extension;
    RefreshCaption();
    libraryGameFile = many ? fileName : std::string();
    libraryGameIndex = index;
    return true;
}

bool TFileCommands::PickLibraryGame(size_t& index) {
    index = 0;
    if (library.GameCount() > 1) {
        TSelectDlg dialog(window.Parent);
        if (library.Index())
            dialog.SetTable(library.Table());
        else
            dialog.SetItems(library.Items());
        dialog.KeepBox->setChecked(keepLibrary);
        const bool chosen = RunDialog(dialog) == QDialog::Accepted;
        keepLibrary = dialog.KeepBox->isChecked();
        if (!chosen || dialog.Selected() < 0) {
            if (!keepLibrary) library.Close();
            return false;
        }
        index = static_cast<size_t>(dialog.Selected());
    }
    return true;
}

bool TFileCommands::LoadLibraryGame(size_t index) {
    // 1. The moves come in through the model; a replay shows them and keeps the normal
    // pointer, other loads show the busy one.
    const std::unique_ptr<TLoadHost> host = window.LoadHost ? window.LoadHost() : nullptr;
    TModelLoader loader(model, host.get());
    bool replayed = false;
    {
        TBusyPointer busy(LoadingMode(model.Settings()) != gmReplay);
        Notify(window.LoadReading, true);
        library.Load(index, loader);
        // The settings now hold the game's: the next new game asks about them.
        if (loader.SettingsRead()) GameSettingsActive = true;
        replayed = model.GameMode() == gmReplay;
        // The window catches up on the game as read, before a silent load goes back to its
        // start, and once more on what the way back asked of it.
        Notify(window.CatchUpLoad);
        loader.FinishLoad();
        Notify(window.CatchUpLoad);
        Notify(window.LoadReading, false);
    }
    if (!keepLibrary || library.FileName().empty()) library.Close();
    if (loader.Refused()) return false;
    // Settings the file brought may change the window's layout.
    if (loader.SettingsRead()) Notify(window.SettingsLoaded, false);
    // 2. The window shows the game as loaded: at its start when it was opened silently.
    Notify(window.ShowLoadedGame);
    NamePlayers();
    RefreshCaption();
    // 3. The last word of a decided or replayed game is worth a box of its own.
    const std::string& comment = model.CurrentComment();
    if (!comment.empty() && (model.GameOver() || replayed))
        LanguageMessageBox(comment, mtInformation, ButtonBit(mbOK));
    return true;
}

bool TFileCommands::SaveGame(const std::string& fileName) {
    // 1. The comment being typed goes with its move.
    if (window.TypedComment) model.SetCurrentComment(window.TypedComment());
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
    // 4. The game is written; a kept library of this file is out of date now.
    const auto [whiteTime, blackTime] =
        window.ClockTimes ? window.ClockTimes() : std::pair<double, double>{};
    const TSaveExtras extras{whiteTime, blackTime, settings.BoardRotated};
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
    // 5. Only a game that reached its file takes the file's name (caption, Reopen, recent games).
    SetGameName(fileName);
    model.SetGameModified(false);
    RefreshCaption();
    return true;
}

bool TFileCommands::FileReplaceOrNew(GameText& text, const std::string& fileName) {
    if (AsksBeforeReplacing(fileName, gameFileName, FileExists(fileName)) &&
        !AskOkCancel(1018, fileName))
        return false;
    text.BeginWrite(fileName);
    return true;
}

bool TFileCommands::FileAppendReplaceOrNew(GameText& text, const std::string& fileName) {
    if (!fileName.empty() && FileExists(fileName)) {
        switch (AskAppendReplace(1019, fileName)) {
        case arCancel: return false;
        case arAppend: {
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
            if (MayReplaceInPlace(fileName, libraryGameFile, gameFileName) &&
                AskYesNo(1030, fileName))
                replaceInPlace = true;
            break;
        }
    }
    text.BeginWrite(fileName);
    return true;
}

std::string TFileCommands::RunFileDialog(bool save) {
    return RunGameFileDialog(
        window.Parent, [this](QDialog& dialog) { return RunDialog(dialog); }, save, gameExt,
        gameFileName);
}

void TFileCommands::Open() {
    Guarded([this] {
        if (!OkToClose()) return;
        const std::string fileName = RunFileDialog(false);
        if (fileName.empty()) return;
        Notify(window.ProcessEvents);
        LoadGame(fileName);
    });
}

void TFileCommands::Reopen() {
    // The game last opened, as its file holds it now.
    if (gameFileName.empty() || !OkToClose()) return;
    const std::string name = gameFileName;
    LoadGame(name);
}

void TFileCommands::Save() {
    if (gameFileName.empty()) {
        SaveAs();
        return;
    }
    Guarded([this] { SaveGame(gameFileName); });
}

void TFileCommands::SaveAs() {
    Guarded([this] {
        const std::string fileName = RunFileDialog(true);
        if (!fileName.empty()) SaveGame(fileName);
    });
}

void TFileCommands::Drop(const std::vector<std::string>& fileNames) {
    for (const std::string& fileName : fileNames) LoadGame(fileName);
}

void TFileCommands::CopyGame() {
    if (window.TypedComment) model.SetCurrentComment(window.TypedComment());
    UseClipboard();
    GameText text;
    text.BeginWrite("");
    WriteGame(text, model, gwPGN, {});
    text.EndWrite();
}

void TFileCommands::CopyPosition() {
    if (window.Clipboard) window.Clipboard->SetText(model.PositionFEN());
}

void TFileCommands::PasteGame() {
    Guarded([this] {
        std::string held;
        if (!window.Clipboard || !window.Clipboard->GetText(held) || !OkToClose()) return;
        UseClipboard();
        if (!library.OpenClipboard()) return;
        size_t index = 0;
        if (!PickLibraryGame(index)) return;
        if (!LoadLibraryGame(index)) return;
        SetGameName("");
        RefreshCaption();
        libraryGameFile.clear();
    });
}

bool TFileCommands::LoadClipboardGame() {
    UseClipboard();
    if (!library.OpenClipboard()) return false;
    LoadLibraryGame(0);
    libraryGameFile.clear();
    return true;
}

void TFileCommands::InitGameInfo() {
    const TPlayers players = model.Players();
    velmor::InitGameInfo(model.Info(), players == plAutoPlay || players == plPlayBlack,
                         players == plAutoPlay || players == plPlayWhite, ApplicationTitle(),
                         std::time(nullptr));
    // A side another program plays bears its name rather than ours.
    model.NamePlayers();
    NamePlayers();
}

void TFileCommands::GameInfo() {
    Guarded([this] {
        model.DoAutoFreeze();
        TInfoDlg dialog(window.Parent);
        dialog.FormShow(model.Info());
        if (RunDialog(dialog) == QDialog::Accepted) dialog.FormHide(model.Info());
        NamePlayers();
        model.UndoAutoFreeze();
    });
}

} // namespace velmor
