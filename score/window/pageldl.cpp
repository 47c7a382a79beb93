/*
 * Gives an advice text from eight ticked risk factors and one LDL value. The boxes and the LblTaux
 * label are the page's only store: ScoreRisque reads them all again at each change and replaces
 * the content of Txt. The value comes in through a dialog opened by CmdTaux, is written to the
 * label, and is read back from there by the computation. The report takes the text box as it
 * stands, with what the user typed into it.
 */
#include "score/window/pageldl.h"

#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "platform/twipsgeometry.h"
#include "score/core/facteursldl.h"
#include "score/core/rapports.h"
#include "score/window/boutons.h"
#include "score/window/couleurs.h"
#include "score/window/elements.h"
#include "score/window/images.h"
#include "score/window/legende.h"
#include "score/window/supportfocus.h"
#include "services/window/fenetrecommune.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tess::score {
namespace {

// The check boxes, Chk(0) to Chk(7), under their headings.
struct Case {
    const char* libelle;
    const char* rubrique;  // heading shown above this box, or nullptr
};

// The position of an entry is the index of its box in Chk and of its tick in the computation's
// input, so entries cannot be reordered here alone: position 7, for instance, must remain the
// protective factor. The array has as many entries as Chk, which the building loop fills by the
// same index.
constexpr std::array<Case, 8> kCases{{
    {"ATCD personnels  (ou patient à haut risque CV)", "Risques non modifiables"},
    {"Age (homme > 50  ; femme > 60  ou ménopausée)", nullptr},
    {"ATCT familiaux de maladie coronaire précoce", nullptr},
    {"Tabagisme actuel   (ou inférieur à 3 ans)", "Risques modifiables"},
    {"Diabète (glycémie > 1,26 g/l)", nullptr},
    {"HTA permanente (> 14/9 ou traitée)", nullptr},
    {"HDL-C < 0,40 g/l", nullptr},
    {"HDL-C > 0,60 g/l", "Facteur protecteur"},
}};

constexpr char kDocumentAfssaps[] = "afssaps_mars_2005.pdf";
constexpr int kAideFacteurs = 20;

// Works on a copy of the label's own font, so that family and size stay and only bold and
// underline are added. The parent owns the label returned.
QLabel* rubrique(const QString& texte, QWidget* parent)
{
    auto* label = new Legende(texte, parent);
    QFont police = label->font();
    police.setBold(true);
    police.setUnderline(true);
    label->setFont(police);
    couleurs::couleurTexte(label, 0x00800000);  // dark blue
    return label;
}

}  // namespace

PageLdl::PageLdl(ServicesPage services, QWidget* parent) : PageScore(parent), m_services(services)
{
    setObjectName(QStringLiteral("Frame0"));
    setFrameShape(QFrame::NoFrame);
    couleurs::peintPage(this, couleurs::kPageLdl, couleurs::kNoir);
    // Has to come before ScoreRisque, which uses the boxes, the value label and the text box
    // without testing their pointers.
    createControls();
    // The advice for no risk factor and no LDL value.
    ScoreRisque();
}

void PageLdl::createControls()
{
    using namespace Lumenkit;
    CmdAfssaps = placeBouton("CmdAfssaps",
                             {{"Style", Image}, {"Picture", images::logoAfssaps()}, {"BackColor", couleurs::kPageLdl}},
                             this, twips::size(1320, 540), QStringLiteral("Recommandations Afssaps de mars 2005"));
    CmdTaux = placeBouton("CmdTaux",
                          {{"Style", Etiquette}, {"Caption", QStringLiteral("Taux de LDL-C")},
                           {"BackColor", couleurs::kPageLdl}, {"FontBold", true}},
                          this, twips::size(1500, 390));
    // A plain label, so the value cannot be typed in place: it changes only through CmdTaux_Click,
    // which checks the answer first.
    LblTaux = new QLabel(this);
    LblTaux->setObjectName(QStringLiteral("LblTaux"));
    LblTaux->setAccessibleDescription(QStringLiteral("Taux de LDL-C saisi (g/l)"));
    LblTaux->setAlignment(Qt::AlignCenter);
    LblTaux->setFrameShape(QFrame::Box);
    LblTaux->setFixedSize(twips::size(900, 360));
    QFont gras = LblTaux->font();
    gras.setBold(true);
    LblTaux->setFont(gras);
    couleurs::peint(LblTaux, couleurs::kNoir, couleurs::kBlanc);
    CmdInfo = placeBouton("CmdInfo",
                          {{"Style", Image}, {"Picture", images::information()}, {"BackColor", couleurs::kPageLdl}},
                          this, twips::size(450, 450), QStringLiteral("Informations sur les facteurs de risque"));

    auto* haut = new QHBoxLayout;
    haut->addWidget(CmdAfssaps);
    haut->addStretch();
    haut->addWidget(CmdTaux);
    haut->addWidget(LblTaux);
    haut->addStretch();
    haut->addWidget(CmdInfo);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(8, 6, 8, 4);
    colonne->setSpacing(1);
    colonne->addLayout(haut);
    for (std::size_t i = 0; i < kCases.size(); ++i) {
        // Boxes 0, 3 and 7 carry a heading and so open a group; the others follow straight under
        // the box before them.
        if (kCases[i].rubrique) {
            colonne->addSpacing(3);
            colonne->addWidget(rubrique(QString::fromUtf8(kCases[i].rubrique), this));
        }
        Chk[i] = new QCheckBox(QString::fromUtf8(kCases[i].libelle), this);
        Chk[i]->setObjectName(QStringLiteral("Chk%1").arg(i));
        couleurs::couleurTexte(Chk[i], couleurs::kNoir);
        colonne->addWidget(Chk[i]);
        // On the state change, so that a screen reader's toggle counts too.
        connect(Chk[i], &QCheckBox::toggled, this, &PageLdl::Chk_Click);
    }

    Txt = new QPlainTextEdit(this);
    Txt->setObjectName(QStringLiteral("Txt"));
    Txt->setAccessibleName(QStringLiteral("Conseil"));
    Txt->setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next control; otherwise it would insert a tab character in the advice
    // and hold the keyboard there.
    Txt->setTabChangesFocus(true);
    Txt->setMinimumHeight(twipsToPixels(1500));
    // Until the page is first shown the box has no size of its own: with
    // its scroll bar as needed, it would judge the advice too tall for its
    // initial size, make room for the bar at its first size, then take the
    // room back, laying the advice out twice. The bar comes when shown.
    Txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = Txt->palette();
    // Base is the background of a text edit: given the page's colour, the box blends into the page
    // although it can be edited.
    palette.setColor(QPalette::Base, couleurs::couleur(couleurs::kPageLdl));
    palette.setColor(QPalette::Text, couleurs::couleur(0x00000080));  // dark red advice
    Txt->setPalette(palette);
    colonne->addSpacing(4);
    // The text box and its stretch of 1 take the height left over, so a taller page shows more of
    // the advice.
    colonne->addWidget(Txt, 1);

    auto* note = new QLabel(QStringLiteral("Traitement médicamenteux après échec de 3 mois de diététique"), this);
    note->setObjectName(QStringLiteral("Label4"));
    QFont italique = note->font();
    italique.setItalic(true);
    // Nine tenths of the normal size: a 10-point font gives 9 points.
    italique.setPointSizeF(italique.pointSizeF() * 0.9);
    note->setFont(italique);
    note->setWordWrap(true);
    colonne->addWidget(note);

    connect(CmdTaux, &LumenButton::Click, this, &PageLdl::CmdTaux_Click);
    connect(CmdAfssaps, &LumenButton::Click, this, &PageLdl::CmdAfssaps_Click);
    connect(CmdInfo, &LumenButton::Click, this, &PageLdl::CmdInfo_Click);
}

// Anything typed by hand into the advice is lost here, along with the box's undo history, since
// setPlainText starts a new text.
void PageLdl::ScoreRisque()
{
    FacteursLdlEntree entree;
    for (std::size_t i = 0; i < Chk.size(); ++i) entree.coches[i] = Chk[i]->isChecked();
    const auto lu = lireTauxLdl(LblTaux->text().toStdString());
    // The value is passed on only when the label's text reads as valid; otherwise the entry keeps
    // its initial state and the advice rests on the ticks alone.
    if (lu.etat == LectureTaux::Etat::Valide) entree.taux = lu.taux;
    // The text box works with LF; the report writes CR LF again.
    Txt->setPlainText(depuisUtf8(tess::score::ScoreRisque(entree)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void PageLdl::showEvent(QShowEvent* evenement)
{
    PageScore::showEvent(evenement);
    // Runs each time the page is shown; after the first time the policy is already this one and
    // nothing changes.
    Txt->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// Read from the box and not computed again, so that the user's own edits reach the report.
QString PageLdl::rapport() const { return depuisUtf8(rapportLdl(Txt->toPlainText().toStdString())); }

// The new state sent with the signal is not taken: ScoreRisque reads all eight boxes anyway.
void PageLdl::Chk_Click()
{
    ScoreRisque();
    m_services.focus.reprend();
}

// The three outcomes of the reading decide what the label holds, whether the advice is computed
// again and where the keyboard goes.
void PageLdl::CmdTaux_Click()
{
    const auto reponse = m_services.platform.inputBox(QStringLiteral("Taux de LDL-C en unités classiques :"),
                                                      QStringLiteral("LDL-C"), QString());
    // No answer at all is read as an empty text, so from here on the two follow the same path.
    const auto lu = lireTauxLdl(reponse.value_or(QString()).toStdString());
    switch (lu.etat) {
    case LectureTaux::Etat::Vide:
        // Before ScoreRisque, which takes the value from the label: the other way round, the
        // advice would still count the value just removed.
        LblTaux->clear();
        ScoreRisque();
        CmdTaux->setFocus(Qt::OtherFocusReason);
        break;
    case LectureTaux::Etat::Valide:
        // The text kept is the one the reading gives back, not the user's raw answer. ScoreRisque
        // reads it once more, so it has to be a form that lireTauxLdl accepts.
        LblTaux->setText(depuisUtf8(lu.taux.texte));
        m_services.focus.reprend();
        ScoreRisque();
        break;
    case LectureTaux::Etat::Erreur:
        m_services.platform.messageBox(QStringLiteral("Erreur de saisie !"), MessageButtons::Ok,
                                       MessageIcon::Information);
        LblTaux->clear();
        CmdTaux->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void PageLdl::CmdAfssaps_Click()
{
    // The outcome is not checked: a missing document or viewer is the
    // desktop's to tell.
    m_services.platform.openDocument(m_services.platform.programFile(QString::fromLatin1(kDocumentAfssaps)));
}

void PageLdl::CmdInfo_Click() { tess::montreAideContextuelle(m_services.platform, kAideFacteurs, *CmdInfo); }

}  // namespace tess::score
