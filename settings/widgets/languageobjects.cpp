// Re-captioning the windows from the "Objects" section of the language file.
#include "settings/widgets/languageobjects.h"

#include "settings/language.h"
#include "settings/objecttexts.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

#include <deque>

namespace velmor {

namespace {

// The one hook, kept in a function-local static so it exists from the first call on, whichever
// code asks first. It starts empty, so callers test it before calling it.
std::function<void()>& AppliedHook() {
    static std::function<void()> hook;
    return hook;
}

// Reads the bytes as UTF-8, as fromStdString does.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

bool NameMatches(const QObject* object, const std::string& name) {
    return object->objectName().compare(Q(name), Qt::CaseInsensitive) == 0;
}

// The nearest descendant of that name: a form owns all its components, however deeply
// they are nested in panels.
QObject* FindDescendant(QObject* parent, const std::string& name) {
    // A breadth-first search: children queue up behind all objects of the level above, so a match
    // directly under the parent wins over one of the same name inside a nested panel. Among equals
    // on one level the earlier in child order wins.
    std::deque<QObject*> pending(parent->children().begin(), parent->children().end());
    while (!pending.empty()) {
        QObject* object = pending.front();
        pending.pop_front();
        if (NameMatches(object, name)) return object;
        for (QObject* child : object->children()) pending.push_back(child);
    }
    return nullptr;
}

// Direct children only, in child order, so the buttons of a group box nested inside this one are
// not counted as its items.
QList<QRadioButton*> RadioItems(QGroupBox* group) {
    return group->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

// An object of no listed kind, such as a plain widget inside a window, keeps what it shows.
void SetObjectCaption(QObject* object, const QString& caption) {
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        button->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(object))
        label->setText(caption);
    else if (auto* group = qobject_cast<QGroupBox*>(object))
        group->setTitle(caption);
    else if (auto* widget = qobject_cast<QWidget*>(object); widget != nullptr && widget->isWindow())
        widget->setWindowTitle(caption);
}

// The first part picks a form, and each further part is searched below the object found so far.
// Levels may be left out: "Main.Panel.Ok" and "Main.Ok" can both reach an Ok inside Panel. The
// search never backs up: if the first form of that name lacks the next part, the result is nullptr
// even if a second form has it.
QObject* FindLanguageObject(const QList<QObject*>& forms, const std::string& key) {
    QObject* current = nullptr;
    for (const std::string& part : SplitObjectKey(key)) {
        QObject* found = nullptr;
        if (current == nullptr) {
            for (QObject* form : forms)
                if (form != nullptr && NameMatches(form, part)) {
                    found = form;
                    break;
                }
        } else {
            found = FindDescendant(current, part);
        }
        if (found == nullptr) return nullptr;
        current = found;
    }
    return current;
}

void ApplyObjectValue(QObject* object, const std::string& value) {
    // The parts are consumed from the front, so the order of the Next and Rest calls below decides
    // which text goes where.
    ValueParts parts(value);
    // Tested in this order: page control, header, menu item, radio group, speed button, any
    // other control.
    if (auto* tabs = qobject_cast<QTabWidget*>(object)) {
        // Surplus parts are ignored and surplus tabs keep their text: two parts for three tabs
        // change tabs 0 and 1 only.
        for (int page = 0; page < tabs->count() && parts.HasMore(); ++page)
            tabs->setTabText(page, Q(parts.Next()));
    } else if (auto* header = qobject_cast<QHeaderView*>(object)) {
        QAbstractItemModel* model = header->model();
        // A header without a model counts as empty, so the loop never touches the null pointer.
        const int count = model != nullptr ? header->count() : 0;
        for (int section = 0; section < count && parts.HasMore(); ++section)
            model->setHeaderData(section, header->orientation(), Q(parts.Next()));
    } else if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(Q(parts.Next()));
        // A value with a caption alone removes the shortcut the item had.
        action->setShortcut(
            parts.HasMore() ? QKeySequence::fromString(Q(parts.Rest()), QKeySequence::PortableText)
                            : QKeySequence());
    } else if (auto* menu = qobject_cast<QMenu*>(object)) {
        menu->setTitle(Q(parts.Next()));
    } else if (auto* group = qobject_cast<QGroupBox*>(object);
               group != nullptr && !RadioItems(group).isEmpty()) {
        group->setTitle(Q(parts.Next()));
        for (QRadioButton* item : RadioItems(group)) {
            if (!parts.HasMore()) break;
            item->setText(Q(parts.Next()));
        }
    } else if (auto* tool = qobject_cast<QToolButton*>(object)) {
        // Must come before the general case, since a QToolButton is also a QAbstractButton and
        // would get the text as its caption.
        tool->setToolTip(Q(parts.Rest()));
    } else {
        // Group boxes without radio buttons also end here. A value without a hint clears the old
        // tooltip.
        SetObjectCaption(object, Q(parts.Next()));
        const QString hint = parts.HasMore() ? Q(parts.Rest()) : QString();
        if (auto* widget = qobject_cast<QWidget*>(object)) widget->setToolTip(hint);
    }
}

void ApplyLanguageObjects(const QList<QObject*>& forms) {
    // 1. Every line of "Objects" as it stands in the file now.
    for (const std::string& text : LanguageObjectLines()) {
        // 2. Lines without "=", or without a key or a value, are skipped.
        const auto line = ParseObjectLine(text);
        if (!line) continue;
        // 3. The component the path names; a path naming nothing is skipped.
        QObject* object = FindLanguageObject(forms, line->Key);
        // 4. The value by the kind of component.
        if (object != nullptr) ApplyObjectValue(object, line->Value);
    }
    // Runs once after the last line, even if no line matched a component.
    if (AppliedHook()) AppliedHook()();
}

void ApplyLanguageObjects() {
    QList<QObject*> forms;
    for (QWidget* widget : QApplication::topLevelWidgets()) forms.append(widget);
    ApplyLanguageObjects(forms);
}

// Replaces the earlier hook; an empty function turns the call off.
void SetLanguageObjectsAppliedHook(std::function<void()> hook) {
    AppliedHook() = std::move(hook);
}

} // namespace velmor
