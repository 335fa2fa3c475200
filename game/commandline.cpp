// The switch table of the command line.
#include "game/commandline.h"

#include "platform/text.h"

namespace velmor {

namespace {

// A switch value as a number, or the default when it is none.
int SwitchNumber(const std::string& value, int defaultValue) {
    return ParseNumber<int>(value).value_or(defaultValue);
}

} // namespace

char ParamSwitch(std::string& argument) {
    if (argument.empty()) return 0;
    if (argument.size() == 1) {
        const char c = AsciiUpper(argument[0]);
        if (c == 'A' || c == 'C' || c == 'P' || c == 'S') {
            argument.clear();
            return c;
        }
        return 0;
    }
    // A slash form with a further slash is an absolute path here, not a switch.
    const bool path = argument[0] == '/' && argument.find('/', 1) != std::string::npos;
    if (argument.size() >= 2 && (argument[0] == '/' || argument[0] == '-') && !path) {
        const char c = AsciiUpper(argument[1]);
        argument = argument.substr(2);
        return c;
    }
    return 0;
}

TCommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine line;
    for (std::string argument : arguments) {
        const std::string whole = argument;
        switch (ParamSwitch(argument)) {
        case 0: line.Files.push_back(whole); break;
        case 'B': line.SquareSize = SwitchNumber(argument, 36); break;
        case 'C': line.RunMode = rmSaverSetup; break;
        case 'S': line.RunMode = rmScreenSaver; break;
        case 'T': line.FinishMinutes = SwitchNumber(argument, 60); break;
        case 'V':
            line.RunMode = rmVariation;
            line.VariationPly = SwitchNumber(argument, 0);
            break;
        default: break; // A, P and unknown letters are accepted and ignored
        }
    }
    return line;
}

} // namespace velmor
