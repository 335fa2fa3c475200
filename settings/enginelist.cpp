// The engine list and the opponent in the settings file, and the texts of an entry taken
// apart into an argument list and UCI options.
#include "settings/enginelist.h"

#include "platform/text.h"
#include "settings/ini.h"
#include "settings/settingsfile.h"

#include <algorithm>

namespace velmor {

namespace {

// Keeps the engine list as numbered keys in the settings file and turns an entry's texts into what
// starting an engine needs. Loading caps the count, drops incomplete or repeated entries and
// accepts the opponent only if FindEngineEntry finds it among those kept. Saving writes the same
// keys inside one batch. EngineArgumentList and EngineOptionList each walk their text once,
// character by character, and EngineOptionsText puts back the backslashes that EngineOptionList
// takes out.
constexpr const char* Section = "Engines";

// Indexes count from 0 and keys from 1: "Name" with index 0 gives "Name1".
std::string Numbered(const char* key, size_t index) {
    return key + std::to_string(index + 1);
}

} // namespace

TEngineChoice LoadEngineChoice() {
    TEngineChoice choice;
    // A Count of -3 is taken as 0 and one of 500 as 32, so the cast to size_t below never sees a
    // negative number.
    const int count = std::clamp(ReadIniInt(Section, "Count", 0), 0, MaxEngineEntries);
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        TEngineEntry entry;
        entry.Name = ReadIniString(Section, Numbered("Name", i), "");
        entry.Command = ReadIniString(Section, Numbered("Command", i), "");
        entry.Arguments = ReadIniString(Section, Numbered("Arguments", i), "");
        entry.Folder = ReadIniString(Section, Numbered("Folder", i), "");
        entry.Options = ReadIniString(Section, Numbered("Options", i), "");
        // The search covers the entries kept so far, so of two with the same name the first wins.
        // Names must be unique because the opponent is stored by name alone.
        if (entry.Name.empty() || entry.Command.empty() || FindEngineEntry(choice, entry.Name))
            continue;
        choice.Engines.push_back(std::move(entry));
    }
    const std::string opponent = ReadIniString(Section, "Opponent", "");
    if (FindEngineEntry(choice, opponent)) choice.Opponent = opponent;
    return choice;
}

bool SaveEngineChoice(const TEngineChoice& choice) {
    if (SettingsFile().empty()) return false;
    IniWriteBatch batch(SettingsFile());
    // Count and the entries written share this limit, so the file never announces more entries
    // than it holds.
    const size_t count = std::min<size_t>(choice.Engines.size(), MaxEngineEntries);
    // The old count must be read before Count is overwritten just below, or the loop could not
    // tell how many old entries to blank.
    const int before = std::clamp(ReadIniInt(Section, "Count", 0), 0, MaxEngineEntries);
    bool written = WriteIniString(Section, "Opponent", choice.Opponent) &&
                   WriteIniInt(Section, "Count", static_cast<int32_t>(count));
    // Entries past the new end are blanked, so no removed engine lingers in the file.
    for (size_t i = 0; i < std::max<size_t>(count, static_cast<size_t>(before)); ++i) {
        // With 5 entries before and 3 now, indexes 3 and 4 take an empty entry, which blanks Name4
        // to Options5.
        const TEngineEntry entry = i < count ? choice.Engines[i] : TEngineEntry{};
        written = written && WriteIniString(Section, Numbered("Name", i), entry.Name) &&
                  WriteIniString(Section, Numbered("Command", i), entry.Command) &&
                  WriteIniString(Section, Numbered("Arguments", i), entry.Arguments) &&
                  WriteIniString(Section, Numbered("Folder", i), entry.Folder) &&
                  WriteIniString(Section, Numbered("Options", i), entry.Options);
    }
    // Commit stands first so that it runs even after a failed write; the result is then still
    // false.
    return batch.Commit() && written;
}

// Names are compared exactly, case included. The pointer leads into choice.Engines and is valid
// only until that list changes or goes away.
const TEngineEntry* FindEngineEntry(const TEngineChoice& choice, const std::string& name) {
    if (name.empty()) return nullptr;
    for (const TEngineEntry& entry : choice.Engines)
        if (entry.Name == name) return &entry;
    return nullptr;
}

// The program always comes first, even when its text is empty. The arguments -a "b c" give the
// list program, -a, b c. The quotes themselves are dropped, and one left open runs to the end of
// the text.
std::vector<std::string> EngineArgumentList(const TEngineEntry& entry) {
    std::vector<std::string> list{std::string(TrimBlanks(entry.Command))};
    std::string word;
    bool quoted = false;
    bool inWord = false;
    for (char c : entry.Arguments) {
        if (c == '"') {
            quoted = !quoted;
            // A quote starts a word by itself, so "" yields an empty argument instead of nothing.
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) list.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) list.push_back(word);
    return list;
}

// For example, Hash=64;Path=a\;b;=3;Ponder gives Hash with 64 and Path with a;b. The last two are
// dropped, one having no name and the other no "=".
std::vector<std::pair<std::string, std::string>> EngineOptionList(const TEngineEntry& entry) {
    // 1. Pairs part at a semicolon and name from value at the first "=", unless a backslash
    //    holds either (or itself) inside a name or a value.
    std::vector<std::pair<std::string, std::string>> options;
    std::string name, value;
    bool inValue = false, equals = false;
    auto finish = [&] {
        const std::string trimmed(TrimBlanks(name));
        if (equals && !trimmed.empty())
            options.emplace_back(trimmed, std::string(TrimBlanks(value)));
        name.clear();
        value.clear();
        inValue = equals = false;
    };
    const std::string& text = entry.Options;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A backslash before any other character, or at the very end, is ordinary text, so C:\dir
        // needs no doubling.
        const bool escaped = c == '\\' && i + 1 < text.size() &&
                             (text[i + 1] == ';' || text[i + 1] == '=' || text[i + 1] == '\\');
        if (escaped) {
            // Stepping onto the held character here takes it past the separator tests below,
            // straight into the name or value.
            c = text[++i];
        } else if (c == ';') {
            finish();
            continue;
        } else if (c == '=' && !inValue) {
            // Only the first "=" divides: A=b=c has the value b=c.
            inValue = equals = true;
            continue;
        }
        (inValue ? value : name) += c;
    }
    // The last pair has no semicolon after it, so it is closed here.
    finish();
    return options;
}

std::string EngineOptionsText(const std::vector<std::pair<std::string, std::string>>& options) {
    auto escaped = [](const std::string& text) {
        std::string out;
        for (char c : text) {
            if (c == ';' || c == '=' || c == '\\') out += '\\';
            out += c;
        }
        return out;
    };
    std::string text;
    for (const auto& [name, value] : options) {
        if (!text.empty()) text += ';';
        text += escaped(name) + '=' + escaped(value);
    }
    return text;
}

} // namespace velmor
