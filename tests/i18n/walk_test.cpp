// Every text of the main window and its dialogs in each shipped language: in German and French
// nothing the English file translates is left in English, and in English every text a person
// reads comes from the English file, so the first check misses nothing.
#include "dialogs/promotedlg.h"
#include "dialogs/selectdlg.h"
#include "help/helpwindow.h"
#include "tests/i18n/widgettexts.h"
#include "tests/window/fixture.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QRegularExpression>

#include <map>

namespace velmor {
namespace {

using testing::ShownText;

// Words that are the same in the language as in English.
const std::map<std::string, QStringList> SameWords = {
    {"German",
     {"OK", "en passant", "Engines", "Code", "Name", "Notation", "Text", "Normal", "Information",
      "ECO"}},
    {"French",
     {"OK", "en passant", "Options", "Variation", "Notation", "Position", "Analyse", "Arguments",
      "Suggestions", "Code", "Expert", "Promotion", "Information", "Normal", "ECO", "Date"}},
};

class LanguageWalk : public ControlTest {
protected:
    // The texts of the main window and of every dialog its commands open, in one language.
    std::vector<ShownText> WalkAll(const std::string& language) {
        SettingsRecord.Language = language;
        std::vector<ShownText> texts;
        TFormStart start;
        start.UseSettingsFile = false;
        start.RandomSeed = 7;
        form = std::make_unique<TChessForm>(start);
        form->ModalDialogRunner = [&texts](QDialog& dialog) {
            for (ShownText& text : testing::ShownTexts(&dialog)) texts.push_back(std::move(text));
            return int(QDialog::Rejected);
        };
        for (ShownText& text : testing::ShownTexts(form.get())) texts.push_back(std::move(text));
        form->FileCommands().GameInfo();
        form->SetBoardState1Click();
        form->EnterMove1Click();
        form->EnterPosition1Click();
        form->Opening1Click();
        form->Engines1Click();
        form->TipoftheDay1Click();
        form->HelpCommands().About();
        form->Options1Click();
        form->HelpCommands().Contents();
        for (QWidget* help : form->findChildren<THelpWindow*>())
            for (ShownText& text : testing::ShownTexts(help)) texts.push_back(std::move(text));
        // The game list and the promotion choice open only for a library file or a pawn
        // reaching the last rank; they are made here as those commands make them.
        for (QDialog* dialog : {static_cast<QDialog*>(new TSelectDlg(form.get())),
                                static_cast<QDialog*>(new TPromoteDlg(form.get()))})
            for (ShownText& text : testing::ShownTexts(dialog)) texts.push_back(std::move(text));
        form.reset();
        return texts;
    }
};

// Components that show a value (a font's name and sample, an example of the input) rather
// than a caption.
const QStringList ValueComponents = {"OptionsDlg.FontLabel",   "OptionsDlg.FixedLabel",
                                     "OptionsDlg.PrintLabel",  "OptionsDlg.FigureLabel",
                                     "EnginesDlg.OptionsEdit", "AboutBox.ProgramLabel"};

// Whether the text is one a person reads as words of the program: not a value, a number with
// its unit, a name of the program or a symbol.
bool IsWords(const ShownText& shown, const QString& plain) {
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{2,}"));
    return letters.match(plain).hasMatch() && !plain.front().isDigit() &&
           !ValueComponents.contains(QString::fromStdString(shown.Path)) &&
           plain != QStringLiteral("Velmor 32");
}

// Whether the English file gives the text: a caption, a message, or messages with their
// placeholders filled and joined by " - " as the status lines join them.
bool FromEnglishFile(const QString& plain, const std::set<QString>& english,
                     const std::vector<QRegularExpression>& patterns) {
    if (english.count(plain)) return true;
    for (const QString& part : plain.split(QStringLiteral(" - "))) {
        if (english.count(part)) continue;
        const bool matched = std::any_of(patterns.begin(), patterns.end(),
                                         [&](const auto& p) { return p.match(part).hasMatch(); });
        if (!matched) return false;
    }
    return true;
}

std::vector<QRegularExpression> MessagePatterns(const std::set<QString>& english) {
    std::vector<QRegularExpression> patterns;
    for (const QString& text : english) {
        if (!text.contains(QLatin1Char('%'))) continue;
        QString pattern = QRegularExpression::escape(text);
        pattern.replace(QStringLiteral("\\%s"), QStringLiteral(".*"));
        pattern.replace(QStringLiteral("\\%d"), QStringLiteral("-?[0-9]+"));
        patterns.emplace_back(QStringLiteral("^") + pattern + QStringLiteral("$"),
                              QRegularExpression::DotMatchesEverythingOption);
    }
    return patterns;
}

TEST_F(LanguageWalk, EveryEnglishTextComesFromTheEnglishFile) {
    const auto english = testing::EnglishTexts(LanguageFilePath("English"));
    ASSERT_FALSE(english.empty());
    const auto patterns = MessagePatterns(english);
    std::vector<std::string> missing;
    for (const ShownText& shown : WalkAll("English")) {
        const QString plain = testing::PlainCaption(shown.Text);
        if (IsWords(shown, plain) && !FromEnglishFile(plain, english, patterns))
            missing.push_back(shown.Path + "=" + shown.Text.toStdString());
    }
    std::sort(missing.begin(), missing.end());
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    std::string list;
    for (const std::string& line : missing) list += line + "\n";
    EXPECT_TRUE(missing.empty()) << list;
}

TEST_F(LanguageWalk, NothingTranslatedStaysEnglish) {
    const auto english = testing::EnglishTexts(LanguageFilePath("English"));
    ASSERT_FALSE(english.empty());
    for (const std::string language : {"German", "French"}) {
        std::vector<std::string> left;
        for (const ShownText& shown : WalkAll(language)) {
            const QString plain = testing::PlainCaption(shown.Text);
            if (english.count(plain) && !SameWords.at(language).contains(plain))
                left.push_back(shown.Path + "=" + shown.Text.toStdString());
        }
        std::sort(left.begin(), left.end());
        left.erase(std::unique(left.begin(), left.end()), left.end());
        std::string list;
        for (const std::string& line : left) list += line + "\n";
        EXPECT_TRUE(left.empty()) << language << ":\n" << list;
    }
}

// The texts of the main window alone, as one list to compare.
std::vector<std::string> WindowTexts(TChessForm& form) {
    // Pieces of the board laid out before are gone once the event loop has run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<std::string> texts;
    for (const ShownText& shown : testing::ShownTexts(&form))
        texts.push_back(shown.Path + "=" + shown.Text.toStdString());
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Choosing a language in Options re-captions the window at once, and choosing English again
// brings back every English caption, with no restart.
TEST_F(LanguageWalk, SwitchingLanguageBackAndForthRecaptionsEverything) {
    SettingsRecord.Language = "English";
    Open();
    const std::vector<std::string> english = WindowTexts(*form);
    for (const std::string language : {"French", "German"}) {
        SettingsRecord.Language = language;
        form->EffectOptions();
        const std::vector<std::string> other = WindowTexts(*form);
        EXPECT_NE(other, english) << language;
        EXPECT_EQ(form->findChild<QMenu*>("FileMenu1")->title(),
                  language == "French" ? "&Fichier" : "&Partie");
        SettingsRecord.Language = "English";
        form->EffectOptions();
        const std::vector<std::string> back = WindowTexts(*form);
        std::vector<std::string> changed;
        std::set_symmetric_difference(back.begin(), back.end(), english.begin(), english.end(),
                                      std::back_inserter(changed));
        std::string list;
        for (const std::string& line : changed) list += line + "\n";
        EXPECT_TRUE(changed.empty()) << "back from " << language << ":\n" << list;
    }
}

// The toolkit's own texts (here the edit boxes' menu) follow the language when its
// translations are installed.
TEST_F(LanguageWalk, TheToolkitsOwnTextsFollowTheLanguage) {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        GTEST_SKIP() << "the toolkit's translations are not installed";
    const auto undo = [] { return QCoreApplication::translate("QLineEdit", "&Undo"); };
    SettingsRecord.Language = "German";
    Open();
    EXPECT_EQ(undo(), "&Rückgängig");
    SettingsRecord.Language = "French";
    form->EffectOptions();
    EXPECT_EQ(undo(), "&Annuler");
    SettingsRecord.Language = "English";
    form->EffectOptions();
    EXPECT_EQ(undo(), "&Undo");
}

} // namespace
} // namespace velmor
