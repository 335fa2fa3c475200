// What the window says while the record is walked, and the run-time limit that closes the
// window when nobody answers its boxes.
#include "tests/commands/commandsfixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

namespace velmor {
namespace {

TSentence MaleWords(std::initializer_list<const char*> words) {
    TSentence files;
    for (const char* w : words) files.push_back(std::string("M") + w + ".wav");
    return files;
}

std::vector<TSentence> Sentences(const std::vector<TRecordedSound>& sounds) {
    std::vector<TSentence> said;
    for (const TRecordedSound& sound : sounds)
        if (sound.Call == TSoundCall::Wait) said.push_back(sound.Files);
    return said;
}

TEST_F(CommandsTest, AJumpSaysOnlyThePlyItEndsOnAndEscCutsSpeechShort) {
    SettingsRecord.AudioType = 3;
    SettingsRecord.WhiteVoice = 0;
    SettingsRecord.BlackVoice = 0;
    SettingsRecord.MoveDelay = 0;
    OpenWith();
    form->TwoPlayer1Click();
    for (const char* move : {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"})
        ASSERT_TRUE(form->EnterMove(move)) << move;
    form->HistoryCommands().UndoAll();
    sounds->Sounds.clear();
    form->HistoryCommands().RedoAll();
    ASSERT_EQ(form->Model().Record().CurrentPly, 5);
    EXPECT_EQ(
        Sentences(sounds->Sounds),
        (std::vector<TSentence>{MaleWords({"Black", "Pawn", "On", "a", "7", "To", "a", "6"})}));
    // Back is silent, as a take-back is; one ply forward is said as before.
    sounds->Sounds.clear();
    form->HistoryCommands().Undo();
    EXPECT_TRUE(Sentences(sounds->Sounds).empty());
    form->HistoryCommands().Redo();
    EXPECT_EQ(Sentences(sounds->Sounds).size(), 1u);

    sounds->StillPlaying = true;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &escape);
    EXPECT_FALSE(sounds->Playing());
}

TEST_F(CommandsTest, TheComputerPlayingItselfWaitsForTheSentenceOfItsLastMove) {
    SettingsRecord.AudioType = 3;
    OpenWith();
    form->AutoPlay1Click();
    ASSERT_TRUE(IdleUntil([&] { return form->Model().Record().EndPly >= 1; }));
    // While the first move is still being said the second waits, and then follows.
    sounds->StillPlaying = true;
    EXPECT_FALSE(IdleUntil([&] { return form->Model().Record().EndPly >= 2; }, 2000));
    sounds->StillPlaying = false;
    EXPECT_TRUE(IdleUntil([&] { return form->Model().Record().EndPly >= 2; }));
}

// Boxes as a user away from the machine leaves them: each one waits in its own loop until the
// program takes it away, or, failing that, a long while passes and it counts as answered.
class UnansweredBoxes : public MessageBoxBackend {
public:
    int Show(const MessageBoxRequest& request) override {
        Shown.push_back(request.Text);
        QDialog box;
        box.setModal(true);
        QTimer::singleShot(8000, &box, [this, &box] {
            ++Answered;
            box.accept();
        });
        box.exec();
        return mrOk;
    }
    std::vector<std::string> Shown;
    int Answered = 0;
};

TEST_F(CommandsTest, TheRunTimeLimitClosesTheWindowWhenNobodyAnswersTheWarning) {
    OpenWith();
    form->show();
    UnansweredBoxes away;
    ScopedMessageBoxBackend awayGuard(away);
    form->RunTimeLimit().TickMs = 50;
    form->RunTimeLimit().SetFinishTime(1);
    QElapsedTimer waited;
    waited.start();
    while (form->isVisible() && waited.elapsed() < 15000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(away.Shown, (std::vector<std::string>{MessageText(1021), MessageText(1022)}));
    EXPECT_EQ(away.Answered, 0) << "a box had to be answered before the window closed";
}

} // namespace
} // namespace velmor
