/*
 * Copies the document's raw text, then replaces its paragraph and line separators with "\n" in
 * that copy.
 */
#include "services/window/textetape.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace tess {

QString texteTape(const QPlainTextEdit& boite)
{
    QString texte = boite.document()->toRawText();
    for (QChar& c : texte)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QLatin1Char('\n');
    return texte;
}

}  // namespace tess
