// FrmBio: its controls on three pages, built and placed from tables of
// positions in twips (the client area's design size, scaled later by
// AdapteTaille), under a menu bar of two entries.

#include "calculators/biologie/frmbio.h"
#include "calculators/biologie/ckdepi_core.h"
#include "calculators/biologie/volumespulmonaires.h"

#include "lumenkit/lumenbutton.h"
#include "platform/twipsgeometry.h"
#include "services/window/adaptetaille.h"
#include "services/window/annonce.h"
#include "services/window/cadretitre.h"
#include "services/window/constructiondifferee.h"
#include "services/window/controlescalcul.h"
#include "services/window/texteselectionnable.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>

namespace {

// Design size of the client area alone: placeControls adds the menu bar's height on top. A twip is
// 1/1440 inch, so 9000 by 6000 stands for 6.25 by about 4.17 inches.
constexpr int kLargeur = 9000;
constexpr int kHauteur = 6000;

using tess::twips::Place;
using tess::twips::placer;
// Conversion page.
constexpr Place kLabel11{240, 120, 3240, 300};
// The fields run left, top, width, height. The list thus ends at 480 + 5280 = 5760, which leaves
// the same 240 margin below it as at its left.
constexpr Place kLst{240, 480, 3240, 5280};
constexpr Place kLblTitre{3720, 120, 5040, 660};
constexpr Place kLabel12{3720, 900, 2400, 480};
constexpr Place kLabel13{6360, 900, 2400, 480};
constexpr Place kTxtAS{3720, 1440, 1320, 360};
constexpr Place kLabel18{5100, 1470, 1140, 300};
constexpr Place kTxtSI{6360, 1440, 1320, 360};
constexpr Place kLabel19{7740, 1470, 1140, 300};
constexpr Place kFrame1{3720, 1980, 5040, 1140};
// Label1 to Label4 are children of Frame1, so these positions count from the frame's corner, not
// from the page's. On the page Label3 starts at 3720 + 180 = 3900.
constexpr Place kLabel3{180, 360, 2400, 300};
constexpr Place kLabel1{2640, 360, 2200, 300};
constexpr Place kLabel4{180, 720, 2400, 300};
constexpr Place kLabel2{2640, 720, 2200, 300};
constexpr Place kLabel5{3720, 3300, 5040, 300};
constexpr Place kLabel6{3720, 3660, 1380, 300};
constexpr Place kLabel14{5160, 3660, 300, 300};
constexpr Place kLabel7{5520, 3660, 1380, 300};
constexpr Place kLabel16{6960, 3660, 1800, 300};
constexpr Place kLabel8{3720, 4140, 5040, 300};
constexpr Place kLabel9{3720, 4500, 1380, 300};
constexpr Place kLabel15{5160, 4500, 300, 300};
constexpr Place kLabel10{5520, 4500, 1380, 300};
constexpr Place kLabel17{6960, 4500, 1800, 300};
constexpr Place kCmdAjoute{3720, 5280, 1500, 450};
constexpr Place kCmdSupprime{5400, 5280, 1500, 450};
// Shared by the three pages, so each of them must keep this corner free. On the clearance page
// Cmd0 stands in the same column and ends at 4620 + 450 = 5070, above it, and Frame4 ends at 240 +
// 6720 = 6960, to its left.
constexpr Place kCmdFermer{7260, 5280, 1500, 450};
// Respiratory page (FrameR covers the client area).
constexpr Place kFrameR{0, 0, kLargeur, kHauteur};
constexpr Place kImage1{240, 240, 3000, 4920};
// Eight captions start at 240 and step by 330: the last one starts at 240 + 7 * 330 = 2550 and,
// 300 high, ends at 2850, just above the kGaz frame at 3000. One more caption would run into that
// frame.
constexpr int kLegendesGauche = 3480, kLegendesHaut = 240, kLegendesLargeur = 5400, kLegendesPas = 330;
constexpr Place kGaz{3480, 3000, 5280, 1860};
// Clearance page (FrameCoc covers FrameR).
constexpr Place kFrameCoc{0, 0, kLargeur, kHauteur};
constexpr Place kLabel46{240, 120, 8520, 480};
constexpr Place kFrame3{240, 780, 2520, 1140};
constexpr Place kOptH{240, 360, 1920, 300};
constexpr Place kOptF{240, 720, 1920, 300};
constexpr Place kLabel40{3120, 840, 2040, 300};
constexpr Place kTxtA{5280, 800, 1200, 360};
constexpr Place kLabel41{3120, 1320, 2040, 300};
constexpr Place kTxtP{5280, 1280, 1200, 360};
constexpr Place kLabel42{3120, 2040, 2040, 300};
constexpr Place kTxtC{5280, 2000, 1200, 360};
constexpr Place kLabel43{6600, 2040, 900, 300};
constexpr Place kTxtCm{5280, 2480, 1200, 360};
constexpr Place kLabel44{6600, 2520, 900, 300};
constexpr Place kLabel45{240, 2100, 2760, 900};
constexpr Place kLblRes{240, 3180, 3600, 420};
constexpr Place kLblCl{3960, 3180, 1560, 420};
constexpr Place kLblU{5640, 3180, 1560, 420};
constexpr Place kLblDfgTitre{240, 3660, 3600, 420};
constexpr Place kLblDfg{3960, 3660, 1560, 420};
constexpr Place kLblDfgU{5640, 3660, 1920, 420};
// Its first line level with the heading, a second one over the category's
// row, hidden with it.
constexpr Place kLblDfgMotif{3960, 3765, 4800, 675};
// The stage row overlaps the area of kLblDfgMotif, which spans 3765 to 4440, so the reason and the
// stage can't be shown together. The row ends at 4500, 60 above Frame4.
constexpr Place kLblStadeTitre{240, 4140, 3600, 360};
constexpr Place kLblStade{3960, 4140, 4800, 360};
constexpr Place kCmd0{7260, 4620, 1500, 450};
constexpr Place kFrame4{240, 4560, 6720, 1380};

// The hexadecimal form lists blue, green, red, the reverse of QColor's arguments: 80, 80, 00
// becomes red 0, green 128, blue 128.
const QColor kSarcelle(0, 128, 128);  // &H808000
const QColor kJaune(255, 255, 0);
const QColor kFondPage(240, 248, 248);

// Only the text colour is changed in a copy of the label's palette, so the label stays transparent
// and shows its page's colour until a caller turns on the background fill.
QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte, const QColor& encre = Qt::black,
                  bool gras = false)
{
    auto* label = new QLabel(texte, parent);
    label->setObjectName(QLatin1String(nom));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, encre);
    label->setPalette(p);
    if (gras) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

// A label bound to a field: it announces what it shows.
QLabel* champ(QWidget* parent, const char* nom, const QString& nomAccessible)
{
    QLabel* label = etiquette(parent, nom, {}, Qt::black, true);
    tess::annonceValeur(*label, nomAccessible);
    tess::rendTexteSelectionnable(*label, Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // This has to follow the call above: QLabel takes click focus by itself when its text becomes
    // selectable by keyboard, which would undo an earlier setting.
    label->setFocusPolicy(Qt::NoFocus);
    // A QLabel paints no background of its own by default. Without the fill, the white set below
    // would not appear and the black value would stand directly on the page's colour.
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::white);
    label->setPalette(p);
    return label;
}

// Used for the number fields of the conversion and clearance pages alike, so that alignment and
// decimal entry stay the same on both.
QLineEdit* saisie(QWidget* parent, const char* nom, const QString& nomAccessible)
{
    auto* boite = new QLineEdit(parent);
    boite->setObjectName(QLatin1String(nom));
    boite->setAccessibleName(nomAccessible);
    boite->setAlignment(Qt::AlignRight);
    tess::installeSaisieDecimale(*boite);
    return boite;
}

// A string_view need not end with a null character, so its length is passed along rather than left
// for Qt to find.
QString versQt(std::string_view texte) { return QString::fromUtf8(texte.data(), qsizetype(texte.size())); }

// The fill makes the widget opaque. The pages rely on it, since FrameR lies over the conversion
// controls and FrameCoc over the respiratory ones, and a plain child widget would let what is
// beneath show through.
void fondUni(QWidget* w, const QColor& couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, couleur);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

// Builds the menu, the surface and the conversion page at once, and leaves the two other pages to
// construitPagesCachees. Until that has run, the members of those pages hold no widgets, so code
// that reaches for them must allow for it.
void FrmBio::createControls()
{
    m_menu = new QMenuBar(this);
    m_menu->setObjectName(QStringLiteral("MenuBar"));
    // The bar has to stay inside the window on platforms with a global menu too, because
    // placeControls reserves its height and puts the surface under it.
    m_menu->setNativeMenuBar(false);
    mnuRespire = m_menu->addAction(QStringLiteral("Constantes respiratoires"));
    mnuRespire->setObjectName(QStringLiteral("mnuRespire"));
    mnuCoc = m_menu->addAction(QStringLiteral("Formule de COCKROFT et GAULT"));
    mnuCoc->setObjectName(QStringLiteral("mnuCoc"));

    // The surface starts below the menu bar and holds the pages, so the position tables count from
    // its corner and need not know the menu's height.
    m_surface = new QWidget(this);
    m_surface->setObjectName(QStringLiteral("Surface"));
    fondUni(m_surface, kSarcelle);

    createConversionPage();
    // The two other pages cover the add and delete buttons.
    CmdAjoute->lower();
    CmdSupprime->lower();
    // The lambda captures this, so it must not run after the form is gone. The function it calls
    // creates widgets and connects events each time, so it is meant to run once per form.
    m_pagesCachees = new tess::ConstructionDifferee(*this, [this] { construitPagesCachees(); });
}

// Placed where AdapteTaille would have put them, behind "Fermer", which
// stays in front on every page, and reset as a new window's are.
void FrmBio::construitPagesCachees()
{
    // The respiratory page comes first because FrameR, made there, is the parent of FrameCoc.
    createRespiratoryPage();
    createClearancePage();
    placeHiddenPages();
    // Scaling comes after the placement, since placeHiddenPages writes design positions and would
    // overwrite scaled ones. With no scale held in m_echelle the pages keep their design size.
    if (m_echelle) tess::AdapteControle(*FrameR, *m_echelle);
    FrameR->raise();
    // The order matters: FrameR spans the whole client area, so raising it after the button would
    // bury "Fermer".
    CmdFermer->raise();
    // Second pass over the tab order: the clearance fields now exist and take their place between
    // "Supprimer" and "Fermer".
    placeTabOrder();
    connectClearanceEvents();
    // The pale yellow shows because both headings had their background fill turned on when they
    // were created. LblStadeTitre has no fill and is not in this list.
    for (QLabel* titre : {LblRes, LblDfgTitre}) {
        QPalette p = titre->palette();
        p.setColor(QPalette::Window, QColor(255, 255, 230));
        titre->setPalette(p);
    }
    // The visible page is taken from m_page, so a page chosen before this build shows correctly as
    // soon as it exists. FrameR is shown for both hidden pages because FrameCoc lives inside it,
    // and hiding FrameR hides both.
    FrameR->setVisible(m_page != Page::Conversion);
    // Direct children only: a deeper search would also reach the labels that createEgfrControls
    // hides and, on the respiratory page, mark them visible again. FrameCoc is left out because
    // its state depends on the other page and is set just after.
    for (QWidget* w : FrameR->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != FrameCoc) w->setVisible(m_page == Page::Respiratoire);
    FrameCoc->setVisible(m_page == Page::Clairance);
    // Last, once the fields exist, are placed and have their events connected.
    reinitialiseClairance(Remise::Cmd0);
}

void FrmBio::createConversionPage()
{
    QWidget* s = m_surface;
    Label11 = etiquette(s, "Label11", QStringLiteral("&Choisir l'examen biologique"), Qt::white, true);
    Lst = new QListWidget(s);
    Lst->setObjectName(QStringLiteral("Lst"));
    Lst->setAccessibleName(QStringLiteral("Examens biologiques"));
    // Without tracking, Qt reports mouse moves only while a button is held. An item view receives
    // its mouse events on the viewport, so tracking and this form's event filter are both set
    // there.
    Lst->setMouseTracking(true);
    Lst->viewport()->setMouseTracking(true);
    Lst->viewport()->installEventFilter(this);
    Lst->setTextElideMode(Qt::ElideRight);
    // The ampersand in a QLabel's text works as a shortcut only when the label has a buddy: Alt+C
    // then moves the focus to the list. The fields of the clearance page are reached in the same
    // way.
    Label11->setBuddy(Lst);

    LblTitre = etiquette(s, "LblTitre", {}, kJaune, true);
    LblTitre->setAccessibleDescription(QStringLiteral("Examen choisi"));  // its name is the test shown
    LblTitre->setWordWrap(true);
    {
        QFont f = LblTitre->font();
        f.setPointSize(14);
        LblTitre->setFont(f);
    }

    Label12 = etiquette(s, "Label12", QStringLiteral("            Unités              ancien système"), Qt::white, true);
    Label12->setWordWrap(true);
    Label13 = etiquette(s, "Label13", QStringLiteral("Unités système International"), Qt::white, true);
    Label13->setWordWrap(true);
    TxtAS = saisie(s, "TxtAS", QStringLiteral("Valeur en unités de l'ancien système"));
    Label18 = etiquette(s, "Label18", {}, Qt::white, true);
    TxtSI = saisie(s, "TxtSI", QStringLiteral("Valeur en unités du système international"));
    Label19 = etiquette(s, "Label19", {}, Qt::white, true);
    // These two headings have no shortcut letter, but the buddy link still tells assistive tools
    // which field each one describes.
    Label12->setBuddy(TxtAS);
    Label13->setBuddy(TxtSI);

    // The title colour is set through this local pointer, which keeps the CadreTitre type. Frame1
    // then refers to the same object, owned by the surface.
    auto* coefficients = new tess::CadreTitre(QStringLiteral("Coefficient de conversion"), s);
    coefficients->setObjectName(QStringLiteral("Frame1"));
    coefficients->setCouleurTitre(Qt::white);
    Frame1 = coefficients;
    Label3 = etiquette(Frame1, "Label3", QStringLiteral("Ancien vers nouveau"), Qt::white);
    Label1 = champ(Frame1, "Label1", QStringLiteral("Coefficient ancien vers nouveau"));
    Label4 = etiquette(Frame1, "Label4", QStringLiteral("Nouveau vers ancien"), Qt::white);
    Label2 = champ(Frame1, "Label2", QStringLiteral("Coefficient nouveau vers ancien"));

    Label5 = etiquette(s, "Label5", QStringLiteral("Valeurs limites ancien système"), Qt::white, true);
    Label6 = champ(s, "Label6", QStringLiteral("Limite basse, ancien système"));
    Label14 = etiquette(s, "Label14", QStringLiteral("à"), Qt::white, true);
    Label7 = champ(s, "Label7", QStringLiteral("Limite haute, ancien système"));
    Label16 = etiquette(s, "Label16", {}, Qt::white, true);
    Label8 = etiquette(s, "Label8", QStringLiteral("Valeurs limites système international"), Qt::white, true);
    Label9 = champ(s, "Label9", QStringLiteral("Limite basse, système international"));
    Label15 = etiquette(s, "Label15", QStringLiteral("à"), Qt::white, true);
    Label10 = champ(s, "Label10", QStringLiteral("Limite haute, système international"));
    Label17 = etiquette(s, "Label17", {}, Qt::white, true);

    CmdAjoute = tess::creeBoutonLegende(s, "CmdAjoute", QStringLiteral("Ajouter"));
    CmdAjoute->setToolTip(QStringLiteral("Ajoute un examen à la liste"));
    CmdSupprime = tess::creeBoutonLegende(s, "CmdSupprime", QStringLiteral("Supprimer"));
    CmdSupprime->setToolTip(QStringLiteral("Supprime de la liste l'examen choisi"));
    // A child of the surface, and so a sibling of FrameR. Since raise() orders siblings only, this
    // is what lets one button stay in front of every page.
    CmdFermer = tess::creeBoutonLegende(s, "CmdFermer", QStringLiteral("Fermer"));
    CmdFermer->setToolTip(QStringLiteral("Ferme la fenêtre"));
}

// The captions and the blood gas frame have no members, so they are placed here as they are made
// and placeHiddenPages leaves them alone. Their parents own them.
void FrmBio::createRespiratoryPage()
{
    FrameR = new QWidget(m_surface);
    FrameR->setObjectName(QStringLiteral("FrameR"));
    fondUni(FrameR, kFondPage);
    Image1 = new VolumesPulmonaires(FrameR);

    const QString legendes[] = {
        QStringLiteral("VRI = volume de réserve inspiratoire"),
        QStringLiteral("VC = volume courant"),
        QStringLiteral("VRE = volume de réserve expiratoire"),
        QStringLiteral("CV = capacité vitale = VRI + VC + VRE"),
        QStringLiteral("VR = volume résiduel"),
        QStringLiteral("CRF = capacité résiduelle fonctionnelle = VRE + VR "),
        QStringLiteral("CI = capacité inspiratoire = VC + VRI"),
        QStringLiteral("CPT = capacité pulmonaire totale = VRI + VC + VRE + VR"),
    };
    int haut = kLegendesHaut;
    int n = 0;
    for (const QString& texte : legendes) {
        // The numbered name can't be passed as a plain literal, so the label is made with an empty
        // one and renamed at once, from Legende0 to Legende7.
        QLabel* label = etiquette(FrameR, "", texte);
        label->setObjectName(QStringLiteral("Legende%1").arg(n++));
        label->setGeometry(tess::twips::rect(kLegendesGauche, haut, kLegendesLargeur, 300));
        haut += kLegendesPas;
    }

    auto* gaz = new tess::CadreTitre(QStringLiteral("Gaz du Sang"), FrameR);
    gaz->setObjectName(QStringLiteral("FrameGaz"));
    placer(gaz, kGaz);
    const QString gazTextes[] = {QStringLiteral("PH sanguin artériel = 7,38 à 7,42"),
                                 QStringLiteral("PaO2 = 90 à 100 mmHg ou 12 à 13,5 kPa"),
                                 QStringLiteral("PaCO2 = 38 à 42 mmHg ou 5 à 5,6 kPa"),
                                 QStringLiteral("SaO2 = 95 à 100 %")};
    // Measured inside the frame: the four lines start at 360, 720, 1080 and 1440, and the last one
    // ends at 1740, within the frame's height of 1860.
    haut = 360;
    n = 0;
    for (const QString& texte : gazTextes) {
        QLabel* label = etiquette(gaz, "", texte);
        label->setObjectName(QStringLiteral("Gaz%1").arg(n++));
        label->setGeometry(tess::twips::rect(240, haut, 4400, 300));
        haut += 360;
    }
}

void FrmBio::createClearancePage()
{
    // Created after the other children of FrameR, so it stacks above them. It sits at 0,0 with the
    // same size as FrameR, so positions inside it equal positions on the surface.
    FrameCoc = new QWidget(FrameR);
    FrameCoc->setObjectName(QStringLiteral("FrameCoc"));
    fondUni(FrameCoc, kFondPage);

    Label46 = etiquette(FrameCoc, "Label46", QStringLiteral("Formule de COCKROFT et GAULT"), QColor(0, 70, 140), true);
    Label46->setAlignment(Qt::AlignCenter);
    {
        QFont f = Label46->font();
        f.setPointSize(14);
        Label46->setFont(f);
    }
    Frame3 = new QGroupBox(QStringLiteral("Sexe"), FrameCoc);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    // Both buttons need Frame3 as parent: radio buttons exclude one another among siblings.
    // Neither is checked here.
    OptH = new QRadioButton(QStringLiteral("&Homme"), Frame3);
    OptH->setObjectName(QStringLiteral("OptH"));
    OptF = new QRadioButton(QStringLiteral("&Femme"), Frame3);
    OptF->setObjectName(QStringLiteral("OptF"));

    Label40 = etiquette(FrameCoc, "Label40", QStringLiteral("&AGE"), Qt::black, true);
    TxtA = saisie(FrameCoc, "TxtA", QStringLiteral("Âge en années"));
    Label40->setBuddy(TxtA);
    Label41 = etiquette(FrameCoc, "Label41", QStringLiteral("&POIDS en KG"), Qt::black, true);
    TxtP = saisie(FrameCoc, "TxtP", QStringLiteral("Poids en kg"));
    Label41->setBuddy(TxtP);
    Label42 = etiquette(FrameCoc, "Label42", QStringLiteral("&CREATININEMIE"), Qt::black, true);
    TxtC = saisie(FrameCoc, "TxtC", QStringLiteral("Créatininémie en mg/l"));
    Label42->setBuddy(TxtC);
    Label43 = etiquette(FrameCoc, "Label43", QStringLiteral("mg/l"));
    TxtCm = saisie(FrameCoc, "TxtCm", QStringLiteral("Créatininémie en µmol/l"));
    Label44 = etiquette(FrameCoc, "Label44", QStringLiteral("µmol/l"));
    // The heading Label42 already points to the mg/l field, so the unit label serves as the buddy
    // of the µmol/l field.
    Label44->setBuddy(TxtCm);

    Label45 = etiquette(FrameCoc, "Label45",
                        QStringLiteral("Le taux de créatininémie peut être renseigné en unités classiques ou "
                                       "internationales"));
    Label45->setWordWrap(true);

    LblRes = etiquette(FrameCoc, "LblRes", QStringLiteral("Clairance de la créatinine ="), Qt::black, true);
    LblRes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblRes->setAutoFillBackground(true);
    LblCl = etiquette(FrameCoc, "LblCl", {}, QColor(128, 0, 0), true);
    // The unit stands in a separate label, LblU, so it is also passed here to go with the
    // announced value.
    tess::annonceValeur(*LblCl, QStringLiteral("Clairance de la créatinine"), QStringLiteral("ml / minute"));
    LblCl->setAlignment(Qt::AlignCenter);
    tess::rendTexteSelectionnable(*LblCl, Qt::TextSelectableByMouse);
    {
        QFont f = LblCl->font();
        f.setPointSize(12);
        LblCl->setFont(f);
    }
    LblU = etiquette(FrameCoc, "LblU", QStringLiteral("ml / minute"), Qt::black, true);
    // Needs FrameCoc, the parent of all the labels it creates.
    createEgfrControls();
    Cmd0 = tess::creeBoutonLegende(FrameCoc, "Cmd0", QStringLiteral("Réinitialiser"));
    Cmd0->setToolTip(QStringLiteral("Efface les données pour un nouveau calcul"));

    Frame4 = new QGroupBox(QStringLiteral("Clairance de la créatinine"), FrameCoc);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    const QString normales[] = {QStringLiteral("Homme  <  40 ans : 100 à 140 ml/mn"),
                                QStringLiteral("Femme < 40 ans : 90 à 130 ml/mn"),
                                QStringLiteral("Au delà de 40 ans, diminution de 10 ml/mn par décade.")};
    // Inside Frame4 the three lines start at 330, 660 and 990. The last one ends at 1290, within
    // the height of 1380.
    int haut = 330;
    int n = 0;
    for (const QString& texte : normales) {
        QLabel* label = etiquette(Frame4, "", texte);
        label->setObjectName(QStringLiteral("Normale%1").arg(n++));
        label->setGeometry(tess::twips::rect(240, haut, 6240, 300));
        haut += 330;
    }
}

// The filtration rate by CKD-EPI 2021 under the clearance, in the same
// look: heading, value, unit; the KDIGO category below; or, in their place,
// why no value is shown.
void FrmBio::createEgfrControls()
{
    // The title and unit come from the calculation's own constants and serve both the visible
    // labels and the announcements, so the two can't drift apart. The equals sign is added to the
    // heading only.
    const QString titre = versQt(tess::biologie::kEgfrTitle);
    const QString unite = versQt(tess::biologie::kEgfrUnit);
    LblDfgTitre = etiquette(FrameCoc, "LblDfgTitre", titre + QStringLiteral(" ="), Qt::black, true);
    LblDfgTitre->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblDfgTitre->setAutoFillBackground(true);
    LblDfg = etiquette(FrameCoc, "LblDfg", {}, QColor(128, 0, 0), true);
    tess::annonceValeur(*LblDfg, titre, unite);
    LblDfg->setAlignment(Qt::AlignCenter);
    tess::rendTexteSelectionnable(*LblDfg, Qt::TextSelectableByMouse);
    {
        QFont f = LblDfg->font();
        f.setPointSize(12);
        LblDfg->setFont(f);
    }
    LblDfgU = etiquette(FrameCoc, "LblDfgU", unite, Qt::black, true);
    LblDfgMotif = etiquette(FrameCoc, "LblDfgMotif", {});
    // Announced under the same title as the value, because it takes the value's place when there
    // is none to show.
    tess::annonceValeur(*LblDfgMotif, titre);
    LblDfgMotif->setWordWrap(true);
    LblDfgMotif->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblStadeTitre = etiquette(FrameCoc, "LblStadeTitre", QStringLiteral("Stade KDIGO :"), Qt::black, true);
    LblStadeTitre->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblStade = etiquette(FrameCoc, "LblStade", {}, QColor(128, 0, 0), true);
    tess::annonceValeur(*LblStade, QStringLiteral("Stade KDIGO"));
    // A child hidden explicitly stays hidden when its parent is shown, so opening the page does
    // not reveal these. The heading LblDfgTitre is not in the list and remains visible.
    for (QWidget* w : {LblDfg, LblDfgU, LblDfgMotif, LblStadeTitre, LblStade}) w->hide();
}

// Sets the window to its design size and places what createControls has built, so it must run
// after it. The two other pages are placed by placeHiddenPages once they exist.
void FrmBio::placeControls()
{
    // The height is asked of the menu bar once its entries are in, as it depends on font and
    // style. The window grows by it, so the surface keeps its full 9000 by 6000 twips.
    const int hauteurMenu = m_menu->sizeHint().height();
    const QSize client = tess::twips::size(kLargeur, kHauteur);
    resize(client.width(), client.height() + hauteurMenu);
    m_menu->setGeometry(0, 0, client.width(), hauteurMenu);
    m_surface->setGeometry(0, hauteurMenu, client.width(), client.height());

    placer(Label11, kLabel11);
    placer(Lst, kLst);
    placer(LblTitre, kLblTitre);
    placer(Label12, kLabel12);
    placer(Label13, kLabel13);
    placer(TxtAS, kTxtAS);
    placer(Label18, kLabel18);
    placer(TxtSI, kTxtSI);
    placer(Label19, kLabel19);
    placer(Frame1, kFrame1);
    placer(Label3, kLabel3);
    placer(Label1, kLabel1);
    placer(Label4, kLabel4);
    placer(Label2, kLabel2);
    placer(Label5, kLabel5);
    placer(Label6, kLabel6);
    placer(Label14, kLabel14);
    placer(Label7, kLabel7);
    placer(Label16, kLabel16);
    placer(Label8, kLabel8);
    placer(Label9, kLabel9);
    placer(Label15, kLabel15);
    placer(Label10, kLabel10);
    placer(Label17, kLabel17);
    placer(CmdAjoute, kCmdAjoute);
    placer(CmdSupprime, kCmdSupprime);
    placer(CmdFermer, kCmdFermer);
    placeTabOrder();
}

// Each position counts from the control's parent: OptH and OptF from Frame3, the other clearance
// controls from FrameCoc. It needs both pages built, and runs before any scaling.
void FrmBio::placeHiddenPages()
{
    placer(FrameR, kFrameR);
    placer(Image1, kImage1);

    placer(FrameCoc, kFrameCoc);
    placer(Label46, kLabel46);
    placer(Frame3, kFrame3);
    placer(OptH, kOptH);
    placer(OptF, kOptF);
    placer(Label40, kLabel40);
    placer(TxtA, kTxtA);
    placer(Label41, kLabel41);
    placer(TxtP, kTxtP);
    placer(Label42, kLabel42);
    placer(TxtC, kTxtC);
    placer(Label43, kLabel43);
    placer(TxtCm, kTxtCm);
    placer(Label44, kLabel44);
    placer(Label45, kLabel45);
    placer(LblRes, kLblRes);
    placer(LblCl, kLblCl);
    placer(LblU, kLblU);
    placer(LblDfgTitre, kLblDfgTitre);
    placer(LblDfg, kLblDfg);
    placer(LblDfgU, kLblDfgU);
    placer(LblDfgMotif, kLblDfgMotif);
    placer(LblStadeTitre, kLblStadeTitre);
    placer(LblStade, kLblStade);
    placer(Cmd0, kCmd0);
    placer(Frame4, kFrame4);
}

// Called twice. The first time, with the clearance fields missing, the list shrinks to six
// controls and "Fermer" follows "Supprimer" directly. The second time all 13 are linked, by 12
// calls.
void FrmBio::placeTabOrder()
{
    QList<QWidget*> ordre{Lst, TxtAS, TxtSI, CmdAjoute, CmdSupprime, OptH, OptF,
                          TxtA, TxtP, TxtC, TxtCm, Cmd0, CmdFermer};
    ordre.removeAll(nullptr);  // the clearance page, until it is built
    // Each call puts the second widget right after the first, so the pairs have to be linked from
    // front to back to form one chain.
    for (int i = 1; i < ordre.size(); ++i) QWidget::setTabOrder(ordre[i - 1], ordre[i]);
}
