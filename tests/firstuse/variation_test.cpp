// A variation window opened on a move with a comment shows the comment, not a complaint
// about room for it.
#include "tests/window/fixture.h"

#include <QPlainTextEdit>

namespace velmor {
namespace {

class VariationTest : public ControlTest {
protected:
    // The window the first one's Variation command starts, with the arguments it was given.
    void OpenVariation(const QStringList& arguments) {
        TFormStart start;
        start.UseSettingsFile = false;
        start.RandomSeed = 7;
        for (const QString& argument : arguments) start.Arguments.push_back(argument.toStdString());
        variation = std::make_unique<TChessForm>(start);
        variation->show();
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    void TearDown() override {
        variation.reset();
        ControlTest::TearDown();
    }

    std::unique_ptr<TChessForm> variation;
};

TEST_F(VariationTest, AVariationOnACommentedMoveShowsItsComment) {
    SettingsRecord.SquareSize = 40;
    Open();
    QStringList started;
    form->StartProgram = [&started](const QString&, const QStringList& arguments) {
        started = arguments;
        return true;
    };
    form->show();
    form->TwoPlayer1Click();
    for (const char* move : {"e4", "e5", "Nf3"}) ASSERT_TRUE(form->EnterMove(move));
    form->Status().CommentMemo->setPlainText(QStringLiteral("The main road."));
    form->VariationCommand().Open();
    ASSERT_EQ(started.size(), 2);

    OpenVariation(started);
    ASSERT_EQ(variation->Model().Record().CurrentPly, 2);
    EXPECT_TRUE(boxes.Shown.empty()) << LastBox();
    EXPECT_TRUE(variation->Status().CommentMemo->isVisibleTo(variation.get()));
    EXPECT_EQ(variation->Status().CommentMemo->toPlainText(), "The main road.");
    // The variation's board is smaller only as far as the comment leaves room.
    EXPECT_LE(SettingsRecord.SquareSize, 40);
}

} // namespace
} // namespace velmor
