/*
 * Turns a folder into menu entries of one document kind, and turns a clicked caption back into the
 * files to open. Both directions use the same extension lists, own-file exclusions and name sort,
 * so a change to one of these helpers alters the menu and the click together. Each call reads the
 * folder again; the collator is all that is kept between calls.
 */
#include "shell/window/documentscan.h"

#include "platform/filepath.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace tess {

namespace {

// Extensions of each kind, in the order a click opens them.
QStringList extensionsOf(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::Help: return {QStringLiteral("hlp")};
    case DocumentKind::Web: return {QStringLiteral("html"), QStringLiteral("htm"), QStringLiteral("chm")};
    case DocumentKind::Pdf: return {QStringLiteral("pdf")};
    case DocumentKind::Print:
        return {QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("odt"),
                QStringLiteral("rtf"), QStringLiteral("xls"), QStringLiteral("xlsx"),
                QStringLiteral("ods"), QStringLiteral("txt")};
    }
    return {};
}

// Files of the program folder that belong to the program, never offered.
bool isOwnFile(DocumentKind kind, const QString& name)
{
    if (kind == DocumentKind::Help)
        return name == QLatin1String("Aide_Post-It.hlp") || name == QLatin1String("Aide_Orvane.hlp") ||
               name == QLatin1String("Aide_Post-It") || name == QLatin1String("Aide_Orvane");
    if (kind == DocumentKind::Print)
        return name == QLatin1String("Saints.txt") || name == QLatin1String("Post-It.txt") ||
               name == QLatin1String("Euro.txt") || name == QLatin1String("ALD_auteurs.txt");
    return false;
}

// The name's extension when it is one of `extensions` (any case), else empty.
QString matchingExtension(const QString& name, const QStringList& extensions)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Covers a name without a dot (-1) and one whose sole dot comes first, such as ".pdf" (0):
    // neither leaves a caption to show.
    if (dot <= 0)
        return {};
    const QString extension = name.mid(dot + 1);
    for (const QString& wanted : extensions)
        if (extension.compare(wanted, Qt::CaseInsensitive) == 0)
            return extension;
    return {};
}

QString withoutExtension(const QString& name) { return name.left(name.lastIndexOf(QLatin1Char('.'))); }

bool isHelpBookFolder(const QFileInfo& info)
{
    return info.isDir() && QFileInfo(QDir(info.absoluteFilePath()).filePath(QStringLiteral("index.html"))).isFile();
}

// Made once: the menus are sorted several times at start-up.
const QCollator& frenchCollator()
{
    static const QCollator collator = [] {
        QCollator french{QLocale(QLocale::French, QLocale::France)};
        french.setCaseSensitivity(Qt::CaseInsensitive);
        return french;
    }();
    return collator;
}

}  // namespace

void sortByName(QStringList& names)
{
    const QCollator& collator = frenchCollator();
    // Names that differ by case alone are equal to the collator; the plain comparison then puts
    // "Note.pdf" before "note.pdf", whatever order the folder was read in.
    std::stable_sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
}

QList<DocumentEntry> scanDocuments(const QString& folder, DocumentKind kind)
{
    const QStringList extensions = extensionsOf(kind);
    const QFileInfoList found = QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot |
                                                           QDir::Hidden | QDir::System);
    QStringList names;
    QStringList bookNames;  // captions already given by a .hlp file or a book folder
    for (const QFileInfo& info : found) {
        const QString name = info.fileName();
        if (name.startsWith(QLatin1Char('.')) || isOwnFile(kind, name))
            continue;
        // Tested before the extensions, which a book folder need not have; a folder without
        // index.html falls through and is dropped by isFile().
        if (kind == DocumentKind::Help && isHelpBookFolder(info)) {
            names << name;
            continue;
        }
        if (!info.isFile() || matchingExtension(name, extensions).isEmpty())
            continue;
        names << name;
    }
    // Full names are sorted, so a folder "Guide" comes before "Guide.hlp" and is the one kept when
    // both give the same caption.
    sortByName(names);

    QList<DocumentEntry> entries;
    for (const QString& name : std::as_const(names)) {
        // A dotless name can only be a book folder, since a file needed a matching extension to
        // get here. A dotted one is looked up on disk, so that a folder "Tome 1.2" keeps its whole
        // name instead of becoming "Tome 1".
        const bool folderBook = !name.contains(QLatin1Char('.')) || QFileInfo(fileInFolder(folder, name)).isDir();
        const QString caption = folderBook ? name : withoutExtension(name);
        if (kind == DocumentKind::Help) {
            // A book's folder and its former .hlp file are one book.
            if (bookNames.contains(caption, Qt::CaseInsensitive))
                continue;
            bookNames << caption;
        }
        // For the other kinds, "page.html" and "page.htm" stay two entries with the same caption.
        entries.append({caption, name});
    }
    return entries;
}

QStringList documentsToOpen(const QString& folder, DocumentKind kind, const QString& caption)
{
    const QDir dir(folder);
    const QStringList extensions = extensionsOf(kind);
    // Files alone are listed, so a help book that exists just as a folder yields no path.
    QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    sortByName(names);
    QStringList paths;
    // The extension is the outer loop, so its rank decides first: "page.html" is returned before
    // "page.htm".
    for (const QString& extension : extensions) {
        for (const QString& name : std::as_const(names)) {
            if (isOwnFile(kind, name) || matchingExtension(name, {extension}).isEmpty())
                continue;
            if (withoutExtension(name).compare(caption, Qt::CaseInsensitive) == 0)
                paths << fileInFolder(folder, name);
        }
    }
    return paths;
}

}  // namespace tess
