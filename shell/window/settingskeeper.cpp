/*
 * Passes settings to the store and turns failures into messages for the user. The three save
 * methods send their write result through check, which returns success or failure and shows a
 * warning for the first failure only. reportUnreadableFiles is separate: it neither reads nor sets
 * that flag, so a read warning does not silence a later write warning.
 */
#include "shell/window/settingskeeper.h"

#include "platform/platform.h"

#include <QStringList>

namespace tess {

SettingsKeeper::SettingsKeeper(settings::SettingsStore store, Platform& platform)
    : m_store(std::move(store)), m_platform(platform)
{
}

bool SettingsKeeper::saveShellSettings(const ShellSettings& settings)
{
    return check(m_store.saveShellSettings(settings), settings::OrvCfgName);
}

bool SettingsKeeper::saveReducedSize(std::uint8_t reducedSize)
{
    return check(m_store.saveReducedSize(reducedSize), settings::MoniteurCfgName);
}

bool SettingsKeeper::savePractitioner(const settings::PractitionerIdentity& identity)
{
    return check(m_store.savePractitioner(identity), settings::PractitionerCfgName);
}

void SettingsKeeper::reportUnreadableFiles()
{
    const auto unreadable = m_store.unreadableFiles();
    if (unreadable.empty())
        return;
    QStringList names;
    for (const auto& name : unreadable)
        names << QString::fromStdString(name);
    const QString folder = QString::fromStdString(m_store.programFolder().string());
    // Passing both texts in one arg() call fills %1 and %2 together, so a "%2" inside a file name
    // is left as it is.
    m_platform.messageBox(
        QStringLiteral("Ces fichiers de réglages du dossier du programme existent mais n'ont pas pu "
                       "être lus :\n%1\n(%2)\n\nOrvane utilise à leur place les réglages par "
                       "défaut et ne les remplacera pas, pour que vos réglages ne soient pas "
                       "perdus. Vérifiez leurs droits d'accès.")
            .arg(names.join(QStringLiteral(", ")), folder),
        MessageButtons::Ok, MessageIcon::Warning);
}

bool SettingsKeeper::check(const files::WriteResult& result, const char* fileName)
{
    if (result)
        return true;
    if (!m_failureReported) {
        // The flag is set before the box opens, so a save that fails while it is shown cannot open
        // a second one. It is never cleared: later saves are still tried and still return false,
        // but silently.
        m_failureReported = true;
        const QString folder = QString::fromStdString(m_store.programFolder().string());
        m_platform.messageBox(
            QStringLiteral("Le réglage n'a pas pu être enregistré dans le fichier %1 du dossier du "
                           "programme :\n%2\n\nOrvane continue avec vos réglages, qui seront "
                           "perdus à sa fermeture. Vérifiez que ce dossier est accessible en "
                           "écriture.\nCe message ne sera plus affiché pendant cette séance.")
                .arg(QString::fromLatin1(fileName), folder),
            MessageButtons::Ok, MessageIcon::Warning);
    }
    return false;
}

}  // namespace tess
