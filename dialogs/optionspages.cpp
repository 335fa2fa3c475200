// TOptionsDlg: building the seven pages, the buttons below them and the third voice.
#include "dialogs/optionsdlg.h"

#include "dialogs/optionsradiogroup.h"
#include "dialogs/optionssamples.h"
#include "platform/paths.h"
#include "settings/widgets/installedfonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velmor {

namespace {

// Builds a check box whose object name is set beside its caption. The calls in this file pass the
// name of the member that receives the box, so a control can be looked up by the same word with
// findChild even after its caption changes. The parent owns the box.
QCheckBox* Box(const char* name, const char* caption, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The caption may be empty. Several callers pass "" for labels whose text depends on a setting, so
// the label exists and has its place in the layout before there is anything to show.
QLabel* Label(const char* name, const char* caption, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter would then
    // press whichever button has the focus. With this off, Enter goes to the dialog's default
    // button, which CreateButtons makes OkBtn; Space still presses the focused one.
    button->setAutoDefault(false);
    return button;
}

// maxLength caps how many characters fit in the field and says nothing about which ones. The
// callers use 5 for the time limits, 1 for the piece letters and 22 for the diagram text.
QLineEdit* Field(const char* name, QWidget* parent, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    return edit;
}

// Returns the group without a layout. The caller must install exactly one, either through AddBoxes
// or by constructing a layout on the group itself.
QGroupBox* Group(const char* name, const char* caption, QWidget* parent) {
    auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

// A bar with its value label above and the words for its two ends beside it; the end labels
// are named after the bar ("SearchBar" gives "SearchMinLabel" and "SearchMaxLabel").
QWidget* BarPanel(QScrollBar*& bar, QLabel*& valueLabel, const char* name, const char* label,
                  int min, int max, const char* minText, const char* maxText, QWidget* parent) {
    // The bar and its value label are handed back through the two reference parameters, so a call
    // fills two dialog members at once. The returned panel is only the container to place in a
    // layout; it owns both widgets and the two end labels.
    auto* panel = new QWidget(parent);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    // Cuts the last three characters without looking at them, so the name has to end in "Bar".
    // "EdgeSizeBar" leaves "EdgeSize", while a name with another ending would give its end labels
    // a mangled stem.
    const QString base = QString::fromLatin1(name).chopped(3);
    bar = new QScrollBar(Qt::Horizontal, panel);
    bar->setObjectName(QString::fromLatin1(name));
    // A new bar stands at 0 and setRange pulls that into the range. A bar from 5 to 25 therefore
    // starts at 5 until a value is set.
    bar->setRange(min, max);
    // A page is a fifth of the range in whole numbers: 0 to 23 gives 4, and 1 to 10 gives 9 / 5 =
    // 1. The lower bound of 1 keeps a range narrower than five from getting a page step of 0,
    // which would make clicks beside the thumb do nothing.
    bar->setPageStep(std::max(1, (max - min) / 5));
    bar->setMinimumWidth(160);
    valueLabel = Label(label, "", panel);
    valueLabel->setAlignment(Qt::AlignCenter);
    auto* low = new QLabel(QString::fromUtf8(minText), panel);
    low->setObjectName(base + QStringLiteral("MinLabel"));
    auto* high = new QLabel(QString::fromUtf8(maxText), panel);
    high->setObjectName(base + QStringLiteral("MaxLabel"));
    high->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(valueLabel, 0, 0, 1, 3);
    grid->addWidget(low, 1, 0);
    grid->addWidget(bar, 1, 1);
    grid->addWidget(high, 1, 2);
    // Only the bar's column stretches, so extra width lengthens the bar and the words at its ends
    // keep their natural size.
    grid->setColumnStretch(1, 1);
    return panel;
}

// Installs a new vertical layout on the group, so it must be called once per group and only on one
// that has no layout yet. The boxes appear in list order, and the closing stretch keeps them
// together at the top when the page makes the group taller than they need.
void AddBoxes(QGroupBox* group, std::initializer_list<QCheckBox*> boxes) {
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(2);
    for (QCheckBox* box : boxes) layout->addWidget(box);
    layout->addStretch();
}

// The store-with-saved-games box; its caption comes from message 1035.
QCheckBox* StoreBox(const char* name, QWidget* parent) {
    // The seven pages each have one of these boxes with the same caption, so the object name is
    // all that tells them apart.
    return Box(name, "Store with saved games", parent);
}

// Supplies both the screen font list and the printer font list. Sorting ignores case so that
// families starting with a small letter do not collect at the end; dropping duplicates compares
// exactly, so names that differ only in case both stay.
QStringList SortedFamilies() {
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    families.removeDuplicates();
    return families;
}

} // namespace

// Builds the whole dialog, and the order matters. The page builders create the controls and store
// them in the members, CreateButtons needs the dialog's layout, and AddThirdVoice needs the two
// voice groups from the audio page. ConnectHandlers and KeepBuiltInCaptions come last, when every
// control exists and the voice groups have their final items. A new control has to be created
// before those two calls.
void TOptionsDlg::FormCreate() {
    setObjectName(QStringLiteral("OptionsDlg"));
    setWindowTitle(QStringLiteral("Options"));
    setProperty("HelpContext", HelpContext);
    // Constructed on the dialog, so it becomes layout(). CreateButtons fetches it that way and
    // relies on its being a QVBoxLayout.
    auto* layout = new QVBoxLayout(this);
    OptionsTab = new QTabWidget(this);
    OptionsTab->setObjectName(QStringLiteral("OptionsTab"));
    // The order of these calls fixes the tab indexes, from 0 for Strength to 6 for Print.
    // Inserting a page in the middle shifts the index of each page after it.
    OptionsTab->addTab(CreateStrengthPage(), QStringLiteral("Strength"));
    OptionsTab->addTab(CreateDisplayPage(), QStringLiteral("Display"));
    OptionsTab->addTab(CreatePiecesPage(), QStringLiteral("Pieces"));
    OptionsTab->addTab(CreateBoardPage(), QStringLiteral("Board"));
    OptionsTab->addTab(CreateTextPage(), QStringLiteral("Text"));
    OptionsTab->addTab(CreateAudioPage(), QStringLiteral("Audio"));
    OptionsTab->addTab(CreatePrintPage(), QStringLiteral("Print"));
    layout->addWidget(OptionsTab);
    CreateButtons();
    AddThirdVoice();
    ConnectHandlers();
    KeepBuiltInCaptions();
}

// Puts the time limits on the left, the playing options above the search settings on the right,
// and the three presets below. Besides returning the page, it fills the members for these
// controls; no settings are read here.
QWidget* TOptionsDlg::CreateStrengthPage() {
    // Like the other pages, this one starts without a parent. It gets its owner when FormCreate
    // passes the returned widget to addTab.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("StrengthPage"));
    auto* grid = new QGridLayout(page);

    LimitTypeGroup = new TOptionsRadioGroup(
        "LimitTypeGroup", QStringLiteral("Time Limit Type"),
        {QStringLiteral("&No time limit"), QStringLiteral("Limit player &game time"),
         QStringLiteral("Limit player &turn time"), QStringLiteral("Set moves per &hour"),
         QStringLiteral("Computer &match user time"), QStringLiteral("&Sandclock timer")},
        page);
    auto* limitRow = new QHBoxLayout;
    IntervalLabel = Label("IntervalLabel", "", page);
    GameLimitField = Field("GameLimitField", page, 5);
    TurnLimitField = Field("TurnLimitField", page, 5);
    HourLimitField = Field("HourLimitField", page, 5);
    SandLimitField = Field("SandLimitField", page, 5);
    limitRow->addWidget(IntervalLabel);
    // The four limit fields share one row behind a single label. A box layout gives no room to
    // hidden widgets, so when only one field is shown it stands directly beside the label.
    for (QLineEdit* field : {GameLimitField, TurnLimitField, HourLimitField, SandLimitField}) {
        field->setFixedWidth(60);
        limitRow->addWidget(field);
    }
    // Takes up the spare width, so the label and the fixed-width fields stay together on the left.
    limitRow->addStretch();
    auto* limitColumn = new QVBoxLayout;
    limitColumn->addWidget(LimitTypeGroup);
    limitColumn->addLayout(limitRow);

    UserLimitGroup = new TOptionsRadioGroup("UserLimitGroup", QStringLiteral("&User Limit Scope"),
                                            {QStringLiteral("Not applied to user"),
                                             QStringLiteral("Computer moves for user"),
                                             QStringLiteral("User loses game")},
                                            page);
    limitColumn->addWidget(UserLimitGroup);
    limitColumn->addStretch();

    auto* playing = Group("PlayingGroup", "&Playing Options", page);
    PressBox = Box("PressBox", "Automatic clock press", playing);
    OpeningLibBox = Box("OpeningLibBox", "Use opening library", playing);
    ThinkAheadBox = Box("ThinkAheadBox", "Think in user's time", playing);
    FreezeCoversBox = Box("FreezeCoversBox", "Freeze covers board", playing);
    FreezeMinimizeBox = Box("FreezeMinimizeBox", "Freeze on minimize", playing);
    PromoteBox = Box("PromoteBox", "Always promote to queen", playing);
    ResignBox = Box("ResignBox", "Computer may resign", playing);
    DrawBox = Box("DrawBox", "Declare insufficient material drawn", playing);
    ValidateBoardBox = Box("ValidateBoardBox", "Validate board setup", playing);
    AddBoxes(playing, {PressBox, OpeningLibBox, ThinkAheadBox, FreezeCoversBox, FreezeMinimizeBox,
                       PromoteBox, ResignBox, DrawBox, ValidateBoardBox});

    auto* search = Group("SearchGroup", "Search Depth", page);
    auto* searchLayout = new QVBoxLayout(search);
    // The range 0 to 23 gives 24 positions, with a page step of 4 from BarPanel.
    searchLayout->addWidget(BarPanel(SearchBar, SearchLabel, "SearchBar", "SearchLabel", 0, 23,
                                     "Weakest", "Strongest", search));
    RatingBox = Box("RatingBox", "Play at a &rating", search);
    searchLayout->addWidget(RatingBox);
    searchLayout->addWidget(BarPanel(RatingBar, RatingLabel, "RatingBar", "RatingLabel",
                                     LowestRating, HighestRating, "Weaker", "Stronger", search));
    // Both steps are set after BarPanel because it creates the bar and gives it a page step of a
    // fifth of the range, which need not be a multiple of RatingStep. Now an arrow click moves one
    // rating step and a page click four. Dragging the thumb is not bound by either.
    RatingBar->setSingleStep(RatingStep);
    RatingBar->setPageStep(4 * RatingStep);
    // The second search, beside the depth that limits both.
    StrongSearchBox = Box("StrongSearchBox", "Strong search", search);
    searchLayout->addWidget(StrongSearchBox);

    auto* presets = new QHBoxLayout;
    NoviceBtn = Button("NoviceBtn", "&Novice", page);
    AverageBtn = Button("AverageBtn", "&Average", page);
    ExpertBtn = Button("ExpertBtn", "&Expert", page);
    for (QPushButton* button : {NoviceBtn, AverageBtn, ExpertBtn}) presets->addWidget(button);
    presets->addStretch();
    StoreStrengthBox = StoreBox("StoreStrengthBox", page);

    // The limits span rows 0 and 1, so the two groups on the right can stack beside them, and the
    // presets and the store box share row 2.
    grid->addLayout(limitColumn, 0, 0, 2, 1);
    grid->addWidget(playing, 0, 1);
    grid->addWidget(search, 1, 1);
    grid->addLayout(presets, 2, 0);
    grid->addWidget(StoreStrengthBox, 2, 1);
    return page;
}

// Builds two independent columns: button bar and board edge on the left, status panel and refresh
// on the right. Because each column is its own vertical layout, a tall group on one side does not
// push the groups on the other side apart.
QWidget* TOptionsDlg::CreateDisplayPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DisplayPage"));
    auto* grid = new QGridLayout(page);

    ButtonsGroup = new TOptionsRadioGroup(
        "ButtonsGroup", QStringLiteral("&Button Bar"),
        {QStringLiteral("None"), QStringLiteral("Left"), QStringLiteral("Top")}, page);
    auto* board = Group("BoardEdgeGroup", "Board", page);
    ShowTakenBox = Box("ShowTakenBox", "Show taken pieces", board);
    SortTakenBox = Box("SortTakenBox", "Sort taken pieces", board);
    ShowLabelsBox = Box("ShowLabelsBox", "Show square labels", board);
    ShowPlayersBox = Box("ShowPlayersBox", "Show player names", board);
    // This group is laid out by hand instead of through AddBoxes, because a bar follows the boxes.
    // AddBoxes would end its layout with a stretch and leave a gap between them. The spacing of 2
    // matches the groups that do use it.
    auto* boardLayout = new QVBoxLayout(board);
    boardLayout->setSpacing(2);
    for (QCheckBox* box : {ShowTakenBox, SortTakenBox, ShowLabelsBox, ShowPlayersBox})
        boardLayout->addWidget(box);
    boardLayout->addWidget(BarPanel(EdgeSizeBar, EdgeSizeLabel, "EdgeSizeBar", "EdgeSizeLabel", 0,
                                    40, "Narrowest", "Widest", board));
    EdgeSizeBar->setSingleStep(2);
    // Equal to what BarPanel has already worked out, 40 / 5 = 8, and so four of the single steps
    // of 2. If the range changes, this line keeps the page at 8.
    EdgeSizeBar->setPageStep(8);

    auto* status = Group("StatusGroup", "Status Panel", page);
    ShowStatusBox = Box("ShowStatusBox", "Show status panel", status);
    AnalogueBox = Box("AnalogueBox", "Analogue clocks", status);
    DigitalBox = Box("DigitalBox", "Digital clocks", status);
    HundredthsBox = Box("HundredthsBox", "Show hundredths", status);
    CommentBox = Box("CommentBox", "Show comments", status);
    WorkingBox = Box("WorkingBox", "Show computer's workings", status);
    NarrationBox = Box("NarrationBox", "Show narration", status);
    EcoBox = Box("EcoBox", "Show opening names", status);
    AddBoxes(status, {ShowStatusBox, AnalogueBox, DigitalBox, HundredthsBox, CommentBox, WorkingBox,
                      NarrationBox, EcoBox});
    for (QCheckBox* box :
         {AnalogueBox, DigitalBox, HundredthsBox, CommentBox, WorkingBox, NarrationBox, EcoBox})
        box->setContentsMargins(16, 0, 0, 0);

    auto* refresh = Group("RefreshGroup", "Display Refresh", page);
    auto* refreshLayout = new QVBoxLayout(refresh);
    // The words run against the numbers: the low end, 1, is "Highest" and the high end, 18, is
    // "Lowest". A larger bar value therefore means a lower refresh.
    refreshLayout->addWidget(BarPanel(RefreshBar, RefreshLabel, "RefreshBar", "RefreshLabel", 1, 18,
                                      "Highest", "Lowest", refresh));
    StoreDisplayBox = StoreBox("StoreDisplayBox", page);

    auto* left = new QVBoxLayout;
    left->addWidget(ButtonsGroup);
    left->addWidget(board);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(status);
    right->addWidget(refresh);
    right->addStretch();
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addWidget(StoreDisplayBox, 1, 1);
    return page;
}

// Places the piece sets, their two boxes and the speed bar on the left, and the move handling with
// the delay bar on the right. As on the display page, each column ends in a stretch so its groups
// stay at the top.
QWidget* TOptionsDlg::CreatePiecesPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("PiecesPage"));
    auto* grid = new QGridLayout(page);

    QStringList sets;
    // Counts from 1 for the captions, so the first item in the list reads "Set 1" and the twelfth
    // "Set 12". An item's caption is one more than its position counted from 0.
    for (int set = 1; set <= 12; ++set) sets << QStringLiteral("Set %1").arg(set);
    PiecesGroup = new TOptionsRadioGroup("PiecesGroup", QStringLiteral("&Pieces"), sets, page, 2);
    ScaleBox = Box("ScaleBox", "Scale pieces to squares", page);
    CaptionsBox = Box("CaptionsBox", "Show piece captions", page);
    auto* speed = Group("SpeedGroup", "Piece Speed", page);
    auto* speedLayout = new QVBoxLayout(speed);
    // As with the refresh bar, the larger value is the slower one: 1 is "Fastest" and 16 is
    // "Slowest".
    speedLayout->addWidget(BarPanel(SpeedBar, SpeedLabel, "SpeedBar", "SpeedLabel", 1, 16,
                                    "Fastest", "Slowest", speed));

    auto* moving = Group("MovingGroup", "Moving Pieces", page);
    OpenToEndBox = Box("OpenToEndBox", "Open games at the last move", moving);
    FastOpenBox = Box("FastOpenBox", "Fast open", moving);
    FastUndoBox = Box("FastUndoBox", "Fast undo", moving);
    FastRedoBox = Box("FastRedoBox", "Fast redo", moving);
    DragPiecesBox = Box("DragPiecesBox", "Drag pieces", moving);
    TwoClickBox = Box("TwoClickBox", "Two-click moves", moving);
    MoveCursorBox = Box("MoveCursorBox", "Enable space bar moves", moving);
    ReduceFlickerBox = Box("ReduceFlickerBox", "Reduce flicker", moving);
    AddBoxes(moving, {OpenToEndBox, FastOpenBox, FastUndoBox, FastRedoBox, DragPiecesBox,
                      TwoClickBox, MoveCursorBox, ReduceFlickerBox});
    FastOpenBox->setContentsMargins(16, 0, 0, 0);
    auto* delay = Group("DelayGroup", "Delay Between Moves", page);
    auto* delayLayout = new QVBoxLayout(delay);
    delayLayout->addWidget(BarPanel(DelayBar, DelayLabel, "DelayBar", "DelayLabel", 0, 10,
                                    "Shortest", "Longest", delay));
    StorePiecesBox = StoreBox("StorePiecesBox", page);

    auto* left = new QVBoxLayout;
    left->addWidget(PiecesGroup);
    left->addWidget(ScaleBox);
    left->addWidget(CaptionsBox);
    left->addWidget(speed);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(moving);
    right->addWidget(delay);
    right->addStretch();
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addWidget(StorePiecesBox, 1, 1);
    return page;
}

// Holds the square marks, the sizes, the board texture and the colour samples. The samples and
// their buttons are laid out from two parallel arrays over one shared picture.
QWidget* TOptionsDlg::CreateBoardPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("BoardPage"));
    auto* grid = new QGridLayout(page);

    auto* marks = Group("MarksGroup", "Square Marks", page);
    AttacksBox = Box("AttacksBox", "Show attacks", marks);
    JeopardiesBox = Box("JeopardiesBox", "Show jeopardies", marks);
    PieceHintsBox = Box("PieceHintsBox", "Piece hints", marks);
    SquareHintsBox = Box("SquareHintsBox", "Square hints", marks);
    MoveMarkerBox = Box("MoveMarkerBox", "Mark the last move", marks);
    ScaleSquaresBox = Box("ScaleSquaresBox", "Squares follow the window size", marks);
    AddBoxes(marks, {AttacksBox, JeopardiesBox, PieceHintsBox, SquareHintsBox, MoveMarkerBox,
                     ScaleSquaresBox});

    auto* sizes = Group("SizesGroup", "Sizes", page);
    auto* sizesLayout = new QVBoxLayout(sizes);
    sizesLayout->addWidget(BarPanel(SquareSizeBar, SquareSizeLabel, "SquareSizeBar",
                                    "SquareSizeLabel", 5, 25, "Smallest", "Largest", sizes));
    sizesLayout->addWidget(BarPanel(BorderSizeBar, BorderSizeLabel, "BorderSizeBar",
                                    "BorderSizeLabel", 1, 10, "Thinnest", "Thickest", sizes));

    TextureGroup = new TOptionsRadioGroup("TextureGroup", QStringLiteral("Board Te&xture"),
                                          {QStringLiteral("None"), QStringLiteral("Granite"),
                                           QStringLiteral("Marble"), QStringLiteral("Stone"),
                                           QStringLiteral("Tiles"), QStringLiteral("Timber")},
                                          page, 2);

    // The samples stand on the texture picture, each above its button; hiding the picture
    // leaves them on the page.
    auto* colours = Group("ColoursGroup", "Colours", page);
    auto* coloursLayout = new QGridLayout(colours);
    // Must be created before the samples. They are all children of the same group, and later
    // siblings are drawn on top, so a picture created after them would cover them.
    Background = new QLabel(colours);
    Background->setObjectName(QStringLiteral("Background"));
    // Holds the row open while the label has no picture, since an empty label would otherwise ask
    // for very little height.
    Background->setMinimumHeight(48);
    // Ignoring the width hint keeps a wide picture from forcing the group, and with it the dialog,
    // to the picture's width. The label takes whatever width the five button columns give it.
    Background->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    coloursLayout->addWidget(Background, 0, 0, 1, 5);
    WhiteSquareShape = new TShapeSample("WhiteSquareShape", colours);
    BlackSquareShape = new TShapeSample("BlackSquareShape", colours);
    AttackShape = new TShapeSample("AttackShape", colours);
    JeopardyShape = new TShapeSample("JeopardyShape", colours);
    MarkerLine = new TArrowSample("MarkerLine", colours);
    WhiteSquareBtn = Button("WhiteSquareBtn", "&White", colours);
    BlackSquareBtn = Button("BlackSquareBtn", "B&lack", colours);
    AttackBtn = Button("AttackBtn", "A&ttacks", colours);
    JeopardyBtn = Button("JeopardyBtn", "&Jeopardies", colours);
    MoveMarkerBtn = Button("MoveMarkerBtn", "&Marker", colours);
    // The two arrays are matched by index: entry i is the sample standing above button i. The loop
    // below runs to 5 and the picture spans 5 columns, so a further colour needs a change in all
    // four places.
    QWidget* shapes[] = {WhiteSquareShape, BlackSquareShape, AttackShape, JeopardyShape,
                         MarkerLine};
    QPushButton* buttons[] = {WhiteSquareBtn, BlackSquareBtn, AttackBtn, JeopardyBtn,
                              MoveMarkerBtn};
    for (int i = 0; i < 5; ++i) {
        // Shares row 0 with the picture, which spans all these columns. Centring keeps each sample
        // at its own size instead of filling the cell, so the picture stays visible around it.
        coloursLayout->addWidget(shapes[i], 0, i, Qt::AlignCenter);
        coloursLayout->addWidget(buttons[i], 1, i);
    }
    StoreBoardBox = StoreBox("StoreBoardBox", page);

    grid->addWidget(marks, 0, 0);
    grid->addWidget(sizes, 0, 1);
    grid->addWidget(TextureGroup, 1, 0);
    grid->addWidget(colours, 1, 1);
    grid->addWidget(StoreBoardBox, 2, 1);
    // Row 3 has no widgets. Giving it the stretch sends the spare height below the groups instead
    // of pulling them apart.
    grid->setRowStretch(3, 1);
    return page;
}

// Holds the screen font, the notation, the language and the piece letters. The eight letter fields
// are made in a loop that writes straight to the members.
QWidget* TOptionsDlg::CreateTextPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TextPage"));
    auto* grid = new QGridLayout(page);

    auto* fonts = Group("ScreenFontGroup", "Screen Font", page);
    ScreenFontBox = new QComboBox(fonts);
    ScreenFontBox->setObjectName(QStringLiteral("ScreenFontBox"));
    ScreenFontBox->addItems(SortedFamilies());
    FontLabel = Label("FontLabel", "", fonts);
    FixedBox = Box("FixedBox", "Fixed-width move list", fonts);
    FixedLabel = Label("FixedLabel", "", fonts);
    auto* fontsLayout = new QVBoxLayout(fonts);
    // The casts give all the list entries one type; a braced list of different pointer types would
    // not compile in a range-based for.
    for (QWidget* widget : {static_cast<QWidget*>(ScreenFontBox), static_cast<QWidget*>(FontLabel),
                            static_cast<QWidget*>(FixedBox), static_cast<QWidget*>(FixedLabel)})
        fontsLayout->addWidget(widget);

    NotationGroup = new TOptionsRadioGroup("NotationGroup", QStringLiteral("&Notation"),
                                           {QStringLiteral("Standard Algebraic  (eg Be3)"),
                                            QStringLiteral("Long Algebraic  (eg Bc1-e3)"),
                                            QStringLiteral("Computer  (eg c1e3)")},
                                           page);

    auto* language = Group("LanguageGroup", "&Language", page);
    // Created without entries, unlike the font boxes, which are filled as soon as they are built.
    LanguageBox = new QComboBox(language);
    LanguageBox->setObjectName(QStringLiteral("LanguageBox"));
    auto* languageLayout = new QVBoxLayout(language);
    languageLayout->addWidget(LanguageBox);
    languageLayout->addStretch();

    TextTypeGroup = new TOptionsRadioGroup(
        "TextTypeGroup", QStringLiteral("&Piece Letters"),
        {QStringLiteral("Standard English"), QStringLiteral("Custom Language")}, page, 2);
    // One widget carries all eight letters and their labels, so hiding or disabling it acts on the
    // whole set at once.
    CustomTextPanel = new QWidget(page);
    CustomTextPanel->setObjectName(QStringLiteral("CustomTextPanel"));
    auto* letters = new QGridLayout(CustomTextPanel);
    letters->setContentsMargins(0, 0, 0, 0);
    // Holds the addresses of the members, because the widgets do not exist yet; the loop stores
    // each new field and label through them. Row i here must describe the same letter as row i of
    // names, or a member would point to a control named after another letter.
    const std::pair<QLineEdit**, QLabel**> pairs[] = {
        {&WhiteCharEdit, &WhiteLabel},   {&BlackCharEdit, &BlackLabel},
        {&KingCharEdit, &KingLabel},     {&QueenCharEdit, &QueenLabel},
        {&RookCharEdit, &RookLabel},     {&BishopCharEdit, &BishopLabel},
        {&KnightCharEdit, &KnightLabel}, {&PawnCharEdit, &PawnLabel}};
    const char* names[][2] = {{"WhiteCharEdit", "WhiteLabel"},   {"BlackCharEdit", "BlackLabel"},
                              {"KingCharEdit", "KingLabel"},     {"QueenCharEdit", "QueenLabel"},
                              {"RookCharEdit", "RookLabel"},     {"BishopCharEdit", "BishopLabel"},
                              {"KnightCharEdit", "KnightLabel"}, {"PawnCharEdit", "PawnLabel"}};
    for (int i = 0; i < 8; ++i) {
        QLineEdit* edit = Field(names[i][0], CustomTextPanel, 1);
        edit->setFixedWidth(28);
        edit->setAlignment(Qt::AlignCenter);
        QLabel* label = Label(names[i][1], "", CustomTextPanel);
        // Once the label's text has a marked letter, that shortcut moves the focus to the field
        // beside it.
        label->setBuddy(edit);
        *pairs[i].first = edit;
        *pairs[i].second = label;
        // The two colours share row 0; the six pieces fill rows 1 to 3, column by column. White (i
        // = 0) is at row 0, column 0 and Black (i = 1) at column 2. King (i = 2) is at row 1,
        // column 0, and Bishop (i = 5) at row 1 + 3 % 3 = 1, column 2 * (3 / 3) = 2. Columns go in
        // twos because each field stands one column to the right of its label.
        const int row = i < 2 ? 0 : 1 + (i - 2) % 3, column = i < 2 ? 2 * i : 2 * ((i - 2) / 3);
        letters->addWidget(label, row, column);
        letters->addWidget(edit, row, column + 1);
    }
    // The letters use columns 0 to 3, so the empty column 4 takes the extra width and the pairs
    // stay close together.
    letters->setColumnStretch(4, 1);
    auto* lettersColumn = new QVBoxLayout;
    lettersColumn->addWidget(TextTypeGroup);
    lettersColumn->addWidget(CustomTextPanel);
    StoreTextBox = StoreBox("StoreTextBox", page);

    grid->addWidget(fonts, 0, 0);
    grid->addWidget(NotationGroup, 0, 1);
    grid->addWidget(language, 1, 0, Qt::AlignTop);
    grid->addLayout(lettersColumn, 1, 1);
    grid->addWidget(StoreTextBox, 2, 1);
    grid->setRowStretch(3, 1);
    return page;
}

// Both voice groups begin with the same two items; AddThirdVoice may add another to each later.
// The audio group spans two rows to stand beside them.
QWidget* TOptionsDlg::CreateAudioPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("AudioPage"));
    auto* grid = new QGridLayout(page);
    AudioGroup = new TOptionsRadioGroup(
        "AudioGroup", QStringLiteral("&Audio"),
        {QStringLiteral("None"), QStringLiteral("Sound effects only"),
         QStringLiteral("Sound and spoken status"), QStringLiteral("Sound and spoken full move")},
        page);
    const QStringList voices{QStringLiteral("Male"), QStringLiteral("Female")};
    WhiteVoiceGroup =
        new TOptionsRadioGroup("WhiteVoiceGroup", QStringLiteral("&White Voice"), voices, page);
    BlackVoiceGroup =
        new TOptionsRadioGroup("BlackVoiceGroup", QStringLiteral("&Black Voice"), voices, page);
    StoreAudioBox = StoreBox("StoreAudioBox", page);
    grid->addWidget(AudioGroup, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(WhiteVoiceGroup, 0, 1);
    grid->addWidget(BlackVoiceGroup, 1, 1);
    grid->addWidget(StoreAudioBox, 2, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

// Holds the printer font with its sample line, the diagram font and the printer setup button. Only
// the controls are made here; the sample labels start empty.
QWidget* TOptionsDlg::CreatePrintPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("PrintPage"));
    auto* grid = new QGridLayout(page);

    auto* font = Group("PrintFontGroup", "Printer Font", page);
    PrintFontBox = new QComboBox(font);
    PrintFontBox->setObjectName(QStringLiteral("PrintFontBox"));
    PrintFontBox->addItems(SortedFamilies());
    PrintSizeBox = new QComboBox(font);
    PrintSizeBox->setObjectName(QStringLiteral("PrintSizeBox"));
    PrintSizeBox->setEditable(true);
    // Offers each size from 4 to 20, then the even sizes from 22 to 32, 23 entries in all.
    // Position and size do not run in step throughout: 20 is at index 16 and 22 at index 17, but
    // 24 is at index 18.
    for (int size = 4; size <= 20; ++size) PrintSizeBox->addItem(QString::number(size));
    for (int size = 22; size <= 32; size += 2) PrintSizeBox->addItem(QString::number(size));
    // The box is editable, and by default Enter would append the typed size to the list. With
    // NoInsert the typed text stays in the edit line only, so the current text, not the index,
    // tells which size was entered.
    PrintSizeBox->setInsertPolicy(QComboBox::NoInsert);
    PrintBoldBox = Box("PrintBoldBox", "&Bold", font);
    PrintItalicBox = Box("PrintItalicBox", "&Italic", font);
    PrintLabel = Label("PrintLabel", "", font);
    // Reserves room for the sample while its text is empty, so the box below it does not sit close
    // under the font controls and then jump down.
    PrintLabel->setMinimumHeight(48);
    PrintFixedBox = Box("PrintFixedBox", "Fixed-width move columns", font);
    auto* fontLayout = new QGridLayout(font);
    fontLayout->addWidget(PrintFontBox, 0, 0, 1, 2);
    fontLayout->addWidget(PrintSizeBox, 0, 2);
    fontLayout->addWidget(PrintBoldBox, 1, 0);
    fontLayout->addWidget(PrintItalicBox, 1, 1);
    fontLayout->addWidget(PrintLabel, 2, 0, 1, 3);
    fontLayout->addWidget(PrintFixedBox, 3, 0, 1, 3);
    fontLayout->setColumnStretch(1, 1);

    auto* figures = Group("FigureGroup", "Diagram Font", page);
    FigureFontBox = new QComboBox(figures);
    FigureFontBox->setObjectName(QStringLiteral("FigureFontBox"));
    // This list comes from FigureFontFamilies and not from SortedFamilies, which fills the other
    // two font boxes.
    FigureFontBox->addItems(FigureFontFamilies());
    FigureEdit = Field("FigureEdit", figures, 22);
    FigureLabel = Label("FigureLabel", "", figures);
    FigureLabel->setMinimumHeight(36);
    auto* figureLayout = new QVBoxLayout(figures);
    figureLayout->addWidget(FigureFontBox);
    figureLayout->addWidget(FigureEdit);
    figureLayout->addWidget(FigureLabel);

    StorePrintBox = StoreBox("StorePrintBox", page);
    PrintSetupBtn = Button("PrintSetupBtn", "P&rint Setup", page);
    grid->addWidget(font, 0, 0);
    grid->addWidget(figures, 0, 1);
    grid->addWidget(PrintSetupBtn, 1, 0, Qt::AlignLeft);
    grid->addWidget(StorePrintBox, 1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

// Adds the button row as the last item of the dialog's layout. FormCreate must already have
// installed that layout and put the tabs in it, or the row would end up above them.
void TOptionsDlg::CreateButtons() {
    auto* row = new QHBoxLayout;
    AutoPreviewBox = Box("AutoPreviewBox", "A&uto preview", this);
    OkBtn = Button("OkBtn", "&OK", this);
    // Enter presses this button, since Button turned auto-default off for the others.
    OkBtn->setDefault(true);
    CancelBtn = Button("CancelBtn", "Cancel", this);
    PreviewBtn = Button("PreviewBtn", "&Preview", this);
    DefaultsBtn = Button("DefaultsBtn", "&Defaults", this);
    HelpBtn = Button("HelpBtn", "&Help", this);
    row->addWidget(AutoPreviewBox);
    row->addStretch();
    for (QPushButton* button : {OkBtn, CancelBtn, PreviewBtn, DefaultsBtn, HelpBtn})
        row->addWidget(button);
    // layout() returns a plain QLayout, which has no addLayout. The cast is unchecked and holds
    // only because FormCreate installs a QVBoxLayout; another layout type there needs a change
    // here.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void TOptionsDlg::AddThirdVoice() {
    // The third item's first letter is the voice's letter in the sound file names.
    QString third;
    // A non-empty path means the file was found. The first match wins, so with both files present
    // only German is offered, and with neither the text stays empty and both groups keep two
    // items. The leading z in "z Czech" is there because the letter taken from the caption has to
    // match z1.wav, which the C of Czech would not.
    if (!FindProgramFile("g1.wav").empty())
        third = QStringLiteral("German");
    else if (!FindProgramFile("z1.wav").empty())
        third = QStringLiteral("z Czech");
    // Both groups get the same extra item, so White and Black offer the same voices. Each call
    // appends again, so this must run only once per dialog.
    for (TOptionsRadioGroup* group : {WhiteVoiceGroup, BlackVoiceGroup}) {
        if (!third.isEmpty()) group->AddItem(third);
        // Half the item count, rounded up: two voices give (2 + 1) / 2 = 1 column, and three give
        // (3 + 1) / 2 = 2. It comes after AddItem so that the count includes the added voice.
        group->SetColumns((group->Count() + 1) / 2);
    }
}

} // namespace velmor
