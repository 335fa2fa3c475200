// Dialogs take their captions from the language file when they are made, like the main window.
#pragma once

class QWidget;

namespace velmor {

// Names the unnamed labels of the dialog's form rows after their fields ("EventEdit" gets
// "EventLabel"), so the language file can reach them, then applies its "Objects" lines for
// the dialog.
void ApplyDialogLanguage(QWidget* dialog);

} // namespace velmor
