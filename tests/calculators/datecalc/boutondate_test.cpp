// The dates of the window are drawn by hand: the same box, border, colours
// and bold centred text as a push button under the equivalent style sheet,
// in each state, and redrawn when the colours change.

#include "calculators/datecalc/boutondate.h"

#include <QPainter>
#include <QTest>

#include <memory>

namespace {

// %1 is the background and %2 the ink. The border goes from 1 to 2 pixels with the focus, which is
// why both states are compared.
const QString kFeuille = QStringLiteral(
    "QPushButton { border: 1px solid #202020; font-weight: bold; padding: 0;"
    " background-color: %1; color: %2; }"
    "QPushButton:focus { border: 2px solid #ffd700; }");

// grab() renders the widget even if it was never shown. The common RGB32 format makes two images
// comparable pixel by pixel.
QImage image(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels whose channels differ by more than one level.
int ecarts(const QImage& a, const QImage& b)
{
    // Images of different sizes cannot be compared, so all the pixels of a count as different: 96
    // x 25 gives 2400.
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // A pixel counts once however many channels differ. 200 against 201 is accepted, 200
            // against 202 is not.
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1 ||
                std::abs(qBlue(p) - qBlue(q)) > 1)
                ++n;
        }
    return n;
}

}  // namespace

// QTest runs each private slot as a test; the one ending in _data supplies the rows of its
// namesake.
class BoutonDateTest : public QObject {
    Q_OBJECT

private slots:
    void commeLaFeuilleDeStyle_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QColor>("fond");
        QTest::addColumn<bool>("focus");
        const QColor gris(240, 240, 240), blanc(Qt::white);
        QTest::newRow("au repos") << QStringLiteral("Départ") << gris << false;
        QTest::newRow("une date") << QStringLiteral("15/01/2024") << blanc << false;
        QTest::newRow("avec le focus") << QStringLiteral("Arrivée") << gris << true;
        QTest::newRow("une date, avec le focus") << QStringLiteral("01/02/2013") << blanc << true;
    }

    // Puts a styled QPushButton and a BoutonDate of the same size and text in one window, then
    // counts the pixels that differ.
    void commeLaFeuilleDeStyle()
    {
        QFETCH(QString, texte);
        QFETCH(QColor, fond);
        QFETCH(bool, focus);
        const QColor encre(Qt::black);
        QWidget fenetre;
        fenetre.resize(300, 80);
        auto* modele = new QPushButton(texte, &fenetre);
        // name() writes the colour as the style sheet expects it: 240, 240, 240 becomes "#f0f0f0".
        modele->setStyleSheet(kFeuille.arg(fond.name(), encre.name()));
        auto* bouton = new tess::datecalc::BoutonDate(texte, &fenetre);
        bouton->setCouleurs(fond, encre);
        modele->resize(96, 25);
        bouton->resize(96, 25);
        bouton->move(0, 40);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QImage attendue, obtenue;
        // Only one widget holds the focus at a time, so the model is captured with it before it
        // passes to the button under test.
        if (focus) {
            fenetre.activateWindow();
            modele->setFocus();
            QTRY_VERIFY(modele->hasFocus());
            attendue = image(*modele);
            bouton->setFocus();
            QTRY_VERIFY(bouton->hasFocus());
        } else {
            // A third button takes the focus, so that neither of the two compared has it.
            auto* ailleurs = new QPushButton(QStringLiteral("ailleurs"), &fenetre);
            ailleurs->move(150, 0);
            ailleurs->show();
            ailleurs->setFocus();
            QTRY_VERIFY(!modele->hasFocus());
            attendue = image(*modele);
        }
        // Taken after both branches: the button has the focus in the first and not in the second.
        obtenue = image(*bouton);
        // Setting this variable keeps both images on disk, to look at when the comparison fails.
        if (qEnvironmentVariableIsSet("BOUTON_DATE_IMAGES")) {
            attendue.save(QStringLiteral("/tmp/bd_attendue.png"));
            obtenue.save(QStringLiteral("/tmp/bd_obtenue.png"));
        }
        QCOMPARE(ecarts(obtenue, attendue), 0);
    }

    // The widget is never shown here; grab() draws it with its current colours each time.
    void nouvellesCouleursRedessinees()
    {
        tess::datecalc::BoutonDate bouton(QStringLiteral("Date"), nullptr);
        bouton.resize(96, 25);
        bouton.setCouleurs(QColor(240, 240, 240), Qt::black);
        // Point (4, 4) lies inside the border and clear of the centred text, so it shows the plain
        // background.
        QCOMPARE(image(bouton).pixelColor(4, 4), QColor(240, 240, 240));
        bouton.setCouleurs(Qt::white, Qt::black);
        QCOMPARE(image(bouton).pixelColor(4, 4), QColor(Qt::white));
        // The colour must also be in the palette's Window role, where other code can read it back.
        QCOMPARE(bouton.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(bouton.font().bold());
    }
};

QTEST_MAIN(BoutonDateTest)
#include "boutondate_test.moc"
