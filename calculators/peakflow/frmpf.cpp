/*
 * Drives the peak-flow window: reacts to the category, age, height and measure controls and
 * displays the outcome. Each change of selection follows one chain: choose the table name, look up
 * the theoretical value into Txt1, then let Inscrit_Resultat judge the measure in Txt2 against it.
 * The text boxes themselves hold the values passed between these steps, so their order matters.
 * The arithmetic and wording come from tess::peakflow, while the reference values come from the
 * database opened in Form_Load. The last result text is kept in m_texteResultat and goes to the
 * clipboard on closing.
 */
#include "calculators/peakflow/frmpf.h"

#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "services/database/depdbmodule.h"
#include "services/window/cadretitre.h"
#include "services/window/fonddegrade.h"
#include "services/window/shellservices.h"
#include "services/window/controlescalcul.h"
#include "services/window/fenetrecommune.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTextEdit>

using tess::peakflow::Category;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kLegendeMesure = QStringLiteral("&Valeur du DEP mesuré .....");
const QString kLegendeNouvelle = QStringLiteral("&Nouvelle mesure ?");
constexpr int kAideDep = 51;

QString versQt(const std::string& texte) { return QString::fromStdString(texte); }
QColor versQColor(const tess::peakflow::Rgb& c) { return QColor(c.r, c.g, c.b); }

}  // namespace

FrmPF::FrmPF(tess::Platform& platform, tess::ShellServices& services, QWidget* parent)
    : QWidget(parent, tess::kCadreCalculatrice),
      m_platform(platform),
      m_services(services)
{
    tess::prepareCalculatrice(*this, "FrmPF", QStringLiteral("  Débit Expiratoire de Pointe ...."),
                              tess::FondFenetre::PeintParLaFenetre);

    // The order is required: the later steps dereference the control pointers that createControls
    // fills, and Form_Load relies on the man's button already being checked.
    createControls();
    placeControls();
    connectEvents();
    Form_Load();
}

// Defined here because the header only forward-declares DepBase, and unique_ptr needs the complete
// type to delete it.
FrmPF::~FrmPF() = default;

void FrmPF::connectEvents()
{
    // clicked comes from a user's click and not from setChecked, so the initial selection made in
    // code does not trigger Opt_Click.
    connect(OptH, &QRadioButton::clicked, this, [this] { Opt_Click(Category::Homme); });
    connect(OptF, &QRadioButton::clicked, this, [this] { Opt_Click(Category::Femme); });
    connect(OptE, &QRadioButton::clicked, this, [this] { Opt_Click(Category::Enfant); });
    connect(CboAge, &QComboBox::currentIndexChanged, this, &FrmPF::Cbo_Click);
    connect(CboTaille, &QComboBox::currentIndexChanged, this, &FrmPF::Cbo_Click);
    connect(CcmdDEP, &LumenButton::Click, this, &FrmPF::CcmdDEP_Click);
    connect(Command1, &LumenButton::Click, this, &QWidget::close);
    tess::installeTouchesFenetre(*this, m_platform, [] { return kAideDep; });
}

void FrmPF::Form_Load()
{
    const tess::ShellSettings& settings = m_services.settings();
    tess::fixeTailleOuverture(*this, m_services);
    // Drawn after the opening size is fixed, because the image is made for size(). When the
    // setting is off, m_fondDegrade stays a null image.
    if (tess::isOn(settings.GradientBackground)) {
        Frame1->setFondCadre(QColor(0, 0, 255));
        m_fondDegrade = tess::peindreFondDegradeBleu(size());
    }

    {
        // The signals are already connected, so without the blocker the first item added would run
        // Cbo_Click while the lists are still being filled.
        const QSignalBlocker bloque(CboAge);
        for (const std::string& age : tess::peakflow::ageEntries()) CboAge->addItem(versQt(age));
        CboAge->setCurrentIndex(0);
    }
    {
        const QSignalBlocker bloque(CboTaille);
        for (const std::string& taille : tess::peakflow::listeTaille(Category::Homme, {}).heights)
            CboTaille->addItem(versQt(taille));
        CboTaille->setCurrentIndex(0);
    }
    ecritResultat({}, Qt::white, Qt::black);

    m_base = tess::depdb::open(m_platform, m_platform.programFile(QLatin1String(tess::depdb::kFileName)));
    // The look-up needs both the open base and the table name, hence this order.
    Selection_Table();
    rechercheReference();

    tess::centreSurEcran(*this);
}

// Man is the fallback when neither of the other two buttons is checked.
Category FrmPF::categorie() const
{
    if (OptF->isChecked()) return Category::Femme;
    if (OptE->isChecked()) return Category::Enfant;
    return Category::Homme;
}

// ---- Look-up ---------------------------------------------------------------------

void FrmPF::Liste_Taille()
{
    // The current height must be read before the list is cleared, so that it can be selected again
    // if the new category has it. Going from man to woman, 175 moves from index 3 to index 5.
    const tess::peakflow::HeightList liste =
        tess::peakflow::listeTaille(categorie(), CboTaille->currentText().toStdString());
    // Clearing and refilling would otherwise raise currentIndexChanged several times; Opt_Click
    // does a single look-up once the list is complete.
    const QSignalBlocker bloque(CboTaille);
    CboTaille->clear();
    for (const std::string& taille : liste.heights) CboTaille->addItem(versQt(taille));
    CboTaille->setCurrentIndex(liste.chosenIndex);
}

void FrmPF::Selection_Table()
{
    m_table = versQt(tess::peakflow::selectionTable(categorie(), CboAge->currentIndex()));
}

void FrmPF::rechercheReference()
{
    // Without a base Txt1 is left as it is, and no message is shown.
    if (!m_base) return;
    const std::optional<QString> dep = m_base->lookupDep(m_table, CboTaille->currentText());
    // The status is tested first, because an empty answer alone could also mean that no row
    // matches. That case is not an error and simply empties Txt1.
    if (m_base->lastStatus() != tess::depdb::Status::Ok) {
        Txt1->clear();
        signaleErreurBase();
        return;
    }
    Txt1->setText(dep.value_or(QString()));
}

// Told once per window: the look-ups that follow would only repeat it.
void FrmPF::signaleErreurBase()
{
    if (m_erreurSignalee) return;
    // Set before the message appears, so a look-up made while the box is open cannot raise a
    // second one.
    m_erreurSignalee = true;
    m_platform.messageBox(m_base->lastMessage(), tess::MessageButtons::Ok, tess::MessageIcon::Warning);
}

void FrmPF::Inscrit_Resultat()
{
    tess::peakflow::ResultInput entree;
    entree.category = categorie();
    entree.ageEntry = CboAge->currentText().toStdString();
    entree.heightEntry = CboTaille->currentText().toStdString();
    entree.theoretical = Txt1->text().toStdString();
    entree.measured = Txt2->text().toStdString();
    const tess::peakflow::Result resultat = tess::peakflow::inscritResultat(entree);
    switch (resultat.action) {
    case tess::peakflow::Result::Action::Clear:
        ecritResultat({}, Qt::white, Qt::black);
        break;
    case tess::peakflow::Result::Action::KeepAsIs:
        // Neither the box nor m_texteResultat changes, so the previous result also remains the one
        // copied on closing.
        break;
    case tess::peakflow::Result::Action::Show:
        ecritResultat(versQt(resultat.text), versQColor(resultat.background), versQColor(resultat.textColour));
        break;
    }
}

void FrmPF::ecritResultat(const QString& texte, const QColor& fond, const QColor& encre)
{
    m_texteResultat = texte;
    QPalette p = Txt3->palette();
    p.setColor(QPalette::Base, fond);
    p.setColor(QPalette::Text, encre);
    Txt3->setPalette(p);
    // The line breaks are converted on a copy: m_texteResultat keeps CR LF for the clipboard,
    // while the box receives LF.
    Txt3->setPlainText(QString(texte).replace(kCrLf, QStringLiteral("\n")));
    // setAlignment acts on the paragraphs the cursor covers, so everything is selected first. The
    // selection is then cleared so that the result is not left highlighted.
    Txt3->selectAll();
    Txt3->setAlignment(Qt::AlignCenter);
    QTextCursor curseur = Txt3->textCursor();
    curseur.clearSelection();
    Txt3->setTextCursor(curseur);
}

// ---- Events ----------------------------------------------------------------------

void FrmPF::Opt_Click(Category categorie)
{
    // Children share one table whatever their age, so the age box has no effect for them.
    CboAge->setEnabled(categorie != Category::Enfant);
    // Heights come first because refilling the list can change the selected one, and the look-up
    // reads it. Inscrit_Resultat comes last because it reads the Txt1 just written.
    Liste_Taille();
    Selection_Table();
    rechercheReference();
    Inscrit_Resultat();
}

void FrmPF::Cbo_Click()
{
    Selection_Table();
    rechercheReference();
    Inscrit_Resultat();
}

void FrmPF::CcmdDEP_Click()
{
    // The button alternates between two roles. In state 1 a click just erases the measure and its
    // result; a second click is needed to type a new one.
    if (m_etatBouton == 1) {
        CcmdDEP->setCaption(kLegendeMesure);
        Txt2->clear();
        ecritResultat({}, Qt::white, Qt::black);
        m_etatBouton = 0;
        return;
    }
    const std::optional<QString> reponse = m_platform.inputBox(QStringLiteral("Inscrire la valeur du DEP mesuré ..."),
                                                                QStringLiteral("Débit expiratoire de pointe"));
    // A cancelled box or an unusable number leaves the window in state 0 with its caption
    // unchanged.
    if (!reponse) return;
    const std::optional<std::int32_t> mesure = tess::peakflow::readMeasured(reponse->trimmed().toStdString());
    if (!mesure) return;
    // The rounded whole number is shown, not the typed text. It must be in place before
    // Inscrit_Resultat, which reads Txt2.
    Txt2->setText(QString::number(*mesure));
    Inscrit_Resultat();
    CcmdDEP->setCaption(kLegendeNouvelle);
    m_etatBouton = 1;
}

void FrmPF::closeEvent(QCloseEvent* event)
{
    // Copied on each close, even when no result has been produced and the text is empty.
    m_platform.setClipboardText(m_texteResultat);
    tess::quitteCalculatrice(*this, m_services);
    event->accept();  // never refused; WA_DeleteOnClose destroys the window
}

void FrmPF::paintEvent(QPaintEvent*)
{
    tess::peintFondFenetre(*this, m_fondDegrade);
}
