// frmRuffier: its controls, built and placed from tables of positions in
// twips (the window's design size, scaled later by AdapteTaille).

#include "calculators/ruffier/frmruffier.h"

#include "calculators/ruffier/ruffierdecor.h"
#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"
#include "platform/twipsgeometry.h"
#include "services/window/adaptetaille.h"
#include "services/window/annonce.h"
#include "services/window/constructiondifferee.h"
#include "services/window/controlescalcul.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {

// Twips, 1440 to the inch: at 96 dpi that is 15 to the pixel, so the window is designed at 560 by
// 416 pixels.
constexpr int kLargeurFenetre = 8400;
constexpr int kHauteurFenetre = 6240;

// The rectangle of one control. nom must match its objectName exactly, case included, because
// placer finds the control by it.
struct Place {
    const char* nom;
    int gauche, haut, largeur, hauteur;
};

// The main panel. Each pulse row: caption, P button, count, slider, rate.
constexpr int kRangee[3] = {1200, 1740, 2280};
// The pulse rows are 540 twips apart and 420 high, which leaves 120 between them. The sliders are
// only 300 high, so 60 is added to centre them: (420 - 300) / 2.
constexpr Place kPlaces[] = {
    {"LblTitre", 240, 180, 7920, 420},
    {"Label2", 1920, 780, 2280, 285},
    {"LblP1", 4200, 780, 3480, 285},
    {"Label1", 240, kRangee[0], 1800, 420},
    {"CmdP1", 2160, kRangee[0], 720, 420},
    {"Lbl1", 3000, kRangee[0], 1080, 420},
    {"HsbP1", 4200, kRangee[0] + 60, 2520, 300},
    {"LblRP1", 6840, kRangee[0], 840, 420},
    {"LblP2", 240, kRangee[1], 1800, 420},
    {"CmdP2", 2160, kRangee[1], 720, 420},
    {"Lbl2", 3000, kRangee[1], 1080, 420},
    {"HsbP2", 4200, kRangee[1] + 60, 2520, 300},
    {"lblRP2", 6840, kRangee[1], 840, 420},
    {"LblP3", 240, kRangee[2], 1800, 420},
    {"CmdP3", 2160, kRangee[2], 720, 420},
    {"Lbl3", 3000, kRangee[2], 1080, 420},
    {"HsbP3", 4200, kRangee[2] + 60, 2520, 300},
    {"LblRP3", 6840, kRangee[2], 840, 420},
    {"Label3", 240, 2940, 5280, 300},
    {"LblRufDic", 5640, 2880, 1200, 375},
    {"lblcomm", 6960, 2880, 1200, 375},
    {"AniGIF1", 240, 3480, 1800, 1800},
    {"TxtResult", 2280, 3480, 5880, 1800},
    {"CmdChrono", 240, 5520, 1800, 420},
    {"cmdClose", 6360, 5520, 1800, 420},
};

// The chronometer panel.
constexpr Place kPlacesChrono[] = {
    {"Label4", 240, 240, 7920, 420},
    {"LblChrono", 1200, 900, 6000, 2160},
    {"Label5", 1200, 3120, 6000, 300},
    {"Img", 960, 3720, 720, 720},
    {"LineSon", 0, 0, kLargeurFenetre, kHauteurFenetre},
    {"LblSon", 1800, 3930, 2400, 300},
    {"CmdDemarre", 1680, 5520, 1800, 420},
    {"CmdRec", 3720, 5520, 1800, 420},
    {"CmdQuitter", 6360, 5520, 1800, 420},
};
// LineSon crosses the loudspeaker from its bottom left to its top right.
constexpr int kLineSonX1 = 1020, kLineSonY1 = 4380, kLineSonX2 = 1620, kLineSonY2 = 3780;

const QColor kJaune(255, 255, 0);

// Without a valid fond only the text colour changes and what lies behind the label shows through.
// Qt fills a child widget with its Window colour only when autoFillBackground is on, hence the
// flag.
void couleurs(QWidget* w, const QColor& texte, const QColor& fond = {})
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, texte);
    if (fond.isValid()) {
        p.setColor(QPalette::Window, fond);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

// A taille of 0 keeps the current point size and changes only the weight.
void police(QWidget* w, int taille, bool gras = true)
{
    QFont f = w->font();
    if (taille) f.setPointSize(taille);
    f.setBold(gras);
    w->setFont(f);
}

QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    couleurs(l, Qt::white);
    return l;
}

// A bordered label that shows a value, named for screen readers; `attente`,
// the text it shows before any result, is read as the field's name alone.
QLabel* valeur(QWidget* parent, const char* nom, const QString& texte, const QString& nomAccessible,
               const QString& attente = {})
{
    QLabel* l = etiquette(parent, nom, texte);
    tess::annonceValeur(*l, nomAccessible, {}, attente);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    couleurs(l, Qt::black, Qt::white);
    police(l, 0);
    return l;
}

LumenButton* bouton(QWidget* parent, const char* nom, const QString& legende, const QString& nomAccessible = {})
{
    return tess::creeBoutonEtiquette(parent, nom, legende, nomAccessible);
}

// Draws the loudspeaker on a grid of 48 units scaled to cote, so with 96 each unit is two pixels
// and the pen widths double too.
QPixmap hautParleur(int cote)
{
    QPixmap image(cote, cote);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(cote / 48.0, cote / 48.0);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(40, 40, 40));
    const QPointF corps[] = {{6, 18}, {16, 18}, {28, 8}, {28, 40}, {16, 30}, {6, 30}};
    p.drawPolygon(corps, std::size(corps));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree: from -60 degrees over 120, each arc bulges
    // to the right, centred like the body on y = 24.
    p.drawArc(QRectF(24, 14, 12, 20), -60 * 16, 120 * 16);
    p.drawArc(QRectF(24, 8, 20, 32), -60 * 16, 120 * 16);
    return image;
}

// Gives each listed control its unscaled place. Only direct children are searched, so a name
// cannot match a control of the other panel. A missing name stops a debug build at the assertion;
// with assertions off it is passed over.
void placer(QWidget* conteneur, const Place* debut, const Place* fin)
{
    for (const Place* p = debut; p != fin; ++p) {
        QWidget* w = conteneur->findChild<QWidget*>(QLatin1String(p->nom), Qt::FindDirectChildrenOnly);
        Q_ASSERT_X(w, "frmRuffier::placeControls", p->nom);
        if (w) w->setGeometry(tess::twips::rect(p->gauche, p->haut, p->largeur, p->hauteur));
    }
}

}  // namespace

// Builds the main panel with its starting texts, and Tmr; the chronometer panel is only registered
// for later. No signal is connected yet, so setting the sliders starts no calculation.
void frmRuffier::createControls()
{
    m_panneau = new QWidget(this);
    m_panneau->setObjectName(QStringLiteral("PanneauPrincipal"));

    LblTitre = etiquette(m_panneau, "LblTitre", QStringLiteral("INDICE de RUFFIER DICKSON"));
    LblTitre->setAlignment(Qt::AlignCenter);
    police(LblTitre, 14);
    couleurs(LblTitre, kJaune);
    Label2 = etiquette(m_panneau, "Label2", QStringLiteral("Pouls sur 15 secondes"));
    LblP1 = etiquette(m_panneau, "LblP1", QStringLiteral("Pouls sur 1 minute"));
    for (QLabel* l : {Label2, LblP1}) {
        l->setAlignment(Qt::AlignCenter);
        police(l, 0);
    }

    // The spellings are uneven (Label1, lblRP2) and must stay equal to those in kPlaces, as the
    // search by name is case-sensitive.
    const char* nomsBouton[3] = {"CmdP1", "CmdP2", "CmdP3"};
    const char* nomsCompte[3] = {"Lbl1", "Lbl2", "Lbl3"};
    const char* nomsCurseur[3] = {"HsbP1", "HsbP2", "HsbP3"};
    const char* nomsLigne[3] = {"Label1", "LblP2", "LblP3"};
    const char* nomsPouls[3] = {"LblRP1", "lblRP2", "LblRP3"};
    const QString legendes[3] = {QStringLiteral("au repos"), QStringLiteral("après 30 flexions"),
                                 QStringLiteral("après 1 minute")};
    // Written as rateCaption writes them, with a leading space for P2 and P3, and equal to depart,
    // since no signal fills them in at opening.
    const QString pouls[3] = {QStringLiteral("68"), QStringLiteral(" 100"), QStringLiteral(" 80")};
    // Wider than the fit limits in ruffier_core (45 to 120, 70 to 170, 50 to 130), so a slider can
    // reach an unfit pulse. The slider values readCount gives beyond those limits, such as 40 and
    // 125 for P1, must lie inside too, or Qt would clamp them.
    const int minimum[3] = {40, 60, 40};
    const int maximum[3] = {150, 200, 160};
    const int depart[3] = {68, 100, 80};
    for (int i = 0; i < 3; ++i) {
        LblLigne[i] = etiquette(m_panneau, nomsLigne[i], legendes[i]);
        police(LblLigne[i], 0);
        // The button itself shows only P1, P2 or P3, so the full meaning goes into the accessible
        // name and the tooltip.
        const QString role = QStringLiteral("P%1 : pouls compté sur 15 secondes, %2").arg(i + 1).arg(legendes[i]);
        CmdP[i] = bouton(m_panneau, nomsBouton[i], QStringLiteral("P%1").arg(i + 1), role);
        CmdP[i]->setToolTip(role);
        LblCompte[i] = valeur(m_panneau, nomsCompte[i], {},
                              QStringLiteral("Pouls sur 15 secondes, %1").arg(legendes[i]));
        auto* curseur = new QScrollBar(Qt::Horizontal, m_panneau);
        curseur->setObjectName(QLatin1String(nomsCurseur[i]));
        curseur->setAccessibleName(QStringLiteral("Pouls par minute, %1").arg(legendes[i]));
        // The range comes before the value: a new scroll bar stops at 99 and would cut the 100 of
        // P2.
        curseur->setRange(minimum[i], maximum[i]);
        curseur->setPageStep(5);
        curseur->setValue(depart[i]);
        // A scroll bar takes no focus by default; Tab and the arrow keys need this.
        curseur->setFocusPolicy(Qt::StrongFocus);
        curseur->setInvertedControls(false);  // the right arrow adds, as on a slider
        Hsb[i] = curseur;
        LblLigne[i]->setBuddy(curseur);
        LblRP[i] = valeur(m_panneau, nomsPouls[i], pouls[i], QStringLiteral("Pouls par minute, %1").arg(legendes[i]));
    }

    // The same formula as calculRD, to be changed together with it. The starting pulses give ((100
    // - 70) + 2 x (80 - 68)) / 10 = 5.4.
    Label3 = etiquette(m_panneau, "Label3", QStringLiteral("( (P2 - 70 ) +  2 x (P3 - P1) ) /10   ="));
    police(Label3, 0);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblRufDic = valeur(m_panneau, "LblRufDic", QStringLiteral("Indice RD"), QStringLiteral("Indice de Ruffier Dickson"),
                       QStringLiteral("Indice RD"));
    lblcomm = valeur(m_panneau, "lblcomm", QStringLiteral("Catégorie"), QStringLiteral("Catégorie"));

    AniGIF1 = new tess::ruffier::CoeurAnime(m_panneau);
    AniGIF1->setObjectName(QStringLiteral("AniGIF1"));

    TxtResult = new QPlainTextEdit(m_panneau);
    TxtResult->setObjectName(QStringLiteral("TxtResult"));
    TxtResult->setAccessibleName(QStringLiteral("Résultat du test"));
    TxtResult->setReadOnly(true);
    TxtResult->setTabChangesFocus(true);
    {
        QFont f = TxtResult->font();
        f.setBold(true);
        TxtResult->setFont(f);
    }

    CmdChrono = bouton(m_panneau, "CmdChrono", QStringLiteral("Chronomètre"));
    cmdClose = bouton(m_panneau, "cmdClose", QStringLiteral("Fermer"));

    // Owned by the window and not by the chronometer panel, because closeEvent stops it even if
    // that panel was never built.
    Tmr = new QTimer(this);
    Tmr->setObjectName(QStringLiteral("Tmr"));
    Tmr->setInterval(1000);
    m_chronometre = new tess::ConstructionDifferee(*this, [this] { construitChronometre(); });
}

// Placed and scaled as AdapteTaille would have done, hidden, "Recommencer"
// greyed until a count starts.
void frmRuffier::construitChronometre()
{
    createChronometre();
    PctRD->setGeometry(QRect(QPoint(), tess::twips::size(kLargeurFenetre, kHauteurFenetre)));
    placer(PctRD, std::begin(kPlacesChrono), std::end(kPlacesChrono));
    // Qt shows a child along with its parent unless it was hidden explicitly, which matters when
    // the panel is built before the window is shown.
    PctRD->hide();
    if (m_echelle) {
        tess::AdapteControle(*PctRD, *m_echelle);
        // A line is no control to AdapteTaille: its end points follow the factors.
        const QLineF l = LineSon->line();
        // With a horizontal factor of 1.5, an end at x = 68 moves to 102.
        LineSon->setLine(QLineF(l.x1() * m_echelle->horizontal, l.y1() * m_echelle->vertical,
                                l.x2() * m_echelle->horizontal, l.y2() * m_echelle->vertical));
    }
    CmdRec->setEnabled(false);
    for (LumenButton* b : {CmdDemarre, CmdRec, CmdQuitter}) b->setBackColor(Lumenkit::fromQColor(QColor(0x80, 0x80, 0x80)));
    placeTabOrder();
    connect(CmdDemarre, &LumenButton::Click, this, &frmRuffier::CmdDemarre_Click);
    connect(CmdRec, &LumenButton::Click, this, &frmRuffier::CmdRec_Click);
    connect(CmdQuitter, &LumenButton::Click, this, &frmRuffier::CmdQuitter_Click);
    connect(Img, &QToolButton::clicked, this, &frmRuffier::Img_Click);
}

// Only creates and dresses the panel; construitChronometre then places, scales and connects it.
// The order of creation counts, as later siblings lie above earlier ones: LineSon is drawn over
// Img.
void frmRuffier::createChronometre()
{
    PctRD = new QWidget(this);
    PctRD->setObjectName(QStringLiteral("PctRD"));
    couleurs(PctRD, Qt::black, QColor(0x80, 0x80, 0x80));

    Label4 = etiquette(PctRD, "Label4", QStringLiteral("CHRONOMETRE sur 45 secondes"));
    Label4->setAlignment(Qt::AlignCenter);
    police(Label4, 14);
    LblChrono = etiquette(PctRD, "LblChrono", QStringLiteral("0"));
    tess::annonceValeur(*LblChrono, QStringLiteral("Secondes écoulées"));
    LblChrono->setAlignment(Qt::AlignCenter);
    couleurs(LblChrono, kJaune, Qt::black);
    police(LblChrono, 66);
    Label5 = etiquette(PctRD, "Label5", QStringLiteral("Century Fox"));
    Label5->setAlignment(Qt::AlignCenter);
    police(Label5, 0, false);

    Img = new QToolButton(PctRD);
    Img->setObjectName(QStringLiteral("Img"));
    Img->setAutoRaise(true);
    Img->setCursor(Qt::PointingHandCursor);
    // Drawn at 96 pixels but shown at 600 twips, 40 pixels at 96 dpi. This leaves room for a
    // scaled window, since QIcon does not enlarge a pixmap.
    Img->setIcon(QIcon(hautParleur(96)));
    Img->setIconSize(tess::twips::size(600, 600));
    // Matches m_tickMuet at its starting value, false: the text offers to mute and the line is
    // hidden. Keep it equal to kCouperLeSon, which Img_Click puts back.
    Img->setToolTip(QStringLiteral("Couper le son"));
    Img->setAccessibleName(Img->toolTip());

    LineSon = new tess::ruffier::LigneSon(PctRD);
    LineSon->setObjectName(QStringLiteral("LineSon"));
    // The end points are panel coordinates: kPlacesChrono gives LineSon the whole panel from 0, 0,
    // so no offset is needed.
    LineSon->setLine(QLineF(tess::twips::point(kLineSonX1, kLineSonY1), tess::twips::point(kLineSonX2, kLineSonY2)));
    LineSon->hide();

    LblSon = etiquette(PctRD, "LblSon", QStringLiteral("Couper le son"));
    police(LblSon, 0);
    LblSon->setBuddy(Img);

    CmdDemarre = bouton(PctRD, "CmdDemarre", QStringLiteral("Démarrer"));
    CmdRec = bouton(PctRD, "CmdRec", QStringLiteral("Recommencer"));
    CmdQuitter = bouton(PctRD, "CmdQuitter", QStringLiteral("Quitter"));
}

void frmRuffier::placeControls()
{
    // The window is sized first because rect() below reads that size. With the panel at 0, 0, the
    // positions in the table are window positions as well.
    resize(tess::twips::size(kLargeurFenetre, kHauteurFenetre));
    m_panneau->setGeometry(rect());
    placer(m_panneau, std::begin(kPlaces), std::end(kPlaces));
}

// Tab goes down the rows, button then slider, then to the result and the lower buttons. This runs
// twice: with nine controls from the constructor and with thirteen once the chronometer exists. Qt
// skips the hidden ones.
void frmRuffier::placeTabOrder()
{
    QList<QWidget*> ordre{CmdP[0], Hsb[0],    CmdP[1],   Hsb[1],  CmdP[2], Hsb[2],
                          TxtResult, CmdChrono, cmdClose, CmdDemarre, CmdRec, Img, CmdQuitter};
    ordre.removeAll(nullptr);  // the chronometer, until it is built
    for (int i = 1; i < ordre.size(); ++i) QWidget::setTabOrder(ordre[i - 1], ordre[i]);
}
