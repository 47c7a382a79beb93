/*
 * Builds the page that turns a few choices into a points total and a ten-year risk, and keeps its
 * labels in step with them. createControls makes the widgets, lays them out and connects them. The
 * sex, age and treatment handlers first open the lists that depend on them, then call
 * CalculScoreRCV, which the other lists call directly. That method reads the widgets afresh, hands
 * the values to the calculation in score/core and writes the results in the labels. rapport reads
 * the same lists and labels, so the report follows what the screen shows.
 */
#include "score/window/pageframingham.h"

#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "platform/twipsgeometry.h"
#include "score/core/framingham.h"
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

constexpr int kAideFramingham = 19;
constexpr couleurs::ColorRef kTexte = couleurs::kBlanc;
constexpr couleurs::ColorRef kPoints = couleurs::kJaunePale;

}  // namespace

PageFramingham::PageFramingham(ServicesPage services, QWidget* parent) : PageScore(parent), m_services(services)
{
    setObjectName(QStringLiteral("Frame1"));
    setFrameShape(QFrame::NoFrame);
    couleurs::peintPage(this, couleurs::kPageFramingham, kTexte);
    createControls();
}

void PageFramingham::createControls()
{
    // The order of the two texts counts: CalculScoreRCV reads OptS.options[0] as Homme and
    // OptPA.options[1] as treated, and rapport reads OptPA.options[0] as untreated.
    OptS = paireOptions("OptS", QStringLiteral("Homme"), QStringLiteral("Femme"), kTexte, this);
    OptPA = paireOptions("OptPA", QStringLiteral("Non traitée"), QStringLiteral("Traitée"), kTexte, this);
    Img = images::flecheChoixDuSexe("Img", this);

    CboAge = listeDeroulante("CboAge", listes::ageFramingham(), this);
    CboCT = listeDeroulante("CboCT", listes::cholesterolTotal(), this);
    CboHDL = listeDeroulante("CboHDL", listes::cholesterolHdl(), this);
    CboT = listeDeroulante("CboT", listes::tabac(), this);
    CboPA = listeDeroulante("CboPA", listes::pressionSystolique(), this);

    // The index carries the meaning: age, total cholesterol, HDL, smoking, pressure. The same
    // order holds for P, for the lists laid out beside the points and for r.points in
    // CalculScoreRCV, so they must change together.
    const char* nomsPoints[5] = {"P1", "P2", "P3", "P4", "P5"};
    const QString sujets[5] = {QStringLiteral("Points de l'âge"), QStringLiteral("Points du cholestérol total"),
                               QStringLiteral("Points du HDL"), QStringLiteral("Points du tabac"),
                               QStringLiteral("Points de la PA systolique")};
    for (int i = 0; i < 5; ++i) {
        P[static_cast<std::size_t>(i)] = resultat(nomsPoints[i], sujets[i], kPoints, this);
        P[static_cast<std::size_t>(i)]->setMinimumWidth(36);
    }
    PTot = resultat("PTot", QStringLiteral("Total des points"), couleurs::kRougeFonce, this);
    RCV = resultat("RCV", QStringLiteral("Risque cardio-vasculaire à 10 ans"), couleurs::kRouge, this);
    RCVR = resultat("RCVR", QStringLiteral("Score recalibré (/1,5)"), couleurs::kRouge, this);
    for (QLabel* label : {PTot, RCV, RCVR}) {
        couleurs::peint(label, couleurs::kFondClasse, label == PTot ? couleurs::kRougeFonce : couleurs::kRouge);
        label->setMinimumWidth(twipsToPixels(1100));
        label->setFrameShape(QFrame::StyledPanel);
    }

    using namespace Lumenkit;
    CmdAide = placeBouton("CmdAide",
                          {{"Style", Etiquette}, {"Caption", QStringLiteral("Aide")},
                           {"BackColor", couleurs::kPageFramingham}, {"FontBold", true}},
                          this, twips::size(900, 375));
    CmdReset = placeBouton("CmdReset",
                           {{"Style", Image}, {"Picture", images::remiseAZero()},
                            {"BackColor", couleurs::kPageFramingham}},
                           this, twips::size(450, 450), QStringLiteral("Remise à zéro de la page"));

    // Sex row, with the arrow pointing at it.
    auto* sexe = new QHBoxLayout;
    sexe->addWidget(Img);
    sexe->addSpacing(6);
    sexe->addWidget(OptS.options[0]);
    sexe->addWidget(OptS.options[1]);
    sexe->addStretch();

    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(10);
    grille->setVerticalSpacing(1);
    int ligne = 0;
    // Each list under its caption, its points beside it.
    const auto ajouteListe = [&](const QString& texte, QComboBox* liste, QLabel* points) {
        // Each call uses two rows, the caption across both columns and then the list with its
        // points. Four lists fill rows 0 to 7, the treatment options take row 8, and the pressure
        // list rows 9 and 10.
        grille->addWidget(libelle(texte, kTexte, this, liste), ligne++, 0, 1, 2);
        grille->addWidget(liste, ligne, 0);
        grille->addWidget(points, ligne++, 1);
    };
    ajouteListe(QStringLiteral("Tranche d'âge"), CboAge, P[0]);
    ajouteListe(QStringLiteral("Cholestérol total (g/l)"), CboCT, P[1]);
    ajouteListe(QStringLiteral("HDL (g/l)"), CboHDL, P[2]);
    ajouteListe(QStringLiteral("Tabac"), CboT, P[3]);
    auto* traitement = new QHBoxLayout;
    traitement->addWidget(OptPA.options[0]);
    traitement->addWidget(OptPA.options[1]);
    traitement->addStretch();
    grille->addLayout(traitement, ligne++, 0, 1, 2);
    ajouteListe(QStringLiteral("PA systolique"), CboPA, P[4]);
    grille->setColumnMinimumWidth(0, twipsToPixels(2400));

    auto* resultats = new QGridLayout;
    resultats->setVerticalSpacing(3);
    resultats->addWidget(libelle(QStringLiteral("Total des points"), kTexte, this), 0, 0);
    resultats->addWidget(PTot, 0, 1);
    auto* legendeRisque = libelle(QStringLiteral("Risque cardio-vasculaire à 10 ans"), kTexte, this);
    legendeRisque->setWordWrap(true);
    resultats->addWidget(legendeRisque, 1, 0);
    resultats->addWidget(RCV, 1, 1);
    resultats->addWidget(libelle(QStringLiteral("Score recalibré (/1,5)"), kTexte, this), 2, 0);
    resultats->addWidget(RCVR, 2, 1);
    resultats->setColumnStretch(0, 1);

    auto* bas = rangeeDuBas(CmdAide, CmdReset, kTexte, this);

    // Built on the page, this layout becomes the page's own; the inner layouts, created without a
    // parent, come under its ownership through addLayout.
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(10, 6, 10, 4);
    colonne->setSpacing(6);
    colonne->addLayout(sexe);
    colonne->addLayout(grille);
    colonne->addLayout(resultats);
    colonne->addStretch();
    colonne->addLayout(bas);

    // The lists wait for the choice of sex, age group or treatment that opens them. CmdReset_Click
    // closes them again in the same way.
    for (QComboBox* liste : {CboAge, CboCT, CboHDL, CboT, CboPA}) liste->setEnabled(false);

    // The keyboard follows the page from top to bottom.
    const QList<QWidget*> ordre{OptS.options[0], OptS.options[1], CboAge,  CboCT,   CboHDL,
                                CboT,            OptPA.options[0], OptPA.options[1], CboPA, CmdAide, CmdReset};
    // setTabOrder links just two widgets, so the chain is built pair by pair from the first to the
    // last; out of order, a later call could undo an earlier link.
    for (qsizetype i = 1; i < ordre.size(); ++i) QWidget::setTabOrder(ordre[i - 1], ordre[i]);

    // On the state change, not the mouse click: a screen reader's toggle
    // and the keyboard's arrows choose as the mouse does.
    connect(OptS.groupe, &QButtonGroup::idToggled, this, [this](int, bool coche) { if (coche) OptS_Click(); });
    // Going from one option to the other toggles two buttons, one off and one on. The test on
    // coche keeps the one switched on, so one choice gives one calculation.
    connect(OptPA.groupe, &QButtonGroup::idToggled, this, [this](int, bool coche) { if (coche) OptPA_Click(); });
    // QComboBox sends activated for the user's choices, not for setCurrentIndex, so emptying the
    // lists in CmdReset_Click starts no calculation.
    connect(CboAge, &QComboBox::activated, this, &PageFramingham::CboAge_Click);
    for (QComboBox* liste : {CboCT, CboHDL, CboT, CboPA})
        connect(liste, &QComboBox::activated, this, &PageFramingham::CalculScoreRCV);
    connect(CmdReset, &LumenButton::Click, this, &PageFramingham::CmdReset_Click);
    connect(CmdAide, &LumenButton::Click, this, &PageFramingham::CmdAide_Click);
}

void PageFramingham::OptS_Click()
{
    // This runs again at each change of sex: lists already open keep their choices, and the
    // calculation below applies the new sex to them.
    CboAge->setEnabled(true);
    CboHDL->setEnabled(true);
    Img->hide();
    // Every point follows the new sex.
    CalculScoreRCV();
    m_services.focus.reprend();
}

void PageFramingham::CboAge_Click()
{
    CboT->setEnabled(true);
    CboCT->setEnabled(true);
    // The cholesterol and smoking points follow the age group.
    CalculScoreRCV();
}

void PageFramingham::OptPA_Click()
{
    CboPA->setEnabled(true);
    CalculScoreRCV();
    m_services.focus.reprend();
}

void PageFramingham::CalculScoreRCV()
{
    // Everything is read again at each call; no partial sum is kept that could fall out of step
    // with the lists.
    FraminghamEntree entree;
    entree.sexe = OptS.options[0]->isChecked() ? Sexe::Homme : Sexe::Femme;
    entree.age = choix(CboAge);
    entree.cholesterol = choix(CboCT);
    entree.hdl = choix(CboHDL);
    entree.tabac = choix(CboT);
    entree.pression = choix(CboPA);
    // With neither option checked this is false, as for an untreated patient, but CboPA is still
    // closed then.
    entree.traitee = OptPA.options[1]->isChecked();
    // The qualified name is needed: inside the class, CalculScoreRCV alone means this method,
    // which takes no argument and hides the free function.
    const FraminghamResultat r = tess::score::CalculScoreRCV(entree);

    bool unPoint = false;
    for (std::size_t i = 0; i < P.size(); ++i) {
        // A list without a choice gives no points, which is not the same as 0 points: a 0 is
        // written in its label and counts as a point obtained.
        if (!r.points[i]) continue;
        P[i]->setText(QString::number(*r.points[i]));
        unPoint = true;
    }
    // Nothing chosen yet: the total stays empty, as the points do.
    if (!unPoint) return;
    PTot->setText(QString::number(r.total));
    // The test on risque covers both texts, so the calculation must supply them together. Until
    // there is a risk, the total can already show while RCV and RCVR are left as they are.
    if (r.risque) {
        RCV->setText(depuisUtf8(*r.risque));
        RCVR->setText(depuisUtf8(*r.risqueRecalibre));
    }
}

void PageFramingham::CmdReset_Click()
{
    OptS.efface();
    OptPA.efface();
    for (QComboBox* liste : {CboAge, CboT, CboCT, CboHDL, CboPA}) {
        liste->setCurrentIndex(-1);
        liste->setEnabled(false);
    }
    // The labels are emptied by hand because CalculScoreRCV never clears one: with nothing chosen
    // it returns before writing.
    for (QLabel* label : P) label->clear();
    PTot->clear();
    RCV->clear();
    RCVR->clear();
    Img->show();
}

void PageFramingham::CmdAide_Click()
{
    tess::montreSujetAide(m_services.platform, kAideFramingham);
}

QString PageFramingham::rapport() const
{
    // The texts are taken from the screen without a new calculation. A list with no choice gives
    // an empty text, as does a result label not yet filled.
    EcranFramingham ecran;
    ecran.age = CboAge->currentText().toStdString();
    ecran.cholesterol = CboCT->currentText().toStdString();
    ecran.hdl = CboHDL->currentText().toStdString();
    ecran.tabac = CboT->currentText().toStdString();
    ecran.pression = CboPA->currentText().toStdString();
    // False covers two cases here, a treated patient and no option checked yet.
    ecran.nonTraitee = OptPA.options[0]->isChecked();
    ecran.total = PTot->text().toStdString();
    ecran.risque = RCV->text().toStdString();
    ecran.risqueRecalibre = RCVR->text().toStdString();
    return depuisUtf8(rapportFramingham(ecran));
}

}  // namespace tess::score
