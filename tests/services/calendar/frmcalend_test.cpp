// The month calendar in both modes, driven headless with the scripted
// platform: the month buttons, today, the caption, the date picked.

#include "services/calendar/frmcalend.h"

#include "lumenkit/lumenbutton.h"
#include "platform/scriptedplatform.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QTest>

using tess::ScriptedPlatform;

// Drives one calendar window through its child widgets, found by object name, while a
// ScriptedPlatform supplies a fixed current date. Before each test, init builds a new window whose
// today is 31 January 2025, and the window starts in desktop mode. The picker tests switch it with
// preparePicker before showing it. Results are read back from the calendar's selection, the window
// title and tag(), which holds the picked date as dd/MM/yyyy text.
class FrmCalendTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ouvertureSurAujourdhui();
    void moisVoisins_data();
    void moisVoisins();
    void aujourdhuiRevientALaDate();
    void legendeSuitLaDateChoisie();
    void doubleClicEnModeBureauNeFaitQueNoter();
    void selecteurRendLaDateEtSeCache();
    void selecteurParLeClavier();
    void selecteurChangeDeMoisSansTitre();
    void selecteurSansBoutonsNiTitre();
    void reduireFermeLeCalendrier();
    void boutonsAccessibles();

private:
    QCalendarWidget* calendrier() const { return m_fenetre->findChild<QCalendarWidget*>("Calendar"); }
    // The name must match the object name exactly, case included: findChild gives null otherwise,
    // and clique dereferences the result.
    LumenButton* bouton(const char* nom) const { return m_fenetre->findChild<LumenButton*>(QLatin1String(nom)); }
    // Emits the button's signal directly instead of sending mouse events, so it also works while
    // the window has never been shown.
    void clique(const char* nom) { emit bouton(nom)->Click(); }

    std::unique_ptr<ScriptedPlatform> m_platform;
    // A QPointer turns null when the window deletes itself, so the delete in cleanup then does
    // nothing instead of freeing it twice.
    QPointer<FrmCalend> m_fenetre;
};

void FrmCalendTest::init()
{
    m_platform = std::make_unique<ScriptedPlatform>();
    // The date must be set before the window is built, because the window selects today as it
    // opens.
    m_platform->setToday(QDate(2025, 1, 31));
    m_fenetre = new FrmCalend(*m_platform);
}

void FrmCalendTest::cleanup()
{
    // The window was built on a reference to the platform, so it goes first.
    delete m_fenetre.data();
    m_platform.reset();
}

void FrmCalendTest::ouvertureSurAujourdhui()
{
    QCOMPARE(calendrier()->selectedDate(), QDate(2025, 1, 31));
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("  CALENDRIER : 31/01/2025"));
    QVERIFY(!m_fenetre->isPickerMode());
    QVERIFY(calendrier()->isNavigationBarVisible());
    // French weeks: Monday first, whatever the system's locale says.
    QCOMPARE(calendrier()->firstDayOfWeek(), Qt::Monday);
}

void FrmCalendTest::moisVoisins_data()
{
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<QByteArray>("boutonClique");
    QTest::addColumn<int>("clics");
    QTest::addColumn<QDate>("attendue");
    // 31 January then ">": February has no 31st, day 1 is selected.
    QTest::newRow("31 janvier puis >") << QDate(2025, 1, 31) << QByteArray("CmdAp") << 1 << QDate(2025, 2, 1);
    // Moving a month selects day 1 even where the old day exists in the new month: 10 January with
    // "<" gives 1 December, not 10 December.
    QTest::newRow("31 mars puis <") << QDate(2025, 3, 31) << QByteArray("cmdAv") << 1 << QDate(2025, 2, 1);
    QTest::newRow("décembre puis > change d'année") << QDate(2024, 12, 15) << QByteArray("CmdAp") << 1
                                                    << QDate(2025, 1, 1);
    QTest::newRow("janvier puis < change d'année") << QDate(2025, 1, 10) << QByteArray("cmdAv") << 1
                                                   << QDate(2024, 12, 1);
    // Three clicks from 29 February 2024 pass through 1 March and 1 April to 1 May.
    QTest::newRow("29 février puis > > >") << QDate(2024, 2, 29) << QByteArray("CmdAp") << 3 << QDate(2024, 5, 1);
}

void FrmCalendTest::moisVoisins()
{
    QFETCH(QDate, aujourdhui);
    QFETCH(QByteArray, boutonClique);
    QFETCH(int, clics);
    QFETCH(QDate, attendue);
    m_platform->setToday(aujourdhui);
    // The window from init has already opened on 31 January 2025, so it is replaced by one that
    // opens on this row's date.
    delete m_fenetre.data();
    m_fenetre = new FrmCalend(*m_platform);

    for (int i = 0; i < clics; ++i) clique(boutonClique.constData());
    QCOMPARE(calendrier()->selectedDate(), attendue);
    // QCalendarWidget keeps the page shown apart from the selected date, so both are checked.
    QCOMPARE(calendrier()->yearShown(), attendue.year());
    QCOMPARE(calendrier()->monthShown(), attendue.month());
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("  CALENDRIER : ") + attendue.toString("dd/MM/yyyy"));
}

void FrmCalendTest::aujourdhuiRevientALaDate()
{
    clique("CmdAp");
    clique("CmdAp");
    // The two clicks led to 1 March 2025. Going back must restore the day too, 31 January and not
    // 1 January.
    clique("CmdAuj");
    QCOMPARE(calendrier()->selectedDate(), QDate(2025, 1, 31));
    QCOMPARE(calendrier()->monthShown(), 1);
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("  CALENDRIER : 31/01/2025"));
}

void FrmCalendTest::legendeSuitLaDateChoisie()
{
    // No button is involved: the title has to follow the selection itself, whatever changed it.
    calendrier()->setSelectedDate(QDate(2025, 1, 7));
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("  CALENDRIER : 07/01/2025"));
}

void FrmCalendTest::doubleClicEnModeBureauNeFaitQueNoter()
{
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
    // QCalendarWidget emits activated on a double click or Enter. The window is shown first, since
    // the visibility check below would otherwise prove nothing about it staying open.
    emit calendrier()->activated(QDate(2025, 1, 20));
    QCOMPARE(m_fenetre->tag(), QStringLiteral("20/01/2025"));
    QVERIFY(m_fenetre->isVisible());
}

void FrmCalendTest::selecteurRendLaDateEtSeCache()
{
    m_fenetre->preparePicker(QStringLiteral("Date de début de traitement"), QColor(0xFE, 0xFC, 0xDA), 4200);
    QVERIFY(m_fenetre->isPickerMode());
    bool visibleAvant = false;
    // The answer is queued before runModal, which uses it while the dialog is up. The lambda
    // captures visibleAvant by reference, so that variable has to outlive the modal run.
    m_platform->queueDialogAnswer([&](QDialog& d) {
        visibleAvant = d.isVisible();
        auto* cal = d.findChild<QCalendarWidget*>("Calendar");
        cal->setSelectedDate(QDate(2024, 12, 2));
        emit cal->activated(QDate(2024, 12, 2));  // double click on the day
        // The window hid itself: the caller's wait is over.
        return d.isVisible() ? -1 : d.result();
    });
    // The lambda gives -1 if the window is still visible, which is neither Accepted (1) nor
    // Rejected (0), so a picker that fails to hide cannot pass the comparison below.
    const int resultat = m_platform->runModal(*m_fenetre);
    QVERIFY(visibleAvant);
    QCOMPARE(resultat, int(QDialog::Accepted));
    QVERIFY(!m_fenetre->isVisible());
    QCOMPARE(m_fenetre->tag(), QStringLiteral("02/12/2024"));
    // The caption the caller gave stays.
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("Date de début de traitement"));
}

void FrmCalendTest::selecteurParLeClavier()
{
    m_fenetre->preparePicker(QStringLiteral("Date de début de traitement"), Qt::yellow, 4200);
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
    // The keys go to the view inside QCalendarWidget, the child that handles day navigation, not
    // to the calendar itself.
    auto* vue = calendrier()->findChild<QAbstractItemView*>();
    QVERIFY(vue);
    vue->setFocus();
    QTest::keyClick(vue, Qt::Key_Left);   // 30 January
    QTest::keyClick(vue, Qt::Key_Return);
    QCOMPARE(m_fenetre->tag(), QStringLiteral("30/01/2025"));
    QVERIFY(!m_fenetre->isVisible());
}

// Without its title line the picker still changes month: Page Up / Page
// Down, or a click on a greyed day of the month before or after.
void FrmCalendTest::selecteurChangeDeMoisSansTitre()
{
    m_fenetre->preparePicker(QStringLiteral("Date de début de traitement"), Qt::yellow, 4200);
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
    auto* vue = calendrier()->findChild<QAbstractItemView*>();
    vue->setFocus();
    // Page Up keeps the day where the month has it: 31 January 2025 becomes 31 December 2024. The
    // month buttons would select day 1 instead.
    QTest::keyClick(vue, Qt::Key_PageUp);
    QCOMPARE(calendrier()->monthShown(), 12);
    QCOMPARE(calendrier()->yearShown(), 2024);
    QTest::keyClick(vue, Qt::Key_Return);
    QCOMPARE(m_fenetre->tag(), QStringLiteral("31/12/2024"));
}

void FrmCalendTest::selecteurSansBoutonsNiTitre()
{
    m_fenetre->preparePicker(QStringLiteral("Date de début de traitement"), Qt::yellow, 4200);
    // A child of a window never shown counts as not visible, so without this call the checks below
    // would pass whatever preparePicker did.
    m_fenetre->show();
    QVERIFY(!calendrier()->isNavigationBarVisible());
    for (const char* nom : {"cmdAv", "CmdAuj", "CmdAp", "CmdReduit"}) QVERIFY2(!bouton(nom)->isVisible(), nom);
    // The height given to preparePicker is divided by 15 to get pixels: 4200 / 15 = 280. The
    // window has the same height as the calendar, so no strip is left for the buttons.
    QCOMPARE(calendrier()->height(), 4200 / 15);
    QCOMPARE(m_fenetre->height(), 4200 / 15);
}

void FrmCalendTest::reduireFermeLeCalendrier()
{
    // With this attribute closing also deletes the window, and the null QPointer is the proof.
    m_fenetre->setAttribute(Qt::WA_DeleteOnClose);
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
    clique("CmdReduit");
    // Qt deletes a window closed this way later, from the event loop. QTRY_VERIFY keeps that loop
    // running until the pointer is null or its time runs out.
    QTRY_VERIFY(m_fenetre.isNull());
}

void FrmCalendTest::boutonsAccessibles()
{
    QCOMPARE(bouton("cmdAv")->toolTip(), QStringLiteral("Mois précédent"));
    QCOMPARE(bouton("CmdAp")->toolTip(), QStringLiteral("Mois suivant"));
    for (const char* nom : {"cmdAv", "CmdAuj", "CmdAp", "CmdReduit"})
        QVERIFY2(!bouton(nom)->accessibleName().isEmpty(), nom);
}

QTEST_MAIN(FrmCalendTest)
#include "frmcalend_test.moc"
