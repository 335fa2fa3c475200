// The comment memo on its own: a game model and a status column in a plain widget, with a
// stand-in for the window's guard and for what it does when the model moved.
#include "window/commentcommands.h"

#include "datafolder.h"
#include "platform/messagebox.h"
#include "settings/language.h"
#include "settings/messages.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmor {
namespace {

// What the window does with the comments when the model moved: the memo emptied for the next
// ply once the edited comment is stored, and the comment of the ply shown put in it.
class TWindowStandIn : public TGameListener {
public:
    TCommentCommands* Comments = nullptr;

private:
    void EditedCommentStored() override { Comments->EditedCommentStored(); }
    void CurrentPlyChanged() override { Comments->ShowCurrent(); }
};

class CommentCommandsTest : public testing::Test {
protected:
    void SetUp() override {
        UseProgramDataFolder();
        ResetSettings(SettingsRecord);
        OpenLanguageFile(SettingsRecord.Language);
        SettingsRecord.UseOpeningLib = false;
        SettingsRecord.TimeLimitType = 0;
        SettingsRecord.ShowComment = true;
        panel = new TStatusPanel(model.Record(), &window);
        comments = std::make_unique<TCommentCommands>(
            model, SettingsRecord, *panel,
            TCommentWindow{&window,
                           [this](const std::function<void()>& action) {
                               if (!busy) action();
                           },
                           [this] { ++stored; }, [] {}, false});
        comments->Watch(true);
        standIn.Comments = comments.get();
        model.SetListener(&standIn);
        model.Start();
        ASSERT_TRUE(model.SetGamePlay(plTwoPlayer));
        SetRoom(true);
    }

    void TearDown() override {
        model.SetListener(nullptr);
        CloseLanguageFile();
        SetProgramFolderForTesting("");
    }

    // A status column tall enough for the working display under the moves list, or not.
    void SetRoom(bool room) {
        panel->resize(TStatusPanel::TurnWidth + 8, room ? 600 : 120);
        panel->Arrange();
        panel->ResetWorkingPanel();
    }

    void Play(const char* move) { ASSERT_EQ(model.EnterMoveText(move), TEntryResult::erEntered); }

    bool MemoShown() const { return panel->CommentMemo->isVisibleTo(&window); }

    ScriptedMessageBoxes boxes;
    ScopedMessageBoxBackend boxGuard{boxes};
    TGameModel model{SettingsRecord};
    QWidget window;
    TStatusPanel* panel = nullptr;
    std::unique_ptr<TCommentCommands> comments;
    TWindowStandIn standIn;
    bool busy = false;
    int stored = 0;
};

TEST_F(CommentCommandsTest, ACommentTypedLandsOnItsPlyAndIsReadBackAcrossAMove) {
    Play("e4");
    // Typed after 1. e4, the comment is the model's before any command comes.
    panel->CommentMemo->setPlainText(QStringLiteral("Opens the centre"));
    Play("e5");
    const GameRecord& game = model.Record();
    EXPECT_EQ(game.EntryOfPly(0)->Comment, "Opens the centre");
    EXPECT_EQ(game.EntryOfPly(1)->Comment, "");
    EXPECT_EQ(comments->Text(), std::nullopt) << "the memo is empty for the next ply";
    EXPECT_FALSE(MemoShown());
    // Back on 1. e4 the memo reads its comment; added to and stored, the ply keeps the whole.
    ASSERT_TRUE(model.UndoMove());
    EXPECT_EQ(comments->Text(), "Opens the centre");
    EXPECT_TRUE(MemoShown());
    comments->Add("and frees the bishop");
    comments->Store();
    EXPECT_EQ(game.EntryOfPly(0)->Comment, "Opens the centre and frees the bishop");
    EXPECT_EQ(comments->Text(), std::nullopt);
    EXPECT_GE(stored, 1);
    // Forward over a ply without a comment and back: nothing was lost on the way.
    ASSERT_TRUE(model.RedoMove());
    EXPECT_EQ(comments->Text(), std::nullopt);
    EXPECT_FALSE(MemoShown());
    ASSERT_TRUE(model.UndoMove());
    EXPECT_EQ(game.EntryOfPly(0)->Comment, "Opens the centre and frees the bishop");
    EXPECT_EQ(comments->Text(), "Opens the centre and frees the bishop");
    EXPECT_EQ(game.EntryOfPly(1)->Comment, "");
}

TEST_F(CommentCommandsTest, TheCommentCommandOpensTheMemoOrSaysThereIsNoRoom) {
    SettingsRecord.ShowComment = false;
    SetRoom(false);
    comments->Comment();
    EXPECT_TRUE(SettingsRecord.ShowComment);
    EXPECT_FALSE(MemoShown());
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, MessageText(1008));
    SetRoom(true);
    comments->Comment();
    EXPECT_TRUE(MemoShown());
    EXPECT_EQ(boxes.Shown.size(), 1u);
    // Not while another command is at work.
    comments->HideMemo();
    busy = true;
    comments->Comment();
    EXPECT_FALSE(MemoShown());
}

} // namespace
} // namespace velmor
