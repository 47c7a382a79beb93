// FrmRoAc: its controls, placed from a table of positions in twips.

#include "calculators/isotretinoin/frmroac.h"

#include "lumenkit/colorref.h"
#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"
#include "platform/twips.h"
#include "services/window/annonce.h"
#include "services/window/controlescalcul.h"
#include "services/window/texteselectionnable.h"
#include "platform/twipsgeometry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

using tess::twips::Place;
using tess::twips::placer;
// Inner size in twips, 1440 to the inch: at 96 dpi, 15 twips make a pixel and the window is 500 by
// 356 pixels.
constexpr int kLargeur = 7500;
constexpr int kHauteur = 5340;
// Three columns: the buttons and captions, the values, their details.
constexpr Place kCmdP{240, 240, 2040, 420};
// Each Place holds left, top, width and height. The value column starts at 2520, which is 240 past
// the end of the buttons (240 + 2040). A value beside a button sits 30 lower, because it is 60
// less tall, and so both share a centre line.
constexpr Place kLblP{2520, 270, 1680, 360};
constexpr Place kLabel9{240, 780, 7020, 300};
constexpr Place kCmdDT{240, 1110, 2040, 420};
constexpr Place kLblDt{2520, 1140, 1680, 360};
// The detail column ends at 4320 + 2940 = 7260, leaving the same 240 margin on the right as on the
// left. A wider window needs this edge moved in each row.
constexpr Place kLblDt1{4320, 1140, 2940, 360};
constexpr Place kLabel10{240, 1650, 7020, 300};
constexpr Place kCmdDq{240, 1980, 2040, 420};
constexpr Place kTxtDq{2520, 2010, 1680, 360};
constexpr Place kLblDq{4320, 2010, 2940, 360};
constexpr Place kLabel5{240, 2580, 2220, 360};
// Spans the value and detail columns (2520 + 4740 = 7260), since it shows either the course length
// or the reason there is none.
constexpr Place kLblDuree{2520, 2580, 4740, 360};
constexpr Place kCmdDd{240, 3120, 2040, 420};
constexpr Place kLblDebut{2520, 3150, 1680, 360};
constexpr Place kLabel12{4320, 3150, 1440, 360};
constexpr Place kLblDate{5820, 3150, 1440, 360};
constexpr Place kLabel7{240, 3720, 2220, 360};
constexpr Place kLblDa{2520, 3720, 1680, 360};
constexpr Place kLblFait{4320, 3720, 2940, 360};
constexpr Place kLabel8{240, 4200, 2220, 360};
constexpr Place kLblDr{2520, 4200, 1680, 360};
constexpr Place kLblReste{4320, 4200, 2940, 360};
constexpr Place kLabel11{240, 4800, 6000, 360};
// Its right edge also falls on 7260; the square shape suits the round picture, whose size is
// derived from this width.
constexpr Place kCmdHelp{6780, 4710, 480, 480};

const QColor kTurquoise(0x00, 0xC0, 0xC0);  // &HC0C000
const QColor kBleuNuit(0, 0, 128);

// Makes a plain caption. Bold is the default; the two reminders of the usual dose ranges pass
// false to stand back.
QLabel* texte(QWidget* parent, const char* nom, const QString& t, bool gras = true)
{
    auto* l = new QLabel(t, parent);
    l->setObjectName(QLatin1String(nom));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont f = l->font();
    f.setBold(gras);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kBleuNuit);
    l->setPalette(p);
    return l;
}

// A label that shows a value: white, sunken, reachable by the keyboard so
// that a screen reader reads it.
QLabel* valeur(QWidget* parent, const char* nom, const char* sens)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(nom));
    // The meaning is decoded as UTF-8 because it holds accented letters, unlike the object names,
    // which are plain ASCII.
    tess::annonceValeur(*l, QString::fromUtf8(sens));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // A child label does not paint its background by default; without this the white set below
    // would not show and the turquoise would come through.
    l->setAutoFillBackground(true);
    l->setFocusPolicy(Qt::TabFocus);
    tess::rendTexteSelectionnable(*l, Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Makes a button of the common style. The caption and the tip are joined into one description,
// "Poids : Saisir le poids en kg" for CmdP; a button with no caption, such as CmdHelp, passes the
// tip alone.
LumenButton* bouton(QWidget* parent, const char* nom, const QString& legende, const QString& bulle)
{
    LumenButton* b = tess::creeBouton(parent, nom,
                                      {{QStringLiteral("Caption"), legende},
                                       {QStringLiteral("Style"), int(Lumenkit::BleuEtiquette)},
                                       {QStringLiteral("FontBold"), true},
                                       {QStringLiteral("BackColor"), int(Lumenkit::fromQColor(kTurquoise))}},
                                      legende.isEmpty() ? bulle : legende + QStringLiteral(" : ") + bulle);
    b->setToolTip(bulle);
    return b;
}

// The help button's picture: a question mark in a white disc.
QPixmap imageAide(int cote)
{
    QPixmap image(cote, cote);
    // A new pixmap has undefined content, so it is cleared first; the corners around the disc then
    // stay transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::white);
    p.setPen(QPen(kBleuNuit, 1.5));
    // Inset by one pixel, because half of the 1.5 pixel pen falls outside the ellipse and would
    // otherwise be cut at the edge.
    p.drawEllipse(QRectF(1, 1, cote - 2, cote - 2));
    QFont f;
    f.setBold(true);
    // Sized in pixels, not points, so the mark keeps its proportion to the disc: a side of 24
    // gives 16.
    f.setPixelSize(cote * 2 / 3);
    p.setFont(f);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

}  // namespace

// Creates the controls with this window as parent, so Qt deletes them with it. It runs before
// connectEvents, so no handler can be called while some of the pointers are still null.
void FrmRoAc::createControls()
{
    QPalette fond = palette();
    fond.setColor(QPalette::Window, kTurquoise);
    setPalette(fond);
    setAutoFillBackground(true);

    CmdP = bouton(this, "CmdP", QStringLiteral("Poids"), QStringLiteral("Saisir le poids en kg"));
    LblP = valeur(this, "LblP", "Poids");
    Label9 = texte(this, "Label9", QStringLiteral("Dose totale : 100 à 150 mg / kg de poids"), false);
    CmdDT = bouton(this, "CmdDT", QStringLiteral("Dose totale"), QStringLiteral("Saisir la dose totale en mg / kg"));
    LblDt = valeur(this, "LblDt", "Dose totale en mg");
    LblDt1 = valeur(this, "LblDt1", "Dose totale en mg par kg");
    Label10 = texte(this, "Label10", QStringLiteral("Dose quotidienne : 0,5 à 1 mg / kg de poids"), false);
    CmdDq = bouton(this, "CmdDq", QStringLiteral("Dose quotidienne"),
                   QStringLiteral("Saisir la dose quotidienne en mg / kg"));
    // The one value the user can type into, hence a line edit set up by hand instead of a label
    // from valeur().
    TxtDq = new QLineEdit(this);
    TxtDq->setObjectName(QStringLiteral("TxtDq"));
    TxtDq->setAlignment(Qt::AlignCenter);
    TxtDq->setAccessibleName(QStringLiteral("Dose quotidienne en mg"));
    // The tip announces what eventFilter does: a click empties the box.
    TxtDq->setToolTip(QStringLiteral("Dose quotidienne en mg : cliquez pour la retaper"));
    {
        QFont f = TxtDq->font();
        f.setBold(true);
        TxtDq->setFont(f);
    }
    LblDq = valeur(this, "LblDq", "Dose quotidienne en mg par kg");
    Label5 = texte(this, "Label5", QStringLiteral("Durée du traitement :"));
    LblDuree = valeur(this, "LblDuree", "Durée du traitement");
    CmdDd = bouton(this, "CmdDd", QStringLiteral("Date de début"),
                   QStringLiteral("Choisir la date de début du traitement"));
    LblDebut = valeur(this, "LblDebut", "Date de début du traitement");
    Label12 = texte(this, "Label12", QStringLiteral("Aujourd'hui :"));
    LblDate = valeur(this, "LblDate", "Date d'aujourd'hui");
    Label7 = texte(this, "Label7", QStringLiteral(" Dose administrée :"));
    LblDa = valeur(this, "LblDa", "Dose administrée");
    LblFait = valeur(this, "LblFait", "Durée de traitement écoulée");
    Label8 = texte(this, "Label8", QStringLiteral(" Dose restante :"));
    LblDr = valeur(this, "LblDr", "Dose restante");
    LblReste = valeur(this, "LblReste", "Durée de traitement restante");
    Label11 = texte(this, "Label11", QStringLiteral("Dosage du ROACCUTANE : 5, 10 ou 20 mg"));

    CmdHelp = bouton(this, "CmdHelp", QString(), QStringLiteral("Aide sur la prescription de ROACCUTANE"));
    // Replaces the caption style given by bouton(), as this button shows a picture and has no
    // caption.
    CmdHelp->setStyle(int(Lumenkit::BleuImage));
    // Eight pixels less than the button leaves a rim around the disc: at 96 dpi, 480 twips are 32
    // pixels and the picture is 24.
    CmdHelp->setPicture(imageAide(tess::twipsToPixels(kCmdHelp.largeur) - 8));

    // Takes the focus where no visible control should show it.
    CmdFocus = new QPushButton(this);
    CmdFocus->setObjectName(QStringLiteral("CmdFocus"));
    CmdFocus->setAccessibleName(QStringLiteral("Prescription de Roaccutane"));
    // A push button in a dialog is auto-default unless told otherwise, and could then be pressed
    // by Enter.
    CmdFocus->setAutoDefault(false);
    CmdFocus->setFocusPolicy(Qt::NoFocus);  // given by the window only: Tab never lands out of sight

    // Ties each caption to the value it names, which assistive tools can use; this comes last
    // because both labels must exist.
    Label5->setBuddy(LblDuree);
    Label12->setBuddy(LblDate);
    Label7->setBuddy(LblDa);
    Label8->setBuddy(LblDr);
}

void FrmRoAc::placeControls()
{
    // Form_Load later fixes the window at this size, so it must be set before that call.
    resize(tess::twipsToPixels(kLargeur), tess::twipsToPixels(kHauteur));
    placer(CmdP, kCmdP);
    placer(LblP, kLblP);
    placer(Label9, kLabel9);
    placer(CmdDT, kCmdDT);
    placer(LblDt, kLblDt);
    placer(LblDt1, kLblDt1);
    placer(Label10, kLabel10);
    placer(CmdDq, kCmdDq);
    placer(TxtDq, kTxtDq);
    placer(LblDq, kLblDq);
    placer(Label5, kLabel5);
    placer(LblDuree, kLblDuree);
    placer(CmdDd, kCmdDd);
    placer(LblDebut, kLblDebut);
    placer(Label12, kLabel12);
    placer(LblDate, kLblDate);
    placer(Label7, kLabel7);
    placer(LblDa, kLblDa);
    placer(LblFait, kLblFait);
    placer(Label8, kLabel8);
    placer(LblDr, kLblDr);
    placer(LblReste, kLblReste);
    placer(Label11, kLabel11);
    placer(CmdHelp, kCmdHelp);
    // Follows the rows from top to bottom, each from left to right. Captions are left out, as they
    // take no focus; the value labels are in, so the keyboard reaches them. A new control that
    // takes focus needs its place in this list.
    const QList<QWidget*> ordre{CmdP, LblP, CmdDT, LblDt, LblDt1, CmdDq, TxtDq, LblDq, LblDuree,
                                CmdDd, LblDebut, LblDate, LblDa, LblFait, LblDr, LblReste, CmdHelp, CmdFocus};
    // Links each control to the one before it, hence the start at 1: 18 entries make 17 links. The
    // calls must run in list order, because each one extends the chain built so far.
    for (int i = 1; i < ordre.size(); ++i) QWidget::setTabOrder(ordre[i - 1], ordre[i]);
}
