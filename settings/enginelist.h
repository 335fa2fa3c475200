// The engines of other programs the user has installed, and the choice of opponent, as the
// settings file keeps them: the section "[Engines]" with the key "Opponent" (empty for the
// built-in engine) and the list as numbered keys, "Count" entries of "Name1", "Command1",
// "Arguments1", "Folder1" and "Options1" on.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velmor {

// The most entries the list holds; a file may claim more, only these are read.
constexpr int MaxEngineEntries = 32;

struct TEngineEntry {
    std::string Name;
    // The program, and its arguments as one text (blanks part them, double quotes hold a
    // blank inside one).
    std::string Command;
    std::string Arguments;
    // The program's current folder; empty keeps Velmor's.
    std::string Folder;
    // UCI options as "Name=Value" pairs parted by semicolons; a backslash before ";", "="
    // or itself keeps it in a name or a value. An empty value presses a button.
    std::string Options;
    friend bool operator==(const TEngineEntry&, const TEngineEntry&) = default;
};

struct TEngineChoice {
    std::vector<TEngineEntry> Engines;
    // The name of the engine that plays the computer's side; empty for the built-in engine.
    std::string Opponent;
    friend bool operator==(const TEngineChoice&, const TEngineChoice&) = default;
};

// From the settings file; entries without a name or a command are skipped, and an opponent
// that is not in the list is the built-in engine.
TEngineChoice LoadEngineChoice();
// Into the settings file in one write; false when it could not be written.
bool SaveEngineChoice(const TEngineChoice& choice);

// The entry of that name, or nullptr.
const TEngineEntry* FindEngineEntry(const TEngineChoice& choice, const std::string& name);
// The program and its arguments as an argument list.
std::vector<std::string> EngineArgumentList(const TEngineEntry& entry);
// The options as name/value pairs; a pair without "=" or without a name is skipped.
std::vector<std::pair<std::string, std::string>> EngineOptionList(const TEngineEntry& entry);
// The Options text of such pairs, read back by EngineOptionList as they were.
std::string EngineOptionsText(const std::vector<std::pair<std::string, std::string>>& options);

} // namespace velmor
