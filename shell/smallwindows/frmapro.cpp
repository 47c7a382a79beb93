/*
 * Builds a fixed-size about box, paints its background once into an image and scrolls a credit
 * line through a narrow strip. The constructor runs createControls before Form_Load, which
 * colours, measures and fills the widgets made there. The caller starts Timer1, whose ticks move
 * the credit; showEvent starts the animated picture. Closing goes through done, which stops both
 * and puts the credit back at its starting place.
 */
#include "shell/smallwindows/frmapro.h"

#include "lumenkit/colorref.h"
#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "platform/twips.h"
#include "platform/twipsgeometry.h"
#include "services/window/fenetrecommune.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMovie>
#include <QPainter>

namespace {

using tess::twips::Place;
using tess::twips::placer;
constexpr int kLargeur = 4575;
constexpr int kHauteur = 2445;
constexpr Place klblAPro1{120, 120, 4335, 495};
constexpr Place kAniGIF1{180, 840, 960, 960};
constexpr Place kLblAPro3{1260, 720, 3195, 480};
constexpr Place kLblVersion{1260, 1260, 3195, 285};
constexpr Place kPct{1260, 1740, 2115, 300};
constexpr Place kCommand1{3540, 1680, 915, 420};

const QColor kBleu(0, 0, 255);
const QColor kJaune(255, 255, 0);

// Serves as the label's text, as the string measured for its width and as its accessible name, so
// the three agree.
const QString kCredit =
    QStringLiteral("Orvane est un programme du projet Tessaline, réalisé par l'équipe Tessaline pour les médecins généralistes.");

// Works on a copy of the widget's palette, so its other colours stay. A child widget fills itself
// with fond only if autoFillBackground is on.
void couleurs(QWidget* w, const QColor& texte, const QColor& fond)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::Window, fond);
    w->setPalette(p);
}

QFont police(const char* famille, double points, bool gras)
{
    QFont f{QString::fromLatin1(famille)};
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

}  // namespace

// CustomizeWindowHint with just the title hint leaves the title bar without a close button.
FrmApro::FrmApro(tess::Platform& platform, bool soundOn, Version version, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_platform(platform),
      m_soundOn(soundOn),
      m_version(version)
{
    setObjectName(QStringLiteral("FrmApro"));
    setWindowTitle(QStringLiteral("A propos de Orvane"));
    // The size must stay fixed, because Form_Load draws the background image once, for this size.
    setFixedSize(tess::twipsToPixels(kLargeur), tess::twipsToPixels(kHauteur));
    // Sets the pace without starting the timer.
    m_timer1.setInterval(kScrollIntervalMs);
    connect(&m_timer1, &QTimer::timeout, this, &FrmApro::Timer1_Timer);
    createControls();
    Form_Load();
}

FrmApro::~FrmApro() = default;

void FrmApro::createControls()
{
    lblAPro1 = new QLabel(QStringLiteral("  Orvane"), this);
    lblAPro1->setObjectName(QStringLiteral("lblAPro1"));
    lblAPro1->setFont(police("Comic Sans MS", 15.75, true));
    lblAPro1->setFrameShape(QFrame::Box);
    lblAPro1->setAutoFillBackground(true);
    couleurs(lblAPro1, kJaune, QColor(0, 0, 192));
    placer(lblAPro1, klblAPro1);

    LblAPro3 = new QLabel(QStringLiteral(" Tessaline pour le Médecin Généraliste"), this);
    LblAPro3->setObjectName(QStringLiteral("LblAPro3"));
    LblAPro3->setFont(police("Comic Sans MS", 8.25, true));
    LblAPro3->setWordWrap(true);  // where the design font is missing, a wider one
    // Without autoFillBackground the gradient shows behind this text; the version label below
    // works the same way.
    couleurs(LblAPro3, kJaune, kBleu);
    placer(LblAPro3, kLblAPro3);

    AniGIF1 = new QLabel(this);
    AniGIF1->setObjectName(QStringLiteral("AniGIF1"));
    AniGIF1->setAccessibleName(QStringLiteral("Image animée"));
    AniGIF1->setAlignment(Qt::AlignCenter);
    placer(AniGIF1, kAniGIF1);
    // QLabel does not own its movie, so the dialogue is given as parent and deletes it.
    m_movie = new QMovie(QStringLiteral(":/pictures/apropos.gif"), QByteArray(), this);
    m_movie->setCacheMode(QMovie::CacheAll);
    AniGIF1->setMovie(m_movie);

    LblVersion = new QLabel(this);
    LblVersion->setObjectName(QStringLiteral("LblVersion"));
    couleurs(LblVersion, QColor(255, 255, 192), kBleu);
    placer(LblVersion, kLblVersion);

    Pct = new QWidget(this);
    Pct->setObjectName(QStringLiteral("Pct"));
    Pct->setAutoFillBackground(true);
    placer(Pct, kPct);
    // As a child of Pct the credit is clipped to the strip, which is what makes it slide in and
    // out at the edges.
    PctL = new QLabel(kCredit, Pct);
    PctL->setObjectName(QStringLiteral("PctL"));
    PctL->setFont(police("Times New Roman", 12, true));
    PctL->setAutoFillBackground(true);

    const Lumenkit::PropertyBag sac{{QStringLiteral("Caption"), QStringLiteral("OK")},
                                    {QStringLiteral("Style"), int(Lumenkit::Etiquette)},
                                    {QStringLiteral("FontBold"), true},
                                    {QStringLiteral("BackColor"), int(Lumenkit::fromQColor(kBleu))}};
    // The factory's result is cast to the type wanted, and the lines below need it to be a
    // LumenButton.
    Command1 = qobject_cast<LumenButton*>(
        Lumenkit::createControl(QLatin1String(Lumenkit::LumenButtonTypeName), sac, this));
    Q_ASSERT(Command1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAccessibleName(QStringLiteral("OK"));
    Command1->setDefault(true);
    Command1->setCancel(true);
    placer(Command1, kCommand1);
    connect(Command1, &LumenButton::Click, this, &FrmApro::Command1_Click);
}

void FrmApro::Form_Load()
{
    couleurs(Pct, Qt::white, kBleu);
    couleurs(PctL, Qt::white, kBleu);

    // Black at the top to blue at the bottom, in 256 bands on a scale of 510.
    m_fond = QImage(size(), QImage::Format_RGB32);
    QPainter peintre(&m_fond);
    const double echelle = double(height()) / 510.0;
    for (int i = 0; i < 256; ++i) {
        const int haut = int(2 * i * echelle);
        // The extra pixel makes each band overlap the next, so rounding leaves no gap. With a
        // height of 255 the scale is 0.5: band 10 covers rows 10 and 11, and band 11 then paints
        // over row 11.
        const int bas = int((2 * i + 2) * echelle) + 1;
        peintre.fillRect(0, haut, width(), bas - haut, QColor(0, 0, i));
    }
    peintre.end();

    // The label is made as wide as its whole text, since no layout sizes it. Timer1_Timer uses
    // this width to know when the credit has left the strip.
    PctL->resize(QFontMetrics(PctL->font()).horizontalAdvance(kCredit) + 4, Pct->height());
    PctL->setAccessibleName(kCredit);
    placeCreditAtRightEdge();
    LblVersion->setText(
        QStringLiteral("Version %1.%2.%3").arg(m_version.major).arg(m_version.minor).arg(m_version.revision));
    tess::centreSurEcran(*this);
}

int FrmApro::stripWidth() const { return Pct->contentsRect().width(); }

void FrmApro::placeCreditAtRightEdge() { PctL->move(stripWidth(), 0); }

void FrmApro::Timer1_Timer()
{
    const int gauche = PctL->x() - kScrollStepPixels;
    // With a strip of 141 pixels and a credit of 700, the label goes 141, 139 and so on to -699;
    // the next step would be -701, past -700, so it starts again at 141. That is 421 ticks, about
    // 12.6 seconds at 30 ms.
    if (gauche < -PctL->contentsRect().width())
        placeCreditAtRightEdge();
    else
        PctL->move(gauche, 0);
}

void FrmApro::Command1_Click()
{
    if (m_soundOn) m_platform.playSound(tess::SoundId::Farewell);
    accept();
}

// QDialog ends accept and reject here, so the clean-up holds for the button and for Escape alike.
// A box shown again starts with the credit at the right edge, but its timer has to be started
// again by the caller.
void FrmApro::done(int result)
{
    m_timer1.stop();
    m_movie->stop();
    placeCreditAtRightEdge();
    QDialog::done(result);
}

void FrmApro::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_movie->start();
}

void FrmApro::paintEvent(QPaintEvent*)
{
    // Copies the image made in Form_Load, so a repaint does not compute the bands again.
    QPainter(this).drawImage(0, 0, m_fond);
}
