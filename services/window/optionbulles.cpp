/*
 * Sets or empties the tooltips of a window's controls from two fixed tables, one for each state of
 * the option. appliqueOptionBulles picks the table, keeps the rows whose window name equals the
 * window's objectName, and finds each control by name before writing the row's text. Names are
 * compared with their case, so the mixed capitals in the tables matter.
 */
#include "services/window/optionbulles.h"

#include <QRegularExpression>
#include <QWidget>

namespace tess {

namespace {

const QString kCopyAndClose = QStringLiteral("Ferme, et copie les résultats dans le presse-papier");

// "LblCom(1)" may be named "LblCom(1)", "LblCom_1" or "LblCom1" in a window.
QWidget* findControl(QWidget& window, const QString& name)
{
    if (auto* found = window.findChild<QWidget*>(name))
        return found;
    // Only a name ending in a bracketed index has other spellings; for CmdCalend the search stops
    // after this match fails.
    static const QRegularExpression arrayItem(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const QRegularExpressionMatch match = arrayItem.match(name);
    if (!match.hasMatch())
        return nullptr;
    // LblCom(1) gives the captures LblCom and 1, so LblCom_1 is tried first, then LblCom1.
    for (const QString& spelling : {match.captured(1) + QLatin1Char('_') + match.captured(2),
                                    match.captured(1) + match.captured(2)}) {
        if (auto* found = window.findChild<QWidget*>(spelling))
            return found;
    }
    return nullptr;
}

}  // namespace

const std::vector<ControlTooltip>& tooltipsWhenOn()
{
    static const std::vector<ControlTooltip> tips{
        {QStringLiteral("FrmCalObs"), QStringLiteral("LblCom(1)"), kCopyAndClose},
        {QStringLiteral("FrmCalObs"), QStringLiteral("CmdCalend"),
         QStringLiteral("Affiche le calendrier après avoir demandé la DDR")},
        {QStringLiteral("frmIMC"), QStringLiteral("CmdFermer"), kCopyAndClose},
        {QStringLiteral("frmIMC"), QStringLiteral("cmdCalcul"),
         QStringLiteral("Change de fonction à chaque clic. Calcule l'IMC, ou le type d'obèsité, "
                        "une fois les mensurations données")},
        {QStringLiteral("frmIMC"), QStringLiteral("txtRecap"),
         QStringLiteral("Permet de récupèrer les données par un copier/coller")},
        {QStringLiteral("frmIMC"), QStringLiteral("LblPoids"), QStringLiteral("Sélectionner le poids")},
        {QStringLiteral("frmRuffier"), QStringLiteral("cmdClose"), kCopyAndClose},
    };
    return tips;
}

// Not a mirror of the other table: LblTaille and TxtResult are emptied though the option gives
// them no text, and LblCom(1) is absent, so its tooltip stays once set.
const std::vector<ControlTooltip>& tooltipsWhenOff()
{
    static const std::vector<ControlTooltip> cleared{
        {QStringLiteral("FrmCalObs"), QStringLiteral("CmdCalend"), {}},
        {QStringLiteral("frmIMC"), QStringLiteral("CmdFermer"), {}},
        {QStringLiteral("frmIMC"), QStringLiteral("cmdCalcul"), {}},
        {QStringLiteral("frmIMC"), QStringLiteral("txtRecap"), {}},
        {QStringLiteral("frmIMC"), QStringLiteral("LblPoids"), {}},
        {QStringLiteral("frmIMC"), QStringLiteral("LblTaille"), {}},
        {QStringLiteral("frmRuffier"), QStringLiteral("cmdClose"), {}},
        {QStringLiteral("frmRuffier"), QStringLiteral("TxtResult"), {}},
    };
    return cleared;
}

// A row whose control is not found is skipped uncounted, while a control that already had the text
// still counts. With all its controls present, frmIMC returns 4 for on and 5 for off.
int appliqueOptionBulles(QWidget& window, bool on)
{
    int changed = 0;
    for (const ControlTooltip& tip : on ? tooltipsWhenOn() : tooltipsWhenOff()) {
        if (tip.window != window.objectName())
            continue;
        if (QWidget* control = findControl(window, tip.control)) {
            control->setToolTip(tip.text);
            ++changed;
        }
    }
    return changed;
}

}  // namespace tess
