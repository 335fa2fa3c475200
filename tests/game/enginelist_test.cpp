// The engine list in the settings file: what is saved reads back, removed entries leave
// nothing behind, a hostile file is cut down to what can be used, and an entry's texts
// become an argument list and UCI options.
#include "settings/enginelist.h"
#include "settings/ini.h"
#include "settings/settingsfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace velmor {

namespace {

class EngineListTest : public testing::Test {
protected:
    void SetUp() override {
        std::remove(path.c_str());
        ClearIniCache();
        SetSettingsFile(path);
    }
    void TearDown() override {
        SetSettingsFile({});
        std::remove(path.c_str());
    }
    void WriteFile(const std::string& text) {
        std::ofstream(path) << text;
        ClearIniCache();
    }

    std::string path = testing::TempDir() + "velmor-engines-" + std::to_string(getpid()) + ".ini";
};

TEST_F(EngineListTest, SavedEnginesReadBackAndRemovedOnesAreGone) {
    TEngineChoice choice;
    choice.Engines = {{"Stockfish", "/usr/games/stockfish", "", "", "Hash=16; Threads=1"},
                      {"Crafty", "crafty", "bookpath=/tmp \"log off\"", "/tmp", ""}};
    choice.Opponent = "Crafty";
    ASSERT_TRUE(SaveEngineChoice(choice));
    ClearIniCache();
    EXPECT_EQ(LoadEngineChoice(), choice);

    choice.Engines.pop_back();
    choice.Opponent.clear();
    ASSERT_TRUE(SaveEngineChoice(choice));
    ClearIniCache();
    EXPECT_EQ(LoadEngineChoice(), choice);
    EXPECT_EQ(CachedIniFile(path).Get("Engines", "Name2").value_or("?"), "");
}

TEST_F(EngineListTest, AHostileFileGivesOnlyUsableEntries) {
    std::string text = "[Engines]\nOpponent=Ghost\nCount=99999\n"
                       "Name1=NoCommand\nName2=Twice\nCommand2=a\nName3=Twice\nCommand3=b\n";
    for (int i = 4; i <= 40; ++i)
        text += "Name" + std::to_string(i) + "=E" + std::to_string(i) + "\nCommand" +
                std::to_string(i) + "=e\n";
    WriteFile(text);
    const TEngineChoice choice = LoadEngineChoice();
    // Numbers past the most entries are not read; the nameless, commandless and doubled
    // ones are skipped; an opponent not in the list is the built-in engine.
    ASSERT_EQ(choice.Engines.size(), size_t{MaxEngineEntries - 2});
    EXPECT_EQ(choice.Engines[0].Command, "a");
    EXPECT_EQ(choice.Engines.back().Name, "E32");
    EXPECT_EQ(choice.Opponent, "");
}

TEST(EngineEntryTest, ArgumentsAndOptionsAreTakenApart) {
    const struct {
        const char* Arguments;
        std::vector<std::string> List;
    } arguments[] = {
        {"", {"prog"}},
        {"  -a   b ", {"prog", "-a", "b"}},
        {"\"two words\" x\"y z\"", {"prog", "two words", "xy z"}},
        {"\"\"", {"prog", ""}},
        {"\"open", {"prog", "open"}},
    };
    for (const auto& c : arguments)
        EXPECT_EQ(EngineArgumentList({"n", " prog ", c.Arguments, "", ""}), c.List) << c.Arguments;

    using Options = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* Text;
        Options List;
    } options[] = {
        {"Hash=16; Threads = 2", {{"Hash", "16"}, {"Threads", "2"}}},
        {"Skill Level=3;;noequals;=5;UCI_Elo=", {{"Skill Level", "3"}, {"UCI_Elo", ""}}},
        {"", {}},
    };
    for (const auto& c : options)
        EXPECT_EQ(EngineOptionList({"n", "p", "", "", c.Text}), c.List) << c.Text;
}

TEST(EngineEntryTest, OptionValuesWithSemicolonsAndEqualsSignsComeBackAsTheyWere) {
    const std::vector<std::pair<std::string, std::string>> options = {
        {"Book File", "/books/a;b=c.bin"},
        {"Path\\Name", "C:\\x"},
        {"Clear Hash", ""},
        {"Hash", "64"}};
    const std::string text = EngineOptionsText(options);
    EXPECT_EQ(EngineOptionList({"n", "p", "", "", text}), options) << text;
    // A backslash before anything else stays as it was written.
    EXPECT_EQ(EngineOptionList({"n", "p", "", "", "Path=/a\\b; X=1\\"}),
              (std::vector<std::pair<std::string, std::string>>{{"Path", "/a\\b"}, {"X", "1\\"}}));
}

} // namespace

} // namespace velmor
