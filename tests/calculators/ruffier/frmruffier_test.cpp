// The Ruffier-Dickson window and its chronometer, driven headless with the
// scripted platform (whose clock the test sets) and a fake main window.

#include "calculators/ruffier/frmruffier.h"
#include "ecranessai.h"
#include "activation.h"
#include "fauxshell.h"
#include "lumenkit/lumenbutton.h"
#include "platform/scriptedplatform.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

using tess::ScriptedPlatform;
using tess::SoundId;
using tess::calobs::test::FauxShell;

namespace {
// Shared by the tests of the sliders and of the typed pulses: both ways of entering a pulse must
// end in the same text.
const QString kInapte = QStringLiteral("\r\n  SUJET INAPTE !\r\n\r\n    DEMANDER\r\n        AVIS CARDIOLOGIQUE");
}

// Each test opens the window through the bench it inherits from, which also holds m_platform,
// m_shell and m_fenetre. QObject has to stay the first base, as moc requires. Time is never waited
// for: a test sets the platform's clock and calls Tmr_Timer() itself. Options in m_shell->reglages
// are set before ouvrir(), so that the window finds them when it opens.
class FrmRuffierTest : public QObject, protected tess::calobs::test::BancFenetre<frmRuffier> {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ouverture();
    void curseurs_data();
    void curseurs();
    void pouls15Secondes_data();
    void pouls15Secondes();
    void chronometre_data();
    void chronometre();
    void recommencerEtQuitter();
    void sonDuTic_data();
    void sonDuTic();
    void fermeture_data();
    void fermeture();
    void fondDegradeEtLigneSonALEchelle();
    void bullesSelonOption_data();
    void bullesSelonOption();
    void clavier();

private:
    // Names are case-sensitive, and the window mixes LblRP1 with lblRP2. An unknown name is
    // reported before null is returned, because most callers dereference the result at once and
    // the warning then tells which control was wanted.
    template <typename T>
    T* c(const QString& nom) const
    {
        T* w = m_fenetre->findChild<T*>(nom);
        if (!w) qWarning("absent: %s", qPrintable(nom));
        return w;
    }
    QString t(const QString& nom) const { return c<QLabel>(nom)->text(); }
    // Sends a real mouse click to the middle of the button, so its own mouse handling is tested as
    // well, which emitting Click would skip.
    void clic(const QString& bouton)
    {
        auto* b = c<LumenButton>(bouton);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    // Sets the three sliders in turn. The window computes after each change, so the first two
    // moves work on a mix of old and new pulses and only the third gives the final result.
    void pouls(int p1, int p2, int p3)
    {
        c<QScrollBar>("HsbP1")->setValue(p1);
        c<QScrollBar>("HsbP2")->setValue(p2);
        c<QScrollBar>("HsbP3")->setValue(p3);
    }
    // A fixed start for the clock, so that the seconds counted do not depend on the machine's
    // time.
    QDateTime depart() const { return QDateTime(QDate(2013, 2, 16), QTime(10, 20, 30)); }

};

void FrmRuffierTest::init() { prepare(depart()); }

void FrmRuffierTest::cleanup() { libere(); }

void FrmRuffierTest::ouverture()
{
    QVERIFY(ouvrir());
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("  Indice de Ruffier Dickson"));
    // The window opens on pulses of 68, 100 and 80, which the other tests take as their starting
    // point. No index is computed yet: the two labels still hold their field names.
    QCOMPARE(t("LblRP1"), QStringLiteral("68"));
    QCOMPARE(t("lblRP2"), QStringLiteral(" 100"));
    QCOMPARE(t("LblRP3"), QStringLiteral(" 80"));
    QCOMPARE(t("LblRufDic"), QStringLiteral("Indice RD"));
    QCOMPARE(t("lblcomm"), QStringLiteral("Catégorie"));
    // Before any result the label shows its field's name: read once.
    QCOMPARE(QAccessible::queryAccessibleInterface(c<QWidget>("lblcomm"))->text(QAccessible::Name),
             QStringLiteral("Catégorie"));
    // "Indice RD" stands where the index will be: read as the field alone.
    QCOMPARE(QAccessible::queryAccessibleInterface(c<QWidget>("LblRufDic"))->text(QAccessible::Name),
             QStringLiteral("Indice de Ruffier Dickson"));
    QVERIFY(t("Lbl1").isEmpty());
    // The chronometer is built just after the window first shows, hidden.
    QTRY_VERIFY(c<QWidget>("PctRD"));
    QVERIFY(!c<QWidget>("PctRD")->isVisible());
    QVERIFY(!c<LumenButton>("CmdRec")->Enabled());
    QVERIFY(m_platform->soundsPlayed().empty());
}

// The index is (P2 - 70 + 2 x (P3 - P1)) / 10. For 68, 100 and 80 this is (30 + 24) / 10 = 5.40.
// The limits belong to the better category: exactly 3,00 is Excellent, 6,00 is Bon and 8,00 is
// Moyen. An unfit subject has an empty index. An empty summary in a row means that the text is not
// compared.
void FrmRuffierTest::curseurs_data()
{
    QTest::addColumn<int>("p1");
    QTest::addColumn<int>("p2");
    QTest::addColumn<int>("p3");
    QTest::addColumn<QString>("indice");
    QTest::addColumn<QString>("categorie");
    QTest::addColumn<QString>("resume");
    QTest::addColumn<QString>("compte1");

    QTest::newRow("68 100 80 : 5,40 Bon")
        << 68 << 100 << 80 << "5,40" << "Bon"
        << "\r\nPouls au repos : 68\r\nPouls après 30 flexions :  100\r\nPouls en récupèration :  80\r\n"
           "Indice de Ruffier Dickson : 5,40\r\nCATEGORIE : Bon"
        << "4 x 17";
    QTest::newRow("60 70 60 : 0,00 Excellent") << 60 << 70 << 60 << "0,00" << "Excellent !" << "" << "4 x 15";
    QTest::newRow("68 140 80 : 9,40 Mauvais") << 68 << 140 << 80 << "9,40" << "Mauvais" << "" << "4 x 17";
    QTest::newRow("exactement 8,00 : Moyen") << 68 << 126 << 80 << "8,00" << "Moyen" << "" << "4 x 17";
    QTest::newRow("exactement 6,00 : Bon") << 68 << 106 << 80 << "6,00" << "Bon" << "" << "4 x 17";
    QTest::newRow("exactement 3,00 : Excellent") << 68 << 76 << 80 << "3,00" << "Excellent !" << "" << "4 x 17";
    // The count over 15 seconds is a quarter of the pulse, with halves going to the even
    // neighbour: 42 / 4 = 10.5 gives 10. For 68 it is exactly 17.
    QTest::newRow("P1 42 : 4 x 10 (10,5 au pair), inapte") << 42 << 100 << 80 << "" << "Inapte" << kInapte << "4 x 10";
    QTest::newRow("P2 au maximum 200 : inapte") << 68 << 200 << 80 << "" << "Inapte" << kInapte << "4 x 17";
}

void FrmRuffierTest::curseurs()
{
    QFETCH(int, p1);
    QFETCH(int, p2);
    QFETCH(int, p3);
    QFETCH(QString, indice);
    QFETCH(QString, categorie);
    QFETCH(QString, resume);
    QFETCH(QString, compte1);
    m_shell->reglages.SoundOn = tess::FlagOn;
    QVERIFY(ouvrir());
    // Move each slider away and back, as the practitioner would.
    pouls(p1 - 1, p2 - 1, p3 - 1);
    pouls(p1, p2, p3);
    QCOMPARE(t("LblRufDic"), indice);
    QCOMPARE(t("lblcomm"), categorie);
    QCOMPARE(t("Lbl1"), compte1);
    if (!resume.isEmpty()) QCOMPARE(m_fenetre->resultat(), resume);
    // An unfit subject is shown in yellow on blue; the other results keep a white background.
    const bool inapte = categorie == "Inapte";
    const QPalette p = c<QPlainTextEdit>("TxtResult")->palette();
    QCOMPARE(p.color(QPalette::Base), inapte ? QColor(0, 0, 255) : QColor(Qt::white));
    if (inapte) QCOMPARE(p.color(QPalette::Text), QColor(255, 255, 0));
    // One sound 18 at each step of a slider.
    QCOMPARE(int(m_platform->soundsPlayed().size()), 6);
    QCOMPARE(m_platform->soundsPlayed().back(), SoundId::Result);
}

// A typed count is multiplied by four: 17,5 gives 70 and 11,3 gives 45,2. The label keeps the
// decimal while the slider, which holds whole numbers, stands at 45. An empty focus means that the
// focus is not checked.
void FrmRuffierTest::pouls15Secondes_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("erreur");  // empty: accepted
    QTest::addColumn<int>("curseur");
    QTest::addColumn<QString>("compte");
    QTest::addColumn<QString>("pouls");
    QTest::addColumn<QString>("categorie");
    QTest::addColumn<QString>("focus");

    const QString nombre = QStringLiteral("Le pouls compté sur 15 secondes doit être un nombre !");
    const QString bornes = QStringLiteral("Le pouls compté sur 15 secondes doit être compris entre 0 et 100 !");
    QTest::newRow("P1 compte 10 : inapte") << "CmdP1" << "10" << "" << 40 << "4 x 10" << "40" << "Inapte" << "CmdP2";
    QTest::newRow("P1 compte 17,5 : curseur 70, 4 x 18") << "CmdP1" << "17,5" << "" << 70 << "4 x 18" << "70" << "Bon"
                                                       << "CmdP2";
    // The slider does not move, since 4 x 17 is the 68 it already had, yet the category must be
    // computed. An accepted answer therefore cannot rely on the slider's change alone.
    QTest::newRow("P1 compte 17 : curseur inchangé à 68") << "CmdP1" << "17" << "" << 68 << "4 x 17" << "68" << "Bon"
                                                        << "CmdP2";
    QTest::newRow("P1 compte 11,3 : 45,2") << "CmdP1" << "11,3" << "" << 45 << "4 x 11" << "45,2" << "Mauvais"
                                          << "CmdP2";
    // Slider and label are checked apart: the label reads the exact 4 x 43 = 172 while the slider
    // stands at 175.
    QTest::newRow("P2 compte 43 : curseur 175") << "CmdP2" << "43" << "" << 175 << "4 x 43" << "172" << "Inapte"
                                               << "CmdP3";
    QTest::newRow("P3 compte 12 : curseur 45") << "CmdP3" << "12" << "" << 45 << "4 x 12" << "48" << "Inapte"
                                              << "";
    QTest::newRow("vide : rien") << "CmdP1" << "" << "" << 68 << "" << "68" << "Catégorie" << "";
    QTest::newRow("virgule seule") << "CmdP1" << "," << nombre << 68 << "" << "68" << "Catégorie" << "";
    QTest::newRow("lettres") << "CmdP2" << "dix-sept" << nombre << 100 << "" << " 100" << "Catégorie" << "";
    // Refused as not being a number, so the exponent form is not accepted. The 300 digits further
    // down do read as a number and fail on the range from 0 to 100 instead.
    QTest::newRow("1e308") << "CmdP1" << "1e308" << nombre << 68 << "" << "68" << "Catégorie" << "";
    QTest::newRow("-0") << "CmdP3" << "-0" << nombre << 80 << "" << " 80" << "Catégorie" << "";
    QTest::newRow("300 chiffres") << "CmdP1" << QString(300, '9') << bornes << 68 << "" << "68" << "Catégorie" << "";
    QTest::newRow("texte collé sur deux lignes") << "CmdP1" << "17\n18" << nombre << 68 << "" << "68" << "Catégorie"
                                                 << "";
}

void FrmRuffierTest::pouls15Secondes()
{
    QFETCH(QString, bouton);
    QFETCH(QString, reponse);
    QFETCH(QString, erreur);
    QFETCH(int, curseur);
    QFETCH(QString, compte);
    QFETCH(QString, pouls);
    QFETCH(QString, categorie);
    QFETCH(QString, focus);
    QVERIFY(ouvrir());
    // Qt reports a focused widget only in the active window, and the focus is checked at the end.
    m_fenetre->activateWindow();
    // The last digit of the button's name gives the row, from which the slider HsbP2 and the label
    // Lbl2 are found for CmdP2.
    const int rangee = bouton.right(1).toInt();
    m_platform->queueInputAnswer(reponse);
    clic(bouton);

    QCOMPARE(int(m_platform->inputs().size()), 1);
    const auto& question = m_platform->inputs()[0];
    QCOMPARE(question.prompt, QStringLiteral("Inscrivez le pouls compté sur 15 secondes,\n"
                                             "où utilisez la barre de défilement (pouls/mn)."));
    QCOMPARE(question.title, QStringLiteral("Pouls sur 15 secondes"));
    // The question proposes a quarter of the opening pulses: 68 / 4 = 17, 100 / 4 = 25, 80 / 4 =
    // 20.
    QCOMPARE(question.defaultText, QStringList({"17", "25", "20"})[rangee - 1]);
    QCOMPARE(int(m_platform->messages().size()), erreur.isEmpty() ? 0 : 1);
    if (!erreur.isEmpty()) QCOMPARE(m_platform->messages()[0].prompt, erreur);

    QCOMPARE(c<QScrollBar>(QStringLiteral("HsbP%1").arg(rangee))->value(), curseur);
    QCOMPARE(t(QStringLiteral("Lbl%1").arg(rangee)), compte);
    // Listed and not built from the row number, because the second name begins with a small
    // letter.
    QCOMPARE(t(QStringList{"LblRP1", "lblRP2", "LblRP3"}[rangee - 1]), pouls);
    QCOMPARE(t("lblcomm"), categorie);
    if (categorie == "Inapte") {
        QVERIFY(t("LblRufDic").isEmpty());
        QCOMPARE(m_fenetre->resultat(), kInapte);
    }
    if (!focus.isEmpty()) QCOMPARE(QApplication::focusWidget(), c<QWidget>(focus));
}

// The display comes from the clock, not from a count of ticks: with ticks at 1, 3 and 4 seconds it
// reads 1, 3, 4 and not 1, 2, 3. 45 is still shown, and the first tick beyond it ends the count,
// be it at 46 seconds or two hours later. Ten seconds after 23:59:50 falls on the next day and
// must still read 10; a clock set back reads 0, never a negative number.
void FrmRuffierTest::chronometre_data()
{
    QTest::addColumn<QDateTime>("debut");
    QTest::addColumn<QList<int>>("secondes");  // the clock at each tick, from the start
    QTest::addColumn<QStringList>("affiche");

    const QDateTime midi(QDate(2013, 2, 16), QTime(12, 0, 0));
    QTest::newRow("de 1 à 45 puis Ouf") << midi << QList<int>{1, 2, 45, 46} << QStringList{"1", "2", "45", "Ouf !!!"};
    QTest::newRow("un tic en retard ne décale pas le compte")
        << midi << QList<int>{1, 3, 4} << QStringList{"1", "3", "4"};
    QTest::newRow("à travers minuit") << QDateTime(QDate(2013, 2, 16), QTime(23, 59, 50)) << QList<int>{5, 10, 20, 46}
                                      << QStringList{"5", "10", "20", "Ouf !!!"};
    QTest::newRow("machine en veille une minute et quart") << midi << QList<int>{10, 85} << QStringList{"10", "Ouf !!!"};
    QTest::newRow("machine en veille deux heures") << midi << QList<int>{7, 7200 + 7} << QStringList{"7", "Ouf !!!"};
    QTest::newRow("horloge reculée") << midi << QList<int>{-30} << QStringList{"0"};
}

void FrmRuffierTest::chronometre()
{
    QFETCH(QDateTime, debut);
    QFETCH(QList<int>, secondes);
    QFETCH(QStringList, affiche);
    QVERIFY(ouvrir());
    clic("CmdChrono");
    QVERIFY(c<QWidget>("PctRD")->isVisible());
    QVERIFY(!c<QWidget>("cmdClose")->isVisible());
    QCOMPARE(t("Label4"), QStringLiteral("CHRONOMETRE sur 45 secondes"));

    // Set before the click, because the start is read from the clock at the moment CmdDemarre is
    // pressed.
    m_platform->setNow(debut);
    clic("CmdDemarre");
    auto* tmr = m_fenetre->findChild<QTimer*>("Tmr");
    QVERIFY(tmr->isActive());
    QCOMPARE(tmr->interval(), 1000);
    QCOMPARE(t("LblChrono"), QStringLiteral("0"));
    QVERIFY(c<LumenButton>("CmdRec")->Enabled());
    QVERIFY(!c<LumenButton>("CmdDemarre")->Enabled());

    for (int i = 0; i < secondes.size(); ++i) {
        m_platform->setNow(debut.addSecs(secondes[i]));
        // Stands for the timer's tick, so that 45 seconds pass without waiting. The clock is moved
        // first, as the tick reads it.
        m_fenetre->Tmr_Timer();
        QCOMPARE(t("LblChrono"), affiche[i]);
    }
    // The timer stops itself at the end of the count and only then: a row that ends on a number
    // leaves it running.
    QCOMPARE(tmr->isActive(), affiche.last() != "Ouf !!!");
}

void FrmRuffierTest::recommencerEtQuitter()
{
    QVERIFY(ouvrir());
    clic("CmdChrono");
    clic("CmdDemarre");
    m_platform->setNow(depart().addSecs(12));
    m_fenetre->Tmr_Timer();
    QCOMPARE(t("LblChrono"), QStringLiteral("12"));

    clic("CmdRec");
    auto* tmr = m_fenetre->findChild<QTimer*>("Tmr");
    QVERIFY(!tmr->isActive());
    QCOMPARE(t("LblChrono"), QStringLiteral("0"));
    QVERIFY(!c<LumenButton>("CmdRec")->Enabled());
    QVERIFY(c<LumenButton>("CmdDemarre")->Enabled());

    // Started again: counted from the new start.
    clic("CmdDemarre");
    m_platform->setNow(depart().addSecs(15));
    m_fenetre->Tmr_Timer();
    QCOMPARE(t("LblChrono"), QStringLiteral("3"));

    // Leaving in the middle of a count has to stop the timer and reset the display and both
    // buttons, so that the chronometer is found as new the next time.
    clic("CmdQuitter");
    QVERIFY(!tmr->isActive());
    QVERIFY(!c<QWidget>("PctRD")->isVisible());
    QVERIFY(c<QWidget>("cmdClose")->isVisible());
    QCOMPARE(t("LblChrono"), QStringLiteral("0"));
    QVERIFY(c<LumenButton>("CmdDemarre")->Enabled());
    QVERIFY(!c<LumenButton>("CmdRec")->Enabled());
}

// The general sound option has no effect on the tick; only the loudspeaker of the chronometer
// silences it. Three ticks are made in each row, so the count expected is 3 or 0.
void FrmRuffierTest::sonDuTic_data()
{
    QTest::addColumn<bool>("sonActif");
    QTest::addColumn<bool>("muet");
    QTest::addColumn<int>("tics");
    QTest::newRow("son activé, tic audible") << true << false << 3;
    QTest::newRow("son désactivé, le tic sonne quand même") << false << false << 3;
    QTest::newRow("son activé, tic coupé") << true << true << 0;
}

void FrmRuffierTest::sonDuTic()
{
    QFETCH(bool, sonActif);
    QFETCH(bool, muet);
    QFETCH(int, tics);
    m_shell->reglages.SoundOn = tess::toFlag(sonActif);
    QVERIFY(ouvrir());
    clic("CmdChrono");
    auto* img = c<QToolButton>("Img");
    // The hint names what the next click will do, not the present state: it offers to cut the
    // sound while the tick can be heard.
    QCOMPARE(img->toolTip(), QStringLiteral("Couper le son"));
    if (muet) {
        QTest::mouseClick(img, Qt::LeftButton);
        QVERIFY(m_fenetre->tickMuet());
        QVERIFY(c<QWidget>("LineSon")->isVisible());
        QCOMPARE(img->toolTip(), QStringLiteral("Activer le son"));
        QCOMPARE(img->accessibleName(), QStringLiteral("Activer le son"));
        QCOMPARE(t("LblSon"), QStringLiteral("Activer le son"));
    } else {
        QVERIFY(!c<QWidget>("LineSon")->isVisible());
    }
    clic("CmdDemarre");
    for (int s = 1; s <= 3; ++s) {
        m_platform->setNow(depart().addSecs(s));
        m_fenetre->Tmr_Timer();
    }
    QCOMPARE(int(std::count(m_platform->soundsPlayed().begin(), m_platform->soundsPlayed().end(), SoundId::Tick)),
             tics);
    if (muet) {  // a second click gives the tick back
        QTest::mouseClick(img, Qt::LeftButton);
        QVERIFY(!m_fenetre->tickMuet());
        QCOMPARE(t("LblSon"), QStringLiteral("Couper le son"));
        QVERIFY(!c<QWidget>("LineSon")->isVisible());
    }
}

// Three ways out: the button, the window's close box and the Escape key. The result must reach the
// clipboard by each of them, even an empty one, and the main window comes back only if it was in
// its normal state.
void FrmRuffierTest::fermeture_data()
{
    QTest::addColumn<QString>("par");
    QTest::addColumn<bool>("principaleNormale");
    QTest::addColumn<bool>("calcul");
    QTest::newRow("Fermer après un calcul") << "Fermer" << true << true;
    QTest::newRow("case de fermeture sans calcul") << "case" << true << false;
    QTest::newRow("Échap, fenêtre principale dans la zone de notification") << "Échap" << false << true;
}

void FrmRuffierTest::fermeture()
{
    QFETCH(QString, par);
    QFETCH(bool, principaleNormale);
    QFETCH(bool, calcul);
    m_shell->principaleNormale = principaleNormale;
    QVERIFY(ouvrir());
    m_fenetre->activateWindow();
    if (calcul) {
        // One step away and back: setting 68 straight away would change nothing and compute
        // nothing. The result is then that of the opening pulses.
        c<QScrollBar>("HsbP1")->setValue(69);
        c<QScrollBar>("HsbP1")->setValue(68);
    }
    const QString attendu = m_fenetre->resultat();
    QCOMPARE(attendu.isEmpty(), !calcul);
    // Each row leaves with the chronometer started, and the close box is used while it is still
    // running.
    clic("CmdChrono");
    clic("CmdDemarre");
    auto* tmr = m_fenetre->findChild<QTimer*>("Tmr");
    if (par == "Fermer") {
        clic("CmdQuitter");
        clic("cmdClose");
    } else if (par == "case") {
        QVERIFY(m_fenetre->close());
    } else {
        // Escape goes back one level at a time: the first press only leaves the chronometer and
        // stops its timer, the second closes the window.
        QTest::keyClick(m_fenetre, Qt::Key_Escape);  // leaves the chronometer
        QVERIFY(!c<QWidget>("PctRD")->isVisible());
        QVERIFY(!tmr->isActive());
        QTest::keyClick(m_fenetre, Qt::Key_Escape);
    }
    // The whole history is compared, which shows that the result was copied once and not again by
    // a second closing step.
    QCOMPARE(m_platform->clipboardHistory(), QStringList{attendu});
    QCOMPARE(m_shell->principaleMontree, principaleNormale ? 1 : 0);
    QTRY_VERIFY(m_fenetre.isNull());
}

void FrmRuffierTest::fondDegradeEtLigneSonALEchelle()
{
    // Both options are set before opening: the gradient is what the pixels at the end are read
    // from, and the size decides the scaling factors.
    m_shell->reglages.GradientBackground = tess::FlagOn;
    m_shell->reglages.ReducedSize = 0;
    QVERIFY(ouvrir());
    const tess::ScalingFactors f = m_shell->facteurs;
    QVERIFY(qAbs(f.horizontal - 1.28f) < 0.001f);
    QVERIFY(qAbs(f.vertical - 1.28f) < 0.001f);
    // The design end points, in pixels, times the factors.
    const QLineF ligne = m_fenetre->ligneSon();
    // With a factor of 1.28 the line runs from about (87, 374) to (138, 323). Its middle, near
    // (113, 348), has to lie on the loudspeaker, otherwise the stroke would miss the image it
    // crosses out.
    QCOMPARE(ligne.p1(), QPointF(68.0 * f.horizontal, 292.0 * f.vertical));
    QCOMPARE(ligne.p2(), QPointF(108.0 * f.horizontal, 252.0 * f.vertical));
    // And they still cross the loudspeaker, which AdapteTaille moved.
    QVERIFY(c<QWidget>("Img")->geometry().contains(ligne.center().toPoint()));

    const QImage image = m_fenetre->grab().toImage();
    // Read at the right edge, from top to bottom: black at the top, almost pure red at the bottom.
    // The last line is allowed to fall a little short of 255.
    QCOMPARE(image.pixelColor(image.width() - 2, 0), QColor(0, 0, 0));
    const QColor bas = image.pixelColor(image.width() - 2, image.height() - 1);
    QVERIFY2(bas.red() > 245 && bas.green() == 0 && bas.blue() == 0, qPrintable(bas.name()));
}

void FrmRuffierTest::bullesSelonOption_data()
{
    QTest::addColumn<bool>("actives");
    QTest::newRow("activées") << true;
    QTest::newRow("désactivées") << false;
}

void FrmRuffierTest::bullesSelonOption()
{
    QFETCH(bool, actives);
    // Given before the window opens; the tooltips are compared right after.
    m_shell->reglages.TooltipsOn = tess::toFlag(actives);
    QVERIFY(ouvrir());
    QCOMPARE(c<QWidget>("cmdClose")->toolTip(),
             actives ? QStringLiteral("Ferme, et copie les résultats dans le presse-papier") : QString());
    QVERIFY(c<QWidget>("TxtResult")->toolTip().isEmpty());
    // The pulse buttons say what they take, whatever the option and whatever
    // a screen reader reads of them (their caption).
    const QString bulles[] = {QStringLiteral("P1 : pouls compté sur 15 secondes, au repos"),
                              QStringLiteral("P2 : pouls compté sur 15 secondes, après 30 flexions"),
                              QStringLiteral("P3 : pouls compté sur 15 secondes, après 1 minute")};
    for (int i = 0; i < 3; ++i) QCOMPARE(c<QWidget>(QStringLiteral("CmdP%1").arg(i + 1))->toolTip(), bulles[i]);
}

void FrmRuffierTest::clavier()
{
    QVERIFY(ouvrir());
    m_fenetre->activateWindow();
    QTest::keyClick(m_fenetre, Qt::Key_F1);
    QCOMPARE(int(m_platform->helpShown().size()), 1);
    QCOMPARE(m_platform->helpShown()[0].topic, frmRuffier::kSujetAide);
    // The list below names chronometer controls, which c() would return as null before they are
    // built. They may still be hidden, since a focus policy can be read from a widget that is not
    // shown.
    QTRY_VERIFY(c<QWidget>("CmdDemarre"));  // the chronometer, built after the first paint
    for (const char* nom : {"CmdP1", "HsbP1", "CmdP2", "HsbP2", "CmdP3", "HsbP3", "TxtResult", "CmdChrono", "cmdClose",
                            "CmdDemarre", "CmdRec", "Img", "CmdQuitter"})
        QVERIFY2(c<QWidget>(nom)->focusPolicy() & Qt::TabFocus, nom);
    // Img is a tool button, whose picture says nothing to a screen reader, so it needs a name of
    // its own.
    for (const char* nom : {"Img", "CmdP1"})
        QVERIFY2(!QAccessible::queryAccessibleInterface(c<QWidget>(nom))->text(QAccessible::Name).isEmpty(), nom);
    // The chronometer hides the main panel from the keyboard.
    clic("CmdChrono");
    QVERIFY(!c<QWidget>("CmdP1")->isVisible());
    // Opening the chronometer must also move the focus to its start button, otherwise the keyboard
    // would be left without a visible control.
    QCOMPARE(QApplication::focusWidget(), c<QWidget>("CmdDemarre"));
}

// Supplies main() for the test. The moc output comes after the class, which is declared in this
// .cpp file and not in a header.
TESS_MAIN_ECRAN_1024(FrmRuffierTest)
#include "frmruffier_test.moc"
