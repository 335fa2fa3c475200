// The texts a person reads on a window and its dialogs, each with the dotted path of the
// component that shows it, gathered by walking the widgets.
#pragma once

#include <QObject>
#include <QString>

#include <set>
#include <string>
#include <vector>

namespace velmor::testing {

struct ShownText {
    std::string Path;
    QString Text;
};

// Every caption, title, hint, tab, header section, menu title and menu item of the window and
// everything inside it.
std::vector<ShownText> ShownTexts(QObject* window);

// A caption as a person reads it: without the mnemonic "&", the "..." of a command that opens
// a dialog, a trailing ":" and surrounding blanks.
QString PlainCaption(const QString& text);

// The captions the English file gives to components, and its messages, as plain captions.
std::set<QString> EnglishTexts(const std::string& englishFile);

} // namespace velmor::testing
