// The program's help: local HTML pages, one per numbered topic, installed with the program
// ("help/NNNN.html" beside the binaries or in the installed data folder), shown in one help
// window with an index of all topics and a search box. Every Help button calls ShowHelpTopic.
#pragma once

#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace velmor {

class THelpWindow;

// Topics shown by the Help menu's own commands.
constexpr int HelpUsingTopic = 1;
constexpr int HelpContentsTopic = 100;
constexpr int BeginnersTopic = 200;
constexpr int RulesTopic = 300;

// The folder holding the help pages, with a trailing slash; empty when none is installed.
std::string HelpFolder();

// One page of the help.
struct THelpTopic {
    int Context = 0;
    QString Title;
    QString File;
};
// Every page installed, by topic number.
std::vector<THelpTopic> HelpTopics();

// The help window of the window that owns `from` (a dialog's own while it is open), made
// on first use. Null `from` gives a window of its own.
THelpWindow& HelpWindowFor(QWidget* from);

// Shows a topic's page; a topic without a page shows the index with a note.
void ShowHelpTopic(int context, QWidget* from);
void ShowHelpIndex(QWidget* from);
// The search box, filled with `key`, filters the index by the pages' words.
void ShowHelpSearch(const QString& key, QWidget* from);

} // namespace velmor
