// The game text: flowed words and wrapped chunks, key and tag lines, reading files in
// their encodings, and saving without losing what was there.
#include "gamefiles_helpers.h"

#include "platform/files.h"
#include "platform/messagebox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace velmor {
namespace {

// Checks the text layer under the game formats, first in memory and then against real files. In
// memory, BeginWrite opens an empty text, the Write methods add to it, and Written joins its lines
// for comparison; the key and tag readers are tried on single lines without any text. The file
// tests write raw bytes into a folder of their own, then go through OpenRead, ReadLine and
// EndWrite. An open text keeps its lines and its place between calls, so the order of opening,
// reading and closing matters.
TEST(GameText, WordsFlowIntoLinesOfAtMost79) {
    GameText text;
    text.BeginWrite("x");
    // 39 + blank + 39 = 79 fits; one more character does not.
    text.WriteWord(std::string(39, 'a'));
    text.WriteWord(std::string(39, 'b'));
    text.WriteWord("c");
    // A word longer than the line is not cut: it gets a line to itself, and the next word starts a
    // new one.
    text.WriteWord(std::string(100, 'd'));
    text.WriteWord("e");
    // This first ends the flowed line holding "e" and then adds an empty line, hence the two line
    // ends at the close.
    text.WriteLine("");
    EXPECT_EQ(Written(text), std::string(39, 'a') + " " + std::string(39, 'b') + "\nc\n" +
                                 std::string(100, 'd') + "\ne\n\n");
}

TEST(GameText, WrapTextCutsAtTheLastBlankWithinTheWidth) {
    struct Case {
        std::string Text;
        size_t Width;
        std::vector<std::string> Chunks;
    };
    const Case cases[] = {
        {"short enough", 20, {"short enough"}},    {"aaa bbb ccc", 7, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 3, {"aaa", "bbb", "ccc"}}, {"aaaaaaaaaa bb", 4, {"aaaaaaaaaa", "bb"}},
        {"aaa   bbb", 4, {"aaa", "bbb"}},          {"unbroken", 3, {"unbroken"}},
    };
    for (const Case& c : cases) {
        // WrapText takes its chunk off the front of rest, along with the blanks at the cut, so
        // rest must shrink on every call or the loop below would not end. With "aaa bbb ccc" at 7,
        // the first call returns the seven characters "aaa bbb" and leaves "ccc". A word wider
        // than the width is returned whole.
        std::string_view rest = c.Text;
        std::vector<std::string> chunks;
        while (!rest.empty()) chunks.emplace_back(WrapText(rest, c.Width));
        EXPECT_EQ(chunks, c.Chunks) << c.Text << " at " << c.Width;
    }
}

TEST(GameText, CommentLinesAreChunksOf71) {
    GameText text;
    text.BeginWrite("x");
    const std::string word(30, 'w');
    // Two words make 30 + 1 + 30 = 61 characters, and a third would make 92, past the 71. The
    // second line is indented by eight blanks, the length of "COMMENT " with its blank.
    text.WriteCommentLines(word + " " + word + " " + word);
    EXPECT_EQ(Written(text), "COMMENT " + word + " " + word + "\n        " + word + "\n");
}

TEST(GameText, KeyAndTagLines) {
    GameText text;
    text.BeginWrite("x");
    // A key with an empty value writes no line at all, while an empty tag takes its default and is
    // left out only when that is empty too.
    text.WriteKey("Event", "");
    text.WriteKey("Site", "Home");
    text.WriteKeyInt("Count", -3);
    text.WriteKeyFloat("Time", 0.25);
    text.WriteKeyBool("Rotated", false);
    // The lowest byte holds the first number written: 128, then 64, then 255.
    text.WriteKeyColor("Colour", 128 | (64 << 8) | (255 << 16));
    text.WriteTag("Event", "", "?");
    text.WriteTag("ECO", "", "");
    text.WriteTag("White", "Ames", "?");
    EXPECT_EQ(Written(text), "Site: Home\nCount: -3\nTime: 0.25\nRotated: N\nColour: 128,64,255\n"
                             "[Event \"?\"]\n[White \"Ames\"]\n");
}

TEST(GameText, KeyReaders) {
    std::string name;
    // The readers return whether the key matched, not whether the value was usable. Case is
    // ignored, but the colon and the whole name are required.
    EXPECT_TRUE(ReadKey("EVENT:", "Event", "Open", name));
    EXPECT_EQ(name, "Open");
    EXPECT_FALSE(ReadKey("Event", "Event", "x", name));
    EXPECT_FALSE(ReadKey("Events:", "Event", "x", name));
    char letter = 'x';
    EXPECT_TRUE(ReadKeyLetter("K:", "K", "", letter));
    EXPECT_EQ(letter, ' ');
    double clock = 5;
    // A number that cannot be read sets the clock to 0, unlike ReadKeyInt below, which keeps the
    // old value.
    EXPECT_TRUE(ReadKeyFloat("T:", "T", "0,5", clock));
    EXPECT_EQ(clock, 0);
    EXPECT_TRUE(ReadKeyFloat("T:", "T", "1.25e-3", clock));
    EXPECT_DOUBLE_EQ(clock, 1.25e-3);
    int32_t number = 7;
    EXPECT_TRUE(ReadKeyInt("N:", "N", "many", number));
    EXPECT_EQ(number, 7);
    EXPECT_TRUE(ReadKeyInt("N:", "N", "12", number));
    EXPECT_EQ(number, 12);
    bool flag = true;
    // The whole word "yes" does not count as true, and it overwrites the flag with false.
    EXPECT_TRUE(ReadKeyBool("B:", "B", "yes", flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(ReadKeyBool("B:", "B", "y", flag));
    EXPECT_TRUE(flag);
    uint32_t colour = 1;
    EXPECT_TRUE(ReadKeyColor("C:", "C", "300,x,2", colour));
    // 300 keeps only its low byte, 300 - 256 = 44, and the part that is no number becomes 0.
    EXPECT_EQ(colour, 44u | (0u << 8) | (2u << 16));
}

TEST(GameText, TagLines) {
    EXPECT_TRUE(IsTagLine("[event \"x\"]", "Event"));
    EXPECT_FALSE(IsTagLine("[EventDate \"x\"]", "Event"));
    EXPECT_FALSE(IsTagLine("[Event \"x\"", "Event"));
    EXPECT_EQ(TagValue("[White \"  Ames, Rita \"]"), "Ames, Rita");
    // The value ends at the next quote even after a backslash, which stays in the value.
    EXPECT_EQ(TagValue("[White \"say \\\"hi\\\"\"]"), "say \\");
    EXPECT_EQ(TagValue("[White \"open]"), "");
    EXPECT_EQ(TagName("[  Site \"x\"]"), "Site");
}

// Gives each test a fresh folder and removes it afterwards. The process id in the name keeps test
// programs running at the same time apart.
class GameTextFile : public ::testing::Test {
protected:
    void SetUp() override {
        Folder = std::filesystem::temp_directory_path() /
                 ("velmor_gametext_" + std::to_string(::getpid()));
        std::filesystem::create_directories(Folder);
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }
    std::string PathOf(const std::string& name) const { return (Folder / name).string(); }
    std::filesystem::path Folder;
};

TEST_F(GameTextFile, ReadsLineEndsAndEncodings) {
    const std::string path = PathOf("mixed.txt");
    // A byte-order mark, CR LF, a lone CR, Windows-1252 bytes (not UTF-8).
    ASSERT_TRUE(WriteFileAtomically(path, "\xEF\xBB\xBFone\r\ntwo\rthree\n\nfour"));
    GameText text;
    ASSERT_TRUE(text.OpenRead(path));
    std::vector<std::string> lines;
    while (!text.AtEnd()) lines.emplace_back(text.ReadLine());
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "", "four"}));
    // Reading past the end gives an empty line, so AtEnd is what tells it from a real one. An
    // index out of range is pulled back to the first line or to the end.
    EXPECT_EQ(text.ReadLine(), "");
    text.SetLineIndex(-5);
    EXPECT_EQ(text.LineIndex(), 0u);
    text.SetLineIndex(99);
    EXPECT_TRUE(text.AtEnd());

    ASSERT_TRUE(WriteFileAtomically(path, "caf\xE9 \x80"));
    GameText latin;
    ASSERT_TRUE(latin.OpenRead(path));
    // The byte E9 followed by a blank is not valid UTF-8, so the file is taken as Windows-1252 and
    // converted: E9 becomes an accented e and 80 the euro sign.
    EXPECT_EQ(latin.ReadLine(), "caf\xC3\xA9 \xE2\x82\xAC");
}

TEST_F(GameTextFile, KeptLibraryIsNotReadAgain) {
    const std::string path = PathOf("library.pgn");
    ASSERT_TRUE(WriteFileAtomically(path, "first\n"));
    GameText text;
    ASSERT_TRUE(text.OpenRead(path));
    text.ReadLine();
    ASSERT_TRUE(WriteFileAtomically(path, "changed\n"));
    // Opening the path that is already open returns to the first line but keeps the lines in
    // memory; only after CloseText is the changed file seen.
    ASSERT_TRUE(text.OpenRead(path));
    EXPECT_EQ(text.ReadLine(), "first");
    text.CloseText();
    ASSERT_TRUE(text.OpenRead(path));
    EXPECT_EQ(text.ReadLine(), "changed");
}

TEST_F(GameTextFile, MissingFileShows1025AndAppendKeepsOldLines) {
    // Declared before the scope that refers to it, so that it is still alive when the scope ends.
    ScriptedMessageBoxes boxes;
    ScopedMessageBoxBackend scope(boxes);
    GameText text;
    EXPECT_FALSE(text.OpenRead(PathOf("none.pgn")));
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_NE(boxes.Shown[0].Text.find("1025"), std::string::npos);

    const std::string path = PathOf("append.txt");
    ASSERT_TRUE(WriteFileAtomically(path, "old one\nold two\n"));
    ASSERT_TRUE(text.OpenRead(path));
    // There is no BeginWrite here, so the word is added after the lines just read. EndWrite then
    // saves to the path that was opened and leaves the text empty.
    text.WriteWord("new");
    ASSERT_TRUE(text.EndWrite());
    EXPECT_EQ(ReadWhole(path), "old one\nold two\nnew\n");
    EXPECT_EQ(text.LineCount(), 0u);
}

} // namespace
} // namespace velmor
