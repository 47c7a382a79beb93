#pragma once
// Dep.db, the database beside the programs: the peak-flow reference tables
// (H15 ... H85, F15 ... F85, ENF: fields Taille and DEP) and the biology
// conversion table Biologie. SQLite through Qt SQL.
//
// Every value from outside reaches SQLite as a bound parameter; a table
// name only ever comes from the fixed set of peak-flow tables. A missing
// file is never created here (SQLite would make an empty one): the caller
// is told, in French, and carries on. Several programs may write at once:
// SQLite locks the file and each connection waits up to kBusyTimeoutMs.

#include <QString>

class QSqlError;
class QSqlQuery;

#include <optional>
#include <vector>

namespace tess::depdb {

inline constexpr char kFileName[] = "Dep.db";
inline constexpr char kBiologieTable[] = "Biologie";
inline constexpr int kBusyTimeoutMs = 3000;

// A row of Biologie, its nine columns in their order.
struct BiologieRow {
    QString Item;
    double ConvASSI = 0;
    double ConvSIAS = 0;
    double ASbas = 0;
    double AShaut = 0;
    double SIbas = 0;
    double SIhaut = 0;
    QString AS;
    QString SI;
    bool operator==(const BiologieRow&) const = default;
};

// A stored row and its key, so that deleting "the current row" deletes
// that row and no other of the same name.
struct BiologieEntry {
    qint64 rowId = 0;
    BiologieRow row;
};

enum class Status {
    Ok,
    Missing,       // no Dep.db in the folder
    NotADatabase,  // the file is not an SQLite database (or is damaged)
    MissingTable,  // the table asked for is not there
    ReadOnly,      // the file cannot be written
    Busy,          // another program held the file longer than the timeout
    Failed,        // anything else
};

// The French sentence for the user, ending with what the window still does.
QString messageFor(Status status, const QString& path);

// The 31 peak-flow tables: "H15" ... "H85", "F15" ... "F85", "ENF".
const std::vector<QString>& peakFlowTables();
bool isPeakFlowTable(const QString& name);

class DepDatabase {
public:
    // Opens the file at `path` when it exists. A file without write
    // permission is opened read-only, so that writes fail cleanly.
    explicit DepDatabase(const QString& path);
    ~DepDatabase();
    DepDatabase(const DepDatabase&) = delete;
    DepDatabase& operator=(const DepDatabase&) = delete;

    const QString& path() const { return m_path; }
    // True when the file was opened read-only (no write permission).
    bool readOnly() const { return m_readOnly; }
    // The outcome of the last call (Ok after a success).
    Status lastStatus() const { return m_status; }
    QString lastMessage() const { return messageFor(m_status, m_path); }

    // DEP of the first row of `table` whose Taille equals `taille`, as
    // stored and written as text ("523"); nullopt when no row matches or on
    // failure (see lastStatus). A table outside the fixed set: Failed.
    std::optional<QString> lookupDep(const QString& table, const QString& taille);

    // Every row of Biologie in the table's own order.
    std::vector<BiologieEntry> biologie();
    // The first row whose Item equals `item`.
    std::optional<BiologieEntry> findBiologie(const QString& item);
    // Adds a row; its key, or nullopt on failure.
    std::optional<qint64> addBiologie(const BiologieRow& row);
    bool deleteBiologie(qint64 rowId);

private:
    bool ready();
    void fail(const QSqlError& error);
    bool execWrite(QSqlQuery& query);

    QString m_path;
    QString m_connection;
    Status m_status = Status::Ok;
    bool m_open = false;
    bool m_readOnly = false;
};

}  // namespace tess::depdb
