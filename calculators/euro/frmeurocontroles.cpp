// FrmEuro: its controls and menu, placed from a table of positions in twips
// (the design size, scaled later by AdapteTaille).

#include "calculators/euro/frmeuro.h"

#include "lumenkit/colorref.h"
#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"
#include "platform/twips.h"
#include "services/window/controlescalcul.h"
#include "services/window/texteselectionnable.h"
#include "platform/twipsgeometry.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

using tess::twips::Place;
using tess::twips::placer;
// The twip tables add up to this size: kLabel2 starts at 240 and is 4920 wide, so it ends at 5160
// and leaves the same 240 margin on the right. The button row ends at 2820 + 450 = 3270, inside
// kHauteur. A control moved or enlarged must stay within both limits or it is clipped by the
// surface.
constexpr int kLargeur = 5400;
constexpr int kHauteur = 3420;  // below the menu bar
constexpr Place kLabel2{240, 180, 4920, 315};
constexpr Place kTxtEuro{1320, 540, 2760, 540};
constexpr Place kLabel3{240, 1320, 1320, 345};
constexpr Place kLblE{1620, 1290, 1920, 405};
constexpr Place kLabel5{3660, 1320, 1500, 345};
constexpr Place kLabel4{240, 1860, 1320, 345};
constexpr Place kLblF{1620, 1830, 1920, 405};
constexpr Place kLabel6{3660, 1860, 1500, 345};
constexpr Place kLblEuro{240, 2370, 4920, 315};
constexpr Place kCmdEfface{480, 2820, 1320, 450};
constexpr Place kCmdQuitte{3600, 2820, 1320, 450};

// The hexadecimal form lists blue, green, red, the reverse of the QColor arguments. The surface
// and the buttons both use this constant, so the buttons blend into the background.
const QColor kOliveFonce(0x40, 0x40, 0x00);  // &H004040
const QColor kJaune(255, 255, 128);

// White bold caption, readable only on the dark surface. Vertical centring is added here, so
// callers need to choose only the horizontal side; Qt::AlignCenter already contains it and passes
// through unchanged.
QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte, Qt::Alignment alignement)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    l->setAlignment(alignement | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A result: a sunken white box whose accessible name carries its meaning
// and its value (kept up to date by the window).
QLabel* resultat(QWidget* parent, const char* nom)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(nom));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // A QLabel does not fill its own background by default; without this the white Window colour
    // set below would not show and the black text would lie on dark olive.
    l->setAutoFillBackground(true);
    tess::rendTexteSelectionnable(*l, Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Set after the text is made selectable, because Qt's setTextInteractionFlags replaces the
    // focus policy of a label. With TabFocus the keyboard reaches the result, as the tab chain in
    // placeControls expects.
    l->setFocusPolicy(Qt::TabFocus);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(11);
    l->setFont(f);
    return l;
}

// The last argument joins caption and tooltip, so a caption as short as "CE" becomes "CE : Efface
// le montant et les résultats".
LumenButton* bouton(QWidget* parent, const char* nom, const QString& legende, const QString& bulle)
{
    LumenButton* b = tess::creeBouton(parent, nom,
                                      {{QStringLiteral("Caption"), legende},
                                       {QStringLiteral("Style"), int(Lumenkit::BleuEtiquette)},
                                       {QStringLiteral("FontBold"), true},
                                       {QStringLiteral("BackColor"), int(Lumenkit::fromQColor(kOliveFonce))}},
                                      legende + QStringLiteral(" : ") + bulle);
    b->setToolTip(bulle);
    return b;
}

}  // namespace

void FrmEuro::createControls()
{
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    m_barre = new QMenuBar(this);
    // Keeps the bar inside the dialog even on platforms with a global menu bar; placeControls adds
    // its height to the window.
    m_barre->setNativeMenuBar(false);
    disposition->setMenuBar(m_barre);
    m_surface = new QWidget(this);
    m_surface->setObjectName(QStringLiteral("surface"));
    m_surface->setAutoFillBackground(true);
    QPalette fond = m_surface->palette();
    fond.setColor(QPalette::Window, kOliveFonce);
    m_surface->setPalette(fond);
    disposition->addWidget(m_surface);

    Label2 = etiquette(m_surface, "Label2", QStringLiteral("Inscrire le montant à &convertir"), Qt::AlignCenter);
    TxtEuro = new QLineEdit(m_surface);
    TxtEuro->setObjectName(QStringLiteral("TxtEuro"));
    TxtEuro->setAlignment(Qt::AlignCenter);
    TxtEuro->setAccessibleName(QStringLiteral("Montant à convertir"));
    TxtEuro->setToolTip(QStringLiteral("Montant à convertir, avec une virgule pour les décimales"));
    QFont grand = TxtEuro->font();
    grand.setBold(true);
    grand.setPointSize(16);
    TxtEuro->setFont(grand);
    // The "&" in the caption makes Alt+C move the focus to the amount.
    Label2->setBuddy(TxtEuro);

    // The two rows read as sentences around one amount: so many francs give LblE euros, and so
    // many euros give LblF francs.
    Label3 = etiquette(m_surface, "Label3", QStringLiteral("Francs ="), Qt::AlignRight);
    LblE = resultat(m_surface, "LblE");
    Label5 = etiquette(m_surface, "Label5", QStringLiteral("Euros"), Qt::AlignLeft);
    Label4 = etiquette(m_surface, "Label4", QStringLiteral("Euros ="), Qt::AlignRight);
    LblF = resultat(m_surface, "LblF");
    Label6 = etiquette(m_surface, "Label6", QStringLiteral("Francs "), Qt::AlignLeft);
    Label3->setBuddy(LblE);
    Label4->setBuddy(LblF);
    LblEuro = etiquette(m_surface, "LblEuro", QStringLiteral("1 Euro = 6,55957 Francs"), Qt::AlignCenter);
    // It shows the currency name as typed: "<b>" in it is text, not markup.
    LblEuro->setTextFormat(Qt::PlainText);
    {
        QPalette p = LblEuro->palette();
        p.setColor(QPalette::WindowText, kJaune);
        LblEuro->setPalette(p);
    }

    CmdEfface = bouton(m_surface, "CmdEfface", QStringLiteral("CE"), QStringLiteral("Efface le montant et les résultats"));
    CmdQuitte = bouton(m_surface, "CmdQuitte", QStringLiteral("Fermer"), QStringLiteral("Ferme le convertisseur"));

    // Comes after m_barre is created, since createMenu adds its action to that bar.
    createMenu();
}

void FrmEuro::createMenu()
{
    QAction* mnuEuro = m_barre->addAction(QStringLiteral("&Modifier le taux de l'Euro"));
    mnuEuro->setObjectName(QStringLiteral("mnuEuro"));
    connect(mnuEuro, &QAction::triggered, this, &FrmEuro::mnuEuro_Click);
}

// Needs the controls and the menu bar to exist already. Positions are relative to m_surface, which
// lies below the bar, so the bar's height is added to the window but to no control. At 96 dpi a
// pixel is 15 twips, which makes the surface 360 by 228 pixels.
void FrmEuro::placeControls()
{
    resize(tess::twipsToPixels(kLargeur), tess::twipsToPixels(kHauteur) + m_barre->sizeHint().height());
    placer(Label2, kLabel2);
    placer(TxtEuro, kTxtEuro);
    placer(Label3, kLabel3);
    placer(LblE, kLblE);
    placer(Label5, kLabel5);
    placer(Label4, kLabel4);
    placer(LblF, kLblF);
    placer(Label6, kLabel6);
    placer(LblEuro, kLblEuro);
    placer(CmdEfface, kCmdEfface);
    placer(CmdQuitte, kCmdQuitte);
    // Each call puts its second widget right after its first, so the calls form a chain and must
    // stay in this order: amount, two results, then the two buttons.
    setTabOrder(TxtEuro, LblE);
    setTabOrder(LblE, LblF);
    setTabOrder(LblF, CmdEfface);
    setTabOrder(CmdEfface, CmdQuitte);
}
