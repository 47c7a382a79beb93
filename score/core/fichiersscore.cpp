/*
 * Reads and writes the contents of the program's small settings files; it works on text alone and
 * opens no file. Readers accept missing content and fall back to a default, so a damaged file
 * never stops the program. The writers produce one line that the matching reader understands.
 */
#include "score/core/fichiersscore.h"

#include "common/lineform.h"

#include <charconv>

namespace tess::score {
namespace {

// First value of the first line: up to a comma, spaces around ignored,
// optional sign then decimal digits only.
std::optional<long long> premierEntier(const std::optional<std::string>& contenu)
{
    if (!contenu) return std::nullopt;
    const auto lignes = lineform::splitLines(*contenu);
    if (lignes.empty()) return std::nullopt;
    std::string_view valeur = lignes.front();
    // Without a comma, find gives npos and substr keeps the whole line.
    valeur = valeur.substr(0, valeur.find(','));
    while (!valeur.empty() && (valeur.front() == ' ' || valeur.front() == '\t')) valeur.remove_prefix(1);
    while (!valeur.empty() && (valeur.back() == ' ' || valeur.back() == '\t')) valeur.remove_suffix(1);
    // from_chars accepts a minus sign but not a plus sign.
    if (valeur.starts_with('+')) valeur.remove_prefix(1);
    long long nombre = 0;
    const auto [fin, erreur] = std::from_chars(valeur.data(), valeur.data() + valeur.size(), nombre);
    // The digits must reach the end of the value: "3 , x" gives 3, while "3a", an empty value or a
    // number too big for long long gives nothing.
    if (valeur.empty() || erreur != std::errc{} || fin != valeur.data() + valeur.size()) return std::nullopt;
    return nombre;
}

}  // namespace

int ongletInitial(const std::optional<std::string>& contenuScoreIni)
{
    const auto onglet = premierEntier(contenuScoreIni);
    // The range is checked on the long long, before the cast to int could change a huge value.
    if (!onglet || *onglet < kPremierOnglet || *onglet > kDernierOnglet) return kPremierOnglet;
    return static_cast<int>(*onglet);
}

bool noticeDesactivee(const std::optional<std::string>& contenuMessCfg)
{
    const auto drapeau = premierEntier(contenuMessCfg);
    return drapeau && *drapeau != 0;
}

std::string contenuMessCfg(bool desactivee) { return desactivee ? "1\r\n" : "0\r\n"; }

UniteCholesterol uniteRetenue(const std::optional<std::string>& contenu)
{
    if (!contenu) return UniteCholesterol::GrammesParLitre;
    const auto lignes = lineform::splitLines(*contenu);
    if (lignes.empty()) return UniteCholesterol::GrammesParLitre;
    std::string_view valeur = lignes.front();
    while (!valeur.empty() && (valeur.front() == ' ' || valeur.front() == '\t')) valeur.remove_prefix(1);
    while (!valeur.empty() && (valeur.back() == ' ' || valeur.back() == '\t')) valeur.remove_suffix(1);
    // The comparison is exact, capitals included, against the same label that contenuScore2Cfg
    // writes.
    return valeur == libelleUnite(UniteCholesterol::MillimolesParLitre) ? UniteCholesterol::MillimolesParLitre
                                                                        : UniteCholesterol::GrammesParLitre;
}

std::string contenuScore2Cfg(UniteCholesterol unite) { return std::string(libelleUnite(unite)) + "\r\n"; }

}  // namespace tess::score
