// The text sources of Dep.db: any text gives either records of the
// header's width or an error and no record; records written back in the
// source form (every field quoted) read back the same; a whole source
// file read from a folder gives rows that the database can take (a name,
// finite numbers, no key twice).

#include "tests/fuzz/fuzzcheck.h"

#include "services/database/depdbsources.h"

#include <QFile>

#include <cmath>
#include <set>

using namespace tess;
using namespace tess::depdb;

namespace {

const QStringList& enTeteBiologie()
{
    static const QStringList h{"Item", "ConvASSI", "ConvSIAS", "ASbas", "AShaut", "SIbas", "SIhaut", "AS", "SI"};
    return h;
}

const QStringList& enTeteDebit()
{
    static const QStringList h{"table", "height_cm", "dep_l_min"};
    return h;
}

QString enGuillemets(const QStringList& champs)
{
    QStringList q;
    for (QString c : champs) q << QLatin1Char('"') + c.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    return q.join(QLatin1Char(','));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const bool biologie = data[0] & 1;
    const QByteArray octets(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const QString texte = QString::fromUtf8(octets);
    const QStringList& enTete = biologie ? enTeteBiologie() : enTeteDebit();

    QString erreur;
    const auto enregistrements = parseSource(texte, enTete, &erreur);
    if (!erreur.isEmpty()) {
        FUZZ_CHECK(enregistrements.empty());
    } else {
        QString source = QStringLiteral("# relu\r\n") + enTete.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        for (const QStringList& e : enregistrements) {
            FUZZ_CHECK(e.size() == enTete.size());
            source += enGuillemets(e) + QStringLiteral("\n");
        }
        QString erreur2;
        const auto relus = parseSource(source, enTete, &erreur2);
        FUZZ_CHECK(erreur2.isEmpty());
        FUZZ_CHECK(relus == enregistrements);
    }

    // The whole file, as the build reads it.
    const auto& d = fuzz::dossierDuProcessus();
    d.vider();
    d.depose("source.csv", std::string_view(octets.constData(), std::size_t(octets.size())));
    const QString chemin = QString::fromStdString((d.chemin() / "source.csv").string());
    QString erreurFichier;
    if (biologie) {
        const auto lignes = readBiologieSource(chemin, &erreurFichier);
        FUZZ_CHECK(erreurFichier.isEmpty() || lignes.empty());
        std::set<QString> noms;
        for (const auto& l : lignes) {
            FUZZ_CHECK(!l.Item.isEmpty() && noms.insert(l.Item).second);
            for (const double v : {l.ConvASSI, l.ConvSIAS, l.ASbas, l.AShaut, l.SIbas, l.SIhaut})
                FUZZ_CHECK(std::isfinite(v));
        }
        if (erreurFichier.isEmpty()) FUZZ_CHECK(lignes.size() == enregistrements.size());
    } else {
        const auto lignes = readPeakFlowSource(chemin, &erreurFichier);
        FUZZ_CHECK(erreurFichier.isEmpty() || lignes.empty());
        std::set<std::pair<QString, QString>> cles;
        for (const auto& l : lignes) {
            FUZZ_CHECK(isPeakFlowTable(l.table) && std::isfinite(l.dep));
            FUZZ_CHECK(cles.insert({l.table, l.taille}).second);
        }
        if (erreurFichier.isEmpty()) FUZZ_CHECK(lignes.size() == enregistrements.size());
    }
    return 0;
}
