/*
 * Swaps Qt's own texts to the requested language, holding at most one translator in a static
 * pointer between calls.
 */
#include "toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace app {

bool followToolkitLanguage(const QLocale& locale, const QString& folder) {
    static QTranslator* installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    // The old translator is already gone here, so any other language gets Qt's built-in texts.
    if (locale.language() != QLocale::Persian) return true;
    auto translator = std::make_unique<QTranslator>();
    const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    if (!translator->load(QLocale(QLocale::Persian), QStringLiteral("qtbase"), QStringLiteral("_"), from)) return false;
    // Released only after a successful load; a failed one is freed on return.
    installed = translator.release();
    QCoreApplication::installTranslator(installed);
    return true;
}

}  // namespace app
