// The calendar that keeps its days' pictures draws exactly what Qt's own
// calendar draws, in every state a day can be in, and draws a day again
// whenever something that changes its pixels changes; it still reads to a
// screen reader and answers the keyboard as Qt's calendar does.

#include "services/calendar/calendriercasesgardees.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QHelpEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>
#include <QToolTip>

#include <functional>

using tess::CalendrierCasesGardees;

using Reglage = std::function<void(QCalendarWidget&)>;
Q_DECLARE_METATYPE(Reglage)

namespace {

const QDate kChoisi(2025, 1, 15);

// The calendar of the windows: French, Monday first, no week numbers,
// January 2025 with the 15th chosen.
void prepare(QCalendarWidget& c)
{
    c.setLocale(QLocale(QLocale::French, QLocale::France));
    c.setFirstDayOfWeek(Qt::Monday);
    c.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    c.setSelectedDate(kChoisi);
    c.setCurrentPage(2025, 1);
    c.resize(320, 240);
}

void montre(QWidget& w)
{
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

QAbstractItemView* vue(QCalendarWidget& c) { return c.findChild<QAbstractItemView*>(); }

// The calendar drawn into a picture at `ratio` pixels a point, through a
// painter scaled by `echelle`.
QImage image(QCalendarWidget& c, qreal ratio, qreal echelle)
{
    QCoreApplication::processEvents();
    QPixmap p(c.size() * ratio * echelle);
    p.setDevicePixelRatio(ratio);
    p.fill(Qt::white);
    QPainter peintre(&p);
    peintre.scale(echelle, echelle);
    c.render(&peintre);
    peintre.end();
    return p.toImage();
}

QTextCharFormat format(const QColor& texte, const QColor& fond = {}, bool gras = false)
{
    QTextCharFormat f;
    f.setForeground(texte);
    if (fond.isValid()) f.setBackground(fond);
    if (gras) f.setFontWeight(QFont::Bold);
    return f;
}

// A palette whose every group differs, so that the group drawn shows.
QPalette paletteDistincte()
{
    QPalette p;
    p.setColor(QPalette::Active, QPalette::Base, QColor(255, 250, 230));
    p.setColor(QPalette::Inactive, QPalette::Base, QColor(220, 240, 255));
    p.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 90, 160));
    p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(150, 150, 150));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(230, 230, 230));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 60, 60));
    return p;
}

// Another window, to take the activation from the calendar.
void activeUneAutreFenetre(QCalendarWidget&)
{
    static QWidget* autre = new QWidget;
    autre->resize(50, 50);
    montre(*autre);
}

// Counts the cells the style draws.
class StyleCompteur : public QProxyStyle {
public:
    mutable int cellules = 0;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_ItemViewItem) ++cellules;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

class CalendrierCasesGardeesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void dessineCommeQt_data();
    void dessineCommeQt();
    void lesJoursRevusNeSontPasRedessines();
    void lecteurDEcranLitLesJours();
    void clavier();
    void bulleDUnJour();
};

void CalendrierCasesGardeesTest::initTestCase()
{
    // Every picture of the run stays: a row meets the pictures of the rows
    // before, as a window meets those of the windows opened before it.
    QPixmapCache::setCacheLimit(256 * 1024);
}

void CalendrierCasesGardeesTest::dessineCommeQt_data()
{
    QTest::addColumn<Reglage>("avant");
    QTest::addColumn<Reglage>("changement");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<qreal>("echelle");

    const Reglage rien = [](QCalendarWidget&) {};
    const auto ligne = [&](const char* nom, const Reglage& avant, const Reglage& changement, qreal ratio = 1,
                           qreal echelle = 1) { QTest::newRow(nom) << avant << changement << ratio << echelle; };

    // Each input of a day's pixels, changed after a first paint.
    ligne("rien de changé", rien, rien);
    ligne("autre jour choisi", rien, [](QCalendarWidget& c) { c.setSelectedDate(QDate(2025, 1, 20)); });
    ligne("aujourd'hui", rien, [](QCalendarWidget& c) { c.setSelectedDate(QDate::currentDate()); });
    ligne("mois suivant (jours d'un autre mois)", rien, [](QCalendarWidget& c) { c.setCurrentPage(2025, 2); });
    ligne("week-end sans sa couleur", rien,
          [](QCalendarWidget& c) { c.setWeekdayTextFormat(Qt::Saturday, QTextCharFormat()); });
    ligne("format d'un jour de la semaine", rien,
          [](QCalendarWidget& c) { c.setWeekdayTextFormat(Qt::Wednesday, format(Qt::darkGreen, {}, true)); });
    ligne("format d'une date", rien,
          [](QCalendarWidget& c) { c.setDateTextFormat(QDate(2025, 1, 8), format(Qt::blue, QColor(255, 255, 160))); });
    ligne("dates hors de la plage permise", rien,
          [](QCalendarWidget& c) { c.setDateRange(QDate(2025, 1, 10), QDate(2025, 1, 25)); });
    // The focus is on the day chosen, which Qt draws (the style may tie its
    // marks to the widget's corner): nothing else may change.
    ligne("focus sur les jours", rien, [](QCalendarWidget& c) {
        vue(c)->setFocus();
        QTRY_VERIFY(vue(c)->hasFocus());
    });
    ligne("calendrier grisé", [](QCalendarWidget& c) { c.setPalette(paletteDistincte()); },
          [](QCalendarWidget& c) { c.setEnabled(false); });
    ligne("fenêtre inactive", [](QCalendarWidget& c) { c.setPalette(paletteDistincte()); }, activeUneAutreFenetre);
    ligne("chiffres d'une autre langue", rien,
          [](QCalendarWidget& c) { c.setLocale(QLocale(QLocale::Arabic, QLocale::Egypt)); });
    ligne("dimanche en premier", rien, [](QCalendarWidget& c) { c.setFirstDayOfWeek(Qt::Sunday); });
    ligne("palette", rien, [](QCalendarWidget& c) { c.setPalette(paletteDistincte()); });
    ligne("police", rien, [](QCalendarWidget& c) {
        QFont f = c.font();
        f.setPointSize(f.pointSize() + 3);
        c.setFont(f);
    });
    ligne("taille", rien, [](QCalendarWidget& c) { c.resize(400, 300); });
    ligne("grille", rien, [](QCalendarWidget& c) { c.setGridVisible(true); });
    ligne("de droite à gauche", rien, [](QCalendarWidget& c) { c.setLayoutDirection(Qt::RightToLeft); });
    ligne("calendrier julien", rien, [](QCalendarWidget& c) { c.setCalendar(QCalendar(QCalendar::System::Julian)); });
    ligne("deux pixels par point", rien, rien, 2);
    // The names of the days above them, and the week numbers.
    ligne("format des en-têtes", rien,
          [](QCalendarWidget& c) { c.setHeaderTextFormat(format(Qt::darkBlue, QColor(200, 230, 200), true)); });
    ligne("noms des jours en entier", rien,
          [](QCalendarWidget& c) { c.setHorizontalHeaderFormat(QCalendarWidget::LongDayNames); });
    ligne("numéros de semaine", rien,
          [](QCalendarWidget& c) { c.setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers); });
    ligne("numéros de semaine, mois suivant",
          [](QCalendarWidget& c) { c.setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers); },
          [](QCalendarWidget& c) { c.setCurrentPage(2025, 2); });

    // What cannot be kept is drawn by Qt, as before.
    ligne("peintre agrandi", rien, rien, 1, 1.5);
    ligne("feuille de style", rien, [](QCalendarWidget& c) {
        c.setStyleSheet(QStringLiteral("QTableView { selection-background-color: teal }"));
    });
    ligne("palette en dégradé", rien, [](QCalendarWidget& c) {
        QPalette p = c.palette();
        QLinearGradient degrade(0, 0, 0, 200);
        degrade.setColorAt(0, Qt::white);
        degrade.setColorAt(1, Qt::cyan);
        p.setBrush(QPalette::Base, degrade);
        c.setPalette(p);
    });
    ligne("fond transparent d'une date", rien,
          [](QCalendarWidget& c) { c.setDateTextFormat(QDate(2025, 1, 9), format(Qt::red, QColor(0, 0, 255, 80))); });
}

void CalendrierCasesGardeesTest::dessineCommeQt()
{
    QFETCH(Reglage, avant);
    QFETCH(Reglage, changement);
    QFETCH(qreal, ratio);
    QFETCH(qreal, echelle);

    QImage qtAvant, qtApres;
    {
        QCalendarWidget qt;
        prepare(qt);
        avant(qt);
        montre(qt);
        qtAvant = image(qt, 1, 1);
        changement(qt);
        qtApres = image(qt, ratio, echelle);
    }
    // A row whose change Qt does not show would prove nothing.
    const QString ligne = QString::fromUtf8(QTest::currentDataTag());
    if (ligne != QStringLiteral("rien de changé") && ligne != QStringLiteral("focus sur les jours"))
        QVERIFY(qtApres != qtAvant);
    CalendrierCasesGardees gardee;
    prepare(gardee);
    avant(gardee);
    montre(gardee);
    // Drawn, then blitted from the pictures kept.
    QCOMPARE(image(gardee, 1, 1), qtAvant);
    QCOMPARE(image(gardee, 1, 1), qtAvant);
    changement(gardee);
    QCOMPARE(image(gardee, ratio, echelle), qtApres);
}

// At the second paint only the day chosen goes through the style again;
// the other 41 days and the 7 names of the days are blitted.
void CalendrierCasesGardeesTest::lesJoursRevusNeSontPasRedessines()
{
    StyleCompteur style;
    CalendrierCasesGardees gardee;
    prepare(gardee);
    gardee.setStyle(&style);
    vue(gardee)->setStyle(&style);
    montre(gardee);
    image(gardee, 1, 1);
    QVERIFY(style.cellules >= 7 + 42);
    style.cellules = 0;
    image(gardee, 1, 1);
    QCOMPARE(style.cellules, 1);
}

// The days reach a screen reader through the view's accessible table, as
// those of Qt's calendar do.
void CalendrierCasesGardeesTest::lecteurDEcranLitLesJours()
{
    const auto cellules = [](QCalendarWidget& c) {
        QStringList noms;
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(vue(c));
        if (!table || !table->tableInterface()) return noms;
        QAccessibleTableInterface* t = table->tableInterface();
        for (int ligne = 0; ligne < t->rowCount(); ++ligne)
            for (int colonne = 0; colonne < t->columnCount(); ++colonne) {
                QAccessibleInterface* cellule = t->cellAt(ligne, colonne);
                const bool choisie = cellule && cellule->state().selected;
                const QString nom = cellule ? cellule->text(QAccessible::Name) : QString();
                noms << nom + (choisie ? QStringLiteral("*") : QString());
            }
        return noms;
    };
    QCalendarWidget qt;
    prepare(qt);
    montre(qt);
    const QStringList attendus = cellules(qt);
    CalendrierCasesGardees gardee;
    prepare(gardee);
    montre(gardee);
    image(gardee, 1, 1);
    const QStringList lus = cellules(gardee);
    QCOMPARE(lus, attendus);
    QVERIFY2(lus.contains(QStringLiteral("15*")), qPrintable(lus.join(u' ')));
}

void CalendrierCasesGardeesTest::clavier()
{
    CalendrierCasesGardees gardee;
    prepare(gardee);
    montre(gardee);
    image(gardee, 1, 1);
    QSignalSpy activee(&gardee, &QCalendarWidget::activated);
    vue(gardee)->setFocus();
    QTest::keyClick(vue(gardee), Qt::Key_Right);
    QCOMPARE(gardee.selectedDate(), QDate(2025, 1, 16));
    QTest::keyClick(vue(gardee), Qt::Key_Down);
    QCOMPARE(gardee.selectedDate(), QDate(2025, 1, 23));
    QTest::keyClick(vue(gardee), Qt::Key_PageDown);
    QCOMPARE(gardee.selectedDate(), QDate(2025, 2, 23));
    QCOMPARE(gardee.monthShown(), 2);
    QTest::keyClick(vue(gardee), Qt::Key_Return);
    QCOMPARE(activee.size(), 1);
    QCOMPARE(activee.front().front().toDate(), QDate(2025, 2, 23));
}

// The tip a date's format carries still shows over its day.
void CalendrierCasesGardeesTest::bulleDUnJour()
{
    CalendrierCasesGardees gardee;
    prepare(gardee);
    QTextCharFormat f;
    f.setToolTip(QStringLiteral("Consultation"));
    gardee.setDateTextFormat(kChoisi, f);
    montre(gardee);
    image(gardee, 1, 1);
    QAbstractItemView* v = vue(gardee);
    QModelIndex jour;
    for (int ligne = 0; ligne < v->model()->rowCount() && !jour.isValid(); ++ligne)
        for (int colonne = 0; colonne < v->model()->columnCount(); ++colonne)
            if (v->model()->index(ligne, colonne).data().toInt() == kChoisi.day())
                jour = v->model()->index(ligne, colonne);
    QVERIFY(jour.isValid());
    const QPoint point = v->visualRect(jour).center();
    QHelpEvent bulle(QEvent::ToolTip, point, v->viewport()->mapToGlobal(point));
    QCoreApplication::sendEvent(v->viewport(), &bulle);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Consultation"));
}

QTEST_MAIN(CalendrierCasesGardeesTest)
#include "calendriercasesgardees_test.moc"
