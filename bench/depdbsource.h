#pragma once
// The benchmarks' Dep.db, built from the text sources of data/depdb (the
// target defines TESS_DEPDB_SOURCES).

#include "services/database/depdbbuild.h"

#include <QString>

namespace tess::bench {

inline void construitDepDb(const QString& fichier)
{
    QString erreur;
    const auto dep = depdb::readPeakFlowSource(QStringLiteral(TESS_DEPDB_SOURCES "/peak_flow.csv"), &erreur);
    const auto bio = depdb::readBiologieSource(QStringLiteral(TESS_DEPDB_SOURCES "/biologie.csv"), &erreur);
    depdb::buildDatabase(fichier, dep, bio);
}

}  // namespace tess::bench
