// Language files: numbered texts, names, notes and the lines of "Objects".
#include "settings/language.h"

#include "settings/messages.h"
#include "settings/objecttexts.h"
#include "tests/settings/settingsfixture.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Checks how translated texts are looked up and how the lines that translate controls are taken
// apart. UseLanguage writes a file into the temporary folder and opens it; the message, section
// and name lookups then read from that file, or give a numbered placeholder when they find no
// text. The object line tests parse plain strings, so they need neither the fixture nor a file.
class Language : public testing::SettingsTest {};

TEST_F(Language, WithoutAFileEveryTextIsItsDefault) {
    OpenLanguageFile("English");
    EXPECT_EQ(MessageText(1016), "Error/Message #1016");
    EXPECT_EQ(SectionText("Program Tips", 3), "Text #3");
    // A piece code is its type plus 8 for Black. Code 9 is therefore Black (message 2001 + 1) and
    // type 1 (message 2003 + 1), which gives 2002 and 2004.
    EXPECT_EQ(ColouredPieceName(8 + 1), "Error/Message #2002 Error/Message #2004");
    ShowError(1016, "pieces3.bmp");
    // Stops the test here if no box was shown, as the lines below index into the list.
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Error/Message #1016");
    EXPECT_EQ(Boxes.Shown[0].Kind, mtError);
    EXPECT_EQ(Boxes.Shown[0].Caption, "Error");
}

TEST_F(Language, NamesAndTextsComeFromTheFile) {
    UseLanguage("[Messages]\n2001=White\n2002=Black\n2003=nothing\n2004=King\n2009=Pawn\n"
                "1017=The file %s does not exist.\n[Game Tips]\n2=Control the centre.\n");
    EXPECT_EQ(ColourName(0), "White");
    EXPECT_EQ(PieceTypeName(0), "nothing");
    EXPECT_EQ(ColouredPieceName(8 + 1), "Black King");
    // Code 6 has no 8 in it, so the colour is message 2001 and the type is message 2003 + 6 =
    // 2009.
    EXPECT_EQ(ColouredPieceName(6), "White Pawn");
    EXPECT_EQ(SectionText("game tips", 2), "Control the centre.");
    EXPECT_EQ(MessageTextFormatted(1017, "a.pgn"), "The file a.pgn does not exist.");
}

TEST_F(Language, LookupsFollowTheFileAsItIsNow) {
    UseLanguage("[Messages]\n1020=Close?\n");
    EXPECT_EQ(MessageText(1020), "Close?");
    // The file is rewritten without being opened again, so the next lookup has to notice the
    // change by itself.
    Folder.Write("Test.lng", "[Messages]\n1020=Really close?\n");
    EXPECT_EQ(MessageText(1020), "Really close?");
    Folder.Write("Test.lng", "[Messages]\n1020=" + std::string(2000, 'x') + "\n");
    // A text of 2000 characters is cut to 1023.
    EXPECT_EQ(MessageText(1020).size(), 1023u);
    CloseLanguageFile();
    // The file still lies on disk, but once closed it is no longer consulted.
    EXPECT_EQ(MessageText(1020), "Error/Message #1020");
}

TEST_F(Language, FileIsFoundIgnoringCaseAndNeverOutsideTheDataFolders) {
    Folder.Write("GERMAN.LNG", "[Messages]\n2001=Weiss\n");
    OpenLanguageFile("German");
    EXPECT_EQ(ColourName(0), "Weiss");
    // This file is really there, so "sub/x" must be refused for the folder in its name and not
    // because nothing was found.
    Folder.Write("sub/x.lng", "");
    for (const char* name : {"../Test", "sub/x", "/etc/passwd", ""}) {
        OpenLanguageFile(name);
        EXPECT_EQ(LanguageFile(), "") << name;
    }
}

TEST_F(Language, NoteListAndNameHelpers) {
    Folder.Write("french.lng", "[Introduction]\nStatus=Bienvenue\n");
    Folder.Write("Test.LNG", "[Messages]\n");
    // Asking for a note both returns it and shows it in an information box. A language without a
    // note shows nothing, which is why the count below stays at 1.
    EXPECT_EQ(LanguageNote("French"), "Bienvenue");
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Kind, mtInformation);
    EXPECT_EQ(LanguageNote("Test"), "");
    EXPECT_EQ(Boxes.Shown.size(), 1u);
    // The names come from french.lng and Test.LNG: the extension matches in either case and the
    // first letter is made a capital.
    EXPECT_EQ(AvailableLanguages(), (std::vector<std::string>{"French", "Test"}));
    // The stem ends at the first dot after the folder, so both ".lng" and ".bak" go.
    EXPECT_EQ(FileNameStem("/usr/share/velmor/english.lng.bak"), "english");
    EXPECT_EQ(CapitalisedName("eNGLISH"), "English");
}

TEST(ObjectLines, KeysValuesAndSkippedLines) {
    struct Case {
        const char* Line;
        const char* Key; // nullptr: skipped
        const char* Value;
    };
    // A line is split at its first equals sign, so "OK=fine" stays whole as a value. Spaces around
    // the key and the value are dropped, and a line with either of them empty is skipped.
    const Case cases[] = {
        {"  ChessForm.FileNew1  =  &New game|Ctrl+N  ", "ChessForm.FileNew1", "&New game|Ctrl+N"},
        {"OptionsDlg.OkBtn=OK=fine", "OptionsDlg.OkBtn", "OK=fine"},
        {"no equals sign here", nullptr, nullptr},
        {"=value without key", nullptr, nullptr},
        {"key without value =   ", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const auto line = ParseObjectLine(c.Line);
        if (c.Key == nullptr) {
            EXPECT_FALSE(line) << c.Line;
        } else {
            ASSERT_TRUE(line) << c.Line;
            EXPECT_EQ(line->Key, c.Key);
            EXPECT_EQ(line->Value, c.Value);
        }
    }
    EXPECT_EQ(ParseObjectLine("k=" + std::string(300, 'v'))->Value.size(), 255u);
    EXPECT_EQ(SplitObjectKey("OptionsDlg. LimitTypeGroup"),
              (std::vector<std::string>{"OptionsDlg", "LimitTypeGroup"}));
}

TEST(ObjectLines, ValuePartsTakeTheRestWhole) {
    ValueParts pair("&Open|  Ctrl+O|extra");
    EXPECT_EQ(pair.Next(), "&Open");
    ASSERT_TRUE(pair.HasMore());
    // Next would stop at the following bar; Rest takes all that remains, bars included, drops the
    // leading spaces and leaves nothing behind.
    EXPECT_EQ(pair.Rest(), "Ctrl+O|extra");
    EXPECT_FALSE(pair.HasMore());

    ValueParts list("Caption| One|Two");
    EXPECT_EQ(list.Next(), "Caption");
    EXPECT_EQ(list.Next(), "One");
    EXPECT_EQ(list.Next(), "Two");
    EXPECT_FALSE(list.HasMore());

    ValueParts single("  Only");
    EXPECT_EQ(single.Next(), "Only");
    EXPECT_FALSE(single.HasMore());
}

} // namespace
} // namespace velmor
