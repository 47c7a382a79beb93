// The negatoscope: white over the whole screen, closed by any key or click.

#include "shell/smallwindows/frmnegato.h"

#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTest>

// Opens the white window for real, checks what it covers, then closes it by code, by key or by
// mouse. The tests create it with new and do not delete it: a QPointer that turns null shows that
// the window frees itself once closed.
class FrmNegatoTest : public QObject {
    Q_OBJECT

private slots:
    void couvreLEcranEnBlanc();
    void seFermePar_data();
    void seFermePar();
};

void FrmNegatoTest::couvreLEcranEnBlanc()
{
    QScreen* ecran = QGuiApplication::primaryScreen();
    auto* negato = new FrmNegato(ecran);
    QPointer<FrmNegato> garde(negato);
    negato->show();
    QVERIFY(QTest::qWaitForWindowExposed(negato));
    QCOMPARE(negato->geometry(), ecran->geometry());
    // Corner, centre and opposite corner: a border or a strip left unpainted at either end would
    // show.
    const QImage image = negato->grab().toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::white));
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::white));
    negato->close();
    // Waits with the event loop running, since the deletion may come after close() has returned.
    QTRY_VERIFY(garde.isNull());
}

void FrmNegatoTest::seFermePar_data()
{
    QTest::addColumn<int>("touche");  // 0: a mouse button instead
    QTest::addColumn<int>("bouton");
    QTest::newRow("Echap") << int(Qt::Key_Escape) << 0;
    QTest::newRow("une lettre") << int(Qt::Key_A) << 0;
    QTest::newRow("Entrée") << int(Qt::Key_Return) << 0;
    // A modifier key pressed alone must close the window too.
    QTest::newRow("Maj seule") << int(Qt::Key_Shift) << 0;
    QTest::newRow("clic gauche") << 0 << int(Qt::LeftButton);
    QTest::newRow("clic droit") << 0 << int(Qt::RightButton);
}

void FrmNegatoTest::seFermePar()
{
    QFETCH(int, touche);
    QFETCH(int, bouton);
    QPointer<FrmNegato> negato = new FrmNegato;
    negato->show();
    QVERIFY(QTest::qWaitForWindowExposed(negato));
    // Key code 0 selects the mouse rows.
    if (touche)
        QTest::keyClick(negato, Qt::Key(touche));
    else
        QTest::mouseClick(negato, Qt::MouseButton(bouton), {}, QPoint(40, 40));
    QTRY_VERIFY(negato.isNull());
}

QTEST_MAIN(FrmNegatoTest)
#include "frmnegato_test.moc"
