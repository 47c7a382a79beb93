/*
 * Computes a ten-year cardiovascular risk while the form is being filled in. Changes to the
 * controls lead to CalculScore2, which collects the page through saisie, has it evaluated, and
 * shows either a figure with its category and bar, or a message, or nothing. The text boxes report
 * each keystroke and also the moment they are left, and this decides when an error may be shown.
 * The cholesterol unit is the one setting kept between sessions: chargeUnite reads it from a file
 * and OptUnite_Click writes it back. The reset silences the controls, empties them and then
 * refreshes the display itself.
 */
#include "score/window/pagescore2.h"

#include "common/atomicfile.h"
#include "common/numbers.h"
#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "platform/stdconversions.h"
#include "platform/twipsgeometry.h"
#include "score/core/fichiersscore.h"
#include "score/window/barrerisque.h"
#include "score/window/boutons.h"
#include "score/window/couleurs.h"
#include "score/window/images.h"
#include "score/window/legende.h"
#include "score/window/supportfocus.h"
#include "services/window/controlescalcul.h"
#include "services/window/fenetrecommune.h"
#include "services/window/texteselectionnable.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <tuple>

namespace tess::score {
namespace {

constexpr int kAideScore2 = 21;
constexpr couleurs::ColorRef kTexte = couleurs::kNoir;
constexpr couleurs::ColorRef kTitre = 0x00800000;  // dark blue, as the headings of page 1

// The category's words, in a darker shade of the bar's colour so that they
// read well on the pale box.
couleurs::ColorRef couleurTexteCategorie(CategorieScore2 categorie)
{
    // There is no default branch, so that a compiler with the usual warnings can point out a
    // category added later; the return below the switch covers a value outside the enumeration.
    switch (categorie) {
    case CategorieScore2::FaibleAModere: return 0x00286E00;  // dark green
    case CategorieScore2::Eleve: return 0x00005ABE;          // dark orange
    case CategorieScore2::TresEleve: return 0x000000BE;      // dark red
    }
    return couleurs::kNoir;
}

// The box only limits what can be typed. Ranges are not tested here: the text goes as it stands
// into saisie and is judged by the evaluation.
QLineEdit* boiteNumerique(const char* nom, QWidget* parent)
{
    auto* boite = new QLineEdit(parent);
    boite->setObjectName(QString::fromLatin1(nom));
    boite->setFixedWidth(twipsToPixels(1000));
    boite->setMaxLength(12);
    tess::installeSaisieDecimale(*boite);
    return boite;
}

QString legendeCholesterol(const char* quoi, UniteCholesterol unite)
{
    // The name is read as UTF-8 because of its accents. Both parts are given to a single arg call,
    // which fills the two markers in one pass, so a percent sign inside one text could not be
    // taken for a marker.
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(quoi), depuisUtf8(libelleUnite(unite)));
}

}  // namespace

PageScore2::PageScore2(ServicesPage services, QWidget* parent) : PageScore(parent), m_services(services)
{
    setObjectName(QStringLiteral("Frame4"));
    setFrameShape(QFrame::NoFrame);
    couleurs::peintPage(this, couleurs::kPageScore2, kTexte);
    // The order of the three calls matters: placeControls arranges widgets that createControls
    // made, and chargeUnite rewrites the two cholesterol captions that placeControls creates.
    createControls();
    placeControls();
    chargeUnite();
}

void PageScore2::createControls()
{
    OptS = paireOptions("OptS", QStringLiteral("Homme"), QStringLiteral("Femme"), kTexte, this);
    OptTabac = paireOptions("OptTabac", QStringLiteral("Non fumeur"), QStringLiteral("Fumeur"), kTexte, this);
    OptDiabete =
        paireOptions("OptDiabete", QStringLiteral("Non diabétique"), QStringLiteral("Diabétique"), kTexte, this);
    OptUnite = paireOptions("OptUnite", QStringLiteral("g/l"), QStringLiteral("mmol/l"), kTexte, this);
    // The visible words are only units; read aloud out of context they would not say what is
    // measured.
    OptUnite.options[0]->setAccessibleName(QStringLiteral("Cholestérol en g/l"));
    OptUnite.options[1]->setAccessibleName(QStringLiteral("Cholestérol en mmol/l"));

    TxtAge = boiteNumerique("TxtAge", this);
    TxtPAS = boiteNumerique("TxtPAS", this);
    TxtCT = boiteNumerique("TxtCT", this);
    TxtHDL = boiteNumerique("TxtHDL", this);

    LblCTConverti = new QLabel(this);
    LblCTConverti->setObjectName(QStringLiteral("LblCTConverti"));
    LblHDLConverti = new QLabel(this);
    LblHDLConverti->setObjectName(QStringLiteral("LblHDLConverti"));

    CboRegion = listeDeroulante("CboRegion", {}, this);
    // saisie casts the list's index straight to RegionRisque, so the items must be added in the
    // order of the enumeration, with no gap and starting from its zero value.
    for (RegionRisque region : {RegionRisque::Faible, RegionRisque::Modere, RegionRisque::Eleve,
                                RegionRisque::TresEleve})
        CboRegion->addItem(depuisUtf8(libelleRegion(region)));
    // Set before the signals are connected, so filling the list does not start a computation on a
    // half-built page.
    CboRegion->setCurrentIndex(0);

    LblModele = resultat("LblModele", QStringLiteral("Modèle"), kTitre, this, false);
    LblRisque = resultat("LblRisque", QStringLiteral("Risque à 10 ans"), couleurs::kNoir, this);
    couleurs::peint(LblRisque, couleurs::kFondClasse, couleurs::kNoir);
    LblRisque->setFrameShape(QFrame::StyledPanel);
    LblRisque->setMinimumWidth(twipsToPixels(1300));
    LblCategorie = resultat("LblCategorie", QStringLiteral("Catégorie"), couleurs::kNoir, this, false);
    couleurs::peint(LblCategorie, couleurs::kFondClasse, couleurs::kNoir);
    LblCategorie->setFrameShape(QFrame::StyledPanel);
    LblCategorie->setMinimumHeight(twipsToPixels(330));
    Barre = new BarreRisque(this);
    couleurs::couleurTexte(Barre, kTexte);
    // The bar keeps its room while there is no figure: the page does not jump.
    QSizePolicy politique = Barre->sizePolicy();
    politique.setRetainSizeWhenHidden(true);
    Barre->setSizePolicy(politique);
    Barre->hide();

    LblMessage = new QLabel(this);
    LblMessage->setObjectName(QStringLiteral("LblMessage"));
    LblMessage->setWordWrap(true);
    LblMessage->setAlignment(Qt::AlignCenter);
    // Room for two lines and 4 pixels more: with a line spacing of 16 pixels the minimum is 36.
    LblMessage->setMinimumHeight(2 * LblMessage->fontMetrics().lineSpacing() + 4);
    QFont gras = LblMessage->font();
    gras.setBold(true);
    LblMessage->setFont(gras);
    couleurs::couleurTexte(LblMessage, couleurs::kRougeFonce);
    tess::rendTexteSelectionnable(*LblMessage, Qt::TextSelectableByMouse);
    LblMessage->hide();

    using namespace Lumenkit;
    CmdAide = placeBouton("CmdAide",
                          {{"Style", Etiquette}, {"Caption", QStringLiteral("Aide")},
                           {"BackColor", couleurs::kPageScore2}, {"FontBold", true}},
                          this, twips::size(900, 375));
    CmdRAZ = placeBouton("CmdRAZ",
                         {{"Style", Image}, {"Picture", images::remiseAZero()}, {"BackColor", couleurs::kPageScore2}},
                         this, twips::size(450, 450), QStringLiteral("Remise à zéro de la page"));

    // On the state change, not the mouse click: a screen reader's toggle
    // and the keyboard's arrows choose as the mouse does.
    for (const PaireOptions* paire : {&OptS, &OptTabac, &OptDiabete})
        connect(paire->groupe, &QButtonGroup::idToggled, this, [this](int, bool coche) {
            // A switch within a pair sends two signals, one for each button. Only the button that
            // becomes checked counts, or the risk would be computed twice.
            if (!coche) return;
            // True because a choice made by button is complete at once, unlike a number still
            // being typed.
            CalculScore2(true);
            m_services.focus.reprend();
        });
    connect(OptUnite.groupe, &QButtonGroup::idToggled, this, [this](int, bool coche) {
        if (coche) OptUnite_Click();
    });
    for (QLineEdit* boite : {TxtAge, TxtPAS, TxtCT, TxtHDL}) {
        // Typing 120 computes three times, for 1, 12 and 120. With false, an error in the box
        // being typed in stays silent until the second connection, fired by Enter or by leaving
        // the box, computes again with true.
        connect(boite, &QLineEdit::textChanged, this, [this] { CalculScore2(false); });
        connect(boite, &QLineEdit::editingFinished, this, [this] { CalculScore2(true); });
    }
    // Unlike activated, this signal also follows a change made by the program, which is why the
    // reset has to block the list before putting it back to its first item.
    connect(CboRegion, &QComboBox::currentIndexChanged, this, [this] { CalculScore2(true); });
    connect(CmdRAZ, &LumenButton::Click, this, &PageScore2::CmdRAZ_Click);
    connect(CmdAide, &LumenButton::Click, this, [this] { tess::montreSujetAide(m_services.platform, kAideScore2); });
}

void PageScore2::placeControls()
{
    auto* titre = new Legende(QStringLiteral("Risque cardiovasculaire à 10 ans (ESC 2021)"), this);
    QFont police = titre->font();
    police.setBold(true);
    titre->setFont(police);
    couleurs::couleurTexte(titre, kTitre);

    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(8);
    grille->setVerticalSpacing(3);
    // Each row added takes the current number and moves it on: the three pairs get rows 0 to 2,
    // age 3, pressure 4, the unit 5, the two cholesterol values 6 and 7, the region 8. A row
    // inserted between them shifts the following ones by itself.
    int ligne = 0;
    const auto ajoutePaire = [&](const PaireOptions& paire) {
        auto* rangee = new QHBoxLayout;
        rangee->addWidget(paire.options[0]);
        rangee->addSpacing(8);
        rangee->addWidget(paire.options[1]);
        rangee->addStretch();
        // The pair spans both columns, having no caption of its own.
        grille->addLayout(rangee, ligne++, 0, 1, 2);
    };
    const auto ajouteChamp = [&](QLabel* legende, QWidget* champ) {
        // The buddy link ties the caption to its field, which lets accessibility tools name the
        // field by its caption.
        legende->setBuddy(champ);
        grille->addWidget(legende, ligne, 0);
        // The row number advances with the second widget only, so that the caption and its field
        // share a row.
        grille->addWidget(champ, ligne++, 1, Qt::AlignLeft);
    };
    ajoutePaire(OptS);
    ajoutePaire(OptTabac);
    ajoutePaire(OptDiabete);
    ajouteChamp(libelle(QStringLiteral("Âge (ans)"), kTexte, this), TxtAge);
    ajouteChamp(libelle(QStringLiteral("PA systolique (mmHg)"), kTexte, this), TxtPAS);
    auto* unite = new QHBoxLayout;
    unite->addWidget(OptUnite.options[0]);
    unite->addSpacing(8);
    unite->addWidget(OptUnite.options[1]);
    unite->addStretch();
    grille->addWidget(libelle(QStringLiteral("Cholestérol en"), kTexte, this), ligne, 0);
    grille->addLayout(unite, ligne++, 1);
    // Kept as members because their text carries the unit and changes with it. At this point
    // m_unite still has its initial value; chargeUnite puts the remembered one in afterwards.
    m_legendeCT = libelle(legendeCholesterol("Cholestérol total", m_unite), kTexte, this);
    m_legendeHDL = libelle(legendeCholesterol("Cholestérol HDL", m_unite), kTexte, this);
    // Each cholesterol box with its value in the other unit beside it: a
    // value typed in the wrong unit shows at once.
    for (auto [legende, boite, converti] : {std::tuple{m_legendeCT, TxtCT, LblCTConverti},
                                             std::tuple{m_legendeHDL, TxtHDL, LblHDLConverti}}) {
        legende->setBuddy(boite);
        auto* rangee = new QHBoxLayout;
        rangee->addWidget(boite);
        rangee->addSpacing(4);
        rangee->addWidget(converti, 1);
        grille->addWidget(legende, ligne, 0);
        grille->addLayout(rangee, ligne++, 1);
    }
    ajouteChamp(libelle(QStringLiteral("Région de risque ESC"), kTexte, this), CboRegion);
    grille->setColumnStretch(1, 1);
    // The captions' column as wide as its longest caption in either unit,
    // so that the boxes do not move when the unit changes.
    grille->setColumnMinimumWidth(0, m_legendeHDL->fontMetrics().horizontalAdvance(legendeCholesterol(
                                         "Cholestérol total", UniteCholesterol::MillimolesParLitre)) + 4);

    auto* risque = new QHBoxLayout;
    auto* legendeRisque = libelle(QStringLiteral("Risque à 10 ans"), kTexte, this);
    QFont grasse = legendeRisque->font();
    grasse.setBold(true);
    legendeRisque->setFont(grasse);
    risque->addWidget(legendeRisque);
    risque->addWidget(LblModele);
    risque->addStretch();
    risque->addWidget(LblRisque);

    auto* bas = rangeeDuBas(CmdAide, CmdRAZ, kTexte, this);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(10, 6, 10, 4);
    colonne->setSpacing(4);
    colonne->addWidget(titre);
    colonne->addLayout(grille);
    colonne->addSpacing(4);
    colonne->addLayout(risque);
    colonne->addWidget(LblCategorie);
    // The bar and the message share their place: a figure has no message,
    // a message no figure.
    auto* zone = new QGridLayout;
    zone->addWidget(Barre, 0, 0);
    zone->addWidget(LblMessage, 0, 0);
    colonne->addLayout(zone);
    colonne->addStretch();
    colonne->addLayout(bas);

    // The keyboard follows the page from top to bottom.
    const QList<QWidget*> ordre{OptS.options[0],       OptS.options[1],       OptTabac.options[0],
                                OptTabac.options[1],   OptDiabete.options[0], OptDiabete.options[1],
                                TxtAge,                TxtPAS,                OptUnite.options[0],
                                OptUnite.options[1],   TxtCT,                 TxtHDL,
                                CboRegion,             CmdAide,               CmdRAZ};
    for (qsizetype i = 1; i < ordre.size(); ++i) QWidget::setTabOrder(ordre[i - 1], ordre[i]);
}

// The result of the reading is passed on untested: uniteRetenue decides which unit applies,
// including when the file could not be read.
void PageScore2::chargeUnite()
{
    const auto contenu =
        files::readFile(toStdPath(m_services.platform.programFile(QString::fromLatin1(kFichierUniteScore2))));
    m_unite = uniteRetenue(contenu);
    // Checking the button would otherwise call OptUnite_Click. Blocking the group silences its
    // signal only; the button itself is still checked.
    const QSignalBlocker sansEcriture(OptUnite.groupe);
    OptUnite.options[m_unite == UniteCholesterol::GrammesParLitre ? 0 : 1]->setChecked(true);
    m_legendeCT->setText(legendeCholesterol("Cholestérol total", m_unite));
    m_legendeHDL->setText(legendeCholesterol("Cholestérol HDL", m_unite));
}

void PageScore2::OptUnite_Click()
{
    const UniteCholesterol choisie = OptUnite.options[0]->isChecked() ? UniteCholesterol::GrammesParLitre
                                                                       : UniteCholesterol::MillimolesParLitre;
    // Nothing to compute or write when the button matches the unit already in use.
    if (choisie == m_unite) return;
    // Changed before the captions and the computation, since both read it.
    m_unite = choisie;
    m_legendeCT->setText(legendeCholesterol("Cholestérol total", m_unite));
    m_legendeHDL->setText(legendeCholesterol("Cholestérol HDL", m_unite));
    // The values typed stay as they are: they are read in the new unit.
    CalculScore2(true);
    // Comes after the display is up to date, so the page already shows the new unit whether or not
    // the file can be written.
    const auto ecrit = files::writeFileAtomically(
        toStdPath(m_services.platform.programFile(QString::fromLatin1(kFichierUniteScore2))),
        contenuScore2Cfg(m_unite));
    // A failed write does not undo the choice: the new unit stays in use on the page, and only its
    // being remembered for the next start is lost.
    if (!ecrit)
        m_services.platform.messageBox(QStringLiteral("L'unité du cholestérol n'a pas pu être retenue dans le "
                                                      "fichier Score2.cfg :\n") +
                                           depuisUtf8(ecrit.error),
                                       MessageButtons::Ok, MessageIcon::Warning);
}

// A snapshot of the page with nothing validated: the four numbers are handed over as typed, and a
// pair without a choice leaves its field at its initial value, so that an unanswered question is
// not taken for a "no".
SaisieScore2 PageScore2::saisie() const
{
    SaisieScore2 s;
    // Gives 0 or 1 for the button checked, or nothing when neither is. The lines below turn that
    // position into a meaning; for tobacco and diabetes, position 1 is the "yes".
    const auto choixDe = [](const PaireOptions& paire) -> std::optional<int> {
        for (int i = 0; i < 2; ++i)
            if (paire.options[std::size_t(i)]->isChecked()) return i;
        return std::nullopt;
    };
    if (const auto sexe = choixDe(OptS)) s.sexe = *sexe == 0 ? Sexe::Homme : Sexe::Femme;
    if (const auto tabac = choixDe(OptTabac)) s.fumeur = *tabac == 1;
    if (const auto diabete = choixDe(OptDiabete)) s.diabete = *diabete == 1;
    s.age = TxtAge->text().toStdString();
    s.pas = TxtPAS->text().toStdString();
    s.cholesterolTotal = TxtCT->text().toStdString();
    s.hdl = TxtHDL->text().toStdString();
    s.unite = m_unite;
    // A list without a selection has index -1; it is raised to 0, the first region, so that the
    // cast does not get a negative number.
    s.region = static_cast<RegionRisque>(std::max(0, CboRegion->currentIndex()));
    return s;
}

// Finds the box an error is about. The result is null when the error belongs to no single box, and
// callers have to test for it.
QLineEdit* PageScore2::champ(ChampScore2 c) const
{
    switch (c) {
    case ChampScore2::Age: return TxtAge;
    case ChampScore2::Pas: return TxtPAS;
    case ChampScore2::CholesterolTotal: return TxtCT;
    case ChampScore2::Hdl: return TxtHDL;
    case ChampScore2::Aucun: break;
    }
    return nullptr;
}

void PageScore2::montreMessage(const QString& message)
{
    LblMessage->setText(message);
    // An empty text also hides the label, so this one call both shows and removes a message.
    LblMessage->setVisible(!message.isEmpty());
}

// Leaves the message alone: whoever calls this sets the message next, to a text or to nothing.
void PageScore2::effaceResultat()
{
    LblModele->clear();
    LblRisque->clear();
    LblCategorie->clear();
    Barre->efface();
    Barre->hide();
}

// Shows each cholesterol value in the unit not in use, as a check on what was typed.
void PageScore2::montreConversions()
{
    const UniteCholesterol autre = m_unite == UniteCholesterol::GrammesParLitre
                                       ? UniteCholesterol::MillimolesParLitre
                                       : UniteCholesterol::GrammesParLitre;
    for (auto [boite, converti] : {std::pair{TxtCT, LblCTConverti}, std::pair{TxtHDL, LblHDLConverti}}) {
        // An empty or unreadable text gives no number, and the label beside the box is then
        // emptied rather than left with an old value.
        const auto valeur = num::parseNumber(boite->text().toStdString());
        converti->setText(valeur ? QStringLiteral("soit %1 %2")
                                       .arg(depuisUtf8(num::format0_00(depuisMmolL(versMmolL(*valeur, m_unite), autre))),
                                            depuisUtf8(libelleUnite(autre)))
                                 : QString());
    }
}

// The argument says whether the user has finished with the field. It changes only whether an error
// message may appear, not what is computed.
void PageScore2::CalculScore2(bool champQuitte)
{
    // Done first and at each call, because the converted values are useful even while other
    // answers are missing and no risk can be given.
    montreConversions();
    const ResultatScore2 r = evalueScore2(saisie());
    if (r.etat != ResultatScore2::Etat::Calcule) {
        effaceResultat();
        // Stays empty for any state other than the two tested below, so a page without a result is
        // not necessarily given a message.
        QString message;
        if (r.etat == ResultatScore2::Etat::NonApplicable) message = depuisUtf8(r.message);
        if (r.etat == ResultatScore2::Etat::Erreur) {
            const QLineEdit* enCours = champ(r.champ);
            // An error is held back only while its own box has the keyboard and is being typed in.
            // If the age is wrong while the pressure is being typed, the age box has no focus and
            // its message shows at once; an error tied to no box shows at once too.
            if (champQuitte || !enCours || !enCours->hasFocus()) message = depuisUtf8(r.message);
        }
        montreMessage(message);
        return;
    }
    // The message goes before the bar comes, as the two occupy the same cell.
    montreMessage({});
    const QString texte = depuisUtf8(texteRisque(r.risque));
    const QString categorie = depuisUtf8(libelleCategorie(r.categorie));
    LblModele->setText(depuisUtf8(nomModele(r.modele)));
    LblRisque->setText(texte);
    LblCategorie->setText(categorie);
    couleurs::couleurTexte(LblCategorie, couleurTexteCategorie(r.categorie));
    // The bar gets its new figure before it is made visible, so it does not appear empty or with
    // earlier content.
    Barre->montre(r.risqueAffiche, r.seuils, texte, categorie);
    Barre->show();
}

// The cholesterol unit is left as it is, being a preference and not an answer about the patient.
void PageScore2::CmdRAZ_Click()
{
    for (const PaireOptions* paire : {&OptS, &OptTabac, &OptDiabete}) {
        // Without the blockers, each control emptied would start a computation on a page only
        // partly cleared, and could bring up a message or move the focus.
        const QSignalBlocker calme(paire->groupe);
        paire->efface();
    }
    for (QLineEdit* boite : {TxtAge, TxtPAS, TxtCT, TxtHDL}) {
        const QSignalBlocker calme(boite);
        boite->clear();
    }
    {
        const QSignalBlocker calme(CboRegion);
        CboRegion->setCurrentIndex(0);
    }
    // With the signals blocked nothing has refreshed the page, so the result, the message and the
    // converted values must be cleared by hand. The last call finds empty boxes and therefore
    // empties its labels.
    effaceResultat();
    montreMessage({});
    montreConversions();
}

// Evaluates the page again instead of reading the labels, so the report also receives an error
// that the page is holding back while a box is being typed in. The same snapshot serves for the
// answers and for the result, which keeps the two consistent.
QString PageScore2::rapport() const
{
    const SaisieScore2 s = saisie();
    return depuisUtf8(rapportScore2(s, evalueScore2(s)));
}

}  // namespace tess::score
