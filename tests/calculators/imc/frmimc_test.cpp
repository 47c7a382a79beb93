// The body-mass index window, driven as the practitioner does, headless,
// with the scripted platform and a fake main window.

#include "calculators/imc/frmimc.h"
#include "ecranessai.h"
#include "activation.h"
#include "fauxshell.h"
#include "lumenkit/lumenbutton.h"
#include "platform/scriptedplatform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

using tess::MessageIcon;
using tess::ScriptedPlatform;
using tess::calobs::test::FauxShell;

namespace {
// Object names of the six summary boxes. The reset test expects them to change together, and the
// keyboard test adds them to the widgets that Tab must reach.
const QStringList kCases{"ChkPoids", "ChkTaille", "ChkIMC", "ChkConstit", "ChkRapport", "ChkType"};
}

// Each test works on the window through the bench it inherits: m_shell holds the settings and the
// fake main window, m_platform the scripted answers and the records, m_fenetre the window under
// test. The settings a test needs are put into m_shell before ouvrir(), since the checks made
// right after opening depend on them.
class FrmIMCTest : public QObject, protected tess::calobs::test::BancFenetre<frmIMC> {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and again around each data row,
    // so no row sees the window, answers or clipboard of the one before.
    void init();
    void cleanup();

    void ouverture();
    // Qt Test pairs a slot with the one of the same name ending in _data: the latter fills a
    // table, and the test then runs once per row. Renaming one of the two without the other breaks
    // the link.
    void calculEtMorphologie_data();
    void calculEtMorphologie();
    void mesuresRefusees_data();
    void mesuresRefusees();
    void tailleSeuleDemandeLesHanches();
    void effacements_data();
    void effacements();
    void fermeture_data();
    void fermeture();
    void fondDegradeEtBoutons_data();
    void fondDegradeEtBoutons();
    void bullesSelonOption_data();
    void bullesSelonOption();
    void aide();
    void miseAEchelle();
    void clavierEtLecteurDEcran();

private:
    // Looks a child up by its object name, so the names in the tests must match those the window
    // gives its widgets, case included. The warning tells which name was not found, which a null
    // pointer alone would not show.
    template <typename T>
    T* c(const QString& nom) const
    {
        T* w = m_fenetre->findChild<T*>(nom);
        if (!w) qWarning("absent: %s", qPrintable(nom));
        return w;
    }
    // Reads a label first and a line edit second, so one call serves both kinds of widget. The
    // placeholder keeps a missing widget from passing for an empty one in the many checks that
    // expect no text.
    QString t(const QString& nom) const
    {
        if (auto* l = m_fenetre->findChild<QLabel*>(nom)) return l->text();
        if (auto* e = m_fenetre->findChild<QLineEdit*>(nom)) return e->text();
        return QStringLiteral("<absent>");
    }
    void clic(const QString& bouton)
    {
        auto* b = c<LumenButton>(bouton);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    void calcule(bool femme, int poids, int taille);

};

void FrmIMCTest::init() { prepare(); }

void FrmIMCTest::cleanup() { libere(); }

// Clicks only for a woman, because the window opens with OptHomme checked. The sex is chosen
// before the computation since a click on either option afterwards clears the results. The slider
// values must lie within 20 to 140 kg and 120 to 190 cm, or Qt clamps them and the test computes
// something else.
void FrmIMCTest::calcule(bool femme, int poids, int taille)
{
    if (femme) QTest::mouseClick(c<QRadioButton>("OptFemme"), Qt::LeftButton);
    c<QScrollBar>("hsbpoids")->setValue(poids);
    c<QScrollBar>("hsbtaille")->setValue(taille);
    clic("cmdCalcul");
}

void FrmIMCTest::ouverture()
{
    QVERIFY(ouvrir());
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("  Indice de Masse Corporelle"));
    QCOMPARE(t("LblDate"), QStringLiteral("16/02/2013"));
    QCOMPARE(t("LblPoids"), QStringLiteral("Poids  : 60 kg"));
    QCOMPARE(t("LblTaille"), QStringLiteral("Taille  : 160 cm"));
    QVERIFY(c<QRadioButton>("OptHomme")->isChecked());
    QCOMPARE(c<QScrollBar>("hsbpoids")->minimum(), 20);
    QCOMPARE(c<QScrollBar>("hsbpoids")->maximum(), 140);
    QCOMPARE(c<QScrollBar>("hsbtaille")->minimum(), 120);
    QCOMPARE(c<QScrollBar>("hsbtaille")->maximum(), 190);
    QCOMPARE(c<QScrollBar>("hsbtaille")->pageStep(), 5);
    // The blank label holds a single space rather than nothing, as effacements() checks after a
    // reset, hence the trim.
    QCOMPARE(t("LblKg").trimmed(), QStringLiteral(""));
    // No box is ticked yet, so the summary has no line at all.
    QVERIFY(m_fenetre->recapitulatif().isEmpty());
}

void FrmIMCTest::calculEtMorphologie_data()
{
    QTest::addColumn<bool>("femme");
    QTest::addColumn<int>("poids");
    QTest::addColumn<int>("taille");
    QTest::addColumn<QString>("tour");  // waist;hip typed, empty for none
    // The order of these eight texts must stay that of the list noms in calculEtMorphologie(),
    // which pairs them by position.
    QTest::addColumn<QStringList>("affiche");  // LblIMCresult, txtIMC, LblP1, LblP2, LblRapport2, Lblcomm1, Lblcomm2, LblOA
    QTest::addColumn<QString>("recap");  // every box ticked

    // 60 / (1.60 x 1.60) = 60 / 2.56 = 23.4375, shown as 23,44. The ideal band for a man runs from
    // 20 x 2.56 = 51.2 to 25 x 2.56 = 64, shown as 51 and 64.
    QTest::newRow("homme 60 kg 160 cm")
        << false << 60 << 160 << ""
        << QStringList{"23,44", "NORMAL", "51", "64", "", "", "", ""}
        << "Poids  : 60 kg\r\nTaille  : 160 cm\r\nIndice Masse Corporelle = 23,44\r\nConstitution =  NORMAL\r\n"
           "Rapport Taille/Hanches = indéterminé\r\nNi obèsité, ni surcharge";
    // Same index as the man, but the band uses 19 and 23.8: 19 x 2.56 = 48.64 gives 49 and 23.8 x
    // 2.56 = 60.93 gives 61.
    QTest::newRow("femme 60 kg 160 cm")
        << true << 60 << 160 << "" << QStringList{"23,44", "NORMAL", "49", "61", "", "", "", ""}
        << "Poids  : 60 kg\r\nTaille  : 160 cm\r\nIndice Masse Corporelle = 23,44\r\nConstitution =  NORMAL\r\n"
           "Rapport Taille/Hanches = indéterminé\r\nNi obèsité, ni surcharge";
    // 64 / 2.56 is exactly 25. The weight class needs more than 25 to leave NORMAL, while the
    // morphology already counts 25 as overweight, so the obesity type appears beside a normal
    // class.
    QTest::newRow("homme 64 kg 160 cm IMC 25,00 normal mais gynoïde")
        << false << 64 << 160 << "90;100"
        << QStringList{"25,00", "NORMAL", "51", "64", "0,90", " Gynoïde", " Risques veineux et rhumatologiques", ""}
        << "Poids  : 64 kg\r\nTaille  : 160 cm\r\nIndice Masse Corporelle = 25,00\r\nConstitution =  NORMAL\r\n"
           "Rapport Taille/Hanches = 0,90\r\nType obèsité =  Gynoïde";
    // 80 / 2.89 = 27.68 is above 25. The ratio 105 / 100 is above 1, which gives the android type,
    // and a waist of 105 cm is above the 102 cm that brings the abdominal notice.
    QTest::newRow("homme 80 kg 170 cm androïde obésité abdominale")
        << false << 80 << 170 << "105;100"
        << QStringList{"27,68", "SURCHARGE", "58", "72", "1,05", " Androïde", " Risques cardio-vasculaires",
                       " Obésité abdominale"}
        << "Poids  : 80 kg\r\nTaille  : 170 cm\r\nIndice Masse Corporelle = 27,68\r\nConstitution =  SURCHARGE\r\n"
           "Rapport Taille/Hanches = 1,05\r\nType obèsité =  Androïde\r\nObésité abdominale";
    // 70 / 3.0625 = 22.86 is below 23.8, so the wording is that of a morphology and LblOA stays
    // empty. The summary still ends with the abdominal line, because there a woman's waist of 90
    // cm, above 88, is enough.
    QTest::newRow("femme 70 kg 175 cm morphologie androïde")
        << true << 70 << 175 << "90;100"
        << QStringList{"22,86", "NORMAL", "58", "73", "0,90", "Morphologie androïde", " Ni obèsité, ni surcharge", ""}
        << "Poids  : 70 kg\r\nTaille  : 175 cm\r\nIndice Masse Corporelle = 22,86\r\nConstitution =  NORMAL\r\n"
           "Rapport Taille/Hanches = 0,90\r\nNi obèsité, ni surcharge\r\nObésité abdominale";
    // Heaviest weight with smallest height: 140 / 1.44 = 97.22. The waist is typed with a point,
    // and 85.5 / 100 = 0.855 is shown as 0,86.
    QTest::newRow("homme 140 kg 120 cm, les bornes des curseurs")
        << false << 140 << 120 << "85.5;100"
        << QStringList{"97,22", "OBESE", "29", "36", "0,86", " Gynoïde", " Risques veineux et rhumatologiques", ""}
        << "Poids  : 140 kg\r\nTaille  : 120 cm\r\nIndice Masse Corporelle = 97,22\r\nConstitution =  OBESE\r\n"
           "Rapport Taille/Hanches = 0,86\r\nType obèsité =  Gynoïde";
}

void FrmIMCTest::calculEtMorphologie()
{
    QFETCH(bool, femme);
    QFETCH(int, poids);
    QFETCH(int, taille);
    QFETCH(QString, tour);
    QFETCH(QStringList, affiche);
    QFETCH(QString, recap);
    QVERIFY(ouvrir());
    calcule(femme, poids, taille);
    // The computation ticks the four first lines and moves on to "Fermer".
    for (const char* coche : {"ChkPoids", "ChkTaille", "ChkIMC", "ChkConstit"}) QVERIFY(c<QCheckBox>(coche)->isChecked());
    // ChkRapport has to be unticked at this stage: the click further down toggles it, and would
    // otherwise remove the ratio line from the summary.
    QVERIFY(!c<QCheckBox>("ChkRapport")->isChecked());
    QCOMPARE(QApplication::focusWidget(), c<QWidget>("CmdFermer"));
    QCOMPARE(t("Lbla"), QStringLiteral("à"));
    QCOMPARE(t("LblKg"), QStringLiteral("Kg"));

    // Rows without measurements skip the dialogs and check the summary with an undetermined ratio.
    if (!tour.isEmpty()) {
        const QStringList mesures = tour.split(';');
        // Answers are queued before the click, as the dialogs open while the click is being
        // handled, and in the order of the questions: waist, then hip.
        m_platform->queueInputAnswer(mesures[0]);
        m_platform->queueInputAnswer(mesures[1]);
        clic("CmdTT");  // the waist, then the hip at once
        QCOMPARE(int(m_platform->inputs().size()), 2);
        QCOMPARE(m_platform->inputs()[0].prompt, QStringLiteral("Entrer le tour de taille :"));
        QCOMPARE(m_platform->inputs()[0].title, QStringLiteral("Mensurations en cm"));
        QCOMPARE(m_platform->inputs()[1].prompt, QStringLiteral("Entrer le tour de hanches :"));
        // The label shows the decimal comma whichever sign was typed: 85.5 becomes 85,5.
        QCOMPARE(t("LblTdT"), QString(mesures[0]).replace('.', ','));
    }
    const QStringList noms{"LblIMCresult", "txtIMC", "LblP1", "LblP2", "LblRapport2", "Lblcomm1", "Lblcomm2", "LblOA"};
    // The widget name is added to both sides so that a failed comparison tells which of the eight
    // fields differs.
    for (int i = 0; i < noms.size(); ++i) QCOMPARE(t(noms[i]) + " (" + noms[i] + ")", affiche[i] + " (" + noms[i] + ")");

    QTest::mouseClick(c<QCheckBox>("ChkRapport"), Qt::LeftButton);
    QTest::mouseClick(c<QCheckBox>("ChkType"), Qt::LeftButton);
    QCOMPARE(m_fenetre->recapitulatif(), recap);
    // The summary string separates its lines with CR LF, whereas QPlainTextEdit returns its text
    // with plain line feeds, so the expected text is converted before comparing.
    QCOMPARE(c<QPlainTextEdit>("txtRecap")->toPlainText(), QString(recap).replace("\r\n", "\n"));
    QVERIFY(m_fenetre->close());
    // Closing is what copies the summary, so the clipboard is read only after close(), and it must
    // keep the CR LF form.
    QCOMPARE(m_platform->clipboardText(), recap);
    QCOMPARE(m_platform->unansweredCount(), 0);
}

void FrmIMCTest::mesuresRefusees_data()
{
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("avertissement");  // empty: none
    QTest::addColumn<QString>("tourAffiche");
    QTest::addColumn<QString>("rapport");

    const QString nonNumerique = QStringLiteral("Entrée non valide (non numérique) !");
    const QString horsLimites = QStringLiteral("La mesure doit être comprise entre 10 et 300 cm !");
    // Refused: the previous waist and its ratio stay.
    QTest::newRow("virgule seule") << "," << nonNumerique << "90" << "0,90";
    QTest::newRow("lettres") << "abc" << nonNumerique << "90" << "0,90";
    // Exponent notation is refused as text, not read as a huge number, hence the non-numeric
    // warning rather than the range one.
    QTest::newRow("1e308") << "1e308" << nonNumerique << "90" << "0,90";
    QTest::newRow("texte collé sur deux lignes") << "95\n96" << nonNumerique << "90" << "0,90";
    QTest::newRow("300 caractères") << QString(300, 'x') << nonNumerique << "90" << "0,90";
    // A signed zero is a number, so it passes the numeric check and fails on the range.
    QTest::newRow("-0") << "-0" << horsLimites << "90" << "0,90";
    QTest::newRow("0") << "0" << horsLimites << "90" << "0,90";
    // A string of 300 digits still counts as a number, however large, and gets the range warning;
    // the 300 letters above get the other one.
    QTest::newRow("300 chiffres") << QString(300, '9') << horsLimites << "90" << "0,90";
    QTest::newRow("au-delà de 300 cm") << "300,5" << horsLimites << "90" << "0,90";
    // Empty: the waist goes, and the ratio with it.
    QTest::newRow("réponse vide") << "" << "" << "" << "";
    // 95,5 / 100 is 0.95499998 in single precision.
    QTest::newRow("point décimal") << "95.5" << "" << "95,5" << "0,95";
}

// Sets up a valid waist and hip of 90 and 100, then answers the waist question a second time with
// the row's text. A refused answer must leave the first measurement and its ratio in place.
void FrmIMCTest::mesuresRefusees()
{
    QFETCH(QString, reponse);
    QFETCH(QString, avertissement);
    QFETCH(QString, tourAffiche);
    QFETCH(QString, rapport);
    QVERIFY(ouvrir());
    calcule(false, 80, 170);
    m_platform->queueInputAnswer(QStringLiteral("90"));
    m_platform->queueInputAnswer(QStringLiteral("100"));
    clic("CmdTT");
    QCOMPARE(t("LblRapport2"), QStringLiteral("0,90"));
    // Forgets the two questions of the setup, so that the first recorded input below is the one
    // under test.
    m_platform->clearRecords();

    // One answer is enough: the hip is already shown, so the waist button does not go on to ask
    // for it.
    m_platform->queueInputAnswer(reponse);
    if (!avertissement.isEmpty()) m_platform->queueMessageAnswer(tess::MessageAnswer::Ok);
    clic("CmdTT");
    // The box offers the waist currently shown as its default text.
    QCOMPARE(m_platform->inputs().front().defaultText, QStringLiteral("90"));
    if (avertissement.isEmpty()) {
        QVERIFY(m_platform->messages().empty());
    } else {
        QCOMPARE(int(m_platform->messages().size()), 1);
        QCOMPARE(m_platform->messages()[0].prompt, avertissement);
        QCOMPARE(m_platform->messages()[0].icon, MessageIcon::Warning);
        QCOMPARE(m_platform->messages()[0].title, QStringLiteral("Tour de taille"));
    }
    QCOMPARE(t("LblTdT"), tourAffiche);
    QCOMPARE(t("LblTdH"), QStringLiteral("100"));
    QCOMPARE(t("LblRapport2"), rapport);
    // The type comment depends on the ratio and must go when the ratio goes.
    if (rapport.isEmpty()) QVERIFY(t("Lblcomm1").isEmpty());
    QCOMPARE(m_platform->unansweredCount(), 0);
}

void FrmIMCTest::tailleSeuleDemandeLesHanches()
{
    QVERIFY(ouvrir());
    calcule(false, 80, 170);
    m_platform->queueInputAnswer(QStringLiteral("105"));
    // The empty optional stands for a cancelled box, unlike an empty string, which is an answer
    // that clears the measurement.
    m_platform->queueInputAnswer(std::nullopt);  // the hip box cancelled
    clic("CmdTT");
    QCOMPARE(int(m_platform->inputs().size()), 2);
    QCOMPARE(t("LblTdT"), QStringLiteral("105"));
    QVERIFY(t("LblTdH").isEmpty());
    QVERIFY(t("LblRapport2").isEmpty());

    // The hip first asks for the waist only when none is shown.
    m_platform->clearRecords();
    // The waist of 105 from the first half is still shown, so a single answer completes the pair
    // and 105 / 100 gives 1,05.
    m_platform->queueInputAnswer(QStringLiteral("100"));
    clic("CmdHanche");
    QCOMPARE(int(m_platform->inputs().size()), 1);
    QCOMPARE(m_platform->inputs()[0].prompt, QStringLiteral("Entrer le tour de hanches :"));
    QCOMPARE(t("LblRapport2"), QStringLiteral("1,05"));
}

void FrmIMCTest::effacements_data()
{
    // The gesture is matched by its text in effacements(), so a new value here needs its own
    // branch there. An empty focus means that the focus is not checked for that row.
    QTest::addColumn<QString>("geste");
    QTest::addColumn<bool>("apresCalcul");
    QTest::addColumn<bool>("resultatsEffaces");
    QTest::addColumn<bool>("bandeEffacee");
    QTest::addColumn<QString>("focus");

    // The ideal band depends on height and sex only, so a change of weight clears the results but
    // leaves the band.
    QTest::newRow("poids changé") << "poids" << true << true << false << "";
    QTest::newRow("taille changée") << "taille" << true << true << true << "";
    // The focus goes to "Calculer IMC", then the boxes the reset clears send
    // it on to "Fermer", as any change of their state made by the window.
    QTest::newRow("Femme après un calcul") << "Femme" << true << true << true << "CmdFermer";
    // The option is already checked, so its state does not change; the click itself has to trigger
    // the reset.
    QTest::newRow("Homme déjà choisi, après un calcul") << "Homme" << true << true << true << "CmdFermer";
    // With nothing computed the boxes are already unticked, so the reset changes none of them and
    // the focus stays on cmdCalcul.
    QTest::newRow("Femme avant tout calcul") << "Femme" << false << false << false << "cmdCalcul";
}

void FrmIMCTest::effacements()
{
    QFETCH(QString, geste);
    QFETCH(bool, apresCalcul);
    QFETCH(bool, resultatsEffaces);
    QFETCH(bool, bandeEffacee);
    QFETCH(QString, focus);
    QVERIFY(ouvrir());
    // Qt reports a focus widget only for the active window, so the focus checks below need this.
    m_fenetre->activateWindow();
    if (apresCalcul) {
        calcule(false, 80, 170);
        m_platform->queueInputAnswer(QStringLiteral("105"));
        m_platform->queueInputAnswer(QStringLiteral("100"));
        clic("CmdTT");
        QTest::mouseClick(c<QCheckBox>("ChkType"), Qt::LeftButton);
    }
    const QString recapAvant = m_fenetre->recapitulatif();

    // triggerAction() moves the slider by its own step, as the user would: one step takes 80 kg to
    // 81, and one page back takes 170 cm to 165.
    if (geste == "poids") c<QScrollBar>("hsbpoids")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    if (geste == "taille") c<QScrollBar>("hsbtaille")->triggerAction(QAbstractSlider::SliderPageStepSub);
    if (geste == "Femme") QTest::mouseClick(c<QRadioButton>("OptFemme"), Qt::LeftButton);
    if (geste == "Homme") QTest::mouseClick(c<QRadioButton>("OptHomme"), Qt::LeftButton);

    // The fields are expected empty in two cases: they were cleared, or nothing had filled them
    // yet.
    for (const char* nom : {"txtIMC", "LblIMCresult", "Lblcomm1", "Lblcomm2", "LblOA", "LblRapport2", "LblTdT", "LblTdH"})
        QCOMPARE(t(nom).isEmpty(), resultatsEffaces || !apresCalcul);
    for (const QString& coche : kCases) QCOMPARE(c<QCheckBox>(coche)->isChecked(), apresCalcul && !resultatsEffaces);
    QCOMPARE(m_fenetre->recapitulatif().isEmpty(), resultatsEffaces || recapAvant.isEmpty());
    // The band is blank before the first computation anyway, so it tells something only after one.
    if (apresCalcul) {
        QCOMPARE(t("LblP1").isEmpty(), bandeEffacee);
        QCOMPARE(t("LblKg"), bandeEffacee ? QStringLiteral(" ") : QStringLiteral("Kg"));
    }
    if (geste == "poids") QCOMPARE(t("LblPoids"), QStringLiteral("Poids  : 81 kg"));
    if (geste == "taille") QCOMPARE(t("LblTaille"), QStringLiteral("Taille  : 165 cm"));
    if (!focus.isEmpty()) QCOMPARE(QApplication::focusWidget(), c<QWidget>(focus));
    // The sliders keep their values whatever is cleared.
    if (geste == "Femme" || geste == "Homme")
        QCOMPARE(c<QScrollBar>("hsbpoids")->value(), apresCalcul ? 80 : 60);

    // A new computation after clearing starts afresh: no stale waist.
    clic("cmdCalcul");
    if (resultatsEffaces) {
        QTest::mouseClick(c<QCheckBox>("ChkRapport"), Qt::LeftButton);
        // The ratio box is the last one ticked, so its line ends the summary; an old waist or hip
        // would show a figure here.
        QVERIFY(m_fenetre->recapitulatif().endsWith("Rapport Taille/Hanches = indéterminé"));
    }
}

void FrmIMCTest::fermeture_data()
{
    QTest::addColumn<QString>("par");
    QTest::addColumn<bool>("principaleNormale");
    // How many times closing must bring the main window back: once if it was in its normal state,
    // not at all if it sits in the notification area.
    QTest::addColumn<int>("principaleMontree");
    QTest::newRow("Fermer") << "Fermer" << true << 1;
    QTest::newRow("case de fermeture") << "case" << true << 1;
    QTest::newRow("Échap") << "Échap" << true << 1;
    QTest::newRow("Fermer, fenêtre principale dans la zone de notification") << "Fermer" << false << 0;
}

void FrmIMCTest::fermeture()
{
    QFETCH(QString, par);
    QFETCH(bool, principaleNormale);
    QFETCH(int, principaleMontree);
    m_shell->principaleNormale = principaleNormale;
    // Gives the clipboard a content first, so that the test can tell an overwrite from an
    // untouched clipboard.
    m_platform->setClipboardTextFromOutside("ancien contenu");
    QVERIFY(ouvrir());
    if (par == "Fermer")
        clic("CmdFermer");
    else if (par == "case")
        QVERIFY(m_fenetre->close());
    else
        QTest::keyClick(m_fenetre, Qt::Key_Escape);
    // An empty summary still replaces the clipboard.
    QCOMPARE(m_platform->clipboardHistory(), QStringList{QString()});
    QCOMPARE(m_shell->principaleMontree, principaleMontree);
    // The window is deleted from the event loop after it closes, not during the call, so the check
    // has to wait for the pointer to become null.
    QTRY_VERIFY(m_fenetre.isNull());
}

void FrmIMCTest::fondDegradeEtBoutons_data()
{
    QTest::addColumn<bool>("degrade");
    QTest::newRow("fond en dégradé") << true;
    QTest::newRow("fond uni") << false;
}

void FrmIMCTest::fondDegradeEtBoutons()
{
    QFETCH(bool, degrade);
    m_shell->reglages.GradientBackground = tess::toFlag(degrade);
    QVERIFY(ouvrir());
    const QImage image = m_fenetre->grab().toImage();
    // Both samples are taken one pixel in from the right edge, on the first and the last row of
    // the window.
    const QColor haut = image.pixelColor(image.width() - 2, 0);
    const QColor bas = image.pixelColor(image.width() - 2, image.height() - 1);
    if (degrade) {
        QCOMPARE(haut, QColor(0, 0, 0));
        // The bottom row need not reach a full 255, since the gradient is drawn in steps, so a
        // margin is left on green alone.
        QVERIFY2(bas.green() > 245 && bas.red() == 0 && bas.blue() == 0, qPrintable(bas.name()));
    } else {
        QCOMPARE(haut, QColor(0, 128, 128));
        QCOMPARE(bas, QColor(0, 128, 128));
    }
    // The buttons take the background's colour at their centre: a green
    // that deepens from the top of the window.
    for (const char* nom : {"CmdInfos", "CmdFermer"}) {
        auto* b = c<LumenButton>(nom);
        const QColor couleur = Lumenkit::toQColor(b->BackColor());
        if (degrade) {
            // Green grows in proportion to the height: a centre at 300 in a window 600 high gives
            // 255 x 300 / 600 = 127. Two units of tolerance absorb rounding. geometry() is
            // relative to the parent, so the formula holds for buttons placed directly on the
            // window.
            const int attendu = 255 * b->geometry().center().y() / m_fenetre->height();
            QVERIFY2(couleur.red() == 0 && couleur.blue() == 0 && qAbs(couleur.green() - attendu) <= 2,
                     qPrintable(couleur.name()));
        } else {
            QCOMPARE(couleur, QColor(0, 128, 128));
        }
    }
}

void FrmIMCTest::bullesSelonOption_data()
{
    QTest::addColumn<bool>("actives");
    QTest::addColumn<QString>("fermer");
    QTest::addColumn<QString>("taille");
    QTest::newRow("infos-bulles activées") << true << "Ferme, et copie les résultats dans le presse-papier"
                                           << "Sélectionner la taille";
    QTest::newRow("infos-bulles désactivées") << false << "" << "";
}

void FrmIMCTest::bullesSelonOption()
{
    QFETCH(bool, actives);
    QFETCH(QString, fermer);
    QFETCH(QString, taille);
    // Set before ouvrir(), because the tips are checked as soon as the window is open.
    m_shell->reglages.TooltipsOn = tess::toFlag(actives);
    QVERIFY(ouvrir());
    QCOMPARE(c<QWidget>("CmdFermer")->toolTip(), fermer);
    QCOMPARE(c<QWidget>("LblTaille")->toolTip(), taille);
    QCOMPARE(c<QWidget>("LblPoids")->toolTip(), actives ? QStringLiteral("Sélectionner le poids") : QString());
    QCOMPARE(c<QWidget>("cmdCalcul")->toolTip().isEmpty(), !actives);
}

void FrmIMCTest::aide()
{
    QVERIFY(ouvrir());
    clic("CmdInfos");
    // The button comes first and F1 second; the records are read by position below. The button
    // gives a bubble tied to itself, F1 a help topic.
    QTest::keyClick(m_fenetre, Qt::Key_F1);
    QCOMPARE(int(m_platform->helpShown().size()), 2);
    const auto& bulle = m_platform->helpShown()[0];
    QCOMPARE(bulle.kind, ScriptedPlatform::HelpRecord::WhatsThis);
    QCOMPARE(bulle.book, QStringLiteral("Aide_Orvane"));
    QCOMPARE(bulle.topic, frmIMC::kSujetAide);
    QCOMPARE(bulle.control.data(), c<QWidget>("CmdInfos"));
    QCOMPARE(m_platform->helpShown()[1].kind, ScriptedPlatform::HelpRecord::Topic);
}

void FrmIMCTest::miseAEchelle()
{
    m_shell->reglages.ReducedSize = 0;
    QVERIFY(ouvrir());
    // 8400 x 7320 twips on a 1024 x 768 screen: 10752 x 9370 twips.
    QCOMPARE(m_fenetre->size(), QSize(717, 625));
    // At 15 twips to the pixel, 8400 x 1.28 / 15 = 716.8 and 7320 x 1.28 / 15 = 624.64, hence 717
    // by 625. The factor is a float, so it is compared within a margin.
    QVERIFY(qAbs(m_shell->facteurs.horizontal - 1.28f) < 0.001f);
    QCOMPARE(c<QWidget>("CmdFermer")->geometry().right() < m_fenetre->width(), true);
    // Children scale by the same factor as the window: 5880 / 15 = 392 pixels, and 392 x 1.28 =
    // 501.76 rounds to 502.
    QCOMPARE(c<QWidget>("txtRecap")->width(), qRound(5880 / 15.0 * 1.28));
}

void FrmIMCTest::clavierEtLecteurDEcran()
{
    QVERIFY(ouvrir());
    // The two options are one stop of the tab chain; the arrows move between them.
    for (const QString& nom : QStringList{"OptHomme", "hsbpoids", "hsbtaille", "cmdCalcul", "CmdTT",
                                          "CmdHanche", "txtRecap", "CmdInfos", "CmdFermer"} +
                                  kCases) {
        QWidget* w = c<QWidget>(nom);
        // Tests the Tab bit alone, so a widget that also takes the focus by click passes.
        QVERIFY2(w->focusPolicy() & Qt::TabFocus, qPrintable(nom));
    }
    QVERIFY(!c<QWidget>("CmdInfos")->accessibleName().isEmpty());
    // The buddy link ties the caption to its slider, which gives a screen reader a name for it.
    QCOMPARE(c<QLabel>("LblPoids")->buddy(), c<QWidget>("hsbpoids"));
    // The keyboard moves the weight like the mouse.
    c<QWidget>("hsbpoids")->setFocus();
    QTest::keyClick(c<QWidget>("hsbpoids"), Qt::Key_Right);
    QCOMPARE(t("LblPoids"), QStringLiteral("Poids  : 61 kg"));
    // The page step adds 5 to the 61 reached by the arrow key.
    QTest::keyClick(c<QWidget>("hsbpoids"), Qt::Key_PageUp);
    QCOMPARE(t("LblPoids"), QStringLiteral("Poids  : 66 kg"));
}

// The sizes expected in miseAEchelle() hold for a 1024 x 768 screen only. The moc file is included
// below because a class with Q_OBJECT is declared in this source file rather than in a header.
TESS_MAIN_ECRAN_1024(FrmIMCTest)
#include "frmimc_test.moc"
