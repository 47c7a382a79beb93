// Page 1: the ticks and the LDL entry rewrite the advice; a wrong entry
// says "Erreur de saisie !" and leaves the advice as it was.
#include "bancscore.h"

#include "lumenkit/lumenbutton.h"
#include "score/window/pageldl.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTest>

using namespace tess;
using namespace tess::score;
using namespace tess::score::test;

// Exercises page 1 by clicking the boxes of Chk and by pressing CmdTaux, which asks for the LDL
// rate in an input box. banc.platform gives that box the answer queued beforehand and records
// prompts, messages, help and opened documents, so nothing waits for a user. The outcome is read
// in LblTaux, the rate kept, and in Txt, the advice, which can also be edited by hand. Tests on
// scroll bars or focus first wait for the window to be exposed or active, since layout and focus
// are not settled before that.
class TestPageLdl : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void casesEtLibelles()
    {
        BancScore banc;
        PageLdl& p = *banc.ouvre().pageLdl();
        // The order matters as much as the words: the other tests pick their boxes by index, such
        // as Chk[1] for the age and Chk[7] for a high HDL.
        const QStringList libelles{QStringLiteral("ATCD personnels  (ou patient à haut risque CV)"),
                                   QStringLiteral("Age (homme > 50  ; femme > 60  ou ménopausée)"),
                                   QStringLiteral("ATCT familiaux de maladie coronaire précoce"),
                                   QStringLiteral("Tabagisme actuel   (ou inférieur à 3 ans)"),
                                   QStringLiteral("Diabète (glycémie > 1,26 g/l)"),
                                   QStringLiteral("HTA permanente (> 14/9 ou traitée)"),
                                   QStringLiteral("HDL-C < 0,40 g/l"),
                                   QStringLiteral("HDL-C > 0,60 g/l")};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(p.Chk[static_cast<std::size_t>(i)]->text(), libelles[i]);
            QVERIFY(!p.Chk[static_cast<std::size_t>(i)]->isChecked());
        }
        QCOMPARE(p.CmdTaux->Caption(), QStringLiteral("Taux de LDL-C"));
    }

    // reponse tells two empty outcomes apart: an optional holding an empty string is a box
    // accepted with nothing in it, an optional without a value is a cancelled box. Neither counts
    // as an error, and both leave the last line at avant, the advice given when no rate is known.
    void saisieDuTaux_data()
    {
        QTest::addColumn<std::optional<QString>>("reponse");
        QTest::addColumn<QString>("taux");
        QTest::addColumn<QString>("derniereLigne");
        QTest::addColumn<bool>("erreur");
        const QString avant = QStringLiteral("Instauration traitement médicamenteux si LDL-C > 1,60 g/l");
        // The limit itself does not call for treatment: 1,60 is not above 1,60, so the current
        // measures go on, while 1,61 in the next row crosses it. The point typed here comes back
        // as a comma in the label.
        QTest::newRow("1.60 au seuil") << std::optional<QString>(QStringLiteral("1.60")) << QStringLiteral("1,60")
                                       << QStringLiteral(" Poursuivre mesures en cours puisque LDL-C < 1,60 g/l.")
                                       << false;
        QTest::newRow("1,61 au-dessus") << std::optional<QString>(QStringLiteral("1,61")) << QStringLiteral("1,61")
                                        << QStringLiteral("après échec d'un traitement diététique de 3 mois.")
                                        << false;
        QTest::newRow("lettres") << std::optional<QString>(QStringLiteral("abc")) << QString() << avant << true;
        // A point is not refused as such, since "1.60" passes above; it is refused at this place.
        QTest::newRow("point ailleurs") << std::optional<QString>(QStringLiteral("16.0")) << QString() << avant
                                        << true;
        QTest::newRow("réponse vide") << std::optional<QString>(QString()) << QString() << avant << false;
        QTest::newRow("annulé") << std::optional<QString>() << QString() << avant << false;
    }
    void saisieDuTaux()
    {
        QFETCH(std::optional<QString>, reponse);
        QFETCH(QString, taux);
        QFETCH(QString, derniereLigne);
        QFETCH(bool, erreur);
        BancScore banc;
        PageLdl& p = *banc.ouvre().pageLdl();
        // These ticks set the case for which the rows' last lines hold, so they come before the
        // rate is asked for.
        p.Chk[1]->click();
        p.Chk[3]->click();  // two factors
        // The answer has to be in the queue before the button is pressed, because the results are
        // read as soon as AccessKeyPressed returns.
        banc.platform.queueInputAnswer(reponse);
        p.CmdTaux->AccessKeyPressed();

        QCOMPARE(banc.platform.inputs().size(), std::size_t(1));
        QCOMPARE(banc.platform.inputs()[0].prompt, QStringLiteral("Taux de LDL-C en unités classiques :"));
        QCOMPARE(banc.platform.inputs()[0].title, QStringLiteral("LDL-C"));
        QCOMPARE(banc.platform.inputs()[0].defaultText, QString());
        QCOMPARE(p.LblTaux->text(), taux);
        // Only the last line is compared: it is the one that changes with the rate in these rows.
        QCOMPARE(p.Txt->toPlainText().split(QLatin1Char('\n')).last(), derniereLigne);
        QCOMPARE(banc.platform.messages().size(), std::size_t(erreur ? 1 : 0));
        if (erreur) {
            QCOMPARE(banc.platform.messages()[0].prompt, QStringLiteral("Erreur de saisie !"));
            QCOMPARE(banc.platform.messages()[0].icon, MessageIcon::Information);
            QCOMPARE(banc.platform.messages()[0].buttons, MessageButtons::Ok);
        }
    }

    void erreurDeSaisieNeRecalculePasLeConseil()
    {
        BancScore banc;
        PageLdl& p = *banc.ouvre().pageLdl();
        banc.platform.queueInputAnswer(QStringLiteral("1,90"));
        p.CmdTaux->AccessKeyPressed();
        const QString conseil = p.Txt->toPlainText();
        // Makes sure the rate is in the advice, otherwise finding the text unchanged after the
        // wrong entry would say nothing about it.
        QVERIFY(conseil.contains(QStringLiteral("LDL-C = 1,90 g/l")));

        banc.platform.queueInputAnswer(QStringLiteral("beaucoup"));
        p.CmdTaux->AccessKeyPressed();
        // The label is emptied although the advice still quotes 1,90: the two disagree until the
        // next recalculation.
        QCOMPARE(p.LblTaux->text(), QString());
        QCOMPARE(p.Txt->toPlainText(), conseil);  // kept until the next tick or entry

        // The tick rebuilds the advice from the rate now held, which is none, so the old 1,90 goes
        // away.
        p.Chk[7]->click();
        QVERIFY(!p.Txt->toPlainText().contains(QStringLiteral("LDL-C = ")));
    }

    // The advice shown at opening is in the same state as one rewritten by
    // a tick: cursor at its start, nothing to undo, not modified, shown
    // from its top.
    void conseilDeDepartCommeUnConseilRecalcule()
    {
        BancScore banc;
        FrmScore& f = banc.ouvre();
        // The scroll bar's range comes from the laid-out text, so both snapshots are taken once
        // the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        PageLdl& p = *f.pageLdl();
        // Turning the six properties into strings lets one QCOMPARE check them together and show
        // which one differs.
        const auto etat = [&p] {
            return QStringList{p.Txt->toPlainText(),
                               QString::number(p.Txt->textCursor().position()),
                               QString::number(p.Txt->document()->isUndoAvailable()),
                               QString::number(p.Txt->document()->isModified()),
                               QString::number(p.Txt->verticalScrollBar()->value()),
                               QString::number(p.Txt->verticalScrollBar()->maximum())};
        };
        const QStringList aLOuverture = etat();
        // Ticked then unticked: the boxes are back as they were at opening, but the text has been
        // rewritten twice, which is what the comparison needs.
        p.Chk[0]->click();
        p.Chk[0]->click();
        QCOMPARE(etat(), aLOuverture);

        // Undo at opening does not empty the box.
        p.Txt->setFocus();
        QTest::keyClick(p.Txt, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(etat(), aLOuverture);
    }

    // An advice longer than its box gets a scroll bar, whether the page
    // opened in front or was chosen later; a short one has none.
    void barreDeDefilementSiLeConseilDeborde_data()
    {
        // The value is a tab number counted from 1, as score.ini holds it, whereas setCurrentIndex
        // counts from 0.
        QTest::addColumn<int>("ongletOuvert");
        QTest::newRow("page ouverte devant") << 1;
        QTest::newRow("page choisie ensuite") << 4;
    }
    void barreDeDefilementSiLeConseilDeborde()
    {
        QFETCH(int, ongletOuvert);
        BancScore banc;
        // Written before ouvre(), because the tab in front is decided at opening.
        banc.ecris(QStringLiteral("score.ini"), QByteArray::number(ongletOuvert) + "\r\n");
        FrmScore& f = banc.ouvre();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // With 1 in score.ini this changes nothing; with 4 it is what brings page 1 up for the
        // first time.
        f.Tbs->setCurrentIndex(0);
        PageLdl& p = *f.pageLdl();
        QVERIFY(p.isVisible());
        QVERIFY(!p.Txt->verticalScrollBar()->isVisible());
        p.Txt->setPlainText(QStringLiteral("ligne\n").repeated(40));
        // The bar appears only once the layout has been redone, so QTRY_VERIFY keeps the event
        // loop running until it does or the time is up.
        QTRY_VERIFY(p.Txt->verticalScrollBar()->isVisible());
        p.Chk[2]->click();  // the advice, short, replaces the text
        QTRY_VERIFY(!p.Txt->verticalScrollBar()->isVisible());
    }

    void uneCocheRemplaceLeTexteRetouche()
    {
        BancScore banc;
        PageLdl& p = *banc.ouvre().pageLdl();
        p.Txt->setPlainText(QStringLiteral("retouché"));
        p.Chk[0]->click();
        QCOMPARE(p.Txt->toPlainText().split(QLatin1Char('\n')).first(), QStringLiteral(" Prévention secondaire :"));
    }

    // A box ticked with the mouse hands the focus to the out-of-sight holder
    // (no focus frame left on the page); from the keyboard the focus stays,
    // so that keyboard users keep their place.
    void focusApresUneCoche()
    {
        BancScore banc;
        FrmScore& f = banc.ouvre();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // test cannot start before activation.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        PageLdl& p = *f.pageLdl();

        p.Chk[2]->setFocus();
        QTest::keyClick(p.Chk[2], Qt::Key_Space);
        QVERIFY(p.Chk[2]->isChecked());
        QVERIFY(p.Txt->toPlainText().startsWith(QStringLiteral("Prévention primaire : 1 facteur(s)")));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.Chk[2]));

        // A check box reacts on its mark and label only, and mouseClick aims at the widget's
        // centre by default, which may lie past a short label. The point 8 pixels from the left at
        // mid-height is meant for the mark.
        QTest::mouseClick(p.Chk[4], Qt::LeftButton, {}, QPoint(8, p.Chk[4]->height() / 2));
        QVERIFY(p.Chk[4]->isChecked());
        // Two factors, since the box ticked from the keyboard is still ticked.
        QVERIFY(p.Txt->toPlainText().startsWith(QStringLiteral("Prévention primaire : 2 facteur(s)")));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CmdFocus"));
    }

    void documentEtAide()
    {
        BancScore banc;
        PageLdl& p = *banc.ouvre().pageLdl();
        p.CmdAfssaps->AccessKeyPressed();
        // Comparing the whole list also proves that one document was opened, and no more.
        QCOMPARE(banc.platform.openedDocuments(),
                 QStringList{banc.dossier.filePath(QStringLiteral("afssaps_mars_2005.pdf"))});
        p.CmdInfo->AccessKeyPressed();
        QCOMPARE(banc.platform.helpShown().size(), std::size_t(1));
        QCOMPARE(banc.platform.helpShown()[0].kind, ScriptedPlatform::HelpRecord::WhatsThis);
        QCOMPARE(banc.platform.helpShown()[0].topic, 20);
    }
};

QTEST_MAIN(TestPageLdl)
#include "pageldl_test.moc"
