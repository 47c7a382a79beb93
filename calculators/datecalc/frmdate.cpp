/*
 * Runs a window that answers two date questions: the days between a departure and an arrival, and
 * a date shifted by a number of days. The first calendar serves both, and m_mode tells its click
 * handler which one is being asked; the second only takes the arrival. Clicking a date label opens
 * a calendar and clears the other question; choosing a day then leads to the result or opens the
 * calendar still needed. The calendars are built late, so code that can run earlier tests their
 * pointers for null.
 */
#include "calculators/datecalc/frmdate.h"

#include "calculators/datecalc/boutondate.h"

#include "calculators/datecalc/datecalc_core.h"
#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "platform/stdconversions.h"
#include "services/window/constructiondifferee.h"
#include "services/window/controlescalcul.h"
#include "services/window/fenetrecommune.h"
#include "services/window/shellservices.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

const QColor kFond(0x57, 0x44, 0x35);     // &H354457
const QColor kOr(0xC0, 0xC0, 0x00);       // &H00C0C0
const QString kFormatDate = QStringLiteral("dd/MM/yyyy");

// Result labels: the menu bar's colour when reset, the window colour of
// the system (white) when they hold a value.
QColor fondResultat(bool valeur)
{
    // Read from the application and not from a widget, because the window sets its own palette to
    // a dark background, which its children inherit.
    const QPalette systeme = QGuiApplication::palette();
    return valeur ? systeme.color(QPalette::Base) : systeme.color(QPalette::Button);
}

void couleurResultat(QLabel* l, bool valeur)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, fondResultat(valeur));
    p.setColor(QPalette::WindowText, QGuiApplication::palette().color(QPalette::Text));
    l->setPalette(p);
}

void couleurResultat(tess::datecalc::BoutonDate* b, bool valeur)
{
    b->setCouleurs(fondResultat(valeur), QGuiApplication::palette().color(QPalette::Text));
}

}  // namespace

FrmDate::FrmDate(tess::Platform& platform, tess::ShellServices& services, QWidget* parent)
    : QWidget(parent, tess::kCadreCalculatrice),
      m_platform(platform),
      m_services(services)
{
    tess::prepareCalculatrice(*this, "FrmDate", QStringLiteral("   Calcul de dates..."),
                              tess::FondFenetre::PeintParLaFenetre);

    createControls();
    // Only registers the builder: montreCal1 and montreCal2 force it when a calendar is needed at
    // once, and Form_Activate schedules it for a little later.
    m_calendriers = new tess::ConstructionDifferee(*this, [this] { creeCalendriers(); });
    placeControls();
    placeTabOrder();
    connectEvents();
    Form_Load();
}

FrmDate::~FrmDate() = default;

QLineF FrmDate::ligne(int index) const { return QLineF(0, m_ligneY[index], width(), m_ligneY[index]); }

void FrmDate::connectEvents()
{
    connect(LblDate1, &QPushButton::clicked, this, &FrmDate::LblDate1_Click);
    connect(LblDate2, &QPushButton::clicked, this, &FrmDate::LblDate2_Click);
    connect(LblDate3, &QPushButton::clicked, this, &FrmDate::LblDate3_Click);
    // The calendars and their arrows are connected when the calendars are built (creeCalendriers).
    connect(CmdIni, &LumenButton::Click, this, &FrmDate::CmdIni_Click);
    connect(CmdFerme, &LumenButton::Click, this, &QWidget::close);
    // Our own boxes and pop-ups (the input box, a calendar's month menu)
    // come and go without counting as an activation of the window.
    tess::surActivation(*this, [this] { Form_Activate(); });
    tess::installeTouchesFenetre(*this, m_platform, [] { return kSujetAide; });
}

void FrmDate::Form_Load()
{
    QPalette fond = palette();
    fond.setColor(QPalette::Window, kFond);
    setPalette(fond);
    // Needed before the loop below; without a scale the two lines keep their original heights.
    m_echelle = tess::fixeTailleOuverture(*this, m_services);
    // The lines are no controls to AdapteTaille: they follow the rows.
    if (m_echelle)
        for (double& y : m_ligneY) y *= m_echelle->vertical;
    for (LumenButton* b : {CmdIni, CmdFerme}) b->setBackColor(Lumenkit::fromQColor(kFond));
    for (QWidget* w : std::initializer_list<QWidget*>{Cmd1, Cmd2, Cmd3, Cmd4}) w->hide();
    for (tess::datecalc::BoutonDate* b : {LblDate1, LblDate2, LblDate3}) couleurResultat(b, false);
    for (QLabel* l : {LblJour, LblSemaine, LblAjout, LblRes}) couleurResultat(l, false);
    tess::centreSurEcran(*this);
}

// ---- Writing the labels ---------------------------------------------------------

void FrmDate::ecrit(QLabel* etiquette, const QString& texte)
{
    etiquette->setText(texte);
    couleurResultat(etiquette, !texte.isEmpty());
}

// The caller says whether the text is a value, because the prompts "Départ", "Arrivée" and "Date"
// are not empty yet must keep the reset colour.
void FrmDate::ecrit(tess::datecalc::BoutonDate* etiquette, const QString& texte, bool valeur)
{
    etiquette->setText(texte);
    couleurResultat(etiquette, valeur);
}

void FrmDate::montreCal1(bool visible)
{
    // Comes before the loop, which copies the pointers, and before the focus is given to Cal1.
    if (visible) m_calendriers->construit();
    for (QWidget* w : std::initializer_list<QWidget*>{Cal1, Cmd1, Cmd2})
        if (w) w->setVisible(visible);
    if (visible) Cal1->setFocus();
}

void FrmDate::montreCal2(bool visible)
{
    if (visible) m_calendriers->construit();
    // Hiding may be asked before the calendars exist, as on a first click on the departure; the
    // null test allows for it.
    for (QWidget* w : std::initializer_list<QWidget*>{Cal2, Cmd3, Cmd4})
        if (w) w->setVisible(visible);
    if (visible) Cal2->setFocus();
}

void FrmDate::remetDecalage()
{
    m_base = {};
    ecrit(LblDate3, QStringLiteral("Date"), false);
    ecrit(LblRes, {});
    ecrit(LblAjout, {});
}

void FrmDate::remetIntervalle()
{
    m_depart = {};
    m_arrivee = {};
    ecrit(LblDate1, QStringLiteral("Départ"), false);
    ecrit(LblDate2, QStringLiteral("Arrivée"), false);
    ecrit(LblJour, {});
    ecrit(LblSemaine, {});
}

// ---- Events ------------------------------------------------------------------------

void FrmDate::Form_Activate()
{
    // Not built yet: they will be, just after this, set to today. Activation
    // may come before the first paint, which it must not delay.
    if (!Cal1) {
        m_calendriers->prevoit();
        return;
    }
    const QDate aujourdhui = m_platform.today();
    // Only the calendars go back to today, including one left on another month; dates already
    // chosen and their results stay.
    for (QCalendarWidget* c : {Cal1, Cal2}) {
        c->setSelectedDate(aujourdhui);
        c->setCurrentPage(aujourdhui.year(), aujourdhui.month());
    }
}

void FrmDate::LblDate1_Click()
{
    m_mode = ModeCal1::Intervalle;
    // Hidden before the other one opens, so that the two calendars do not show together.
    montreCal2(false);
    montreCal1(true);
    remetDecalage();
    if (m_depart.isValid()) {
        m_depart = {};
        ecrit(LblDate1, QStringLiteral("Départ"), false);
        ecrit(LblJour, {});
        ecrit(LblSemaine, {});
        // An empty arrival label means Cal1_Click was waiting for the arrival; its prompt comes
        // back, as the departure is being chosen again.
        if (LblDate2->text().isEmpty()) ecrit(LblDate2, QStringLiteral("Arrivée"), false);
    }
}

void FrmDate::LblDate2_Click()
{
    montreCal1(false);
    montreCal2(true);
    remetDecalage();
    if (m_arrivee.isValid()) {
        m_arrivee = {};
        ecrit(LblDate2, QStringLiteral("Arrivée"), false);
        ecrit(LblJour, {});
        ecrit(LblSemaine, {});
        if (LblDate1->text().isEmpty()) ecrit(LblDate1, QStringLiteral("Départ"), false);
    }
}

void FrmDate::LblDate3_Click()
{
    m_mode = ModeCal1::Decalage;
    montreCal2(false);
    montreCal1(true);
    remetIntervalle();
    ecrit(LblRes, {});
    ecrit(LblAjout, {});
}

void FrmDate::Cal1_Click(const QDate& jour)
{
    // Without the visibility test, a click delivered after the calendar closed would replace the
    // date already taken.
    if (!jour.isValid() || !Cal1->isVisible()) return;
    if (m_mode == ModeCal1::Decalage) {
        decale(jour);
        return;
    }
    m_depart = jour;
    ecrit(LblDate1, jour.toString(kFormatDate), true);
    montreCal1(false);
    // When only the departure is being changed, the arrival is still known and the result follows
    // at once; otherwise the arrival's calendar opens.
    if (m_arrivee.isValid()) {
        calculeIntervalle();
        LblDate1->setFocus();
    } else {
        ecrit(LblDate2, {}, false);
        montreCal2(true);
    }
}

void FrmDate::Cal2_Click(const QDate& jour)
{
    if (!jour.isValid() || !Cal2->isVisible()) return;
    m_arrivee = jour;
    ecrit(LblDate2, jour.toString(kFormatDate), true);
    montreCal2(false);
    if (m_depart.isValid()) {
        calculeIntervalle();
        LblDate2->setFocus();
    } else {
        // The mode may still be Decalage if the arrival label was clicked after the shift
        // question; the departure would then be taken as a base date.
        m_mode = ModeCal1::Intervalle;
        ecrit(LblDate1, {}, false);
        montreCal1(true);
    }
}

void FrmDate::calculeIntervalle()
{
    const tess::datecalc::Interval i = tess::datecalc::interval(tess::toCalendarDay(m_depart), tess::toCalendarDay(m_arrivee));
    ecrit(LblJour, QString::fromStdString(i.daysText));
    ecrit(LblSemaine, QString::fromStdString(i.weeksText));
}

void FrmDate::decale(const QDate& base)
{
    m_base = base;
    ecrit(LblDate3, base.toString(kFormatDate), true);
    const std::optional<QString> reponse = m_platform.inputBox(
        QStringLiteral("Ajouter (+) ou retrancher (-) le nombre de jours voulu au \n\n") + base.toString(kFormatDate),
        QStringLiteral("Opèration sur date"), QStringLiteral("+ ou -"));
    // A cancelled box is passed on as an empty answer, which shift refuses. It also refuses the
    // proposed "+ ou -" left untouched: the plus is taken as the sign, then "o" is not a digit.
    const tess::datecalc::Shift s =
        tess::datecalc::shift(tess::toCalendarDay(base), reponse ? reponse->toStdString() : std::string());
    montreCal1(false);
    if (!s.valid) {
        // Not a whole number of days, or a date out of the calendar: no
        // result rather than a wrong one.
        remetDecalage();
        LblDate3->setFocus();
        return;
    }
    ecrit(LblRes, QString::fromStdString(s.resultDate));
    ecrit(LblAjout, QString::fromStdString(s.addedText));
    // The calendar that had the focus is now hidden, so the date label takes it back for the
    // keyboard.
    LblDate3->setFocus();
}

void FrmDate::CmdIni_Click()
{
    montreCal1(false);
    montreCal2(false);
    remetIntervalle();
    remetDecalage();
    // Brings both calendars back to today as an activation would, or schedules their construction
    // if they do not exist yet.
    Form_Activate();
    m_mode = ModeCal1::Intervalle;
    LblDate1->setFocus();
}

// ---- Window ------------------------------------------------------------------------

void FrmDate::closeEvent(QCloseEvent* event)
{
    tess::quitteCalculatrice(*this, m_services);
    event->accept();  // never refused; nothing goes to the clipboard
}

void FrmDate::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The window was prepared as painting its own background, so it is filled here before the two
    // lines are drawn over it.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(QPen(kOr, 1));
    for (int i = 0; i < 2; ++i) painter.drawLine(ligne(i));
}
