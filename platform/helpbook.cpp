/*
 * Turns a book name or path and a topic number into a page on disk, an external document or a
 * French error message. locateHelpPage first gets the title and folder from helpBookTitle and
 * helpBookFolder, then tries the cases in order: external file, missing folder, negative topic,
 * contents page, numbered topic.
 */
#include "platform/helpbook.h"

#include "platform/filepath.h"

#include <QDir>
#include <QFileInfo>

namespace tess {

namespace {

bool isHtml(const QString& path)
{
    return path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

QString withoutHlp(const QString& path)
{
    if (path.endsWith(QLatin1String(".hlp"), Qt::CaseInsensitive))
        return path.left(path.size() - 4);
    return path;
}

bool isPlainName(const QString& name)
{
    // Refusing a leading dot and both slashes keeps the joined path inside the program folder:
    // ".." and "a/b" fail.
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

}  // namespace

QString helpBookFolder(const QString& programFolder, const QString& book)
{
    const QString trimmed = book.trimmed();
    if (isAbsoluteFilePath(trimmed)) {
        const QFileInfo info(trimmed);
        // Tested first, so a folder whose name ends in .html is still taken as a folder.
        if (info.isDir())
            return QDir::cleanPath(trimmed);
        if (isHtml(trimmed))
            return info.absolutePath();
        return QDir::cleanPath(withoutHlp(trimmed));
    }
    const QString name = withoutHlp(trimmed);
    if (!isPlainName(name))
        return {};
    return fileInFolder(programFolder, name);
}

QString helpBookTitle(const QString& book)
{
    QString name = QFileInfo(withoutHlp(book.trimmed())).fileName();
    if (isHtml(name))
        name = QFileInfo(name).completeBaseName();
    // A path ending in a slash has no file name, so the book is returned as given.
    return name.isEmpty() ? book : name;
}

HelpPage locateHelpPage(const QString& programFolder, const QString& book, int topic)
{
    HelpPage page;
    const QString title = helpBookTitle(book);
    const QString folder = helpBookFolder(programFolder, book);
    const QString trimmed = book.trimmed();
    const bool pageGiven = isAbsoluteFilePath(trimmed) && isHtml(trimmed);

    const QFileInfo given(trimmed);
    // For /d/Aide.hlp with a folder /d/Aide beside it, the folder wins and topics work; without
    // that folder the .hlp file itself is opened as an external document.
    if (isAbsoluteFilePath(trimmed) && given.isFile() && !pageGiven &&
        !(trimmed.endsWith(QLatin1String(".hlp"), Qt::CaseInsensitive) && QFileInfo(folder).isDir())) {
        page.path = given.absoluteFilePath();
        page.external = true;
        return page;
    }

    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        page.errorMessage = QStringLiteral("Le fichier d'aide « %1 » est introuvable.").arg(title);
        return page;
    }
    if (topic < 0) {
        page.errorMessage =
            QStringLiteral("La rubrique %1 n'existe pas dans l'aide « %2 ».").arg(topic).arg(title);
        return page;
    }
    if (topic == 0) {
        const QString contents = pageGiven ? given.absoluteFilePath()
                                           : QDir(folder).filePath(QStringLiteral("index.html"));
        if (!QFileInfo(contents).isFile()) {
            page.errorMessage =
                QStringLiteral("Le sommaire de l'aide « %1 » est introuvable.").arg(title);
            return page;
        }
        page.path = contents;
        return page;
    }
    // The topic is positive here, so 13 gives 13.html. This also holds when an HTML page was given
    // as the book: its numbered neighbours are then its topics.
    const QString topicPath = QDir(folder).filePath(QString::number(topic) + QLatin1String(".html"));
    if (!QFileInfo(topicPath).isFile()) {
        page.errorMessage =
            QStringLiteral("La rubrique %1 n'existe pas dans l'aide « %2 ».").arg(topic).arg(title);
        return page;
    }
    page.path = topicPath;
    return page;
}

}  // namespace tess
