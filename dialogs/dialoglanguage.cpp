// Captions of a dialog from the language file.
#include "dialogs/dialoglanguage.h"

#include "settings/widgets/languageobjects.h"

#include <QFormLayout>
#include <QLabel>
#include <QWidget>

namespace velmor {

namespace {

// Gives form labels without an object name one derived from the field beside them, then hands the
// whole dialog to ApplyLanguageObjects. The rows and the names of their fields must therefore
// exist before ApplyDialogLanguage is called. At most one ending is cut: "SuggestionBox" gives
// "SuggestionLabel", while "Option3" has none of the endings and gives "Option3Label".
QString LabelNameFor(const QString& fieldName) {
    QString base = fieldName;
    for (const QString& suffix :
         {QStringLiteral("Edit"), QStringLiteral("Box"), QStringLiteral("List")})
        if (base.endsWith(suffix)) {
            base.chop(suffix.size());
            break;
        }
    return base + QStringLiteral("Label");
}

} // namespace

void ApplyDialogLanguage(QWidget* dialog) {
    for (QFormLayout* form : dialog->findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem* labelItem = form->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem* fieldItem = form->itemAt(row, QFormLayout::FieldRole);
            if (labelItem == nullptr || fieldItem == nullptr) continue;
            auto* label = qobject_cast<QLabel*>(labelItem->widget());
            QWidget* field = fieldItem->widget();
            // A label named beforehand keeps its name. A row whose field is a layout has no field
            // widget, so its label must be named by the dialog itself.
            if (label != nullptr && field != nullptr && label->objectName().isEmpty() &&
                !field->objectName().isEmpty())
                label->setObjectName(LabelNameFor(field->objectName()));
        }
    }
    ApplyLanguageObjects(QList<QObject*>{dialog});
}

} // namespace velmor
