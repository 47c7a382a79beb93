// Page 5, SCORE2: typed values give the risk, its category, the model and
// the bar; a value out of its bounds is told once its box is left; a
// diabetic patient gets no figure; the report goes to the clipboard at
// closing; the cholesterol unit is kept in Score2.cfg; the bar is read by a
// screen reader with the shown value and drawn sharp at 200 %.
#include "bancscore.h"

#include "../../services/window/lecteurecran.h"

#include "lumenkit/lumenbutton.h"
#include "score/window/barrerisque.h"
#include "score/window/frmmessage.h"
#include "score/window/pagescore2.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace tess;
using namespace tess::score;
using namespace tess::score::test;

namespace {

struct Patient {
    int sexe;      // 0 Homme, 1 Femme
    int tabac;     // 0 non fumeur, 1 fumeur
    int diabete;   // 0 non, 1 oui
    int unite;     // 0 g/l, 1 mmol/l
    // Kept as text so that a row can hold a comma, a point, or nothing at all for a box left
    // empty. ct and hdl are in the unit given by unite.
    QString age, pas, ct, hdl;
    // Index in CboRegion. The default lets rows stop at hdl and mean the first item, "faible
    // (France)".
    int region = 0;
};

// score.ini has to be written before the window opens, since it decides which page comes up in
// front.
FrmScore& ouvreScore2(BancScore& banc)
{
    banc.ecris(QStringLiteral("score.ini"), "5\r\n");
    return banc.ouvre();
}

// The practitioner's gestures: options clicked, values typed then left.
void remplis(PageScore2& p, const Patient& patient)
{
    // The unit comes before the values because the cholesterol bounds depend on it: a total of 6
    // is accepted in mmol/l but lies above the 5,8 allowed in g/l.
    p.OptUnite.options[std::size_t(patient.unite)]->click();
    p.OptS.options[std::size_t(patient.sexe)]->click();
    p.OptTabac.options[std::size_t(patient.tabac)]->click();
    p.OptDiabete.options[std::size_t(patient.diabete)]->click();
    for (auto [boite, texte] : {std::pair{p.TxtAge, patient.age}, std::pair{p.TxtPAS, patient.pas},
                                std::pair{p.TxtCT, patient.ct}, std::pair{p.TxtHDL, patient.hdl}}) {
        boite->setFocus();
        boite->clear();
        QTest::keyClicks(boite, texte);
        // Sent by hand because several callers never activate the window, and without real focus
        // changes the box would not report that it was left. The page's checks on a finished value
        // depend on this signal.
        emit boite->editingFinished();
    }
    choisis(p.CboRegion, patient.region);
}

}  // namespace

// Lets a Patient travel through addColumn and QFETCH, which store their values in QVariant-like
// form. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Patient)

class TestPageScore2 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    // A row expects either the three results or a message, never both; rien fills the columns that
    // must stay empty.
    void resultatDesValeursSaisies_data()
    {
        QTest::addColumn<Patient>("patient");
        QTest::addColumn<QString>("risque");
        QTest::addColumn<QString>("categorie");
        QTest::addColumn<QString>("modele");
        QTest::addColumn<QString>("message");
        const QString rien;
        QTest::newRow("homme 50 fumeur mmol/l")
            << Patient{0, 1, 0, 1, "50", "140", "5,5", "1,3"} << "5,9 %" << "risque élevé" << "SCORE2" << rien;
        // Same entries as the man above, apart from the sex: 4,2 % stays under the 5 % limit that
        // applies at 50, where his 5,9 % passes it.
        QTest::newRow("femme 50 fumeuse mmol/l")
            << Patient{1, 1, 0, 1, "50", "140", "5,5", "1,3"} << "4,2 %" << "risque faible à modéré" << "SCORE2"
            << rien;
        // The age changes the model as well as the figure: 75 gives SCORE2-OP, where the rows at
        // 49 and 50 give SCORE2.
        QTest::newRow("homme 75 fumeur SCORE2-OP")
            << Patient{0, 1, 0, 1, "75", "160", "6", "1,4"} << "22,4 %" << "risque très élevé" << "SCORE2-OP"
            << rien;
        // 2,13 and 0,50 g/l are 5,51 and 1,29 mmol/l.
        QTest::newRow("homme 50 fumeur g/l, point tapé")
            << Patient{0, 1, 0, 0, "50", "140", "2.13", "0.50"} << "5,9 %" << "risque élevé" << "SCORE2" << rien;
        // The only row here with a region of its own, index 3. At 49 the first limit is 2,5 %, so
        // 2,2 % is still in the lowest category; the risk region raises the figure, not the
        // limits.
        QTest::newRow("femme 49 région très élevée")
            << Patient{1, 0, 0, 1, "49", "110", "3,9", "1,8", 3} << "2,2 %" << "risque faible à modéré" << "SCORE2"
            << rien;
        // 89 is the highest age accepted, as the message of the next age row says.
        QTest::newRow("homme 89 fumeur")
            << Patient{0, 1, 0, 1, "89", "175", "6,8", "0,9"} << "47,0 %" << "risque très élevé" << "SCORE2-OP"
            << rien;
        // The entries of the first row with diabete set to 1: the figure goes and the message
        // explains why, although every value is within bounds.
        QTest::newRow("diabétique")
            << Patient{0, 1, 1, 1, "50", "140", "5,5", "1,3"} << rien << rien << rien
            << "Patient diabétique : SCORE2 ne s'applique pas (le risque du diabétique relève d'un autre modèle, "
               "SCORE2-Diabetes).";
        // One year under the lower bound of 40; the pressure row that follows is likewise one unit
        // over its upper bound of 250.
        QTest::newRow("âge 39") << Patient{0, 1, 0, 1, "39", "140", "5,5", "1,3"} << rien << rien << rien
                                << "L'âge doit être compris entre 40 et 89 ans !";
        QTest::newRow("pression 251") << Patient{0, 1, 0, 1, "50", "251", "5,5", "1,3"} << rien << rien << rien
                                      << "La pression artérielle systolique doit être comprise entre 80 et 250 mmHg !";
        // 6,2 is an ordinary total in mmol/l, but with g/l chosen it exceeds 5,8, so a value typed
        // in the wrong unit is caught.
        QTest::newRow("cholestérol en mmol/l tapé en g/l")
            << Patient{0, 1, 0, 0, "50", "140", "6,2", "1,3"} << rien << rien << rien
            << "Le cholestérol total doit être compris entre 0,77 et 5,8 g/l !";
        // Both values are 2,5: being equal is already refused, since HDL has to be strictly lower
        // than the total.
        QTest::newRow("HDL au-dessus du total") << Patient{0, 1, 0, 1, "50", "140", "2,5", "2,5"} << rien << rien
                                                << rien
                                                << "Le cholestérol HDL doit être inférieur au cholestérol total !";
    }
    void resultatDesValeursSaisies()
    {
        QFETCH(Patient, patient);
        QFETCH(QString, risque);
        QFETCH(QString, categorie);
        QFETCH(QString, modele);
        QFETCH(QString, message);
        BancScore banc;
        PageScore2& p = *ouvreScore2(banc).pageScore2();
        remplis(p, patient);
        QCOMPARE(p.LblRisque->text(), risque);
        QCOMPARE(p.LblCategorie->text(), categorie);
        QCOMPARE(p.LblModele->text(), modele);
        QCOMPARE(p.LblMessage->text(), message);
        // isVisibleTo asks whether the bar would show if the page did, so the answer does not
        // depend on the window being on screen.
        QCOMPARE(p.Barre->isVisibleTo(&p), !risque.isEmpty());
        QCOMPARE(p.Barre->texteValeur(), risque);
        QVERIFY(banc.platform.messages().empty());  // told on the page, not in a box
    }

    // While a box is being typed in, its own bound waits: "1" on the way to
    // "140" is not an error yet. Once left, the message names the bound.
    void messageQuandLaBoiteEstQuittee()
    {
        BancScore banc;
        FrmScore& f = ouvreScore2(banc);
        // The message depends on a box being really left, and focus moves with Tab only in an
        // active window.
        QVERIFY(tess::test::montreEtActive(&f));
        PageScore2& p = *f.pageScore2();
        remplis(p, Patient{0, 1, 0, 1, "50", "140", "5,5", "1,3"});
        QCOMPARE(p.LblRisque->text(), QStringLiteral("5,9 %"));
        p.TxtPAS->setFocus();
        p.TxtPAS->clear();
        QTest::keyClicks(p.TxtPAS, QStringLiteral("1"));
        QCOMPARE(p.LblMessage->text(), QString());
        QCOMPARE(p.LblRisque->text(), QString());  // no figure from a value out of bounds
        // The Tab key takes the focus away, and that alone turns the waiting "1" into an error:
        // the text has not changed since the check above.
        QTest::keyClick(p.TxtPAS, Qt::Key_Tab);
        QCOMPARE(p.LblMessage->text(),
                 QStringLiteral("La pression artérielle systolique doit être comprise entre 80 et 250 mmHg !"));
        // Another box typed in: the pressure's message stays until it is put right.
        QTest::keyClicks(p.TxtHDL, QStringLiteral("1"));
        QVERIFY(p.LblMessage->text().startsWith(QStringLiteral("La pression artérielle")));
        // setFocus() without a Tab reason does not select the text, so "20" is added after the "1"
        // and gives 120. The message goes as soon as the value is within bounds, without leaving
        // the box.
        p.TxtPAS->setFocus();
        QTest::keyClicks(p.TxtPAS, QStringLiteral("20"));
        QCOMPARE(p.LblMessage->text(), QString());
        QCOMPARE(p.TxtPAS->text(), QStringLiteral("120"));
        QCOMPARE(p.LblRisque->text(), QStringLiteral("4,6 %"));  // HDL now 1,31
    }

    void valeurDansLAutreUnite()
    {
        BancScore banc;
        PageScore2& p = *ouvreScore2(banc).pageScore2();
        QVERIFY(p.OptUnite.options[0]->isChecked());  // g/l when nothing was kept
        // setText emits textChanged but not textEdited, so the converted value has to follow the
        // text itself and not just the keys typed.
        p.TxtCT->setText(QStringLiteral("2,13"));
        QCOMPARE(p.LblCTConverti->text(), QStringLiteral("soit 5,51 mmol/l"));
        // The click reads the same text in the other unit and does not convert the box: 2,13 g/l
        // was 5,51 mmol/l, and 2,13 mmol/l is now 0,82 g/l.
        p.OptUnite.options[1]->click();
        QCOMPARE(p.LblCTConverti->text(), QStringLiteral("soit 0,82 g/l"));
        // Text that is no number empties the conversion, so the last good value does not linger
        // beside it.
        p.TxtCT->setText(QStringLiteral("beaucoup"));
        QCOMPARE(p.LblCTConverti->text(), QString());
    }

    // The unit chosen is written at once and found again at the next
    // opening; opening and closing without changing it writes nothing.
    void uniteRetenueDansScore2Cfg()
    {
        BancScore banc;
        FrmScore& premiere = ouvreScore2(banc);
        PageScore2& p = *premiere.pageScore2();
        // g/l is already the unit in use, so choosing it again is no change and must not create
        // the file.
        p.OptUnite.options[0]->click();
        QVERIFY(!banc.existe(QStringLiteral("Score2.cfg")));
        p.OptUnite.options[1]->click();
        // The bytes are compared whole, line ending included, as the file is read back at the next
        // opening.
        QCOMPARE(banc.lis(QStringLiteral("Score2.cfg")), QByteArray("mmol/l\r\n"));
        bool legende = false;
        // Looks for the caption through its buddy, the box it names, so that the test proves the
        // unit is shown on the label tied to TxtCT and not on some other text of the page.
        for (QLabel* l : p.findChildren<QLabel*>()) legende |= l->buddy() == p.TxtCT &&
                                                                l->text() == QStringLiteral("Cholestérol total (mmol/l)");
        QVERIFY(legende);
        premiere.close();

        FrmScore& suivante = ouvreScore2(banc);
        // A second window on the same folder: the unit can only have come from the file, since g/l
        // is the choice when nothing was kept.
        QVERIFY(suivante.pageScore2()->OptUnite.options[1]->isChecked());
        suivante.pageScore2()->OptUnite.options[0]->click();
        QCOMPARE(banc.lis(QStringLiteral("Score2.cfg")), QByteArray("g/l\r\n"));
        QVERIFY(banc.platform.messages().empty());
    }

    void uniteNonRetenueDitPourquoi()
    {
        BancScore banc;
        PageScore2& p = *ouvreScore2(banc).pageScore2();
        // A folder in the way: the file cannot be replaced.
        QVERIFY(QDir(banc.dossier.path()).mkdir(QStringLiteral("Score2.cfg")));
        p.OptUnite.options[1]->click();
        QCOMPARE(banc.platform.messages().size(), std::size_t(1));
        // Only the start is compared, which leaves the rest of the message free to vary.
        QVERIFY(banc.platform.messages()[0].prompt.startsWith(
            QStringLiteral("L'unité du cholestérol n'a pas pu être retenue")));
        QCOMPARE(banc.platform.messages()[0].icon, MessageIcon::Warning);
        QVERIFY(p.OptUnite.options[1]->isChecked());  // the page still works in mmol/l
    }

    // The report gives each cholesterol value in the unit typed, then in the other one: 6 mmol/l
    // is 2,32 g/l. The last two rows expect an empty report, one for a diabetic and one for a
    // missing pressure.
    void rapportALaFermeture_data()
    {
        QTest::addColumn<Patient>("patient");
        QTest::addColumn<QString>("rapport");
        QTest::newRow("homme 75 fumeur")
            << Patient{0, 1, 0, 1, "75", "160", "6", "1,4"}
            << QStringLiteral("SCORE2 - RISQUE CARDIOVASCULAIRE À 10 ANS (ESC 2021)\nSexe = Homme\nÂge = 75 ans\n"
                              "Fumeur\nNon diabétique\nPA systolique = 160 mmHg\n"
                              "Cholestérol total = 6 mmol/l (2,32 g/l)\nCholestérol HDL = 1,4 mmol/l (0,54 g/l)\n"
                              "Région de risque ESC = faible (France)\nModèle = SCORE2-OP\n"
                              "Risque à 10 ans = 22,4 %\nCatégorie = risque très élevé");
        // Close to the woman of the results test, who had 4,2 % in the low region; the moderate
        // region brings her to 5,1 %, past the 5 % limit, hence the higher category.
        QTest::newRow("femme 50 fumeuse g/l région modérée")
            << Patient{1, 1, 0, 0, "50", "140", "2,13", "0,5", 1}
            << QStringLiteral("SCORE2 - RISQUE CARDIOVASCULAIRE À 10 ANS (ESC 2021)\nSexe = Femme\nÂge = 50 ans\n"
                              "Fumeur\nNon diabétique\nPA systolique = 140 mmHg\n"
                              "Cholestérol total = 2,13 g/l (5,51 mmol/l)\nCholestérol HDL = 0,5 g/l (1,29 mmol/l)\n"
                              "Région de risque ESC = modéré\nModèle = SCORE2\n"
                              "Risque à 10 ans = 5,1 %\nCatégorie = risque élevé");
        QTest::newRow("diabétique : rien") << Patient{0, 1, 1, 1, "50", "140", "5,5", "1,3"} << QString();
        QTest::newRow("incomplet : rien") << Patient{0, 1, 0, 1, "50", "", "5,5", "1,3"} << QString();
    }
    void rapportALaFermeture()
    {
        QFETCH(Patient, patient);
        QFETCH(QString, rapport);
        BancScore banc;
        // Old text is put there first so that an empty report can be told from an untouched
        // clipboard: for the last two rows closing has to replace it with nothing.
        banc.platform.setClipboardTextFromOutside(QStringLiteral("ancien contenu"));
        FrmScore& f = ouvreScore2(banc);
        remplis(*f.pageScore2(), patient);
        f.close();
        QCOMPARE(banc.platform.clipboardText(), rapport);
        // One write at closing, even when the report is empty; the text set from outside is not
        // counted.
        QCOMPARE(banc.platform.clipboardHistory().size(), 1);
        QVERIFY(f.notice() && f.notice()->isVisible());
    }

    void remiseAZeroGardeLUnite()
    {
        BancScore banc;
        PageScore2& p = *ouvreScore2(banc).pageScore2();
        // Region 2 and mmol/l both differ from what a new page shows, so the checks below can tell
        // a region that was reset from a unit that was kept.
        remplis(p, Patient{0, 1, 0, 1, "50", "140", "5,5", "1,3", 2});
        QVERIFY(!p.LblRisque->text().isEmpty());
        p.CmdRAZ->AccessKeyPressed();
        // The unit pair is left out because it must survive the reset.
        for (const PaireOptions* paire : {&p.OptS, &p.OptTabac, &p.OptDiabete})
            QVERIFY(!paire->options[0]->isChecked() && !paire->options[1]->isChecked());
        for (QLineEdit* boite : {p.TxtAge, p.TxtPAS, p.TxtCT, p.TxtHDL}) QCOMPARE(boite->text(), QString());
        // The region goes back to its first item, not to an empty choice.
        QCOMPARE(p.CboRegion->currentText(), QStringLiteral("faible (France)"));
        QVERIFY(p.OptUnite.options[1]->isChecked());
        for (QLabel* l : {p.LblRisque, p.LblCategorie, p.LblModele, p.LblMessage, p.LblCTConverti})
            QCOMPARE(l->text(), QString());
        QVERIFY(!p.Barre->isVisibleTo(&p));
    }

    void regionsEtAide()
    {
        BancScore banc;
        PageScore2& p = *ouvreScore2(banc).pageScore2();
        // This order gives Patient::region its meaning, so a change here would shift every row
        // that sets a region.
        QCOMPARE(items(p.CboRegion), (QStringList{QStringLiteral("faible (France)"), QStringLiteral("modéré"),
                                                   QStringLiteral("élevé"), QStringLiteral("très élevé")}));
        QCOMPARE(p.CboRegion->currentIndex(), 0);
        p.CmdAide->AccessKeyPressed();
        QCOMPARE(banc.platform.helpShown().size(), std::size_t(1));
        // Unlike the page's neighbours, which ask for WhatsThis help on a control, this button
        // opens a topic in a named book.
        QCOMPARE(banc.platform.helpShown()[0].kind, ScriptedPlatform::HelpRecord::Topic);
        QCOMPARE(banc.platform.helpShown()[0].book, QStringLiteral("Aide_Orvane"));
        QCOMPARE(banc.platform.helpShown()[0].topic, 21);
    }

    // The bar's colours change at the thresholds of the patient's age band,
    // and its reader's value is the risk the page shows.
    void barreSelonLaTrancheDAge_data()
    {
        // 50 and 70 are the first ages of their bands, so the rows also check on which side each
        // limit falls. The same risk can change category with age: 6 % is high at 50 but below the
        // 7,5 % limit at 70.
        QTest::addColumn<QString>("age");
        QTest::addColumn<double>("eleve");
        QTest::addColumn<double>("tresEleve");
        QTest::newRow("45 ans") << "45" << 2.5 << 7.5;
        QTest::newRow("50 ans") << "50" << 5.0 << 10.0;
        QTest::newRow("70 ans") << "70" << 7.5 << 15.0;
    }
    void barreSelonLaTrancheDAge()
    {
        QFETCH(QString, age);
        QFETCH(double, eleve);
        QFETCH(double, tresEleve);
        BancScore banc;
        FrmScore& f = ouvreScore2(banc);
        PageScore2& p = *f.pageScore2();
        remplis(p, Patient{0, 1, 0, 1, age, "140", "5,5", "1,3"});
        QCOMPARE(p.Barre->seuils().eleve, eleve);
        QCOMPARE(p.Barre->seuils().tresEleve, tresEleve);

        QAccessibleInterface* lu = QAccessible::queryAccessibleInterface(p.Barre);
        QVERIFY(lu);
        QCOMPARE(lu->role(), QAccessible::ProgressBar);
        QCOMPARE(lu->text(QAccessible::Name), QStringLiteral("Risque à 10 ans sur l'échelle de 0 à 30 %"));
        QCOMPARE(lu->text(QAccessible::Value), p.LblRisque->text());
        QVERIFY(lu->text(QAccessible::Description).startsWith(p.LblCategorie->text()));
        QVERIFY(lu->valueInterface());
        // risque() is dereferenced without a check because this patient is complete and within
        // bounds at all three ages, so a figure exists.
        QCOMPARE(lu->valueInterface()->currentValue().toDouble(), *p.Barre->risque());
        // QString::number writes a point whatever the locale, hence the replacement, and
        // chopped(2) drops the space and the percent sign: 5.9 becomes "5,9" and is compared with
        // "5,9 %" cut short. The rounded risk and the displayed one must agree.
        QCOMPARE(QString::number(*p.Barre->risque(), 'f', 1).replace('.', ','), p.LblRisque->text().chopped(2));

        // Drawn at 200 %: each colour ends on a device pixel, with no
        // blended column between green and orange, nor orange and red.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Twice the size in device pixels with a ratio of 2, so the bar paints in its usual
        // coordinates while each of its units covers two pixels each way.
        QPixmap image(p.Barre->size() * 2);
        image.setDevicePixelRatio(2);
        // A new pixmap has undefined content; white gives any spot the bar leaves unpainted a
        // known colour, which would then show up as an extra one in the list.
        image.fill(Qt::white);
        p.Barre->render(&image);
        const QImage pixels = image.toImage();
        const int y = 2 * 15;  // the middle of the bar
        QList<QRgb> couleurs;
        // Coordinates are in device pixels, so the 9 units left out at each end count double.
        // Colours met in those ends do not enter the comparison.
        for (int x = 2 * 9; x < pixels.width() - 2 * 9; ++x) {
            const QRgb c = pixels.pixel(x, y);
            // Keeps one entry for each run of equal pixels, so a single blended column between two
            // colours would add an entry of its own.
            if (couleurs.isEmpty() || couleurs.last() != c) couleurs << c;
        }
        const QRgb vert = BarreRisque::couleurCategorie(CategorieScore2::FaibleAModere).rgb();
        const QRgb orange = BarreRisque::couleurCategorie(CategorieScore2::Eleve).rgb();
        const QRgb rouge = BarreRisque::couleurCategorie(CategorieScore2::TresEleve).rgb();
        // Green, the patient's mark (black), then only pure colours.
        QList<QRgb> attendues;
        for (QRgb c : couleurs)
            if (c != qRgb(0, 0, 0)) attendues << c;
        // Dropping the black mark can leave the same colour twice in a row. At 50 years the risk
        // of 5,9 % lies between 5 and 10, so the mark splits the orange: orange, black, orange
        // becomes one orange again. std::unique merges neighbours only, so a colour coming back
        // later would still fail the test.
        attendues.erase(std::unique(attendues.begin(), attendues.end()), attendues.end());
        QCOMPARE(attendues, (QList<QRgb>{vert, orange, rouge}));
    }
};

// Supplies main() with a QApplication, which the widgets need; the .moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestPageScore2)
#include "pagescore2_test.moc"
