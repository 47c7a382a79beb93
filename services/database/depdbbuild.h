#pragma once
// Builds Dep.db from the rows of the text sources, or upgrades an existing
// one. The peak-flow tables are reference data only: they are replaced
// whole. Biologie also holds the practitioner's own tests, so an upgrade
// only touches the shipped rows the practitioner left as shipped:
//   - a shipped name never seen before is added (unless the practitioner
//     already has a row of that name, which stays as it is);
//   - a shipped row whose values changed is updated where the database
//     still holds it exactly as shipped last time;
//   - a row the practitioner added, edited or deleted stays so.
// The table BiologieReference remembers what was shipped last time, and
// the SQLite header's user_version a stamp of the rows shipped last time
// (see depdbusercopy.h): a copy whose stamp differs from the shipped one's
// is due an upgrade.

#include "services/database/depdbsources.h"

#include <QString>

#include <vector>

namespace tess::depdb {

inline constexpr char kBiologieReferenceTable[] = "BiologieReference";

struct BuildReport {
    bool ok = false;
    QString error;          // French, when not ok
    bool created = false;   // a fresh file, not an upgrade
    int peakFlowRows = 0;
    int biologieAdded = 0;
    int biologieUpdated = 0;
    int biologieLeftAlone = 0;  // shipped rows the practitioner had changed or deleted
};

// Writes the database at `path`. A fresh file is written beside it and
// renamed into place once complete; an upgrade runs in one transaction,
// so a failure leaves the file as it was.
BuildReport buildDatabase(const QString& path, const std::vector<PeakFlowRow>& peakFlow,
                          const std::vector<BiologieRow>& biologie);

// Upgrades the user's own copy `copy` (which must exist: it is never
// created here) from the shipped database `shipped`, read-only: its
// peak-flow tables and the biology rows it ships, merged as above in one
// transaction, and its stamp. On failure `copy` is left as it was.
BuildReport upgradeFromShipped(const QString& copy, const QString& shipped);

}  // namespace tess::depdb
