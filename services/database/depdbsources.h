#pragma once
// The text sources of Dep.db kept in data/: comma-separated files in UTF-8,
// "#" lines for the sources and notes, then a header line and the rows.
// Fields may be written in double quotes (a quote inside doubled) so that
// a name can hold a comma. Numbers are written with a decimal point.

#include "services/database/depdatabase.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tess::depdb {

struct PeakFlowRow {
    QString table;   // one of peakFlowTables()
    QString taille;  // height in cm, plain decimal
    double dep = 0;  // L/min
    bool operator==(const PeakFlowRow&) const = default;
};

// The records of a source text, comment lines and the header left out.
// `error` receives a French description of the first malformed line.
std::vector<QStringList> parseSource(const QString& text, const QStringList& header, QString* error);

// Each reads and checks a whole file; on failure the result is empty and
// `error` says which line and why.
std::vector<PeakFlowRow> readPeakFlowSource(const QString& path, QString* error);
std::vector<BiologieRow> readBiologieSource(const QString& path, QString* error);

}  // namespace tess::depdb
