// The calendar kept ready for the next window: built once a window's
// calendar goes, taken by the next window, and then the same in every way
// as a calendar built in that window.

#include "services/calendar/calendrierenreserve.h"

#include "services/calendar/calendriercasesgardees.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

using tess::CalendrierCasesGardees;
using tess::calendrierEnReserve;
using tess::nouveauCalendrier;

namespace {

const QDate kChoisi(2025, 1, 15);

// A window of its own font, palette and locale, which its calendar takes.
std::unique_ptr<QWidget> fenetre()
{
    auto w = std::make_unique<QWidget>();
    QFont police = w->font();
    police.setPointSize(police.pointSize() + 3);
    w->setFont(police);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 225));
    p.setColor(QPalette::Text, QColor(0, 0, 128));
    w->setPalette(p);
    w->setLocale(QLocale(QLocale::French, QLocale::France));
    w->resize(320, 240);
    return w;
}

void prepare(QCalendarWidget& c)
{
    c.setGeometry(5, 5, 300, 220);
    c.setFirstDayOfWeek(Qt::Monday);
    c.setSelectedDate(kChoisi);
    c.setCurrentPage(2025, 1);
}

void uneFenetreEtSonCalendrierPassent()
{
    auto w = fenetre();
    nouveauCalendrier(w.get());
}

void laisseFaire()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace

class CalendrierEnReserveTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void premiereFenetreConstruitLeSien();
    void calendrierPartiUnAutreEstPret();
    void commeConstruitDansLaFenetre();
    void reserveDetruiteAilleurs();
    void rienNeResteEnFinDeProgramme();
};

// Each case starts with nothing kept.
void CalendrierEnReserveTest::init()
{
    laisseFaire();
    delete nouveauCalendrier(nullptr);
    QVERIFY(!calendrierEnReserve());
}

void CalendrierEnReserveTest::premiereFenetreConstruitLeSien()
{
    auto w = fenetre();
    CalendrierCasesGardees* c = nouveauCalendrier(w.get());
    QCOMPARE(c->parentWidget(), w.get());
    laisseFaire();
    QVERIFY(!calendrierEnReserve());  // nothing built while the window shows its own
}

void CalendrierEnReserveTest::calendrierPartiUnAutreEstPret()
{
    auto w = fenetre();
    QPointer<CalendrierCasesGardees> c = nouveauCalendrier(w.get());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w.reset();
    QVERIFY(!c);
    QVERIFY(!calendrierEnReserve());  // built when the program is idle, not as the window goes
    laisseFaire();

    const CalendrierCasesGardees* pret = calendrierEnReserve();
    QVERIFY(pret);
    QVERIFY(!pret->parentWidget());
    QVERIFY(!pret->isVisible());
    QVERIFY(!pret->testAttribute(Qt::WA_WState_Created));  // nothing of it on the screen

    auto suivante = fenetre();
    CalendrierCasesGardees* pris = nouveauCalendrier(suivante.get());
    QCOMPARE(pris, pret);
    QCOMPARE(pris->parentWidget(), suivante.get());
    QVERIFY(!calendrierEnReserve());
}

void CalendrierEnReserveTest::commeConstruitDansLaFenetre()
{
    uneFenetreEtSonCalendrierPassent();
    laisseFaire();
    QVERIFY(calendrierEnReserve());

    // Side by side in one window, so that both are drawn active or both not.
    auto w = fenetre();
    w->resize(620, 240);
    CalendrierCasesGardees* pris = nouveauCalendrier(w.get());
    auto* construit = new CalendrierCasesGardees(w.get());
    QVERIFY(pris != construit);
    for (QCalendarWidget* c : {static_cast<QCalendarWidget*>(pris), static_cast<QCalendarWidget*>(construit)})
        prepare(*c);
    construit->move(310, 5);
    w->move(200, 200);  // away from the mouse, which would raise a button of one
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));

    QVERIFY(pris->isVisible());
    QCOMPARE(pris->windowFlags(), construit->windowFlags());
    QCOMPARE(pris->font(), construit->font());
    QCOMPARE(pris->palette(), construit->palette());
    QCOMPARE(pris->locale(), construit->locale());
    if (QWidget* focus = w->focusWidget()) focus->clearFocus();  // the first one shown would have it
    QCOMPARE(pris->grab().toImage(), construit->grab().toImage());

    // It answers as the other: a click on a day chooses it.
    auto* vue = pris->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(vue);
    pris->setFocus();
    QTest::keyClick(vue, Qt::Key_Right);
    QCOMPARE(pris->selectedDate(), kChoisi.addDays(1));
}

// A kept calendar deleted by someone else (a window closing every other
// window of the program) leaves nothing dangling.
void CalendrierEnReserveTest::reserveDetruiteAilleurs()
{
    uneFenetreEtSonCalendrierPassent();
    laisseFaire();
    QVERIFY(calendrierEnReserve());
    delete calendrierEnReserve();
    QVERIFY(!calendrierEnReserve());

    auto w = fenetre();
    CalendrierCasesGardees* c = nouveauCalendrier(w.get());
    QVERIFY(c);
    QCOMPARE(c->parentWidget(), w.get());
}

// The kept calendar goes with the program's event loop, as the windows do.
void CalendrierEnReserveTest::rienNeResteEnFinDeProgramme()
{
    uneFenetreEtSonCalendrierPassent();
    laisseFaire();
    const QPointer<const CalendrierCasesGardees> pret = calendrierEnReserve();
    QVERIFY(pret);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    QVERIFY(!pret);
    QVERIFY(!calendrierEnReserve());
}

QTEST_MAIN(CalendrierEnReserveTest)
#include "calendrierenreserve_test.moc"
