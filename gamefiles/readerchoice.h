// Which reader opens a game file, decided by its first bytes and then its extension, and
// the one load path that velmor-cli and the tests share with the window.
#pragma once

#include "gamefiles/gameloader.h"
#include "gamefiles/gametext.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

enum TGameReader : uint8_t {
    grSettings,   // ".INI": a settings file, not a game
    grVelmor0,    // byte records, "Borland Pascal Chess saved game"
    grVelmor1,    // byte records, "Vel-Mor!"
    grVelmor3,    // "[Velmor Game]"
    grRapidChess, // "WHITE TO PLAY" / "BLACK TO PLAY"
    grPGN,
    grEPD,
    grFEN,
    grUnknown, // message 1005
};

// The bytes looked at for the announced formats: the first 64 of the file.
constexpr size_t ReaderChoiceBytes = 64;

// How much of a file the choice reads: all of a small file, the start of a large one.
constexpr size_t ReaderChoiceWindow = 4u << 20;

// `bytes` is the file, or its first ReaderChoiceWindow bytes: a file no announced format or
// extension claims is PGN when it holds PGN there.
TGameReader ChooseReader(std::string_view bytes, std::string_view fileName);

// The file's extension with its full stop, upper-cased (".PGN"); empty when it has none.
std::string UpperExtension(std::string_view fileName);

// Picks the item of a select list of two or more items; -1 cancels the load.
using SelectGame = std::function<int(const std::vector<std::string>& items)>;

// How a load ended.
enum TLoadOutcome : uint8_t {
    loLoaded,     // a game was handed to the loader (the reader may have reported errors)
    loNotFound,   // message 1017, or 1085 for a folder, a pipe or a device
    loUnreadable, // message 1025
    loUnknown,    // message 1005
    loSettings,   // a settings file: the window loads it as settings
    loNoGame,     // nothing to select, or the selection was cancelled
    loCancelled,  // the user stopped the reading of a large file
};

// Loads one game of the file into the loader, as the window's Open does, the library held
// by `text` (a text already holding this file is not read again).
TLoadOutcome LoadGameFile(GameText& text, const std::string& fileName, TGameLoader& loader,
                          const SelectGame& select);

} // namespace velmor
