// The toolkit's own texts in the user's language.
#include "settings/widgets/toolkitlanguage.h"

#include "settings/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace velmor {

void UseToolkitLanguage() {
    // Owned by the application, so it goes with it.
    static QPointer<QTranslator> installed;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    const std::string code = LanguageLocaleCode();
    if (code.empty() || code == "en") return;
    auto* translator = new QTranslator(app);
    if (!translator->load(QStringLiteral("qtbase_") + QString::fromStdString(code),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
}

} // namespace velmor
