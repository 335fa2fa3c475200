// velmor-cli: the engine, notation and file code behind a command line.
#include "app/clicommand.h"
#include "platform/childprocess.h"
#include "settings/language.h"
#include "settings/letters.h"
#include "settings/settingsrecord.h"

#include <cstdio>
#include <cstring>

namespace velmor {

namespace {
// Subcommands add themselves to one shared list through CliRegistration objects at namespace
// scope, and main passes the remaining arguments to the first entry whose name matches. The list
// is a function-local static, so it is built on first use, whichever source file registers first
// during static initialisation. Usage goes to stdout when asked for, but to stderr for an unknown
// command, which exits with 2.
std::vector<CliCommand>& Registry() {
    static std::vector<CliCommand> commands;
    return commands;
}

void PrintUsage(FILE* out) {
    std::fprintf(out, "usage: velmor-cli [--language NAME] COMMAND [ARGUMENTS]\n\ncommands:\n");
    for (const CliCommand& command : CliCommands())
        std::fprintf(out, "  %-8s %s\n", command.Name, command.Usage);
    std::fprintf(out, "  %-8s %s\n", "--version", "the program's version");
}
} // namespace

CliRegistration::CliRegistration(CliCommand command) {
    Registry().push_back(command);
}

const std::vector<CliCommand>& CliCommands() {
    return Registry();
}

int CliBadInput(const std::string& message) {
    std::fprintf(stderr, "velmor-cli: %s\n", message.c_str());
    return 2;
}

} // namespace velmor

int main(int argc, char** argv) {
    using namespace velmor;
    // Engines run in groups of their own; a Ctrl-C must still end them with this program.
    EndChildrenOnSignals();
    // Custom letters asked for on the command line go into this record.
    UseLetterSettings(&SettingsRecord);
    // "--language NAME" before the command chooses the language of the messages.
    if (argc >= 3 && std::strcmp(argv[1], "--language") == 0) {
        SettingsRecord.Language = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc < 2) {
        PrintUsage(stdout);
        return 0;
    }
    if (std::strcmp(argv[1], "help") == 0 || std::strcmp(argv[1], "--help") == 0) {
        PrintUsage(stdout);
        return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("velmor-cli %s\n", VELMOR_VERSION);
        return 0;
    }
    // The messages read as the program words them: the language file of the Language
    // setting (English unless chosen above), found beside the program.
    OpenLanguageFile(SettingsRecord.Language);
    for (const CliCommand& command : CliCommands()) {
        if (std::strcmp(command.Name, argv[1]) == 0) {
            std::vector<std::string> args(argv + 2, argv + argc);
            return command.Handler(args);
        }
    }
    PrintUsage(stderr);
    return CliBadInput(std::string("unknown command ") + argv[1]);
}
