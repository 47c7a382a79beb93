#include "services/database/depdatabase.h"

#include "common/numbers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QThread>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <optional>

#include <sys/stat.h>

namespace tess::depdb {
namespace {

// SQLite's primary result codes met here.
constexpr int kSqliteError = 1;
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteNotADb = 26;

constexpr int kWriteAttempts = 3;

// Unique in the process even when two copies of this code are loaded (the
// program's module and a test's own): Qt SQL keeps one list of connections.
QString uniqueConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("Dep.db-%1-%2").arg(quintptr(&counter), 0, 16).arg(++counter);
}

// The file itself, whatever its name: another file put in its place (a
// copy restored, a new version) has another identity.
std::optional<IdentiteFichier> identite(const QString& path)
{
    struct stat etat {};
    if (::stat(QFile::encodeName(path).constData(), &etat) != 0) return std::nullopt;
    return IdentiteFichier{quint64(etat.st_dev), quint64(etat.st_ino)};
}

// The connection of the last Dep.db closed, kept open for the next window on
// the same file: SQLite reads the file's schema at a connection's first
// query, which costs more than the query. It is taken again only for the
// very file it was opened on, with the same read-only choice, and only in
// the program's main thread (a connection belongs to its thread).
struct ConnexionGardee {
    QString connection;
    QString path;
    IdentiteFichier fichier;
    bool readOnly = false;
    BiologieLue biologie;  // its last reading of the biology table, if any
};

std::optional<ConnexionGardee>& gardee()
{
    static std::optional<ConnexionGardee> connexion;
    return connexion;
}

bool dansLeFilPrincipal()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && application->thread() == QThread::currentThread();
}

void fermeConnexion(const QString& connection)
{
    if (!QSqlDatabase::contains(connection)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

void fermeGardee()
{
    if (!gardee()) return;
    fermeConnexion(gardee()->connection);
    gardee().reset();
}

// Keeps `connection` for the next opening, in place of the one kept before.
void garde(ConnexionGardee connexion)
{
    static const bool fermeeEnFin = [] {
        qAddPostRoutine(fermeGardee);
        return true;
    }();
    Q_UNUSED(fermeeEnFin);
    fermeGardee();
    gardee() = std::move(connexion);
}

// The connection kept for this very file, handed over; none otherwise (and
// one kept for another file is closed: no window will ask for it again).
std::optional<ConnexionGardee> reprendGardee(const QString& path, const IdentiteFichier& fichier, bool readOnly)
{
    if (!gardee()) return std::nullopt;
    if (gardee()->path != path || !(gardee()->fichier == fichier) || gardee()->readOnly != readOnly) {
        fermeGardee();
        return std::nullopt;
    }
    ConnexionGardee reprise = std::move(*gardee());
    gardee().reset();
    if (!QSqlDatabase::database(reprise.connection, false).isOpen()) {
        fermeConnexion(reprise.connection);
        return std::nullopt;
    }
    return reprise;
}

// DEP stored as a number, written as the number ("523", "412,5").
QString depText(const QVariant& value)
{
    bool numeric = false;
    const double number = value.toDouble(&numeric);
    if (numeric && value.typeId() != QMetaType::QString) return QString::fromStdString(num::formatDouble(number));
    return value.toString();
}

BiologieEntry entryFrom(const QSqlQuery& query)
{
    BiologieEntry entry;
    entry.rowId = query.value(0).toLongLong();
    BiologieRow& r = entry.row;
    r.Item = query.value(1).toString();
    r.ConvASSI = query.value(2).toDouble();
    r.ConvSIAS = query.value(3).toDouble();
    r.ASbas = query.value(4).toDouble();
    r.AShaut = query.value(5).toDouble();
    r.SIbas = query.value(6).toDouble();
    r.SIhaut = query.value(7).toDouble();
    r.AS = query.value(8).toString();
    r.SI = query.value(9).toString();
    return entry;
}

constexpr char kSelectBiologie[] =
    "SELECT rowid, \"Item\", \"ConvASSI\", \"ConvSIAS\", \"ASbas\", \"AShaut\", \"SIbas\", \"SIhaut\", \"AS\", \"SI\""
    " FROM \"Biologie\"";

}  // namespace

DepDatabase::DepDatabase(const QString& path) : m_path(path)
{
    const QFileInfo file(path);
    if (!file.isFile()) {
        m_status = Status::Missing;
        return;
    }
    // The owner's write permission, not access(): it holds for every user.
    m_readOnly = !(file.permissions() & QFileDevice::WriteOwner);
    m_fichier = identite(path);
    if (m_fichier && dansLeFilPrincipal())
        if (std::optional<ConnexionGardee> reprise = reprendGardee(path, *m_fichier, m_readOnly)) {
            m_connection = reprise->connection;
            m_biologie = std::move(reprise->biologie);
            m_open = true;
            return;
        }
    m_connection = uniqueConnectionName();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    if (m_readOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    m_open = db.open();
    if (!m_open) fail(db.lastError());
}

DepDatabase::~DepDatabase()
{
    if (m_connection.isEmpty()) return;
    // Kept only while its name still leads to the file it was opened on.
    if (m_open && m_fichier && dansLeFilPrincipal() && identite(m_path) == m_fichier) {
        garde({m_connection, m_path, *m_fichier, m_readOnly, std::move(m_biologie)});
        return;
    }
    fermeConnexion(m_connection);
}

bool DepDatabase::ready()
{
    if (!m_open) {
        if (m_status == Status::Ok) m_status = Status::Failed;
        return false;
    }
    m_status = Status::Ok;
    return true;
}

Status statusOfSqliteError(int resultCode, const QString& text)
{
    const int code = resultCode & 0xff;  // the primary code of an extended one
    if (code == kSqliteNotADb || code == kSqliteCorrupt)
        return Status::NotADatabase;
    if (code == kSqliteReadOnly)
        return Status::ReadOnly;
    if (code == kSqliteBusy || code == kSqliteLocked)
        return Status::Busy;
    if (code == kSqliteError && text.contains(QLatin1String("no such table")))
        return Status::MissingTable;
    if (code == kSqliteCantOpen)
        return Status::Missing;
    return Status::Failed;
}

void DepDatabase::fail(const QSqlError& error)
{
    m_status = statusOfSqliteError(error.nativeErrorCode().toInt(), error.databaseText());
}

bool DepDatabase::execWrite(QSqlQuery& query)
{
    // SQLite's wait for the lock is not fair: a writer that keeps writing
    // can starve another past its timeout. A few more turns give it way.
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        if (query.exec()) {
            m_status = Status::Ok;
            m_biologie = {};  // our own change: the reading is out of date
            return true;
        }
        fail(query.lastError());
        if (m_status != Status::Busy) return false;
    }
    return false;
}

std::optional<QString> DepDatabase::lookupDep(const QString& table, const QString& taille)
{
    if (!ready()) return std::nullopt;
    if (!isPeakFlowTable(table)) {
        m_status = Status::Failed;
        return std::nullopt;
    }
    // The table name comes from the fixed set checked above, never from typing.
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.prepare(QStringLiteral("SELECT \"DEP\" FROM \"%1\" WHERE \"Taille\" = ? ORDER BY rowid LIMIT 1")
                           .arg(table))) {
        fail(query.lastError());
        return std::nullopt;
    }
    query.addBindValue(taille);
    if (!query.exec()) {
        fail(query.lastError());
        return std::nullopt;
    }
    if (!query.next()) return std::nullopt;
    return depText(query.value(0));
}

// SQLite's count of the changes other connections (of any program) have
// made to the file; our own writes forget the reading themselves.
std::optional<qint64> DepDatabase::versionDesDonnees()
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next()) return std::nullopt;
    return query.value(0).toLongLong();
}

std::vector<BiologieEntry> DepDatabase::biologie()
{
    std::vector<BiologieEntry> entries;
    if (!ready()) return entries;
    // The last reading of this connection serves while nobody has written
    // since: a window opened again does not read the table again.
    const std::optional<qint64> version = versionDesDonnees();
    if (m_biologie.lignes && version && *version == m_biologie.version) return *m_biologie.lignes;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    if (!query.exec(QLatin1String(kSelectBiologie) + QLatin1String(" ORDER BY rowid"))) {
        fail(query.lastError());
        m_biologie = {};
        return entries;
    }
    while (query.next()) entries.push_back(entryFrom(query));
    if (version) m_biologie = {entries, *version};
    return entries;
}

std::optional<BiologieEntry> DepDatabase::findBiologie(const QString& item)
{
    if (!ready()) return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    if (!query.prepare(QLatin1String(kSelectBiologie) + QLatin1String(" WHERE \"Item\" = ? ORDER BY rowid LIMIT 1"))) {
        fail(query.lastError());
        return std::nullopt;
    }
    query.addBindValue(item);
    if (!query.exec()) {
        fail(query.lastError());
        return std::nullopt;
    }
    if (!query.next()) return std::nullopt;
    return entryFrom(query);
}

std::optional<qint64> DepDatabase::addBiologie(const BiologieRow& r)
{
    if (!ready()) return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.prepare(QStringLiteral(
            "INSERT INTO \"Biologie\" (\"Item\", \"ConvASSI\", \"ConvSIAS\", \"ASbas\", \"AShaut\", \"SIbas\","
            " \"SIhaut\", \"AS\", \"SI\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {
        fail(query.lastError());
        return std::nullopt;
    }
    for (const QVariant& value : {QVariant(r.Item), QVariant(r.ConvASSI), QVariant(r.ConvSIAS), QVariant(r.ASbas),
                                  QVariant(r.AShaut), QVariant(r.SIbas), QVariant(r.SIhaut), QVariant(r.AS),
                                  QVariant(r.SI)})
        query.addBindValue(value);
    if (!execWrite(query)) return std::nullopt;
    return query.lastInsertId().toLongLong();
}

bool DepDatabase::deleteBiologie(qint64 rowId)
{
    if (!ready()) return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.prepare(QStringLiteral("DELETE FROM \"Biologie\" WHERE rowid = ?"))) {
        fail(query.lastError());
        return false;
    }
    query.addBindValue(rowId);
    return execWrite(query);
}

}  // namespace tess::depdb
