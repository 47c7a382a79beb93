// Notes.dat on disk: creation, writing in place, removal through phone.tmp,
// a file cut by a crash, the lock between two windows, search, and files
// of random bytes.

#include "desk/notes/fichiernotes.h"

#include "common/atomicfile.h"
#include "tests/common/filesizelimit.h"
#include "tests/common/normaluser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <sys/stat.h>

using namespace tess::notes;
namespace fs = std::filesystem;

namespace {

std::string espaces(std::size_t n) { return std::string(n, ' '); }

// Builds the expected bytes by hand, without the program's encoder, so that a fault there cannot
// hide itself. The arguments are bytes as stored: "Vaccins" takes 7 of the 40 and gets 33 spaces.
// A title over 40 bytes or a text over 250 would wrap the unsigned subtraction and make
// std::string throw.
std::string enregistrement(const std::string& titre, const std::string& texte = {})
{
    return titre + espaces(40 - titre.size()) + texte + espaces(250 - texte.size());
}

class Fichier : public testing::Test {
protected:
    void SetUp() override
    {
        // The process number keeps two runs at once apart, and the test's name keeps the tests
        // apart. The name of a parameterised test contains a slash, so the folder may be two
        // levels deep, hence create_directories below.
        m_dossier = fs::temp_directory_path() /
                    ("notes-test-" + std::to_string(::getpid()) + "-" +
                     testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder of the same name, whose notes would be
        // taken for this test's.
        fs::remove_all(m_dossier);
        fs::create_directories(m_dossier);
    }
    void TearDown() override { fs::remove_all(m_dossier); }

    fs::path notes() const { return m_dossier / "Notes.dat"; }
    // To be called before a FichierNotes is opened: the atomic write puts a new file in place,
    // which an object already open would not be holding.
    void ecrireFichier(const std::string& octets) const { ASSERT_TRUE(tess::files::writeFileAtomically(notes(), octets)); }
    // "<absent>" keeps a file that is missing or cannot be read apart from an empty one, which
    // gives "". The bound of 1 GiB leaves room for the longest files written here.
    std::string lireFichier() const { return tess::files::readFile(notes(), 1u << 30).value_or("<absent>"); }

    fs::path m_dossier;
};

TEST_F(Fichier, AbsentIlEstCreeVide)
{
    FichierNotes fichier(m_dossier);
    EXPECT_TRUE(fichier.modifiable());
    EXPECT_EQ(fichier.nombre(), 0u);
    EXPECT_EQ(lireFichier(), "");
    // Asking for a record that the file does not have gives a blank one, not an error.
    EXPECT_EQ(fichier.enregistrement(1), enregistrementVierge());
}

TEST_F(Fichier, PremiereNoteDonne290Octets)
{
    {
        FichierNotes fichier(m_dossier);
        // A blank note is written first, then filled under the same number: the second write must
        // replace it, leaving 290 bytes and not 580.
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
    // Numbers start at 1 and only the number just after the last adds a record. With 3 records, 4
    // would add one, but 5 would leave a hole and is refused.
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
        // The limit stands at 680 bytes. The third record would run from 580 to 870, so its write
        // can place 100 bytes before failing, and those must be taken off again to bring the file
        // back to 580.
        FileSizeLimit limite(2 * 290 + 100);
        // If the limit were not in force, the failures expected below would say nothing about a
        // full disk.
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
    // Trois has moved from number 3 to number 2, and the write landed in the file now on disk.
    // Written through a handle still open on the replaced file, "d" would be lost.
    EXPECT_EQ(lireFichier(), enregistrement("Un", "a") + enregistrement("Trois", "d"));
}

TEST_F(Fichier, SupprimerLaSeuleNoteLaisseUnFichierVide)
{
    ecrireFichier(enregistrement("Seule", "x"));
    FichierNotes fichier(m_dossier);
    ASSERT_TRUE(fichier.supprimer(1));
    // The file stays, with no bytes: a deleted one would read as "<absent>".
    EXPECT_EQ(fichier.nombre(), 0u);
    EXPECT_EQ(lireFichier(), "");
}

TEST_F(Fichier, UnPhoneTmpLaisseParUneSuppressionInterrompueEstRemplace)
{
    ecrireFichier(enregistrement("Un") + enregistrement("Deux"));
    // What an interrupted removal left must be neither refused as already existing nor added to:
    // any of its bytes kept would shift the records.
    ASSERT_TRUE(tess::files::writeFileAtomically(m_dossier / "phone.tmp", "reste d'une coupure"));
    FichierNotes fichier(m_dossier);
    ASSERT_TRUE(fichier.supprimer(1));
    EXPECT_EQ(lireFichier(), enregistrement("Deux"));
    EXPECT_FALSE(fs::exists(m_dossier / "phone.tmp"));
}

TEST_F(Fichier, UnFichierCoupeGardeChaqueEnregistrementEntierEtLeDebutDuDernier)
{
    const std::string entiers = enregistrement("Un", "a") + enregistrement("Deux", "b");
    // Cut at 100 bytes, the last record keeps its 40 bytes of title and 60 of its text; the 190
    // missing ones are filled with spaces.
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
    // Held by pointer so that the first window can be closed in the middle of the test, while the
    // folder stays.
    auto premiere = std::make_unique<FichierNotes>(m_dossier);
    ASSERT_TRUE(premiere->modifiable());
    {
        FichierNotes seconde(m_dossier);
        // The second window still reads the notes, but each of its writes is refused, and its
        // presence does not hinder the first.
        EXPECT_EQ(seconde.acces(), FichierNotes::Acces::LectureSeuleDejaOuvert);
        EXPECT_EQ(seconde.enregistrement(1), enregistrement("Un", "a"));
        EXPECT_FALSE(seconde.ecrire(1, Note{"Un", "écrasé"}));
        EXPECT_FALSE(seconde.supprimer(1));
        ASSERT_TRUE(premiere->ecrire(1, Note{"Un", "gardé"}));
    }
    EXPECT_EQ(lireFichier(), enregistrement("Un", "gard\xE9"));
    premiere.reset();
    // The lock goes with the object that held it, so the next one to open can write again.
    FichierNotes apres(m_dossier);
    EXPECT_TRUE(apres.modifiable());
}

TEST_F(Fichier, LeVerrouSuitLaSuppression)
{
    ecrireFichier(enregistrement("Un") + enregistrement("Deux"));
    FichierNotes premiere(m_dossier);
    // The removal puts a new file in the place of Notes.dat. A lock tied to the old file would no
    // longer stop anyone, and a second window could then write at the same time as the first.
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

// Fichier already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class Recherche : public Fichier, public testing::WithParamInterface<CasRecherche> {};

TEST_P(Recherche, PremierTitreQuiCommencePar)
{
    // The cases count these titles from 1 in file order. The second begins with spaces, which the
    // search ignores. The last literal is split after \x9C because the "d" that follows would be
    // read as one more hexadecimal digit.
    ecrireFichier(enregistrement("Zona") + enregistrement("  diab\xE8te type 2") + enregistrement("Diab\xE8te gestationnel") +
                  enregistrement("\x9C" "dème"));
    FichierNotes fichier(m_dossier);
    EXPECT_EQ(fichier.chercher(GetParam().debut), GetParam().trouve);
}

// "dia" fits titles 2 and 3 and gives the first, while "diabete g" goes past 2, whose next word is
// "type". Empty text finds nothing, although any title could be said to begin with it.
INSTANTIATE_TEST_SUITE_P(
    Notes, Recherche,
    testing::Values(CasRecherche{"petites_lettres_trouvent_le_premier", "dia", 2},
                    CasRecherche{"capitales_accentuees", "DIABÈTE G", 3},
                    CasRecherche{"espaces_du_titre_ignores", "DIABÈTE TYPE", 2},
                    CasRecherche{"oe_en_petites_lettres", "œd", 4},
                    CasRecherche{"aucun_titre", "xy", std::nullopt},
                    CasRecherche{"milieu_de_titre_ne_compte_pas", "ona", std::nullopt},
                    CasRecherche{"sans_accent_trouve_le_premier", "diabete", 2},
                    CasRecherche{"sans_accent_ni_capitale", "diabete g", 3},
                    CasRecherche{"caractere_hors_page_de_code", "≥", std::nullopt},
                    CasRecherche{"vide", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.nom); });

// What is typed against one title: found or not, capitals and accents aside.
struct CasSansAccents {
    const char* nom;
    std::string tape;   // UTF-8, as typed
    std::string titre;  // Windows-1252, as stored
    bool trouve;
};

// Makes a failure show the name of the case instead of a dump of its bytes.
void PrintTo(const CasSansAccents& cas, std::ostream* os) { *os << cas.nom; }

class RechercheSansAccents : public Fichier, public testing::WithParamInterface<CasSansAccents> {};

TEST_P(RechercheSansAccents, UnTitre)
{
    // The title under test comes second, behind one that none of the typed texts begins, so that a
    // 2 can only come from the title itself.
    ecrireFichier(enregistrement("Autre") + enregistrement(GetParam().titre));
    FichierNotes fichier(m_dossier);
    EXPECT_EQ(fichier.chercher(GetParam().tape), GetParam().trouve ? std::optional<std::size_t>(2) : std::nullopt);
}

// Ligatures are compared spelled out: \x8C counts as OE, so "o" alone finds it, and \xC6 as AE, so
// "aeg" finds \xC6gagropile while "e" does not find \xC6ther. The spaces that pad a title are no
// letters: "asthmes" does not find "Asthme".
INSTANTIATE_TEST_SUITE_P(
    Notes, RechercheSansAccents,
    testing::Values(CasSansAccents{"tel_Telephones", "tel", "T\xE9l\xE9phones", true},
                    CasSansAccents{"electro_Electrocardiogramme", "electro", "\xC9lectrocardiogramme", true},
                    CasSansAccents{"oeil_OE_lie", "oeil", "\x8Cil", true},
                    CasSansAccents{"oe_lie_tape_oeil_ecrit", "œil", "Oeil", true},
                    CasSansAccents{"o_debut_de_OE_lie", "o", "\x9C" "d\xE8me", true},
                    CasSansAccents{"ae_lie", "aeg", "\xC6gagropile", true},
                    CasSansAccents{"c_cedille", "ca va", "\xC7" "a va", true},
                    CasSansAccents{"a_accents", "aaaaaa", "\xE0\xE2\xE4\xC0\xC2\xC4", true},
                    CasSansAccents{"e_accents", "eeeeeeee", "\xE9\xE8\xEA\xEB\xC9\xC8\xCA\xCB", true},
                    CasSansAccents{"i_o_u_y_n", "iouyn", "\xEE\xF4\xFB\xFF\xF1", true},
                    CasSansAccents{"accent_tape_titre_sans", "été", "ETE", true},
                    CasSansAccents{"eszett", "strasse", "Stra\xDF" "e", true},
                    CasSansAccents{"titre_egal_a_ce_qui_est_tape", "Asthme", "Asthme", true},
                    CasSansAccents{"titre_egal_espaces_autour", "asthme", "   ASTHME", true},
                    CasSansAccents{"titre_egal_accents_a_part", "electro", "\xC9lectro", true},
                    CasSansAccents{"plus_long_que_le_titre", "asthmes", "Asthme", false},
                    CasSansAccents{"milieu_du_titre", "tel", "H\xF4tel", false},
                    CasSansAccents{"e_n_est_pas_ae", "e", "\xC6ther", false},
                    CasSansAccents{"autre_lettre", "tal", "T\xE9l\xE9phones", false}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Fichier, TitresQuiNeDifferentQueParLesCapitalesMenentAuPremier)
{
    ecrireFichier(enregistrement("Autre") + enregistrement("Asthme") + enregistrement("ASTHME"));
    FichierNotes fichier(m_dossier);
    // Record 3 has exactly these bytes, yet 2 is expected: capitals do not count and the first in
    // the file wins.
    EXPECT_EQ(fichier.premierAvecTitre("ASTHME" + espaces(34)), 2u);
    EXPECT_EQ(fichier.premierAvecTitre("Asthme" + espaces(34)), 2u);
    EXPECT_EQ(fichier.premierAvecTitre("Asthme"), 2u);  // padded like the stored title
    EXPECT_EQ(fichier.premierAvecTitre("Absent"), std::nullopt);
}

// What cannot be read whole is never written: not a regular file (a link
// to a device would be read without end), a file kept from this user, a
// file longer than the bound.
struct CasIllisible {
    const char* nom;
    std::function<void(const fs::path&)> preparer;
    FichierNotes::Acces acces;
    // Records still shown although nothing can be written: 0 when the file is unreadable,
    // kNombreMaximum when it is only too long.
    std::size_t nombre;
    const char* raison;  // part of the reason given
    // True where the case rests on permission bits, which do not stop root.
    bool utilisateurOrdinaire = false;
};

void PrintTo(const CasIllisible& cas, std::ostream* os) { *os << cas.nom; }

class FichierNonLuEnEntier : public Fichier, public testing::WithParamInterface<CasIllisible> {};

// Anything but a regular file is described by its type and never opened: reading /dev/zero would
// not end, and a named pipe would wait for a writer. symlink_status looks at the link itself, so a
// link replaced by something else changes the answer.
std::string octetsDe(const fs::path& chemin)
{
    std::error_code ignore;
    if (!fs::is_regular_file(chemin, ignore)) return "<" + std::to_string(int(fs::symlink_status(chemin).type())) + ">";
    return tess::files::readFile(chemin, 1u << 30).value_or("<illisible>");
}

TEST_P(FichierNonLuEnEntier, NEstJamaisEcrit)
{
    const CasIllisible& cas = GetParam();
    if (cas.utilisateurOrdinaire) {
        ASSERT_FALSE(tess::test::runningAsRoot()) << tess::test::RootMessage;
    }
    cas.preparer(notes());
    // Read before the permissions are taken away, since afterwards the test could not read the
    // bytes either.
    const std::string avant = octetsDe(notes());
    if (cas.utilisateurOrdinaire) fs::permissions(notes(), fs::perms::owner_write);  // 0200
    {
        FichierNotes fichier(m_dossier);
        EXPECT_EQ(fichier.acces(), cas.acces);
        EXPECT_FALSE(fichier.modifiable());
        EXPECT_NE(fichier.erreur().find(cas.raison), std::string::npos) << fichier.erreur();
        EXPECT_EQ(fichier.nombre(), cas.nombre);
        EXPECT_EQ(fichier.octetsCoupes(), 0u);
        EXPECT_FALSE(fichier.ecrire(1, Note{"Remplace", "tout"}));
        // Both ways of writing are tried, over record 1 and just after the last one, as they could
        // be guarded apart.
        EXPECT_FALSE(fichier.ecrire(fichier.nombre() + 1, Note{"Ajout", ""}));
        if (fichier.nombre() > 0) {
            EXPECT_FALSE(fichier.supprimer(1));
        }
    }
    // Reading is allowed again only once the object is closed, to compare the bytes with those of
    // the start.
    if (cas.utilisateurOrdinaire) fs::permissions(notes(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(octetsDe(notes()), avant);
    EXPECT_FALSE(fs::exists(m_dossier / "phone.tmp"));
}

std::string nEnregistrements(std::size_t n)
{
    std::string octets;
    octets.reserve(n * 290);
    for (std::size_t i = 0; i < n; ++i) octets += enregistrement("Note " + std::to_string(i + 1), "texte");
    return octets;
}

// A file one record over the bound still shows its first kNombreMaximum notes but refuses changes:
// written back from what was read, it would lose the last. The named pipe also checks that opening
// does not wait for a writer, which would hang the test.
INSTANTIATE_TEST_SUITE_P(
    Notes, FichierNonLuEnEntier,
    testing::Values(
        CasIllisible{"lien_vers_dev_zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
                     FichierNotes::Acces::Illisible, 0, "pas un fichier ordinaire"},
        CasIllisible{"lien_vers_dev_null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
                     FichierNotes::Acces::Illisible, 0, "pas un fichier ordinaire"},
        CasIllisible{"tube_nomme", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                     FichierNotes::Acces::Illisible, 0, "pas un fichier ordinaire"},
        CasIllisible{"plus_long_que_la_borne",
                     [](const fs::path& p) {
                         ASSERT_TRUE(tess::files::writeFileAtomically(p, nEnregistrements(kNombreMaximum) + enregistrement("De trop")));
                     },
                     FichierNotes::Acces::LectureSeuleInterdit, kNombreMaximum, "n'a pas pu être lu en entier"},
        CasIllisible{"droits_0200",
                     [](const fs::path& p) {
                         ASSERT_TRUE(tess::files::writeFileAtomically(p, enregistrement("Secret", "garde")));
                     },
                     FichierNotes::Acces::Illisible, 0, "", true}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Fichier, PleinALaBorneNAjouteRienMaisSeModifie)
{
    ecrireFichier(nEnregistrements(kNombreMaximum));
    FichierNotes fichier(m_dossier);
    ASSERT_TRUE(fichier.modifiable());
    EXPECT_EQ(fichier.nombre(), kNombreMaximum);
    // The bound applies to adding only. The refusal says the file is full, and replacing the last
    // record still works, since it leaves the size as it was.
    const tess::notes::Resultat ajout = fichier.ecrire(kNombreMaximum + 1, Note{"Une de plus", ""});
    EXPECT_FALSE(ajout);
    EXPECT_NE(ajout.erreur.find("plein"), std::string::npos);
    EXPECT_TRUE(fichier.ecrire(kNombreMaximum, Note{"Dernière", "modifiée"}));
    EXPECT_EQ(lireFichier().size(), kNombreMaximum * 290);
}

// Random files of any length: each opens, keeps its whole records byte for
// byte, and survives a removal and a rewrite of every record.
TEST_F(Fichier, FichiersAleatoires)
{
    // The seed is fixed so that a failure comes back with the same files on the next run.
    std::mt19937 hasard(20261215);
    for (int essai = 0; essai < 60; ++essai) {
        // Up to 3000 bytes gives at most 10 whole records and 100 bytes of an eleventh; 0 gives
        // the empty file.
        const std::size_t longueur = std::uniform_int_distribution<std::size_t>(0, 3000)(hasard);
        std::string octets(longueur, '\0');
        for (char& c : octets) c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(hasard));
        ecrireFichier(octets);
        SCOPED_TRACE("essai " + std::to_string(essai) + ", " + std::to_string(longueur) + " octets");

        FichierNotes fichier(m_dossier);
        ASSERT_TRUE(fichier.modifiable());
        const std::size_t entiers = longueur / 290;
        // A cut record counts as one: 1000 bytes hold 3 whole records, 870 bytes, and 130 of a
        // fourth, so 4 are expected.
        ASSERT_EQ(fichier.nombre(), entiers + (longueur % 290 ? 1 : 0));
        EXPECT_EQ(fichier.octetsCoupes(), longueur % 290);
        for (std::size_t n = 1; n <= entiers; ++n)
            ASSERT_EQ(fichier.enregistrement(n), std::string_view(octets).substr((n - 1) * 290, 290));
        // What the window shows and writes back is what was read.
        for (std::size_t n = 1; n <= fichier.nombre(); ++n) {
            // Copied out before the write, so that the comparison is with the old bytes and not
            // with the record just written.
            const std::string avant(fichier.enregistrement(n));
            ASSERT_TRUE(fichier.ecrire(n, fichier.note(n)));
            ASSERT_EQ(fichier.enregistrement(n), avant);
            // Only that a title is found is checked, not its number, because an earlier record may
            // have an equal title.
            ASSERT_EQ(fichier.premierAvecTitre(fichier.note(n).titre).has_value(), true);
        }
        // The answer is left unused: the search has only to get through such text. Three bytes of
        // a UTF-8 title may end inside a character, and an empty file gives the start of a blank
        // title.
        fichier.chercher(fichier.note(1).titre.substr(0, 3));
        if (fichier.nombre() > 0) {
            const std::size_t retire = std::uniform_int_distribution<std::size_t>(1, fichier.nombre())(hasard);
            // Read again from the disk and not taken from `octets`, because a cut last record has
            // been completed since. Record 2, for example, is then bytes 290 to 579.
            std::string attendu = lireFichier();
            attendu.erase((retire - 1) * 290, 290);
            ASSERT_TRUE(fichier.supprimer(retire));
            ASSERT_EQ(lireFichier(), attendu);
        }
    }
}

}  // namespace
