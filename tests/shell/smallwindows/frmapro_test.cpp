// The about box: version, gradient, animated picture, the credit line that
// scrolls in a loop and starts again from the right edge, sound 17 on OK.

#include "shell/smallwindows/frmapro.h"

#include "lumenkit/lumenbutton.h"
#include "platform/scriptedplatform.h"

#include <QLabel>
#include <QMovie>
#include <QTest>

using tess::ScriptedPlatform;
using tess::SoundId;

// Checks the about box from its first state to its closing, with a scripted platform that records
// sounds and plays the user in modal dialogs. The scrolling tests call the timer's handler
// themselves, so the credit's position follows from the number of calls and not from the clock.
// Both tests that run the box modally close it through the shared click helper, queued as the
// dialog's answer before runModal.
class FrmAproTest : public QObject {
    Q_OBJECT

private slots:
    void versionEtTextes();
    void degradeDuNoirAuBleu();
    void imageAnimeeLueEtDemarreeALAffichage();
    void creditDefileEtRepartDuBordDroit();
    void okJoueLeSonSelonOption_data();
    void okJoueLeSonSelonOption();
    void deuxiemeOuvertureRepartDuBordDroit();

private:
    // Emits the button's signal directly, without a mouse event. The button is found by its object
    // name, so renaming Command1 would leave a null pointer here.
    static void okClique(FrmApro& a) { emit a.findChild<LumenButton*>("Command1")->Click(); }
};

void FrmAproTest::versionEtTextes()
{
    ScriptedPlatform platform;
    FrmApro apropos(platform, false, {3, 1, 4});
    QCOMPARE(apropos.findChild<QLabel*>("LblVersion")->text(), QStringLiteral("Version 3.1.4"));
    QCOMPARE(apropos.findChild<QLabel*>("lblAPro1")->text(), QStringLiteral("  Orvane"));
    QCOMPARE(apropos.findChild<QLabel*>("LblAPro3")->text(), QStringLiteral(" Tessaline pour le Médecin Généraliste"));
    QVERIFY(apropos.creditLine()->text().contains(QStringLiteral("Tessaline")));
    // Whole divisions: the box must measure 305 by 163 pixels.
    QCOMPARE(apropos.size(), QSize(4575 / 15, 2445 / 15));
    QVERIFY(!apropos.Timer1().isActive());  // the caller starts it
    QCOMPARE(apropos.Timer1().interval(), 30);
}

void FrmAproTest::degradeDuNoirAuBleu()
{
    ScriptedPlatform platform;
    FrmApro apropos(platform, false, {1, 0, 0});
    // grab() renders the box without showing it. The samples are taken two pixels from the left,
    // one row inside the top and bottom edges; blue has a small tolerance because those rows are
    // not quite the ends of the gradient.
    const QImage image = apropos.grab().toImage();
    const QColor haut = image.pixelColor(2, 1);
    const QColor bas = image.pixelColor(2, image.height() - 2);
    QCOMPARE(haut.red(), 0);
    QCOMPARE(haut.green(), 0);
    QVERIFY2(haut.blue() < 8, qPrintable(haut.name()));
    QCOMPARE(bas.red(), 0);
    QVERIFY2(bas.blue() > 245, qPrintable(bas.name()));
}

void FrmAproTest::imageAnimeeLueEtDemarreeALAffichage()
{
    ScriptedPlatform platform;
    FrmApro apropos(platform, false, {1, 0, 0});
    QVERIFY(apropos.movie()->isValid());
    QVERIFY(apropos.movie()->frameCount() > 1);
    QCOMPARE(apropos.movie()->state(), QMovie::NotRunning);
    apropos.show();
    QCOMPARE(apropos.movie()->state(), QMovie::Running);
    // Closing must stop the picture as well, here by reject() and not by the OK button.
    apropos.reject();
    QCOMPARE(apropos.movie()->state(), QMovie::NotRunning);
}

void FrmAproTest::creditDefileEtRepartDuBordDroit()
{
    ScriptedPlatform platform;
    FrmApro apropos(platform, false, {1, 0, 0});
    QLabel* credit = apropos.creditLine();
    const int bord = apropos.stripWidth();
    // The strip is 141 pixels wide, and the credit starts just outside it, with its left edge at x
    // = 141.
    QCOMPARE(bord, 2115 / 15);
    QCOMPARE(credit->x(), bord);
    apropos.Timer1_Timer();
    QCOMPARE(credit->x(), bord - 2);
    // Until its left edge is further left than minus its width...
    const int largeur = credit->width();
    QVERIFY(largeur > bord);
    // Starts at 1 for the step already made above.
    int pas = 1;
    // Stops when one more step would pass minus the width. With a width of 300, x goes from 141
    // down to -299 in 220 steps; the next would give -301, so the handler puts the credit back at
    // 141.
    while (credit->x() - 2 >= -largeur) {
        apropos.Timer1_Timer();
        ++pas;
    }
    QCOMPARE(credit->x(), bord - 2 * pas);
    QVERIFY(credit->x() >= -largeur);
    // ... then back at the right edge.
    apropos.Timer1_Timer();
    QCOMPARE(credit->x(), bord);
}

void FrmAproTest::okJoueLeSonSelonOption_data()
{
    QTest::addColumn<bool>("son");
    QTest::newRow("son activé") << true;
    QTest::newRow("son désactivé") << false;
}

void FrmAproTest::okJoueLeSonSelonOption()
{
    QFETCH(bool, son);
    ScriptedPlatform platform;
    FrmApro apropos(platform, son, {1, 0, 0});
    apropos.Timer1().start();
    // Runs inside runModal, so it must be queued first. The cast holds because the dialog shown is
    // the FrmApro built above.
    platform.queueDialogAnswer([](QDialog& d) {
        okClique(static_cast<FrmApro&>(d));
        return d.result();
    });
    QCOMPARE(platform.runModal(apropos), int(QDialog::Accepted));
    QVERIFY(!apropos.Timer1().isActive());
    // Comparing the whole list also catches a sound played twice, or one played with the option
    // off.
    const std::vector<SoundId> attendu = son ? std::vector<SoundId>{SoundId::Farewell} : std::vector<SoundId>{};
    QCOMPARE(platform.soundsPlayed(), attendu);
}

void FrmAproTest::deuxiemeOuvertureRepartDuBordDroit()
{
    ScriptedPlatform platform;
    for (int ouverture = 0; ouverture < 2; ++ouverture) {
        FrmApro apropos(platform, false, {1, 0, 0});
        apropos.Timer1().start();
        QCOMPARE(apropos.creditLine()->x(), apropos.stripWidth());
        platform.queueDialogAnswer([](QDialog& d) {
            auto& a = static_cast<FrmApro&>(d);
            // 25 steps of 2 pixels take the credit from 141 to 91, so finding it back at the edge
            // afterwards proves that OK moved it.
            for (int i = 0; i < 25; ++i) a.Timer1_Timer();
            okClique(a);
            return d.result();
        });
        platform.runModal(apropos);
        // OK puts the credit back at the right edge.
        QCOMPARE(apropos.creditLine()->x(), apropos.stripWidth());
    }
}

QTEST_MAIN(FrmAproTest)
#include "frmapro_test.moc"
