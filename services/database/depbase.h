#pragma once
// Dep.db as the windows see it: the database beside the programs, with the
// peak-flow reference tables (H15 ... H85, F15 ... F85, ENF: fields Taille
// and DEP) and the biology conversion table Biologie. The SQLite side
// (DepDatabase, Qt SQL) is in the module libTessalineDepDb.so, which a
// window loads when it opens the database (depdbmodule.h), so that no
// program loads Qt SQL at start-up.

#include <QString>

#include <optional>
#include <vector>

namespace tess::depdb {


inline constexpr char kFileName[] = "Dep.db";
// The module beside the executables that opens it (depdbmodule.h).
inline constexpr char kModuleFileName[] = "libTessalineDepDb.so";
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
    ModuleMissing, // the program's Dep.db module (depdbmodule.h) could not be loaded
};

// The French sentence for the user, ending with what the window still does.
QString messageFor(Status status, const QString& path);

// The 31 peak-flow tables: "H15" ... "H85", "F15" ... "F85", "ENF".
const std::vector<QString>& peakFlowTables();
bool isPeakFlowTable(const QString& name);

// The database, opened on one file. Each call sets lastStatus().
class DepBase {
public:
    virtual ~DepBase() = default;

    virtual const QString& path() const = 0;
    // True when the file was opened read-only (no write permission).
    virtual bool readOnly() const = 0;
    // The outcome of the last call (Ok after a success).
    virtual Status lastStatus() const = 0;
    QString lastMessage() const { return messageFor(lastStatus(), path()); }

    // DEP of the first row of `table` whose Taille equals `taille`, as
    // stored and written as text ("523"); nullopt when no row matches or on
    // failure (see lastStatus). A table outside the fixed set: Failed.
    virtual std::optional<QString> lookupDep(const QString& table, const QString& taille) = 0;

    // Every row of Biologie in the table's own order.
    virtual std::vector<BiologieEntry> biologie() = 0;
    // The first row whose Item equals `item`.
    virtual std::optional<BiologieEntry> findBiologie(const QString& item) = 0;
    // Adds a row; its key, or nullopt on failure.
    virtual std::optional<qint64> addBiologie(const BiologieRow& row) = 0;
    virtual bool deleteBiologie(qint64 rowId) = 0;
};

}  // namespace tess::depdb
