/*
 * Runs the poppler command-line tools on a PDF and turns what they print into Qt values. Every
 * reader goes through lancer, which returns the standard output, or an empty string on failure.
 * The readers then pick their values out of that text with regular expressions, so a failed run
 * simply matches nothing and yields an empty or zero result.
 */
#include "pdflecture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QMap>

namespace tess::calobs::test {
namespace {

// Arguments are passed as a list with no shell between, so a path with spaces needs no quoting.
QString lancer(const QString& programme, const QStringList& arguments)
{
    QProcess p;
    p.start(programme, arguments);
    // waitForFinished is false both when the program cannot start and when 30 seconds run out. A
    // crash or a non-zero exit code also gives the empty string, so partial output is never
    // parsed.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The run's text without its <b>/<i> tags and XML escapes, spaces kept.
QString texteBrut(QString xml)
{
    // Tags go before the escapes are decoded; otherwise a literal "&lt;b&gt;" in the document
    // would turn into a tag and be lost.
    xml.remove(QRegularExpression("</?[bi]>"));
    // "&amp;" is decoded last: "&amp;lt;" must end as "&lt;", and decoding it first would give
    // "<".
    return xml.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&#39;", "'").replace("&amp;", "&");
}

}  // namespace

// The final "-" sends the text to standard output, where lancer collects it.
QString texteMisEnPage(const QString& pdf) { return lancer("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"}); }

int nombreDePages(const QString& pdf)
{
    // MultilineOption lets ^ match at the start of each line, as the count is in the middle of the
    // report.
    const QRegularExpression pages(R"(^Pages:\s+(\d+))", QRegularExpression::MultilineOption);
    const auto m = pages.match(lancer("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QSizeF taillePagePoints(const QString& pdf)
{
    const QRegularExpression taille(R"(^Page size:\s+([\d.]+) x ([\d.]+) pts)", QRegularExpression::MultilineOption);
    const auto m = taille.match(lancer("pdfinfo", {pdf}));
    // The default QSizeF is -1 x -1, for which isEmpty() is true.
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

QList<TextePdf> textesAvecPolices(const QString& pdf)
{
    // -zoom 1 keeps the coordinates in points.
    const QString xml = lancer("pdftohtml", {"-xml", "-i", "-stdout", "-zoom", "1", "-fontfullname", pdf});
    // Font id to family and size. Filled before the runs are read, because a run gives only the id
    // of its font.
    QMap<QString, QPair<QString, double>> polices;
    const QRegularExpression fontspec(R"re(<fontspec id="(\d+)" size="([\d.]+)" family="([^"]*)")re");
    for (auto it = fontspec.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        polices[m.captured(1)] = {m.captured(3), m.captured(2).toDouble()};
    }
    QList<TextePdf> textes;
    // The dot does not cross line ends, so a match stays within one line of the XML.
    const QRegularExpression text(R"re(<text top="([\d.-]+)" left="([\d.-]+)" width="[\d.-]+" height="[\d.-]+" font="(\d+)">(.*)</text>)re");
    for (auto it = text.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        TextePdf t;
        QString brut = m.captured(4);
        // Bold and italic are known only from the tags, so they are read before texteBrut strips
        // them.
        t.gras = brut.contains("<b>");
        t.italique = brut.contains("<i>");
        t.texte = texteBrut(brut);
        t.haut = m.captured(1).toDouble();
        t.gauche = m.captured(2).toDouble();
        // An id with no fontspec gives an empty name and a size of 0.
        t.police = polices.value(m.captured(3)).first;
        t.taille = polices.value(m.captured(3)).second;
        textes.append(t);
    }
    return textes;
}

}  // namespace tess::calobs::test
