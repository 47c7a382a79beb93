/*
 * Converts typed text to what Windows-1252 can hold, and bytes of that page to a QString.
 * ramenerAuJeuWindows walks the text one character at a time, keeps what the page encodes and asks
 * remplacant for the rest. depuisLaPage goes the other way by table lookup.
 */
#include "desk/notes/texte1252.h"

#include "common/cp1252.h"

#include <array>

namespace tess::notes {
namespace {

bool tientDansLaPage(const QString& caractere) { return cp1252::canEncode(caractere.toStdString()); }

QString remplacant(const QString& caractere)
{
    static const std::pair<char16_t, const char*> usuels[] = {
        {u'≤', "<="}, {u'≥', ">="}, {u'→', "->"}, {u'←', "<-"}, {u'−', "-"}, {u'≠', "<>"}, {u'≈', "~"},
        {u'\u202F', " "}, {u'\u2009', " "},
    };
    // The table must come before the decomposition: "≠" decomposes into "=" and a combining
    // stroke, so without its entry it would end as "=", the opposite meaning.
    if (caractere.size() == 1)
        for (const auto& [signe, orthographe] : usuels)
            if (caractere[0] == QChar(signe)) return QString::fromLatin1(orthographe);
    // Letters without their accents, ligatures spelt out.
    QString lettres;
    for (const QChar c : caractere.normalized(QString::NormalizationForm_KD)) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (!tientDansLaPage(QString(c))) return QStringLiteral("?");
        lettres += c;
    }
    // A combining accent standing alone leaves nothing here, hence the "?".
    return lettres.isEmpty() ? QStringLiteral("?") : lettres;
}

}  // namespace

QString ramenerAuJeuWindows(const QString& texte)
{
    QString resultat;
    resultat.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size();) {
        // A surrogate pair is taken whole, so that it gives one replacement and not two.
        const qsizetype longueur = (texte[i].isHighSurrogate() && i + 1 < texte.size()) ? 2 : 1;
        const QString caractere = texte.mid(i, longueur);
        // Line breaks as the text box holds them.
        if (caractere == QChar(QChar::ParagraphSeparator) || caractere == QChar(u'\n') || tientDansLaPage(caractere))
            resultat += caractere;
        else
            resultat += remplacant(caractere);
        i += longueur;
    }
    return resultat;
}

QString depuisLaPage(std::string_view octets)
{
    static const auto page = [] {
        std::array<char16_t, 256> table{};
        for (std::size_t b = 0; b < table.size(); ++b) table[b] = cp1252::toUnicode(static_cast<unsigned char>(b));
        return table;
    }();
    QString texte(qsizetype(octets.size()), Qt::Uninitialized);
    QChar* sortie = texte.data();
    for (const char c : octets) *sortie++ = QChar(page[static_cast<unsigned char>(c)]);
    return texte;
}

}  // namespace tess::notes
