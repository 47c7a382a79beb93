/*
 * Runs a window that turns two slider values into a body-mass index and two typed measurements
 * into a waist-to-hip ratio, leaving the arithmetic and wording to the tess::imc functions.
 * Results are written into labels, and updaterec later reads most of them back to build the
 * summary, so labels must be up to date before it runs. A change of slider or sex clears whatever
 * depended on the old value. The index and the two measurements are also held in members, because
 * the ratio and the summary need them. Closing the window sends the summary to the clipboard.
 */
#include "calculators/imc/frmimc.h"

#include "calculators/imc/imc_core.h"
#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "services/window/fonddegrade.h"
#include "services/window/optionbulles.h"
#include "services/window/shellservices.h"
#include "services/window/controlescalcul.h"
#include "services/window/fenetrecommune.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Line break of the summary as stored and copied; updaterec turns it into a plain newline for
// display.
const QString kCrLf = QStringLiteral("\r\n");
// The hexadecimal form is in blue, green, red order: 80, 80, 00 gives red 0, green 128, blue 128.
const QColor kSarcelle(0, 128, 128);  // &H808000
const QColor kVertDuBas(0, 255, 0);

// QString::fromStdString decodes UTF-8, so the texts of tess::imc must be UTF-8 for their accents
// to survive; toStdString encodes the same way in the other direction.
QString versQt(const std::string& texte) { return QString::fromStdString(texte); }

}  // namespace

// The order of the steps matters. The controls must exist before they are placed or connected, and
// the sliders get their starting values before connectEvents, so no change handler runs during
// construction. Form_Load comes last because it fills and colours finished controls.
frmIMC::frmIMC(tess::Platform& platform, tess::ShellServices& services, QWidget* parent)
    : QWidget(parent, tess::kCadreCalculatrice),
      m_platform(platform),
      m_services(services)
{
    tess::prepareCalculatrice(*this, "frmIMC", QStringLiteral("  Indice de Masse Corporelle"),
                              tess::FondFenetre::PeintParLaFenetre);

    createControls();
    placeControls();
    placeTabOrder();
    connectEvents();
    Form_Load();
}

frmIMC::~frmIMC() = default;

QString frmIMC::recapitulatif() const { return m_recap; }

void frmIMC::connectEvents()
{
    connect(hsbpoids, &QScrollBar::valueChanged, this, &frmIMC::hsbpoids_Change);
    connect(hsbtaille, &QScrollBar::valueChanged, this, &frmIMC::hsbtaille_Change);
    connect(cmdCalcul, &LumenButton::Click, this, &frmIMC::cmdCalcul_Click);
    connect(CmdTT, &LumenButton::Click, this, &frmIMC::CmdTT_Click);
    connect(CmdHanche, &LumenButton::Click, this, &frmIMC::CmdHanche_Click);
    // toggled also fires when code changes a box, so the setChecked calls in cmdCalcul_Click and
    // decocheTout refresh the summary through Chk_Click for each box that really changes.
    for (QCheckBox* c : {ChkPoids, ChkTaille, ChkIMC, ChkConstit, ChkRapport, ChkType})
        connect(c, &QCheckBox::toggled, this, &frmIMC::Chk_Click);
    // A click on the option already chosen counts too: it resets.
    connect(OptHomme, &QRadioButton::clicked, this, &frmIMC::Opt_Click);
    connect(OptFemme, &QRadioButton::clicked, this, &frmIMC::Opt_Click);
    connect(CmdInfos, &LumenButton::Click, this, &frmIMC::CmdInfos_Click);
    // Goes through close, so the button and the window frame both end in closeEvent and both copy
    // the summary.
    connect(CmdFermer, &LumenButton::Click, this, &QWidget::close);
    tess::installeTouchesFenetre(*this, m_platform, [] { return kSujetAide; });
}

void frmIMC::Form_Load()
{
    const tess::ShellSettings& settings = m_services.settings();
    QPalette fond = palette();
    fond.setColor(QPalette::Window, kSarcelle);
    setPalette(fond);

    // Must precede the gradient, which is painted for the current size(). With the option off,
    // m_fondDegrade stays a null image and the palette colour set above remains.
    tess::fixeTailleOuverture(*this, m_services);
    if (tess::isOn(settings.GradientBackground))
        m_fondDegrade = tess::peindreFondDegradeVersLeBas(size(), kVertDuBas);
    // The two buttons take the colour of the background behind them.
    tess::fondDesBoutons({CmdInfos, CmdFermer}, m_fondDegrade, kSarcelle);
    LblDate->setText(m_platform.today().toString(QStringLiteral("dd/MM/yyyy")));
    tess::appliqueOptionBulles(*this, tess::isOn(settings.TooltipsOn));

    tess::centreSurEcran(*this);
}

// The two radio buttons share a parent and are therefore exclusive, so "not homme" means femme
// everywhere in this class.
bool frmIMC::homme() const { return OptHomme->isChecked(); }

// ---- Clearing ----------------------------------------------------------------

void frmIMC::effaceMorphologie()
{
    // Removes only what is displayed of the ratio; the measurements and their labels stay, so
    // TypeObese can call this just before writing a new result.
    for (QLabel* l : {Lblcomm1, Lblcomm2, LblOA, LblRapport2}) l->clear();
}

void frmIMC::decocheTout()
{
    for (QCheckBox* c : {ChkPoids, ChkTaille, ChkIMC, ChkConstit, ChkRapport, ChkType}) c->setChecked(false);
}

// What a new weight, a new height or a new sex clears; the band depends on
// the height and the sex, not on the weight.
void frmIMC::effaceResultats(bool bandeAussi)
{
    txtIMC->clear();
    LblIMCresult->clear();
    m_recap.clear();
    txtRecap->clear();
    effaceMorphologie();
    LblTdT->clear();
    LblTdH->clear();
    // A change of weight passes false and keeps the ideal-weight band; a change of height or sex
    // passes true.
    if (bandeAussi) {
        LblP1->clear();
        LblP2->clear();
        Lbla->clear();
        LblKg->setText(QStringLiteral(" "));
    }
    m_tourTaille.clear();
    m_tourHanches.clear();
    m_imc = 0;
    // Comes last: unticking a box runs updaterec, which must find the labels, the measurements and
    // the index already emptied.
    decocheTout();
}

// ---- Events ------------------------------------------------------------------

void frmIMC::hsbpoids_Change()
{
    LblPoids->setText(versQt(tess::imc::poidsCaption(hsbpoids->value())));
    effaceResultats(false);
}

void frmIMC::hsbtaille_Change()
{
    LblTaille->setText(versQt(tess::imc::tailleCaption(hsbtaille->value())));
    effaceResultats(true);
}

void frmIMC::cmdCalcul_Click()
{
    CalculIMC();
    for (QCheckBox* c : {ChkConstit, ChkIMC, ChkPoids, ChkTaille}) c->setChecked(true);
    // Needed even after the ticks above: if all four boxes were already ticked, no toggled signal
    // fires and the summary would keep its previous figures.
    updaterec();
}

bool frmIMC::demandeMesure(const QString& invite, const QString& titreAvertissement, QLabel* etiquette,
                           std::string& mesure)
{
    const std::optional<QString> reponse =
        m_platform.inputBox(invite, QStringLiteral("Mensurations en cm"), etiquette->text());
    // Cancelling and confirming an empty field are treated alike: both erase the measurement. The
    // box opens with the current value, so confirming it unchanged keeps it.
    if (!reponse || reponse->isEmpty()) {
        // The measurement goes, and the ratio made with it.
        mesure.clear();
        etiquette->clear();
        effaceMorphologie();
        updaterec();
        return false;
    }
    const tess::imc::MeasurementEntry entree = tess::imc::readMeasurement(reponse->toStdString());
    // A rejected entry changes nothing: the previous measurement, its label and the ratio stay as
    // they were.
    if (!entree.valid) {
        m_platform.messageBox(versQt(entree.warning), tess::MessageButtons::Ok, tess::MessageIcon::Warning,
                              titreAvertissement);
        return false;
    }
    mesure = entree.text;
    etiquette->setText(versQt(entree.text));
    return true;
}

// Asks for the waist, then either computes or goes on to the missing hip measurement. From an
// empty window, entering the waist calls CmdHanche_Click, which finds LblTdT filled, computes and
// stops, so the two methods do not keep calling each other. Giving up at the second question
// leaves the first measurement stored.
void frmIMC::CmdTT_Click()
{
    if (!demandeMesure(QStringLiteral("Entrer le tour de taille :"), QStringLiteral("Tour de taille"), LblTdT,
                       m_tourTaille))
        return;
    if (!LblTdH->text().isEmpty()) {
        TypeObese();
        updaterec();
    } else {
        CmdHanche_Click();
    }
}

void frmIMC::CmdHanche_Click()
{
    if (!demandeMesure(QStringLiteral("Entrer le tour de hanches :"), QStringLiteral("Tour de hanches"), LblTdH,
                       m_tourHanches))
        return;
    if (!LblTdT->text().isEmpty()) {
        TypeObese();
        updaterec();
    } else {
        CmdTT_Click();
    }
}

// One slot serves all six boxes, because updaterec reads every box itself and does not need to
// know which one changed.
void frmIMC::Chk_Click()
{
    updaterec();
    CmdFermer->setFocus();
}

void frmIMC::Opt_Click()
{
    cmdCalcul->setFocus();
    // Until a first computation, a click on an option clears nothing. The counter is not reset by
    // effaceResultats, so after that first computation each click clears.
    if (m_calculs == 0) return;
    effaceResultats(true);
}

void frmIMC::CmdInfos_Click() { tess::montreAideContextuelle(m_platform, kSujetAide, *CmdInfos); }

// ---- Computations --------------------------------------------------------------

void frmIMC::CalculIMC()
{
    ++m_calculs;
    const tess::imc::ImcResult r = tess::imc::calculImc(
        {hsbpoids->value(), hsbtaille->value(), homme() ? tess::imc::Sex::Homme : tess::imc::Sex::Femme});
    // Kept as a number for TypeObese and updaterec, so neither has to parse the displayed text.
    m_imc = r.imc;
    LblIMCresult->setText(versQt(r.imcText));
    txtIMC->setText(versQt(r.weightClass));
    LblP1->setText(versQt(r.idealLowText));
    Lbla->setText(QStringLiteral("à"));
    LblP2->setText(versQt(r.idealHighText));
    LblKg->setText(QStringLiteral("Kg"));
}

void frmIMC::TypeObese()
{
    ++m_calculs;
    const tess::imc::MorphologyResult r = tess::imc::typeObese(
        {m_tourTaille, m_tourHanches, m_imc, homme() ? tess::imc::Sex::Homme : tess::imc::Sex::Femme});
    // Done before the validity test, so the early return below leaves the ratio labels empty.
    effaceMorphologie();
    if (!r.valid) {
        // No ratio rather than the one of the previous measurements.
        m_platform.messageBox(versQt(r.error), tess::MessageButtons::Ok, tess::MessageIcon::Warning,
                              QStringLiteral("Mensurations en cm"));
        return;
    }
    LblRapport2->setText(versQt(r.ratioText));
    Lblcomm1->setText(versQt(r.type));
    Lblcomm2->setText(versQt(r.risk));
    LblOA->setText(versQt(r.abdominalNotice));
}

// Rebuilds the whole summary from the boxes, labels and members at each call, so callers must
// update those first. Nothing is appended to the previous text.
void frmIMC::updaterec()
{
    tess::imc::SummaryInput in;
    in.chkPoids = ChkPoids->isChecked();
    in.chkTaille = ChkTaille->isChecked();
    in.chkIMC = ChkIMC->isChecked();
    in.chkConstit = ChkConstit->isChecked();
    in.chkRapport = ChkRapport->isChecked();
    in.chkType = ChkType->isChecked();
    in.poidsCaption = LblPoids->text().toStdString();
    in.tailleCaption = LblTaille->text().toStdString();
    in.imcText = LblIMCresult->text().toStdString();
    in.weightClass = txtIMC->text().toStdString();
    in.ratioText = LblRapport2->text().toStdString();
    in.morphologyType = Lblcomm1->text().toStdString();
    in.waistText = m_tourTaille;
    in.imc = m_imc;
    in.sex = homme() ? tess::imc::Sex::Homme : tess::imc::Sex::Femme;
    m_recap = versQt(tess::imc::updaterec(in));
    // QString::replace edits in place, so it works on a copy: m_recap keeps its CR LF for the
    // clipboard while the box gets plain newlines.
    txtRecap->setPlainText(QString(m_recap).replace(kCrLf, QStringLiteral("\n")));
}

// ---- Window ----------------------------------------------------------------------

void frmIMC::closeEvent(QCloseEvent* event)
{
    txtRecap->selectAll();
    // Takes m_recap rather than the text of the box, whose line breaks were changed for display.
    m_platform.setClipboardText(m_recap);
    tess::quitteCalculatrice(*this, m_services);
    event->accept();  // never refused; WA_DeleteOnClose destroys the window
}

void frmIMC::paintEvent(QPaintEvent*)
{
    tess::peintFondFenetre(*this, m_fondDegrade);
}
