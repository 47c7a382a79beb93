/*
 * Runs the euro converter dialogue. Each change of TxtEuro leads through TxtEuro_Change to
 * Conversion, which fills or empties LblE and LblF at the rate in m_taux. That rate and m_devise
 * begin as the defaults, are replaced at Load by a readable Euro.txt, and change together in
 * mnuEuro_Click. The arithmetic and the file rules live in euro_core and eurofile, which work on
 * UTF-8 std::string, so texts are converted at each crossing.
 */
#include "calculators/euro/frmeuro.h"

#include "calculators/euro/euro_core.h"
#include "calculators/euro/eurofile.h"
#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "services/window/fenetrecommune.h"
#include "services/window/shellservices.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

constexpr int kRubriqueAide = 25;

// The length is passed because a string_view need not end with a null character.
QString versQt(std::string_view texte) { return QString::fromUtf8(texte.data(), qsizetype(texte.size())); }

std::string versStd(const QString& texte) { return texte.toStdString(); }

// What is typed so far cannot be a number yet ("-", ",", "+"): no result,
// no message, the user is still typing.
bool saisieEnCours(const QString& texte)
{
    // A lone sign or comma would fail to parse and raise the error box at the first key of "-5".
    const QString t = texte.trimmed();
    return t == QLatin1String(",") || t == QLatin1String("-") || t == QLatin1String("+") ||
           t == QLatin1String("-,") || t == QLatin1String("+,");
}

}  // namespace

// The order matters: connectEvents needs the controls to exist, and Form_Load, which may show a
// message and rewrite the captions, comes last.
FrmEuro::FrmEuro(tess::Platform& platform, tess::ShellServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_platform(platform),
      m_services(services),
      m_taux(versQt(tess::euro::kDefaultRate)),
      m_devise(versQt(tess::euro::kDefaultCurrency))
{
    setObjectName(QStringLiteral("FrmEuro"));
    setWindowTitle(QStringLiteral("  Conversion Euros / Francs"));
    createControls();
    placeControls();
    connectEvents();
    Form_Load();
}

void FrmEuro::connectEvents()
{
    connect(TxtEuro, &QLineEdit::textChanged, this, &FrmEuro::TxtEuro_Change);
    connect(CmdEfface, &LumenButton::Click, this, &FrmEuro::CmdEfface_Click);
    connect(CmdQuitte, &LumenButton::Click, this, &FrmEuro::CmdQuitte_Click);
    TxtEuro->installEventFilter(this);
}

void FrmEuro::Form_Load()
{
    tess::fixeTailleOuverture(*this, m_services);

    const auto lu = tess::euro::readEuroFile(m_platform.programFile(versQt(tess::euro::kEuroFileName)).toStdString());
    if (const std::string avertissement = tess::euro::loadWarning(lu); !avertissement.empty())
        m_platform.messageBox(versQt(avertissement), tess::MessageButtons::Ok, tess::MessageIcon::Warning);
    // For the other statuses, the defaults set by the constructor stay in use.
    if (lu.status == tess::euro::EuroFileRead::Status::Read) {
        m_taux = versQt(lu.pair.rate);
        m_devise = versQt(lu.pair.currency);
        montreTaux();
    }
    tess::centreSurEcran(*this);
}

void FrmEuro::montreTaux()
{
    LblEuro->setText(versQt(tess::euro::rateCaption(versStd(m_taux), versStd(m_devise))));
    setWindowTitle(versQt(tess::euro::windowCaption(versStd(m_devise))));
}

// ---- Events ------------------------------------------------------------------

bool FrmEuro::event(QEvent* event)
{
    // Form_Activate erases the amount. A spontaneous Show comes from the window system, for
    // instance on restoring a minimised window, and must not lose what was typed.
    if (event->type() == QEvent::Show && !event->spontaneous()) Form_Activate();
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        tess::montreSujetAide(m_platform, kRubriqueAide);
        return true;
    }
    return QDialog::event(event);
}

void FrmEuro::Form_Activate()
{
    efface();
    TxtEuro->setFocus();
}

bool FrmEuro::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TxtEuro && event->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(event);
        // Swallowed here, because QDialog would otherwise let Enter press its default button.
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) return true;
        // Typing "6.5" enters "6,5": the comma goes in at the cursor, replacing any selection, and
        // returning true drops the point itself.
        if (touche->text() == QLatin1String(".")) {
            TxtEuro->insert(QStringLiteral(","));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmEuro::TxtEuro_Change()
{
    // A pasted amount follows the same rule as a typed one.
    if (TxtEuro->text().contains(QLatin1Char('.'))) {
        // Read before setText, which moves the cursor to the end. One character replaces one
        // character, so the position remains right.
        const int curseur = TxtEuro->cursorPosition();
        // Without the blocker, setText would emit textChanged and run this method again; the
        // single call to Conversion below is enough.
        const QSignalBlocker bloque(TxtEuro);
        TxtEuro->setText(TxtEuro->text().replace(QLatin1Char('.'), QLatin1Char(',')));
        TxtEuro->setCursorPosition(curseur);
    }
    Conversion();
}

void FrmEuro::Conversion()
{
    if (saisieEnCours(TxtEuro->text())) {
        LblE->clear();
        LblF->clear();
        return;
    }
    const auto r = tess::euro::conversion(versStd(TxtEuro->text()), versStd(m_taux));
    switch (r.status) {
    case tess::euro::ConversionResult::Status::Empty:
        LblE->clear();
        LblF->clear();
        break;
    case tess::euro::ConversionResult::Status::Converted:
        LblE->setText(versQt(r.euros));
        LblF->setText(versQt(r.national));
        break;
    case tess::euro::ConversionResult::Status::Error:
        LblE->clear();
        LblF->clear();
        m_platform.messageBox(versQt(tess::euro::kAmountError), tess::MessageButtons::Ok,
                              tess::MessageIcon::Warning);
        // Clearing the field re-enters Conversion through textChanged, this time with an empty
        // amount, so the status is Empty and no second message appears.
        efface();
        TxtEuro->setFocus();
        break;
    }
    LblE->setAccessibleName(QStringLiteral("Montant en euros : ") + LblE->text());
    LblF->setAccessibleName(QStringLiteral("Montant en ") + m_devise + QStringLiteral(" : ") + LblF->text());
}

void FrmEuro::efface()
{
    TxtEuro->clear();  // the change empties both results
    // Still needed when the field was already empty: clear then emits no textChanged, and this
    // call is what empties the results.
    Conversion();
}

void FrmEuro::CmdEfface_Click()
{
    efface();
    TxtEuro->setFocus();
}

void FrmEuro::CmdQuitte_Click() { accept(); }

// Both answers are kept in local variables until each has passed its check, so cancelling at
// either question leaves the rate and the currency untouched.
void FrmEuro::mnuEuro_Click()
{
    using tess::MessageAnswer;
    using tess::MessageButtons;
    using tess::MessageIcon;
    if (m_platform.messageBox(QStringLiteral("Voulez-vous  modifier le taux de l'Euro ?"), MessageButtons::YesNo,
                              MessageIcon::Question) != MessageAnswer::Yes)
        return;

    QString taux;
    // After a refused answer the box opens again with the rate in use, not with the refused text.
    for (;;) {
        const auto reponse = m_platform.inputBox(QStringLiteral("Inscrivez le taux de l'euro :"), {}, m_taux);
        if (!reponse) return;  // cancelled: the rate in use stays
        taux = reponse->trimmed();
        const auto controle = tess::euro::checkRateAnswer(versStd(taux));
        if (controle.valid) break;
        m_platform.messageBox(versQt(controle.warning), MessageButtons::Ok, MessageIcon::Warning);
    }

    QString devise;
    for (;;) {
        const auto reponse = m_platform.inputBox(QStringLiteral("Renseignez la devise :"), {}, m_devise);
        // No name: the whole change is dropped, so that the label never
        // shows a rate other than the one used.
        if (!reponse || reponse->trimmed().isEmpty()) return;
        devise = reponse->trimmed();
        if (tess::euro::canSaveCurrency(versStd(devise))) break;
        m_platform.messageBox(versQt(tess::euro::kCurrencyNotSavable), MessageButtons::Ok, MessageIcon::Warning);
    }

    // Set before the file is written, so that a failed save still leaves the new rate working
    // until the window closes.
    m_taux = taux;
    m_devise = devise;
    if (!tess::euro::writeEuroFile(m_platform.programFile(versQt(tess::euro::kEuroFileName)).toStdString(),
                                   {versStd(m_taux), versStd(m_devise)}))
        m_platform.messageBox(versQt(tess::euro::kWriteFailedWarning), MessageButtons::Ok, MessageIcon::Warning);
    montreTaux();
    // The amount shown is converted again at the new rate.
    Conversion();
    TxtEuro->setFocus();
}
