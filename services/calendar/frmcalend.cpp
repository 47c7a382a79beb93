/*
 * A calendar dialog with two lives: a desk calendar with month buttons and the date in its
 * caption, and, once preparePicker has been called on it, a bare date picker that closes on the
 * choice. No flag of its own records the mode: isPickerMode deduces it from the calendar's
 * navigation bar, and sizing, caption, closing and loss of focus all depend on the answer. A day
 * activated goes into m_tag as text in either mode, but only the picker then accepts the dialog.
 */
#include "services/calendar/frmcalend.h"

#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "platform/twips.h"
#include "services/calendar/calendriercasesgardees.h"
#include "services/calendar/calendrierenreserve.h"
#include "services/window/annonce.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTableView>
#include <QTextCharFormat>

namespace {

// Design sizes in twips: the calendar fills the window above a row of
// four buttons.
constexpr int kLargeur = 6210;
constexpr int kHauteurCalendrier = 3480;
constexpr int kHautBoutons = 3540;
// The row ends at 3540 + 405 = 3945 twips, which leaves a margin of 75 below it in a window of
// 4020.
constexpr int kHauteurBoutons = 405;
constexpr int kHauteurFenetre = 4020;

struct Bouton {
    const char* nom;
    const char* legende;
    const char* bulle;  // also the accessible name
    int gauche, largeur;
};
// createControls picks these entries by index, so their order must match its four assignments. The
// last one ends at 4110 + 1980 = 6090, leaving on the right the 120 twips the first leaves on the
// left.
constexpr Bouton kBoutons[4]{
    {"cmdAv", "<", "Mois précédent", 120, 855},
    {"CmdAuj", "Aujourd'hui", "Revenir à aujourd'hui", 1095, 1800},
    {"CmdAp", ">", "Mois suivant", 3015, 855},
    {"CmdReduit", "Réduire", "Fermer le calendrier", 4110, 1980},
};

// Serves both the caption and m_tag, so changing it also changes the text a caller of the picker
// reads.
const QString kFormatDate = QStringLiteral("dd/MM/yyyy");
const QString kLegende = QStringLiteral("  CALENDRIER : ");

LumenButton* creeBouton(QWidget* parent, const Bouton& b)
{
    const Lumenkit::PropertyBag sac{{QStringLiteral("Caption"), QString::fromUtf8(b.legende)},
                                    {QStringLiteral("Style"), int(Lumenkit::Etiquette)},
                                    {QStringLiteral("FontBold"), true}};
    auto* bouton = qobject_cast<LumenButton*>(
        Lumenkit::createControl(QLatin1String(Lumenkit::LumenButtonTypeName), sac, parent));
    Q_ASSERT(bouton);
    bouton->setObjectName(QLatin1String(b.nom));
    bouton->setToolTip(QString::fromUtf8(b.bulle));
    bouton->setAccessibleName(QString::fromUtf8(b.legende) + QStringLiteral(" : ") + QString::fromUtf8(b.bulle));
    bouton->setGeometry(tess::twipsToPixels(b.gauche), tess::twipsToPixels(kHautBoutons),
                        tess::twipsToPixels(b.largeur), tess::twipsToPixels(kHauteurBoutons));
    return bouton;
}

}  // namespace

// The order matters: placeControls already asks isPickerMode, which reads Calendar, and Form_Load
// centres the window from the size placeControls has fixed.
FrmCalend::FrmCalend(tess::Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_platform(platform)
{
    setObjectName(QStringLiteral("FrmCalend"));
    setWindowTitle(QStringLiteral("  CALENDRIER"));
    createControls();
    placeControls(kHauteurCalendrier);
    Form_Load();
}

void FrmCalend::createControls()
{
    // Background: the system's window-text colour.
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::WindowText));
    setPalette(fond);
    setAutoFillBackground(true);

    // This may be the calendar kept in reserve, built earlier without a parent, so everything this
    // window needs of it is set below.
    Calendar = tess::nouveauCalendrier(this);
    Calendar->setObjectName(QStringLiteral("Calendar"));
    Calendar->setAccessibleName(QStringLiteral("Calendrier"));
    Calendar->setLocale(QLocale(QLocale::French, QLocale::France));
    Calendar->setFirstDayOfWeek(Qt::Monday);
    Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendar->setGridVisible(true);
    tess::annonceCalendrier(*Calendar);
    Calendar->setAutoFillBackground(true);

    cmdAv = creeBouton(this, kBoutons[0]);
    CmdAuj = creeBouton(this, kBoutons[1]);
    CmdAp = creeBouton(this, kBoutons[2]);
    CmdReduit = creeBouton(this, kBoutons[3]);
    for (LumenButton* b : {cmdAv, CmdAuj, CmdAp, CmdReduit}) b->setBackColor(Lumenkit::fromQColor(fond.color(QPalette::Window)));

    connect(cmdAv, &LumenButton::Click, this, &FrmCalend::cmdAv_Click);
    connect(CmdAp, &LumenButton::Click, this, &FrmCalend::CmdAp_Click);
    connect(CmdAuj, &LumenButton::Click, this, &FrmCalend::CmdAuj_Click);
    connect(CmdReduit, &LumenButton::Click, this, &FrmCalend::CmdReduit_Click);
    // A double click on a day, or Enter on the day under the keyboard cursor.
    connect(Calendar, &QCalendarWidget::activated, this, &FrmCalend::Calendar_DateDblClick);
    connect(Calendar, &QCalendarWidget::selectionChanged, this, &FrmCalend::Calendar_SelChange);

    setTabOrder(Calendar, cmdAv);
    setTabOrder(cmdAv, CmdAuj);
    setTabOrder(CmdAuj, CmdAp);
    setTabOrder(CmdAp, CmdReduit);
}

// The picker is only as high as its calendar, since its buttons are hidden; the desk calendar
// keeps its full height whatever the calendar's.
void FrmCalend::placeControls(int calendarHeightTwips)
{
    Calendar->setGeometry(0, 0, tess::twipsToPixels(kLargeur), tess::twipsToPixels(calendarHeightTwips));
    const int hauteur = isPickerMode() ? calendarHeightTwips : kHauteurFenetre;
    setFixedSize(tess::twipsToPixels(kLargeur), tess::twipsToPixels(hauteur));
}

void FrmCalend::Form_Load()
{
    const QDate aujourdhui = m_platform.today();
    Calendar->setSelectedDate(aujourdhui);
    Calendar->setCurrentPage(aujourdhui.year(), aujourdhui.month());
    // Called outright because selectionChanged is not emitted when today is already the selected
    // day, as in a newly built calendar.
    afficheDateDansLegende();
    if (const QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
}

// Hiding the navigation bar is what switches the mode, so it must come before placeControls, which
// then drops the button row. The window is centred again because its size has changed.
void FrmCalend::preparePicker(const QString& caption, const QColor& calendarBackground, int calendarHeightTwips)
{
    Calendar->setNavigationBarVisible(false);
    for (LumenButton* b : {cmdAv, CmdAuj, CmdAp, CmdReduit}) b->hide();
    if (auto* vue = Calendar->findChild<QTableView*>()) {
        QPalette p = vue->palette();
        p.setColor(QPalette::Base, calendarBackground);
        vue->setPalette(p);
    }
    // The row of day names takes its background from this format, not from the view's palette set
    // above.
    QTextCharFormat jours;
    jours.setBackground(calendarBackground);
    Calendar->setHeaderTextFormat(jours);
    setWindowTitle(caption);
    placeControls(calendarHeightTwips);
    if (const QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
    Calendar->setFocus();
}

// Reads the calendar's own setting rather than what is on screen, so the answer holds before the
// window is first shown.
bool FrmCalend::isPickerMode() const { return !Calendar->isNavigationBarVisible(); }

QDate FrmCalend::selectedDate() const { return Calendar->selectedDate(); }

void FrmCalend::afficheDateDansLegende()
{
    setWindowTitle(kLegende + Calendar->selectedDate().toString(kFormatDate));
}

// ---- Events ------------------------------------------------------------------

void FrmCalend::moisVoisin(int decalage)
{
    // Counts from the selected day, not from the page on display. Going through the 1st avoids
    // short months: from 31 January, +1 gives 1 February; from 15 January 2024, -1 gives 1
    // December 2023.
    const QDate d = Calendar->selectedDate();
    const QDate premier = QDate(d.year(), d.month(), 1).addMonths(decalage);
    Calendar->setSelectedDate(premier);
    Calendar->setCurrentPage(premier.year(), premier.month());
    afficheDateDansLegende();
}

void FrmCalend::cmdAv_Click() { moisVoisin(-1); }

void FrmCalend::CmdAp_Click() { moisVoisin(+1); }

void FrmCalend::CmdAuj_Click()
{
    const QDate aujourdhui = m_platform.today();
    Calendar->setSelectedDate(aujourdhui);
    Calendar->setCurrentPage(aujourdhui.year(), aujourdhui.month());
    afficheDateDansLegende();
}

void FrmCalend::CmdReduit_Click()
{
    showMinimized();
    close();
}

void FrmCalend::Calendar_DateDblClick(const QDate& date)
{
    if (!date.isValid()) return;
    // Written before accept(), which lets the waiting caller go on: 5 March 2024 is left as
    // "05/03/2024". The desk calendar stores it too and stays open.
    m_tag = date.toString(kFormatDate);
    // Hiding ends the caller's wait; the caller reads the tag.
    if (isPickerMode()) accept();
}

void FrmCalend::Calendar_SelChange()
{
    // The picker keeps the caption its caller gave it.
    if (!isPickerMode()) afficheDateDansLegende();
}

void FrmCalend::closeEvent(QCloseEvent* event)
{
    if (!isPickerMode()) setWindowState(windowState() | Qt::WindowMinimized);
    QDialog::closeEvent(event);
}

// focusWindow() is null when no window of this program has the focus, so switching to another
// application leaves the calendar in place; only another window of the same program minimises it.
// The picker is left out, as its caller is waiting for a date.
void FrmCalend::changeEvent(QEvent* event)
{
    // The desk calendar steps aside when another window takes the focus.
    if (event->type() == QEvent::ActivationChange && !isPickerMode() && isVisible() && !isActiveWindow() &&
        !isMinimized() && QGuiApplication::focusWindow() != nullptr)
        showMinimized();
    QDialog::changeEvent(event);
}
