// TFileCommands: the game's files and the clipboard. New, Open, Reopen, Save and Save As with
// the questions before a file is replaced or appended to, a library's select dialog, files
// dropped on the window, Copy Game, Copy Position and Paste Game, and the game information.
// It keeps the name of the game's file and the extension it was last kept under. Reading and
// writing are the game model's (game/modelloader.h, game/modelsaving.h) and the decisions of
// a save are gamefiles/savechoice.h's; the controller asks the user and hands the window the
// little only it can do.
#pragma once

#include "game/gamelibrary.h"
#include "game/gamemodel.h"
#include "game/modelloader.h"
#include "gamefiles/gametext.h"
#include "settings/settingsrecord.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QDialog;
class QWidget;

namespace velmor {

// What the file commands need of the window. Every call may be left empty; tests fill in
// what they look at.
struct TFileWindow {
    // The window the dialogs belong to.
    QWidget* Parent = nullptr;
    // Runs a command unless another one is at work, and brings the window up to date after.
    std::function<void(const std::function<void()>&)> Guard;
    // Shows a modal dialog (tests answer it).
    std::function<int(QDialog&)> RunDialog;
    // The unsaved-game question; true when the game may go.
    std::function<bool()> OkToClose;
    // The system's clipboard; tests hand in one of their own.
    ClipboardAccess* Clipboard = nullptr;
    // A new game on the board: restarted, the click move cancelled, drawn.
    std::function<void()> NewGame;
    // The game's file was named (empty for none): the recent games and Reopen follow.
    std::function<void(const std::string&)> GameNamed;
    std::function<void()> RefreshCaption;
    // The comment the user is typing, which goes with its move when the game is written.
    std::function<std::string()> TypedComment;
    // The players' names of the game information, for the player labels.
    std::function<void(const std::string&, const std::string&)> PlayersNamed;
    // The clocks' full times as the native format keeps them.
    std::function<std::pair<double, double>()> ClockTimes;
    // The window's part of reading a game: the host of its replay (none reads it without one),
    // the quiet load's note begun and ended, and the catch-up on what it noted.
    std::function<std::unique_ptr<TLoadHost>()> LoadHost;
    std::function<void(bool)> LoadReading;
    std::function<void()> CatchUpLoad;
    // The game is in: the board, the moves list, the graph and the turn show it.
    std::function<void()> ShowLoadedGame;
    // Settings came in from a file of their own (true) or with a game (false); the window
    // lays itself out again.
    std::function<void(bool)> SettingsLoaded;
    std::function<void()> ProcessEvents;
    // The window is closing: long work is abandoned.
    std::function<bool()> Closing;
};

class TFileCommands {
public:
    TFileCommands(TGameModel& model, TSettingsRecord& settings, TFileWindow window);

    // --- The menus' commands ---
    void New();
    void Open();
    void Reopen();
    void Save();
    void SaveAs();
    void CopyGame();
    // The position shown, as FEN text on the clipboard.
    void CopyPosition();
    void PasteGame();
    void GameInfo();
    // Files dropped on the window, opened one after another.
    void Drop(const std::vector<std::string>& fileNames);

    // Opens a game file (or a settings file) into the game, picking from a library.
    void LoadGame(const std::string& fileName);
    // Saves the game with the writer of the file's extension; false when nothing was saved.
    bool SaveGame(const std::string& fileName);
    // Asks before an existing single-game file other than the game's own is replaced.
    bool FileReplaceOrNew(GameText& text, const std::string& fileName);
    // Asks whether an existing file is appended to or replaced; the text then holds the lines
    // to keep. A replaced library game may keep the other games of its file (its lines are
    // then written in place).
    bool FileAppendReplaceOrNew(GameText& text, const std::string& fileName);
    // The game a first window put on the clipboard, without a pick or a name (a second
    // window's variation); false when the clipboard holds none.
    bool LoadClipboardGame();
    // Loads game `index` of the open library as the game, named after the file; false when
    // its position was refused.
    bool OpenLibraryGame(const std::string& fileName, size_t index);
    // The open or save dialog prepared for the game's file; the chosen file, empty when
    // cancelled.
    std::string RunFileDialog(bool save);
    // The defaults of the game information when a stopped game comes into play; the player
    // labels follow.
    void InitGameInfo();

    // --- The game's file ---
    const std::string& GameFileName() const { return gameFileName; }
    void SetGameName(const std::string& name);
    // The upper-cased extension of the last game file named, with its full stop.
    const std::string& GameExt() const { return gameExt; }
    void SetGameExt(const std::string& extension) { gameExt = extension; }
    // The caption's part of the file: " - " and its name, empty for a game without one.
    std::string FileCaption() const;

    // --- The library open last, which Find Position searches too ---
    TGameLibrary& Library() { return library; }
    // The library of several games the game was opened from; empty for any other game.
    const std::string& LibraryGameFile() const { return libraryGameFile; }
    // The select dialog's "Keep library in memory", as the user left it.
    bool KeepLibrary() const { return keepLibrary; }
    void SetKeepLibrary(bool keep) { keepLibrary = keep; }

private:
    // The game to open out of the library: the only one, or the user's pick; false when the
    // pick was cancelled.
    bool PickLibraryGame(size_t& index);
    // Reads game `index` of the open library into the game and finishes the load; false when
    // its position was refused, the game in progress left as it was.
    bool LoadLibraryGame(size_t index);
    int RunDialog(QDialog& dialog) const;
    void Guarded(const std::function<void()>& action) const;
    bool OkToClose() const;
    void RefreshCaption() const;
    void NamePlayers() const;
    // Makes the window's clipboard the one the game text reads and writes.
    void UseClipboard() const;

    TGameModel& model;
    TSettingsRecord& settings;
    TFileWindow window;
    std::string gameFileName;
    std::string gameExt = ".VMR";
    TGameLibrary library;
    // The game opened last from a library of several games: its file and its index there.
    std::string libraryGameFile;
    size_t libraryGameIndex = 0;
    bool replaceInPlace = false;
    // The save adds the game after the file's bytes, streamed.
    bool appendInPlace = false;
    bool keepLibrary = false;
};

} // namespace velmor
