// The menus and tool buttons of the main window, their enabling rules, and the wiring of
// clicks on the status column and the clocks.
#include "control/chessform.h"

#include "settings/settingsrecord.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <string_view>

namespace velmor {

namespace {

// The tool buttons are small squares with a symbol; the hint says what they do.
constexpr int ButtonSize = 24;

// Names are compared by content through string_view, since equal literals need not share an
// address. A name missing from the table gives an empty string, and GlyphIcon then draws a blank
// icon, so a new button needs its row here.
const char* ButtonGlyph(const char* buttonName) {
    static const std::pair<const char*, const char*> glyphs[] = {
        {"NewButton", "\u271A"},       {"SetupButton", "\u265C"},     {"AutoplayButton", "\u221E"},
        {"PlayWhiteButton", "\u2654"}, {"PlayBlackButton", "\u265A"}, {"TwoPlayerButton", "\u21C4"},
        {"AnalyseButton", "?"},        {"RotateButton", "\u21BB"},    {"FreezeButton", "\u2744"},
        {"HintButton", "!"},           {"ComputerButton", "\u2699"},  {"StopButton", "\u25A0"},
    };
    for (const auto& [name, glyph] : glyphs)
        if (std::string_view(name) == buttonName) return glyph;
    return "";
}

// The help topic of each item and menu, for context help.
constexpr std::pair<const char*, int> HelpContexts[] = {
    {"FileMenu1", 1100},     {"PlayMenu1", 1200},      {"MoveMenu1", 1300},
    {"FileNew1", 1110},      {"FileExit1", 1190},      {"BoardSetup1", 1210},
    {"Clear1", 1215},        {"EnterPosition1", 1345}, {"SetBoardState1", 1220},
    {"AutoPlay1", 1230},     {"PlayWhite1", 1232},     {"PlayBlack1", 1234},
    {"TwoPlayer1", 1236},    {"Analyse1", 1238},       {"Rotate1", 1240},
    {"Freeze1", 1270},       {"Hint1", 1330},          {"EnterMove1", 1340},
    {"ComputerMove1", 1350}, {"Stop1", 1360},          {"Resign1", 1380},
    {"OfferDraw1", 1385},
};

// Zero stands for no topic. "Engines1", for one, has no entry, so AddCommand leaves its
// HelpContext property unset.
int HelpContext(const char* name) {
    for (const auto& [item, topic] : HelpContexts)
        if (std::string_view(item) == name) return topic;
    return 0;
}

// Draws the symbol centred on a square pixmap; at a ButtonSize of 24 the font is 24 * 3 / 4 = 18
// pixels high, which leaves a margin around it.
QIcon GlyphIcon(const char* glyph) {
    QPixmap pixmap(ButtonSize, ButtonSize);
    // A new pixmap starts with undefined contents, so it is cleared before anything is drawn on
    // it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(ButtonSize * 3 / 4);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromUtf8(glyph));
    return QIcon(pixmap);
}

} // namespace

// Makes one action serve the menu, the shortcut and, when buttonName is given, the tool bar, so
// enabling or checking it once changes them together. The action is a child of the window, which
// is what lets Action find it by name. A command with a buttonName needs a hint too, and
// buttonPanel must already exist.
QAction* TChessForm::AddCommand(QMenu* menu, const char* name, const char* caption,
                                const char* shortcut, void (TChessForm::*handler)(),
                                const char* buttonName, const char* hint) {
    auto* action = new QAction(QString::fromUtf8(caption), this);
    action->setObjectName(QString::fromLatin1(name));
    // Both a null and an empty shortcut mean none; Exit, for example, passes "".
    if (shortcut && *shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    action->setShortcutContext(Qt::WindowShortcut);
    if (const int topic = HelpContext(name)) action->setProperty("HelpContext", topic);
    // The checked flag that triggered carries is dropped, because the handlers take no arguments.
    connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    menu->addAction(action);
    // Adding the action to the window as well keeps its shortcut working when CreateMenus hides
    // the top menus; an action held only by a hidden menu would lose it.
    addAction(action);
    if (buttonName) {
        action->setToolTip(QString::fromUtf8(hint));
        action->setIconText(QString::fromUtf8(hint));
        action->setIcon(GlyphIcon(ButtonGlyph(buttonName)));
        // The symbol is meant for the tool bar alone, so the menu shows just the caption.
        action->setIconVisibleInMenu(false);
        buttonPanel->addAction(action);
        // The tool bar creates the button widget itself while adding the action, so the widget can
        // be looked up and named only after that call.
        if (QWidget* button = buttonPanel->widgetForAction(action)) {
            button->setObjectName(QString::fromLatin1(buttonName));
            button->setToolTip(QString::fromUtf8(hint));
        }
    }
    return action;
}

// Builds the tool bar first, because AddCommand puts buttons on it. Buttons appear in the order of
// the AddCommand calls, and the buttonPanel separators between those calls form the groups, so
// moving a command in its menu can also move its button. The pointers stored in actions are used
// unchecked by UpdateTurnMenus and UpdateModeMenus, so this has to run before either of them.
void TChessForm::CreateMenus() {
    buttonPanel = new QToolBar(this);
    buttonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    buttonPanel->setMovable(false);
    buttonPanel->setToolButtonStyle(Qt::ToolButtonIconOnly);
    buttonPanel->setIconSize(QSize(ButtonSize, ButtonSize));
    buttonPanel->setVisible(SettingsRecord.ShowButtons > 0);
    addToolBar(buttonPanel);

    // The menu and the action that opens it get different object names, such as "FileMenu1" and
    // "FileMenu1Item". Each menu is also kept in topMenus, so that the last step can show or hide
    // them together.
    auto addMenu = [this](const char* name, const char* caption) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(caption));
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Item"));
        menu->setProperty("HelpContext", HelpContext(name));
        topMenus.push_back(menu);
        return menu;
    };
    // A separator starts out as a child of its menu. Making it a child of the window lets Action
    // find it by name, as it does the commands.
    auto separator = [this](QMenu* menu, const char* name) {
        QAction* line = menu->addSeparator();
        line->setObjectName(QString::fromLatin1(name));
        line->setParent(this);
        // Adding an action the menu already holds moves it to the end rather than listing it
        // twice, so there is still one line.
        menu->addAction(line);
    };

    QMenu* file = addMenu("FileMenu1", "&File");
    AddCommand(file, "FileNew1", "&New", "Ctrl+N", &TChessForm::New1Click, "NewButton", "New game");
    separator(file, "N1");
    AddCommand(file, "FileExit1", "E&xit", "", &TChessForm::Exit1Click);
    buttonPanel->addSeparator();

    QMenu* play = addMenu("PlayMenu1", "&Play");
    actions.BoardSetup1 = AddCommand(play, "BoardSetup1", "Board &Setup Mode", "",
                                     &TChessForm::BoardSetup1Click, "SetupButton", "Board Setup");
    AddCommand(play, "Clear1", "C&lear Board", "", &TChessForm::Clear1Click);
    AddCommand(play, "EnterPosition1", "Enter &Position...", "", &TChessForm::EnterPosition1Click);
    actions.SetBoardState1 = AddCommand(play, "SetBoardState1", "Board S&ettings...", "",
                                        &TChessForm::SetBoardState1Click);
    separator(play, "N2");
    actions.AutoPlay1 = AddCommand(play, "AutoPlay1", "&Auto Play", "Alt+A",
                                   &TChessForm::AutoPlay1Click, "AutoplayButton", "Auto Play");
    actions.PlayWhite1 = AddCommand(play, "PlayWhite1", "Play &White", "Alt+W",
                                    &TChessForm::PlayWhite1Click, "PlayWhiteButton", "Play White");
    actions.PlayBlack1 = AddCommand(play, "PlayBlack1", "Play &Black", "Alt+B",
                                    &TChessForm::PlayBlack1Click, "PlayBlackButton", "Play Black");
    actions.TwoPlayer1 = AddCommand(play, "TwoPlayer1", "&Two Player", "Alt+T",
                                    &TChessForm::TwoPlayer1Click, "TwoPlayerButton", "Two Player");
    actions.Analyse1 = AddCommand(play, "Analyse1", "Analyse", "", &TChessForm::Analyse1Click,
                                  "AnalyseButton", "Analyse");
    AddCommand(play, "Engines1", "E&ngines...", "", &TChessForm::Engines1Click);
    buttonPanel->addSeparator();
    separator(play, "N5");
    actions.Rotate1 = AddCommand(play, "Rotate1", "&Rotate Board", "Alt+Q",
                                 &TChessForm::Rotate1Click, "RotateButton", "Rotate board");
    actions.Freeze1 = AddCommand(play, "Freeze1", "Free&ze Game", "Alt+Z",
                                 &TChessForm::Freeze1Click, "FreezeButton", "Freeze game");
    buttonPanel->addSeparator();

    QMenu* moves = addMenu("MoveMenu1", "&Move");
    separator(moves, "N4");
    actions.Hint1 = AddCommand(moves, "Hint1", "Quick H&int", "Alt+I", &TChessForm::Hint1Click,
                               "HintButton", "Quick Hint");
    actions.EnterMove1 =
        AddCommand(moves, "EnterMove1", "&Enter Move...", "", &TChessForm::EnterMove1Click);
    // AddCommand takes a single shortcut, so it is given none and both keys are set here: Qt tells
    // the main Return key from Enter on the keypad.
    actions.EnterMove1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    actions.ComputerMove1 =
        AddCommand(moves, "ComputerMove1", "&Computer Move", "Alt+C",
                   &TChessForm::ComputerMove1Click, "ComputerButton", "Computer move");
    actions.Stop1 = AddCommand(moves, "Stop1", "&Stop thinking", "Alt+S", &TChessForm::Stop1Click,
                               "StopButton", "Stop thinking");
    actions.Resign1 = AddCommand(moves, "Resign1", "Resig&n", "Alt+N", &TChessForm::Resign1Click);
    actions.OfferDraw1 =
        AddCommand(moves, "OfferDraw1", "Offer Dra&w", "", &TChessForm::OfferDraw1Click);

    for (QAction* action :
         {actions.BoardSetup1, actions.AutoPlay1, actions.PlayWhite1, actions.PlayBlack1,
          actions.TwoPlayer1, actions.Analyse1, actions.Rotate1, actions.Freeze1})
        action->setCheckable(true);

    // Disabled until something makes them useful.
    actions.Freeze1->setEnabled(false);
    actions.Stop1->setEnabled(false);

    // Hiding the action that opens a menu removes its title from the menu bar, while the commands
    // inside stay enabled or disabled as they were.
    for (QMenu* menu : topMenus) menu->menuAction()->setVisible(SettingsRecord.MainMenu);
}

// Looks only at direct children of the window, which is where AddCommand and separator put their
// actions. The result is null for an unknown name and also for a name like "FileMenu1Item", whose
// action belongs to its menu.
QAction* TChessForm::Action(const char* name) const {
    return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

// Ties clicks to the same handlers the menu commands use. The calls go straight to the handler,
// past the enabled state of the menu item, so a handler cannot take it for granted that its item
// was enabled. The status panel must exist before this runs.
void TChessForm::ConnectEvents() {
    TStatusPanel& panel = *status;
    panel.TurnPanel->OnDblClick = [this] { New1Click(); };
    panel.ModeLabel->OnDblClick = [this] { AutoPlay1Click(); };
    panel.OnClick = [this] { ClockClick(); };
    TGameClocks& clocks = panel.Clocks;
    // A click on any of the three clock faces does the same as one on the panel; only the double
    // clicks below tell the faces apart.
    for (TClockFace* face : {clocks.WhiteClockFace, clocks.BlackClockFace, clocks.GameClockFace})
        face->OnClick = [this](QObject*) { ClockClick(); };
    clocks.WhiteClockFace->OnDblClick = [this](QObject*) { PlayWhite1Click(); };
    clocks.BlackClockFace->OnDblClick = [this](QObject*) { PlayBlack1Click(); };
    clocks.GameClockFace->OnDblClick = [this](QObject*) { TwoPlayer1Click(); };
}

// Five commands follow one answer from the model, so they are enabled and disabled together.
// UpdateGameOver calls this after a report, except in hint mode.
void TChessForm::UpdateTurnMenus() {
    // A decided game is not played on: no moves, hints or computer moves.
    const bool userMay = model.UserMayMove();
    actions.EnterMove1->setEnabled(userMay);
    actions.ComputerMove1->setEnabled(userMay);
    actions.Hint1->setEnabled(userMay);
    actions.Resign1->setEnabled(userMay);
    actions.OfferDraw1->setEnabled(userMay);
}

// Brings the enabled states and check marks in line with the model. Guarded calls it after each
// command it has run, since Qt has by then flipped the check mark of a clicked item whether or not
// the mode changed. The range tests on mode depend on the order of the TGameMode values, so a mode
// inserted between them changes which commands are enabled.
void TChessForm::UpdateModeMenus() {
    const TGameMode mode = model.GameMode();
    const TPlayers players = model.Players();
    const bool canPlay = mode >= gmSetup && mode <= gmPlay && !model.GameOver();
    const std::pair<QAction*, TPlayers> arrangements[] = {{actions.AutoPlay1, plAutoPlay},
                                                          {actions.PlayWhite1, plPlayWhite},
                                                          {actions.PlayBlack1, plPlayBlack},
                                                          {actions.TwoPlayer1, plTwoPlayer}};
    // At most one arrangement is checked: with gmPlay and plPlayWhite, PlayWhite1 is checked and
    // the other three are cleared. In any other mode all four are cleared. setChecked does not
    // emit triggered, so no handler runs from here.
    for (const auto& [action, arrangement] : arrangements) {
        action->setEnabled(canPlay);
        action->setChecked(mode == gmPlay && players == arrangement);
    }
    actions.Analyse1->setEnabled(canPlay);
    actions.Analyse1->setChecked(mode == gmAnalyse);
    // Only the check mark is set; whether Freeze1 is enabled is not decided here.
    actions.Freeze1->setChecked(model.Frozen());
    // Set-up is entered from any mode in which a game stands still or runs, and shows as
    // pressed while it lasts; the board settings only suit a game without moves.
    actions.BoardSetup1->setEnabled(mode >= gmSetup && mode <= gmPlay);
    actions.BoardSetup1->setChecked(mode == gmSetup);
    // EndPly equals FirstPly as long as no ply has been recorded, also when the game does not
    // start at ply 0.
    actions.SetBoardState1->setEnabled(mode >= gmSetup && mode <= gmAnalyse &&
                                       game.EndPly == game.FirstPly);
    UpdateRotateMenu();
}

} // namespace velmor
