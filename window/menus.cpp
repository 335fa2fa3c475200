// The main window's menus and tool buttons as one table (captions, shortcuts, help contexts,
// handlers, buttons with their hints and radio groups), the items' enabling from the rules of
// game/commandrules.h, and the clicks on the status column that stand for commands.
#include "window/chessform.h"

#include "game/commandrules.h"
#include "settings/language.h"
#include "settings/settingsrecord.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace velmor {

namespace {

// The tool buttons are small squares with a symbol; the hint says what they do.
constexpr int ButtonSize = 24;

// A row's kind decides how far CreateMenus reads it: separators and submenus leave the loop early,
// so a handler, button, group or rule set on such a row has no effect.
enum TRowKind : uint8_t { rkItem, rkSeparator, rkSubmenu };

// What an item runs: a handler of the window, or a call into one of the controllers the window
// hands out.
template <typename... Args> class TMenuHandler {
public:
    // Leaves the call empty, which is how a row without a handler is told from one with it.
    TMenuHandler() = default;
    // Not explicit, so that a table row can name a window's method directly, as in .Handler =
    // &F::Hint1Click. The method is called on the form passed at the click.
    TMenuHandler(void (TChessForm::*member)(Args...))
        : call([member](TChessForm& form, Args... args) { (form.*member)(args...); }) {}
    // Takes the lambdas of the table. The constraint compares the parameters while compiling: a
    // lambda that wants a tag, (F& f, int rank), fits TMenuHandler<int> but is refused as a plain
    // Handler, so the two kinds of row cannot be mixed up. Given a pointer to a method, the
    // constructor above is preferred, since it is not a template.
    template <typename Call>
    requires std::is_invocable_r_v<void, Call, TChessForm&, Args...> TMenuHandler(Call call)
        : call(std::move(call)) {}

    // Lets CreateMenus ask in an if whether the row set this handler; being explicit, it does not
    // turn a handler into a number or a bool elsewhere.
    explicit operator bool() const { return static_cast<bool>(call); }
    // An empty std::function throws when it is called, so test the handler first, as CreateMenus
    // does before it connects anything. It is const because the click's lambdas hold their handler
    // as a constant copy.
    void operator()(TChessForm& form, Args... args) const { call(form, args...); }

private:
    // The form is an argument and not captured, so the table can be built before there is a window
    // and holds no pointer to one.
    std::function<void(TChessForm&, Args...)> call;
};

// One line of the table. Items of a submenu name the submenu as their menu; a separator draws
// a line in its menu and a gap on the tool bar.
struct TMenuRow {
    // Must be the Name of a top menu or of a submenu row that stands earlier in the table:
    // CreateMenus looks it up with at(), which throws for a name it has not met yet. The Speak1
    // row therefore comes before the items inside it. The rows use designated initializers, so the
    // order of the fields here is also the order in which a row must give them.
    const char* Menu;
    // Becomes the object name of the action, by which Action() finds it. Renaming a row means
    // changing the names listed for commandItems too; two rows with one name would leave the
    // second out of reach of that lookup.
    const char* Name;
    // The letter after & is the one that picks the item from the keyboard while its menu is open.
    const char* Caption = "";
    // Qt's key text; several keys are separated by "; ".
    const char* Shortcut = "";
    // For an item, 0 means that no HelpContext property is set at all, as with SearchHelpfor1.
    int Help = 0;
    // A row sets this or TagHandler. If both were set, CreateMenus would connect this one only.
    TMenuHandler<> Handler = {};
    // The object name of the tool button; null means the item has no button, and then Hint and
    // Glyph are not read.
    const char* Button = nullptr;
    const char* Hint = nullptr;
    // Drawn as UTF-8 text by GlyphIcon, so it needs a character that the font can show.
    const char* Glyph = "";
    // Buttons of one group above 0 hold down one at most; a group of one is a toggle.
    int Group = 0;
    // Items are the default, so only separators and submenus have to state their kind.
    TRowKind Kind = rkItem;
    // For an item with a Rule this holds only until ApplyCommandRules first runs, which sets the
    // enabling anew from the game's state. Items without a rule, such as Stop1 and FileReopen1,
    // stay disabled until other code enables them.
    bool DisabledAtStart = false;
    // The rule the item follows, when one does.
    std::optional<TCommand> Rule = std::nullopt;
    // The caption is this numbered message, for items newer than the language files' objects.
    int Message = 0;
    // Items that share a handler tell it their tag.
    TMenuHandler<int> TagHandler = {};
    // Read only along with TagHandler. Ranks and files both count from 1 to 8, with file a as 1,
    // so the same tag means a rank or a file depending on the handler: SpeakRank31 calls
    // SpeakRank(3), SpeakFilec1 calls SpeakFile(3).
    int Tag = 0;
};

// A menu of the menu bar. Name is both its object name and the key that the rows give as their
// Menu.
struct TTopMenu {
    const char* Name;
    const char* Caption;
    int Help;
};

// The order here is the order on the menu bar. FileMenu1 has to stay under that name, since
// CreateMenus hangs the list of recent games on it.
constexpr TTopMenu TopMenus[] = {
    {"FileMenu1", "&File", 1100},
    {"PlayMenu1", "&Play", 1200},
    {"MoveMenu1", "&Move", 1300},
    {"HelpMenu1", "&Help", 1500},
};

using F = TChessForm;
using C = TCommand;

// clang-format off
const TMenuRow MenuRows[] = {
    {.Menu = "FileMenu1", .Name = "FileNew1", .Caption = "&New", .Shortcut = "Ctrl+N", .Help = 1110, .Handler = [](F& f) { f.FileCommands().New(); }, .Button = "NewButton", .Hint = "New game", .Glyph = "\u271A"},
    {.Menu = "FileMenu1", .Name = "FileOpen1", .Caption = "&Open...", .Shortcut = "Ctrl+O", .Help = 1120, .Handler = [](F& f) { f.FileCommands().Open(); }, .Button = "OpenButton", .Hint = "Open game", .Glyph = "\u2191"},
    {.Menu = "FileMenu1", .Name = "FileReopen1", .Caption = "&Reopen", .Shortcut = "Ctrl+R", .Help = 1125, .Handler = [](F& f) { f.FileCommands().Reopen(); }, .DisabledAtStart = true},
    {.Menu = "FileMenu1", .Name = "FileSave1", .Caption = "&Save", .Shortcut = "Ctrl+S", .Help = 1130, .Handler = [](F& f) { f.FileCommands().Save(); }, .Button = "SaveButton", .Hint = "Save game", .Glyph = "\u2193"},
    {.Menu = "FileMenu1", .Name = "FileSaveAs1", .Caption = "Save &As...", .Shortcut = "Ctrl+A", .Help = 1140, .Handler = [](F& f) { f.FileCommands().SaveAs(); }},
    {.Menu = "FileMenu1", .Name = "PrintMoves1", .Caption = "&Print Moves...", .Shortcut = "Ctrl+P", .Help = 1150, .Handler = &F::PrintMoves1Click, .Button = "PrintButton", .Hint = "Print game", .Glyph = "\u2399"},
    {.Menu = "FileMenu1", .Name = "BoardPrint1", .Caption = "Print &Board...", .Shortcut = "Ctrl+B", .Help = 1160, .Handler = &F::PrintBoard1Click},
    {.Menu = "FileMenu1", .Name = "PrintSetup1", .Caption = "Prin&t Setup", .Help = 1170, .Handler = &F::PrintSetup1Click},
    {.Menu = "FileMenu1", .Name = "N1", .Kind = rkSeparator},
    {.Menu = "FileMenu1", .Name = "FileExit1", .Caption = "E&xit", .Shortcut = "Ctrl+Q", .Help = 1190, .Handler = &F::Exit1Click},

    {.Menu = "PlayMenu1", .Name = "BoardSetup1", .Caption = "Board &Setup Mode", .Help = 1210, .Handler = &F::BoardSetup1Click, .Button = "SetupButton", .Hint = "Board Setup", .Glyph = "\u265C", .Group = 10, .Rule = C::BoardSetup},
    {.Menu = "PlayMenu1", .Name = "Clear1", .Caption = "C&lear Board", .Help = 1215, .Handler = &F::Clear1Click},
    {.Menu = "PlayMenu1", .Name = "EnterPosition1", .Caption = "Enter Pos&ition...", .Help = 1345, .Handler = &F::EnterPosition1Click},
    {.Menu = "PlayMenu1", .Name = "SetBoardState1", .Caption = "Board S&ettings...", .Help = 1220, .Handler = &F::SetBoardState1Click, .Rule = C::SetBoardState},
    {.Menu = "PlayMenu1", .Name = "Opening1", .Caption = "Openin&g...", .Shortcut = "Ctrl+G", .Help = 1225, .Handler = &F::Opening1Click, .Rule = C::Opening},
    {.Menu = "PlayMenu1", .Name = "FindPosition1", .Caption = "Fin&d Position...", .Shortcut = "Ctrl+F", .Help = 1225, .Handler = &F::FindPosition1Click},
    {.Menu = "PlayMenu1", .Name = "N2", .Kind = rkSeparator},
    {.Menu = "PlayMenu1", .Name = "AutoPlay1", .Caption = "&Auto Play", .Shortcut = "Alt+A", .Help = 1230, .Handler = &F::AutoPlay1Click, .Button = "AutoplayButton", .Hint = "Auto Play", .Glyph = "\u221E", .Group = 10, .Rule = C::AutoPlay},
    {.Menu = "PlayMenu1", .Name = "PlayWhite1", .Caption = "Play &White", .Shortcut = "Alt+W", .Help = 1232, .Handler = &F::PlayWhite1Click, .Button = "PlayWhiteButton", .Hint = "Play White", .Glyph = "\u2654", .Group = 10, .Rule = C::PlayWhite},
    {.Menu = "PlayMenu1", .Name = "PlayBlack1", .Caption = "Play &Black", .Shortcut = "Alt+B", .Help = 1234, .Handler = &F::PlayBlack1Click, .Button = "PlayBlackButton", .Hint = "Play Black", .Glyph = "\u265A", .Group = 10, .Rule = C::PlayBlack},
    {.Menu = "PlayMenu1", .Name = "TwoPlayer1", .Caption = "&Two Player", .Shortcut = "Alt+T", .Help = 1236, .Handler = &F::TwoPlayer1Click, .Button = "TwoPlayerButton", .Hint = "Two Player", .Glyph = "\u21C4", .Group = 10, .Rule = C::TwoPlayer},
    {.Menu = "PlayMenu1", .Name = "Analyse1", .Caption = "Analyse", .Help = 1238, .Handler = &F::Analyse1Click, .Button = "AnalyseButton", .Hint = "Analyse", .Glyph = "?", .Group = 10, .Rule = C::Analyse},
    {.Menu = "PlayMenu1", .Name = "AnalyseGame1", .Caption = "Analyse Ga&me...", .Help = 4460, .Handler = &F::AnalyseGame1Click},
    {.Menu = "PlayMenu1", .Name = "Engines1", .Caption = "E&ngines...", .Help = 1200, .Handler = &F::Engines1Click},
    {.Menu = "PlayMenu1", .Name = "N5", .Kind = rkSeparator},
    {.Menu = "PlayMenu1", .Name = "Rotate1", .Caption = "&Rotate Board", .Shortcut = "Alt+Q", .Help = 1240, .Handler = &F::Rotate1Click, .Button = "RotateButton", .Hint = "Rotate board", .Glyph = "\u21BB", .Group = 30},
    {.Menu = "PlayMenu1", .Name = "Speak1", .Caption = "Spea&k", .Help = 1245, .Kind = rkSubmenu},
    {.Menu = "Speak1", .Name = "SpeakMove1", .Caption = "&Move", .Shortcut = "Alt+0", .Help = 1245, .Handler = [](F& f) { f.SpeechCommands().SpeakMove(); }, .Rule = C::SpeakMove},
    {.Menu = "Speak1", .Name = "SpeakRank11", .Caption = "Rank &1", .Shortcut = "Alt+1", .Help = 1245, .TagHandler = [](F& f, int rank) { f.SpeechCommands().SpeakRank(rank); }, .Tag = 1},
    {.Menu = "Speak1", .Name = "SpeakRank21", .Caption = "Rank &2", .Shortcut = "Alt+2", .Help = 1245, .TagHandler = [](F& f, int rank) { f.SpeechCommands().SpeakRank(rank); }, .Tag = 2},
    {.Menu = "Speak1", .Name = "SpeakRank31", .Caption = "Rank &3", .Shortcut = "Alt+3", .Help = 1245, .TagHandler = [](F& f, int rank) { f.SpeechCommands().SpeakRank(rank); }, .Tag = 3},
    {.Menu = "Speak1", .Name = "SpeakRank41", .Caption = "Rank &4", .Shortcut = "Alt+4", .Help = 1245, .TagHandler = [](F& f, int rank) { f.SpeechCommands().SpeakRank(rank); }, .Tag = 4},
    {.Menu = "Speak1", .Name = "SpeakRank51", .Caption = "Rank &5", .Shortcut = "Alt+5", .Help = 1245, .TagHandler = [](F& f, int rank) { f.SpeechCommands().SpeakRank(rank); }, .Tag = 5},
    {.Menu = "Speak1", .Name = "SpeakRank61", .Caption = "Rank &6", .Shortcut = "Alt+6", .Help = 1245, .TagHandler = [](F& f, int rank) { f.SpeechCommands().SpeakRank(rank); }, .Tag = 6},
    {.Menu = "Speak1", .Name = "SpeakRank71", .Caption = "Rank &7", .Shortcut = "Alt+7", .Help = 1245, .TagHandler = [](F& f, int rank) { f.SpeechCommands().SpeakRank(rank); }, .Tag = 7},
    {.Menu = "Speak1", .Name = "SpeakRank81", .Caption = "Rank &8", .Shortcut = "Alt+8", .Help = 1245, .TagHandler = [](F& f, int rank) { f.SpeechCommands().SpeakRank(rank); }, .Tag = 8},
    {.Menu = "Speak1", .Name = "SpeakFilea1", .Caption = "File &a", .Shortcut = "Ctrl+1", .Help = 1245, .TagHandler = [](F& f, int file) { f.SpeechCommands().SpeakFile(file); }, .Tag = 1},
    {.Menu = "Speak1", .Name = "SpeakFileb1", .Caption = "File &b", .Help = 1245, .TagHandler = [](F& f, int file) { f.SpeechCommands().SpeakFile(file); }, .Tag = 2},
    {.Menu = "Speak1", .Name = "SpeakFilec1", .Caption = "File &c", .Help = 1245, .TagHandler = [](F& f, int file) { f.SpeechCommands().SpeakFile(file); }, .Tag = 3},
    {.Menu = "Speak1", .Name = "SpeakFiled1", .Caption = "File &d", .Help = 1245, .TagHandler = [](F& f, int file) { f.SpeechCommands().SpeakFile(file); }, .Tag = 4},
    {.Menu = "Speak1", .Name = "SpeakFilee1", .Caption = "File &e", .Help = 1245, .TagHandler = [](F& f, int file) { f.SpeechCommands().SpeakFile(file); }, .Tag = 5},
    {.Menu = "Speak1", .Name = "SpeakFilef1", .Caption = "File &f", .Help = 1245, .TagHandler = [](F& f, int file) { f.SpeechCommands().SpeakFile(file); }, .Tag = 6},
    {.Menu = "Speak1", .Name = "SpeakFileg1", .Caption = "File &g", .Help = 1245, .TagHandler = [](F& f, int file) { f.SpeechCommands().SpeakFile(file); }, .Tag = 7},
    {.Menu = "Speak1", .Name = "SpeakFileh1", .Caption = "File &h", .Help = 1245, .TagHandler = [](F& f, int file) { f.SpeechCommands().SpeakFile(file); }, .Tag = 8},
    {.Menu = "Speak1", .Name = "SpeakStatus1", .Caption = "&Status", .Shortcut = "Alt+9", .Help = 1245, .Handler = [](F& f) { f.SpeechCommands().SpeakStatus(); }},
    {.Menu = "PlayMenu1", .Name = "CopyGame1", .Caption = "&Copy Game", .Shortcut = "Ctrl+C", .Help = 1250, .Handler = [](F& f) { f.FileCommands().CopyGame(); }, .Button = "CopyButton", .Hint = "Copy game", .Glyph = "\u2398"},
    {.Menu = "PlayMenu1", .Name = "CopyPosition1", .Caption = "Cop&y Position", .Shortcut = "Ctrl+Shift+C", .Help = 1250, .Handler = [](F& f) { f.FileCommands().CopyPosition(); }},
    {.Menu = "PlayMenu1", .Name = "PasteGame1", .Caption = "&Paste Game", .Shortcut = "Ctrl+V", .Help = 1255, .Handler = [](F& f) { f.FileCommands().PasteGame(); }, .Button = "PasteButton", .Hint = "Paste game", .Glyph = "\u2397"},
    {.Menu = "PlayMenu1", .Name = "Variation1", .Caption = "&Variation", .Shortcut = "Alt+V", .Help = 1260, .Handler = [](F& f) { f.VariationCommand().Open(); }, .Button = "VariationButton", .Hint = "Variation", .Glyph = "\u2442"},
    {.Menu = "PlayMenu1", .Name = "Freeze1", .Caption = "Free&ze Game", .Shortcut = "Alt+Z", .Help = 1270, .Handler = &F::Freeze1Click, .Button = "FreezeButton", .Hint = "Freeze game", .Glyph = "\u2744", .Group = 40, .DisabledAtStart = true},
    {.Menu = "PlayMenu1", .Name = "GameInfo1", .Caption = "Game In&fo...", .Shortcut = "Alt+G", .Help = 1280, .Handler = [](F& f) { f.FileCommands().GameInfo(); }},
    {.Menu = "PlayMenu1", .Name = "Options1", .Caption = "&Options...", .Shortcut = "Alt+O", .Help = 1290, .Handler = &F::Options1Click, .Button = "OptionsButton", .Hint = "Options", .Glyph = "\u2630", .Group = 90},

    {.Menu = "MoveMenu1", .Name = "Undo1", .Caption = "&Undo", .Shortcut = "Alt+U; Ctrl+Z", .Help = 1310, .Handler = [](F& f) { f.HistoryCommands().Undo(); }, .Button = "UndoButton", .Hint = "Undo move", .Glyph = "\u25C0", .DisabledAtStart = true, .Rule = C::Undo},
    {.Menu = "MoveMenu1", .Name = "Redo1", .Caption = "&Redo", .Shortcut = "Alt+R; Ctrl+Y; Ctrl+Shift+Z", .Help = 1315, .Handler = [](F& f) { f.HistoryCommands().Redo(); }, .Button = "RedoButton", .Hint = "Redo move", .Glyph = "\u25B6", .DisabledAtStart = true, .Rule = C::Redo},
    {.Menu = "MoveMenu1", .Name = "UndoAll1", .Caption = "Un&do All", .Shortcut = "Alt+D", .Help = 1320, .Handler = [](F& f) { f.HistoryCommands().UndoAll(); }, .Button = "UndoAllButton", .Hint = "Undo all", .Glyph = "\u00AB", .DisabledAtStart = true, .Rule = C::UndoAll},
    {.Menu = "MoveMenu1", .Name = "RedoAll1", .Caption = "Redo Al&l", .Shortcut = "Alt+L", .Help = 1325, .Handler = [](F& f) { f.HistoryCommands().RedoAll(); }, .Button = "RedoAllButton", .Hint = "Redo all", .Glyph = "\u00BB", .DisabledAtStart = true, .Rule = C::RedoAll},
    {.Menu = "MoveMenu1", .Name = "N4", .Kind = rkSeparator},
    {.Menu = "MoveMenu1", .Name = "Hint1", .Caption = "Quick H&int", .Shortcut = "Alt+I", .Help = 1330, .Handler = &F::Hint1Click, .Button = "HintButton", .Hint = "Quick Hint", .Glyph = "!", .Rule = C::Hint},
    {.Menu = "MoveMenu1", .Name = "EnterMove1", .Caption = "&Enter Move...", .Shortcut = "Return; Enter", .Help = 1340, .Handler = &F::EnterMove1Click, .Rule = C::EnterMove},
    {.Menu = "MoveMenu1", .Name = "ComputerMove1", .Caption = "&Computer Move", .Shortcut = "Alt+C", .Help = 1350, .Handler = &F::ComputerMove1Click, .Button = "ComputerButton", .Hint = "Computer move", .Glyph = "\u2699", .Rule = C::ComputerMove},
    {.Menu = "MoveMenu1", .Name = "Stop1", .Caption = "&Stop thinking", .Shortcut = "Alt+S", .Help = 1360, .Handler = &F::Stop1Click, .Button = "StopButton", .Hint = "Stop thinking", .Glyph = "\u25A0", .DisabledAtStart = true},
    {.Menu = "MoveMenu1", .Name = "Replay1", .Caption = "Repla&y", .Shortcut = "Alt+Y", .Help = 1370, .Handler = [](F& f) { f.HistoryCommands().Replay(); }, .Button = "ReplayButton", .Hint = "Replay move", .Glyph = "\u21BA", .DisabledAtStart = true, .Rule = C::Replay},
    {.Menu = "MoveMenu1", .Name = "Resign1", .Caption = "Resig&n", .Shortcut = "Alt+N", .Help = 1380, .Handler = &F::Resign1Click, .Rule = C::Resign},
    {.Menu = "MoveMenu1", .Name = "OfferDraw1", .Caption = "Offer Dra&w", .Help = 1385, .Handler = &F::OfferDraw1Click, .Rule = C::OfferDraw},
    {.Menu = "MoveMenu1", .Name = "PromoteVariation1", .Caption = "Pr&omote Variation", .Help = 4470, .Handler = [](F& f) { f.HistoryCommands().PromoteVariation(); }, .DisabledAtStart = true, .Rule = C::PromoteVariation, .Message = 1150},
    {.Menu = "MoveMenu1", .Name = "DeleteVariation1", .Caption = "Delete Varia&tion", .Help = 4480, .Handler = [](F& f) { f.HistoryCommands().DeleteVariation(); }, .DisabledAtStart = true, .Rule = C::DeleteVariation, .Message = 1151},
    {.Menu = "MoveMenu1", .Name = "Comment1", .Caption = "Co&mment", .Shortcut = "Alt+E", .Help = 1390, .Handler = [](F& f) { f.CommentCommands().Comment(); }},

    {.Menu = "HelpMenu1", .Name = "HelpHelp1", .Caption = "&Help", .Help = 100, .Handler = [](F& f) { f.HelpCommands().Contents(); }, .Button = "HelpButton", .Hint = "Help", .Glyph = "\u2139"},
    {.Menu = "HelpMenu1", .Name = "HelpUsing1", .Caption = "&Using Help", .Help = 1, .Handler = [](F& f) { f.HelpCommands().UsingHelp(); }},
    {.Menu = "HelpMenu1", .Name = "HelpIndex1", .Caption = "Help &Index", .Help = 1, .Handler = [](F& f) { f.HelpCommands().Index(); }},
    {.Menu = "HelpMenu1", .Name = "SearchHelpfor1", .Caption = "&Search Help for...", .Handler = [](F& f) { f.HelpCommands().Search(); }},
    {.Menu = "HelpMenu1", .Name = "N3", .Kind = rkSeparator},
    {.Menu = "HelpMenu1", .Name = "BeginnersInfo1", .Caption = "&Beginners Info", .Help = 200, .Handler = [](F& f) { f.HelpCommands().BeginnersInfo(); }},
    {.Menu = "HelpMenu1", .Name = "Rules1", .Caption = "Ru&les of Chess", .Help = 300, .Handler = [](F& f) { f.HelpCommands().Rules(); }},
    {.Menu = "HelpMenu1", .Name = "TipoftheDay1", .Caption = "&Tip of the Day...", .Help = 5950, .Handler = &F::TipoftheDay1Click},
    {.Menu = "HelpMenu1", .Name = "VelmorWebSite1", .Caption = "Velmor &web site", .Help = 7000, .Handler = [](F& f) { f.HelpCommands().WebSite(); }},
    {.Menu = "HelpMenu1", .Name = "HelpAbout1", .Caption = "&About...", .Help = 5900, .Handler = [](F& f) { f.HelpCommands().About(); }},
};
// clang-format on

QIcon GlyphIcon(const char* glyph) {
    // A new pixmap has undefined contents, so it is cleared to transparent before the symbol is
    // drawn; the button's own background then shows around it.
    QPixmap pixmap(ButtonSize, ButtonSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels, not points, keeps the symbol in proportion to the square whatever the
    // screen's resolution: 24 * 3 / 4 gives 18 pixels in a square of 24. The multiplication comes
    // first because the division is of whole numbers.
    font.setPixelSize(ButtonSize * 3 / 4);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromUtf8(glyph));
    return QIcon(pixmap);
}

} // namespace

// Makes the action for one item and puts it in its menu. CreateMenus then adds to it what depends
// on the rest of the row: the handler, the group, the button and the rule.
QAction* TChessForm::NewCommand(QMenu* menu, const char* name, const char* caption,
                                const char* shortcut, int help) {
    // The window is the parent, not the menu. Action() searches only the window's direct children,
    // so an action with another parent would not be found by name.
    auto* action = new QAction(QString::fromUtf8(caption), this);
    action->setObjectName(QString::fromLatin1(name));
    // A text such as "Alt+U; Ctrl+Z" gives two keys for one action, and the menu shows the first
    // of them. Null and empty texts both leave the item without a key.
    if (shortcut && *shortcut)
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(shortcut)));
    // Added to the window too, so the keys work while the menu bar is hidden.
    action->setShortcutContext(Qt::WindowShortcut);
    // Left unset for 0, so that reading the property gives an invalid value and not a context
    // number of 0.
    if (help) action->setProperty("HelpContext", help);
    menu->addAction(action);
    addAction(action);
    return action;
}

// Shows an existing action as a tool button. Button and menu item share the one action, so
// enabling, checking and triggering it work on both. NewCommand must have run first, since the
// help context is copied from the action.
void TChessForm::AddButton(QAction* action, const char* buttonName, const char* hint,
                           const char* glyph) {
    action->setToolTip(QString::fromUtf8(hint));
    action->setIconText(QString::fromUtf8(hint));
    action->setIcon(GlyphIcon(glyph));
    // The symbol is meant for the tool bar; without this the menu would draw it beside the caption
    // as well.
    action->setIconVisibleInMenu(false);
    buttonPanel->addAction(action);
    // The tool bar makes the widget itself when the action is added, so it can be asked for only
    // afterwards. It gets a name of its own, such as UndoButton, while the action keeps Undo1.
    if (QWidget* button = buttonPanel->widgetForAction(action)) {
        button->setObjectName(QString::fromLatin1(buttonName));
        button->setToolTip(QString::fromUtf8(hint));
        button->setProperty("HelpContext", action->property("HelpContext"));
    }
}

// Builds the tool bar and the menus from the two tables. The tool bar comes first because the rows
// add buttons to it, and the top menus come before the rows that look them up. It appends to
// topMenus and ruledCommands without clearing them, so a second call would add everything twice.
void TChessForm::CreateMenus() {
    buttonPanel = new QToolBar(this);
    buttonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    buttonPanel->setMovable(false);
    buttonPanel->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The symbol a little inside the button's square, so that the whole bar fits a window of
    // the default size.
    buttonPanel->setIconSize(QSize(ButtonSize - 4, ButtonSize - 4));
    // Only the bar is hidden; its buttons are made in any case, so it can be shown later without
    // building them again.
    buttonPanel->setVisible(SettingsRecord.ShowButtons > 0);
    addToolBar(buttonPanel);

    // 1. The top-level menus.
    std::map<std::string_view, QMenu*> menus;
    for (const TTopMenu& top : TopMenus) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(top.Caption));
        menu->setObjectName(QString::fromLatin1(top.Name));
        // A top menu's action has a name apart from the menu's: FileMenu1 and FileMenu1Item. A
        // submenu and its action share one name instead.
        menu->menuAction()->setObjectName(QString::fromLatin1(top.Name) + QStringLiteral("Item"));
        menu->setProperty("HelpContext", top.Help);
        // Kept for ShowMenus, which shows or hides the menus one by one.
        topMenus.push_back(menu);
        // The keys are views of the tables' string literals, which last as long as the program, so
        // the map need not copy them.
        menus[top.Name] = menu;
    }
    // The recent games are listed at the foot of the File menu.
    recentGames = std::make_unique<TRecentGamesMenu>(
        *menus.at("FileMenu1"),
        TRecentGamesWindow{[this] { return useSettingsFile; },
                           // Only the runs that save their settings, and never over a file
                           // that could not be read.
                           [this] {
                               return useSettingsFile &&
                                      (runMode == rmNormal || runMode == rmSaverSetup) &&
                                      !SettingsFileUnreadable();
                           },
                           [this](const std::string& name) { fileCommands->LoadGame(name); }});

    // 2. The rows in order: items, separators and submenus; buttons of a group share one.
    //    The tool bar gets a gap where a menu starts or a menu's line is drawn, never two.
    std::map<int, QActionGroup*> groups;
    // A view, so that the comparison with row.Menu below goes by the text and not by the address
    // of the literal.
    std::string_view lastMenu;
    bool buttonGap = false;
    for (const TMenuRow& row : MenuRows) {
        QMenu* menu = menus.at(row.Menu);
        // Going into a submenu and coming back counts as a change of menu as well. After
        // RotateButton the rows turn to Speak1 and then back to PlayMenu1 with CopyGame1, so
        // CopyButton stands after a gap although the Play menu has no line there.
        if (row.Menu != lastMenu) buttonGap = true;
        lastMenu = row.Menu;
        if (row.Kind == rkSeparator) {
            QAction* line = menu->addSeparator();
            line->setObjectName(QString::fromLatin1(row.Name));
            // Only noted here; the gap is drawn when the next button comes. Between PrintButton
            // and SetupButton both the line N1 and the change of menu ask for a gap, and one is
            // drawn.
            buttonGap = true;
            continue;
        }
        if (row.Kind == rkSubmenu) {
            QMenu* submenu = menu->addMenu(QString::fromUtf8(row.Caption));
            submenu->setObjectName(QString::fromLatin1(row.Name));
            submenu->menuAction()->setObjectName(QString::fromLatin1(row.Name));
            submenu->menuAction()->setProperty("HelpContext", row.Help);
            submenu->setProperty("HelpContext", row.Help);
            // From here on the rows can name the submenu as their menu, just like a top one.
            menus[row.Name] = submenu;
            continue;
        }
        QAction* action = NewCommand(menu, row.Name, row.Caption, row.Shortcut, row.Help);
        // The lambda takes copies of the handler and of whether there is a rule, so a click does
        // not go back to the table. With the window as the connection's context, the connection
        // ends when the window is destroyed.
        if (row.Handler) {
            // A checkable item toggles itself when clicked; its rule has the last word, also
            // when the command changed nothing or was turned away.
            connect(action, &QAction::triggered, this,
                    [this, handler = row.Handler, ruled = row.Rule.has_value()] {
                        handler(*this);
                        // Must come after the handler, so that the rules judge the state the
                        // command has left behind. Clicking the checked item of group 10 unchecks
                        // it, for instance, and this sets the mark again if the rule still asks
                        // for it.
                        if (ruled) ApplyCommandRules();
                    });
        } else if (row.TagHandler) {
            // The tag is also kept as a property on the action; the click itself uses the copy in
            // the lambda.
            action->setProperty("Tag", row.Tag);
            connect(action, &QAction::triggered, this,
                    [this, handler = row.TagHandler, tag = row.Tag] { handler(*this, tag); });
        }
        if (row.Group > 0) {
            action->setCheckable(true);
            // A reference into the map: the first row of a group finds a null pointer there, and
            // the group made below is stored through it for the rows that follow. The six items
            // numbered 10 thus share one group, although a separator stands between them.
            QActionGroup*& group = groups[row.Group];
            if (!group) {
                group = new QActionGroup(this);
                // Unlike a plain exclusive group, this one allows no item to be checked, which is
                // needed when none of the group's rules asks for a mark.
                group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            }
            group->addAction(action);
        }
        if (row.Button) {
            // The tool bar is still empty at the first button, so the gap noted for the File menu
            // is dropped and the bar does not begin with a line.
            if (buttonGap && !buttonPanel->actions().isEmpty()) buttonPanel->addSeparator();
            buttonGap = false;
            AddButton(action, row.Button, row.Hint, row.Glyph);
        }
        if (row.DisabledAtStart) action->setEnabled(false);
        // The command is stored as a byte and cast back in ApplyCommandRules, so the values of
        // TCommand have to fit in 0 to 255.
        if (row.Rule) ruledCommands.push_back({action, static_cast<uint8_t>(*row.Rule)});
    }
    // A group of one button is a toggle, not a radio group.
    for (auto& [index, group] : groups)
        if (group->actions().size() == 1)
            group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    // 3. The items the window's own code switches, held once rather than looked up by name.
    commandItems = {Action("Rotate1"), Action("Freeze1"),  Action("Stop1"),      Action("Undo1"),
                    Action("Redo1"),   Action("Options1"), Action("FileReopen1")};

    // Comes last, because it looks up the actions by name to set their captions and needs the top
    // menus to be listed.
    ShowMenus();
}

// Brings the menu bar and the numbered captions into line with the settings and the language. It
// makes nothing, so it can be called again after either has changed. Hiding the top menus leaves
// the shortcuts working, since the actions belong to the window too.
void TChessForm::ShowMenus() {
    for (QMenu* menu : topMenus) menu->menuAction()->setVisible(SettingsRecord.MainMenu);
    // Captions from numbered messages follow the language file in use.
    for (const TMenuRow& row : MenuRows)
        if (row.Message)
            if (QAction* action = Action(row.Name))
                action->setText(QString::fromStdString(MessageTextOr(row.Message, row.Caption)));
}

// Returns null when no action has the name. Separators and the actions of submenus are children of
// their menus, so they are not found here even though they have names. The search goes through the
// window's children, which is why items needed often are kept in commandItems.
QAction* TChessForm::Action(const char* name) const {
    return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

// Ties the status column to the commands. The double clicks call the handlers directly and not
// through the menu's actions, so the code connected to an action's trigger does not run for them.
// The lambdas reach the controllers through the window at the time of the click.
void TChessForm::ConnectEvents() {
    TStatusPanel& panel = *status;
    panel.TurnPanel->OnDblClick = [this] { fileCommands->New(); };
    panel.ModeLabel->OnDblClick = [this] { AutoPlay1Click(); };
    panel.OnClick = [this] { clockCommands->Click(); };
    TGameClocks& clocks = panel.Clocks;
    // A single click does the same on each of the three faces as on the panel around them; only
    // the double click tells the faces apart.
    for (TClockFace* face : {clocks.WhiteClockFace, clocks.BlackClockFace, clocks.GameClockFace})
        face->OnClick = [this](QObject*) { clockCommands->Click(); };
    clocks.WhiteClockFace->OnDblClick = [this](QObject*) { PlayWhite1Click(); };
    clocks.BlackClockFace->OnDblClick = [this](QObject*) { PlayBlack1Click(); };
    clocks.GameClockFace->OnDblClick = [this](QObject*) { TwoPlayer1Click(); };
}

// Sets the enabling and the marks of all items that have a rule. The state is taken from the model
// once, before the loop, so that every item is judged by the same position and mode.
void TChessForm::ApplyCommandRules() {
    const TCommandState state = CommandStateOf(model);
    for (const auto& [action, command] : ruledCommands) {
        const TCommandRule rule = CommandRule(static_cast<TCommand>(command), state);
        action->setEnabled(rule.Enabled);
        // Setting the mark from code does not emit triggered, so no command runs from here and a
        // handler that ends in this method does not start itself again. Items that cannot be
        // checked ignore the rule's Checked.
        if (action->isCheckable()) action->setChecked(rule.Checked);
    }
}

// A change of turn needs only the rules; the marks of Freeze1 and Rotate1 are left to
// UpdateModeMenus.
void TChessForm::UpdateTurnMenus() {
    ApplyCommandRules();
}

// Freeze1 and Rotate1 have no rule in the table, so ApplyCommandRules passes them by and their
// state is brought up to date here. The pointer is tested because Action() gives null for a name
// it does not find.
void TChessForm::UpdateModeMenus() {
    ApplyCommandRules();
    if (commandItems.Freeze1) commandItems.Freeze1->setChecked(model.Frozen());
    UpdateRotateMenu();
}

} // namespace velmor
