// The risk-score window as a whole: the tab opened from score.ini, the
// report put on the clipboard at closing, and the notice with Mess.cfg.
#include "bancscore.h"

#include "lumenkit/lumenbutton.h"
#include "score/window/frmmessage.h"
#include "score/window/pageframingham.h"
#include "score/window/pagehta.h"
#include "score/window/pageinsuffisance.h"
#include "score/window/pageldl.h"
#include "score/window/pagescore.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

using namespace tess;
using namespace tess::score;
using namespace tess::score::test;

namespace {

// What tab 1 reports before any box is ticked. Its lines end in \r\n and the comparison is exact,
// whereas the reports expected from tabs 2 to 4 break their lines with a bare \n.
const QString kTexteDeDepart = QStringLiteral(
    "Prévention primaire : 0 facteur(s) de risque.\r\n\r\n"
    "Instauration traitement diététique si LDL-C > 1,60 g/l.\r\n"
    "Instauration traitement médicamenteux si LDL-C > 2,20 g/l");

}  // namespace

// Each test builds its own BancScore, so program folder, clipboard and windows never carry over
// from one test or data row to the next.
class TestFrmScore : public QObject {
    Q_OBJECT

private slots:
    // Must run before the first window: a new default locale only reaches QLocale objects built
    // after it. The expected texts use French decimal commas, as in "0,67 %".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    // A screen reader's toggle runs what the mouse runs: the page ends in
    // the same state either way, and its result labels read their values.
    void lecteurDEcranCommeLaSouris_data()
    {
        // Tab numbers count from 1, as in score.ini, while control numbers count from 0 and their
        // meaning depends on the tab.
        QTest::addColumn<int>("onglet");
        QTest::addColumn<int>("controle");
        QTest::newRow("LDL : première case") << 1 << 0;
        QTest::newRow("LDL : quatrième case") << 1 << 3;
        QTest::newRow("Framingham : Homme") << 2 << 0;
        QTest::newRow("Framingham : Femme") << 2 << 1;
        QTest::newRow("Framingham : HTA traitée") << 2 << 3;
        QTest::newRow("Insuffisance : Femme") << 3 << 1;
    }

    // Runs the same toggle in two separate windows, by mouse in one and through the accessibility
    // interface in the other, then compares what the two pages show.
    void lecteurDEcranCommeLaSouris()
    {
        QFETCH(int, onglet);
        QFETCH(int, controle);
        // On tab 2 the control numbers run across two option groups: 0 and 1 are the sexes, and
        // from 2 on they are shifted into OptPA, so 3 gives OptPA.options[1]. The default branch
        // serves tab 3, so a row for another tab needs a case of its own.
        const auto bouton = [&](FrmScore& f) -> QAbstractButton* {
            switch (onglet) {
            case 1: return f.pageLdl()->Chk[std::size_t(controle)];
            case 2: return controle < 2 ? f.pageFramingham()->OptS.options[std::size_t(controle)]
                                        : f.pageFramingham()->OptPA.options[std::size_t(controle - 2)];
            default: return f.pageInsuffisance()->OptHF.options[std::size_t(controle)];
            }
        };
        // What a user sees of the page: enabled lists, shown results.
        const auto etat = [&](FrmScore& f) {
            QStringList vu;
            // Climbs from the button to its page, however many containers lie between. The loop
            // has no other end, so the button must have a PageScore above it.
            QWidget* page = bouton(f)->parentWidget();
            while (!qobject_cast<PageScore*>(page)) page = page->parentWidget();
            for (QWidget* w : page->findChildren<QWidget*>()) {
                // Entries are told apart by object name, so unnamed widgets are left out, as are
                // the inner children Qt names with the "qt_" prefix.
                if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
                // One entry holds the name, + or - for enabled, then h or v. isHidden() looks at
                // the widget's own flag, so a hidden parent does not turn its children to h.
                vu << w->objectName() + (w->isEnabled() ? "+" : "-") + (w->isHidden() ? "h" : "v");
                if (auto* l = qobject_cast<QLabel*>(w)) vu << l->text();
                if (auto* t = qobject_cast<QPlainTextEdit*>(w)) vu << t->toPlainText();
            }
            return vu;
        };
        const QByteArray ini = QByteArray::number(onglet) + "\r\n";

        BancScore souris;
        souris.ecris("score.ini", ini);
        FrmScore& f1 = souris.ouvre();
        // Kept to prove that the click had an effect: without it, two pages that both ignored
        // their toggle would compare equal and the test would pass.
        const QStringList avant = etat(f1);
        // On the box itself: a page wider than its captions leaves the
        // middle of a short caption's row empty, and a click there ticks nothing.
        QTest::mouseClick(bouton(f1), Qt::LeftButton, {}, QPoint(8, bouton(f1)->height() / 2));
        const QStringList parLaSouris = etat(f1);
        QVERIFY(parLaSouris != avant);

        // A second folder and window, so that the toggle starts from the untouched page the mouse
        // started from.
        BancScore lecteur;
        lecteur.ecris("score.ini", ini);
        FrmScore& f2 = lecteur.ouvre();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bouton(f2));
        // QVERIFY leaves the test on failure, so the lines below can use both pointers without
        // checking them again.
        QVERIFY(accessible && accessible->actionInterface());
        QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(bouton(f2)->isChecked());
        QCOMPARE(etat(f2), parLaSouris);

        // Every label showing a result reads it in its name.
        for (QLabel* l : bouton(f2)->window()->findChildren<QLabel*>()) {
            // Covers the labels of the whole window, not just the page's; empty ones and those on
            // pages behind are passed over.
            if (l->text().isEmpty() || !l->isVisibleTo(&f2)) continue;
            const QString nom = QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name);
            // The name may say more than the label, hence contains(). simplified() turns line
            // breaks and runs of spaces into single spaces on both sides, so wrapping makes no
            // difference.
            QVERIFY2(nom.simplified().contains(l->text().simplified()), qPrintable(nom));
        }
    }

    void ouvreLOngletDeScoreIni_data()
    {
        // A separate flag for the file is needed because "sans score.ini" and "vide" have the same
        // empty contents: one has no file, the other a file of zero bytes.
        QTest::addColumn<bool>("fichier");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<int>("onglet");
        QTest::newRow("sans score.ini") << false << QByteArray() << 1;
        QTest::newRow("1") << true << QByteArray("1\r\n") << 1;
        QTest::newRow("2") << true << QByteArray("2\r\n") << 2;
        QTest::newRow("3") << true << QByteArray("3\r\n") << 3;
        QTest::newRow("4") << true << QByteArray("4\r\n") << 4;
        // 1 to 5 are accepted; the rows for 0, 6, a word and an empty file all fall back to tab 1.
        QTest::newRow("0 hors limites") << true << QByteArray("0\r\n") << 1;
        QTest::newRow("5 SCORE2") << true << QByteArray("5\r\n") << 5;
        QTest::newRow("6 hors limites") << true << QByteArray("6\r\n") << 1;
        QTest::newRow("texte") << true << QByteArray("trois\r\n") << 1;
        QTest::newRow("vide") << true << QByteArray() << 1;
    }
    void ouvreLOngletDeScoreIni()
    {
        QFETCH(bool, fichier);
        QFETCH(QByteArray, contenu);
        QFETCH(int, onglet);
        BancScore banc;
        if (fichier) banc.ecris(QStringLiteral("score.ini"), contenu);
        FrmScore& f = banc.ouvre();
        QCOMPARE(f.ongletCourant(), onglet);
        // ongletCourant() counts from 1, the strip and Frame() from 0: "3" in score.ini gives
        // current tab 3, strip index 2 and Frame(2) visible.
        QCOMPARE(f.Tbs->currentIndex(), onglet - 1);
        for (int i = 0; i < 5; ++i) QCOMPARE(f.Frame(i)->isVisible(), i == onglet - 1);
        // Every page, built now or later, fills the area under the strip.
        const QRect zone(0, f.Tbs->height(), f.width(), f.height() - f.Tbs->height());
        // Checks the hidden pages too. With a window 600 high and a strip of 40, each page would
        // start at y = 40 and be 560 high.
        for (int i = 0; i < 5; ++i) QCOMPARE(f.Frame(i)->geometry(), zone);
    }

    void fenetreEtOnglets()
    {
        BancScore banc;
        FrmScore& f = banc.ouvre();
        // The four leading spaces belong to the expected title.
        QCOMPARE(f.windowTitle(), QStringLiteral("    Autres Tessaline"));
        QCOMPARE(f.Tbs->count(), 5);
        const QStringList titres{QStringLiteral("Facteurs de risque et LDL-C"), QStringLiteral("Score de Framingham"),
                                 QStringLiteral("Risque d' insuffisance cardiaque"), QStringLiteral("Risque CV et HTA"),
                                 QStringLiteral("SCORE2")};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(f.Tbs->accessibleTabName(i), titres[i]);
            // The strip may break a caption over two lines, while the accessible name stays on
            // one. tabText() returns a copy, so replace() leaves the strip as it is.
            QCOMPARE(f.Tbs->tabText(i).replace(QLatin1Char('\n'), QLatin1Char(' ')), titres[i]);
        }
        QVERIFY(!(f.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // The strip has no scroll buttons: the window is never narrower than
    // its tabs, whatever the desktop's font, so each tab shows whole.
    void ongletsEntiersALaTailleMinimale_data()
    {
        QTest::addColumn<qreal>("points");  // the desktop's font size, 0 to keep it
        QTest::newRow("police du bureau") << qreal(0);
        QTest::newRow("police de 14 points") << qreal(14);
    }
    void ongletsEntiersALaTailleMinimale()
    {
        QFETCH(qreal, points);
        // Declared before the bench so that the window is built with this font and, locals being
        // destroyed in reverse order, is gone before the desktop's font comes back.
        const auto police = policeDuBureau(points);
        BancScore banc;
        FrmScore& f = banc.ouvre();
        // The minimum size is the worst case for the strip's width.
        f.resize(f.minimumSize());
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int i = 0; i < f.Tbs->count(); ++i) QVERIFY(f.Tbs->rect().contains(f.Tbs->tabRect(i)));
        // Hit-testing the middle of the last of the five tabs shows that it can be reached, not
        // merely that its rectangle fits.
        QCOMPARE(f.Tbs->tabAt(f.Tbs->tabRect(4).center()), 4);
    }

    // Fills tab 2, leaves for tab 4 and returns to find the choices intact, then closes with tab 4
    // in front.
    void changerDOngletGardeLesChoixEtRapporteCeluiDeDevant()
    {
        BancScore banc;
        FrmScore& f = banc.ouvre();
        f.Tbs->setCurrentIndex(1);
        remplisFramingham(*f.pageFramingham());
        f.Tbs->setCurrentIndex(3);
        QVERIFY(f.Frame(3)->isVisible());
        QVERIFY(!f.Frame(1)->isVisible());
        f.Tbs->setCurrentIndex(1);
        QCOMPARE(f.pageFramingham()->RCV->text(), QStringLiteral("1 %"));
        // Item 2 of the age list, counted from 0, is the third band, 40-44.
        QCOMPARE(f.pageFramingham()->CboAge->currentText(), QStringLiteral("40-44"));
        f.Tbs->setCurrentIndex(3);
        f.close();
        // Tab 4 is untouched, so its report is empty even though tab 2 is complete. The single
        // history entry below shows that the empty text was really put on the clipboard.
        QCOMPARE(banc.platform.clipboardText(), QString());
        QCOMPARE(banc.platform.clipboardHistory().size(), 1);
    }

    void rapportALaFermeture_data()
    {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<bool>("rempli");
        QTest::addColumn<QString>("rapport");
        // Tab 1 has a report from the start; tabs 2 to 4 give an empty one until their choices are
        // made.
        QTest::newRow("onglet 1 sans rien toucher") << 1 << false << kTexteDeDepart;
        QTest::newRow("onglet 2 incomplet") << 2 << false << QString();
        // The recalibrated figure is the risk divided by 1.5: 1 / 1.5 = 0.666..., shown as 0,67 %.
        QTest::newRow("onglet 2 complet")
            << 2 << true
            << QStringLiteral("SCORE de FRAMINGHAM\nTranche d'âge = 40-44\nCholestérol total (g/l) = <1,60\n"
                              "Cholestérol HDL (g/l) = 0,50-0,59\nNon fumeur\nPA systolique non traitée :<120\n"
                              "Total des points : 0\nRCV à 10 ans = 1 %\nScore recalibré (/1,5) = 0,67 %");
        QTest::newRow("onglet 3 incomplet") << 3 << false << QString();
        QTest::newRow("onglet 3 femme complet")
            << 3 << true
            << QStringLiteral("RISQUE de SURVENUE d'une INSUFFISANCE CARDIAQUE\nTranche d'âge = 45-49\n"
                              "21-25 (kg/m²)\nPA systolique = < 140\nFréquence cardiaque = <= 59\n"
                              "HVG à l'ECG = non\nDiabète = oui avec valvulopathie\nValvulopathie = oui\n"
                              "Maladie coronarienne = non\n\nTotal des points : 9\n"
                              "Risque d'insuffisance cardiaque à 4 ans = <1 %");
        QTest::newRow("onglet 4 incomplet") << 4 << false << QString();
        // On this page item 0 of the yes/no lists is "non", so only CboDiabete, set to item 1,
        // reads "oui". On tab 3 item 0 of CboV is "oui" and item 1 of CboHVG and CboMC is "non".
        QTest::newRow("onglet 4 risque élevé")
            << 4 << true
            << QStringLiteral("Risque cardio-vasculaire et HTA\nPression artérielle = 140-159 / 90-99 mmHg\n"
                              "Nombre de facteurs de risque = 0\nAtteinte des organes cibles = non\n"
                              "Diabète = oui\nMaladie cardiovasculaire ou rénale = non\n\nRISQUE ÉLEVÉ\n"
                              " => Traitement à entreprendre sans tarder, et poursuite bien conduite des "
                              "mesures hygiéno-diététiques.");
    }
    void rapportALaFermeture()
    {
        QFETCH(int, onglet);
        QFETCH(bool, rempli);
        QFETCH(QString, rapport);
        BancScore banc;
        // Written before ouvre(), as the opening tab is chosen from this file.
        banc.ecris(QStringLiteral("score.ini"), QByteArray::number(onglet) + "\r\n");
        // Old text makes the incomplete rows meaningful: the clipboard must end up empty, not keep
        // what it held. The history size of 1 expected below counts the window's own put, not this
        // text.
        banc.platform.setClipboardTextFromOutside(QStringLiteral("ancien contenu"));
        FrmScore& f = banc.ouvre();
        if (onglet == 2 && rempli) remplisFramingham(*f.pageFramingham());
        if (onglet == 3 && rempli) {
            PageInsuffisance& p = *f.pageInsuffisance();
            p.OptHF.options[1]->click();
            for (QComboBox* liste : {p.CboAgeIC, p.CboPAS, p.CboFC}) choisis(liste, 0);
            choisis(p.CboBMI, 1);
            choisis(p.CboHVG, 1);
            choisis(p.CboD, 1);
            choisis(p.CboV, 0);
            choisis(p.CboMC, 1);
        }
        if (onglet == 4 && rempli) {
            PageHta& p = *f.pageHta();
            for (QComboBox* liste : {p.CboTA, p.CboRisque, p.CboOC, p.CboMCR}) choisis(liste, 0);
            choisis(p.CboDiabete, 1);
        }
        f.close();
        QCOMPARE(banc.platform.clipboardText(), rapport);
        QCOMPARE(banc.platform.clipboardHistory().size(), 1);
    }

    // With no score.ini the window opens on tab 1. Text typed over the advice is what gets
    // reported, and the editor's \n becomes \r\n on the way to the clipboard.
    void conseilRetoucheRapporteEnCrLf()
    {
        BancScore banc;
        FrmScore& f = banc.ouvre();
        f.pageLdl()->Txt->setPlainText(QStringLiteral("Vu ce jour.\nLDL-C à recontrôler."));
        f.close();
        QCOMPARE(banc.platform.clipboardText(), QStringLiteral("Vu ce jour.\r\nLDL-C à recontrôler."));
    }

    void noticeSelonMessCfg_data()
    {
        QTest::addColumn<bool>("fichier");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("affichee");
        // The notice is the fallback: a missing file, a 0 or an unreadable word shows it, while 1
        // and 255 keep it away.
        QTest::newRow("sans Mess.cfg") << false << QByteArray() << true;
        QTest::newRow("0") << true << QByteArray("0\r\n") << true;
        QTest::newRow("1") << true << QByteArray("1\r\n") << false;
        QTest::newRow("255") << true << QByteArray("255\r\n") << false;
        QTest::newRow("illisible") << true << QByteArray("oui\r\n") << true;
    }
    void noticeSelonMessCfg()
    {
        QFETCH(bool, fichier);
        QFETCH(QByteArray, contenu);
        QFETCH(bool, affichee);
        BancScore banc;
        if (fichier) banc.ecris(QStringLiteral("Mess.cfg"), contenu);
        FrmScore& f = banc.ouvre();
        f.close();
        // notice() stays null when the window closes without showing one, so it is tested before
        // each use.
        QCOMPARE(f.notice() != nullptr, affichee);
        if (affichee) {
            QVERIFY(f.notice()->isVisible());
            QVERIFY(!f.notice()->ChkM->isChecked());
            QCOMPARE(f.notice()->ChkM->text(), QStringLiteral("  Ne plus afficher"));
            // Being the default button is what lets Enter close the notice, as entreeFermeLaNotice
            // checks.
            QVERIFY(f.notice()->CmdFerme->Default());
        }
        // The clipboard gets the report whether or not the notice shows.
        QCOMPARE(banc.platform.clipboardHistory().size(), 1);
    }

    void fermerEcritMessCfg_data()
    {
        // Each click flips the box, so two clicks must write the same bytes as none.
        QTest::addColumn<int>("clics");
        QTest::addColumn<QByteArray>("octets");
        QTest::newRow("sans cocher") << 0 << QByteArray("0\r\n");
        QTest::newRow("coché") << 1 << QByteArray("1\r\n");
        QTest::newRow("coché puis décoché") << 2 << QByteArray("0\r\n");
    }
    void fermerEcritMessCfg()
    {
        QFETCH(int, clics);
        QFETCH(QByteArray, octets);
        BancScore banc;
        FrmScore& f = banc.ouvre();
        f.close();
        // A QPointer turns null when the notice is deleted, which lets the test wait for that; a
        // plain pointer would be left dangling.
        QPointer<FrmMessage> notice = f.notice();
        QVERIFY(notice);
        for (int i = 0; i < clics; ++i) notice->ChkM->click();
        QVERIFY(!banc.existe(QStringLiteral("Mess.cfg")));  // nothing written before "Fermer"
        notice->CmdFerme->AccessKeyPressed();
        // The file is read straight after the press, so it must be written before that call
        // returns. The deletion may come later, which is why the next check keeps running the
        // event loop.
        QCOMPARE(banc.lis(QStringLiteral("Mess.cfg")), octets);
        QTRY_VERIFY(notice.isNull());  // closed and deleted
        QVERIFY(banc.platform.messages().empty());

        // The next run follows the file.
        FrmScore& suivante = banc.ouvre();
        // ouvre() has replaced the bench's window and destroyed the first one, so f must no longer
        // be used here.
        suivante.close();
        // A file holding 0 brings the notice back; one holding 1 suppresses it.
        QCOMPARE(suivante.notice() != nullptr, octets == "0\r\n");
    }

    void entreeFermeLaNotice()
    {
        BancScore banc;
        FrmScore& f = banc.ouvre();
        f.close();
        QPointer<FrmMessage> notice = f.notice();
        notice->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(notice));
        // The key goes to the notice itself, not to its button, so the default button has to pick
        // it up. The box was never ticked, hence the 0 written.
        QTest::keyClick(notice, Qt::Key_Return);
        QCOMPARE(banc.lis(QStringLiteral("Mess.cfg")), QByteArray("0\r\n"));
        QTRY_VERIFY(notice.isNull());
    }

    void messCfgNonEcritDitPourquoi()
    {
        BancScore banc;
        FrmScore& f = banc.ouvre();
        f.close();
        QPointer<FrmMessage> notice = f.notice();
        // A folder in the way: the file cannot be replaced.
        QVERIFY(QDir(banc.dossier.path()).mkdir(QStringLiteral("Mess.cfg")));
        // By now the folder named Mess.cfg is in place. It is made only once the notice is up, so
        // that it hinders the writing and not the decision to show the notice.
        notice->ChkM->click();
        notice->CmdFerme->AccessKeyPressed();
        // The count is checked first because the next lines read messages()[0].
        QCOMPARE(banc.platform.messages().size(), std::size_t(1));
        // Only the start of the message is fixed, leaving the rest of its wording free.
        QVERIFY(banc.platform.messages()[0].prompt.startsWith(
            QStringLiteral("Le choix « Ne plus afficher » n'a pas pu être enregistré")));
        QCOMPARE(banc.platform.messages()[0].icon, MessageIcon::Warning);
        // A failed save still lets the notice close.
        QTRY_VERIFY(notice.isNull());
    }

    // Closing an already closed window must neither make another notice nor put the report on the
    // clipboard again.
    void uneSeuleFermeture()
    {
        BancScore banc;
        FrmScore& f = banc.ouvre();
        f.close();
        FrmMessage* premiere = f.notice();
        f.close();
        QCOMPARE(f.notice(), premiere);
        QCOMPARE(banc.platform.clipboardHistory().size(), 1);
    }
};

// Supplies main() with the QApplication that widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFrmScore)
#include "frmscore_test.moc"
