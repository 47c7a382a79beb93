// The isotretinoin window driven as the practitioner does, headless, with
// the scripted platform: the three input boxes, the daily-dose box, the
// date picker, the summary copied on closing.

#include "calculators/isotretinoin/frmroac.h"

#include "lumenkit/lumenbutton.h"
#include "platform/scriptedplatform.h"
#include "services/calendar/frmcalend.h"
#include "tests/calculators/calobs/fauxshell.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using tess::MessageAnswer;
using tess::MessageIcon;
using tess::ScriptedPlatform;
using tess::calobs::test::FauxShell;

namespace {
// The tests run on this fixed day, so expected dates hold whenever they run: 30 days before
// 15/01/2024 is 16/12/2023.
const QDate kAujourdhui(2024, 1, 15);
const QString kPoidsDabord = QStringLiteral("Renseignez d'abord le poids !");
const QString kPoint = QStringLiteral("Mettez une virgule, et non un point, pour les valeurs décimales !");
}  // namespace

// Each private slot is one test that QtTest calls by itself. The slots ending in _data only fill
// the table of rows for the test of the same name, and that test runs once per row.
class FrmRoAcTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before and cleanup after each test, and each row of a table, so no weight,
    // dose or message is carried over from one case to the next.
    void init();
    void cleanup();

    void ouverture();
    void exempleDuCalcul();
    void dateDeDebutIlYATrenteJours();
    void resumeCopieALaFermeture();
    void doseQuotidienne_data();
    void doseQuotidienne();
    void poidsEtDoseTotaleInvalides_data();
    void poidsEtDoseTotaleInvalides();
    void poidsDemandeDabord();
    void dateAvantLaDoseTotale();
    void doseTapeeDansLaBoite();
    void egaliteArrondieCommeLaDoseAffichee();
    void debutDansLeFutur();
    void nouveauPoidsApresLaDate();
    void selecteurFermeSansDate();
    void aide();

private:
    void ouvrir();
    // Raises the button's Click signal directly instead of simulating the mouse, so the handlers
    // run without depending on layout or position. The name must be the object name of an existing
    // LumenButton, since the pointer found is used as it is.
    void clique(const char* nom) { emit m_fenetre->findChild<LumenButton*>(QLatin1String(nom))->Click(); }
    QString texte(const char* nom) const { return m_fenetre->findChild<QLabel*>(QLatin1String(nom))->text(); }
    QLineEdit* boite() const { return m_fenetre->findChild<QLineEdit*>("TxtDq"); }
    void repond(const char* bouton, const std::optional<QString>& reponse);
    void exemple();  // 65 kg, 120 mg/kg, 0,7 mg/kg
    void choisitDebut(const QDate& debut);
    int nombreDeMessages(const QString& texte) const;

    std::unique_ptr<ScriptedPlatform> m_platform;
    std::unique_ptr<FauxShell> m_shell;
    // A QPointer turns null by itself when the window is destroyed, so cleanup can delete it
    // whether or not a test has already closed it.
    QPointer<FrmRoAc> m_fenetre;
};

// The order matters: the shell is built on the platform and the window takes both, and today's
// date is set before the window opens because the window shows it at once in LblDate.
void FrmRoAcTest::init()
{
    m_platform = std::make_unique<ScriptedPlatform>();
    m_platform->setToday(kAujourdhui);
    m_shell = std::make_unique<FauxShell>(*m_platform);
    ouvrir();
}

void FrmRoAcTest::cleanup()
{
    // The window goes first because it was given references to the shell and the platform, and the
    // shell goes before the platform for the same reason. Deleting a null pointer does nothing.
    delete m_fenetre.data();
    m_shell.reset();
    m_platform.reset();
}

void FrmRoAcTest::ouvrir()
{
    m_fenetre = new FrmRoAc(*m_platform, *m_shell);
    m_fenetre->show();
}

// The answer has to be queued before the click, as the input box is opened and answered while the
// click is being handled. std::nullopt stands for a cancel, an empty string for an empty box that
// was accepted.
void FrmRoAcTest::repond(const char* bouton, const std::optional<QString>& reponse)
{
    m_platform->queueInputAnswer(reponse);
    clique(bouton);
}

// Weight comes first because the two dose buttons refuse to ask anything until it is known. The
// results are 65 x 120 = 7800 mg in total and 65 x 0,7 = 45,5 mg a day.
void FrmRoAcTest::exemple()
{
    repond("CmdP", QStringLiteral("65"));
    repond("CmdDT", QStringLiteral("120"));
    repond("CmdDq", QStringLiteral("0,7"));
}

// Choosing a date takes two steps, the invitation message and then the picker, so both answers are
// queued before the click. A total dose must already be set, or the window stops with a message
// before the picker.
void FrmRoAcTest::choisitDebut(const QDate& debut)
{
    m_platform->queueMessageAnswer(MessageAnswer::Ok);
    m_platform->queueDialogAnswer([debut](QDialog& d) {
        auto* cal = d.findChild<QCalendarWidget*>("Calendar");
        cal->setSelectedDate(debut);
        // Selecting a date does not raise activated, so the signal is emitted by hand, as a double
        // click would do.
        emit cal->activated(debut);
        // Returns the result the picker has set for itself on activated, so the test does not
        // force an acceptance.
        return d.result();
    });
    clique("CmdDd");
}

int FrmRoAcTest::nombreDeMessages(const QString& texte) const
{
    int n = 0;
    // The comparison counts as 1 when true and 0 when false, so n is the number of messages whose
    // prompt is exactly this text.
    for (const auto& m : m_platform->messages()) n += m.prompt == texte;
    return n;
}

// Before any date is chosen the start label holds a question mark; later recalculations empty it
// instead.
void FrmRoAcTest::ouverture()
{
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("    Prescription de  Roaccutane"));
    QCOMPARE(texte("LblDate"), QStringLiteral("15/01/2024"));
    QCOMPARE(texte("LblDebut"), QStringLiteral("?"));
    // CmdFocus lies wholly outside the window's visible area, so it can hold the focus without any
    // control appearing selected.
    const QRect dehors = m_fenetre->findChild<QPushButton*>("CmdFocus")->geometry();
    QVERIFY(!m_fenetre->rect().intersects(dehors));
}

// The course length is 7800 / 45,5 = 171,4, rounded to 171 days. A month counts as 30 days, hence
// 5 months and 21 days. The default texts of the boxes are checked too, and a valid run shows no
// message.
void FrmRoAcTest::exempleDuCalcul()
{
    exemple();
    QCOMPARE(m_platform->inputs().at(0).prompt, QStringLiteral("Poids en kg"));
    QCOMPARE(m_platform->inputs().at(1).prompt, QStringLiteral("100 à 150 mg / kg"));
    QCOMPARE(m_platform->inputs().at(1).defaultText, QStringLiteral("120"));
    QCOMPARE(m_platform->inputs().at(2).prompt, QStringLiteral("0,5 à 1 mg / kg"));
    QCOMPARE(m_platform->inputs().at(2).defaultText, QStringLiteral("0,7"));
    QCOMPARE(texte("LblP"), QStringLiteral("65 kg"));
    QCOMPARE(texte("LblDt"), QStringLiteral("7800 mg"));
    QCOMPARE(texte("LblDt1"), QStringLiteral("(120 mg / kg)"));
    QCOMPARE(boite()->text(), QStringLiteral("45,5 mg"));
    QCOMPARE(texte("LblDq"), QStringLiteral("(0,7 mg / kg)"));
    QCOMPARE(texte("LblDuree"), QStringLiteral("5 mois et 21 jours"));
    QVERIFY(m_platform->messages().empty());
}

void FrmRoAcTest::dateDeDebutIlYATrenteJours()
{
    exemple();
    // Stays null unless the hook runs, which is what proves that the picker was opened. It is only
    // tested against null afterwards, because the picker no longer exists by then.
    FrmCalend* vu = nullptr;
    QString legende;
    bool boutonsCaches = false;
    // The hook looks at the picker while it is alive. It captures local variables by reference, so
    // it must run before this test returns, which it does inside choisitDebut.
    m_fenetre->setPickerHook([&](FrmCalend& picker) {
        vu = &picker;
        legende = picker.windowTitle();
        boutonsCaches = picker.isPickerMode();
        // isHidden tells whether the button itself was hidden explicitly; isVisible would also be
        // false for a button whose parent is not shown yet.
        for (const char* nom : {"cmdAv", "CmdAuj", "CmdAp", "CmdReduit"})
            boutonsCaches = boutonsCaches && picker.findChild<QWidget*>(QLatin1String(nom))->isHidden();
    });
    choisitDebut(kAujourdhui.addDays(-30));
    QVERIFY(vu);
    QCOMPARE(legende, QStringLiteral("Date de début de traitement"));
    QVERIFY(boutonsCaches);
    // The worked example raises no message, so the first one recorded is the picker's invitation.
    const auto& invite = m_platform->messages().front();
    QCOMPARE(invite.prompt, QStringLiteral("Double click sur la date choisie !"));
    QCOMPARE(invite.title, QStringLiteral("Date de début de traitement"));
    QCOMPARE(m_platform->modalDialogs(), QStringList{QStringLiteral("FrmCalend")});

    // Over 30 days 30 x 45,5 = 1365 mg are taken and 7800 - 1365 = 6435 mg are left. The time left
    // divides by the daily dose rounded to 46 mg: 6435 / 46 gives 139 whole days, or 4 months and
    // 19 days.
    QCOMPARE(texte("LblDebut"), QStringLiteral("16/12/2023"));
    QCOMPARE(m_fenetre->N(), 30);
    QCOMPARE(texte("LblDa"), QStringLiteral("1365 mg"));
    QCOMPARE(texte("LblDr"), QStringLiteral("6435 mg"));
    QCOMPARE(texte("LblFait"), QStringLiteral("(1 mois et 0 jours)"));
    QCOMPARE(texte("LblReste"), QStringLiteral("(4 mois et 19 jours)"));
    // The picker is gone, the focus on no visible control.
    QVERIFY(m_fenetre->findChildren<FrmCalend*>().isEmpty());
    // focusWidget gives the child that holds the focus within the window, even when the window is
    // not the active one, as can happen headless.
    QCOMPARE(m_fenetre->focusWidget(), m_fenetre->findChild<QPushButton*>("CmdFocus"));
}

void FrmRoAcTest::resumeCopieALaFermeture()
{
    exemple();
    choisitDebut(kAujourdhui.addDays(-30));
    m_fenetre->close();
    // The closing must write to the clipboard once. After close() only the platform is read, so
    // the test does not depend on the window still existing.
    QCOMPARE(m_platform->clipboardHistory().size(), 1);
    // The text is compared exactly, including the blank line, the two spaces before the last
    // bracket and the absence of a final line feed.
    QCOMPARE(m_platform->clipboardText(), QStringLiteral("Poids = 65 kg\n"
                                                         "Dose totale = 7800 mg (120 mg / kg)\n"
                                                         "Dose quotienne = 45,5 mg (0,7 mg / kg)\n"
                                                         "Durée du traitement = 5 mois et 21 jours\n"
                                                         "Traitement débuté le 16/12/2023\n"
                                                         "\n"
                                                         "A ce jour : 15/01/2024\n"
                                                         "Dose administrée = 1365 mg\n"
                                                         "Dose restante = 6435 mg  (4 mois et 19 jours)"));
}

// A point is accepted as a decimal mark only as the second character: 0.75 passes and gives 65 x
// 0,75 = 48,75 mg, while 10.5 is refused. An empty message column marks an accepted answer.
void FrmRoAcTest::doseQuotidienne_data()
{
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("boiteAttendue");
    QTest::addColumn<QString>("parKg");
    QTest::addColumn<QString>("message");
    QTest::newRow("0.7 accepté") << "0.7" << "45,5 mg" << "(0,7 mg / kg)" << "";
    QTest::newRow("0.75 accepté") << "0.75" << "48,75 mg" << "(0,75 mg / kg)" << "";
    QTest::newRow("10.5 refusé") << "10.5" << "" << "" << kPoint;
    QTest::newRow("texte refusé") << "beaucoup" << "" << "" << "Entrée non valide (non numérique) !";
    QTest::newRow("zéro refusé") << "0" << "" << "" << "La dose quotidienne doit être comprise entre 0,05 et 2 mg / kg !";
    // A number of 300 digits is still a number, so it must be refused for its range and not as
    // unreadable text.
    QTest::newRow("trois cents 9 : trop grand") << QString(300, QLatin1Char('9')) << "" << ""
                                                << "La dose quotidienne doit être comprise entre 0,05 et 2 mg / kg !";
}

// In a refused row the daily dose has never been set, so D stays 0, the box stays empty and no
// length is shown, with just one message raised.
void FrmRoAcTest::doseQuotidienne()
{
    QFETCH(QString, reponse);
    QFETCH(QString, boiteAttendue);
    QFETCH(QString, parKg);
    QFETCH(QString, message);
    repond("CmdP", QStringLiteral("65"));
    repond("CmdDT", QStringLiteral("120"));
    repond("CmdDq", reponse);
    QCOMPARE(boite()->text(), boiteAttendue);
    QCOMPARE(texte("LblDq"), parKg);
    if (message.isEmpty()) {
        QVERIFY(m_platform->messages().empty());
    } else {
        QCOMPARE(m_platform->messages().size(), size_t(1));
        QCOMPARE(m_platform->messages().front().prompt, message);
        QCOMPARE(m_fenetre->D(), 0.0f);
        QCOMPARE(texte("LblDuree"), QString());
    }
}

void FrmRoAcTest::poidsEtDoseTotaleInvalides_data()
{
    // The button name is kept as a QByteArray because the click helper needs a const char*. The
    // rows build it explicitly, since a bare literal would be stored as a QString and not match
    // the column type.
    QTest::addColumn<QByteArray>("bouton");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("message");
    QTest::newRow("poids en lettres") << QByteArray("CmdP") << "soixante" << "Entrée non valide (non numérique) !";
    QTest::newRow("poids avec un point") << QByteArray("CmdP") << "65.5" << kPoint;
    QTest::newRow("poids nul") << QByteArray("CmdP") << "0" << "Le poids doit être compris entre 1 et 300 kg !";
    QTest::newRow("poids négatif") << QByteArray("CmdP") << "-65" << "Le poids doit être compris entre 1 et 300 kg !";
    QTest::newRow("poids de trois cents 9") << QByteArray("CmdP") << QString(300, QLatin1Char('9'))
                                            << "Le poids doit être compris entre 1 et 300 kg !";
    QTest::newRow("dose totale de trois cents 9") << QByteArray("CmdDT") << QString(300, QLatin1Char('9'))
                                                  << "La dose totale doit être comprise entre 1 et 300 mg / kg !";
    QTest::newRow("dose totale en lettres") << QByteArray("CmdDT") << "cent" << "Entrée non valide (non numérique) !";
}

// The worked example is entered first, so a refused answer has valid values it could damage. The
// weight, total and length must all stay as they were.
void FrmRoAcTest::poidsEtDoseTotaleInvalides()
{
    QFETCH(QByteArray, bouton);
    QFETCH(QString, reponse);
    QFETCH(QString, message);
    exemple();
    repond(bouton.constData(), reponse);
    QCOMPARE(m_platform->messages().size(), size_t(1));
    QCOMPARE(m_platform->messages().front().prompt, message);
    // Every result still matches the values shown.
    QCOMPARE(texte("LblP"), QStringLiteral("65 kg"));
    QCOMPARE(texte("LblDt"), QStringLiteral("7800 mg"));
    QCOMPARE(texte("LblDuree"), QStringLiteral("5 mois et 21 jours"));
    // An empty answer or a cancel changes nothing, silently.
    repond(bouton.constData(), QString());
    repond(bouton.constData(), std::nullopt);
    // Still the single message of the refused answer: neither the empty answer nor the cancel has
    // added one.
    QCOMPARE(m_platform->messages().size(), size_t(1));
    QCOMPARE(texte("LblP"), QStringLiteral("65 kg"));
}

// No answer is queued because no input box may open: each dose button stops at its message while
// the weight is missing.
void FrmRoAcTest::poidsDemandeDabord()
{
    clique("CmdDT");
    clique("CmdDq");
    QCOMPARE(nombreDeMessages(kPoidsDabord), 2);
    QVERIFY(m_platform->inputs().empty());
}

// With a weight but no total dose, the date button gives its reason and opens no picker.
void FrmRoAcTest::dateAvantLaDoseTotale()
{
    repond("CmdP", QStringLiteral("65"));
    clique("CmdDd");
    QCOMPARE(nombreDeMessages(QStringLiteral("Il faut connaitre la dose totale à administrer.")), 1);
    QVERIFY(m_platform->modalDialogs().isEmpty());
}

void FrmRoAcTest::doseTapeeDansLaBoite()
{
    exemple();
    choisitDebut(kAujourdhui.addDays(-30));
    // Clicking in the box empties it, so what is typed replaces the old dose instead of being
    // added to 45,5.
    QTest::mouseClick(boite(), Qt::LeftButton);
    QCOMPARE(boite()->text(), QString());
    QTest::keyClicks(boite(), QStringLiteral("50"));
    // The unit is added while typing and the caret stays before it; otherwise the second digit
    // would land after the unit.
    QCOMPARE(boite()->text(), QStringLiteral("50 mg"));
    // 50 / 65 = 0,769, kept as 0,77. The length comes from the typed dose and not from this
    // rounded figure: 7800 / 50 = 156 days, or 5 months and 6 days.
    QCOMPARE(m_fenetre->D(), 0.77f);
    QCOMPARE(texte("LblDq"), QStringLiteral("(0,77 mg / kg)"));
    QCOMPARE(texte("LblDuree"), QStringLiteral("5 mois et 6 jours"));
    // A typed dose invalidates the start date and everything counted from it, so these labels are
    // emptied rather than left with figures for 45,5 mg.
    for (const char* nom : {"LblDa", "LblDr", "LblFait", "LblReste", "LblDebut"}) QVERIFY2(texte(nom).isEmpty(), nom);
    // Enter is ignored; a point typed becomes a comma.
    QTest::keyClick(boite(), Qt::Key_Return);
    QVERIFY(m_fenetre->isVisible());
    QTest::keyClicks(boite(), QStringLiteral(".5"));
    QCOMPARE(boite()->text(), QStringLiteral("50,5 mg"));
    // A dose of 0 mg gives a reason, never a stale length.
    QTest::mouseClick(boite(), Qt::LeftButton);
    QTest::keyClicks(boite(), QStringLiteral("0"));
    QCOMPARE(texte("LblDuree"), QStringLiteral("La dose quotidienne doit être un nombre de mg supérieur à 0 !"));
}

// 55,1 x 100 is exactly 5510 in single precision but slightly less in double. The length must
// follow the 5510 mg on screen, or the exact tie would be lost and give 275 days.
void FrmRoAcTest::egaliteArrondieCommeLaDoseAffichee()
{
    repond("CmdP", QStringLiteral("55,1"));
    repond("CmdDT", QStringLiteral("100"));
    // Any accepted daily dose would do here. One must be set for a typed dose to be calculated,
    // and the 20 mg typed below replaces it.
    repond("CmdDq", QStringLiteral("0,36"));
    QCOMPARE(texte("LblDt"), QStringLiteral("5510 mg"));
    QTest::mouseClick(boite(), Qt::LeftButton);
    QTest::keyClicks(boite(), QStringLiteral("20"));
    // 5510 / 20 = 275,5 days: the even neighbour, 276.
    QCOMPARE(texte("LblDuree"), QStringLiteral("9 mois et 6 jours"));
}

// A start after today is accepted and counts backwards: N is today minus the start, -10 x 45,5 =
// -455 mg taken, and 7800 + 455 = 8255 mg left.
void FrmRoAcTest::debutDansLeFutur()
{
    exemple();
    choisitDebut(kAujourdhui.addDays(10));
    QCOMPARE(m_fenetre->N(), -10);
    QCOMPARE(texte("LblFait"), QStringLiteral("(0 mois et -10 jours)"));
    QCOMPARE(texte("LblDa"), QStringLiteral("-455 mg"));
    QCOMPARE(texte("LblDr"), QStringLiteral("8255 mg"));
}

// A new weight changes the daily box from 45,5 to 49 mg, which empties the start label, yet N is
// kept and the doses are worked out again: 30 x 49 = 1470 and 8400 - 1470 = 6930. The length does
// not move, as the weight cancels out: 120 / 0,7 = 171,4.
void FrmRoAcTest::nouveauPoidsApresLaDate()
{
    exemple();
    choisitDebut(kAujourdhui.addDays(-30));
    repond("CmdP", QStringLiteral("70"));
    QCOMPARE(boite()->text(), QStringLiteral("49 mg"));
    QCOMPARE(texte("LblDt"), QStringLiteral("8400 mg"));
    QCOMPARE(texte("LblDebut"), QString());
    QCOMPARE(m_fenetre->N(), 30);
    QCOMPARE(texte("LblDa"), QStringLiteral("1470 mg"));
    QCOMPARE(texte("LblDr"), QStringLiteral("6930 mg"));
    QCOMPARE(texte("LblDuree"), QStringLiteral("5 mois et 21 jours"));
}

// A first date is set so that there is something to lose: a picker closed without a choice must
// leave the date and the doses of the earlier one.
void FrmRoAcTest::selecteurFermeSansDate()
{
    exemple();
    choisitDebut(kAujourdhui.addDays(-30));
    m_platform->queueMessageAnswer(MessageAnswer::Ok);
    m_platform->queueDialogAnswer([](QDialog&) { return int(QDialog::Rejected); });
    clique("CmdDd");
    QCOMPARE(texte("LblDebut"), QStringLiteral("16/12/2023"));
    QCOMPARE(texte("LblDa"), QStringLiteral("1365 mg"));
    QCOMPARE(m_platform->unansweredCount(), 0);
}

// Help opens a single page, and the focus is expected on the off-window button afterwards, as
// after the picker.
void FrmRoAcTest::aide()
{
    clique("CmdHelp");
    QCOMPARE(m_platform->helpShown().size(), size_t(1));
    QCOMPARE(m_platform->helpShown().front().topic, 18);
    QCOMPARE(m_platform->helpShown().front().book, QStringLiteral("Aide_Orvane"));
    QCOMPARE(m_fenetre->focusWidget(), m_fenetre->findChild<QPushButton*>("CmdFocus"));
}

// Supplies main with a QApplication, which widgets need, and runs the slots. The .moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(FrmRoAcTest)
#include "frmroac_test.moc"
