#pragma once
// Reads back a PDF written by the tests with the poppler tools: the text as
// laid out (pdftotext -layout) and each text run with its font and box
// (pdftohtml -xml, in points from the top-left corner of the page).

#include <QList>
#include <QSizeF>
#include <QString>

namespace tess::calobs::test {

struct TextePdf {
    QString texte;
    QString police;     // font name as embedded ("NimbusSans-BoldItalic")
    double taille = 0;  // font size in points
    double haut = 0;    // top of the run, points from the top of the page
    double gauche = 0;
    bool gras = false;
    bool italique = false;
};

// Empty when the tool is missing or fails.
QString texteMisEnPage(const QString& pdf);
QList<TextePdf> textesAvecPolices(const QString& pdf);
// Number of pages.
int nombreDePages(const QString& pdf);
// Size of the first page in points (A4: 595.3 x 841.9); empty when unread.
QSizeF taillePagePoints(const QString& pdf);

}  // namespace tess::calobs::test
