/*
 * Drives the obstetric calendar window, from opening to the copy made on closing. The constructor
 * creates, places and connects the controls, then Form_Load fills and colours them and enters the
 * choosing state. A day picked on the calendar goes to Calendar_Click, which computes the
 * pregnancy dates, has afficheResultats show them and fills m_lstPrint for a later print. Frame
 * and its boxes stay null until they are first built, so code that touches them must test Frame or
 * build them first. Closing reads the texts back from the boxes, so what is copied is what they
 * hold.
 */
#include "calculators/calobs/frmcalobs.h"

#include <algorithm>

#include "calculators/calobs/calculcalendrier.h"
#include "services/window/fonddegrade.h"
#include "services/window/textetape.h"
#include "calculators/calobs/impressionmodule.h"
#include "lumenkit/colorref.h"
#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "platform/stdconversions.h"
#include "services/window/constructiondifferee.h"
#include "services/window/effetrelief.h"
#include "services/window/ombrecontrole.h"
#include "services/window/optionbulles.h"
#include "services/window/shellservices.h"
#include "services/window/controlescalcul.h"
#include "services/window/fenetrecommune.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

using tess::calobs::TextesCalendrier;

namespace {

constexpr int kOmbreLblDateConsultation = 75;
constexpr int kOmbreTxtDate = 45;
const QColor kGrisOmbre(0x80, 0x80, 0x80);
constexpr Lumenkit::ColorRef kCouleurBarreDefilement = 0x80000000u;  // system colour 0: scroll bar

const QString kCrLf = QStringLiteral("\r\n");

QString versQt(const std::string& texte) { return QString::fromStdString(texte); }

// Text boxes show line breaks as "\n"; the texts carry CR LF.
void ecrire(QPlainTextEdit* boite, const std::string& texte)
{
    boite->setPlainText(versQt(texte).replace(kCrLf, QStringLiteral("\n")));
}
// Undoes the change made by ecrire, so that a text written with CR LF is read back with CR LF for
// the clipboard.
std::string lire(const QPlainTextEdit* boite)
{
    return tess::texteTape(*boite).replace(QStringLiteral("\n"), kCrLf).toStdString();
}
std::string lire(const QLineEdit* boite) { return boite->text().toStdString(); }

// The chrono month and day convert to unsigned, not to int, hence the double casts.
QDate versQDate(const std::chrono::year_month_day& d)
{
    return QDate(int(d.year()), int(unsigned(d.month())), int(unsigned(d.day())));
}

}  // namespace

const QString FrmCalObs::kImpressionIndisponible =
    QStringLiteral("L'impression n'est pas possible : le module d'impression (%1) manque à côté du programme "
                   "ou ne peut pas être chargé.\n\nRéinstallez Tessaline pour imprimer le calendrier.");

QDate FrmCalObs::premiereDdr() { return versQDate(tess::calobs::premiereDdrPossible()); }

QDate FrmCalObs::derniereDdr() { return versQDate(tess::calobs::derniereDdrPossible()); }

// The order of the calls matters: controls must exist before they are placed or connected, and
// Form_Load comes last because it settles the size and reads where the labels are.
FrmCalObs::FrmCalObs(tess::Platform& platform, tess::ShellServices& services, QWidget* parent)
    : QWidget(parent, tess::kCadreCalculatrice),
      m_platform(platform),
      m_services(services)
{
    tess::prepareCalculatrice(*this, "FrmCalObs", QStringLiteral("  Calendrier Obstétrical"),
                              tess::FondFenetre::PeintParLaFenetre);
    // Without tracking, Qt sends moves over the bare window only while a button is held, and
    // mouseMoveEvent would not hide the relief frame.
    setMouseTracking(true);

    createControls();
    placeControls();
    placeTabOrder();
    connectEvents();
    Form_Load();
}

FrmCalObs::~FrmCalObs() = default;

// The window takes ownership. An object given before the first print is used as it is; a null
// pointer makes LblCom_Click load the module at the next print.
void FrmCalObs::setImpression(std::unique_ptr<tess::calobs::Impression> impression)
{
    m_impression = std::move(impression);
}

void FrmCalObs::connectEvents()
{
    // A click on a day, or Enter on the day under the keyboard cursor.
    connect(Calendar, &QCalendarWidget::clicked, this, &FrmCalObs::Calendar_Click);
    // Qt also emits activated for a double-click; Calendar_Click ignores a signal that comes once
    // the results are showing.
    connect(Calendar, &QCalendarWidget::activated, this, &FrmCalObs::Calendar_Click);
    connect(CmdAv, &LumenButton::Click, this, &FrmCalObs::CmdAv_Click);
    connect(CmdAp, &LumenButton::Click, this, &FrmCalObs::CmdAp_Click);
    connect(CmdCalend, &QPushButton::clicked, this, &FrmCalObs::CmdCalend_Click);
    for (int i = 0; i < 2; ++i) {
        connect(LblCom[i], &QPushButton::clicked, this, [this, i] { LblCom_Click(i); });
        LblCom[i]->installEventFilter(this);
    }
    TxtDate->installEventFilter(this);
    // Leaving for another program is no change of window within this one,
    // and our own boxes and pop-ups (messages, choosers, the calendar's
    // month menu) come and go without returning the window to Choosing.
    tess::surActivation(*this, [this] { Form_Activate(); });
    tess::installeTouchesFenetre(*this, m_platform);  // Escape only: no help topic
}

void FrmCalObs::Form_Load()
{
    const tess::ShellSettings& settings = m_services.settings();
    TxtDate->setText(m_platform.today().toString(QStringLiteral("dd/MM/yyyy")));

    QPalette fond = palette();
    fond.setColor(QPalette::Window, Lumenkit::toQColor(kCouleurBarreDefilement));
    setPalette(fond);
    setAutoFillBackground(false);  // paintEvent draws the background
    CmdAv->setBackColor(Lumenkit::fromQColor(fond.color(QPalette::Window)));
    CmdAp->setBackColor(Lumenkit::fromQColor(fond.color(QPalette::Window)));

    // The size must be settled before the gradient is painted, since size() gives the picture's
    // dimensions and the label centres index its pixels. The factors are kept because
    // construitResultats scales Frame with them later.
    m_echelle = tess::fixeTailleOuverture(*this, m_services);
    if (tess::isOn(settings.GradientBackground)) {
        m_fondDegrade = tess::peindreFondDegrade(size());
        // The command labels sit near the black end of the gradient.
        for (QPushButton* etiquette : LblCom) {
            // Lightness runs from 0 to 255: a pixel at 40 under the label's centre turns its text
            // white, one at 200 leaves the text as it was.
            const QColor fond = m_fondDegrade.pixelColor(etiquette->geometry().center());
            if (fond.lightness() < 128) {
                QPalette p = etiquette->palette();
                p.setColor(QPalette::ButtonText, Qt::white);
                etiquette->setPalette(p);
            }
        }
    }

    tess::OmbreControle(*LblDateConsultation, kOmbreLblDateConsultation, kGrisOmbre);
    tess::OmbreControle(*TxtDate, kOmbreTxtDate, kGrisOmbre);
    // Selecting by code does not emit clicked, so no calculation starts here.
    Calendar->setSelectedDate(m_platform.today());

    tess::appliqueOptionBulles(*this, tess::isOn(settings.TooltipsOn));
    afficheChoix(true);

    tess::centreSurEcran(*this);
}

// ---- Display states ----------------------------------------------------------

void FrmCalObs::afficheChoix(bool montrerLblDDR)
{
    m_etat = Etat::Choix;
    // Frame is null until the results are first built, and its nine boxes with it. Emptying them
    // matters beyond the display: closeEvent copies what they hold, so a calendar left for a new
    // choice is not copied.
    if (Frame) {
        ecritTextes(TextesCalendrier{});
        Frame->hide();
        TxtTerme->hide();
    }
    CmdCalend->hide();
    LblCom[0]->hide();
    Calendar->show();
    CmdAv->show();
    CmdAp->show();
    if (montrerLblDDR) LblDDR->show();
    m_lstPrint.clear();
}

void FrmCalObs::afficheResultats(const TextesCalendrier& textes)
{
    m_etat = Etat::Affichage;
    // Must come before the lines below: Frame and the boxes are null until construitResultats has
    // made them.
    m_resultats->construit();
    Calendar->hide();
    CmdAv->hide();
    CmdAp->hide();
    LblDDR->hide();
    Frame->show();
    CmdCalend->show();
    LblCom[0]->show();
    ecritTextes(textes);
    // Shown on its own because afficheChoix and construitResultats hide it explicitly, and Qt does
    // not bring back such a child when its parent is shown.
    TxtTerme->show();
}

// Writes to the boxes without testing them, so a caller must know that Frame exists. An empty
// TextesCalendrier clears them.
void FrmCalObs::ecritTextes(const TextesCalendrier& t)
{
    TxtDDR->setText(versQt(t.TxtDDR));
    TxtDebut->setText(versQt(t.TxtDebut));
    TxtTerme->setText(versQt(t.TxtTerme));
    TxtConge->setText(versQt(t.TxtConge));
    ecrire(TxtEchos, t.TxtEchos);
    TxtEx->setText(versQt(t.TxtEx));
    ecrire(TxtExs, t.TxtExs);
    TxtAge->setText(versQt(t.TxtAge));
    ecrire(TxtDates, t.TxtDates);
    // setText leaves the cursor at the end, which would scroll a text wider than its box away from
    // its beginning.
    for (QLineEdit* ligne : {TxtDDR, TxtDebut, TxtTerme, TxtConge, TxtEx, TxtAge}) ligne->setCursorPosition(0);
}

// Reads the boxes rather than a stored result. Testing Frame is enough for all nine, as
// createResultTexts makes them together.
TextesCalendrier FrmCalObs::textesAffiches() const
{
    TextesCalendrier t;
    if (!Frame) return t;  // nothing shown yet
    t.TxtDDR = lire(TxtDDR);
    t.TxtDebut = lire(TxtDebut);
    t.TxtTerme = lire(TxtTerme);
    t.TxtConge = lire(TxtConge);
    t.TxtEchos = lire(TxtEchos);
    t.TxtEx = lire(TxtEx);
    t.TxtExs = lire(TxtExs);
    t.TxtAge = lire(TxtAge);
    t.TxtDates = lire(TxtDates);
    return t;
}

// Swaps two colours of the application palette, read afresh at each call: with black text on
// white, true gives white on black and false gives black on white.
void FrmCalObs::montreDateInversee(bool inversee)
{
    const QPalette systeme = QGuiApplication::palette();
    const QColor fondFenetre = systeme.color(QPalette::Base);
    const QColor texteMenu = systeme.color(QPalette::WindowText);
    QPalette p = TxtDate->palette();
    p.setColor(QPalette::Window, inversee ? texteMenu : fondFenetre);
    p.setColor(QPalette::WindowText, inversee ? fondFenetre : texteMenu);
    TxtDate->setPalette(p);
}

// ---- Events ------------------------------------------------------------------

void FrmCalObs::Form_Activate()
{
    // Back to Choosing; LblDDR keeps its state and the calendar its date.
    afficheChoix(false);
}

void FrmCalObs::Calendar_Click(const QDate& ddr)
{
    if (m_etat != Etat::Choix || !ddr.isValid()) return;
    if (tess::isOn(m_services.settings().SoundOn)) m_platform.playSound(tess::SoundId::Result);

    // A DDR after the consultation is accepted: ten days ahead, the elapsed days are -10 and the
    // age is -1 week and -3 days.
    const tess::calobs::CalendrierGrossesse calendrier =
        tess::calobs::CalculCalendrier(tess::toCalendarDay(ddr), tess::toCalendarDay(m_platform.today()));
    afficheResultats(calendrier.textes);
    m_lstPrint.clear();
    for (const std::string& ligne : calendrier.lignesImpression) m_lstPrint.append(versQt(ligne));
    // The calendar just used is now hidden, so the focus goes to the first result.
    TxtDDR->setFocus();
}

void FrmCalObs::moisVoisin(int decalage)
{
    // Counts from the selected day, not from the page browsed to, and from the 1st of its month:
    // 31 March with -1 gives 1 February. The page shown serves only when no valid day is selected.
    const QDate premier = Calendar->selectedDate().isValid()
                              ? QDate(Calendar->selectedDate().year(), Calendar->selectedDate().month(), 1)
                              : QDate(Calendar->yearShown(), Calendar->monthShown(), 1);
    // At either end of the offered range the month stays where it is.
    const QDate cible = std::clamp(premier.addMonths(decalage), premiereDdr(), derniereDdr());
    // January 1900 with -1 gives 01/12/1899, brought back to 01/01/1900. At the other end,
    // 31/12/9999 less 287 days is 19/03/9999, so a step to April 9999 lands on that day and not on
    // a 1st.
    Calendar->setSelectedDate(cible);
    // Needed when the user has browsed away and the selected day does not change: the page returns
    // to that day's month.
    Calendar->setCurrentPage(cible.year(), cible.month());
    Calendar->setFocus();
}

void FrmCalObs::CmdAv_Click() { moisVoisin(-1); }

void FrmCalObs::CmdAp_Click() { moisVoisin(+1); }

void FrmCalObs::CmdCalend_Click()
{
    // Unlike a mere return to the window, a new search shows LblDDR again and starts from today.
    afficheChoix(true);
    Calendar->setSelectedDate(m_platform.today());
    Calendar->setFocus();
}

// User input is left out of the event processing below, so a second click waits in the queue and
// cannot enter this method again meanwhile.
void FrmCalObs::LblCom_Click(int index)
{
    // Let the raised frame show before a long print or the closing.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (index == 1) {
        // This runs closeEvent, after which the window is due to be destroyed, hence the return
        // straight after.
        close();
        return;
    }
    // The object is kept for later prints. A failed load leaves m_impression null, so the next
    // click tries again.
    if (!m_impression)
        m_impression = tess::calobs::impressionmodule::charger(m_platform);
    if (!m_impression) {
        m_platform.messageBox(kImpressionIndisponible.arg(QLatin1String(tess::calobs::impressionmodule::kFileName)),
                              tess::MessageButtons::Ok, tess::MessageIcon::Warning);
        return;
    }
    const tess::ShellSettings& settings = m_services.settings();
    m_impression->imprimer(m_lstPrint, {versQt(settings.PractitionerName), versQt(settings.PractitionerCommune)},
                           m_platform.now());
}

void FrmCalObs::closeEvent(QCloseEvent* event)
{
    // Copied while the boxes can still be read. Closing without a chosen date still replaces the
    // clipboard, with the line breaks alone.
    m_platform.setClipboardText(versQt(tess::calobs::textePressePapier(textesAffiches())));
    tess::quitteCalculatrice(*this, m_services);
    event->accept();  // never refused; WA_DeleteOnClose destroys the window
}

void FrmCalObs::paintEvent(QPaintEvent*)
{
    tess::peintFondFenetre(*this, m_fondDegrade);
}

void FrmCalObs::mouseMoveEvent(QMouseEvent* event)
{
    // Over the bare window: the date back to its colours, no frame.
    montreDateInversee(false);
    m_relief->hide();
    QWidget::mouseMoveEvent(event);
}

bool FrmCalObs::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TxtDate) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) montreDateInversee(true);
        if (event->type() == QEvent::Leave) montreDateInversee(false);
        return false;
    }
    for (QPushButton* etiquette : LblCom) {
        if (watched != etiquette) continue;
        const auto relief = [this, etiquette](tess::ReliefState etat) {
            m_relief->EffetRelief(etiquette, etat, tess::ReliefColours::CalendarLabel);
        };
        switch (event->type()) {
        case QEvent::MouseMove:
            // With the left button held, the frame stays as the press left it; a plain hover
            // raises it.
            if (!(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) relief(tess::ReliefState::Raised);
            break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) relief(tess::ReliefState::Sunken);
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) relief(tess::ReliefState::Raised);
            break;
        case QEvent::Leave:
            if (!m_relief->isPressed()) m_relief->hide();
            break;
        default:
            break;
        }
    }
    // The base filter returns false, so the labels still receive these events and still emit
    // clicked.
    return QWidget::eventFilter(watched, event);
}
