// Notes.dat on disk: creation, writing in place, removal through phone.tmp,
// a file cut by a crash, the lock between two windows, search, and files
// of random bytes.

#include "desk/notes/fichiernotes.h"

#include "common/atomicfile.h"
#include "tests/common/filesizelimit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using namespace tess::notes;
namespace fs = std::filesystem;

namespace {

std::string espaces(std::size_t n) { return std::string(n, ' '); }

std::string enregistrement(const std::string& titre, const std::string& texte = {})
{
    return titre + espaces(40 - titre.size()) + texte + espaces(250 - texte.size());
}

class Fichier : public testing::Test {
protected:
    void SetUp() override
    {
        m_dossier = fs::temp_directory_path() /
                    ("notes-test-" + std::to_string(::getpid()) + "-" +
                     testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dossier);
        fs::create_directories(m_dossier);
    }
    void TearDown() override { fs::remove_all(m_dossier); }

    fs::path notes() const { return m_dossier / "Notes.dat"; }
    void ecrireFichier(const std::string& octets) const { ASSERT_TRUE(tess::files::writeFileAtomically(notes(), octets)); }
    std::string lireFichier() const { return tess::files::readFile(notes(), 1u << 30).value_or("<absent>"); }

    fs::path m_dossier;
};

TEST_F(Fichier, AbsentIlEstCreeVide)
{
    FichierNotes fichier(m_dossier);
    EXPECT_TRUE(fichier.modifiable());
    EXPECT_EQ(fichier.nombre(), 0u);
    EXPECT_EQ(lireFichier(), "");
    EXPECT_EQ(fichier.enregistrement(1), enregistrementVierge());
}

TEST_F(Fichier, PremiereNoteDonne290Octets)
{
    {
        FichierNotes fichier(m_dossier);
        ASSERT_TRUE(fichier.ecrire(1, Note{}));
        ASSERT_TRUE(fichier.ecrire(1, Note{"Vaccins", "Rappel DTP à 25 ans"}));
    }
    EXPECT_EQ(lireFichier(), enregistrement("Vaccins", "Rappel DTP \xE0 25 ans"));
}

TEST_F(Fichier, EcrireRemplaceLEnregistrementEnPlaceEtAjouteALaFin)
{
    ecrireFichier(enregistrement("Un") + enregistrement("Deux"));
    FichierNotes fichier(m_dossier);
    ASSERT_TRUE(fichier.ecrire(2, Note{"Deux", "modifiée"}));
    ASSERT_TRUE(fichier.ecrire(3, Note{"Trois", ""}));
    EXPECT_FALSE(fichier.ecrire(5, Note{"Trou", ""}));
    EXPECT_EQ(fichier.nombre(), 3u);
    EXPECT_EQ(lireFichier(), enregistrement("Un") + enregistrement("Deux", "modifi\xE9" "e") + enregistrement("Trois"));
}

// A note added on a full disk (the write fails part-way, root included):
// the file keeps its whole records only, and the removal of another note
// on that disk leaves the old file.
TEST_F(Fichier, DisquePleinGardeLesEnregistrementsEntiers)
{
    ecrireFichier(enregistrement("Un", "premier") + enregistrement("Deux"));
    FichierNotes fichier(m_dossier);
    ASSERT_TRUE(fichier.modifiable());
    {
        FileSizeLimit limite(2 * 290 + 100);
        ASSERT_TRUE(limite.active());
        EXPECT_FALSE(fichier.ecrire(3, Note{"Trois", "ajout"}));
    }
    {
        FileSizeLimit limite(100);  // the new file of a removal cannot be written
        EXPECT_FALSE(fichier.supprimer(1));
    }
    EXPECT_EQ(fichier.nombre(), 2u);
    EXPECT_EQ(lireFichier(), enregistrement("Un", "premier") + enregistrement("Deux"));
}

TEST_F(Fichier, SupprimerLe2Sur3Laisse580OctetsAvecLe1EtLe3)
{
    ecrireFichier(enregistrement("Un", "a") + enregistrement("Deux", "b") + enregistrement("Trois", "c"));
    FichierNotes fichier(m_dossier);
    ASSERT_TRUE(fichier.supprimer(2));
    EXPECT_EQ(lireFichier(), enregistrement("Un", "a") + enregistrement("Trois", "c"));
    EXPECT_EQ(fichier.nombre(), 2u);
    EXPECT_FALSE(fs::exists(m_dossier / "phone.tmp"));
    // The file held after the removal is the new one.
    ASSERT_TRUE(fichier.ecrire(2, Note{"Trois", "d"}));
    EXPECT_EQ(lireFichier(), enregistrement("Un", "a") + enregistrement("Trois", "d"));
}

TEST_F(Fichier, SupprimerLaSeuleNoteLaisseUnFichierVide)
{
    ecrireFichier(enregistrement("Seule", "x"));
    FichierNotes fichier(m_dossier);
    ASSERT_TRUE(fichier.supprimer(1));
    EXPECT_EQ(fichier.nombre(), 0u);
    EXPECT_EQ(lireFichier(), "");
}

TEST_F(Fichier, UnPhoneTmpLaisseParUneSuppressionInterrompueEstRemplace)
{
    ecrireFichier(enregistrement("Un") + enregistrement("Deux"));
    ASSERT_TRUE(tess::files::writeFileAtomically(m_dossier / "phone.tmp", "reste d'une coupure"));
    FichierNotes fichier(m_dossier);
    ASSERT_TRUE(fichier.supprimer(1));
    EXPECT_EQ(lireFichier(), enregistrement("Deux"));
    EXPECT_FALSE(fs::exists(m_dossier / "phone.tmp"));
}

TEST_F(Fichier, UnFichierCoupeGardeChaqueEnregistrementEntierEtLeDebutDuDernier)
{
    const std::string entiers = enregistrement("Un", "a") + enregistrement("Deux", "b");
    const std::string coupe = enregistrement("Trois", "début").substr(0, 100);
    ecrireFichier(entiers + coupe);
    FichierNotes fichier(m_dossier);
    EXPECT_EQ(fichier.octetsCoupes(), 100u);
    ASSERT_EQ(fichier.nombre(), 3u);
    EXPECT_EQ(fichier.enregistrement(1), enregistrement("Un", "a"));
    EXPECT_EQ(fichier.enregistrement(2), enregistrement("Deux", "b"));
    EXPECT_EQ(fichier.note(3).titre, "Trois" + espaces(35));
    // Completed on disk too, so that the next record starts at 870.
    EXPECT_EQ(lireFichier(), entiers + coupe + espaces(190));
    ASSERT_TRUE(fichier.ecrire(4, Note{"Quatre", ""}));
    EXPECT_EQ(lireFichier().size(), 4u * 290u);
}

TEST_F(Fichier, UneSecondeFenetreOuvreEnLectureSeule)
{
    ecrireFichier(enregistrement("Un", "a"));
    auto premiere = std::make_unique<FichierNotes>(m_dossier);
    ASSERT_TRUE(premiere->modifiable());
    {
        FichierNotes seconde(m_dossier);
        EXPECT_EQ(seconde.acces(), FichierNotes::Acces::LectureSeuleDejaOuvert);
        EXPECT_EQ(seconde.enregistrement(1), enregistrement("Un", "a"));
        EXPECT_FALSE(seconde.ecrire(1, Note{"Un", "écrasé"}));
        EXPECT_FALSE(seconde.supprimer(1));
        ASSERT_TRUE(premiere->ecrire(1, Note{"Un", "gardé"}));
    }
    EXPECT_EQ(lireFichier(), enregistrement("Un", "gard\xE9"));
    premiere.reset();
    FichierNotes apres(m_dossier);
    EXPECT_TRUE(apres.modifiable());
}

TEST_F(Fichier, LeVerrouSuitLaSuppression)
{
    ecrireFichier(enregistrement("Un") + enregistrement("Deux"));
    FichierNotes premiere(m_dossier);
    ASSERT_TRUE(premiere.supprimer(1));
    FichierNotes seconde(m_dossier);
    EXPECT_EQ(seconde.acces(), FichierNotes::Acces::LectureSeuleDejaOuvert);
    EXPECT_EQ(seconde.nombre(), 1u);
}

struct CasRecherche {
    const char* nom;
    std::string debut;
    std::optional<std::size_t> trouve;
};

class Recherche : public Fichier, public testing::WithParamInterface<CasRecherche> {};

TEST_P(Recherche, PremierTitreQuiCommencePar)
{
    ecrireFichier(enregistrement("Zona") + enregistrement("  diab\xE8te type 2") + enregistrement("Diab\xE8te gestationnel") +
                  enregistrement("\x9C" "dème"));
    FichierNotes fichier(m_dossier);
    EXPECT_EQ(fichier.chercher(GetParam().debut), GetParam().trouve);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, Recherche,
    testing::Values(CasRecherche{"petites_lettres_trouvent_le_premier", "dia", 2},
                    CasRecherche{"capitales_accentuees", "DIABÈTE G", 3},
                    CasRecherche{"espaces_du_titre_ignores", "DIABÈTE TYPE", 2},
                    CasRecherche{"oe_en_petites_lettres", "œd", 4},
                    CasRecherche{"aucun_titre", "xy", std::nullopt},
                    CasRecherche{"milieu_de_titre_ne_compte_pas", "ona", std::nullopt},
                    CasRecherche{"caractere_hors_page_de_code", "≥", std::nullopt},
                    CasRecherche{"vide", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Fichier, TitresQuiNeDifferentQueParLesCapitalesMenentAuPremier)
{
    ecrireFichier(enregistrement("Autre") + enregistrement("Asthme") + enregistrement("ASTHME"));
    FichierNotes fichier(m_dossier);
    EXPECT_EQ(fichier.premierAvecTitre("ASTHME" + espaces(34)), 2u);
    EXPECT_EQ(fichier.premierAvecTitre("Asthme" + espaces(34)), 2u);
    EXPECT_EQ(fichier.premierAvecTitre("Asthme"), 2u);  // padded like the stored title
    EXPECT_EQ(fichier.premierAvecTitre("Absent"), std::nullopt);
}

// Random files of any length: each opens, keeps its whole records byte for
// byte, and survives a removal and a rewrite of every record.
TEST_F(Fichier, FichiersAleatoires)
{
    std::mt19937 hasard(20261215);
    for (int essai = 0; essai < 60; ++essai) {
        const std::size_t longueur = std::uniform_int_distribution<std::size_t>(0, 3000)(hasard);
        std::string octets(longueur, '\0');
        for (char& c : octets) c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(hasard));
        ecrireFichier(octets);
        SCOPED_TRACE("essai " + std::to_string(essai) + ", " + std::to_string(longueur) + " octets");

        FichierNotes fichier(m_dossier);
        ASSERT_TRUE(fichier.modifiable());
        const std::size_t entiers = longueur / 290;
        ASSERT_EQ(fichier.nombre(), entiers + (longueur % 290 ? 1 : 0));
        EXPECT_EQ(fichier.octetsCoupes(), longueur % 290);
        for (std::size_t n = 1; n <= entiers; ++n)
            ASSERT_EQ(fichier.enregistrement(n), std::string_view(octets).substr((n - 1) * 290, 290));
        // What the window shows and writes back is what was read.
        for (std::size_t n = 1; n <= fichier.nombre(); ++n) {
            const std::string avant(fichier.enregistrement(n));
            ASSERT_TRUE(fichier.ecrire(n, fichier.note(n)));
            ASSERT_EQ(fichier.enregistrement(n), avant);
            ASSERT_EQ(fichier.premierAvecTitre(fichier.note(n).titre).has_value(), true);
        }
        fichier.chercher(fichier.note(1).titre.substr(0, 3));
        if (fichier.nombre() > 0) {
            const std::size_t retire = std::uniform_int_distribution<std::size_t>(1, fichier.nombre())(hasard);
            std::string attendu = lireFichier();
            attendu.erase((retire - 1) * 290, 290);
            ASSERT_TRUE(fichier.supprimer(retire));
            ASSERT_EQ(lireFichier(), attendu);
        }
    }
}

}  // namespace
