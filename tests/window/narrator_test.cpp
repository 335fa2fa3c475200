// The narration box on its own: the narration of the game model's position, and a box that
// shows its scroll bar only when the text does not fit.
#include "window/narrator.h"

#include "datafolder.h"
#include "settings/language.h"
#include "speech/recordingsoundbackend.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(Narrator, TheBoxTellsThePositionShownAndScrollsOnlyWhenItMust) {
    // The narration reads in the language of the program's data files.
    UseProgramDataFolder();
    TSettingsRecord settings;
    ResetSettings(settings);
    OpenLanguageFile(settings.Language);
    settings.UseOpeningLib = false;
    TGameModel model{settings};
    model.Start();
    model.SetGameMode(gmSilent);
    ASSERT_EQ(model.EnterMoveText("e4"), TEntryResult::erEntered);
    const TSpokenLog spoken(std::make_unique<TRecordingSoundBackend>());
    for (const int height : {400, 60}) {
        QPlainTextEdit narration;
        QPlainTextEdit layout;
        narration.resize(200, height);
        narration.show();
        TNarrator narrator(model, settings, narration, layout, spoken);
        narrator.Narrate();
        // Black to move after 1. e4: the moves of both sides counted.
        EXPECT_EQ(narration.toPlainText().toStdString(),
                  "Material is level, with 39 points on each side.\n\n"
                  "White has more moves to choose from (30) than Black (20).\n\n"
                  "White controls more squares (19) than Black (16).\n\n"
                  "White controls the centre.\n\n"
                  "White can still castle on either side.\n"
                  "Black can still castle on either side.");
        EXPECT_EQ(layout.toPlainText().toStdString(), "Position: " + model.PositionFEN());
        EXPECT_EQ(narration.verticalScrollBarPolicy(),
                  height > 100 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded)
            << height;
        EXPECT_EQ(narration.textCursor().position(), 0) << "the first lines show";
    }
}

} // namespace
} // namespace velmor
