#pragma once
// The documents of the program folder that the "&Documents" and
// "&Imprimer" menus list: help books, web pages, PDF files and office
// documents. Each entry is captioned by the file's name without its
// extension; a click opens every file of the folder that carries that
// caption with one of its kind's extensions ("page.html" and "page.htm"
// open together). Extensions match whatever their case.

#include <QList>
#include <QString>
#include <QStringList>

namespace tess {

enum class DocumentKind {
    Help,   // "Format  .hlp": help books (a folder with index.html, or a .hlp file)
    Web,    // "Format  .htm  .chm"
    Pdf,    // "Format .pdf"
    Print,  // "&Imprimer": word-processor, spreadsheet and text documents
};

struct DocumentEntry {
    QString caption;
    QString fileName;  // as found in the folder (a folder's name for a help book)
};

// The entries of `kind`, sorted by file name without regard to case.
// The program's own files (its help books, Saints.txt, Post-It.txt,
// Euro.txt, the ALD booklet's ALD_auteurs.txt) are left out.
QList<DocumentEntry> scanDocuments(const QString& folder, DocumentKind kind);

// Full paths of the files a click on `caption` opens, in the order of the
// kind's extensions.
QStringList documentsToOpen(const QString& folder, DocumentKind kind, const QString& caption);

// The sort of the menus: French, case ignored.
void sortByName(QStringList& names);

}  // namespace tess
