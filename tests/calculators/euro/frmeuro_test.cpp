// The euro converter driven as the practitioner does, headless, with the
// scripted platform: conversions both ways, the rate change dialogue and
// Euro.txt in a temporary program folder.

#include "calculators/euro/frmeuro.h"

#include "lumenkit/lumenbutton.h"
#include "platform/scriptedplatform.h"
#include "tests/calculators/calobs/fauxshell.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using tess::MessageAnswer;
using tess::MessageIcon;
using tess::ScriptedPlatform;
using tess::calobs::test::FauxShell;

namespace {
// The two spaces after "Voulez-vous" belong to the expected text, as prompts are compared whole.
const QString kDemande = QStringLiteral("Voulez-vous  modifier le taux de l'Euro ?");
const QString kErreurMontant = QStringLiteral("Erreur dans la saisie du montant !");
}

// QTest runs init and cleanup around each test and each data row, so no Euro.txt, window or queued
// answer passes from one to the next. A test queues its answers first, in the order the dialogues
// will appear, then triggers the action and reads the recorded prompts, the labels and the file.
class FrmEuroTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ouvertureSansFichier();
    void conversions_data();
    void conversions();
    void pointTapeDevientVirgule();
    void montantInvalideVideTout();
    void effacerSansMessage();
    void changementDeTauxEnregistre();
    void tauxAvecPointRedemande();
    void annulerLaDeviseAnnuleToutLeChangement_data();
    void annulerLaDeviseAnnuleToutLeChangement();
    void deviseImpossibleAEnregistrerRedemandee();
    void nonALaQuestionNeChangeRien();
    void fichierInutilisable_data();
    void fichierInutilisable();
    void fichierImpossibleAEcrire();
    void resultatsRecalculesAuNouveauTaux();
    void nomDeDeviseMontreTelQuel();
    void aideParF1();

private:
    FrmEuro* ouvrir();
    void taper(const QString& texte);
    // nom must be the object name of a label in the open window; the result of findChild is used
    // directly.
    QString texte(const char* nom) const { return m_fenetre->findChild<QLabel*>(QLatin1String(nom))->text(); }
    QLineEdit* montant() const { return m_fenetre->findChild<QLineEdit*>("TxtEuro"); }
    QByteArray fichier() const;
    void ecrisFichier(const QByteArray& octets) const;
    int nombreDeMessages(const QString& texte) const;

    std::unique_ptr<QTemporaryDir> m_dossier;
    std::unique_ptr<ScriptedPlatform> m_platform;
    std::unique_ptr<FauxShell> m_shell;
    // Does not own the window, but turns null when the window is destroyed, so the deletes in
    // ouvrir and cleanup are harmless if it is already gone.
    QPointer<FrmEuro> m_fenetre;
};

void FrmEuroTest::init()
{
    m_dossier = std::make_unique<QTemporaryDir>();
    m_platform = std::make_unique<ScriptedPlatform>();
    // Has to come before any window is opened, since Euro.txt is looked for in this folder at
    // opening.
    m_platform->setProgramFolder(m_dossier->path());
    m_shell = std::make_unique<FauxShell>(*m_platform);
}

void FrmEuroTest::cleanup()
{
    // The window goes first because it was built on references to the platform and the shell; the
    // shell follows, as it was built on the platform.
    delete m_fenetre.data();
    m_shell.reset();
    m_platform.reset();
    m_dossier.reset();
}

FrmEuro* FrmEuroTest::ouvrir()
{
    // The former window is destroyed before the new one is built, so a second call in a test acts
    // as closing and reopening, and the new window reads Euro.txt afresh.
    delete m_fenetre.data();
    m_fenetre = new FrmEuro(*m_platform, *m_shell);
    m_fenetre->show();
    return m_fenetre;
}

void FrmEuroTest::taper(const QString& texte)
{
    montant()->setFocus();
    // Keys are sent one at a time and add to what the field already holds, so every intermediate
    // text goes through the conversion: "12,5" passes by "12,".
    QTest::keyClicks(montant(), texte);
}

QByteArray FrmEuroTest::fichier() const
{
    QFile f(m_dossier->filePath(QStringLiteral("Euro.txt")));
    // The marker tells a file that cannot be opened from an empty one, which gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

void FrmEuroTest::ecrisFichier(const QByteArray& octets) const
{
    QFile f(m_dossier->filePath(QStringLiteral("Euro.txt")));
    // On failure QVERIFY records the error but returns from this helper only; the calling test
    // goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

int FrmEuroTest::nombreDeMessages(const QString& texte) const
{
    int n = 0;
    // Each comparison adds 0 or 1, and only a prompt equal to the whole text counts.
    for (const auto& m : m_platform->messages()) n += m.prompt == texte;
    return n;
}

void FrmEuroTest::ouvertureSansFichier()
{
    ouvrir();
    // Two leading spaces here, against one in the title set after a change of rate; the comparison
    // is exact.
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("  Conversion Euros / Francs"));
    QCOMPARE(texte("LblEuro"), QStringLiteral("1 Euro = 6,55957 Francs"));
    QCOMPARE(m_fenetre->rate(), QStringLiteral("6,55957"));
    QVERIFY(m_platform->messages().empty());
    QCOMPARE(fichier(), QByteArray("<absent>"));  // nothing written at Load
}

void FrmEuroTest::conversions_data()
{
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("euros");
    QTest::addColumn<QString>("francs");
    QTest::newRow("100") << "100" << "15,24" << "655,96";
    QTest::newRow("1") << "1" << "0,15" << "6,56";
    QTest::newRow("12,5") << "12,5" << "1,91" << "81,99";
    // Zero is a valid amount and shows 0,00, unlike an empty field, which leaves the labels blank.
    QTest::newRow("0") << "0" << "0,00" << "0,00";
}

void FrmEuroTest::conversions()
{
    QFETCH(QString, saisie);
    QFETCH(QString, euros);
    QFETCH(QString, francs);
    ouvrir();
    taper(saisie);
    QCOMPARE(texte("LblE"), euros);
    QCOMPARE(texte("LblF"), francs);
    // Also covers the unfinished texts met while typing: none of them may raise a message.
    QVERIFY(m_platform->messages().empty());
}

void FrmEuroTest::pointTapeDevientVirgule()
{
    ouvrir();
    taper(QStringLiteral("12.5"));
    // The point is replaced in the field itself, not just in the calculation.
    QCOMPARE(montant()->text(), QStringLiteral("12,5"));
    QCOMPARE(texte("LblE"), QStringLiteral("1,91"));
    // Enter is ignored: the window stays open, the amount unchanged.
    QTest::keyClick(montant(), Qt::Key_Return);
    QVERIFY(m_fenetre->isVisible());
    QCOMPARE(montant()->text(), QStringLiteral("12,5"));
    // A pasted amount with a point is read the same way.
    montant()->setText(QStringLiteral("100.5"));
    QCOMPARE(montant()->text(), QStringLiteral("100,5"));
    // 100,5 x 6,55957 = 659,2368. setText sends no key events, so replacing the point in a key
    // handler alone would not pass here.
    QCOMPARE(texte("LblF"), QStringLiteral("659,24"));
}

void FrmEuroTest::montantInvalideVideTout()
{
    ouvrir();
    taper(QStringLiteral("12"));
    QCOMPARE(texte("LblE"), QStringLiteral("1,83"));
    // Typed after the 12, this makes "12a". Emptying the field in response is a change of text
    // too, and it must not raise a second message.
    taper(QStringLiteral("a"));
    QCOMPARE(nombreDeMessages(kErreurMontant), 1);
    QCOMPARE(m_platform->messages().back().icon, MessageIcon::Warning);
    QCOMPARE(montant()->text(), QString());
    QCOMPARE(texte("LblE"), QString());
    QCOMPARE(texte("LblF"), QString());
    // Asks the window which of its children holds the focus, which works even if the headless
    // window is not the active one.
    QCOMPARE(m_fenetre->focusWidget(), montant());
    // A comma or a sign typed first is not yet an error.
    taper(QStringLiteral(",5"));
    QCOMPARE(nombreDeMessages(kErreurMontant), 1);
    // The comma alone is accepted, then ",5" is read as 0,5: 0,5 x 6,55957 = 3,2798, shown as
    // 3,28.
    QCOMPARE(texte("LblF"), QStringLiteral("3,28"));
}

void FrmEuroTest::effacerSansMessage()
{
    ouvrir();
    taper(QStringLiteral("100"));
    // The signal is emitted directly, so this tests what the window does on Click and not the
    // mouse handling of the button.
    emit m_fenetre->findChild<LumenButton*>("CmdEfface")->Click();
    QCOMPARE(montant()->text(), QString());
    QCOMPARE(texte("LblE"), QString());
    QCOMPARE(texte("LblF"), QString());
    QVERIFY(m_platform->messages().empty());
}

void FrmEuroTest::changementDeTauxEnregistre()
{
    ouvrir();
    // One answer for each dialogue, in order: the confirmation, the rate, the currency.
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    m_platform->queueInputAnswer(QStringLiteral("1,95583"));
    m_platform->queueInputAnswer(QStringLiteral("DM"));
    m_fenetre->mnuEuro_Click();
    QCOMPARE(m_platform->messages().front().prompt, kDemande);
    QCOMPARE(m_platform->messages().front().icon, MessageIcon::Question);
    QCOMPARE(m_platform->inputs().at(0).prompt, QStringLiteral("Inscrivez le taux de l'euro :"));
    // Both questions propose the value in use, so accepting a default keeps it.
    QCOMPARE(m_platform->inputs().at(0).defaultText, QStringLiteral("6,55957"));
    QCOMPARE(m_platform->inputs().at(1).prompt, QStringLiteral("Renseignez la devise :"));
    QCOMPARE(m_platform->inputs().at(1).defaultText, QStringLiteral("Francs"));
    QCOMPARE(fichier(), QByteArray("\"1,95583\",\"DM\"\r\n"));
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral(" Conversion Euros / DM"));
    QCOMPARE(texte("LblEuro"), QStringLiteral("1 Euro = 1,95583 DM"));
    // The captions of the results stay as designed.
    QCOMPARE(texte("Label3"), QStringLiteral("Francs ="));

    // The next opening reads them back.
    ouvrir();
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral(" Conversion Euros / DM"));
    QCOMPARE(texte("LblEuro"), QStringLiteral("1 Euro = 1,95583 DM"));
    taper(QStringLiteral("100"));
    // Shows that the rate read back is used and not only displayed: 100 / 1,95583 = 51,129 and 100
    // x 1,95583 = 195,583.
    QCOMPARE(texte("LblE"), QStringLiteral("51,13"));
    QCOMPARE(texte("LblF"), QStringLiteral("195,58"));
    QCOMPARE(m_platform->unansweredCount(), 0);
}

// Each refused rate brings a warning, answered by Ok, and then the same question again, hence the
// alternating queue.
void FrmEuroTest::tauxAvecPointRedemande()
{
    ouvrir();
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    m_platform->queueInputAnswer(QStringLiteral("1.95583"));
    m_platform->queueMessageAnswer(MessageAnswer::Ok);
    m_platform->queueInputAnswer(QStringLiteral("abc"));
    m_platform->queueMessageAnswer(MessageAnswer::Ok);
    m_platform->queueInputAnswer(QStringLiteral("1,95583"));
    m_platform->queueInputAnswer(QStringLiteral("DM"));
    m_fenetre->mnuEuro_Click();
    QCOMPARE(nombreDeMessages(QStringLiteral("Mettez une virgule, et non un point, pour une valeur décimale !")), 1);
    QCOMPARE(nombreDeMessages(QStringLiteral("Le taux doit être un nombre supérieur à 0 !")), 1);
    // Three questions for the rate and one for the currency.
    QCOMPARE(m_platform->inputs().size(), size_t(4));
    QCOMPARE(fichier(), QByteArray("\"1,95583\",\"DM\"\r\n"));
    // Every queued answer has been used, so no expected dialogue was skipped.
    QCOMPARE(m_platform->pendingAnswerCount(), 0);
}

void FrmEuroTest::annulerLaDeviseAnnuleToutLeChangement_data()
{
    QTest::addColumn<bool>("annule");
    QTest::newRow("Annuler") << true;
    QTest::newRow("réponse vide") << false;
}

void FrmEuroTest::annulerLaDeviseAnnuleToutLeChangement()
{
    QFETCH(bool, annule);
    ouvrir();
    taper(QStringLiteral("100"));
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    m_platform->queueInputAnswer(QStringLiteral("1,95583"));
    // nullopt stands for Cancel, an empty string for Ok with nothing typed; both must give up the
    // change.
    m_platform->queueInputAnswer(annule ? std::nullopt : std::optional<QString>(QString()));
    // The rate has already been accepted when the currency is refused, so the window may apply
    // nothing until it has both answers.
    m_fenetre->mnuEuro_Click();
    // The label and the conversions keep the rate in use.
    QCOMPARE(m_fenetre->rate(), QStringLiteral("6,55957"));
    QCOMPARE(texte("LblEuro"), QStringLiteral("1 Euro = 6,55957 Francs"));
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("  Conversion Euros / Francs"));
    // Typing the amount again forces a new calculation; the old 15,24 left on the label would
    // prove nothing about the rate in use.
    montant()->clear();
    taper(QStringLiteral("100"));
    QCOMPARE(texte("LblE"), QStringLiteral("15,24"));
    QCOMPARE(fichier(), QByteArray("<absent>"));
}

// Only the currency is asked again: the queue holds a single rate, and it must survive the refused
// name.
void FrmEuroTest::deviseImpossibleAEnregistrerRedemandee()
{
    ouvrir();
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    m_platform->queueInputAnswer(QStringLiteral("93,5"));
    m_platform->queueInputAnswer(QStringLiteral("Roubles ₽"));
    m_platform->queueMessageAnswer(MessageAnswer::Ok);
    m_platform->queueInputAnswer(QStringLiteral("Roubles"));
    m_fenetre->mnuEuro_Click();
    // Message 0 is the confirmation, so the refusal is message 1; the expected start of the text
    // is exactly 40 characters long.
    QCOMPARE(m_platform->messages().at(1).prompt.left(40), QStringLiteral("Ce nom de devise contient des caractères"));
    QCOMPARE(fichier(), QByteArray("\"93,5\",\"Roubles\"\r\n"));
    QCOMPARE(texte("LblEuro"), QStringLiteral("1 Euro = 93,5 Roubles"));
}

void FrmEuroTest::nonALaQuestionNeChangeRien()
{
    ouvrir();
    m_platform->queueMessageAnswer(MessageAnswer::No);
    m_fenetre->mnuEuro_Click();
    // Answering No must end the dialogue before the rate is asked.
    QVERIFY(m_platform->inputs().empty());
    // Cancelling the rate question changes nothing either.
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    m_platform->queueInputAnswer(std::nullopt);
    m_fenetre->mnuEuro_Click();
    // A single input in all: after the rate is cancelled, the currency is not asked.
    QCOMPARE(m_platform->inputs().size(), size_t(1));
    QCOMPARE(m_fenetre->rate(), QStringLiteral("6,55957"));
    QCOMPARE(fichier(), QByteArray("<absent>"));
}

// Each row is a file that exists and can be read in full but gives no valid pair, which is told to
// the user, unlike a missing file.
void FrmEuroTest::fichierInutilisable_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::newRow("vide") << QByteArray();
    QTest::newRow("n'importe quoi") << QByteArray("\x01\x02garbage\xFF");
    QTest::newRow("taux illisible") << QByteArray("\"abc\",\"DM\"\r\n");
    QTest::newRow("sans devise") << QByteArray("\"1,95583\"\r\n");
}

void FrmEuroTest::fichierInutilisable()
{
    QFETCH(QByteArray, octets);
    // Must precede ouvrir, which is when the file is read and the warning shown.
    ecrisFichier(octets);
    ouvrir();
    QCOMPARE(m_platform->messages().size(), size_t(1));
    QVERIFY(m_platform->messages().front().prompt.startsWith(QStringLiteral("Le fichier Euro.txt est illisible")));
    QCOMPARE(m_platform->messages().front().icon, MessageIcon::Warning);
    QCOMPARE(texte("LblEuro"), QStringLiteral("1 Euro = 6,55957 Francs"));
    taper(QStringLiteral("100"));
    QCOMPARE(texte("LblE"), QStringLiteral("15,24"));
    // Nothing lost: the file stays as it was until the user saves a rate.
    QCOMPARE(fichier(), octets);
}

void FrmEuroTest::fichierImpossibleAEcrire()
{
    // A folder in the file's place: neither readable nor replaceable.
    QVERIFY(QDir(m_dossier->path()).mkdir(QStringLiteral("Euro.txt")));
    ouvrir();
    QCOMPARE(m_platform->messages().size(), size_t(1));
    QVERIFY(m_platform->messages().front().prompt.startsWith(
        QStringLiteral("Le fichier Euro.txt existe mais n'a pas pu être lu en entier (ce n'est pas un fichier "
                       "ordinaire).")));
    // Drops the warning shown at opening, so that the two messages counted below are the
    // confirmation and the failure to save.
    m_platform->clearRecords();
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    m_platform->queueInputAnswer(QStringLiteral("1,95583"));
    m_platform->queueInputAnswer(QStringLiteral("DM"));
    m_fenetre->mnuEuro_Click();
    QCOMPARE(m_platform->messages().size(), size_t(2));
    QVERIFY(m_platform->messages().back().prompt.startsWith(QStringLiteral("Le taux n'a pas pu être enregistré")));
    // The rate chosen is used until the window closes, and said so.
    QCOMPARE(texte("LblEuro"), QStringLiteral("1 Euro = 1,95583 DM"));
    taper(QStringLiteral("100"));
    QCOMPARE(texte("LblF"), QStringLiteral("195,58"));
    // The failed save must not have removed the folder or put a file in its place.
    QVERIFY(QFileInfo(m_dossier->filePath(QStringLiteral("Euro.txt"))).isDir());
}

void FrmEuroTest::resultatsRecalculesAuNouveauTaux()
{
    ouvrir();
    taper(QStringLiteral("100"));
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    m_platform->queueInputAnswer(QStringLiteral("1,95583"));
    m_platform->queueInputAnswer(QStringLiteral("DM"));
    m_fenetre->mnuEuro_Click();
    // The amount is not typed again: the change of rate itself must redo the results, taking this
    // label from 655,96 to 195,58.
    QCOMPARE(texte("LblF"), QStringLiteral("195,58"));
}

void FrmEuroTest::aideParF1()
{
    ouvrir();
    // Sent to the amount field rather than to the window, so help must open while the user is
    // typing.
    QTest::keyClick(montant(), Qt::Key_F1);
    QCOMPARE(m_platform->helpShown().size(), size_t(1));
    QCOMPARE(m_platform->helpShown().front().topic, 25);
}


// A name typed as markup is shown as typed, never read as markup: on the
// label, in the title, and when read back from Euro.txt.
void FrmEuroTest::nomDeDeviseMontreTelQuel()
{
    const QString nom = QStringLiteral("<b>x</b> & <i>y</i>");
    ouvrir();
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    m_platform->queueInputAnswer(QStringLiteral("2"));
    m_platform->queueInputAnswer(nom);
    m_fenetre->mnuEuro_Click();
    // The first pass checks the window in which the name was typed, the second the one opened from
    // Euro.txt.
    for (int ouverture = 0; ouverture < 2; ++ouverture) {
        // Looked up again on each pass, because ouvrir destroys the former window and its labels.
        auto* etiquette = m_fenetre->findChild<QLabel*>(QStringLiteral("LblEuro"));
        QCOMPARE(etiquette->text(), QStringLiteral("1 Euro = 2 ") + nom);
        // The check that matters for markup: text() returns the same string however it is drawn,
        // while QLabel's default format would guess that this name is rich text.
        QCOMPARE(etiquette->textFormat(), Qt::PlainText);
        QVERIFY(m_fenetre->windowTitle().endsWith(nom));
        ouvrir();
    }
    QCOMPARE(m_platform->unansweredCount(), 0);
}

// Supplies main with a QApplication. The moc file has to be included after it because the Q_OBJECT
// class is defined in this source and not in a header.
QTEST_MAIN(FrmEuroTest)
#include "frmeuro_test.moc"
