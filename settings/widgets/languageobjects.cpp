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

// A component keeps the texts it was built with once a language first changes them, so that
// another language, or one whose file names fewer components, starts again from them.
constexpr const char* BuiltInTexts = "velmorBuiltInTexts";

// A tool-bar button takes its hint from its command whenever the command changes (enabled,
// checked), so the hint goes to the command as well.
void SetToolHint(QToolButton* tool, const QString& hint) {
    tool->setToolTip(hint);
    if (QAction* action = tool->defaultAction()) {
        action->setToolTip(hint);
        // What a screen reader says for the button.
        action->setIconText(hint);
    }
}

QString CaptionOf(QObject* object) {
    if (auto* button = qobject_cast<QAbstractButton*>(object)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(object)) return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(object)) return group->title();
    if (auto* widget = qobject_cast<QWidget*>(object); widget != nullptr && widget->isWindow())
        return widget->windowTitle();
    return {};
}

// The texts a value would replace, in the order of its parts.
QStringList TextsOf(QObject* object) {
    QStringList texts;
    if (auto* tabs = qobject_cast<QTabWidget*>(object)) {
        for (int page = 0; page < tabs->count(); ++page) texts << tabs->tabText(page);
    } else if (auto* header = qobject_cast<QHeaderView*>(object)) {
        if (QAbstractItemModel* model = header->model())
            for (int section = 0; section < header->count(); ++section)
                texts << model->headerData(section, header->orientation()).toString();
    } else if (auto* action = qobject_cast<QAction*>(object)) {
        texts << action->text()
              << QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText);
    } else if (auto* menu = qobject_cast<QMenu*>(object)) {
        texts << menu->title();
    } else if (auto* group = qobject_cast<QGroupBox*>(object);
               group != nullptr && !RadioItems(group).isEmpty()) {
        texts << group->title();
        for (QRadioButton* item : RadioItems(group)) texts << item->text();
    } else if (auto* tool = qobject_cast<QToolButton*>(object)) {
        texts << tool->toolTip();
    } else {
        texts << CaptionOf(object);
        if (auto* widget = qobject_cast<QWidget*>(object)) texts << widget->toolTip();
    }
    return texts;
}

void RestoreTexts(QObject* object, const QStringList& texts) {
    if (texts.isEmpty()) return;
    if (auto* tabs = qobject_cast<QTabWidget*>(object)) {
        for (int page = 0; page < tabs->count() && page < texts.size(); ++page)
            tabs->setTabText(page, texts[page]);
    } else if (auto* header = qobject_cast<QHeaderView*>(object)) {
        if (QAbstractItemModel* model = header->model())
            for (int section = 0; section < header->count() && section < texts.size(); ++section)
                model->setHeaderData(section, header->orientation(), texts[section]);
    } else if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(texts[0]);
        action->setShortcuts(
            QKeySequence::listFromString(texts.value(1), QKeySequence::PortableText));
    } else if (auto* menu = qobject_cast<QMenu*>(object)) {
        menu->setTitle(texts[0]);
    } else if (auto* group = qobject_cast<QGroupBox*>(object);
               group != nullptr && !RadioItems(group).isEmpty()) {
        group->setTitle(texts[0]);
        const QList<QRadioButton*> items = RadioItems(group);
        for (int i = 0; i < items.size() && i + 1 < texts.size(); ++i)
            items[i]->setText(texts[i + 1]);
    } else if (auto* tool = qobject_cast<QToolButton*>(object)) {
        SetToolHint(tool, texts[0]);
    } else {
        SetObjectCaption(object, texts[0]);
        if (auto* widget = qobject_cast<QWidget*>(object)) widget->setToolTip(texts.value(1));
    }
}

void RestoreBuiltInTexts(const QList<QObject*>& forms) {
    for (QObject* form : forms) {
        if (form == nullptr) continue;
        QList<QObject*> objects = form->findChildren<QObject*>();
        objects.prepend(form);
        for (QObject* object : objects) {
            const QVariant texts = object->property(BuiltInTexts);
            if (texts.isValid()) RestoreTexts(object, texts.toStringList());
        }
    }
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
    if (!object->property(BuiltInTexts).isValid())
        object->setProperty(BuiltInTexts, TextsOf(object));
    ValueParts parts(value);
    // Tested in this order: page control, header, menu item, radio group, speed button, any
    // other control.
    if (auto* tabs = qobject_cast<QTabWidget*>(object)) {
        for (int page = 0; page < tabs->count() && parts.HasMore(); ++page)
            tabs->setTabText(page, Q(parts.Next()));
    } else if (auto* header = qobject_cast<QHeaderView*>(object)) {
        QAbstractItemModel* model = header->model();
        const int count = model != nullptr ? header->count() : 0;
        for (int section = 0; section < count && parts.HasMore(); ++section)
            model->setHeaderData(section, header->orientation(), Q(parts.Next()));
    } else if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(Q(parts.Next()));
        // Several keys are separated by "; ", the first one shown in the menu.
        action->setShortcuts(parts.HasMore() ? QKeySequence::listFromString(
                                                   Q(parts.Rest()), QKeySequence::PortableText)
                                             : QList<QKeySequence>());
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
        SetToolHint(tool, Q(parts.Rest()));
    } else {
        SetObjectCaption(object, Q(parts.Next()));
        const QString hint = parts.HasMore() ? Q(parts.Rest()) : QString();
        if (auto* widget = qobject_cast<QWidget*>(object)) widget->setToolTip(hint);
    }
}

namespace {

// Every dialog's OK, Cancel and Help buttons say what the message boxes' buttons say, so a
// language names them once; a line for a dialog's own button comes later and wins.
void ApplyCommonButtons(const QList<QObject*>& forms) {
    static const char* const keys[][2] = {{"OkBtn", "OptionsDlg.OkBtn"},
                                          {"CancelBtn", "OptionsDlg.CancelBtn"},
                                          {"HelpBtn", "OptionsDlg.HelpBtn"}};
    for (const auto& [name, key] : keys) {
        const std::string value = LanguageObjectText(key, "");
        if (value.empty()) continue;
        for (QObject* form : forms) {
            if (form == nullptr) continue;
            for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
                if (NameMatches(button, name)) ApplyObjectValue(button, value);
        }
    }
}

} // namespace

void ApplyLanguageObjects(const QList<QObject*>& forms) {
    RestoreBuiltInTexts(forms);
    ApplyCommonButtons(forms);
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
