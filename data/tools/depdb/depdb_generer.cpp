// Builds or upgrades Dep.db from the text sources of data/depdb:
//   depdb_generer <peak_flow.csv> <biologie.csv> <Dep.db>
// Run by the build; prints what it did, or the error and exits with 1.
#include "services/database/depdbbuild.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage : depdb_generer <peak_flow.csv> <biologie.csv> <Dep.db>\n");
        return 2;
    }
    QString error;
    const auto peakFlow = tess::depdb::readPeakFlowSource(args[1], &error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const auto biologie = tess::depdb::readBiologieSource(args[2], &error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const tess::depdb::BuildReport report = tess::depdb::buildDatabase(args[3], peakFlow, biologie);
    if (!report.ok) {
        std::fprintf(stderr, "Dep.db non construite : %s\n", qPrintable(report.error));
        return 1;
    }
    std::printf("%s %s : %d valeurs de DEP ; Biologie : %d ajoutés, %d mis à jour, %d laissés tels que modifiés\n",
                report.created ? "Créée" : "Mise à jour", qPrintable(args[3]), report.peakFlowRows,
                report.biologieAdded, report.biologieUpdated, report.biologieLeftAlone);
    return 0;
}
