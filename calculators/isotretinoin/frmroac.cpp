/*
 * Runs the dialog that turns a weight, two doses per kg and a start date into doses, a course
 * length and progress figures. Accepted answers go to m_W, m_T, m_D and m_N, the iso functions
 * compute from them, and the labels show the texts. The labels are state too: some handlers test
 * them for emptiness, and the closing summary is read from them. Changing the text of TxtDq runs
 * TxtDq_Change at once, which can empty the progress labels, so progress has to be shown after the
 * box is filled.
 */
#include "calculators/isotretinoin/frmroac.h"

#include "calculators/isotretinoin/isotretinoin_core.h"
#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "services/calendar/frmcalend.h"
#include "services/window/fenetrecommune.h"
#include "services/window/shellservices.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace iso = tess::isotretinoin;

namespace {

// Used both to write dates and to read them back, so the tag of the calendar must follow it as
// well.
const QString kFormatDate = QStringLiteral("dd/MM/yyyy");
const QString kTitrePicker = QStringLiteral("Date de début de traitement");
const QColor kFondPicker(0xFE, 0xFC, 0xDA);  // &HDAFCFE
constexpr int kHauteurPicker = 4200;

QString versQt(const std::string& texte) { return QString::fromStdString(texte); }
std::string versStd(const QString& texte) { return texte.toStdString(); }

// Gives nullopt for text that is not a real date in kFormatDate, such as an empty string or
// 31/02/2024.
std::optional<tess::dates::year_month_day> lireDate(const QString& texte)
{
    const QDate d = QDate::fromString(texte, kFormatDate);
    if (!d.isValid()) return std::nullopt;
    return tess::dates::year_month_day{std::chrono::year{d.year()}, std::chrono::month{unsigned(d.month())},
                                       std::chrono::day{unsigned(d.day())}};
}

}  // namespace

FrmRoAc::FrmRoAc(tess::Platform& platform, tess::ShellServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_platform(platform),
      m_services(services)
{
    setObjectName(QStringLiteral("FrmRoAc"));
    setWindowTitle(QStringLiteral("    Prescription de  Roaccutane"));
    // The order counts: the controls must exist before they are placed or connected, and Form_Load
    // freezes the size that placeControls has set.
    createControls();
    placeControls();
    connectEvents();
    Form_Load();
}

FrmRoAc::~FrmRoAc() = default;

void FrmRoAc::connectEvents()
{
    connect(CmdP, &LumenButton::Click, this, &FrmRoAc::CmdP_Click);
    connect(CmdDT, &LumenButton::Click, this, &FrmRoAc::CmdDT_Click);
    connect(CmdDq, &LumenButton::Click, this, &FrmRoAc::CmdDq_Click);
    connect(CmdDd, &LumenButton::Click, this, &FrmRoAc::CmdDd_Click);
    connect(CmdHelp, &LumenButton::Click, this, &FrmRoAc::CmdHelp_Click);
    connect(TxtDq, &QLineEdit::textChanged, this, &FrmRoAc::TxtDq_Change);
    // The filter sees the keys and clicks of the box before the box itself does.
    TxtDq->installEventFilter(this);
}

void FrmRoAc::Form_Load()
{
    setFixedSize(size());
    // Set once here; CmdDd_Click reads it back as the day up to which the course is counted.
    LblDate->setText(m_platform.today().toString(kFormatDate));
    LblDebut->setText(QStringLiteral("?"));
    // Moved outside the visible area, so that it can hold the focus without being seen.
    CmdFocus->setGeometry(-3000, -3000, 10, 10);
    tess::centreSurEcran(*this);
}

// ---- Answers ---------------------------------------------------------------

bool FrmRoAc::poidsRenseigne() const
{
    // The label, not m_W, tells whether a weight has been accepted.
    if (!LblP->text().isEmpty()) return true;
    m_platform.messageBox(QStringLiteral("Renseignez d'abord le poids !"), tess::MessageButtons::Ok,
                          tess::MessageIcon::Information);
    return false;
}

// An answer read by `lire`; a French message and false when it is refused.
bool FrmRoAc::lireReponse(const QString& reponse, iso::Answer (*lire)(std::string_view), float& valeur)
{
    const iso::Answer a = lire(versStd(reponse.trimmed()));
    if (!a.valid) {
        m_platform.messageBox(versQt(a.error), tess::MessageButtons::Ok, tess::MessageIcon::Information);
        return false;
    }
    // Reached only for an accepted answer: a refused one leaves the previous value in place.
    valeur = a.value;
    return true;
}

void FrmRoAc::CmdP_Click()
{
    const auto reponse = m_platform.inputBox(QStringLiteral("Poids en kg"));
    // No answer, or only blanks, changes nothing and shows no message.
    if (!reponse || reponse->trimmed().isEmpty()) return;
    if (!lireReponse(*reponse, iso::readWeight, m_W)) return;
    LblP->setText(versQt(iso::weightText(m_W)));
    // The doses in mg depend on the weight, so a new weight recomputes those already shown.
    Calcul_Doses();
    CmdDT->setFocus();
}

void FrmRoAc::CmdDT_Click()
{
    if (!poidsRenseigne()) return;
    const auto reponse = m_platform.inputBox(QStringLiteral("100 à 150 mg / kg"), {}, QStringLiteral("120"));
    if (!reponse || reponse->trimmed().isEmpty()) return;
    if (!lireReponse(*reponse, iso::readTotalDose, m_T)) return;
    // Written before Calcul_Doses, which shows nothing when it lacks what it needs to run.
    LblDt->setText(versQt(iso::totalDoseText(m_W, m_T)));
    LblDt1->setText(versQt(iso::perKgText(m_T)));
    Calcul_Doses();
    CmdDq->setFocus();
}

void FrmRoAc::CmdDq_Click()
{
    if (!poidsRenseigne()) return;
    const auto reponse = m_platform.inputBox(QStringLiteral("0,5 à 1 mg / kg"), {}, QStringLiteral("0,7"));
    if (!reponse || reponse->trimmed().isEmpty()) return;
    if (!lireReponse(*reponse, iso::readDailyDose, m_D)) return;
    TxtDq->setText(versQt(iso::dailyBoxText(m_W, m_D)));  // runs TxtDq_Change
    // Written after the box, since TxtDq_Change may set m_D anew and write or clear this label.
    LblDq->setText(versQt(iso::perKgText(m_D)));
    CmdDd->setFocus();
}

// ---- The daily-dose box ------------------------------------------------------

void FrmRoAc::TxtDq_Change()
{
    const QString texte = TxtDq->text();
    if (!texte.isEmpty() && !texte.endsWith(QLatin1String("mg"))) {
        // The unit follows; the digits typed next stay in front of it.
        const QSignalBlocker bloque(TxtDq);
        // With signals blocked, this change does not start the handler a second time; the code
        // below reads the completed text from the box.
        TxtDq->setText(versQt(iso::withMgUnit(versStd(texte))));
        // After a "4" typed in the empty box, the cursor stands between the digit and the unit, so
        // a following "0" makes 40.
        TxtDq->setCursorPosition(1);
    }
    const iso::DailyDoseChange change = iso::dailyDoseChanged(m_W, m_T, m_D, versStd(TxtDq->text()));
    // Nothing recomputed: the length, the start date and the progress stay as shown.
    if (!change.recomputed) return;
    if (!change.error.empty()) {
        // While typing: the reason in place of the length, no stale result.
        LblDuree->setText(versQt(change.error));
        LblDq->clear();
    } else {
        LblDuree->setText(versQt(change.courseLength));
        m_D = change.dailyMgPerKg;
        LblDq->setText(versQt(change.dailyPerKgText));
    }
    // Done after an error as well as a result, because the progress shown belonged to the former
    // daily dose.
    videDebut();
}

void FrmRoAc::videDebut()
{
    for (QLabel* l : {LblDa, LblDr, LblFait, LblReste, LblDebut}) l->clear();
}

bool FrmRoAc::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TxtDq) {
        // A click empties the box for a fresh entry. The press is not consumed, so the box still
        // places its cursor, and clearing runs TxtDq_Change with an empty text.
        if (event->type() == QEvent::MouseButtonPress) TxtDq->clear();
        if (event->type() == QEvent::KeyPress) {
            auto* touche = static_cast<QKeyEvent*>(event);
            // Returning true stops Enter here, before the box or the dialog can act on it.
            if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) return true;
            if (touche->text() == QLatin1String(".")) {
                // Types the decimal comma in place of the point, at the cursor; the point itself
                // is swallowed.
                TxtDq->insert(QStringLiteral(","));
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmRoAc::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        CmdHelp_Click();
        return;
    }
    // Enter belongs to no button of this window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    // Escape still gets through to QDialog, which ends the window by way of done().
    QDialog::keyPressEvent(event);
}

// ---- Computations --------------------------------------------------------------

void FrmRoAc::Calcul_Doses()
{
    const iso::Doses doses = iso::calculDoses(m_W, m_T, m_D, m_N, versStd(TxtDq->text()));
    // Without a computation the labels keep their texts.
    if (!doses.ran) return;
    LblDt->setText(versQt(doses.totalDose));
    LblDt1->setText(versQt(doses.totalPerKg));
    TxtDq->setText(versQt(doses.dailyBox));  // runs TxtDq_Change when the text differs
    LblDq->setText(versQt(iso::perKgText(m_D)));
    // Has to come last: setting the box above can run TxtDq_Change, whose videDebut empties these
    // labels.
    montreAvancement();
}

void FrmRoAc::montreAvancement()
{
    // Takes the dose in mg from the box, so that the progress follows what the user sees there; an
    // unreadable text counts as 0.
    const double m = iso::dailyMgOf(versStd(TxtDq->text())).value_or(0);
    const iso::Progress p = iso::progress(m_W, m_T, m, m_N);
    LblDa->setText(versQt(p.doseTaken));
    LblDr->setText(versQt(p.doseRemaining));
    LblFait->setText(versQt(p.elapsed));
    LblReste->setText(versQt(p.remaining));
}

void FrmRoAc::CmdDd_Click()
{
    // The dose taken and the dose remaining are shares of the total dose, so a date is asked for
    // only once that is shown.
    if (LblDt->text().isEmpty()) {
        m_platform.messageBox(QStringLiteral("Il faut connaitre la dose totale à administrer."),
                              tess::MessageButtons::Ok, tess::MessageIcon::Information);
        return;
    }
    FrmCalend picker(m_platform, this);
    picker.preparePicker(kTitrePicker, kFondPicker, kHauteurPicker);
    m_platform.messageBox(QStringLiteral("Double click sur la date choisie !"), tess::MessageButtons::Ok,
                          tess::MessageIcon::Information, kTitrePicker);
    if (m_pickerHook) m_pickerHook(picker);
    // Blocks until the calendar closes; the choice is then read from its tag, while the local
    // picker still exists.
    m_platform.runModal(picker);

    // Closed without a date: the start date shown stays as it was.
    const auto debut = lireDate(picker.tag());
    const auto aujourdhui = lireDate(LblDate->text());
    if (debut && aujourdhui) {
        LblDebut->setText(picker.tag());
        m_N = iso::daysSinceStart(*debut, *aujourdhui);
        montreAvancement();
    }
    CmdFocus->setFocus();
}

void FrmRoAc::CmdHelp_Click()
{
    tess::montreSujetAide(m_platform, kHelpTopic);
    CmdFocus->setFocus();
}

// ---- Closing -------------------------------------------------------------------

void FrmRoAc::copieResume()
{
    // Closing can pass through both closeEvent and done, as QDialog::closeEvent itself rejects a
    // visible dialog. The flag makes the first call the one that writes the clipboard.
    if (m_resumeCopie) return;
    m_resumeCopie = true;
    iso::SummaryTexts t;
    // Texts are taken as displayed, so the summary matches the window, with no new computation.
    t.weight = versStd(LblP->text());
    t.totalDose = versStd(LblDt->text());
    t.totalPerKg = versStd(LblDt1->text());
    t.dailyBox = versStd(TxtDq->text());
    t.dailyPerKg = versStd(LblDq->text());
    t.courseLength = versStd(LblDuree->text());
    t.startDate = versStd(LblDebut->text());
    t.today = versStd(m_platform.today().toString(kFormatDate));
    t.doseTaken = versStd(LblDa->text());
    t.doseRemaining = versStd(LblDr->text());
    t.remaining = versStd(LblReste->text());
    m_platform.setClipboardText(versQt(iso::clipboardSummary(t)));
}

void FrmRoAc::closeEvent(QCloseEvent* event)
{
    copieResume();  // never refused
    QDialog::closeEvent(event);
}

// Covers the ways out that do not begin with a close event, such as Escape.
void FrmRoAc::done(int result)
{
    copieResume();
    QDialog::done(result);
}
