// The date window, driven headless with the scripted platform (whose date
// the test sets) and a fake main window.

#include "calculators/datecalc/frmdate.h"
#include "ecranessai.h"
#include "activation.h"
#include "fauxshell.h"
#include "lumenkit/lumenbutton.h"
#include "platform/scriptedplatform.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <tuple>

using tess::ScriptedPlatform;
using tess::calobs::test::FauxShell;

// Drives the real FrmDate through its widgets, found by object name, and reads the results back
// from their texts. The base class supplies the window, the scripted platform and the fake shell,
// which a test adjusts before calling ouvrir().
class FrmDateTest : public QObject, protected tess::calobs::test::BancFenetre<FrmDate> {
    Q_OBJECT

private slots:
    // QTest calls init and cleanup around each test and each data row, so no row sees the window
    // or the records of another.
    void init();
    void cleanup();

    void ouverture();
    void intervalle_data();
    void intervalle();
    void departDeNouveauGardeLArrivee();
    void decalage_data();
    void decalage();
    void moisVoisins_data();
    void moisVoisins();
    void initialiser();
    void fermeture_data();
    void fermeture();
    void lignesALEchelle();
    void clavier();

private:
    // Finds a widget by object name and type. A wrong name or type gives null, and the warning
    // says which one, since callers use the pointer at once.
    template <typename T>
    T* c(const QString& nom) const
    {
        T* w = m_fenetre->findChild<T*>(nom);
        if (!w) qWarning("absent: %s", qPrintable(nom));
        return w;
    }
    QString t(const QString& nom) const
    {
        // Some of the texts sit on push buttons and others on labels. The button is tried first
        // with findChild, because c() would warn for every label.
        if (auto* b = m_fenetre->findChild<QPushButton*>(nom)) return b->text();
        return c<QLabel>(nom)->text();
    }
    // With no position given, QTest clicks the middle of the button.
    void clic(const QString& nom) { QTest::mouseClick(c<QPushButton>(nom), Qt::LeftButton); }
    // Enter on a day of a calendar, as a keyboard user does.
    void choisir(const QString& calendrier, const QDate& jour)
    {
        auto* cal = c<QCalendarWidget>(calendrier);
        // A failed QVERIFY2 leaves only this helper, not the test that called it.
        QVERIFY2(cal->isVisible(), qPrintable(calendrier));
        // Selecting the day is not enough: it is Enter in the calendar's inner view that confirms
        // it, so the focus has to go there first.
        cal->setSelectedDate(jour);
        auto* vue = cal->findChild<QAbstractItemView*>();
        vue->setFocus();
        QTest::keyClick(vue, Qt::Key_Return);
    }
    // isVisible() is true only when the parents are shown too, so this has a meaning only after
    // ouvrir().
    bool visible(const QString& nom) const { return c<QWidget>(nom)->isVisible(); }

};

void FrmDateTest::init() { prepare(); }

void FrmDateTest::cleanup() { libere(); }

// The state on opening: initial texts, everything optional hidden, calendars on the platform's
// date.
void FrmDateTest::ouverture()
{
    QVERIFY(ouvrir());
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("   Calcul de dates..."));
    QCOMPARE(t("LblDate1"), QStringLiteral("Départ"));
    QCOMPARE(t("LblDate2"), QStringLiteral("Arrivée"));
    QCOMPARE(t("LblDate3"), QStringLiteral("Date"));
    QCOMPARE(t("LblJour"), QStringLiteral("Résultat"));
    QCOMPARE(t("LblSemaine"), QStringLiteral("Résultat"));
    QCOMPARE(t("LblRes"), QStringLiteral("Résutat"));
    // The calendars are built just after the window first shows.
    for (const char* cal : {"Cal1", "Cal2"}) QTRY_VERIFY2(m_fenetre->findChild<QCalendarWidget*>(cal), cal);
    // Comes after the wait for the calendars, because visible() needs Cal1 and Cal2 to exist.
    for (const char* cache : {"Cal1", "Cal2", "Cmd1", "Cmd2", "Cmd3", "Cmd4"}) QVERIFY2(!visible(cache), cache);
    // Activation sets both calendars to today.
    QCOMPARE(c<QCalendarWidget>("Cal1")->selectedDate(), QDate(2013, 2, 16));
    QCOMPARE(c<QCalendarWidget>("Cal2")->selectedDate(), QDate(2013, 2, 16));
}

// Each row gives two dates, which of them is picked first, and the two texts expected.
void FrmDateTest::intervalle_data()
{
    QTest::addColumn<bool>("arriveeDabord");
    QTest::addColumn<QDate>("depart");
    QTest::addColumn<QDate>("arrivee");
    QTest::addColumn<QString>("jours");
    QTest::addColumn<QString>("semaines");

    QTest::newRow("01/03/2013 et 01/02/2013, l'ordre est indifférent")
        << false << QDate(2013, 3, 1) << QDate(2013, 2, 1) << "28 jour(s)" << "4 semaine(s) et 0 jour(s)";
    QTest::newRow("01/01/2012 et 01/03/2012, le 29 février compte")
        << false << QDate(2012, 1, 1) << QDate(2012, 3, 1) << "60 jour(s)" << "8 semaine(s) et 4 jour(s)";
    QTest::newRow("01/01 et 31/01 : le premier jour ne compte pas")
        << false << QDate(2013, 1, 1) << QDate(2013, 1, 31) << "30 jour(s)" << "4 semaine(s) et 2 jour(s)";
    QTest::newRow("même jour") << false << QDate(2013, 1, 1) << QDate(2013, 1, 1) << "0 jour(s)"
                               << "0 semaine(s) et 0 jour(s)";
    // The only row that begins with the arrival. From 01/01 to 31/12/2013 there are 364 days,
    // exactly 52 * 7.
    QTest::newRow("arrivée choisie d'abord") << true << QDate(2013, 1, 1) << QDate(2013, 12, 31) << "364 jour(s)"
                                             << "52 semaine(s) et 0 jour(s)";
}

// Picks both dates in the order the row asks for. After the first choice the other calendar must
// open by itself, with its label emptied, and the second choice gives the result.
void FrmDateTest::intervalle()
{
    QFETCH(bool, arriveeDabord);
    QFETCH(QDate, depart);
    QFETCH(QDate, arrivee);
    QFETCH(QString, jours);
    QFETCH(QString, semaines);
    QVERIFY(ouvrir());
    if (arriveeDabord) {
        clic("LblDate2");
        // Each calendar comes with its own pair of arrows: Cmd3 and Cmd4 for Cal2, Cmd1 and Cmd2
        // for Cal1.
        QVERIFY(visible("Cal2") && visible("Cmd3") && visible("Cmd4"));
        QVERIFY(!visible("Cal1"));
        choisir("Cal2", arrivee);
        // The start calendar opens next.
        QVERIFY(visible("Cal1") && !visible("Cal2"));
        // The label is blank while its date is awaited; "Départ" is no longer shown.
        QVERIFY(t("LblDate1").isEmpty());
        choisir("Cal1", depart);
    } else {
        clic("LblDate1");
        QVERIFY(visible("Cal1") && visible("Cmd1") && visible("Cmd2"));
        choisir("Cal1", depart);
        QVERIFY(visible("Cal2") && !visible("Cal1"));
        QVERIFY(t("LblDate2").isEmpty());
        choisir("Cal2", arrivee);
    }
    // Whichever came first, each date must end under its own label.
    QCOMPARE(t("LblDate1"), depart.toString("dd/MM/yyyy"));
    QCOMPARE(t("LblDate2"), arrivee.toString("dd/MM/yyyy"));
    QCOMPARE(t("LblJour"), jours);
    QCOMPARE(t("LblSemaine"), semaines);
    QVERIFY(!visible("Cal1") && !visible("Cal2"));
    // An interval needs two clicks on calendars and no typed answer, so no question may have been
    // asked.
    QVERIFY(m_platform->inputs().empty());
    // A result shows on the window colour, a reset label on the menu colour.
    const QPalette systeme = QGuiApplication::palette();
    QCOMPARE(c<QLabel>("LblJour")->palette().color(QPalette::Window), systeme.color(QPalette::Base));
    QCOMPARE(c<QWidget>("LblDate3")->palette().color(QPalette::Window), systeme.color(QPalette::Button));
}

// Correcting the start of a finished interval: the arrival stays, so a single new choice is enough
// for a new result.
void FrmDateTest::departDeNouveauGardeLArrivee()
{
    QVERIFY(ouvrir());
    clic("LblDate1");
    choisir("Cal1", QDate(2013, 3, 1));
    choisir("Cal2", QDate(2013, 2, 1));
    QCOMPARE(t("LblJour"), QStringLiteral("28 jour(s)"));

    // The click puts back the word "Départ" and clears both results, which no longer match the
    // dates shown.
    clic("LblDate1");
    QCOMPARE(t("LblDate1"), QStringLiteral("Départ"));
    QCOMPARE(t("LblDate2"), QStringLiteral("01/02/2013"));
    QVERIFY(t("LblJour").isEmpty());
    QVERIFY(t("LblSemaine").isEmpty());
    // Goes straight to the result without opening Cal2: from 01/02 to 08/02 there are 7 days, one
    // week.
    choisir("Cal1", QDate(2013, 2, 8));
    QCOMPARE(t("LblJour"), QStringLiteral("7 jour(s)"));
    QCOMPARE(t("LblSemaine"), QStringLiteral("1 semaine(s) et 0 jour(s)"));

    // "Date" resets the interval row.
    clic("LblDate3");
    // Cal1 serves both the start of an interval and the base of a shift. Its mode says which, and
    // so where the chosen day goes.
    QCOMPARE(m_fenetre->modeCal1(), FrmDate::ModeCal1::Decalage);
    QCOMPARE(t("LblDate1"), QStringLiteral("Départ"));
    QCOMPARE(t("LblDate2"), QStringLiteral("Arrivée"));
    QVERIFY(t("LblJour").isEmpty());
}

void FrmDateTest::decalage_data()
{
    QTest::addColumn<QDate>("base");
    // An empty optional is a cancelled question, while R("") is one confirmed with nothing typed.
    QTest::addColumn<std::optional<QString>>("reponse");
    QTest::addColumn<QString>("resultat");  // empty: refused, the row reset
    QTest::addColumn<QString>("ajout");

    using R = std::optional<QString>;
    // The last day of February 2013, so that one more day changes the month.
    const QDate fin = QDate(2013, 2, 28);
    QTest::newRow("28/02/2013 +1") << fin << R("+1") << "01/03/2013" << "+ 1  jour(s)";
    QTest::newRow("28/02/2013 -28") << fin << R("-28") << "31/01/2013" << "- 28  jour(s)";
    QTest::newRow("10 sans signe") << fin << R("10") << "10/03/2013" << "+ 10  jour(s)";
    // The sign typed is kept even for zero: "-0" gives "- 0" and leaves the date alone.
    QTest::newRow("-0") << fin << R("-0") << "28/02/2013" << "- 0  jour(s)";
    // The default text of the question is not a number, so confirming it untouched counts as a
    // refusal.
    QTest::newRow("défaut laissé") << fin << R("+ ou -") << "" << "";
    QTest::newRow("réponse vide") << fin << R("") << "" << "";
    QTest::newRow("annulé") << fin << R() << "" << "";
    QTest::newRow("virgule seule") << fin << R(",") << "" << "";
    QTest::newRow("décimales") << fin << R("1,5") << "" << "";
    QTest::newRow("une date") << fin << R("01/03/2013") << "" << "";
    QTest::newRow("lettres") << fin << R("dix") << "" << "";
    // A floating-point parser would accept this one; only whole numbers are allowed.
    QTest::newRow("1e308") << fin << R("1e308") << "" << "";
    // Far more digits than any built-in integer type can hold.
    QTest::newRow("300 chiffres") << fin << R(QString(300, '9')) << "" << "";
    QTest::newRow("texte collé sur deux lignes") << fin << R("1\n2") << "" << "";
    // Well formed, but 9999999 days is over 27000 years, and the base is already in the last month
    // of 9999.
    QTest::newRow("hors du calendrier") << QDate(9999, 12, 1) << R("+9999999") << "" << "";
}

// Makes two shifts in a row: a fixed one that succeeds, then the row's own, to see that the second
// fully replaces the first.
void FrmDateTest::decalage()
{
    QFETCH(QDate, base);
    QFETCH(std::optional<QString>, reponse);
    QFETCH(QString, resultat);
    QFETCH(QString, ajout);
    QVERIFY(ouvrir());
    // A first shift, so that a refused answer must not leave its result.
    m_platform->queueInputAnswer(QStringLiteral("+3"));
    // The answer is queued beforehand, because the question is asked while choisir() is still
    // running.
    clic("LblDate3");
    choisir("Cal1", QDate(2013, 1, 1));
    // 01/01/2013 plus 3 days; proves there is an earlier result to clear.
    QCOMPARE(t("LblRes"), QStringLiteral("04/01/2013"));
    // Forgets the first question, so the count below concerns the second alone.
    m_platform->clearRecords();

    m_platform->queueInputAnswer(reponse);
    clic("LblDate3");
    // The old result goes as soon as "Date" is clicked, before any new day is chosen.
    QVERIFY(t("LblRes").isEmpty());
    choisir("Cal1", base);
    // The cast gives both sides the same type, which QCOMPARE requires.
    QCOMPARE(int(m_platform->inputs().size()), 1);
    const auto& question = m_platform->inputs()[0];
    QCOMPARE(question.title, QStringLiteral("Opèration sur date"));
    // The prompt quotes the chosen day, so the question can only come after the choice.
    QCOMPARE(question.prompt, "Ajouter (+) ou retrancher (-) le nombre de jours voulu au \n\n" +
                                  base.toString("dd/MM/yyyy"));
    QCOMPARE(question.defaultText, QStringLiteral("+ ou -"));
    // A refused answer is dropped quietly: no message box appears, and the row goes back to its
    // start.
    QVERIFY(m_platform->messages().empty());
    QCOMPARE(t("LblRes"), resultat);
    QCOMPARE(t("LblAjout"), ajout);
    // The base date stays on the button only when the shift succeeded; otherwise the word "Date"
    // returns.
    QCOMPARE(t("LblDate3"), resultat.isEmpty() ? QStringLiteral("Date") : base.toString("dd/MM/yyyy"));
    QVERIFY(!visible("Cal1") && !visible("Cmd1"));
}

// Pairs each arrow with its calendar and the button that opens it. The calendars open on February
// 2013, so the month before is 1 and the month after is 3.
void FrmDateTest::moisVoisins_data()
{
    QTest::addColumn<QString>("etiquette");
    QTest::addColumn<QString>("fleche");
    QTest::addColumn<QString>("calendrier");
    QTest::addColumn<int>("mois");
    QTest::newRow("< de Cal1") << "LblDate1" << "Cmd1" << "Cal1" << 1;
    QTest::newRow("> de Cal1") << "LblDate1" << "Cmd2" << "Cal1" << 3;
    QTest::newRow("< de Cal2") << "LblDate2" << "Cmd3" << "Cal2" << 1;
    QTest::newRow("> de Cal2") << "LblDate2" << "Cmd4" << "Cal2" << 3;
}

void FrmDateTest::moisVoisins()
{
    QFETCH(QString, etiquette);
    QFETCH(QString, fleche);
    QFETCH(QString, calendrier);
    QFETCH(int, mois);
    QVERIFY(ouvrir());
    // The arrows are hidden until their calendar opens, so the label has to be clicked first.
    clic(etiquette);
    clic(fleche);
    QCOMPARE(c<QCalendarWidget>(calendrier)->monthShown(), mois);
    // Neither move from February crosses a year end, so the year must not change.
    QCOMPARE(c<QCalendarWidget>(calendrier)->yearShown(), 2013);
}

// Resets the window in the middle of an interval, with the start chosen and Cal2 still open.
void FrmDateTest::initialiser()
{
    QVERIFY(ouvrir());
    clic("LblDate1");
    choisir("Cal1", QDate(2013, 3, 1));
    // Moves Cal2 to May 2010, so that its return to February 2013 can only come from the reset.
    c<QCalendarWidget>("Cal2")->setCurrentPage(2010, 5);
    auto* ini = c<LumenButton>("CmdIni");
    // LumenButton is fetched by its own type, and the click is aimed explicitly at its centre.
    QTest::mouseClick(ini, Qt::LeftButton, {}, ini->rect().center());
    // The calendars are built just after the window first shows.
    for (const char* cal : {"Cal1", "Cal2"}) QTRY_VERIFY2(m_fenetre->findChild<QCalendarWidget*>(cal), cal);
    for (const char* cache : {"Cal1", "Cal2", "Cmd1", "Cmd2", "Cmd3", "Cmd4"}) QVERIFY2(!visible(cache), cache);
    QCOMPARE(t("LblDate1"), QStringLiteral("Départ"));
    QCOMPARE(t("LblDate2"), QStringLiteral("Arrivée"));
    QCOMPARE(t("LblDate3"), QStringLiteral("Date"));
    // Results are blank after a reset, unlike on opening, where three of these labels show a
    // placeholder word.
    for (const char* vide : {"LblJour", "LblSemaine", "LblRes", "LblAjout"}) QVERIFY2(t(vide).isEmpty(), vide);
    // The selected day and the page shown are separate in a QCalendarWidget, so both are checked.
    QCOMPARE(c<QCalendarWidget>("Cal2")->selectedDate(), QDate(2013, 2, 16));
    QCOMPARE(c<QCalendarWidget>("Cal2")->monthShown(), 2);
}

// Three ways to close the window, and whether the main window is in its normal state.
void FrmDateTest::fermeture_data()
{
    QTest::addColumn<QString>("par");
    QTest::addColumn<bool>("principaleNormale");
    QTest::newRow("Fermer ...") << "Fermer" << true;
    QTest::newRow("Échap") << "Échap" << true;
    QTest::newRow("case, fenêtre principale dans la zone de notification") << "case" << false;
}

void FrmDateTest::fermeture()
{
    QFETCH(QString, par);
    QFETCH(bool, principaleNormale);
    // Set before opening, so the shell is already in this state when the window starts.
    m_shell->principaleNormale = principaleNormale;
    // Gives the clipboard a known content, so that any copy made on closing would show.
    m_platform->setClipboardTextFromOutside("ancien contenu");
    QVERIFY(ouvrir());
    if (par == "Fermer") {
        auto* b = c<LumenButton>("CmdFerme");
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    } else if (par == "Échap") {
        QTest::keyClick(m_fenetre, Qt::Key_Escape);
    } else {
        QVERIFY(m_fenetre->close());
    }
    QVERIFY(m_platform->clipboardHistory().isEmpty());  // nothing copied
    QCOMPARE(m_platform->clipboardText(), QStringLiteral("ancien contenu"));
    // The main window comes back exactly once if it was normal, and is left alone when it is in
    // the notification area.
    QCOMPARE(m_shell->principaleMontree, principaleNormale ? 1 : 0);
    // The window is deleted, not just hidden. The wait lets the event loop run, as the deletion
    // need not be finished when the close returns.
    QTRY_VERIFY(m_fenetre.isNull());
}

// Checks on an enlarged window that the two drawn lines and the late-built calendars follow the
// same scale as the other widgets.
void FrmDateTest::lignesALEchelle()
{
    // Must precede ouvrir(), as the factors read just after depend on it.
    m_shell->reglages.ReducedSize = 0;
    QVERIFY(ouvrir());
    const float v = m_shell->facteurs.vertical;
    // A tolerance is used, as 1.28 has no exact float value.
    QVERIFY(qAbs(v - 1.28f) < 0.001f);
    for (int i = 0; i < 2; ++i) {
        const QLineF l = m_fenetre->ligne(i);
        QCOMPARE(l.x1(), 0.0);
        QCOMPARE(l.x2(), double(m_fenetre->width()));
    }
    // With a factor of 1.28 the line falls at 80 * 1.28 = 102.4, between the rows checked next.
    QCOMPARE(m_fenetre->ligne(0).y1(), 80.0 * v);
    // Each line stays between the rows it separates.
    QVERIFY(m_fenetre->ligne(0).y1() > c<QWidget>("LblDate1")->geometry().bottom());
    QVERIFY(m_fenetre->ligne(0).y1() < c<QWidget>("Label2")->geometry().top());
    QVERIFY(m_fenetre->ligne(1).y1() > c<QWidget>("LblDate3")->geometry().bottom());
    // The calendars, built after the window was scaled, are scaled as the
    // arrows around them: each under its left arrow, as wide as its two.
    clic("LblDate1");
    // The second click brings up Cal2, so both calendars have been opened before their geometry is
    // read.
    clic("LblDate2");
    for (const auto& [cal, gauche, droite] : {std::tuple{"Cal1", "Cmd1", "Cmd2"}, std::tuple{"Cal2", "Cmd3", "Cmd4"}}) {
        const QRect g = c<QWidget>(cal)->geometry();
        QCOMPARE(g.left(), c<QWidget>(gauche)->geometry().left());
        // One pixel of slack, since the edges of calendar and arrow are rounded separately after
        // scaling.
        QVERIFY2(qAbs(g.right() - c<QWidget>(droite)->geometry().right()) <= 1, cal);
        QVERIFY2(g.top() > c<QWidget>(gauche)->geometry().bottom(), cal);
        QVERIFY2(g.bottom() < c<QWidget>("CmdIni")->geometry().top(), cal);
    }
    const QImage image = m_fenetre->grab().toImage();
    // Reads the last column at row 102, the whole part of 102.4. The line's colour there proves
    // that it is really painted, up to the right edge.
    QCOMPARE(image.pixelColor(m_fenetre->width() - 1, qFloor(m_fenetre->ligne(0).y1())), QColor(0xC0, 0xC0, 0x00));
}

// Uses the window without a mouse: help on F1, every control reachable with Tab and named for
// screen readers, and a calendar opened with Space.
void FrmDateTest::clavier()
{
    QVERIFY(ouvrir());
    QTest::keyClick(m_fenetre, Qt::Key_F1);
    QCOMPARE(int(m_platform->helpShown().size()), 1);
    QCOMPARE(m_platform->helpShown()[0].topic, FrmDate::kSujetAide);
    // The arrows are still hidden here, but the focus policy and the accessible name can be read
    // all the same.
    for (const char* nom : {"LblDate1", "LblDate2", "LblDate3", "Cmd1", "Cmd2", "Cmd3", "Cmd4", "CmdIni", "CmdFerme"}) {
        QWidget* w = c<QWidget>(nom);
        // focusPolicy() is a set of flags, so the Tab bit is tested alone; a button that also
        // takes the focus on a click passes.
        QVERIFY2(w->focusPolicy() & Qt::TabFocus, nom);
        QVERIFY2(!QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty(), nom);
    }
    // Space on "Départ" opens its calendar, which takes the focus.
    c<QWidget>("LblDate1")->setFocus();
    // Space triggers a push button only when it has the focus, hence the setFocus() just before.
    QTest::keyClick(c<QWidget>("LblDate1"), Qt::Key_Space);
    QVERIFY(visible("Cal1"));
    // A calendar may hand the focus to one of its inner widgets, so either it or a descendant is
    // accepted.
    QVERIFY(c<QWidget>("Cal1")->isAncestorOf(QApplication::focusWidget()) ||
            QApplication::focusWidget() == c<QWidget>("Cal1"));
}

TESS_MAIN_ECRAN_1024(FrmDateTest)
#include "frmdate_test.moc"
