/*
 * Turns a database Status into the French sentence for the user and holds the fixed set of
 * peak-flow table names. Reading and building share that set: a table name cannot be a bound
 * parameter in SQL, so it is checked here before it enters the text of a statement. Nothing here
 * needs Qt SQL or an open database.
 */
#include "services/database/depbase.h"

#include <algorithm>

namespace tess::depdb {

namespace {

QString quoted(const QString& path) { return QStringLiteral("« %1 »").arg(path); }

}  // namespace

QString messageFor(Status status, const QString& path)
{
    // No default label, so a compiler that checks enum switches can point out a Status added
    // without its sentence.
    switch (status) {
    case Status::Ok:
        return {};
    case Status::Missing:
        return QStringLiteral("La base de données %1 est introuvable.\n\n"
                              "Les valeurs de référence ne peuvent pas être affichées ; "
                              "réinstallez le programme pour la retrouver.")
            .arg(quoted(path));
    case Status::NotADatabase:
        return QStringLiteral("Le fichier %1 n'est pas une base de données lisible : il est peut-être endommagé.\n\n"
                              "Il n'a pas été modifié. Remplacez-le par celui du programme.")
            .arg(quoted(path));
    case Status::MissingTable:
        return QStringLiteral("Une table manque dans la base de données %1.\n\n"
                              "La base n'a pas été modifiée ; réinstallez le programme pour la compléter.")
            .arg(quoted(path));
    case Status::ReadOnly:
        return QStringLiteral("La base de données %1 est en lecture seule.\n\n"
                              "La modification n'a pas été enregistrée.")
            .arg(quoted(path));
    case Status::Busy:
        return QStringLiteral("La base de données %1 est occupée par un autre programme.\n\n"
                              "La modification n'a pas été enregistrée ; réessayez dans un instant.")
            .arg(quoted(path));
    case Status::ModuleMissing:
        // The two-argument arg fills %1 and %2 in one pass, so a path that itself contains "%2" is
        // kept as it is.
        return QStringLiteral("La base de données %1 ne peut pas être ouverte : le module %2 manque à côté "
                              "du programme ou ne peut pas être chargé.\n\n"
                              "Les valeurs de référence ne peuvent pas être affichées ; "
                              "réinstallez le programme pour le retrouver.")
            .arg(quoted(path), QLatin1String(kModuleFileName));
    case Status::Failed:
        break;
    }
    return QStringLiteral("La base de données %1 n'a pas pu être lue ou modifiée.").arg(quoted(path));
}

const std::vector<QString>& peakFlowTables()
{
    // Built at the first call and kept until the program ends, so the reference returned stays
    // valid. 15 ages (15, 20 ... 85) for H, the same for F, then ENF: 31 names.
    static const std::vector<QString> tables = [] {
        std::vector<QString> names;
        for (const char* sex : {"H", "F"})
            for (int age = 15; age <= 85; age += 5) names.push_back(QLatin1String(sex) + QString::number(age));
        names.push_back(QStringLiteral("ENF"));
        return names;
    }();
    return tables;
}

// Exact, case-sensitive match: "H20" passes, "h20" and "H22" do not.
bool isPeakFlowTable(const QString& name)
{
    const auto& tables = peakFlowTables();
    return std::find(tables.begin(), tables.end(), name) != tables.end();
}

}  // namespace tess::depdb
