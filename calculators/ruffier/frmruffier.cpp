/*
 * Drives the window that turns three pulse rates into a fitness index and also offers a
 * chronometer. Moving a slider, or typing a count through CmdP_Click, refreshes the captions and
 * ends in CalculRD, which hands sliders and captions to ruffier_core and keeps the summary in
 * m_resultat for closeEvent to copy. The chronometer panel is built later than the rest, so its
 * pointers stay null until m_chronometre->construit() has run, while Tmr exists from the start.
 */
#include "calculators/ruffier/frmruffier.h"

#include "calculators/ruffier/ruffier_core.h"
#include "calculators/ruffier/ruffierdecor.h"
#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "services/window/constructiondifferee.h"
#include "services/window/fonddegrade.h"
#include "services/window/optionbulles.h"
#include "services/window/shellservices.h"
#include "services/window/controlescalcul.h"
#include "services/window/fenetrecommune.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QColor kRougeFonce(128, 0, 0);  // &H000080
const QColor kRougeDuBas(255, 0, 0);
const QString kCouperLeSon = QStringLiteral("Couper le son");
const QString kActiverLeSon = QStringLiteral("Activer le son");

QString versQt(const std::string& texte) { return QString::fromStdString(texte); }

tess::ruffier::Row rangeeDuCoeur(int i)
{
    return i == 0 ? tess::ruffier::Row::P1 : i == 1 ? tess::ruffier::Row::P2 : tess::ruffier::Row::P3;
}

}  // namespace

frmRuffier::frmRuffier(tess::Platform& platform, tess::ShellServices& services, QWidget* parent)
    : QWidget(parent, tess::kCadreCalculatrice),
      m_platform(platform),
      m_services(services)
{
    tess::prepareCalculatrice(*this, "frmRuffier", QStringLiteral("  Indice de Ruffier Dickson"),
                              tess::FondFenetre::PeintParLaFenetre);

    // The order matters: placeControls finds the controls by name, connectEvents needs their
    // pointers and comes after the sliders have their starting values, so opening computes
    // nothing, and Form_Load scales what has been placed.
    createControls();
    placeControls();
    placeTabOrder();
    connectEvents();
    Form_Load();
}

frmRuffier::~frmRuffier() = default;

QLineF frmRuffier::ligneSon()
{
    m_chronometre->construit();
    return LineSon->line();
}

void frmRuffier::connectEvents()
{
    for (int i = 0; i < 3; ++i) {
        connect(Hsb[i], &QScrollBar::valueChanged, this, [this, i] { Hsb_Change(i); });
        connect(CmdP[i], &LumenButton::Click, this, [this, i] { CmdP_Click(i); });
    }
    connect(CmdChrono, &LumenButton::Click, this, &frmRuffier::CmdChrono_Click);
    connect(cmdClose, &LumenButton::Click, this, &QWidget::close);
    // The chronometer's buttons are connected when it is built (construitChronometre).
    connect(Tmr, &QTimer::timeout, this, &frmRuffier::Tmr_Timer);
    // Escape leaves the chronometer first, then the window.
    tess::installeTouchesFenetre(*this, m_platform, [] { return kSujetAide; }, [this] {
        if (PctRD && PctRD->isVisible())
            CmdQuitter_Click();
        else
            close();
    });
}

void frmRuffier::Form_Load()
{
    const tess::ShellSettings& settings = m_services.settings();
    QPalette fond = palette();
    fond.setColor(QPalette::Window, kRougeFonce);
    setPalette(fond);

    // The scale is kept for construitChronometre, which applies it to the panel built later. The
    // gradient comes after this call because it is painted at the size the window has now.
    m_echelle = tess::fixeTailleOuverture(*this, m_services);
    if (tess::isOn(settings.GradientBackground))
        m_fondDegrade = tess::peindreFondDegradeVersLeBas(size(), kRougeDuBas);
    tess::fondDesBoutons({CmdP[0], CmdP[1], CmdP[2], CmdChrono, cmdClose}, m_fondDegrade, kRougeFonce);
    tess::appliqueOptionBulles(*this, tess::isOn(settings.TooltipsOn));

    tess::centreSurEcran(*this);
}

bool frmRuffier::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) AniGIF1->start();
    return QWidget::event(e);
}

// ---- Pulses and index -----------------------------------------------------------

void frmRuffier::Hsb_Change(int i)
{
    LblRufDic->setText(QStringLiteral("Indice RD"));
    lblcomm->setText(QStringLiteral("Catégorie"));
    LblRP[i]->setText(versQt(tess::ruffier::rateCaption(rangeeDuCoeur(i), Hsb[i]->value())));
    LblCompte[i]->setText(versQt(tess::ruffier::countCaption(Hsb[i]->value())));
    CalculRD();
}

void frmRuffier::CmdP_Click(int i)
{
    // Each default times four is the starting rate of its slider: 17 gives 68, 25 gives 100, 20
    // gives 80.
    static const QString defauts[3] = {QStringLiteral("17"), QStringLiteral("25"), QStringLiteral("20")};
    const QString titre = QStringLiteral("Pouls sur 15 secondes");
    const std::optional<QString> reponse = m_platform.inputBox(
        QStringLiteral("Inscrivez le pouls compté sur 15 secondes,\noù utilisez la barre de défilement (pouls/mn)."),
        titre, defauts[i]);
    if (!reponse || reponse->isEmpty()) return;
    const tess::ruffier::CountEntry entree = tess::ruffier::readCount(rangeeDuCoeur(i), reponse->toStdString());
    if (!entree.valid) {
        m_platform.messageBox(versQt(entree.error), tess::MessageButtons::Ok, tess::MessageIcon::Warning, titre);
        return;
    }
    // Within the limits the slider's own change handling rewrites the count.
    if (entree.typedCaptionStays) {
        // Moving the slider runs Hsb_Change, which writes a count made from the slider, so the
        // typed count goes in afterwards. With 35 typed for P1 the rate is 140 and the slider goes
        // to 125, which alone would show 4 x 31.
        Hsb[i]->setValue(entree.sliderValue);
        LblCompte[i]->setText(versQt(entree.typedCountCaption));
    } else {
        LblCompte[i]->setText(versQt(entree.typedCountCaption));
        Hsb[i]->setValue(entree.sliderValue);
    }
    // Hsb_Change may have written the slider's rate here, 125 in that example; the typed 140
    // replaces it. CalculRD is called again for that, and because Qt emits no valueChanged when
    // the slider already stood at the value.
    LblRP[i]->setText(versQt(entree.rateCaption));
    CalculRD();
    if (i < 2) CmdP[i + 1]->setFocus();
}

void frmRuffier::CalculRD()
{
    // The index is computed from the sliders but fitness is judged on the captions, so LblRP must
    // be up to date before this call.
    const tess::ruffier::Display d =
        tess::ruffier::assess(Hsb[0]->value(), Hsb[1]->value(), Hsb[2]->value(), LblRP[0]->text().toStdString(),
                              LblRP[1]->text().toStdString(), LblRP[2]->text().toStdString());
    LblRufDic->setText(versQt(d.indexText));
    lblcomm->setText(versQt(d.category));
    m_resultat = versQt(d.summary);
    // replace works in place, so it is given a copy: m_resultat keeps its CR LF for the clipboard.
    TxtResult->setPlainText(QString(m_resultat).replace(kCrLf, QStringLiteral("\n")));
    QPalette p = TxtResult->palette();
    p.setColor(QPalette::Base, d.unfit ? QColor(0, 0, 255) : QColor(Qt::white));
    // The text colour is set in both cases, otherwise the yellow of an unfit result would stay on
    // a later fit one.
    p.setColor(QPalette::Text, d.unfit ? QColor(255, 255, 0) : QGuiApplication::palette().color(QPalette::Text));
    TxtResult->setPalette(p);
    if (tess::isOn(m_services.settings().SoundOn)) m_platform.playSound(tess::SoundId::Result);
}

// ---- Chronometer ------------------------------------------------------------------

void frmRuffier::montreChronometre(bool visible)
{
    // The chronometer panel covers the whole window when shown.
    if (visible) m_chronometre->construit();
    m_panneau->setVisible(!visible);
    // Hiding does not build the panel, so there may be nothing to hide.
    if (!PctRD) return;
    PctRD->setVisible(visible);
    if (visible) {
        PctRD->raise();
        CmdDemarre->setFocus();
    } else {
        CmdChrono->setFocus();
    }
}

void frmRuffier::CmdChrono_Click() { montreChronometre(true); }

void frmRuffier::CmdDemarre_Click()
{
    m_depart = m_platform.now();
    LblChrono->setText(QStringLiteral("0"));
    Tmr->start();
    CmdRec->setEnabled(true);
    CmdDemarre->setEnabled(false);
    CmdRec->setFocus();
}

void frmRuffier::Tmr_Timer()
{
    if (!m_tickMuet) m_platform.playSound(tess::SoundId::Tick);
    // Time measured on the clock, not ticks counted: a late tick, midnight
    // or a machine put to sleep do not put the count wrong.
    const qint64 ecoule = m_depart.msecsTo(m_platform.now()) / 1000;
    // Whole seconds, cut off: 45,999 ms still shows 45 and 46,000 ms ends the count. Recommencer
    // or Quitter then makes Démarrer available again.
    const tess::ruffier::ChronoTick t = tess::ruffier::chronoElapsed(ecoule);
    LblChrono->setText(versQt(t.text));
    if (t.stop) Tmr->stop();
}

// Goes back to zero and waits; the count starts again with Démarrer. CmdDemarre is enabled first,
// as a disabled button cannot take the focus, and has it before CmdRec is greyed.
void frmRuffier::CmdRec_Click()
{
    LblChrono->setText(QStringLiteral("0"));
    Tmr->stop();
    CmdDemarre->setEnabled(true);
    CmdDemarre->setFocus();
    CmdRec->setEnabled(false);
}

void frmRuffier::CmdQuitter_Click()
{
    CmdDemarre->setEnabled(true);
    CmdRec->setEnabled(false);
    Tmr->stop();
    montreChronometre(false);
    LblChrono->setText(QStringLiteral("0"));
}

void frmRuffier::Img_Click()
{
    // Mutes the tick only; the result sound follows the SoundOn setting. The text names what the
    // next click will do, and the line over the loudspeaker shows while the tick is muted.
    m_tickMuet = !m_tickMuet;
    LineSon->setVisible(m_tickMuet);
    const QString texte = m_tickMuet ? kActiverLeSon : kCouperLeSon;
    Img->setToolTip(texte);
    Img->setAccessibleName(texte);
    LblSon->setText(texte);
}

// ---- Window ----------------------------------------------------------------------

void frmRuffier::closeEvent(QCloseEvent* e)
{
    AniGIF1->stop();
    Tmr->stop();
    TxtResult->selectAll();
    // The clipboard gets the CR LF summary of the last CalculRD, not the text held by TxtResult.
    m_platform.setClipboardText(m_resultat);
    tess::quitteCalculatrice(*this, m_services);
    e->accept();  // never refused; WA_DeleteOnClose destroys the window
}

void frmRuffier::paintEvent(QPaintEvent*)
{
    tess::peintFondFenetre(*this, m_fondDegrade);
}
