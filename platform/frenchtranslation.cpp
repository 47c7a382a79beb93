/*
 * Makes French the default locale, then loads Qt's base translation from the first folder that has
 * it.
 */
#include "platform/frenchtranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tess {

bool installFrenchTranslation(QCoreApplication& application)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // installTranslator takes no ownership; as the application's child, an installed translator
    // lives as long as the application does.
    auto* translator = new QTranslator(&application);
    const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QStringLiteral("/usr/share/qt6/translations")};
    for (const QString& folder : folders) {
        if (translator->load(QStringLiteral("qtbase_fr"), folder)) {
            application.installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

}  // namespace tess
