/*
 * Writes the reference data into a Dep.db, either from rows given by the caller or from a shipped
 * database into an existing copy. Both ways end in writeInto, which does everything in one
 * transaction: the peak-flow tables are replaced outright, while Biologie is merged so that rows
 * changed by the user survive. The merge relies on a second table that remembers each biology row
 * as last shipped. A failed statement throws SqlFailure, which rolls the transaction back and
 * becomes the error text of the report.
 */
#include "services/database/depdbbuild.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <stdexcept>

namespace tess::depdb {
namespace {

constexpr char kBiologieColumns[] =
    "\"Item\" TEXT NOT NULL, \"ConvASSI\" REAL, \"ConvSIAS\" REAL, \"ASbas\" REAL, \"AShaut\" REAL,"
    " \"SIbas\" REAL, \"SIhaut\" REAL, \"AS\" TEXT, \"SI\" TEXT";
// This order is shared by valuesOf, the placeholders and the column indexes in readShipped; change
// them together.
constexpr char kColumnList[] =
    "\"Item\", \"ConvASSI\", \"ConvSIAS\", \"ASbas\", \"AShaut\", \"SIbas\", \"SIhaut\", \"AS\", \"SI\"";

struct SqlFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QVariantList valuesOf(const BiologieRow& r)
{
    return {r.Item, r.ConvASSI, r.ConvSIAS, r.ASbas, r.AShaut, r.SIbas, r.SIhaut, r.AS, r.SI};
}

// Turns a failed statement into an exception, so the steps of a build can follow one another
// without checks. It holds a handle on the caller's connection and must be gone before that
// connection is removed.
class Session {
public:
    explicit Session(QSqlDatabase db) : m_db(std::move(db)) {}

    // Values are bound by position. The query comes back before its first row, so a caller reading
    // results must call next() first.
    QSqlQuery run(const QString& sql, const QVariantList& values = {})
    {
        QSqlQuery query(m_db);
        if (!query.prepare(sql)) throw SqlFailure((sql + QStringLiteral(" : ") + query.lastError().text()).toStdString());
        for (const QVariant& v : values) query.addBindValue(v);
        if (!query.exec()) throw SqlFailure((sql + QStringLiteral(" : ") + query.lastError().text()).toStdString());
        return query;
    }

    // For ROLLBACK after a failure: its own failure adds nothing to say.
    void attempt(const QString& sql) { QSqlQuery(m_db).exec(sql); }

private:
    QSqlDatabase m_db;
};

// Every table of the set is recreated, even one that gets no rows, so rows dropped from the
// sources disappear and changes made by hand in these tables are lost.
void writePeakFlow(Session& s, const std::vector<PeakFlowRow>& rows, BuildReport& report)
{
    // Names from the fixed set only.
    for (const QString& table : peakFlowTables()) {
        s.run(QStringLiteral("DROP TABLE IF EXISTS \"%1\"").arg(table));
        // Taille is text and lookupDep compares it with bound text, so "170" does not match
        // "170.0".
        s.run(QStringLiteral("CREATE TABLE \"%1\" (\"Taille\" TEXT NOT NULL, \"DEP\" REAL NOT NULL)").arg(table));
    }
    for (const PeakFlowRow& row : rows) {
        // Checked before the name enters the SQL; one unknown table undoes the whole build.
        if (!isPeakFlowTable(row.table)) throw SqlFailure("table de DEP inconnue");
        s.run(QStringLiteral("INSERT INTO \"%1\" (\"Taille\", \"DEP\") VALUES (?, ?)").arg(row.table),
              {row.taille, row.dep});
        ++report.peakFlowRows;
    }
}

// Only the items in `rows` are looked at: an item no longer shipped stays in both tables. A row
// the user deleted is not put back as long as its reference row exists.
void mergeBiologie(Session& s, const std::vector<BiologieRow>& rows, BuildReport& report)
{
    s.run(QStringLiteral("CREATE TABLE IF NOT EXISTS \"Biologie\" (%1)").arg(QLatin1String(kBiologieColumns)));
    // Item is unique here but not in Biologie, where the user may have several rows of the same
    // name.
    s.run(QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (%2, PRIMARY KEY (\"Item\"))")
              .arg(QLatin1String(kBiologieReferenceTable), QLatin1String(kBiologieColumns)));
    const QString reference = QLatin1String(kBiologieReferenceTable);
    // "IS" compares as "=" but also matches NULL with NULL.
    const QString asShipped = QStringLiteral(
        "\"Item\" IS ? AND \"ConvASSI\" IS ? AND \"ConvSIAS\" IS ? AND \"ASbas\" IS ? AND \"AShaut\" IS ?"
        " AND \"SIbas\" IS ? AND \"SIhaut\" IS ? AND \"AS\" IS ? AND \"SI\" IS ?");

    for (const BiologieRow& row : rows) {
        const QVariantList values = valuesOf(row);
        QSqlQuery shipped = s.run(QStringLiteral("SELECT %1 FROM \"%2\" WHERE \"Item\" = ?")
                                      .arg(QLatin1String(kColumnList), reference),
                                  {row.Item});
        // First time this item is shipped. It is added only if Biologie has no row of that name;
        // the reference row is written either way, so that the next merge has something to compare
        // with.
        if (!shipped.next()) {
            QSqlQuery same = s.run(QStringLiteral("SELECT COUNT(*) FROM \"Biologie\" WHERE \"Item\" = ?"), {row.Item});
            same.next();
            if (same.value(0).toLongLong() == 0) {
                s.run(QStringLiteral("INSERT INTO \"Biologie\" (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                          .arg(QLatin1String(kColumnList)),
                      values);
                ++report.biologieAdded;
            } else {
                ++report.biologieLeftAlone;
            }
            s.run(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(reference, QLatin1String(kColumnList)),
                  values);
            continue;
        }
        QVariantList before;
        for (int i = 0; i < 9; ++i) before.append(shipped.value(i));
        // Ends the SELECT, its values being copied, before the same table is written below.
        shipped.finish();
        if (before == values) continue;  // unchanged in the sources

        // Eighteen values: nine new ones for SET, then the nine last shipped for WHERE.
        QVariantList update = values;
        update.append(before);
        // With 5.5 shipped before and 5.6 now, a row still at 5.5 becomes 5.6, while one the user
        // set to 6 does not match and stays.
        const QSqlQuery changed =
            s.run(QStringLiteral("UPDATE \"Biologie\" SET \"Item\" = ?, \"ConvASSI\" = ?, \"ConvSIAS\" = ?,"
                                 " \"ASbas\" = ?, \"AShaut\" = ?, \"SIbas\" = ?, \"SIhaut\" = ?, \"AS\" = ?,"
                                 " \"SI\" = ? WHERE ") +
                      asShipped,
                  update);
        // Identical rows of the same name all match, so this can add more than one.
        if (changed.numRowsAffected() > 0)
            report.biologieUpdated += changed.numRowsAffected();
        else
            ++report.biologieLeftAlone;
        // The reference moves on even when no Biologie row matched, so it always holds the latest
        // values shipped.
        QVariantList remember = values;
        remember.append(row.Item);
        s.run(QStringLiteral("UPDATE \"%1\" SET \"Item\" = ?, \"ConvASSI\" = ?, \"ConvSIAS\" = ?, \"ASbas\" = ?,"
                             " \"AShaut\" = ?, \"SIbas\" = ?, \"SIhaut\" = ?, \"AS\" = ?, \"SI\" = ?"
                             " WHERE \"Item\" = ?")
                  .arg(reference),
              remember);
    }
}

// A stamp of the rows shipped, positive and never 0 (SQLite's own
// user_version of a database that has none).
qint32 stampOf(const std::vector<PeakFlowRow>& peakFlow, const std::vector<BiologieRow>& biologie)
{
    // Rows are hashed in the order given: the same rows in another order get another stamp.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const PeakFlowRow& r : peakFlow) out << r.table << r.taille << r.dep;
    for (const BiologieRow& r : biologie) out << valuesOf(r);
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    // The first four bytes, highest first, without the sign bit: ff 00 00 01 gives 0x7f000001. The
    // quint8 casts stop a negative char from spreading into the higher bits.
    const qint32 stamp = qint32(((quint32(quint8(hash[0])) << 24) | (quint32(quint8(hash[1])) << 16) |
                                 (quint32(quint8(hash[2])) << 8) | quint32(quint8(hash[3]))) &
                                0x7fffffffu);
    return stamp == 0 ? 1 : stamp;
}

QString uniqueConnectionName()
{
    // Qt SQL replaces a connection when another is added under its name, hence a new number for
    // each opening.
    static std::atomic<int> counter{0};
    return QStringLiteral("Dep.db-construction-%1").arg(++counter);
}

// What a shipped database holds: its peak-flow rows, the biology rows it
// shipped (BiologieReference, so that rows added by hand to the shipped
// file never reach the users), and its stamp.
struct Shipped {
    std::vector<PeakFlowRow> peakFlow;
    std::vector<BiologieRow> biologie;
    qint32 stamp = 0;
};

void readShipped(Session& s, Shipped& shipped)
{
    for (const QString& table : peakFlowTables()) {
        // Rowid order is kept because lookupDep takes the first row that matches.
        QSqlQuery rows = s.run(QStringLiteral("SELECT \"Taille\", \"DEP\" FROM \"%1\" ORDER BY rowid").arg(table));
        while (rows.next()) shipped.peakFlow.push_back({table, rows.value(0).toString(), rows.value(1).toDouble()});
    }
    QSqlQuery rows = s.run(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid")
                               .arg(QLatin1String(kColumnList), QLatin1String(kBiologieReferenceTable)));
    while (rows.next())
        shipped.biologie.push_back({rows.value(0).toString(), rows.value(1).toDouble(), rows.value(2).toDouble(),
                                    rows.value(3).toDouble(), rows.value(4).toDouble(), rows.value(5).toDouble(),
                                    rows.value(6).toDouble(), rows.value(7).toString(), rows.value(8).toString()});
    QSqlQuery version = s.run(QStringLiteral("PRAGMA user_version"));
    if (version.next()) shipped.stamp = version.value(0).toInt();
}

// Runs `work` on the database `path`, opened with `options`; the French
// error of the first failure, empty on success.
template <typename Work>
QString withDatabase(const QString& path, const QString& options, Work work)
{
    QString error;
    const QString connection = uniqueConnectionName();
    {
        // The inner block destroys the handle and the session before removeDatabase, which
        // otherwise warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(options);
        // Unless opened read-only, a missing file is created here; buildDatabase counts on it for
        // its new file.
        if (!db.open()) {
            error = QStringLiteral("Impossible d'ouvrir %1 : %2").arg(path, db.lastError().text());
        } else {
            Session session(db);
            try {
                work(session);
            } catch (const SqlFailure& failure) {
                error = QStringLiteral("%1 : %2").arg(path, QString::fromStdString(failure.what()));
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return error;
}

BuildReport writeInto(const QString& path, const std::vector<PeakFlowRow>& peakFlow,
                      const std::vector<BiologieRow>& biologie, qint32 stamp)
{
    BuildReport report;
    const QString error = withDatabase(
        path, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs), [&](Session& session) {
            // Taken for writing at once, so that two writers queue
            // instead of failing half-way.
            session.run(QStringLiteral("BEGIN IMMEDIATE"));
            try {
                writePeakFlow(session, peakFlow, report);
                mergeBiologie(session, biologie, report);
                session.run(QStringLiteral("PRAGMA user_version = %1").arg(stamp));
                session.run(QStringLiteral("COMMIT"));
                report.ok = true;
            } catch (const SqlFailure&) {
                // Also reached when COMMIT itself fails. The rethrow lets withDatabase report the
                // first error.
                session.attempt(QStringLiteral("ROLLBACK"));
                throw;
            }
        });
    if (!error.isEmpty()) {
        // Drops the counts raised before the failure, since those changes were rolled back.
        report = BuildReport{};
        report.error = error;
    }
    return report;
}

}  // namespace

BuildReport buildDatabase(const QString& path, const std::vector<PeakFlowRow>& peakFlow,
                          const std::vector<BiologieRow>& biologie)
{
    const qint32 stamp = stampOf(peakFlow, biologie);
    if (QFileInfo::exists(path)) return writeInto(path, peakFlow, biologie, stamp);

    // Built under another name and renamed once complete, so `path` never shows a half-built
    // database.
    const QString fresh = path + QStringLiteral(".nouveau");
    // A leftover of an interrupted build would otherwise be merged into.
    QFile::remove(fresh);
    BuildReport report = writeInto(fresh, peakFlow, biologie, stamp);
    // QFile::rename does not overwrite: a file that has appeared at `path` meanwhile is kept and
    // the build fails.
    if (report.ok && !QFile::rename(fresh, path)) {
        report = BuildReport{};
        report.error = QStringLiteral("Impossible de renommer %1 en %2").arg(fresh, path);
    }
    if (!report.ok) QFile::remove(fresh);
    report.created = report.ok;
    return report;
}

BuildReport upgradeFromShipped(const QString& copy, const QString& shipped)
{
    BuildReport report;
    // Checked first because opening a missing copy for writing would create it.
    if (!QFileInfo::exists(copy)) {
        report.error = QStringLiteral("%1 est introuvable").arg(copy);
        return report;
    }
    Shipped content;
    report.error = withDatabase(shipped, QStringLiteral("QSQLITE_OPEN_READONLY"),
                                [&](Session& session) { readShipped(session, content); });
    // The shipped file is read completely and closed before the copy is opened, so a failure there
    // leaves the copy untouched.
    if (!report.error.isEmpty()) return report;
    // The shipped stamp is passed on as read, not computed again, so both files carry the same
    // one.
    return writeInto(copy, content.peakFlow, content.biologie, content.stamp);
}

}  // namespace tess::depdb
