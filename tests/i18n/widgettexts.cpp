// Walking a window's widgets for the texts they show.
#include "tests/i18n/widgettexts.h"

#include "settings/ini.h"
#include "settings/objecttexts.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QWidget>

namespace velmor::testing {

namespace {

// The form's name and the nearest named component: the key an "Objects" line would use.
std::string PathOf(QObject* window, QObject* object) {
    QObject* named = object;
    // Climbs the parents until something named turns up. Reaching the window or running out of
    // parents leaves just the form's name as the path.
    while (named != nullptr && named != window && named->objectName().isEmpty())
        named = named->parent();
    std::string path = window->objectName().toStdString();
    if (named != nullptr && named != window) path += "." + named->objectName().toStdString();
    return path;
}

// The plain form only decides whether there is anything to read, so blanks or a lone "..." are
// dropped. The text is stored as shown, with its "&", and callers strip it themselves before
// comparing.
void Add(std::vector<ShownText>& texts, QObject* window, QObject* object, const QString& text) {
    if (!PlainCaption(text).isEmpty()) texts.push_back({PathOf(window, object), text});
}

// Recurses into submenus, so an action at any depth is reported under the window's name and its
// own nearest named component, not under the chain of menus above it.
void AddActions(std::vector<ShownText>& texts, QObject* window, QWidget* widget) {
    for (QAction* action : widget->actions()) {
        if (action->isSeparator()) continue;
        Add(texts, window, action, action->text());
        if (QMenu* sub = action->menu()) AddActions(texts, window, sub);
    }
}

} // namespace

QString PlainCaption(const QString& text) {
    QString plain = text;
    // A doubled "&" stands for a real one, so it is parked as \x01 while the single markers are
    // removed: "&Save && Close..." becomes "Save & Close".
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    plain = plain.trimmed();
    // Each ending is tried once, in this order: "Name:..." loses both and gives "Name", but
    // "Name...:" loses only the colon.
    for (const QString& tail :
         {QStringLiteral("..."), QStringLiteral("\u2026"), QStringLiteral(":")})
        if (plain.endsWith(tail)) plain.chop(tail.size());
    return plain.trimmed();
}

std::vector<ShownText> ShownTexts(QObject* window) {
    std::vector<ShownText> texts;
    // findChildren leaves out the window itself, so it is put in front below when it is a widget.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    if (auto* self = qobject_cast<QWidget*>(window)) {
        widgets.prepend(self);
        Add(texts, window, self, self->windowTitle());
    }
    for (QWidget* widget : widgets) {
        // Another window inside this one (a dialog kept for later) is walked on its own.
        if (widget != window && widget->isWindow() && !qobject_cast<QMenu*>(widget)) continue;
        Add(texts, window, widget, widget->toolTip());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            Add(texts, window, widget, button->text());
        else if (auto* label = qobject_cast<QLabel*>(widget))
            Add(texts, window, widget, label->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            Add(texts, window, widget, group->title());
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            Add(texts, window, widget, edit->placeholderText());
        // Stands outside the chain above, as do the header and menu checks, because these widgets
        // are none of the kinds tested there.
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i) Add(texts, window, widget, tabs->tabText(i));
        if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->model())
            for (int i = 0; i < header->count(); ++i)
                Add(texts, window, widget,
                    header->model()->headerData(i, header->orientation()).toString());
        if (auto* menu = qobject_cast<QMenu*>(widget)) Add(texts, window, widget, menu->title());
    }
    // Starts from the actions added to the window itself and follows their submenus. A text met
    // twice, as a menu's title and as its action, stays in the list twice.
    if (auto* self = qobject_cast<QWidget*>(window)) AddActions(texts, window, self);
    return texts;
}

// Captions and messages go in through PlainCaption, so a shown text has to be reduced the same way
// before it is looked up here. A section that is absent adds nothing.
std::set<QString> EnglishTexts(const std::string& englishFile) {
    std::set<QString> english;
    const IniDocument& file = CachedIniFile(englishFile);
    for (const std::string& text :
         file.SectionLines("Objects").value_or(std::vector<std::string>{})) {
        const auto line = ParseObjectLine(text);
        if (!line) continue;
        // One value can hold several texts, and each becomes an entry of its own.
        ValueParts parts(line->Value);
        while (parts.HasMore()) english.insert(PlainCaption(QString::fromStdString(parts.Next())));
    }
    for (const std::string& text :
         file.SectionLines("Messages").value_or(std::vector<std::string>{})) {
        // Splits at the first "=" only, so a message that contains one keeps it: "12=a=b" gives
        // "a=b".
        const size_t equals = text.find('=');
        if (equals != std::string::npos)
            english.insert(PlainCaption(QString::fromStdString(text.substr(equals + 1))));
    }
    // The board's pieces are named by colour and piece as the program joins them.
    for (int side : {2001, 2002})
        for (int piece = 2004; piece <= 2009; ++piece) {
            const auto colour = file.Get("Messages", std::to_string(side));
            const auto name = file.Get("Messages", std::to_string(piece));
            if (colour && name) english.insert(QString::fromStdString(*colour + " " + *name));
        }
    // A value with no words reduces to an empty string. Left in, it would match blank text and
    // keep the set from being empty, which callers test for to see that the file gave texts.
    english.erase(QString());
    return english;
}

} // namespace velmor::testing
