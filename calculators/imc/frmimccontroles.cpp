// frmIMC: its controls, built and placed from a table of positions in twips
// (the window's design size, scaled later by AdapteTaille).

#include "calculators/imc/frmimc.h"

#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"
#include "platform/twipsgeometry.h"
#include "services/window/annonce.h"
#include "services/window/controlescalcul.h"
#include "services/window/texteselectionnable.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// At 96 dpi, 15 twips to the pixel, the window is 560 by 488 pixels. The lowest row ends at 6660 +
// 420 = 7080, which leaves a margin of 240.
constexpr int kLargeurFenetre = 8400;
constexpr int kHauteurFenetre = 7320;

// nom must equal the objectName given in createControls, since placeControls finds each widget by
// it. Renaming a control therefore means changing both places.
struct Place {
    const char* nom;
    int gauche, haut, largeur, hauteur;
};
// Every control of the window, in twips.
constexpr Place kPlaces[] = {
    {"OptHomme", 240, 240, 1200, 315},      {"OptFemme", 1560, 240, 1200, 315},
    {"LblDate", 6360, 240, 1800, 315},      {"Label1", 240, 630, 6000, 255},
    {"LblPoids", 240, 1020, 2040, 300},     {"hsbpoids", 2400, 1020, 4200, 300},
    {"LblTaille", 240, 1440, 2040, 300},    {"hsbtaille", 2400, 1440, 4200, 300},
    {"cmdCalcul", 6840, 1005, 1320, 735},   {"LblIMC", 240, 1980, 2760, 300},
    {"LblIMCresult", 3120, 1980, 1080, 300}, {"txtIMC", 4320, 1935, 2280, 375},
    {"Label2", 240, 2460, 3600, 300},       {"LblP1", 3960, 2460, 480, 300},
    {"Lbla", 4440, 2460, 360, 300},         {"LblP2", 4800, 2460, 480, 300},
    {"LblKg", 5340, 2460, 480, 300},        {"CmdTT", 240, 2940, 1920, 405},
    {"LblTdT", 2280, 2985, 960, 315},       {"CmdHanche", 3480, 2940, 1920, 405},
    {"LblTdH", 5520, 2985, 960, 315},       {"LblRapport1", 240, 3540, 960, 300},
    {"LblRapport2", 1200, 3540, 840, 300},  {"LblType", 2280, 3540, 1800, 300},
    {"Lblcomm1", 4080, 3540, 4080, 300},    {"Lblcomm2", 4080, 3840, 4080, 300},
    {"LblOA", 4080, 4140, 4080, 300},       {"ChkPoids", 240, 4620, 1800, 285},
    {"ChkTaille", 240, 4935, 1800, 285},    {"ChkIMC", 240, 5250, 1800, 285},
    {"ChkConstit", 240, 5565, 1800, 285},   {"ChkRapport", 240, 5880, 1800, 285},
    {"ChkType", 240, 6195, 1800, 285},      {"LblResume", 2280, 4560, 3000, 270},
    {"txtRecap", 2280, 4860, 5880, 1620},   {"CmdInfos", 240, 6660, 420, 420},
    {"CmdFermer", 6840, 6660, 1320, 420},
};

const QColor kBlanc(Qt::white);
const QColor kNoir(Qt::black);
const QColor kVert(0, 255, 0);

// With the default, invalid fond only the text colour changes and the window's background shows
// through; with a valid one the widget also fills itself. Each call starts from the current
// palette, so a later call can override just one colour.
void couleurs(QWidget* w, const QColor& texte, const QColor& fond = {})
{
    QPalette p = w->palette();
    // Text stays as it is: it draws the marks inside the white boxes.
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::ButtonText, texte);
    if (fond.isValid()) {
        // Buttons (options, check boxes) fill with the Button role.
        p.setColor(QPalette::Window, fond);
        p.setColor(QPalette::Button, fond);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

// A taille of 0 keeps the current point size and changes only the weight.
void gras(QWidget* w, int taille = 0)
{
    QFont f = w->font();
    f.setBold(true);
    if (taille) f.setPointSize(taille);
    w->setFont(f);
}

// White text without a fill, meant to lie on the coloured window. Leave nomAccessible empty for a
// caption that carries no value of its own.
QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte, const QString& nomAccessible = {})
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    if (!nomAccessible.isEmpty()) tess::annonceValeur(*l, nomAccessible);
    couleurs(l, kBlanc);
    return l;
}

// A label that shows a result: framed, on white, read by screen readers
// under the name of what it shows.
QLabel* resultat(QWidget* parent, const char* nom, const QString& nomAccessible)
{
    QLabel* l = etiquette(parent, nom, {}, nomAccessible);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // Replaces the white text set by etiquette, which would be invisible on the white box.
    couleurs(l, kNoir, kBlanc);
    tess::rendTexteSelectionnable(*l, Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Placed after the text is made selectable, since Qt's setTextInteractionFlags changes a
    // label's focus policy. Results are thus skipped by the keyboard, and placeTabOrder does not
    // list them.
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

QScrollBar* curseur(QWidget* parent, const char* nom, const QString& nomAccessible, int min, int max, int depart)
{
    auto* s = new QScrollBar(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(nom));
    s->setAccessibleName(nomAccessible);
    // The range must come before the value. A new scroll bar goes from 0 to 99, so setting the
    // height's 160 first would cut it to 99, and the range 120 to 190 would then raise it to 120.
    s->setRange(min, max);
    s->setSingleStep(1);
    // Clicking the groove or pressing a page key moves by 5, for example from 60 to 65 kg; the
    // arrows move by 1.
    s->setPageStep(5);
    s->setValue(depart);
    // A scroll bar takes no focus by default; this lets Tab and a click reach it, so the arrow
    // keys can set the value.
    s->setFocusPolicy(Qt::StrongFocus);
    s->setInvertedControls(false);  // the right arrow adds, as on a slider
    return s;
}

QCheckBox* caseACocher(QWidget* parent, const char* nom, const QString& texte)
{
    auto* c = new QCheckBox(texte, parent);
    c->setObjectName(QLatin1String(nom));
    couleurs(c, kBlanc, kNoir);
    return c;
}

LumenButton* bouton(QWidget* parent, const char* nom, const QString& legende, const QString& nomAccessible = {})
{
    return tess::creeBoutonEtiquette(parent, nom, legende, nomAccessible);
}

QPixmap pointDInterrogation(int cote)
{
    QPixmap image(cote, cote);
    // A new pixmap has undefined content, so it is cleared first; the corners around the disc stay
    // transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 90, 200));
    // The half-pixel inset keeps the smoothed edge inside the picture. For a side of 20 the disc
    // is 19 wide, from 0.5 to 19.5, and the question mark is 20 * 3 / 4 = 15 pixels high.
    p.drawEllipse(QRectF(0.5, 0.5, cote - 1, cote - 1));
    QFont f;
    f.setBold(true);
    f.setPixelSize(cote * 3 / 4);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, cote, cote), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

}  // namespace

// Builds each control as a direct child of the window and gives it the object name that kPlaces
// uses; both are needed for placeControls to find it. No signal is connected yet, so starting
// values set here trigger no handler and must agree with the starting captions.
void frmIMC::createControls()
{
    OptHomme = new QRadioButton(QStringLiteral("&Homme"), this);
    OptHomme->setObjectName(QStringLiteral("OptHomme"));
    OptFemme = new QRadioButton(QStringLiteral("&Femme"), this);
    OptFemme->setObjectName(QStringLiteral("OptFemme"));
    for (QRadioButton* o : {OptHomme, OptFemme}) {
        couleurs(o, kBlanc, kNoir);
        gras(o);
    }
    // One option has to be chosen from the start, because homme() treats an unchecked OptHomme as
    // femme.
    OptHomme->setChecked(true);

    Label1 = etiquette(this, "Label1", QStringLiteral("Clicker sur 'homme' ou 'femme' pour réinitialiser"));
    {
        QFont f = Label1->font();
        f.setItalic(true);
        Label1->setFont(f);
    }
    // Left empty here; Form_Load writes the date into it.
    LblDate = etiquette(this, "LblDate", {}, QStringLiteral("Date de consultation"));
    LblDate->setAlignment(Qt::AlignCenter);
    couleurs(LblDate, kVert, kNoir);
    gras(LblDate);

    // The 60 is written out because hsbpoids_Change does not run for the starting value. Change it
    // together with the last argument of curseur below.
    LblPoids = etiquette(this, "LblPoids", QStringLiteral("Poids  : 60 kg"));
    LblPoids->setToolTip(QStringLiteral("Sélectionner le poids"));
    hsbpoids = curseur(this, "hsbpoids", QStringLiteral("Poids en kg"), 20, 140, 60);
    // The same pairing holds for the height: 160 in the caption and 160 as the slider's start,
    // within 120 to 190.
    LblTaille = etiquette(this, "LblTaille", QStringLiteral("Taille  : 160 cm"));
    LblTaille->setToolTip(QStringLiteral("Sélectionner la taille"));
    hsbtaille = curseur(this, "hsbtaille", QStringLiteral("Taille en cm"), 120, 190, 160);
    LblPoids->setBuddy(hsbpoids);
    LblTaille->setBuddy(hsbtaille);
    for (QLabel* l : {LblPoids, LblTaille}) gras(l);

    cmdCalcul = bouton(this, "cmdCalcul", QStringLiteral("Calculer* IMC"), QStringLiteral("Calculer l'IMC"));

    LblIMC = etiquette(this, "LblIMC", QStringLiteral("Indice de masse corporelle"));
    LblIMCresult = resultat(this, "LblIMCresult", QStringLiteral("Indice de masse corporelle"));
    LblIMC->setBuddy(LblIMCresult);
    txtIMC = new QLineEdit(this);
    txtIMC->setObjectName(QStringLiteral("txtIMC"));
    txtIMC->setAccessibleName(QStringLiteral("Constitution"));
    // The weight class is computed, so the field can be read and copied but not edited.
    txtIMC->setReadOnly(true);
    txtIMC->setAlignment(Qt::AlignCenter);
    gras(txtIMC);

    Label2 = etiquette(this, "Label2", QStringLiteral("Poids idéal  (selon sexe et taille)"));
    LblP1 = etiquette(this, "LblP1", {}, QStringLiteral("Poids idéal, borne basse"));
    Lbla = etiquette(this, "Lbla", {});
    LblP2 = etiquette(this, "LblP2", {}, QStringLiteral("Poids idéal, borne haute"));
    // The unit stays a single space until CalculIMC writes "Kg" beside a band; effaceResultats
    // puts the space back.
    LblKg = etiquette(this, "LblKg", QStringLiteral(" "));
    for (QLabel* l : {LblP1, Lbla, LblP2}) {
        l->setAlignment(Qt::AlignCenter);
        gras(l);
    }

    CmdTT = bouton(this, "CmdTT", QStringLiteral("Tour de taille"));
    CmdHanche = bouton(this, "CmdHanche", QStringLiteral("Tour de hanches"));
    // Both boxes start empty, which CmdTT_Click and CmdHanche_Click take as "not yet measured"
    // when they decide whether to ask for the other one.
    LblTdT = resultat(this, "LblTdT", QStringLiteral("Tour de taille en cm"));
    LblTdH = resultat(this, "LblTdH", QStringLiteral("Tour de hanches en cm"));

    LblRapport1 = etiquette(this, "LblRapport1", QStringLiteral("Rapport"));
    LblRapport2 = resultat(this, "LblRapport2", QStringLiteral("Rapport taille sur hanches"));
    LblRapport1->setBuddy(LblRapport2);
    LblType = etiquette(this, "LblType", QStringLiteral("Type d'obèsité"));
    Lblcomm1 = etiquette(this, "Lblcomm1", {}, QStringLiteral("Type d'obèsité"));
    Lblcomm2 = etiquette(this, "Lblcomm2", {}, QStringLiteral("Risque"));
    LblOA = etiquette(this, "LblOA", {}, QStringLiteral("Obésité abdominale"));
    for (QLabel* l : {Lblcomm1, Lblcomm2, LblOA}) gras(l);
    // Overrides the white of etiquette with yellow so the notice stands out; no background is
    // given, so the label stays transparent.
    couleurs(LblOA, QColor(255, 255, 0));

    ChkPoids = caseACocher(this, "ChkPoids", QStringLiteral("Poids"));
    ChkTaille = caseACocher(this, "ChkTaille", QStringLiteral("Taille"));
    ChkIMC = caseACocher(this, "ChkIMC", QStringLiteral("IMC"));
    ChkConstit = caseACocher(this, "ChkConstit", QStringLiteral("Constitution"));
    ChkRapport = caseACocher(this, "ChkRapport", QStringLiteral("Taille/Hanches"));
    ChkType = caseACocher(this, "ChkType", QStringLiteral("Type Obèsité"));

    LblResume = etiquette(this, "LblResume", QStringLiteral("RECAPITULATIF"));
    gras(LblResume);
    txtRecap = new QPlainTextEdit(this);
    txtRecap->setObjectName(QStringLiteral("txtRecap"));
    txtRecap->setAccessibleName(QStringLiteral("Récapitulatif"));
    txtRecap->setReadOnly(true);
    // Without this a text editor can keep the Tab key for itself; here Tab moves on to the next
    // control.
    txtRecap->setTabChangesFocus(true);
    LblResume->setBuddy(txtRecap);

    // Square and without caption: a picture, its tooltip as its name.
    CmdInfos = bouton(this, "CmdInfos", {}, QStringLiteral("Aide sur l'indice de masse corporelle"));
    // The button is first built like the others, then switched to the picture style. The tooltip
    // is read back from the accessible name, so the two texts cannot differ.
    CmdInfos->setStyle(int(Lumenkit::Image));
    CmdInfos->setPicture(pointDInterrogation(20));
    CmdInfos->setToolTip(CmdInfos->accessibleName());
    CmdFermer = bouton(this, "CmdFermer", QStringLiteral("Fermer"));
}

void frmIMC::placeControls()
{
    resize(tess::twips::size(kLargeurFenetre, kHauteurFenetre));
    for (const Place& p : kPlaces) {
        // The search is limited to direct children, so a same-named widget nested inside another
        // control cannot be picked up by mistake.
        QWidget* w = findChild<QWidget*>(QLatin1String(p.nom), Qt::FindDirectChildrenOnly);
        // In a debug build a name without a widget stops here and is shown; in a release build the
        // assertion vanishes and the test below skips that entry.
        Q_ASSERT_X(w, "frmIMC::placeControls", p.nom);
        if (w) w->setGeometry(tess::twips::rect(p.gauche, p.haut, p.largeur, p.hauteur));
    }
}

// The order follows the work: sex, sliders, computation, measurements, summary boxes, then the
// read-only texts and the two closing buttons. txtIMC comes after the boxes although it sits
// higher in the window.
void frmIMC::placeTabOrder()
{
    const QList<QWidget*> ordre{OptHomme,  OptFemme, hsbpoids, hsbtaille,  cmdCalcul, CmdTT,    CmdHanche,
                                ChkPoids,  ChkTaille, ChkIMC,  ChkConstit, ChkRapport, ChkType, txtIMC,
                                txtRecap, CmdInfos, CmdFermer};
    // Links each widget to the one before it, so the loop starts at 1 and the 17 entries give 16
    // links. To insert a control in the tab order, add it at its place in the list.
    for (int i = 1; i < ordre.size(); ++i) QWidget::setTabOrder(ordre[i - 1], ordre[i]);
}
