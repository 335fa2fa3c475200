// The position of a game that ended by a typed resignation or an agreed draw: the pseudo-move
// is no move on the board, so the side to move stays the one that resigned or agreed.
#include "game/modelsaving.h"
#include "modelfixture.h"

namespace velmor {
namespace {

class ResignedPositionTest : public ModelTest {};

TEST_F(ResignedPositionTest, TheFenAfterAResignationKeepsTheSideToMove) {
    const struct {
        const char* Moves[3];
        const char* Fen;
    } cases[] = {
        {{"e4", "resign", nullptr}, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
        {{"e4", "e5", "resign"}, "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fen);
        model.Restart(0);
        model.InitGame(nullptr, nullptr);
        model.SetGamePlay(plTwoPlayer);
        for (const char* move : c.Moves)
            if (move) Enter(move);
        ASSERT_TRUE(model.GameOver());
        EXPECT_EQ(model.PositionFEN(), c.Fen);
        for (const TGameWriter writer : {gwFEN, gwEPD}) {
            GameText text;
            text.BeginWrite("position");
            WriteGame(text, model, writer, {});
            text.FlushLine();
            EXPECT_EQ(text.JoinedText().substr(0, std::string(c.Fen).rfind(" 0 ")),
                      std::string(c.Fen).substr(0, std::string(c.Fen).rfind(" 0 ")));
        }
    }
}

} // namespace
} // namespace velmor
