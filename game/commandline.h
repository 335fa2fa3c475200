// The program's command line: which arguments are switches and what each one asks for (the
// run mode, the square size, the run-time limit, the variation's ply); everything else is a
// game file to open.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

enum TRunMode : uint8_t { rmNormal = 0, rmVariation = 1, rmScreenSaver = 2, rmSaverSetup = 3 };

// Recognises a command-line switch: the upper-case letter, or 0 for a file name. The
// argument is cut down to the switch's value.
char ParamSwitch(std::string& argument);

// What the arguments ask for, each switch taken in order (a later one wins).
struct TCommandLine {
    TRunMode RunMode = rmNormal;
    // B: the board's square size, over the settings file.
    std::optional<int> SquareSize;
    // T: the run-time limit in minutes.
    std::optional<int> FinishMinutes;
    // V: the ply whose position a variation window shows first.
    int VariationPly = 0;
    // The arguments that are no switch, in order.
    std::vector<std::string> Files;
};

TCommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// The screen saver and its set-up read their own settings file.
constexpr const char* SaverSettingsFile = "ScrnSave.ini";

} // namespace velmor
