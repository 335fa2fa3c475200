// Another engine's options: its "option" lines read, the engine asked for them, and the
// values kept for it sent when it starts.
#include "game/engineoptions.h"

#include "game/uciplayer.h"
#include "modelfixture.h"
#include "settings/enginelist.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace velmor {
namespace {

using enum TOptionType;

// Each line is parsed on its own and the whole record compared: name, type, default, bounds,
// choices. Names and choices may hold spaces, so they run on to the next keyword, as in "Very
// Risky".
TEST(OptionLine, EveryTypeAndWhatIsNotAnOption) {
    struct Case {
        const char* Line;
        // Empty when the line must be refused.
        std::optional<TEngineOption> Expected;
    };
    // Defaults are brought into a usable form: 30 with bounds -20 to 20 becomes 20, a spin without
    // a default takes its minimum, TRUE becomes "true", "<empty>" becomes an empty text, and a
    // carriage return at the end is dropped. A bound that is no number or too large to hold
    // refuses the whole line.
    const Case cases[] = {
        {"option name Hash type spin default 16 min 1 max 33554432",
         TEngineOption{"Hash", otSpin, "16", 1, 33554432, {}}},
        {"option name Skill Level type spin default 30 min -20 max 20",
         TEngineOption{"Skill Level", otSpin, "20", -20, 20, {}}},
        {"option name Contempt type spin min 0 max 100",
         TEngineOption{"Contempt", otSpin, "0", 0, 100, {}}},
        {"option name Ponder type check default false",
         TEngineOption{"Ponder", otCheck, "false", 0, 0, {}}},
        {"option  name  Own Book   type check default TRUE",
         TEngineOption{"Own Book", otCheck, "true", 0, 0, {}}},
        {"option name Style type combo default Normal var Solid var Normal var Very Risky",
         TEngineOption{"Style", otCombo, "Normal", 0, 0, {"Solid", "Normal", "Very Risky"}}},
        {"option name Clear Hash type button", TEngineOption{"Clear Hash", otButton, "", 0, 0, {}}},
        {"option name SyzygyPath type string default <empty>",
         TEngineOption{"SyzygyPath", otString, "", 0, 0, {}}},
        {"option name Book File type string default my book.bin\r",
         TEngineOption{"Book File", otString, "my book.bin", 0, 0, {}}},
        {"option name UCI_Opponent type string",
         TEngineOption{"UCI_Opponent", otString, "", 0, 0, {}}},
        // Not options: other lines, no name, no or an unknown type, a spin without bounds
        // in order, a combo without values.
        {"id name Fake", std::nullopt},
        {"", std::nullopt},
        {"options name X type check", std::nullopt},
        {"option type check default true", std::nullopt},
        {"option name type check", std::nullopt},
        {"option name X", std::nullopt},
        {"option name X type slider default 3", std::nullopt},
        {"option name X type spin default 3", std::nullopt},
        {"option name X type spin default 3 min 5 max 1", std::nullopt},
        {"option name X type spin min a max 9", std::nullopt},
        {"option name X type spin min 1 max 99999999999999999999", std::nullopt},
        {"option name X type combo default A", std::nullopt},
        {"option junk name X type check", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseOptionLine(c.Line), c.Expected) << c.Line;
}

TEST(OptionLine, OnlyValuesAwayFromTheDefaultAreWorthKeeping) {
    const TEngineOption hash{"Hash", otSpin, "16", 1, 1024, {}};
    const TEngineOption ponder{"Ponder", otCheck, "false", 0, 0, {}};
    const TEngineOption book{"Book", otString, "a.bin", 0, 0, {}};
    EXPECT_FALSE(ValueDiffersFromDefault(hash, "16"));
    // Spin values are compared as numbers, so leading zeros make no difference.
    EXPECT_FALSE(ValueDiffersFromDefault(hash, "016"));
    EXPECT_TRUE(ValueDiffersFromDefault(hash, "32"));
    // A check ignores case, since True and true mean the same.
    EXPECT_FALSE(ValueDiffersFromDefault(ponder, "False"));
    EXPECT_TRUE(ValueDiffersFromDefault(ponder, "true"));
    EXPECT_FALSE(ValueDiffersFromDefault(book, "a.bin"));
    // A text is compared exactly, because case can matter in a file name.
    EXPECT_TRUE(ValueDiffersFromDefault(book, "A.bin"));
}

TEST(OptionQuery, TheEngineIsAskedAndAnEngineThatDoesNotAnswerIsTold) {
    // The fake engine takes its behaviour from its first argument. The last argument here is the
    // longest wait, generous for an engine that should answer and short below for one that never
    // will.
    const TOptionQuery offered = QueryEngineOptions({FAKE_UCI_ENGINE, "options"}, "", 5000);
    ASSERT_EQ(offered.Result, TOptionQueryResult::oqAnswered);
    EXPECT_EQ(offered.EngineName, "Fake options");
    // Names and their order are enough here, as the parsing of each field is covered by the table
    // above.
    std::vector<std::string> names;
    for (const TEngineOption& option : offered.Options) names.push_back(option.Name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Hash", "Ponder", "Style", "Clear Hash", "Book File"}))
        << "the broken line is left out";

    // The program runs but says nothing, so the wait runs out. That is told apart from a program
    // that could not be started, as in the next two cases.
    EXPECT_EQ(QueryEngineOptions({FAKE_UCI_ENGINE, "silent"}, "", 300).Result,
              TOptionQueryResult::oqNoAnswer);
    EXPECT_EQ(QueryEngineOptions({"/nonexistent/engine"}, "", 300).Result,
              TOptionQueryResult::oqNotStarted);
    // An empty command names no program, so it counts as not started.
    EXPECT_EQ(QueryEngineOptions({}, "", 300).Result, TOptionQueryResult::oqNotStarted);
}

using StoredOptionsTest = ModelTest;

// Follows kept values the whole way: joined into the entry's one text, taken apart again for the
// setup, and sent by the player to the engine, which logs what it receives.
TEST_F(StoredOptionsTest, TheKeptValuesAreSentWhenTheEngineStarts) {
    // The process id keeps test runs side by side from sharing a log.
    const std::string log = testing::TempDir() + "velmor-options-" + std::to_string(getpid());
    // The arguments are split at spaces, so the engine gets "options" and the log's path as two
    // words.
    TEngineEntry entry{"Fake", FAKE_UCI_ENGINE, "options " + log, "", ""};
    // The book's name holds both separators of the text, ";" and "=", so it arrives whole only if
    // joining and splitting agree on how to escape them.
    entry.Options =
        EngineOptionsText({{"Hash", "64"}, {"Book File", "a;b=c.bin"}, {"Clear Hash", ""}});
    TUciEngineSetup setup;
    setup.Command = EngineArgumentList(entry);
    setup.Options = EngineOptionList(entry);
    model.SetPlayer(Black, std::make_shared<TUciPlayer>(setup));
    ASSERT_TRUE(model.SetGamePlay(plPlayWhite));
    Enter("e4");
    // White's move is the first ply and the engine's reply the second, so the log is read only
    // after the engine has started and played. An error also ends the wait, so a failed start does
    // not use up all the rounds.
    ASSERT_TRUE(
        IdleUntil([&] { return model.Record().EndPly >= 2 || !heard.Errors.empty(); }, 100000));
    std::vector<std::string> sent;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("setoption")) sent.push_back(line);
    // The options go out in the order they were kept. An empty value is sent without the "value"
    // part, which is the form UCI uses for a button.
    EXPECT_EQ(sent, (std::vector<std::string>{"setoption name Hash value 64",
                                              "setoption name Book File value a;b=c.bin",
                                              "setoption name Clear Hash"}));
}

} // namespace
} // namespace velmor
