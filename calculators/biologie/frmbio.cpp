/*
 * Runs the conversion page, its test list backed by the database table, and the switching between
 * the three pages. The row held in m_ligne feeds both the labels and the two coefficients, so
 * choosing, adding or deleting a test updates it before montreLigne redraws. Focus entering a
 * value box sets m_boiteActive, and a later text change converts only from that box into the
 * other. Controls have to be created and connected before Form_Load opens the base, fills the list
 * and shows the first page.
 */
#include "calculators/biologie/frmbio.h"

#include "calculators/biologie/conversion_core.h"
#include "common/numbers.h"
#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "services/database/depdbmodule.h"
#include "services/window/constructiondifferee.h"
#include "services/window/shellservices.h"
#include "services/window/controlescalcul.h"
#include "services/window/fenetrecommune.h"

#include <QAction>
#include <QCloseEvent>
#include <QCollator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>

using tess::MessageAnswer;
using tess::MessageButtons;
using tess::MessageIcon;

#include <algorithm>

namespace {

// Offered as the default answer and refused as a name, so accepting the prompt unchanged counts as
// giving none.
const QString kNomParDefaut = QStringLiteral("Nom examen");
// These captions double as identifiers: affichePage writes them into the menu entries and
// Menu_Click compares an entry's text with them, so both sides must use the same constants.
const QString kPageConversion = QStringLiteral("Conversion des paramètres biologiques");
const QString kPageRespiratoire = QStringLiteral("Constantes respiratoires");
const QString kPageClairance = QStringLiteral("Formule de COCKROFT et GAULT");
constexpr int kAideConversion = 52;
constexpr int kAideClairance = 53;

// A stored number as the bound labels show it: "88,4", "0,0113".
QString nombre(double valeur) { return QString::fromStdString(tess::num::formatDouble(valeur)); }

// An answer of an input box read as a number. A point is taken for the
// decimal separator: a coefficient or a limit is never written with a
// thousands separator.
std::optional<double> lireNombre(const std::optional<QString>& reponse)
{
    if (!reponse) return std::nullopt;
    return tess::num::parseNumber(tess::num::pointToComma(reponse->toStdString()));
}

// The list sorts its names as a French reader expects (accents, case).
const QCollator& collation()
{
    // Built at the first call and shared afterwards. Numeric mode compares runs of digits by
    // value, so "T2" sorts before "T10".
    static const QCollator c = [] {
        QCollator c{QLocale(QLocale::French, QLocale::France)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(true);
        return c;
    }();
    return c;
}

// After the names it follows or equals: a name added later comes after the
// tests of the same name already listed.
int positionTriee(const QListWidget& liste, const QString& nom)
{
    // Relies on the list being sorted already. In A, C, D a new C starts at 3, passes D, stops at
    // the equal C and returns 2, between C and D.
    int position = liste.count();
    while (position > 0 && collation().compare(liste.item(position - 1)->text(), nom) > 0) --position;
    return position;
}

}  // namespace

FrmBio::FrmBio(tess::Platform& platform, tess::ShellServices& services, QWidget* parent)
    : QWidget(parent, tess::kCadreCalculatrice),
      m_platform(platform),
      m_services(services)
{
    tess::prepareCalculatrice(*this, "FrmBio", QStringLiteral("     Conversion des paramètres biologiques"),
                              tess::FondFenetre::Qt);

    createControls();
    placeControls();
    connectEvents();
    Form_Load();
}

FrmBio::~FrmBio() = default;

void FrmBio::connectEvents()
{
    // Covers a click on the test already selected, which changes no selection. A click that does
    // change it reaches Lst_Click through the next connection as well, so Lst_Click has to bear
    // being run twice.
    connect(Lst, &QListWidget::itemClicked, this, &FrmBio::Lst_Click);
    // Arrow keys in the list choose as a click does; the list making its
    // first item current when it takes the focus chooses nothing.
    connect(Lst, &QListWidget::itemSelectionChanged, this, [this] {
        if (!Lst->selectedItems().isEmpty()) Lst_Click();
    });
    connect(TxtAS, &QLineEdit::textChanged, this, &FrmBio::TxtAS_Change);
    connect(TxtSI, &QLineEdit::textChanged, this, &FrmBio::TxtSI_Change);
    // The filter sees the focus arrive, which sets the active box before the first typed character
    // reaches textChanged.
    for (QLineEdit* boite : {TxtAS, TxtSI}) boite->installEventFilter(this);
    connect(CmdAjoute, &LumenButton::Click, this, &FrmBio::CmdAjoute_Click);
    connect(CmdSupprime, &LumenButton::Click, this, &FrmBio::CmdSupprime_Click);
    connect(CmdFermer, &LumenButton::Click, this, &QWidget::close);
    connect(m_menu, &QMenuBar::triggered, this, &FrmBio::Menu_Click);
    tess::surActivation(*this, [this] { Form_Activate(); });
    // A lambda, because the number depends on the page shown when it is asked for; the respiratory
    // page shares the conversion page's number.
    tess::installeTouchesFenetre(*this, m_platform,
                                 [this] { return m_page == Page::Clairance ? kAideClairance : kAideConversion; });
}

// Kept apart from connectEvents because these widgets exist only once the hidden pages are built.
void FrmBio::connectClearanceEvents()
{
    for (QLineEdit* boite : {TxtA, TxtP, TxtC, TxtCm}) boite->installEventFilter(this);
    connect(TxtA, &QLineEdit::textChanged, this, [this] {
        cacheResultat();
        CalculClairance();
    });
    connect(TxtP, &QLineEdit::textChanged, this, [this] {
        cacheResultat();
        CalculClairance();
    });
    // `clicked` answers the user only, not setChecked, so unchecking the options during a reset
    // starts no computation.
    for (QRadioButton* sexe : {OptH, OptF})
        connect(sexe, &QRadioButton::clicked, this, [this] {
            cacheResultat();
            CalculClairance();
        });
    connect(TxtC, &QLineEdit::textChanged, this, &FrmBio::TxtC_Change);
    connect(TxtCm, &QLineEdit::textChanged, this, &FrmBio::TxtCm_Change);
    connect(Cmd0, &LumenButton::Click, this, [this] { reinitialiseClairance(Remise::Cmd0); });
}

void FrmBio::Form_Load()
{
    m_base = tess::depdb::open(m_platform, m_platform.programFile(QLatin1String(tess::depdb::kFileName)));
    chargeListe();
    m_echelle = tess::fixeTailleOuverture(*this, m_services);
    affichePage(Page::Conversion);
    tess::centreSurEcran(*this);
}

// ---- Conversion page -------------------------------------------------------------

void FrmBio::chargeListe()
{
    const std::vector<tess::depdb::BiologieEntry> lignes = m_base->biologie();
    // After a failed read the list stays empty and m_ligne unset.
    if (m_base->lastStatus() != tess::depdb::Status::Ok) {
        m_platform.messageBox(m_base->lastMessage(), MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    // Sorted once and added at once, in the order one insertion after the
    // other gives (equal names keep the table's order).
    QStringList noms;
    noms.reserve(qsizetype(lignes.size()));
    for (const auto& ligne : lignes) noms.append(ligne.row.Item);
    std::stable_sort(noms.begin(), noms.end(),
                     [](const QString& a, const QString& b) { return collation().compare(a, b) < 0; });
    Lst->addItems(noms);
    // Leaves no test selected although m_ligne may receive a row just below. CmdSupprime_Click
    // looks at the selection first, so a row shown this way cannot be deleted before it is chosen.
    Lst->setCurrentRow(-1);
    // Until a test is chosen the labels show the table's first row.
    if (!lignes.empty()) m_ligne = lignes.front();
    montreLigne();
}

void FrmBio::Lst_Click()
{
    const QList<QListWidgetItem*> choisis = Lst->selectedItems();
    if (choisis.isEmpty()) return;
    const QListWidgetItem* choisi = choisis.front();
    LblTitre->setText(choisi->text());
    // Emptied while m_ligne still holds the former row: the change handlers this may run can at
    // most empty a box, never convert a value.
    TxtAS->clear();
    TxtSI->clear();
    // When no row comes back, montreLigne still runs and blanks the labels, so the previous test's
    // figures do not stay under the new title.
    m_ligne = m_base->findBiologie(choisi->text());
    if (m_base->lastStatus() != tess::depdb::Status::Ok)
        m_platform.messageBox(m_base->lastMessage(), MessageButtons::Ok, MessageIcon::Warning);
    montreLigne();
}

void FrmBio::choisit(int ligne)
{
    {
        // Blocked so that the new selection does not reach Lst_Click through itemSelectionChanged;
        // the call after this block then runs it exactly once.
        const QSignalBlocker bloque(Lst);
        Lst->setCurrentRow(ligne);
    }
    Lst_Click();
}

void FrmBio::montreLigne()
{
    const bool connue = m_ligne.has_value();
    // Without a row, a default one lets the calls below stay uniform; its values are formatted but
    // not shown, since `ecrit` then writes an empty text.
    const tess::depdb::BiologieRow ligne = connue ? m_ligne->row : tess::depdb::BiologieRow{};
    const auto ecrit = [connue](QLabel* label, const QString& texte) { label->setText(connue ? texte : QString()); };
    ecrit(Label1, nombre(ligne.ConvASSI));
    ecrit(Label2, nombre(ligne.ConvSIAS));
    ecrit(Label6, nombre(ligne.ASbas));
    ecrit(Label7, nombre(ligne.AShaut));
    ecrit(Label9, nombre(ligne.SIbas));
    ecrit(Label10, nombre(ligne.SIhaut));
    for (QLabel* unite : {Label18, Label16}) ecrit(unite, ligne.AS);
    for (QLabel* unite : {Label19, Label17}) ecrit(unite, ligne.SI);
}

void FrmBio::TxtAS_Change()
{
    // The 0 passed without a row is not multiplied by anything: convertit then passes a zero
    // convSIAS too, and convertBox stops there.
    convertit(TxtAS, TxtSI, 1, m_ligne ? m_ligne->row.ConvASSI : 0);
}

void FrmBio::TxtSI_Change()
{
    convertit(TxtSI, TxtAS, 2, m_ligne ? m_ligne->row.ConvSIAS : 0);
}

void FrmBio::convertit(QLineEdit* saisie, QLineEdit* autre, int boite, double facteur)
{
    // Without a row there is nothing to convert with: as a test without conversion.
    const double convSIAS = m_ligne ? m_ligne->row.ConvSIAS : 0;
    // For example, 10 typed in the active box with a factor of 2.5 puts 25, with two decimals, in
    // the other box, provided ConvSIAS is not 0. The same text in a box that is not active changes
    // nothing.
    const tess::biologie::BoxConversion conversion =
        tess::biologie::convertBox(saisie->text().toStdString(), m_boiteActive == boite, facteur, convSIAS);
    using Action = tess::biologie::BoxConversion::Action;
    // The other box is written without running its own change.
    const QSignalBlocker bloqueAutre(autre);
    switch (conversion.action) {
    case Action::Nothing:
        break;
    case Action::EmptyOther:
        autre->clear();
        break;
    case Action::SetOther:
        autre->setText(QString::fromStdString(conversion.text));
        break;
    case Action::EmptyBoth: {
        // The box typed in is silenced as well, otherwise clearing it would enter its own change
        // handler again from within this call.
        const QSignalBlocker bloqueSaisie(saisie);
        saisie->clear();
        autre->clear();
        break;
    }
    }
}

// Returns true once the user has been told, and the caller must then stop. CmdAjoute_Click asks
// this before its nine input boxes, so that nobody fills them in for a base that cannot take the
// row.
bool FrmBio::signaleSiInutilisable()
{
    // Reading the table tells whether the file, the table and the rights are there.
    m_base->biologie();
    tess::depdb::Status etat = m_base->lastStatus();
    // Read-only is considered only after a successful read, so any other failure keeps its own
    // message.
    if (etat == tess::depdb::Status::Ok && m_base->readOnly()) etat = tess::depdb::Status::ReadOnly;
    if (etat == tess::depdb::Status::Ok) return false;
    m_platform.messageBox(tess::depdb::messageFor(etat, m_base->path()), MessageButtons::Ok, MessageIcon::Warning);
    return true;
}

// Cancelling, an empty answer and the untouched default all lead to the same question, and
// anything but Yes asks for the name again. `nom` is written only when true is returned.
bool FrmBio::demandeNom(QString& nom)
{
    for (;;) {
        const std::optional<QString> reponse =
            m_platform.inputBox(QStringLiteral("Nom de l'examen biologique :"), {}, kNomParDefaut);
        if (reponse && !reponse->isEmpty() && *reponse != kNomParDefaut) {
            nom = *reponse;
            return true;
        }
        const MessageAnswer interrompre = m_platform.messageBox(
            QStringLiteral("Vous n'avez pas inscrit de nom d'examen.\nVoulez-vous interrompre ?"), MessageButtons::YesNo,
            MessageIcon::Question);
        if (interrompre == MessageAnswer::Yes) return false;
    }
}

// Asks all six questions before checking any answer, so one that is not a number repeats the whole
// round. Values read before the bad one are already in `ligne`; after a false return its content
// must not be used.
bool FrmBio::demandeValeurs(const QString& nom, tess::depdb::BiologieRow& ligne)
{
    struct Question {
        QString invite;
        QString parDefaut;
        // The pointer to member ties each question to the field it fills, so questions can be
        // reordered or added without touching the loop.
        double tess::depdb::BiologieRow::*champ;
    };
    const Question questions[] = {
        {QStringLiteral("Taux de conversion ancien système vers système international :"),
         QStringLiteral("Taux pour ") + nom, &tess::depdb::BiologieRow::ConvASSI},
        {QStringLiteral("Taux de conversion système international vers ancien système :"),
         QStringLiteral("Taux pour ") + nom, &tess::depdb::BiologieRow::ConvSIAS},
        {QStringLiteral("Valeur minimale ancien système :"), QStringLiteral("Valeur mini pour ") + nom,
         &tess::depdb::BiologieRow::ASbas},
        {QStringLiteral("Valeur maximale ancien système :"), QStringLiteral("Valeur maxi pour ") + nom,
         &tess::depdb::BiologieRow::AShaut},
        {QStringLiteral("Valeur minimale système international :"), QStringLiteral("Valeur mini pour ") + nom,
         &tess::depdb::BiologieRow::SIbas},
        {QStringLiteral("Valeur maximale système international : "), QStringLiteral("Valeur maxi pour ") + nom,
         &tess::depdb::BiologieRow::SIhaut},
    };
    for (;;) {
        std::vector<std::optional<QString>> reponses;
        for (const Question& q : questions) reponses.push_back(m_platform.inputBox(q.invite, {}, q.parDefaut));
        bool toutesNumeriques = true;
        for (std::size_t i = 0; i < reponses.size() && toutesNumeriques; ++i) {
            const std::optional<double> valeur = lireNombre(reponses[i]);
            if (valeur)
                ligne.*questions[i].champ = *valeur;
            else
                toutesNumeriques = false;
        }
        if (toutesNumeriques) return true;
        m_platform.messageBox(QStringLiteral("Inscrivez bien une valeur numérique pour les taux de conversion\n"
                                             "et les valeurs  limites, et une chaine de caractères pour les unités."),
                              MessageButtons::Ok, MessageIcon::Warning);
        if (m_platform.messageBox(QStringLiteral("Recommencer ?"), MessageButtons::YesNo, MessageIcon::Question) !=
            MessageAnswer::Yes)
            return false;
    }
}

void FrmBio::CmdAjoute_Click()
{
    if (signaleSiInutilisable()) return;
    tess::depdb::BiologieRow ligne;
    if (!demandeNom(ligne.Item)) return;
    if (!demandeValeurs(ligne.Item, ligne)) return;
    // Cancelling a unit box stores an empty unit and the addition goes on, unlike the name and the
    // values, which can stop it.
    ligne.AS = m_platform.inputBox(QStringLiteral("Unités ancien système : "), {}, QStringLiteral("Unités"))
                   .value_or(QString());
    ligne.SI = m_platform.inputBox(QStringLiteral("Unités système international :"), {}, QStringLiteral("Unités"))
                   .value_or(QString());

    if (!m_base->addBiologie(ligne)) {
        m_platform.messageBox(m_base->lastMessage(), MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    // The list changes only once the table has accepted the row. choisit then looks the test up
    // again, which gives m_ligne the row identifier a later deletion needs.
    const int position = positionTriee(*Lst, ligne.Item);
    Lst->insertItem(position, ligne.Item);
    choisit(position);
}

void FrmBio::CmdSupprime_Click()
{
    const QList<QListWidgetItem*> choisis = Lst->selectedItems();
    QListWidgetItem* choisi = choisis.isEmpty() ? nullptr : choisis.front();
    if (!choisi) {
        m_platform.messageBox(QStringLiteral("Sélectionnez l'examen à supprimer , svp...."), MessageButtons::Ok,
                              MessageIcon::Information);
        return;
    }
    if (m_platform.messageBox(QStringLiteral("Etes-vous sûr de vouloir supprimer :\n") + choisi->text(),
                              MessageButtons::YesNo, MessageIcon::Question) != MessageAnswer::Yes)
        return;
    // The record is designated by the rowId kept since the last lookup, so m_ligne has to match
    // the selected item here.
    if (!m_ligne || !m_base->deleteBiologie(m_ligne->rowId)) {
        m_platform.messageBox(m_base->lastMessage(), MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    {
        // Removing the current item makes the list move its selection, which would run Lst_Click
        // in the middle of the deletion.
        const QSignalBlocker bloque(Lst);
        // takeItem hands the item over to the caller, hence the delete; `choisi` must not be used
        // after this line.
        delete Lst->takeItem(Lst->row(choisi));
        Lst->setCurrentRow(-1);
    }
    m_ligne.reset();
    LblTitre->clear();
    TxtAS->clear();
    TxtSI->clear();
    montreLigne();
    // The first remaining test is chosen in its place; with an empty list the title, boxes and
    // labels stay blank.
    if (Lst->count() > 0) choisit(0);
}

// ---- Pages and menus -------------------------------------------------------------

void FrmBio::Menu_Click(QAction* entree)
{
    const QString legende = entree->text();
    const Page avant = m_page;
    // An entry with another caption leaves the page as it is.
    Page apres = avant;
    if (legende == kPageConversion)
        apres = Page::Conversion;
    else if (legende == kPageRespiratoire)
        apres = Page::Respiratoire;
    else if (legende == kPageClairance)
        apres = Page::Clairance;
    // Resets the clearance page on leaving it, and also on the way to the respiratory page from
    // anywhere. If the hidden pages are not built yet, the reset returns at once.
    if ((avant == Page::Clairance && apres != Page::Clairance) || apres == Page::Respiratoire)
        reinitialiseClairance(Remise::Menu);
    affichePage(apres);
}

void FrmBio::affichePage(Page page)
{
    // Has to come before the switch, whose respiratory and clearance cases use FrameR and FrameCoc
    // without testing them. The conversion page can be shown before they exist, hence its test of
    // FrameR.
    if (page != Page::Conversion) m_pagesCachees->construit();
    m_page = page;
    switch (page) {
    case Page::Conversion:
        if (FrameR) FrameR->hide();
        setWindowTitle(QStringLiteral("     Conversion des paramètres biologiques"));
        // In each case the two entries are given the captions of the two pages not shown, so
        // either one leads away from the current page.
        mnuRespire->setText(kPageRespiratoire);
        mnuCoc->setText(kPageClairance);
        break;
    case Page::Respiratoire:
        FrameR->show();
        FrameCoc->hide();
        setWindowTitle(QStringLiteral("     Constantes respiratoires"));
        mnuRespire->setText(kPageConversion);
        mnuCoc->setText(kPageClairance);
        break;
    case Page::Clairance:
        // FrameCoc lies inside FrameR, so the outer frame must be shown for the inner one to
        // appear.
        FrameR->show();
        FrameCoc->show();
        setWindowTitle(QStringLiteral("     Clairance de la créatinine"));
        mnuRespire->setText(kPageRespiratoire);
        mnuCoc->setText(kPageConversion);
        break;
    }
    // A covered page is hidden, not only covered: it takes neither the
    // keyboard nor a screen reader's attention. "Fermer" stays on every page.
    for (QWidget* w : m_surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != FrameR && w != CmdFermer) w->setVisible(page == Page::Conversion);
    if (FrameR)
        for (QWidget* w : FrameR->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != FrameCoc) w->setVisible(page == Page::Respiratoire);
    const QWidget* focus = focusWidget();
    // isVisibleTo ignores whether the window itself is shown yet, which matters because Form_Load
    // comes here from the constructor. Focus left on a hidden control goes to the first option of
    // the clearance page, or to the close button elsewhere.
    if (focus && !focus->isVisibleTo(this)) (page == Page::Clairance ? static_cast<QWidget*>(OptH) : CmdFermer)->setFocus();
}


// Wipes the clearance entries on activation; the conversion page's boxes and chosen test are left
// alone.
void FrmBio::Form_Activate() { reinitialiseClairance(Remise::Activation); }

// ---- Window ------------------------------------------------------------------------

void FrmBio::closeEvent(QCloseEvent* event)
{
    // Nothing copied: the clearance page copies each result as it comes.
    tess::quitteCalculatrice(*this, m_services);
    event->accept();  // never refused; WA_DeleteOnClose destroys the window
}

bool FrmBio::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Lst->viewport() && event->type() == QEvent::MouseMove) {
        const auto* souris = static_cast<QMouseEvent*>(event);
        if (souris->buttons() == Qt::NoButton) {
            // The filter watches the viewport, so the event's position is already in the
            // coordinates itemAt expects.
            const QListWidgetItem* sous = Lst->itemAt(souris->position().toPoint());
            Lst->setToolTip(sous ? sous->text() : QString());
        }
        return false;
    }
    if (event->type() != QEvent::FocusIn) return QWidget::eventFilter(watched, event);
    if (watched == TxtAS || watched == TxtSI) {
        // Entering either box empties both, so a value from an earlier entry never stands beside a
        // new one.
        m_boiteActive = watched == TxtAS ? 1 : 2;
        // Silenced so that emptying the boxes does not go through convertit.
        const QSignalBlocker a(TxtAS), b(TxtSI);
        TxtAS->clear();
        TxtSI->clear();
    } else if (watched == TxtA) {
        // Left unsilenced: if the box held an age, its change handler hides the result that was
        // computed from it.
        TxtA->clear();
    } else if (watched == TxtP) {
        TxtP->clear();
        Cmd0->hide();
    } else if (watched == TxtC || watched == TxtCm) {
        // The values 3 and 4 are what TxtC_Change and TxtCm_Change test. The field is shared with
        // the conversion page, whose boxes set it back to 1 or 2 when entered.
        m_boiteActive = watched == TxtC ? 3 : 4;
        const QSignalBlocker c(TxtC), cm(TxtCm);
        TxtC->clear();
        TxtCm->clear();
        Cmd0->hide();
        // Needed here because the blocked signals keep the change handlers from hiding the old
        // result.
        cacheResultat();
    }
    return QWidget::eventFilter(watched, event);
}
