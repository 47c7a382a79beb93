#pragma once
// Dep.db through SQLite (Qt SQL): what the module libTessalineDepDb.so
// gives the windows (depbase.h), and what the build's own tool and the
// tests use directly.
//
// Every value from outside reaches SQLite as a bound parameter; a table
// name only ever comes from the fixed set of peak-flow tables. A missing
// file is never created here (SQLite would make an empty one): the caller
// is told, in French, and carries on. Several programs may write at once:
// SQLite locks the file and each connection waits up to kBusyTimeoutMs.

#include "services/database/depbase.h"

#include <optional>

class QSqlError;
class QSqlQuery;

namespace tess::depdb {

// The status of an SQLite failure: its result code (primary or extended,
// as Qt SQL gives it in nativeErrorCode) and its text. "Busy" and "locked"
// (a lock held by another connection, of another program or of a shared
// cache) both mean: try again later.
Status statusOfSqliteError(int resultCode, const QString& text);

// A reading of the biology table, with SQLite's count of other connections'
// changes at that time.
struct BiologieLue {
    std::optional<std::vector<BiologieEntry>> lignes;
    qint64 version = -1;
};

// A file as the system knows it (device and inode), whatever its name.
struct IdentiteFichier {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const IdentiteFichier&) const = default;
};

class DepDatabase : public DepBase {
public:
    // Opens the file at `path` when it exists. A file without write
    // permission is opened read-only, so that writes fail cleanly.
    explicit DepDatabase(const QString& path);
    ~DepDatabase() override;
    DepDatabase(const DepDatabase&) = delete;
    DepDatabase& operator=(const DepDatabase&) = delete;

    const QString& path() const override { return m_path; }
    bool readOnly() const override { return m_readOnly; }
    Status lastStatus() const override { return m_status; }

    std::optional<QString> lookupDep(const QString& table, const QString& taille) override;
    std::vector<BiologieEntry> biologie() override;
    std::optional<BiologieEntry> findBiologie(const QString& item) override;
    std::optional<qint64> addBiologie(const BiologieRow& row) override;
    bool deleteBiologie(qint64 rowId) override;

private:
    bool ready();
    void fail(const QSqlError& error);
    bool execWrite(QSqlQuery& query);
    std::optional<qint64> versionDesDonnees();

    QString m_path;
    std::optional<IdentiteFichier> m_fichier;  // the file opened
    BiologieLue m_biologie;
    QString m_connection;
    Status m_status = Status::Ok;
    bool m_open = false;
    bool m_readOnly = false;
};

}  // namespace tess::depdb
