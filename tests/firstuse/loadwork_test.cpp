// A long game opened in the window: every move still names the opening, from no more of the
// game's text than the openings list can match, so the work per move stays the same however
// long the game grows.
#include "notation/openings.h"
#include "tests/window/fixture.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace velmor {
namespace {

class LoadWorkTest : public ControlTest {};

TEST_F(LoadWorkTest, ALongGameIsClassifiedFromItsOpeningMovesOnly) {
    SettingsRecord.ShowECO = true;
    SettingsRecord.OpenToEnd = true;
    SettingsRecord.FastOpen = true;
    Open();
    // 1. e4 e5 2. Nf3 Nc6, then knights to and fro for 4,000 plies in all.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("velmor-long-" + std::to_string(getpid()) + ".pgn"))
                                 .string();
    {
        std::ofstream file(path);
        file << "[Event \"Long\"]\n\n1. e4 e5 2. Nf3 Nc6\n";
        const char* shuffle[] = {"Ng1", "Nb8", "Nf3", "Nc6"};
        for (int ply = 4; ply < 4000; ++ply)
            file << (ply % 2 == 0 ? std::to_string(ply / 2 + 1) + ". " : "") << shuffle[ply % 4]
                 << (ply % 16 == 15 ? "\n" : " ");
        file << "*\n";
    }
    form->FileCommands().LoadGame(path);
    std::filesystem::remove(path);
    ASSERT_EQ(form->Model().Record().EndPly, 4000);

    // The name is the one the whole game's text gives, and the text looked at stays within
    // one move of the longest line of the list.
    const OpeningsIndex openings(LoadOpeningLines());
    ASSERT_GT(openings.LongestMoves(), 0u);
    const auto whole = ClassifyOpening(openings.Lines(), OpeningGameText(form->Model().Record()));
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(form->Model().Info()[giOpening], whole->Name);
    EXPECT_EQ(form->Model().Info()[giECO], whole->Code);
    EXPECT_LE(OpeningGameText(form->Model().Record(), openings.LongestMoves()).size(),
              openings.LongestMoves() + 6);
}

} // namespace
} // namespace velmor
