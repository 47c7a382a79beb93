// The personal notes window, driven as the practitioner does, headless,
// with the scripted platform and a fake main window; Notes.dat read back
// byte for byte.

#include "desk/notes/frmnotes.h"

#include "../../calculators/calobs/fauxshell.h"
#include "common/atomicfile.h"
#include "lumenkit/lumenbutton.h"
#include "platform/scriptedplatform.h"
#include "services/window/textetape.h"
#include "tests/common/normaluser.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using tess::MessageAnswer;
using tess::MessageIcon;
using tess::ScriptedPlatform;
using tess::calobs::test::FauxShell;

namespace {

// A negative count gives an empty array, so this pads but never cuts.
QByteArray espaces(int n) { return QByteArray(n, ' '); }

// A record as stored: Windows-1252 bytes, padded.
QByteArray enregistrement(const QByteArray& titre, const QByteArray& texte = {})
{
    // A record is 290 bytes: 40 for the title, 250 for the text. "Vaccins" takes 7 bytes and 33
    // spaces, then a 19-byte text takes 231 more. The sizes are counted in bytes, so both
    // arguments must already be Windows-1252: an "é" given as UTF-8 would count two. A title over
    // 40 bytes would push the text out of its place.
    return titre + espaces(40 - int(titre.size())) + texte + espaces(250 - int(texte.size()));
}

// Compared whole with the label's text, so the leading spaces and the line breaks count too.
const QString kAide = QStringLiteral(
    "\n\n   Clicker sur 'Nouveau' pour enregistrer une nouvelle note.\n\n"
    "   Il vous sera demandé d'inscrire obligatoirement un titre pour cette nouvelle note.\n\n"
    "   Renseignez ensuite votre texte à mémoriser.\n\n"
    "   Vous pourrez retrouver une note à partir de la liste, ou à l'aide du bouton 'Rechercher'.\n\n"
    "   Vous pourrez supprimer une note après l'avoir sélectionnée.");

// Many notes, their titles not in the file's order.
QByteArray beaucoupDeNotes(int combien)
{
    QByteArray notes;
    // Stepping by 7 gives each number once as long as the count is not a multiple of 7. For 3000
    // notes the titles run 00000, 00007, 00014 and so on, come round to 00003 at n = 429, and
    // "Patient 02999" falls at n = 857, far from the end of the file. Five digits with leading
    // zeros make the alphabetical order the numerical one.
    for (int n = 0; n < combien; ++n)
        notes += enregistrement("Patient " + QByteArray::number((n * 7) % combien).rightJustified(5, '0'));
    return notes;
}

bool visible(QAbstractItemView* liste, int ligne)
{
    // visualRect is in the viewport's coordinates. A line showing in part counts as visible; one
    // not yet laid out has an empty rectangle and does not.
    return liste->viewport()->rect().intersects(liste->visualRect(liste->model()->index(ligne, 0)));
}

}  // namespace

// Each test writes Notes.dat, opens the window on it, queues the answers to the coming questions,
// acts on the controls by their object names, then compares the screen and the bytes of the file.
// Three numberings meet here and must not be mixed: enregistrementCourant() counts records in file
// order from 1, ligneCourante() counts lines of the sorted list from 0, and the window title
// counts those same lines from 1.
class FrmNotesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test, and around each row of a test with data, so
    // no row sees the window or the file of the row before it.
    void init();
    void cleanup();

    void ouvertureSansFichier();
    void premiereNote();
    void titresTriesZPuisA();
    void navigation();
    void recherche_data();
    void recherche();
    void supprimerLaSeuleNote();
    void supprimerLa2Sur3();
    void supprimerRepondreNonNeTouchePasAuFichier();
    void supprimer_data();
    void supprimer();
    void titresNeDifferantQueParLesCapitales();
    void titreManquant_data();
    void titreManquant();
    void titreCoupeA40();
    void texteTapeJamaisPerdu_data();
    void texteTapeJamaisPerdu();
    void secondeFenetreEnLectureSeule();
    void fichierCoupeSOuvreEtLeDit();
    void texteLimiteA100Caracteres();
    void collerCoupeALaLimite_data();
    void collerCoupeALaLimite();
    void noteRegardeeNonReecrite_data();
    void noteRegardeeNonReecrite();
    void fichierQuiNeSEcritPas_data();
    void fichierQuiNeSEcritPas();
    void caracteresHorsDeLaPageDeCode();
    void accessibleAuClavier();
    void listeLueParUnLecteurDEcran();
    void longueListeNoteTrouveeAussitotMontree();
    void longueListeFinAuClavier();
    void rouverteSurUnAutreFichier_data();
    void rouverteSurUnAutreFichier();

private:
    // Gives nullptr when the window does not appear in time, which is why the callers wrap it in
    // QVERIFY.
    frmNotes* ouvrir();
    // The QVERIFY inside leaves this helper alone: a failed write marks the test as failed, but
    // the caller runs on.
    void ecrireFichier(const QByteArray& octets);
    QByteArray lireFichier() const;
    template <typename T>
    T* controle(const char* nom) const
    {
        // Null when no child has both this name and this type. The callers use the result
        // unchecked, so renaming a control in the window means renaming it here.
        return m_fenetre->findChild<T*>(QLatin1String(nom));
    }
    // Raises the signal itself rather than sending a mouse event, so the button's place and size
    // on the screen play no part. Whether a button can be used is checked apart, with isEnabled().
    void cliquer(const char* bouton) { emit controle<LumenButton>(bouton)->Click(); }
    // The list of titles as the eye and the mouse know it: its lines, the
    // current one, a click on one.
    QAbstractItemView* liste() const { return controle<QAbstractItemView>("LstNotes"); }
    int lignes() const { return liste()->model()->rowCount(); }
    // The title comes with its padding, 40 characters in all; callers that want the bare title
    // trim it.
    QString titreLigne(int n) const { return liste()->model()->index(n, 0).data().toString(); }
    // -1 when no line is current.
    int ligneCourante() const { return liste()->currentIndex().row(); }
    void choisir(int n) { liste()->setCurrentIndex(liste()->model()->index(n, 0)); }
    QString sujet() const { return controle<QLabel>("LblName")->text(); }
    // texteTape rather than toPlainText(), which turns non-breaking spaces into ordinary ones:
    // noteRegardeeNonReecrite expects U+00A0 to come through.
    QString texte() const { return tess::texteTape(*controle<QPlainTextEdit>("TxtComments")); }
    void taper(const QString& texte);

    // One folder for the whole run, shared by all the tests; init() empties it of Notes.dat.
    QTemporaryDir m_dossier;
    std::unique_ptr<ScriptedPlatform> m_platform;
    std::unique_ptr<FauxShell> m_shell;
    // Leaving the window destroys it, so the pointer must turn null by itself: the tests wait for
    // that, and cleanup() relies on it.
    QPointer<frmNotes> m_fenetre;
};

void FrmNotesTest::init()
{
    // Fails harmlessly when there is no file yet. Where fichierQuiNeSEcritPas left a link, the
    // link goes and not what it points to.
    QFile::remove(m_dossier.filePath("Notes.dat"));
    m_platform = std::make_unique<ScriptedPlatform>();
    m_platform->setProgramFolder(m_dossier.path());
    // The shell is built on the platform, so the platform comes first and is released last.
    m_shell = std::make_unique<FauxShell>(*m_platform);
}

void FrmNotesTest::cleanup()
{
    // The window was given both the shell and the platform, so it goes before them. When the test
    // has already closed it, the pointer is null and the delete does nothing.
    delete m_fenetre.data();
    m_shell.reset();
    m_platform.reset();
}

frmNotes* FrmNotesTest::ouvrir()
{
    // The window has no parent: it goes away when closed, or in cleanup(). A second call forgets
    // the first window without deleting it, so a test that opens twice deletes the first one
    // itself.
    m_fenetre = new frmNotes(*m_platform, *m_shell);
    m_fenetre->show();
    // Visibility, focus and the rectangles of the list's lines mean something only once the window
    // is really on the screen.
    if (!QTest::qWaitForWindowExposed(m_fenetre)) return nullptr;
    return m_fenetre;
}

void FrmNotesTest::ecrireFichier(const QByteArray& octets)
{
    QVERIFY(tess::files::writeFileAtomically(m_dossier.filePath("Notes.dat").toStdString(),
                                             std::string_view(octets.constData(), std::size_t(octets.size()))));
}

QByteArray FrmNotesTest::lireFichier() const
{
    QFile fichier(m_dossier.filePath("Notes.dat"));
    // A file that cannot be opened must not pass for an empty one. These 8 bytes cannot equal any
    // run of 290-byte records.
    if (!fichier.open(QIODevice::ReadOnly)) return "<absent>";
    return fichier.readAll();
}

void FrmNotesTest::taper(const QString& texte)
{
    auto* boite = controle<QPlainTextEdit>("TxtComments");
    // Typing adds to the end of the text already there: " premiere" typed in a note holding "a"
    // gives "a premiere".
    boite->moveCursor(QTextCursor::End);
    // One key event per character, accented and foreign ones included.
    for (qsizetype i = 0; i < texte.size();) {
        // A character outside the basic plane takes two UTF-16 units, and must go in a single
        // event to stay whole.
        const qsizetype n = texte[i].isHighSurrogate() ? 2 : 1;
        const QString caractere = texte.mid(i, n);
        if (caractere == QStringLiteral("\n")) {
            // The editor makes a new line from the Return key, not from a "\n" character in a
            // key's text.
            QTest::keyClick(boite, Qt::Key_Return);
        } else {
            // The key code is unknown but the event carries the text, and that is what the editor
            // inserts; no keyboard layout is needed for accents or symbols. sendEvent returns once
            // the event is handled, so it can live on the stack.
            QKeyEvent touche(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, caractere);
            QCoreApplication::sendEvent(boite, &touche);
        }
        i += n;
    }
}

void FrmNotesTest::ouvertureSansFichier()
{
    QVERIFY(ouvrir());
    // Opening is enough to create the file, with one record of 290 spaces. That blank record
    // stands for "no note" and is not counted as one: the window is in its empty state.
    QCOMPARE(lireFichier(), enregistrement(""));
    QVERIFY(m_fenetre->etatVide());
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("Notes Personnelles."));
    QVERIFY(controle<QLabel>("LblD")->isVisible());
    QCOMPARE(controle<QLabel>("LblD")->text(), kAide);
    for (const char* cache : {"LblName", "TxtComments", "LstNotes"})
        QVERIFY2(!controle<QWidget>(cache)->isVisible(), cache);
    for (const char* inactif : {"CmdRechearch", "cmdDelete", "CmdAv", "CmdAp"})
        QVERIFY2(!controle<QWidget>(inactif)->isEnabled(), inactif);
    QVERIFY(controle<QWidget>("CmdNew")->isEnabled());
    QVERIFY(controle<QWidget>("cmdExit")->isEnabled());
    QCOMPARE(m_platform->messages().size(), std::size_t(0));
}

void FrmNotesTest::premiereNote()
{
    QVERIFY(ouvrir());
    // The question is asked during the click, so its answer must be in the queue beforehand.
    m_platform->queueInputAnswer(QStringLiteral("Vaccins"));
    cliquer("CmdNew");
    QCOMPARE(m_platform->inputs().back().prompt, QStringLiteral("Titre du sujet :"));
    QCOMPARE(m_platform->inputs().back().title, QStringLiteral("Notes personnelles"));
    QVERIFY(!m_fenetre->etatVide());
    QCOMPARE(sujet(), QStringLiteral("Vaccins"));
    // Without a screen there may be no active window at all, and then no control can have the
    // focus.
    QVERIFY(controle<QWidget>("TxtComments")->hasFocus() || !QGuiApplication::focusWindow());
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("Notes Personnelles : enregistrement 1 / 1"));
    taper(QStringLiteral("Rappel DTP à 25 ans"));
    cliquer("cmdExit");

    QCOMPARE(lireFichier(), enregistrement("Vaccins", "Rappel DTP \xE0 25 ans"));
    // One record, not two: the first note takes the place of the blank one written at the opening.
    QCOMPARE(lireFichier().size(), 290);
    QCOMPARE(m_shell->principaleMontree, 1);
    // The window may be destroyed only once the event loop runs again, so this waits instead of
    // checking at once.
    QTRY_VERIFY(m_fenetre.isNull());
}

void FrmNotesTest::titresTriesZPuisA()
{
    ecrireFichier(enregistrement("Zona", "varicelle") + enregistrement("Angine", "streptocoque"));
    QVERIFY(ouvrir());
    QCOMPARE(lignes(), 2);
    QCOMPARE(titreLigne(0), QString("Angine") + QString(34, ' '));
    QCOMPARE(titreLigne(1), QString("Zona") + QString(36, ' '));
    QCOMPARE(ligneCourante(), 0);
    QCOMPARE(m_fenetre->enregistrementCourant(), std::size_t(2));
    QCOMPARE(sujet(), QStringLiteral("Angine"));
    QCOMPARE(texte(), QStringLiteral("streptocoque"));
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("Notes Personnelles : enregistrement 1 / 2"));
    QVERIFY(m_fenetre->windowTitle().endsWith(QStringLiteral("1 / 2")));
}

void FrmNotesTest::navigation()
{
    // The list shows A, B, C, which are records 2, 3 and 1 of the file. The previous and next
    // buttons follow the list, and stop at its ends without going round.
    ecrireFichier(enregistrement("C") + enregistrement("A") + enregistrement("B"));
    QVERIFY(ouvrir());
    cliquer("CmdAv");  // already on the first
    QCOMPARE(sujet(), QStringLiteral("A"));
    cliquer("CmdAp");
    QCOMPARE(sujet(), QStringLiteral("B"));
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("Notes Personnelles : enregistrement 2 / 3"));
    cliquer("CmdAp");
    cliquer("CmdAp");  // already on the last
    QCOMPARE(sujet(), QStringLiteral("C"));
    // Last in the list, first in the file.
    QCOMPARE(m_fenetre->enregistrementCourant(), std::size_t(1));
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("Notes Personnelles : enregistrement 3 / 3"));
    cliquer("CmdAv");
    QCOMPARE(sujet(), QStringLiteral("B"));
    // A click in the list.
    choisir(0);
    QCOMPARE(sujet(), QStringLiteral("A"));
}

void FrmNotesTest::recherche_data()
{
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("sujetAttendu");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("enregistrement");  // of the note found, 0 for none
    QTest::addColumn<int>("ligne");           // its line in the list, from 1
    QTest::newRow("premières lettres en minuscules") << "dia" << "Diabète" << "" << 2 << 2;
    QTest::newRow("capitales accentuées") << "DIABÈ" << "Diabète" << "" << 2 << 2;
    // When nothing is found, the note shown at the opening stays, and the message repeats the
    // answer in capitals.
    QTest::newRow("aucun titre") << "xy" << "Angine" << "Nom XY non trouvé" << 0 << 0;
    QTest::newRow("accent mis en capitale dans le message") << "été" << "Angine" << "Nom ÉTÉ non trouvé" << 0 << 0;
    // An empty answer is no search: nothing moves and no message is shown.
    QTest::newRow("réponse vide") << "" << "Angine" << "" << 0 << 0;
    QTest::newRow("sans accent") << "diabete" << "Diabète" << "" << 2 << 2;
    QTest::newRow("tel trouve Téléphones") << "tel" << "Téléphones" << "" << 4 << 5;
    QTest::newRow("electro trouve Électrocardiogramme") << "electro" << "Électrocardiogramme" << "" << 5 << 3;
    // The ligature counts as two letters, both in the search and in the sort.
    QTest::newRow("oeil trouve Œil") << "oeil" << "Œil" << "" << 6 << 4;
    QTest::newRow("titre égal à la réponse") << "Zona" << "Zona" << "" << 1 << 6;
    // The title must begin with the answer, not the answer with the title.
    QTest::newRow("plus long que le titre") << "zonas" << "Angine" << "Nom ZONAS non trouvé" << 0 << 0;
}

void FrmNotesTest::recherche()
{
    QFETCH(QString, reponse);
    QFETCH(QString, sujetAttendu);
    QFETCH(QString, message);
    QFETCH(int, enregistrement);
    QFETCH(int, ligne);
    // The fetched column named enregistrement hides the helper of the same name, hence the "::".
    ecrireFichier(::enregistrement("Zona") + ::enregistrement("Diab\xE8te", "HbA1c") + ::enregistrement("Angine") +
                  ::enregistrement("T\xE9l\xE9phones") + ::enregistrement("\xC9lectrocardiogramme") +
                  ::enregistrement("\x8Cil"));
    QVERIFY(ouvrir());
    m_platform->queueInputAnswer(reponse);
    cliquer("CmdRechearch");
    QCOMPARE(m_platform->inputs().back().prompt, QStringLiteral("Tapez les premières lettres du sujet recherché : "));
    QCOMPARE(m_platform->inputs().back().title, QStringLiteral("Recherche"));
    QCOMPARE(sujet(), sujetAttendu);
    if (message.isEmpty()) {
        QCOMPARE(m_platform->messages().size(), std::size_t(0));
    } else {
        QCOMPARE(m_platform->messages().size(), std::size_t(1));
        QCOMPARE(m_platform->messages().back().prompt, message);
    }
    // In the rows without a match both numbers are 0, and the subject checked above is enough.
    if (enregistrement > 0) {
        QCOMPARE(m_fenetre->enregistrementCourant(), std::size_t(enregistrement));
        QCOMPARE(titreLigne(ligneCourante()).trimmed(), sujetAttendu);
        QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("Notes Personnelles : enregistrement %1 / 6").arg(ligne));
    }
}

void FrmNotesTest::supprimerLaSeuleNote()
{
    ecrireFichier(enregistrement("Seule", "texte"));
    QVERIFY(ouvrir());
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    cliquer("cmdDelete");
    QCOMPARE(m_platform->messages().back().prompt, QStringLiteral("Supprimer la note SEULE ?"));
    QCOMPARE(m_platform->messages().back().icon, MessageIcon::Question);
    QVERIFY(m_fenetre->etatVide());
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("Notes Personnelles."));
    QVERIFY(controle<QLabel>("LblD")->isVisible());
    // Removing the last note brings back the blank record, the same file as after an opening
    // without one.
    QCOMPARE(lireFichier(), enregistrement(""));
    QVERIFY(!QFile::exists(m_dossier.filePath("phone.tmp")));
}

void FrmNotesTest::supprimerLa2Sur3()
{
    // The list reads Deux, Trois, Un. Once "Deux" is removed the file holds Un then Trois, and the
    // note shown is the first of the list, "Trois", although it is now record 2.
    ecrireFichier(enregistrement("Un", "a") + enregistrement("Deux", "b") + enregistrement("Trois", "c"));
    QVERIFY(ouvrir());
    m_platform->queueInputAnswer(QStringLiteral("deux"));
    cliquer("CmdRechearch");
    QCOMPARE(m_fenetre->enregistrementCourant(), std::size_t(2));
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    cliquer("cmdDelete");
    QCOMPARE(lireFichier(), enregistrement("Trois", "c").prepend(enregistrement("Un", "a")));
    QCOMPARE(lireFichier().size(), 580);
    QCOMPARE(m_fenetre->nombreEnregistrements(), std::size_t(2));
    QCOMPARE(lignes(), 2);
    QCOMPARE(ligneCourante(), 0);
    QCOMPARE(sujet(), QStringLiteral("Trois"));
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("Notes Personnelles : enregistrement 1 / 2"));
}

void FrmNotesTest::supprimerRepondreNonNeTouchePasAuFichier()
{
    const QByteArray avant = enregistrement("Un", "a") + enregistrement("Deux", "b");
    ecrireFichier(avant);
    QVERIFY(ouvrir());
    m_platform->queueMessageAnswer(MessageAnswer::No);
    cliquer("cmdDelete");
    QCOMPARE(lireFichier(), avant);
    QCOMPARE(lignes(), 2);
}

// A note chosen in the list, then removed: the file without it, and the
// first note of the list shown.
void FrmNotesTest::supprimer_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QByteArray>("reste");
    QTest::addColumn<QString>("sujetAffiche");
    const QByteArray a = enregistrement("Angine", "a"), b = enregistrement("Bronchite", "b"),
                     c = enregistrement("Cystite", "c");
    QTest::newRow("dernière de la liste et du fichier") << a + b + c << 2 << a + b << "Angine";
    QTest::newRow("première du fichier") << a + b + c << 0 << b + c << "Bronchite";
    // "Angine" is record 3 here. Once it is removed two records remain, so the current number has
    // to be found again: "Bronchite", first in the list, is record 2.
    QTest::newRow("dernière du fichier, première de la liste") << c + b + a << 0 << c + b << "Bronchite";
}

void FrmNotesTest::supprimer()
{
    QFETCH(QByteArray, fichier);
    QFETCH(int, ligne);
    QFETCH(QByteArray, reste);
    QFETCH(QString, sujetAffiche);
    ecrireFichier(fichier);
    QVERIFY(ouvrir());
    choisir(ligne);
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    cliquer("cmdDelete");
    QCOMPARE(lireFichier(), reste);
    QCOMPARE(m_fenetre->nombreEnregistrements(), std::size_t(2));
    // The number must not keep pointing at the place of a record that is gone.
    QVERIFY(m_fenetre->enregistrementCourant() >= 1 && m_fenetre->enregistrementCourant() <= 2);
    QCOMPARE(sujet(), sujetAffiche);
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("Notes Personnelles : enregistrement 1 / 2"));
    cliquer("cmdExit");
    // Leaving saves the note shown; it must not bring back the removed one or write its text over
    // a neighbour.
    QCOMPARE(lireFichier(), reste);
}

void FrmNotesTest::titresNeDifferantQueParLesCapitales()
{
    ecrireFichier(enregistrement("Asthme", "premier") + enregistrement("ASTHME", "second"));
    QVERIFY(ouvrir());
    // A line of the list leads to its note by the title, without regard to capitals, and the first
    // match in the file wins. Both lines therefore show record 1.
    for (int ligne : {0, 1}) {
        choisir(ligne);
        QCOMPARE(m_fenetre->enregistrementCourant(), std::size_t(1));
        QCOMPARE(texte(), QStringLiteral("premier"));
    }
}

void FrmNotesTest::titreManquant_data()
{
    // An optional, because a cancelled question (no value) differs from one accepted with nothing
    // typed (an empty string). The window must treat both alike, and spaces too.
    QTest::addColumn<std::optional<QString>>("reponse");
    QTest::newRow("annulé") << std::optional<QString>();
    QTest::newRow("vide") << std::optional<QString>(QString());
    QTest::newRow("espaces seulement") << std::optional<QString>(QStringLiteral("   "));
}

void FrmNotesTest::titreManquant()
{
    QFETCH(std::optional<QString>, reponse);
    ecrireFichier(enregistrement("Un", "a"));
    QVERIFY(ouvrir());
    m_platform->queueInputAnswer(reponse);
    cliquer("CmdNew");
    QCOMPARE(m_platform->messages().size(), std::size_t(1));
    QCOMPARE(m_platform->messages().back().prompt, QStringLiteral("Vous n'avez pas donné le titre du sujet !"));
    // Read with the window still open: the refused note has not added a record.
    QCOMPARE(lireFichier(), enregistrement("Un", "a"));
    QCOMPARE(lignes(), 1);
}

void FrmNotesTest::titreCoupeA40()
{
    ecrireFichier(enregistrement("Un", "a"));
    QVERIFY(ouvrir());
    m_platform->queueInputAnswer(QString(45, 'T'));
    cliquer("CmdNew");
    QCOMPARE(sujet(), QString(40, 'T'));
    // A title of 40 bytes fills its field, with no padding before the text. The file is read
    // before the window closes, so the new record is written at its creation.
    QCOMPARE(lireFichier(), enregistrement("Un", "a") + enregistrement(QByteArray(40, 'T')));
    // "TTTT..." comes before "Un" in the list, and is selected there.
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("Notes Personnelles : enregistrement 1 / 2"));
    QCOMPARE(ligneCourante(), 0);
    QCOMPARE(m_fenetre->enregistrementCourant(), std::size_t(2));
}


// Text typed in a note, then each way the note may stop being shown.
void FrmNotesTest::texteTapeJamaisPerdu_data()
{
    QTest::addColumn<QString>("puis");
    QTest::newRow("note suivante") << "suivante";
    QTest::newRow("clic dans la liste") << "liste";
    QTest::newRow("recherche d'une autre note") << "recherche";
    QTest::newRow("nouvelle note") << "nouvelle";
    QTest::newRow("bouton de sortie") << "sortie";
    QTest::newRow("fermée par le bureau ou la fenêtre principale") << "fermeture";
    QTest::newRow("fin du programme") << "finProgramme";
    QTest::newRow("fin de la session") << "finSession";
}

void FrmNotesTest::texteTapeJamaisPerdu()
{
    QFETCH(QString, puis);
    // "Angine" is shown first and receives the text; "Zona" gives the window another note to go
    // to.
    ecrireFichier(enregistrement("Angine", "streptocoque") + enregistrement("Zona"));
    QVERIFY(ouvrir());
    taper(QStringLiteral("\nTDR fait"));
    if (puis == "suivante") {
        cliquer("CmdAp");
    } else if (puis == "liste") {
        choisir(1);
    } else if (puis == "recherche") {
        m_platform->queueInputAnswer(QStringLiteral("zo"));
        cliquer("CmdRechearch");
    } else if (puis == "nouvelle") {
        m_platform->queueInputAnswer(QStringLiteral("Otite"));
        cliquer("CmdNew");
    } else if (puis == "sortie") {
        cliquer("cmdExit");
    } else if (puis == "fermeture") {
        QVERIFY(m_fenetre->close());
    } else if (puis == "finProgramme") {
        // Raises the application's signal by name without ending the program. The direct
        // connection runs the connected slots before this returns, so the file can be read
        // straight after.
        QVERIFY(QMetaObject::invokeMethod(qGuiApp, "aboutToQuit", Qt::DirectConnection));
    } else if (puis == "finSession") {
        // The session manager passed is a null reference: whatever is connected to this signal
        // must save without using its argument.
        QVERIFY(QMetaObject::invokeMethod(qGuiApp, "commitDataRequest", Qt::DirectConnection,
                                          QGenericArgument("QSessionManager&", nullptr)));
    }
    // The first record alone is compared, since a new note may follow the other two. The line
    // break typed as "\n" is stored as CR LF, two bytes.
    QCOMPARE(lireFichier().left(580).mid(0, 290), enregistrement("Angine", "streptocoque\r\nTDR fait"));
    // The end of the program or of the session, or a mere change of note, must not bring the main
    // window back.
    if (puis != "sortie" && puis != "fermeture") QCOMPARE(m_shell->principaleMontree, 0);
}

void FrmNotesTest::secondeFenetreEnLectureSeule()
{
    ecrireFichier(enregistrement("Angine", "a"));
    QVERIFY(ouvrir());
    taper(QStringLiteral(" premiere"));

    // Kept out of m_fenetre, so that controle() and cliquer() still act on the first window.
    frmNotes seconde(*m_platform, *m_shell);
    QCOMPARE(m_platform->messages().size(), std::size_t(1));
    QVERIFY(m_platform->messages().back().prompt.startsWith(
        QStringLiteral("Les notes personnelles sont déjà ouvertes dans une autre fenêtre de Tessaline.")));
    QVERIFY(!seconde.modifiable());
    QVERIFY(seconde.findChild<QPlainTextEdit*>("TxtComments")->isReadOnly());
    QVERIFY(!seconde.findChild<LumenButton*>("CmdNew")->isEnabled());
    QVERIFY(!seconde.findChild<LumenButton*>("cmdDelete")->isEnabled());
    QCOMPARE(seconde.findChild<QLabel*>("LblName")->text(), QStringLiteral("Angine"));
    // The second window closing writes nothing over the first one's note.
    QVERIFY(seconde.close());
    cliquer("cmdExit");
    QCOMPARE(lireFichier(), enregistrement("Angine", "a premiere"));
}

void FrmNotesTest::fichierCoupeSOuvreEtLeDit()
{
    // The second record stops after 100 bytes: its 40-byte title and 60 bytes of the text field.
    // The title is whole, so the message can name the note.
    ecrireFichier(enregistrement("Un", "a") + enregistrement("Deux", "b").left(100));
    QVERIFY(ouvrir());
    QCOMPARE(m_platform->messages().size(), std::size_t(1));
    QCOMPARE(m_platform->messages().back().icon, MessageIcon::Warning);
    QVERIFY(m_platform->messages().back().prompt.contains(QStringLiteral("100 octets sur 290")));
    QVERIFY(m_platform->messages().back().prompt.contains(QStringLiteral("« Deux »")));
    QCOMPARE(lignes(), 2);
    // Opening fills the cut record up to 290 bytes with spaces, in the file as well.
    QCOMPARE(lireFichier(), enregistrement("Un", "a") + enregistrement("Deux", "b"));
}

void FrmNotesTest::texteLimiteA100Caracteres()
{
    ecrireFichier(enregistrement("Un"));
    QVERIFY(ouvrir());
    taper(QString(98, 'x'));
    taper(QStringLiteral("\n"));  // a line break weighs two: 100
    taper(QStringLiteral("yz"));
    // 98 + 2 = 100, so "y" and "z" are refused. The limit is 100 although the text field holds 250
    // bytes.
    QCOMPARE(texte(), QString(98, 'x') + QStringLiteral("\n"));
    // A paste too long is cut to what fits.
    controle<QPlainTextEdit>("TxtComments")->clear();
    taper(QString(95, 'a'));
    controle<QPlainTextEdit>("TxtComments")->insertPlainText(QStringLiteral("bcdefghij"));
    QCOMPARE(texte(), QString(95, 'a') + QStringLiteral("bcdef"));
}

// A paste longer than what is left is cut to what fits; a line break
// weighs two, as it is kept as CR LF.
void FrmNotesTest::collerCoupeALaLimite_data()
{
    QTest::addColumn<int>("deja");  // 'a' typed before
    QTest::addColumn<QString>("colle");
    QTest::addColumn<QString>("garde");
    QTest::newRow("sans saut de ligne") << 95 << "bcdefghij" << "bcdef";
    // 95, then "b" 96, the break 98, "c" 99; the next break would make 101. The text stops at 99,
    // one short of the limit.
    QTest::newRow("sauts de ligne comptés deux") << 95 << "b\nc\nd\ne" << "b\nc";
    // 98 and "b" make 99, and the break would make 101. The paste is cut there: "c" would fit by
    // itself, but is not pulled up in place of the break.
    QTest::newRow("saut de ligne qui ne tient plus") << 98 << "b\nc" << "b";
    // 90 + 1 + 2 + 1 + 2 + 1 = 97.
    QTest::newRow("tout tient") << 90 << "b\nc\nd" << "b\nc\nd";
}

void FrmNotesTest::collerCoupeALaLimite()
{
    QFETCH(int, deja);
    QFETCH(QString, colle);
    QFETCH(QString, garde);
    ecrireFichier(enregistrement("Un"));
    QVERIFY(ouvrir());
    taper(QString(deja, 'a'));
    controle<QPlainTextEdit>("TxtComments")->insertPlainText(colle);
    QCOMPARE(texte(), QString(deja, 'a') + garde);
    cliquer("cmdExit");
    // The kept texts are plain ASCII, so Latin-1 gives the same bytes as Windows-1252.
    QByteArray stocke = QByteArray(deja, 'a') + garde.toLatin1().replace("\n", "\r\n");
    QVERIFY(stocke.size() <= 100);
    QCOMPARE(lireFichier(), enregistrement("Un", stocke));
}

// A note only looked at is written back as it was read, byte for byte:
// non-breaking spaces (0xA0), spaces around the title and the text. An
// edited note keeps its non-breaking spaces.
void FrmNotesTest::noteRegardeeNonReecrite_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QByteArray>("premier");  // record 1 afterwards
    const QByteArray texte = "visite\xA0!\r\n26,50\xA0\x80";
    QTest::newRow("regardée seulement") << QString() << enregistrement("Visite", texte);
    QTest::newRow("modifiée") << QStringLiteral(" ok") << enregistrement("Visite", texte + " ok");
}

void FrmNotesTest::noteRegardeeNonReecrite()
{
    QFETCH(QString, tape);
    QFETCH(QByteArray, premier);
    // The spaces around this title and text are not shown, yet must stay in the file. Only
    // ordinary spaces are trimmed on the screen: the 0xA0 after "retrait" is part of the text.
    const QByteArray second = enregistrement("  Zona  ", "  retrait\xA0 ");
    ecrireFichier(enregistrement("Visite", "visite\xA0!\r\n26,50\xA0\x80") + second);
    QVERIFY(ouvrir());
    QCOMPARE(sujet(), QStringLiteral("Zona"));  // the spaces before it sort first
    QCOMPARE(texte(), QStringLiteral("retrait\u00A0"));
    choisir(1);
    QCOMPARE(sujet(), QStringLiteral("Visite"));
    QCOMPARE(texte(), QStringLiteral("visite\u00A0!\n26,50\u00A0€"));
    if (!tape.isEmpty()) taper(tape);
    // Moving away is what would write the note, so each of the two is left at least once before
    // the exit.
    choisir(0);
    choisir(1);
    cliquer("cmdExit");
    QCOMPARE(lireFichier(), premier + second);
}

// Notes.dat that cannot be written, said once at the opening; nothing is
// ever written over it.
void FrmNotesTest::fichierQuiNeSEcritPas_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("message");
    // How many titles the list shows; 0 also means the window opens in its empty state.
    QTest::addColumn<int>("titres");
    QTest::newRow("lien vers un périphérique")
        << "peripherique" << "Le fichier des notes Notes.dat ne peut pas être lu (ce n'est pas un fichier ordinaire)"
        << 0;
    // This file can still be read, so its notes are shown; in the two other rows nothing can be
    // read.
    QTest::newRow("trop grand") << "tropGrand" << "Le fichier des notes Notes.dat ne peut pas être modifié (le fichier dépasse"
                                << 16384;
    // The expected text stops at the bracket: the reason given after it is not checked.
    QTest::newRow("droits 0200") << "droits" << "Le fichier des notes Notes.dat ne peut pas être lu (" << 0;
}

void FrmNotesTest::fichierQuiNeSEcritPas()
{
    QFETCH(QString, cas);
    QFETCH(QString, message);
    QFETCH(int, titres);
    const QString chemin = m_dossier.filePath("Notes.dat");
    QByteArray avant;
    if (cas == "peripherique") {
        // A device that never comes to an end: reading it as a file would not finish, so it has to
        // be recognised before any read.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), chemin));
    } else if (cas == "tropGrand") {
        // One record more than the list shows: 16385 records, 4,751,650 bytes, for 16384 titles.
        for (int n = 0; n <= titres; ++n) avant += enregistrement("Note " + QByteArray::number(n), "x");
        ecrireFichier(avant);
    } else {
        // Root reads a file whatever its permissions, so this row would prove nothing there.
        QVERIFY2(!tess::test::runningAsRoot(), tess::test::RootMessage);
        avant = enregistrement("Secret", "x");
        ecrireFichier(avant);
        QVERIFY(QFile::setPermissions(chemin, QFileDevice::WriteOwner));
    }
    QVERIFY(ouvrir());
    QCOMPARE(m_platform->messages().size(), std::size_t(1));
    QVERIFY2(m_platform->messages().back().prompt.startsWith(message), qPrintable(m_platform->messages().back().prompt));
    QVERIFY(!m_fenetre->modifiable());
    QVERIFY(!controle<QWidget>("CmdNew")->isEnabled());
    QCOMPARE(m_fenetre->etatVide(), titres == 0);
    if (titres > 0) QCOMPARE(lignes(), titres);
    cliquer("cmdExit");
    if (cas == "peripherique") {
        // The content cannot be read back here. What counts is that the link was not replaced by
        // an ordinary file, as a write through a temporary file would do.
        QVERIFY(QFileInfo(chemin).isSymLink());
    } else {
        // The row with permissions 0200 could not be read back without this.
        QVERIFY(QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(lireFichier(), avant);
    }
}

void FrmNotesTest::caracteresHorsDeLaPageDeCode()
{
    ecrireFichier(enregistrement("Un"));
    QVERIFY(ouvrir());
    taper(QStringLiteral("Na ≥ 135 → ok, Łódź, œ €"));
    // The replacement shows as soon as the text is typed, so the screen agrees with what will be
    // stored. "≥" and "→" become two characters each, "ź" loses its accent, and "Ł", which does
    // not decompose into a letter and an accent, becomes "?". "ó", "œ" and "€" exist in
    // Windows-1252 and stay.
    QCOMPARE(texte(), QStringLiteral("Na >= 135 -> ok, ?ódz, œ €"));
    m_platform->queueInputAnswer(QStringLiteral("Ωmega ≤ 3"));
    cliquer("CmdNew");
    QCOMPARE(sujet(), QStringLiteral("?mega <= 3"));
    cliquer("cmdExit");
    // The literal is split after \xF3 because the "d" that follows would be read as another
    // hexadecimal digit.
    QCOMPARE(lireFichier(), enregistrement("Un", "Na >= 135 -> ok, ?\xF3" "dz, \x9C \x80") + enregistrement("?mega <= 3"));
}

void FrmNotesTest::accessibleAuClavier()
{
    ecrireFichier(enregistrement("Un"));
    QVERIFY(ouvrir());
    QVERIFY(!controle<QWidget>("cmdExit")->accessibleName().isEmpty());
    QCOMPARE(controle<QWidget>("CmdAv")->accessibleName(), QStringLiteral("Note précédente"));
    // The label's buddy is the control its shortcut leads to, and gives that control its name for
    // screen readers.
    QCOMPARE(controle<QLabel>("LblListe")->buddy(), controle<QWidget>("LstNotes"));
    // The name read aloud says what the label is, while the text on the screen is the bare title.
    QCOMPARE(QAccessible::queryAccessibleInterface(controle<QLabel>("LblName"))->text(QAccessible::Name),
             QStringLiteral("Sujet : Un"));
    for (const char* nom : {"LstNotes", "TxtComments", "CmdAv", "CmdAp", "CmdNew", "CmdRechearch", "cmdDelete", "cmdExit"})
        QVERIFY2(controle<QWidget>(nom)->focusPolicy() & Qt::TabFocus, nom);
    // Escape leaves as the exit button does.
    QTest::keyClick(m_fenetre, Qt::Key_Escape);
    QCOMPARE(m_shell->principaleMontree, 1);
    QTRY_VERIFY(m_fenetre.isNull());
}

// A screen reader reads the list as it shows: a list named after its
// label, each line by its title, the current line told as it moves.
void FrmNotesTest::listeLueParUnLecteurDEcran()
{
    ecrireFichier(enregistrement("Zona") + enregistrement("Angine") + enregistrement("Diab\xE8te"));
    QVERIFY(ouvrir());
    QAccessibleInterface* lue = QAccessible::queryAccessibleInterface(liste());
    QVERIFY(lue);
    QCOMPARE(lue->role(), QAccessible::List);
    QCOMPARE(lue->text(QAccessible::Name), QStringLiteral("Liste des notes"));
    QCOMPARE(lue->childCount(), 3);
    QStringList noms;
    for (int i = 0; i < lue->childCount(); ++i) noms << lue->child(i)->text(QAccessible::Name).trimmed();
    QCOMPARE(noms, QStringList({QStringLiteral("Angine"), QStringLiteral("Diabète"), QStringLiteral("Zona")}));
    // Collects the lines that are selected or have the focus. A single title means that both are
    // on the same line; were they apart, two would come back.
    const auto courantes = [lue] {
        QStringList lues;
        for (int i = 0; i < lue->childCount(); ++i) {
            const QAccessible::State etat = lue->child(i)->state();
            if (etat.selected || etat.focused) lues << lue->child(i)->text(QAccessible::Name).trimmed();
        }
        return lues;
    };
    QCOMPARE(courantes(), QStringList{QStringLiteral("Angine")});
    cliquer("CmdAp");
    QCOMPARE(courantes(), QStringList{QStringLiteral("Diabète")});
    choisir(2);
    QCOMPARE(courantes(), QStringList{QStringLiteral("Zona")});
    QCOMPARE(sujet(), QStringLiteral("Zona"));
}

// A long list is laid out a batch at a time after the opening; a note
// found at the far end straight away is shown in the list all the same.
void FrmNotesTest::longueListeNoteTrouveeAussitotMontree()
{
    constexpr int kNotes = 3000;
    ecrireFichier(beaucoupDeNotes(kNotes));
    const QByteArray avant = lireFichier();
    QVERIFY(ouvrir());
    // The model holds all the lines from the start; what comes in batches is their layout in the
    // view.
    QCOMPARE(lignes(), kNotes);
    QCOMPARE(ligneCourante(), 0);
    QCOMPARE(sujet(), QStringLiteral("Patient 00000"));
    m_platform->queueInputAnswer(QStringLiteral("Patient 02999"));
    // Searched at once, with no wait for the layout: scrolling to a line that has no place yet is
    // the case under test.
    cliquer("CmdRechearch");
    QCOMPARE(sujet(), QStringLiteral("Patient 02999"));
    QCOMPARE(ligneCourante(), kNotes - 1);
    QVERIFY(visible(liste(), kNotes - 1));
    m_fenetre->close();
    QCOMPARE(lireFichier(), avant);  // only looked at
}

// The keyboard reaches both ends of a long list once it is laid out.
void FrmNotesTest::longueListeFinAuClavier()
{
    constexpr int kNotes = 3000;
    ecrireFichier(beaucoupDeNotes(kNotes));
    QVERIFY(ouvrir());
    liste()->setFocus();
    // A line has an empty rectangle until it is laid out, so a filled one for the last line means
    // the layout has reached the end.
    QTRY_VERIFY(!liste()->visualRect(liste()->model()->index(kNotes - 1, 0)).isEmpty());
    QTest::keyClick(liste(), Qt::Key_End);
    QCOMPARE(ligneCourante(), kNotes - 1);
    QCOMPARE(sujet(), QStringLiteral("Patient 02999"));
    QVERIFY(visible(liste(), kNotes - 1));
    QTest::keyClick(liste(), Qt::Key_Home);
    QCOMPARE(ligneCourante(), 0);
    QVERIFY(visible(liste(), 0));
}

// The class is declared in this .cpp, so its moc output has to be included here. Test functions
// can still be defined below, since the slots are found from the class declaration.
QTEST_MAIN(FrmNotesTest)
#include "frmnotes_test.moc"

void FrmNotesTest::rouverteSurUnAutreFichier_data()
{
    QTest::addColumn<QByteArray>("avant");
    QTest::addColumn<QByteArray>("apres");
    QTest::addColumn<QStringList>("titres");  // in list order, spaces trimmed
    QTest::addColumn<QString>("premierTexte");

    const QByteArray zonaAngine = enregistrement("Zona", "varicelle") + enregistrement("Angine", "streptocoque");
    // The titles are the same on both sides, so a list remembered by its titles would look right
    // while the texts were stale.
    QTest::newRow("mêmes titres, autres textes")
        << zonaAngine << enregistrement("Zona", "zoster") + enregistrement("Angine", "amygdale")
        << QStringList{"Angine", "Zona"} << "amygdale";
    // Windows-1252 bytes, as in the file.
    QTest::newRow("un titre changé") << zonaAngine
                                     << enregistrement("Acn\xe9", "r\xe9tino\xef" "de") + enregistrement("Angine", "streptocoque")
                                     << QStringList{"Acné", "Angine"} << "rétinoïde";
    // Same number of notes and same lengths; one character differs, yet the changed note goes from
    // the second line to the first.
    QTest::newRow("dernière lettre d'un titre changée")
        << enregistrement("Patient 00001") + enregistrement("Patient 00002", "b")
        << enregistrement("Patient 00001") + enregistrement("Patient 00000", "a")
        << QStringList{"Patient 00000", "Patient 00001"} << "a";
    QTest::newRow("une note de plus") << zonaAngine << zonaAngine + enregistrement("Bronchite", "toux")
                                      << QStringList{"Angine", "Bronchite", "Zona"} << "streptocoque";
    QTest::newRow("une note de moins") << zonaAngine << enregistrement("Zona", "varicelle") << QStringList{"Zona"}
                                       << "varicelle";
}

// The list of a window opened again shows the file as it is now, whatever
// the window before it showed.
void FrmNotesTest::rouverteSurUnAutreFichier()
{
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, apres);
    QFETCH(QStringList, titres);
    QFETCH(QString, premierTexte);

    ecrireFichier(avant);
    QVERIFY(ouvrir());
    // Must come before the second opening: with the first window still there, the new one would be
    // read-only and would show a message. The QPointer becomes null by itself.
    delete m_fenetre.data();
    ecrireFichier(apres);
    QVERIFY(ouvrir());

    QStringList lus;
    for (int n = 0; n < lignes(); ++n) lus << titreLigne(n).trimmed();
    QCOMPARE(lus, titres);
    // A fresh window starts on the first line of the list, so its text must come from the new file
    // too.
    QCOMPARE(sujet(), titres.constFirst());
    QCOMPARE(texte(), premierTexte);
}
