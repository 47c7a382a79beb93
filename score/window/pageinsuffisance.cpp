/*
 * Builds the heart-failure page and turns the items chosen on it into points, a total and a risk
 * band. The constructor lays the page out with its eight lists locked; a sex chosen runs
 * OptHF_Click, which fills three of them and unlocks those that apply, and each item then chosen
 * runs CalculRIC. That method gathers the choices, hands them to the free function of the same
 * name and writes the answer into the result labels. The reset goes back to the locked state. The
 * controls hold all the page's data, and the report is taken from the texts they show.
 */
#include "score/window/pageinsuffisance.h"

#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "platform/twipsgeometry.h"
#include "score/core/insuffisancecardiaque.h"
#include "score/core/rapports.h"
#include "score/window/boutons.h"
#include "score/window/couleurs.h"
#include "score/window/images.h"
#include "score/window/supportfocus.h"
#include "services/window/fenetrecommune.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tess::score {
namespace {

constexpr int kAideInsuffisance = 22;
constexpr couleurs::ColorRef kTexte = couleurs::kBlanc;

}  // namespace

PageInsuffisance::PageInsuffisance(ServicesPage services, QWidget* parent) : PageScore(parent), m_services(services)
{
    setObjectName(QStringLiteral("Frame2"));
    setFrameShape(QFrame::NoFrame);
    couleurs::peintPage(this, couleurs::kPageInsuffisance, kTexte);
    createControls();
}

// The position in this array ties a list to its subject, its row and its points label, and
// CalculRIC writes points[i] into PIC[i]. Position 2, for instance, is CboPAS, "PAS (mm Hg)" and
// the label PIC3. Changing the order here means changing the subjects and the order of the
// computed points as well.
std::array<QComboBox*, 8> PageInsuffisance::listes() const
{
    return {CboAgeIC, CboBMI, CboPAS, CboFC, CboHVG, CboD, CboV, CboMC};
}

void PageInsuffisance::createControls()
{
    // Position 0 is the man and position 1 the woman; OptHF_Click, CalculRIC and rapport all read
    // the sex by these positions.
    OptHF = paireOptions("OptHF", QStringLiteral("Homme"), QStringLiteral("Femme"), kTexte, this);
    ImgIC = images::flecheChoixDuSexe("ImgIC", this);

    // The lists that depend on the sex stay empty until a sex is chosen.
    CboAgeIC = listeDeroulante("CboAgeIC", listes::ageInsuffisance(), this);
    CboBMI = listeDeroulante("CboBMI", listes::imc(), this);
    CboPAS = listeDeroulante("CboPAS", listes::Items{}, this);
    CboFC = listeDeroulante("CboFC", listes::Items{}, this);
    CboHVG = listeDeroulante("CboHVG", listes::ouiNon(), this);
    CboD = listeDeroulante("CboD", listes::Items{}, this);
    CboV = listeDeroulante("CboV", listes::ouiNon(), this);
    CboMC = listeDeroulante("CboMC", listes::ouiNon(), this);

    const QString sujets[8] = {QStringLiteral("Age"),
                               QStringLiteral("BMI (kg/m²)"),
                               QStringLiteral("PAS (mm Hg)"),
                               QStringLiteral("Fréquence cardiaque"),
                               QStringLiteral("HVG à l'ECG"),
                               QStringLiteral("Diabète"),
                               QStringLiteral("Valvulopathie"),
                               QStringLiteral("Maladie coronaire")};
    const char* nomsPoints[8] = {"PIC1", "PIC2", "PIC3", "PIC4", "PIC5", "PIC6", "PIC7", "PIC8"};

    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(6);
    grille->setVerticalSpacing(3);
    const auto tout = listes();
    for (std::size_t i = 0; i < tout.size(); ++i) {
        PIC[i] = resultat(nomsPoints[i], QStringLiteral("Points : ") + sujets[i], couleurs::kJaunePale, this);
        PIC[i]->setMinimumWidth(30);
        // Locked until a sex is chosen: CalculRIC reads "first button not checked" as a woman, so
        // an item chosen before the sex would be scored as hers.
        tout[i]->setEnabled(false);
        const int ligne = static_cast<int>(i);
        grille->addWidget(libelle(sujets[i], kTexte, this, tout[i]), ligne, 0);
        grille->addWidget(tout[i], ligne, 1);
        grille->addWidget(PIC[i], ligne, 2);
        // The activated signal comes from the user's choice only, not from setCurrentIndex, so
        // OptHF_Click and the reset can empty the eight lists without starting a computation for
        // each.
        connect(tout[i], &QComboBox::activated, this, &PageInsuffisance::CalculRIC);
    }
    grille->setColumnStretch(0, 1);

    PICtot = resultat("PICtot", QStringLiteral("Total des points"), couleurs::kRouge, this);
    RIC = resultat("RIC", QStringLiteral("Risque d'insuffisance cardiaque à 4 ans"), couleurs::kRose, this);
    for (QLabel* label : {PICtot, RIC}) {
        couleurs::peint(label, 0x00404000, label == RIC ? couleurs::kRose : couleurs::kRouge);
        label->setFrameShape(QFrame::StyledPanel);
        label->setMinimumWidth(twipsToPixels(1000));
    }

    using namespace Lumenkit;
    CmdInfoIC = placeBouton("CmdInfoIC",
                            {{"Style", Image}, {"Picture", images::information()},
                             {"BackColor", couleurs::kPageInsuffisance}},
                            this, twips::size(450, 450), QStringLiteral("Informations sur le risque d'insuffisance cardiaque"));
    CmdResetIC = placeBouton("CmdResetIC",
                             {{"Style", Image}, {"Picture", images::remiseAZero()},
                              {"BackColor", couleurs::kPageInsuffisance}},
                             this, twips::size(450, 450), QStringLiteral("Remise à zéro de la page"));

    auto* sexe = new QHBoxLayout;
    sexe->addWidget(ImgIC);
    sexe->addSpacing(6);
    sexe->addWidget(OptHF.options[0]);
    sexe->addWidget(OptHF.options[1]);
    sexe->addStretch();
    sexe->addWidget(CmdInfoIC, 0, Qt::AlignTop);

    auto* resultats = new QGridLayout;
    resultats->setVerticalSpacing(3);
    resultats->addWidget(libelle(QStringLiteral("Total des points"), kTexte, this), 0, 0);
    resultats->addWidget(PICtot, 0, 1);
    auto* legende = libelle(QStringLiteral("Risque d'insuffisance cardiaque à 4 ans"), kTexte, this);
    legende->setWordWrap(true);
    resultats->addWidget(legende, 1, 0);
    resultats->addWidget(RIC, 1, 1);
    resultats->setColumnStretch(0, 1);

    auto* bas = rangeeDuBas(nullptr, CmdResetIC, kTexte, this);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(10, 6, 10, 4);
    colonne->setSpacing(6);
    colonne->addLayout(sexe);
    colonne->addLayout(grille);
    colonne->addLayout(resultats);
    colonne->addStretch();
    colonne->addLayout(bas);

    // The keyboard follows the page from top to bottom.
    QList<QWidget*> ordre{OptHF.options[0], OptHF.options[1], CmdInfoIC};
    for (QComboBox* liste : tout) ordre << liste;
    ordre << CmdResetIC;
    // Each call places one control right after the previous one, so the links must be made in list
    // order: 12 controls give 11 links.
    for (qsizetype i = 1; i < ordre.size(); ++i) QWidget::setTabOrder(ordre[i - 1], ordre[i]);

    // On the state change, not the mouse click (screen readers toggle).
    connect(OptHF.groupe, &QButtonGroup::idToggled, this, [this](int, bool coche) { if (coche) OptHF_Click(); });
    connect(CmdResetIC, &LumenButton::Click, this, &PageInsuffisance::CmdResetIC_Click);
    connect(CmdInfoIC, &LumenButton::Click, this,
            [this] { tess::montreAideContextuelle(m_services.platform, kAideInsuffisance, *CmdInfoIC); });
}

// Also runs when the sex is changed halfway through: every choice is dropped, including those in
// lists common to both sexes, and the results go with them.
void PageInsuffisance::OptHF_Click()
{
    const Sexe sexe = OptHF.options[0]->isChecked() ? Sexe::Homme : Sexe::Femme;
    ImgIC->hide();
    remplis(CboPAS, listes::pasInsuffisance(sexe));
    remplis(CboFC, listes::frequenceCardiaque(sexe));
    remplis(CboD, listes::diabeteInsuffisance(sexe));
    for (QComboBox* liste : listes()) {
        // Must follow the filling: a QComboBox selects its first item by itself when items enter
        // an empty list, which would look like an answer nobody gave.
        liste->setCurrentIndex(-1);
        // The BMI list opens for a woman only, so a man has seven lists to answer and a woman
        // eight.
        liste->setEnabled(liste != CboBMI || sexe == Sexe::Femme);
    }
    effaceResultats();
    m_services.focus.reprend();
}

// Runs after each choice, complete or not, and reads all the lists again rather than only the one
// that changed.
void PageInsuffisance::CalculRIC()
{
    InsuffisanceEntree e;
    e.sexe = OptHF.options[0]->isChecked() ? Sexe::Homme : Sexe::Femme;
    e.age = choix(CboAgeIC);
    e.imc = choix(CboBMI);
    e.pas = choix(CboPAS);
    e.frequence = choix(CboFC);
    e.hvg = choix(CboHVG);
    e.diabete = choix(CboD);
    e.valvulopathie = choix(CboV);
    e.coronaire = choix(CboMC);
    // The namespace is needed: inside the class the bare name finds the method, which takes no
    // argument.
    const InsuffisanceResultat r = tess::score::CalculRIC(e);

    for (std::size_t i = 0; i < PIC.size(); ++i) {
        // An item without points leaves its label as it is. Nothing is cleared here; that is left
        // to the sex change and the reset, through effaceResultats.
        if (r.points[i]) PIC[i]->setText(QString::number(*r.points[i]));
    }
    // The total is written at each pass, so a partial sum shows while the band is still missing.
    PICtot->setText(QString::number(r.total));
    if (r.risque) RIC->setText(depuisUtf8(*r.risque));
}

// Empties the result labels only; both callers put the lists back to no choice themselves.
void PageInsuffisance::effaceResultats()
{
    for (QLabel* label : PIC) label->clear();
    PICtot->clear();
    RIC->clear();
}

void PageInsuffisance::CmdResetIC_Click()
{
    // With both buttons unchecked, choosing the same sex as before is a state change again and so
    // reopens the page.
    OptHF.efface();
    // CboPAS, CboFC and CboD keep the items of the last sex chosen.
    for (QComboBox* liste : listes()) {
        liste->setCurrentIndex(-1);
        liste->setEnabled(false);
    }
    effaceResultats();
    ImgIC->show();
}

QString PageInsuffisance::rapport() const
{
    EcranInsuffisance ecran;
    // False for a man and also when no sex is chosen.
    ecran.femme = OptHF.options[1]->isChecked();
    // A list with nothing chosen has index -1 and an empty current text, so an unanswered item
    // reaches the report as an empty string.
    ecran.age = CboAgeIC->currentText().toStdString();
    ecran.imc = CboBMI->currentText().toStdString();
    ecran.pas = CboPAS->currentText().toStdString();
    ecran.frequence = CboFC->currentText().toStdString();
    ecran.hvg = CboHVG->currentText().toStdString();
    ecran.diabete = CboD->currentText().toStdString();
    ecran.valvulopathie = CboV->currentText().toStdString();
    ecran.coronaire = CboMC->currentText().toStdString();
    ecran.total = PICtot->text().toStdString();
    ecran.risque = RIC->text().toStdString();
    return depuisUtf8(rapportInsuffisance(ecran));
}

}  // namespace tess::score
