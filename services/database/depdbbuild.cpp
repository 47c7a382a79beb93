#include "services/database/depdbbuild.h"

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
constexpr char kColumnList[] =
    "\"Item\", \"ConvASSI\", \"ConvSIAS\", \"ASbas\", \"AShaut\", \"SIbas\", \"SIhaut\", \"AS\", \"SI\"";

struct SqlFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QVariantList valuesOf(const BiologieRow& r)
{
    return {r.Item, r.ConvASSI, r.ConvSIAS, r.ASbas, r.AShaut, r.SIbas, r.SIhaut, r.AS, r.SI};
}

class Session {
public:
    explicit Session(QSqlDatabase db) : m_db(std::move(db)) {}

    QSqlQuery run(const QString& sql, const QVariantList& values = {})
    {
        QSqlQuery query(m_db);
        if (!query.prepare(sql)) throw SqlFailure((sql + QStringLiteral(" : ") + query.lastError().text()).toStdString());
        for (const QVariant& v : values) query.addBindValue(v);
        if (!query.exec()) throw SqlFailure((sql + QStringLiteral(" : ") + query.lastError().text()).toStdString());
        return query;
    }

private:
    QSqlDatabase m_db;
};

void writePeakFlow(Session& s, const std::vector<PeakFlowRow>& rows, BuildReport& report)
{
    // Names from the fixed set only.
    for (const QString& table : peakFlowTables()) {
        s.run(QStringLiteral("DROP TABLE IF EXISTS \"%1\"").arg(table));
        s.run(QStringLiteral("CREATE TABLE \"%1\" (\"Taille\" TEXT NOT NULL, \"DEP\" REAL NOT NULL)").arg(table));
    }
    for (const PeakFlowRow& row : rows) {
        if (!isPeakFlowTable(row.table)) throw SqlFailure("table de DEP inconnue");
        s.run(QStringLiteral("INSERT INTO \"%1\" (\"Taille\", \"DEP\") VALUES (?, ?)").arg(row.table),
              {row.taille, row.dep});
        ++report.peakFlowRows;
    }
}

void mergeBiologie(Session& s, const std::vector<BiologieRow>& rows, BuildReport& report)
{
    s.run(QStringLiteral("CREATE TABLE IF NOT EXISTS \"Biologie\" (%1)").arg(QLatin1String(kBiologieColumns)));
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
        shipped.finish();
        if (before == values) continue;  // unchanged in the sources

        QVariantList update = values;
        update.append(before);
        const QSqlQuery changed =
            s.run(QStringLiteral("UPDATE \"Biologie\" SET \"Item\" = ?, \"ConvASSI\" = ?, \"ConvSIAS\" = ?,"
                                 " \"ASbas\" = ?, \"AShaut\" = ?, \"SIbas\" = ?, \"SIhaut\" = ?, \"AS\" = ?,"
                                 " \"SI\" = ? WHERE ") +
                      asShipped,
                  update);
        if (changed.numRowsAffected() > 0)
            report.biologieUpdated += changed.numRowsAffected();
        else
            ++report.biologieLeftAlone;
        QVariantList remember = values;
        remember.append(row.Item);
        s.run(QStringLiteral("UPDATE \"%1\" SET \"Item\" = ?, \"ConvASSI\" = ?, \"ConvSIAS\" = ?, \"ASbas\" = ?,"
                             " \"AShaut\" = ?, \"SIbas\" = ?, \"SIhaut\" = ?, \"AS\" = ?, \"SI\" = ?"
                             " WHERE \"Item\" = ?")
                  .arg(reference),
              remember);
    }
}

QString uniqueConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("Dep.db-construction-%1").arg(++counter);
}

BuildReport writeInto(const QString& path, const std::vector<PeakFlowRow>& peakFlow,
                      const std::vector<BiologieRow>& biologie)
{
    BuildReport report;
    const QString connection = uniqueConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        if (!db.open()) {
            report.error = QStringLiteral("Impossible d'ouvrir %1 : %2").arg(path, db.lastError().text());
        } else {
            Session session(db);
            try {
                // Taken for writing at once, so that two writers queue
                // instead of failing half-way.
                session.run(QStringLiteral("BEGIN IMMEDIATE"));
                try {
                    writePeakFlow(session, peakFlow, report);
                    mergeBiologie(session, biologie, report);
                    session.run(QStringLiteral("COMMIT"));
                    report.ok = true;
                } catch (const SqlFailure&) {
                    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                    throw;
                }
            } catch (const SqlFailure& failure) {
                report = BuildReport{};
                report.error = QStringLiteral("%1 : %2").arg(path, QString::fromStdString(failure.what()));
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return report;
}

}  // namespace

BuildReport buildDatabase(const QString& path, const std::vector<PeakFlowRow>& peakFlow,
                          const std::vector<BiologieRow>& biologie)
{
    if (QFileInfo::exists(path)) return writeInto(path, peakFlow, biologie);

    const QString fresh = path + QStringLiteral(".nouveau");
    QFile::remove(fresh);
    BuildReport report = writeInto(fresh, peakFlow, biologie);
    if (report.ok && !QFile::rename(fresh, path)) {
        report = BuildReport{};
        report.error = QStringLiteral("Impossible de renommer %1 en %2").arg(fresh, path);
    }
    if (!report.ok) QFile::remove(fresh);
    report.created = report.ok;
    return report;
}

}  // namespace tess::depdb
