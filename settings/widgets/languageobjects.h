// Re-captioning the windows from the "Objects" section of the language file.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <string>

namespace velmor {

// Applies every line of "Objects" to the component its dotted path names, starting from the
// given top-level objects (the program's forms) and matching names without regard to case.
// The value is taken apart by the kind of component: tab pages, header sections, a menu
// item's caption and shortcut, a radio group's caption and items, a tool button's hint, or
// any other control's caption and hint.
void ApplyLanguageObjects(const QList<QObject*>& forms);
// The same over the application's top-level widgets.
void ApplyLanguageObjects();

// The component a dotted path names, or nullptr.
QObject* FindLanguageObject(const QList<QObject*>& forms, const std::string& key);
// Applies one value to one component.
void ApplyObjectValue(QObject* object, const std::string& value);
// The caption of a button, label, group box or window.
void SetObjectCaption(QObject* object, const QString& caption);

// Runs after the captions were applied (the main window re-captions its player labels).
void SetLanguageObjectsAppliedHook(std::function<void()> hook);

} // namespace velmor
