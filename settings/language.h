// Language files: the numbered texts, colour and piece names, tips and captions of one
// language, looked up by number or key in the file of the language opened.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmor {

// Longest texts taken from a language file, in characters.
constexpr size_t MaxMessageTextLength = 1023;
constexpr size_t MaxSectionTextLength = 1023;
constexpr size_t MaxObjectValueLength = 255;

// Opens the file of a language (the name followed by ".lng", found in the program folder or
// the installed data folder); callers pass the Language setting of their record. Only the
// path is kept: every lookup follows the file as it is now. A name with a folder part names
// no file.
void OpenLanguageFile(const std::string& language);
void CloseLanguageFile();
// The path of the open language file; empty when none is open.
const std::string& LanguageFile();
// The path of a language's file, empty for a name that cannot be a file name.
std::string LanguageFilePath(const std::string& language);

// Key `number` of "Messages"; when missing, "Error/Message #" and the number.
std::string MessageText(int number);
// Key `number` of "Messages"; when missing, the text given (the program's own English).
std::string MessageTextOr(int number, const std::string& fallback);
// Key `number` of the section; when missing, "Text #" and the number.
std::string SectionText(const std::string& section, int number);
// 2001 White, 2002 Black.
std::string ColourName(int side);
// 2003 no piece, 2004 king .. 2009 pawn.
std::string PieceTypeName(int type);
// Colour from bit 3 of the code, type from bits 0-2: "White King".
std::string ColouredPieceName(int code);

// A key of "Objects", or the default when it is missing; at most 255 characters.
std::string LanguageObjectText(const std::string& key, const std::string& defaultValue);
// The lines of "Objects"; empty when there is no such section.
std::vector<std::string> LanguageObjectLines();

// The "Introduction" note ("Status" key) of a language's file; when not empty it is shown in
// an information box. Returns the note.
std::string LanguageNote(const std::string& language);
// A file name without its folder and without everything from its first ".".
std::string FileNameStem(const std::string& fileName);
// All lower case, then the first letter upper case.
std::string CapitalisedName(const std::string& name);
// The language of the user's locale, for a first start: the first of LC_ALL, LC_MESSAGES
// and LANG that is set names a locale ("de_DE.UTF-8"); its language code ("de") is looked up
// in the "Locale" key of each available language's "Introduction" (codes separated by ",").
// Empty when none is set, the locale is "C" or "POSIX", or no file has its code.
std::string LocaleLanguage();

// The first locale code of the open language file ("de"); empty when it names none.
std::string LanguageLocaleCode();

// The languages whose files are in the program folder or the installed data folder, as
// capitalised names, sorted, each once.
std::vector<std::string> AvailableLanguages();

} // namespace velmor
