/*
 * Turns the comma-separated text sources into checked rows. Each reader loads its file, has
 * parseSource split it into records under an exact header, then converts the fields and rejects
 * duplicates. Failure travels through the `error` string: a step that fails leaves a text there,
 * and the readers go on only while it is empty. The first bad line or record discards the whole
 * result, so a caller does not receive a partial list.
 */
#include "services/database/depdbsources.h"

#include <QFile>
#include <QLocale>

#include <cmath>
#include <set>

namespace tess::depdb {
namespace {

// Splits one line into fields; false when a quoted field is not closed.
bool splitLine(const QString& line, QStringList& fields)
{
    fields.clear();
    QString field;
    bool inQuotes = false;
    bool wasQuoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                // Two quotes in a row stand for one, and the extra increment skips the second so
                // that it does not close the field. For example `"a ""b"", c",2` gives the fields
                // `a "b", c` and `2`.
                if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.isEmpty() && !wasQuoted) {
            inQuotes = wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            fields.append(field);
            field.clear();
            wasQuoted = false;
        } else {
            // Outside quotes a character is taken literally, including a quote in mid-field (`5"`
            // stays `5"`) and text after a closing quote (`"a"b` gives `ab`).
            field += c;
        }
    }
    if (inQuotes) return false;
    // The last field has no comma after it, so it is added here; a line ending in a comma thus
    // gains an empty final field, and `a,` counts as two.
    fields.append(field);
    return true;
}

bool readNumber(const QString& text, double& value)
{
    bool ok = false;
    // The C locale keeps the point as decimal sign whatever the user's settings. The finiteness
    // test is needed because Qt also converts texts such as `inf` and `nan`.
    value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value);
}

QString readAll(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Impossible de lire %1 : %2").arg(path, file.errorString());
        return {};
    }
    // An empty file also gives an empty text, so callers must tell failure by `error` and not by
    // the result.
    return QString::fromUtf8(file.readAll());
}

}  // namespace

std::vector<QStringList> parseSource(const QString& text, const QStringList& header, QString* error)
{
    error->clear();
    std::vector<QStringList> records;
    bool headerSeen = false;
    // Lines are cut before quotes are looked at, so a quoted field cannot span two lines: its
    // first line is reported as unclosed.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        // Without this, a file with CR LF endings would fail the header comparison, its last
        // column name still carrying the carriage return.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        QStringList fields;
        // Counted over the raw lines, comments and blanks included, so the number matches what a
        // text editor shows.
        const QString where = QStringLiteral("ligne %1").arg(n + 1);
        if (!splitLine(line, fields)) {
            *error = where + QStringLiteral(" : guillemet non fermé");
            return {};
        }
        if (!headerSeen) {
            // Names, order and spacing must match exactly, because the readers address the fields
            // by position.
            if (fields != header) {
                *error = where + QStringLiteral(" : en-tête attendu « %1 »").arg(header.join(QLatin1Char(',')));
                return {};
            }
            headerSeen = true;
            continue;
        }
        // This check lets the readers index each record up to the header's size without testing
        // bounds.
        if (fields.size() != header.size()) {
            *error = where + QStringLiteral(" : %1 champs au lieu de %2").arg(fields.size()).arg(header.size());
            return {};
        }
        records.push_back(fields);
    }
    if (!headerSeen) {
        *error = QStringLiteral("en-tête absent");
        return {};
    }
    return records;
}

std::vector<PeakFlowRow> readPeakFlowSource(const QString& path, QString* error)
{
    error->clear();
    const QString text = readAll(path, error);
    if (!error->isEmpty()) return {};
    const auto records = parseSource(
        text, {QStringLiteral("table"), QStringLiteral("height_cm"), QStringLiteral("dep_l_min")}, error);
    if (!error->isEmpty()) {
        *error = path + QStringLiteral(", ") + *error;
        return {};
    }
    std::vector<PeakFlowRow> rows;
    std::set<std::pair<QString, QString>> seen;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QStringList& f = records[i];
        PeakFlowRow row{f[0].trimmed(), f[1].trimmed(), 0};
        bool heightOk = false;
        // Only the validity of the number is wanted; the row keeps the trimmed text, and
        // duplicates are compared on that text.
        row.taille.toInt(&heightOk);
        // The insertion comes last so that only a row that passed the other tests enters `seen`; a
        // second row with the same table and height makes it return false. The number in the
        // message counts data records, not file lines.
        if (!isPeakFlowTable(row.table) || !heightOk || !readNumber(f[2], row.dep) ||
            !seen.insert({row.table, row.taille}).second) {
            *error = QStringLiteral("%1, enregistrement %2 : table, taille ou DEP invalide, ou en double")
                         .arg(path)
                         .arg(i + 1);
            return {};
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<BiologieRow> readBiologieSource(const QString& path, QString* error)
{
    error->clear();
    const QString text = readAll(path, error);
    if (!error->isEmpty()) return {};
    const QStringList header{QStringLiteral("Item"),  QStringLiteral("ConvASSI"), QStringLiteral("ConvSIAS"),
                             QStringLiteral("ASbas"), QStringLiteral("AShaut"),   QStringLiteral("SIbas"),
                             QStringLiteral("SIhaut"), QStringLiteral("AS"),      QStringLiteral("SI")};
    const auto records = parseSource(text, header, error);
    if (!error->isEmpty()) {
        *error = path + QStringLiteral(", ") + *error;
        return {};
    }
    std::vector<BiologieRow> rows;
    std::set<QString> seen;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QStringList& f = records[i];
        BiologieRow row;
        // Kept as written, without the trimming the peak-flow reader does, so leading or trailing
        // spaces make a different name.
        row.Item = f[0];
        row.AS = f[7];
        row.SI = f[8];
        // A blank field does not convert, so all six numbers must be filled in.
        const bool numbersOk = readNumber(f[1], row.ConvASSI) && readNumber(f[2], row.ConvSIAS) &&
                               readNumber(f[3], row.ASbas) && readNumber(f[4], row.AShaut) &&
                               readNumber(f[5], row.SIbas) && readNumber(f[6], row.SIhaut);
        // The name is the key of the merge: one shipped row per name.
        if (row.Item.isEmpty() || !numbersOk || !seen.insert(row.Item).second) {
            *error = QStringLiteral("%1, enregistrement %2 : nom vide ou en double, ou valeur non numérique")
                         .arg(path)
                         .arg(i + 1);
            return {};
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace tess::depdb
