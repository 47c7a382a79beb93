// FrmDate: its controls, built and placed from a table of positions in
// twips (the window's design size, scaled later by AdapteTaille).

#include "calculators/datecalc/frmdate.h"

#include "calculators/datecalc/boutondate.h"

#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"
#include "platform/twipsgeometry.h"
#include "services/calendar/calendriercasesgardees.h"
#include "services/calendar/calendrierenreserve.h"
#include "services/window/adaptetaille.h"
#include "services/window/annonce.h"
#include "services/window/controlescalcul.h"
#include "services/window/texteselectionnable.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace {

// Design size in twips. The widest rows run from 240 to 240 + 9120 = 9360, which leaves the same
// margin of 240 on the right.
constexpr int kLargeurFenetre = 9600;
constexpr int kHauteurFenetre = 7080;

// One row of the layout. nom must match the object name given at creation, because that name is
// how placeControls finds the widget; the four numbers are twips.
struct Place {
    const char* nom;
    int gauche, haut, largeur, hauteur;
};
// A control added to createControls needs a row here too, or it keeps Qt's initial geometry
// without any message.
constexpr Place kPlaces[] = {
    {"Label1", 240, 240, 9120, 300},     {"LblDate1", 240, 660, 1440, 375},  {"Label3", 1740, 660, 300, 375},
    {"LblDate2", 2100, 660, 1440, 375},  {"Label4", 3600, 660, 240, 375},    {"LblJour", 3900, 660, 1800, 375},
    {"Label5", 5760, 660, 360, 375},     {"LblSemaine", 6180, 660, 3180, 375}, {"Label2", 240, 1440, 9120, 300},
    {"LblDate3", 240, 1860, 1440, 375},  {"LblAjout", 1800, 1860, 2400, 375}, {"LblRes", 4320, 1860, 1800, 375},
    {"Cmd1", 240, 2700, 480, 375},       {"Cmd2", 4200, 2700, 480, 375},     {"Cmd3", 4920, 2700, 480, 375},
    {"Cmd4", 8880, 2700, 480, 375},      {"CmdIni", 240, 6480, 1800, 420},   {"CmdFerme", 7560, 6480, 1800, 420},
};
// The calendars, built after the others (see creeCalendriers).
constexpr Place kPlaceCal1{"Cal1", 240, 3120, 4440, 3120};
// Each calendar lines up with the outer edges of its two arrows: Cal2 ends at 4920 + 4440 = 9360,
// as Cmd4 does at 8880 + 480. The top, 3120, lies 45 below the arrows, which end at 2700 + 375 =
// 3075.
constexpr Place kPlaceCal2{"Cal2", 4920, 3120, 4440, 3120};
// The heights of Line1 and Line2, between the rows.
constexpr int kLignesY[2] = {1200, 2400};

const QColor kFondPale(255, 255, 255);

// Sets the text colour through the palette's WindowText role, the one a QLabel draws its text
// with, so the other colours stay as inherited.
QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte, bool gras = false)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(gras);
    l->setFont(f);
    return l;
}

// A result: framed, centred, readable by screen readers under its name.
QLabel* resultat(QWidget* parent, const char* nom, const QString& texte, const QString& nomAccessible)
{
    QLabel* l = etiquette(parent, nom, texte, true);
    tess::annonceValeur(*l, nomAccessible);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // A child widget does not fill its own background by default; without this, what the window
    // paints would show through the frame.
    l->setAutoFillBackground(true);
    tess::rendTexteSelectionnable(*l, Qt::TextSelectableByMouse);
    return l;
}

// A label acting as a button: a flat push button, so that the keyboard
// reaches it and screen readers announce it as a button, read by the date
// it shows.
tess::datecalc::BoutonDate* etiquetteBouton(QWidget* parent, const char* nom, const QString& texte,
                                            const QString& nomAccessible)
{
    auto* b = new tess::datecalc::BoutonDate(texte, parent);
    b->setObjectName(QLatin1String(nom));
    tess::annonceBouton(*b, nomAccessible);
    b->setToolTip(nomAccessible);
    // In a dialog Qt lets Enter press an auto-default button; turning this off keeps Enter from
    // choosing a date label by accident.
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The visible text is a bare "<" or ">", so the accessible name and the tooltip carry the meaning.
QPushButton* fleche(QWidget* parent, const char* nom, const QString& texte, const QString& nomAccessible)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QLatin1String(nom));
    b->setAccessibleName(nomAccessible);
    b->setToolTip(nomAccessible);
    b->setAutoDefault(false);
    return b;
}

QCalendarWidget* calendrier(QWidget* parent, const char* nom, const QString& nomAccessible)
{
    auto* c = tess::nouveauCalendrier(parent);
    c->setObjectName(QLatin1String(nom));
    c->setAccessibleName(nomAccessible);
    // Month and day names stay French whatever the system's locale, in keeping with the window's
    // fixed French texts.
    c->setLocale(QLocale(QLocale::French, QLocale::France));
    c->setFirstDayOfWeek(Qt::Monday);
    c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    c->setGridVisible(true);
    tess::annonceCalendrier(*c);
    c->setAutoFillBackground(true);
    return c;
}

LumenButton* bouton(QWidget* parent, const char* nom, const QString& legende, const QString& nomAccessible = {})
{
    return tess::creeBoutonEtiquette(parent, nom, legende, nomAccessible);
}

}  // namespace

// Makes each control a direct child of the window, under the name placeControls searches for, so
// it has to run first. Cal1 and Cal2 stay null after it, until creeCalendriers.
void FrmDate::createControls()
{
    Label1 = etiquette(this, "Label1", QStringLiteral("Nombre de jours entre 2 dates : (clicker sur Départ ou Arrivée)"),
                       true);
    LblDate1 = etiquetteBouton(this, "LblDate1", QStringLiteral("Départ"), QStringLiteral("Date de départ"));
    Label3 = etiquette(this, "Label3", QStringLiteral("et"));
    LblDate2 = etiquetteBouton(this, "LblDate2", QStringLiteral("Arrivée"), QStringLiteral("Date d'arrivée"));
    Label4 = etiquette(this, "Label4", QStringLiteral("="));
    LblJour = resultat(this, "LblJour", QStringLiteral("Résultat"), QStringLiteral("Nombre de jours"));
    Label5 = etiquette(this, "Label5", QStringLiteral("ou"));
    LblSemaine = resultat(this, "LblSemaine", QStringLiteral("Résultat"), QStringLiteral("Semaines et jours"));
    for (QLabel* l : {Label3, Label4, Label5}) l->setAlignment(Qt::AlignCenter);

    Label2 = etiquette(this, "Label2", QStringLiteral("Ajouter ou retrancher des jours à une date : (clicker sur Date)"),
                       true);
    LblDate3 = etiquetteBouton(this, "LblDate3", QStringLiteral("Date"), QStringLiteral("Date de base"));
    LblAjout = resultat(this, "LblAjout", {}, QStringLiteral("Jours ajoutés ou retranchés"));
    LblRes = resultat(this, "LblRes", QStringLiteral("Résutat"), QStringLiteral("Date obtenue"));

    Cmd1 = fleche(this, "Cmd1", QStringLiteral("<"), QStringLiteral("Mois précédent"));
    Cmd2 = fleche(this, "Cmd2", QStringLiteral(">"), QStringLiteral("Mois suivant"));
    Cmd3 = fleche(this, "Cmd3", QStringLiteral("<"), QStringLiteral("Mois précédent"));
    Cmd4 = fleche(this, "Cmd4", QStringLiteral(">"), QStringLiteral("Mois suivant"));

    CmdIni = bouton(this, "CmdIni", QStringLiteral("Initialiser"));
    CmdFerme = bouton(this, "CmdFerme", QStringLiteral("Fermer ..."));
}

// Lays everything out at the design size. The calendars are not looked up here, since they may not
// exist yet.
void FrmDate::placeControls()
{
    resize(tess::twips::size(kLargeurFenetre, kHauteurFenetre));
    for (const Place& p : kPlaces) {
        // The search stops at direct children, so that a widget of the same name nested inside
        // another control cannot be taken instead.
        QWidget* w = findChild<QWidget*>(QLatin1String(p.nom), Qt::FindDirectChildrenOnly);
        // The assertion disappears from release builds; the test below then skips a row that has
        // no control instead of dereferencing null.
        Q_ASSERT_X(w, "FrmDate::placeControls", p.nom);
        if (w) w->setGeometry(tess::twips::rect(p.gauche, p.haut, p.largeur, p.hauteur));
    }
    // The lines fall in the gaps between rows: 1200 is between the first row's bottom, 660 + 375 =
    // 1035, and Label2 at 1440; 2400 is between 2235 and the arrows at 2700.
    for (int i = 0; i < 2; ++i) m_ligneY[i] = tess::twipsToPixels(kLignesY[i]);
}

void FrmDate::placeTabOrder()
{
    const QList<QWidget*> ordre{LblDate1, LblDate2, LblDate3, Cmd1, Cmd2, Cmd3, Cmd4, CmdIni, CmdFerme};
    // setTabOrder puts its second widget right after its first, so the chain is built pair by pair
    // from the front. The calendars are inserted later by creeCalendriers.
    for (int i = 1; i < ordre.size(); ++i) QWidget::setTabOrder(ordre[i - 1], ordre[i]);
}

// Two month calendars cost more to build than the rest of the window, and
// neither shows at opening: they are built once the window is painted or
// activated, or when something needs them before that. Each goes where
// AdapteTaille would have put it, hidden, set to today, between its arrows.
void FrmDate::creeCalendriers()
{
    // Needs the four arrows from createControls, and must run once: a second run would build
    // another pair and leave the arrows driving both.
    Cal1 = calendrier(this, kPlaceCal1.nom, QStringLiteral("Calendrier de la date de départ ou de base"));
    Cal2 = calendrier(this, kPlaceCal2.nom, QStringLiteral("Calendrier de la date d'arrivée"));
    for (const auto& [cal, p] : {std::pair{Cal1, kPlaceCal1}, std::pair{Cal2, kPlaceCal2}}) {
        const QRect place = tess::twips::rect(p.gauche, p.haut, p.largeur, p.hauteur);
        // If AdapteTaille has already run, it could not scale widgets that did not exist, so its
        // stored factors are applied here. Otherwise the design rectangle is kept.
        cal->setGeometry(m_echelle ? tess::AdapteRect(place, *m_echelle) : place);
        // An explicit hide is needed: a child built before the window is shown would otherwise
        // appear along with it.
        cal->hide();
    }
    // New widgets join the end of the tab chain, after CmdFerme. These four calls move them,
    // giving Cmd1, Cal1, Cmd2, Cmd3, Cal2, Cmd4.
    QWidget::setTabOrder(Cmd1, Cal1);
    QWidget::setTabOrder(Cal1, Cmd2);
    QWidget::setTabOrder(Cmd3, Cal2);
    QWidget::setTabOrder(Cal2, Cmd4);
    // A click on a day, or Enter on the day under the keyboard cursor.
    connect(Cal1, &QCalendarWidget::clicked, this, &FrmDate::Cal1_Click);
    // Qt also emits activated on a double-click, so the handler may receive the same day more than
    // once.
    connect(Cal1, &QCalendarWidget::activated, this, &FrmDate::Cal1_Click);
    connect(Cal2, &QCalendarWidget::clicked, this, &FrmDate::Cal2_Click);
    connect(Cal2, &QCalendarWidget::activated, this, &FrmDate::Cal2_Click);
    // The arrows are connected here because their targets exist only now. They turn the page shown
    // and leave the selected date alone.
    connect(Cmd1, &QPushButton::clicked, Cal1, &QCalendarWidget::showPreviousMonth);
    connect(Cmd2, &QPushButton::clicked, Cal1, &QCalendarWidget::showNextMonth);
    connect(Cmd3, &QPushButton::clicked, Cal2, &QCalendarWidget::showPreviousMonth);
    connect(Cmd4, &QPushButton::clicked, Cal2, &QCalendarWidget::showNextMonth);
    Form_Activate();
}
