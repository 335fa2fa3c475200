// The Enter Move dialog keeps the character that opened it: however its edit box gains the
// focus, the next keys follow that character instead of replacing it.
#include "dialogs/entermovedlg.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace velmor {

class EnterMoveFocus : public testing::TestWithParam<Qt::FocusReason> {};

TEST_P(EnterMoveFocus, TheTypedCharacterStaysAndTheCaretFollowsIt) {
    TEnterMoveDlg dialog;
    dialog.SetTyped(QStringLiteral("N"));
    dialog.show();
    // A window manager activates the dialog after Qt has given it a first focus by Tab.
    QFocusEvent focusIn(QEvent::FocusIn, GetParam());
    QCoreApplication::sendEvent(dialog.Edit1, &focusIn);
    EXPECT_FALSE(dialog.Edit1->hasSelectedText());
    EXPECT_EQ(dialog.Edit1->cursorPosition(), 1);
    QTest::keyClicks(dialog.Edit1, QStringLiteral("f3"));
    EXPECT_EQ(dialog.Text(), QStringLiteral("Nf3"));
}

INSTANTIATE_TEST_SUITE_P(Reasons, EnterMoveFocus,
                         testing::Values(Qt::TabFocusReason, Qt::BacktabFocusReason,
                                         Qt::ShortcutFocusReason, Qt::ActiveWindowFocusReason));

} // namespace velmor
