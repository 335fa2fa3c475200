// Printing the game as a score sheet: the header with the game information, the moves with
// their comments, the diagram of the position reached, the moves after it and the graph of
// the game's evaluations.
#pragma once

#include "engine/types.h"
#include "notation/gamerecord.h"
#include "settings/settingsrecord.h"

#include <QRect>
#include <string>
#include <utility>
#include <vector>

class QPrinter;

namespace velmor {

// The game-information fields a score sheet prints, by their tag names, in the order they are
// printed; the window passes the fields it has in this order.
extern const char* const PrintedFieldKeys[17];

// What a score sheet is printed from. Fields are (tag name, value) pairs; a field of a tag
// name not among PrintedFieldKeys is printed under its own name.
struct TPrintGame {
    std::string Name; // the game's name text, after the application title in the job title
    std::vector<std::pair<std::string, std::string>> Fields;
    const GameRecord* Record = nullptr;
    TBoardArray StartBoard{};
    TPositionInfo StartInfo{};
};

struct TPrintChoices {
    // The print range "selection": the moves up to the position shown and the diagram only.
    bool SelectionOnly = false;
    int Copies = 1;
};

struct TPrintOutcome {
    // False when the job could not be started or the printer gave up part-way.
    bool Printed = false;
    int Pages = 0; // pages of the last copy
    // The diagram's frame in device pixels and its page (of the last copy); page 0 for none.
    int DiagramPage = 0;
    QRect DiagramFrame;
    // The evaluation graph's likewise; page 0 when the game has no evaluations.
    int GraphPage = 0;
    QRect GraphFrame;
};

// The label of a field: the language file's headings (2301-2309, 2001 and 2002) and their
// combinations, "ECO" for the opening code.
std::string FieldLabel(const std::string& key);

// The job title: the application title, a blank and the game's name.
std::string PrintJobTitle(const std::string& gameName);

// Prints the game on the printer, one copy after the other in one job, each copy starting on
// a page of its own. The job is always ended, whatever happens on the way. The settings
// given decide the fonts, the notation and the diagram.
TPrintOutcome PrintGame(QPrinter& printer, const TPrintGame& game, const TPrintChoices& choices,
                        const TSettingsRecord& settings);

} // namespace velmor
