#include "platform/desktopentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <climits>

namespace tess {

namespace {

constexpr int kMaxNameLength = 200;

// The general escapes of a desktop-entry string value.
QString escapeValue(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

// One argument of the Exec key: quoted when it holds a reserved character,
// with ", `, $ and \ escaped inside the quotes; "%" doubled (field codes).
QString execArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument)
        needsQuotes = needsQuotes || reserved.contains(c);
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('%')) {
            quoted += QLatin1String("%%");
        } else if (needsQuotes && (c == QLatin1Char('"') || c == QLatin1Char('`') ||
                                   c == QLatin1Char('$') || c == QLatin1Char('\\'))) {
            quoted += QLatin1Char('\\');
            quoted += c;
        } else {
            quoted += c;
        }
    }
    return needsQuotes ? QLatin1Char('"') + quoted + QLatin1Char('"') : quoted;
}

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// Joined by hand: QDir::filePath would take a name starting with ":" for a
// resource path and return it alone, relative to the working folder. The
// folder must be absolute (and not a resource path) for the same reason.
QString entryPath(const QString& folder, const QString& name)
{
    if (!folder.startsWith(QLatin1Char('/')))
        return {};
    return QDir::cleanPath(folder) + QLatin1Char('/') + name + QLatin1String(".desktop");
}

}  // namespace

QString xdgAutostartFolder()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QLatin1String("/.config");
    return QDir::cleanPath(config + QLatin1String("/autostart"));
}

bool isSafeEntryName(const QString& name)
{
    if (name.trimmed().isEmpty() || name.size() > kMaxNameLength)
        return false;
    if (name.startsWith(QLatin1Char('.')))
        return false;
    // 200 characters may take up to 600 bytes on the disk, where a file
    // name holds NAME_MAX bytes, ".desktop" included.
    if (QFile::encodeName(name).size() + qsizetype(sizeof ".desktop" - 1) > NAME_MAX)
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

QString desktopEntryText(const LauncherEntry& entry)
{
    if (entry.program.isEmpty() || hasLineBreak(entry.program) || hasLineBreak(entry.workingFolder))
        return {};
    QString exec = execArgument(entry.program);
    for (const QString& argument : entry.arguments) {
        if (hasLineBreak(argument))
            return {};
        exec += QLatin1Char(' ') + execArgument(argument);
    }

    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    text += QLatin1String("Name=") + escapeValue(entry.name) + QLatin1Char('\n');
    if (!entry.comment.isEmpty())
        text += QLatin1String("Comment=") + escapeValue(entry.comment) + QLatin1Char('\n');
    text += QLatin1String("Exec=") + escapeValue(exec) + QLatin1Char('\n');
    if (!entry.workingFolder.isEmpty())
        text += QLatin1String("Path=") + escapeValue(entry.workingFolder) + QLatin1Char('\n');
    if (!entry.iconPath.isEmpty() && !hasLineBreak(entry.iconPath))
        text += QLatin1String("Icon=") + escapeValue(entry.iconPath) + QLatin1Char('\n');
    text += QLatin1String("Terminal=false\n");
    return text;
}

LauncherResult writeDesktopEntry(const QString& folder, const QString& name,
                                 const LauncherEntry& entry, bool replace, bool executable)
{
    if (!isSafeEntryName(name))
        return LauncherResult::InvalidName;
    const QString text = desktopEntryText(entry);
    if (text.isEmpty())
        return LauncherResult::Failed;
    const QString path = entryPath(folder, name);
    if (path.isEmpty())
        return LauncherResult::Failed;
    if (!replace && QFileInfo::exists(path))
        return LauncherResult::AlreadyExists;
    if (!QDir().mkpath(folder))
        return LauncherResult::Failed;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return LauncherResult::Failed;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return LauncherResult::Failed;
    // An untrusted launcher does not start: one that cannot be made
    // executable is no launcher, and the user must not be told otherwise.
    if (executable && !QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner |
                                                       QFileDevice::ExeUser)) {
        QFile::remove(path);
        return LauncherResult::Failed;
    }
    return LauncherResult::Created;
}

bool removeDesktopEntry(const QString& folder, const QString& name)
{
    if (!isSafeEntryName(name))
        return false;
    const QString path = entryPath(folder, name);
    return !path.isEmpty() && (!QFileInfo::exists(path) || QFile::remove(path));
}

bool desktopEntryExists(const QString& folder, const QString& name)
{
    const QString path = entryPath(folder, name);
    return isSafeEntryName(name) && !path.isEmpty() && QFileInfo::exists(path);
}

}  // namespace tess
