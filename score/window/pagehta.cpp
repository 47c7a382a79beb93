/*
 * Builds the page that gives a risk class and a treatment advice from five lists. Unlike pages
 * that open their lists step by step, this one leaves them all to be filled in whatever order the
 * user likes. Each choice runs RisqueHTA, which sends the five values to the calculation in
 * score/core and writes the class, its colour and the advice once there is a result. rapport then
 * takes the texts from the same lists and labels, and CmdRAZ_Click empties both.
 */
#include "score/window/pagehta.h"
#include "services/window/texteselectionnable.h"

#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "platform/twipsgeometry.h"
#include "score/core/rapports.h"
#include "score/core/risquehta.h"
#include "score/window/boutons.h"
#include "score/window/couleurs.h"
#include "score/window/elements.h"
#include "score/window/images.h"
#include "services/window/fenetrecommune.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tess::score {
namespace {

constexpr int kAideHta = 23;
constexpr int kAideFacteursHta = 24;
constexpr couleurs::ColorRef kTexte = couleurs::kBlanc;

}  // namespace

PageHta::PageHta(ServicesPage services, QWidget* parent) : PageScore(parent), m_services(services)
{
    setObjectName(QStringLiteral("Frame3"));
    setFrameShape(QFrame::NoFrame);
    couleurs::peintPage(this, couleurs::kPageHta, kTexte);
    createControls();
}

void PageHta::createControls()
{
    CboTA = listeDeroulante("CboTA", listes::pressionArterielle(), this);
    CboRisque = listeDeroulante("CboRisque", listes::nombreFacteurs(), this);
    CboOC = listeDeroulante("CboOC", listes::nonOui(), this);
    CboDiabete = listeDeroulante("CboDiabete", listes::nonOui(), this);
    CboMCR = listeDeroulante("CboMCR", listes::nonOui(), this);

    LblRisque = new QLabel(this);
    LblRisque->setObjectName(QStringLiteral("LblRisque"));
    LblRisque->setAccessibleDescription(QStringLiteral("Classe de risque"));
    LblRisque->setAlignment(Qt::AlignCenter);
    LblRisque->setFrameShape(QFrame::Box);
    // The minimum height holds the label's place while it is empty, so the first result moves the
    // rest of the page less. LblComment has one for the same reason.
    LblRisque->setMinimumHeight(twipsToPixels(480));
    QFont grande = LblRisque->font();
    grande.setBold(true);
    // The size is relative to the label's own font, so it follows the application's: 10 points
    // become 16.
    grande.setPointSizeF(grande.pointSizeF() * 1.6);
    LblRisque->setFont(grande);
    // Black is just the starting colour; RisqueHTA replaces the text colour with that of the class
    // found, on the same background.
    couleurs::peint(LblRisque, couleurs::kFondClasse, couleurs::kNoir);

    LblComment = new QLabel(this);
    LblComment->setObjectName(QStringLiteral("LblComment"));
    LblComment->setAccessibleDescription(QStringLiteral("Conseil de traitement"));
    LblComment->setAlignment(Qt::AlignCenter);
    LblComment->setWordWrap(true);
    LblComment->setMinimumHeight(twipsToPixels(660));
    // The advice can be selected with the mouse, so the user can copy it.
    tess::rendTexteSelectionnable(*LblComment, Qt::TextSelectableByMouse);
    couleurs::couleurTexte(LblComment, kTexte);

    using namespace Lumenkit;
    CmdInfoHTA = placeBouton("CmdInfoHTA",
                             {{"Style", Image}, {"Picture", images::information()}, {"BackColor", couleurs::kPageHta}},
                             this, twips::size(450, 450), QStringLiteral("Informations sur l'HTA et le risque"));
    CmdRisque = placeBouton("CmdRisque",
                            {{"Style", Etiquette}, {"Caption", QStringLiteral("Classes de risque")},
                             {"BackColor", couleurs::kPageHta}, {"FontBold", true}},
                            this, twips::size(2200, 375));
    CmdRAZ = placeBouton("CmdRAZ",
                         {{"Style", Image}, {"Picture", images::remiseAZero()}, {"BackColor", couleurs::kPageHta}},
                         this, twips::size(450, 450), QStringLiteral("Remise à zéro de la page"));

    auto* listesColonne = new QVBoxLayout;
    listesColonne->setSpacing(2);
    // Placing a list here also connects it, so one added by another way would not update the
    // class. The order of the calls below is the order on the page.
    const auto ajoute = [&](const QString& texte, QComboBox* liste) {
        listesColonne->addWidget(libelle(texte, kTexte, this, liste));
        listesColonne->addWidget(liste);
        listesColonne->addSpacing(3);
        connect(liste, &QComboBox::activated, this, &PageHta::RisqueHTA);
    };
    ajoute(QStringLiteral("Pression artérielle"), CboTA);
    ajoute(QStringLiteral("Nombre de facteurs de risque"), CboRisque);
    ajoute(QStringLiteral("Atteinte des organes cibles"), CboOC);
    ajoute(QStringLiteral("Diabète"), CboDiabete);
    ajoute(QStringLiteral("Maladie cardiovasculaire ou rénale"), CboMCR);

    auto* haut = new QHBoxLayout;
    // The stretch of 1 gives the spare width to the lists, while the help button's column keeps to
    // the width it needs.
    haut->addLayout(listesColonne, 1);
    auto* aides = new QVBoxLayout;
    aides->addWidget(CmdInfoHTA, 0, Qt::AlignRight);
    aides->addStretch();
    haut->addLayout(aides);

    auto* bas = rangeeDuBas(CmdRisque, CmdRAZ, kTexte, this);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(10, 6, 10, 4);
    colonne->setSpacing(6);
    colonne->addLayout(haut);
    colonne->addWidget(LblRisque);
    colonne->addWidget(LblComment);
    colonne->addStretch();
    colonne->addLayout(bas);

    connect(CmdRAZ, &LumenButton::Click, this, &PageHta::CmdRAZ_Click);
    // The page is the connection's context object, so the lambda, which uses its members, is
    // disconnected when the page is destroyed.
    connect(CmdInfoHTA, &LumenButton::Click, this,
            [this] { tess::montreAideContextuelle(m_services.platform, kAideHta, *CmdInfoHTA); });
    connect(CmdRisque, &LumenButton::Click, this,
            [this] { tess::montreAideContextuelle(m_services.platform, kAideFacteursHta, *CmdRisque); });
}

void PageHta::RisqueHTA()
{
    // The values are matched by position: pressure, number of factors, target organs, diabetes,
    // cardiovascular or renal disease. They all come from choix, so two of them swapped would
    // still compile and give a wrong class. The qualified name reaches the free function, which
    // this method's name hides.
    const auto r = tess::score::RisqueHTA(
        {choix(CboTA), choix(CboRisque), choix(CboOC), choix(CboDiabete), choix(CboMCR)});
    if (!r) return;  // a list without a choice: the labels keep what they show
    LblRisque->setText(depuisUtf8(r->libelle));
    couleurs::couleurTexte(LblRisque, r->couleur);
    LblComment->setText(depuisUtf8(r->commentaire));
}

void PageHta::CmdRAZ_Click()
{
    // Setting the index from code does not send activated, so RisqueHTA does not run. It would not
    // empty the labels anyway, since it returns early without a result; hence the two clear()
    // calls. The class colour stays on the empty label until the next result replaces it.
    for (QComboBox* liste : {CboTA, CboRisque, CboDiabete, CboMCR, CboOC}) liste->setCurrentIndex(-1);
    LblRisque->clear();
    LblComment->clear();
}

QString PageHta::rapport() const
{
    // Nothing is calculated here: the class and advice are those on screen, and a list without a
    // choice gives an empty text. After a reset all seven texts are therefore empty.
    EcranHta ecran;
    ecran.pression = CboTA->currentText().toStdString();
    ecran.facteurs = CboRisque->currentText().toStdString();
    ecran.organesCibles = CboOC->currentText().toStdString();
    ecran.diabete = CboDiabete->currentText().toStdString();
    ecran.maladieCardioRenale = CboMCR->currentText().toStdString();
    ecran.classe = LblRisque->text().toStdString();
    ecran.commentaire = LblComment->text().toStdString();
    return depuisUtf8(rapportHta(ecran));
}

}  // namespace tess::score
