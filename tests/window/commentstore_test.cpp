// A comment stored by a command stays stored: the memo the command empties hands no empty edit
// to the model for the next move to write over it.
#include "fixture.h"

#include <QPlainTextEdit>

namespace velmor {

class CommentStoreTest : public ControlTest {};

TEST_F(CommentStoreTest, TheGameCommentSurvivesAnAnalysisWithNothingToAnalyse) {
    SettingsRecord.ShowComment = true;
    Open();
    form->TwoPlayer1Click();
    form->Status().CommentMemo->setPlainText(QStringLiteral("A quiet game"));
    // With no moves recorded there is nothing to analyse; the comment was stored all the same.
    form->AnalyseGame1Click();
    EXPECT_EQ(form->Model().Record().GameComment, "A quiet game");
    ASSERT_TRUE(form->EnterMove("e4"));
    EXPECT_EQ(form->Model().Record().GameComment, "A quiet game");
    EXPECT_EQ(form->Model().Record().EntryOfPly(0)->Comment, "");
}

} // namespace velmor
