// A game opened without its replay: the moves go into the game one after another, but the
// board is painted and the moves list grown once, when the reading ends, and what it shows
// then is the game replayed from its start. A box the load raises midway shows the board of
// the move it is about.
#include "replayfixture.h"

#include <QAbstractItemModel>
#include <map>

namespace velmor {
namespace {

// A few captures, then the knights to and fro: long enough that any per-move window work
// shows up many times over.
std::vector<std::string> LongGameMoves() {
    std::vector<std::string> moves = {"e4", "d5", "exd5", "Qxd5", "Nc3", "Qd8"};
    const char* shuffle[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
    for (int i = 0; i < 120; ++i) moves.push_back(shuffle[i % 4]);
    return moves;
}

// The moves as a PGN file, with a comment after each ply named (-1: before the first).
std::string PgnOf(const std::vector<std::string>& moves,
                  const std::map<int, std::string>& comments = {}) {
    std::string text = "[Event \"Long\"]\n\n";
    if (comments.count(-1)) text += "{" + comments.at(-1) + "} ";
    for (size_t i = 0; i < moves.size(); ++i) {
        text += (i % 2 == 0 ? std::to_string(i / 2 + 1) + ". " : "") + moves[i] + " ";
        if (comments.count(int(i))) text += "{" + comments.at(int(i)) + "} ";
    }
    return text + "*\n";
}

// Counts what the window paints and tells the moves list while it is installed.
class TWindowWork : public QObject {
public:
    TWindowWork(QWidget& board, QAbstractItemModel& moves) {
        board.installEventFilter(this);
        connect(&moves, &QAbstractItemModel::rowsInserted, this, [this] { ++MovesListChanges; });
        connect(&moves, &QAbstractItemModel::dataChanged, this, [this] { ++MovesListChanges; });
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++BoardPaints;
        return QObject::eventFilter(watched, event);
    }
    int BoardPaints = 0;
    int MovesListChanges = 0;
};

class QuietLoad : public ReplayTest {};

TEST_F(QuietLoad, TheWindowShowsTheGameOnceWhenTheReadingEnds) {
    const std::vector<std::string> moves = LongGameMoves();
    const std::map<int, std::string> comments = {
        {-1, "Before it all"}, {2, "Takes"}, {3, "Takes back"}, {int(moves.size()) - 1, "The end"}};
    const std::string file = WriteFile("quietlong.pgn", PgnOf(moves, comments));
    replayed = Replay("", moves);
    struct TLoading {
        const char* name;
        bool openToEnd;
    } const loadings[] = {{"silently", false}, {"quietly to the end", true}};
    for (const TLoading& loading : loadings) {
        SCOPED_TRACE(loading.name);
        SettingsRecord.OpenToEnd = loading.openToEnd;
        SettingsRecord.FastOpen = true;
        OpenWith({});
        form->show();
        QCoreApplication::processEvents();
        {
            TWindowWork work(Board(), *form->Status().DrawGrid->QTableView::model());
            form->FileCommands().LoadGame(file);
            // A few times for the whole load, where once a move would be over a hundred.
            EXPECT_LE(work.BoardPaints, 2);
            EXPECT_LE(work.MovesListChanges, 8);
        }
        ASSERT_EQ(form->Model().Record().EndPly, int(moves.size()));
        // Each comment on the ply it follows, and none on the others.
        EXPECT_EQ(form->Model().Record().GameComment, comments.at(-1));
        for (int i = 0; i < int(moves.size()); ++i) {
            const auto it = comments.find(i);
            EXPECT_EQ(
                form->Model().Record().EntryOfPly(form->Model().Record().FirstPly + i)->Comment,
                it == comments.end() ? "" : it->second)
                << "ply " << i;
        }
        EXPECT_TRUE(ShowsReplayedPosition());
        if (loading.openToEnd) {
            // The comment before the first move and three others on rows of their own, and
            // the reply to the first commented move on a row of its own.
            EXPECT_EQ(form->Status().DrawGrid->RowCount(), int(moves.size()) / 2 + 1 + 5);
        }
        // The list and the board go on from there as after any other way to the end.
        QTest::keyClick(form.get(), Qt::Key_End);
        QTest::keyClick(form.get(), Qt::Key_Left);
        EXPECT_TRUE(ShowsReplayedPosition()) << "one move back";
        EXPECT_EQ(FirstError(), "");
    }
}

// Shows every box and checks, as it appears, the board behind it.
class TBoardAtBox : public ScriptedMessageBoxes {
public:
    explicit TBoardAtBox(std::function<void()> look) : look(std::move(look)) {}
    int Show(const MessageBoxRequest& request) override {
        look();
        return ScriptedMessageBoxes::Show(request);
    }

private:
    std::function<void()> look;
};

TEST_F(QuietLoad, ABoxRaisedMidwayShowsTheBoardOfItsMove) {
    struct TCase {
        const char* name;
        std::vector<std::string> moves; // as far as the box
        const char* rest;               // the file's text after them
    } const cases[] = {
        {"a mate ends the game", {"f3", "e5", "g4", "Qh4#"}, "*\n"},
        {"a move that cannot be read", {"e4", "Nf6", "Nc3", "Nc6"}, "3. Zz9 Nf3 *\n"},
        {"a word that is no move", {"e4", "Nf6", "Nc3"}, "@@ Nc6 *\n"},
    };
    SettingsRecord.OpenToEnd = true;
    SettingsRecord.FastOpen = true;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        replayed = Replay("", c.moves);
        std::string text = PgnOf(c.moves);
        text = text.substr(0, text.size() - 2) + c.rest;
        const std::string file = WriteFile("quietbox.pgn", text);
        OpenWith({});
        form->show();
        int looked = 0;
        TBoardAtBox seen([&] {
            ++looked;
            EXPECT_EQ(form->Model().Record().CurrentPly,
                      form->Model().Record().FirstPly - 1 + int(c.moves.size()));
            EXPECT_TRUE(ShowsReplayedPosition()) << "behind the box";
        });
        ScopedMessageBoxBackend guard(seen);
        form->FileCommands().LoadGame(file);
        EXPECT_GE(looked, 1);
    }
}

} // namespace
} // namespace velmor
