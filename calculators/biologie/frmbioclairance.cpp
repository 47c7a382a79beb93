// FrmBio: the clearance page (Cockcroft and Gault, and the filtration rate
// by CKD-EPI 2021, which needs no weight). Each box converts the creatinine
// into the other unit only while it is the active one; each complete
// computation replaces the clipboard.

#include "calculators/biologie/frmbio.h"

#include "calculators/biologie/ckdepi_core.h"
#include "calculators/biologie/clearance_core.h"
#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Takes the length explicitly, since a string_view need not end with a null character.
QString versQt(std::string_view texte) { return QString::fromUtf8(texte.data(), qsizetype(texte.size())); }

void decoche(QRadioButton* option)
{
    // An exclusive option cannot be unchecked by itself.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

}  // namespace

void FrmBio::reinitialiseClairance(Remise origine)
{
    if (!OptH) return;  // not built yet: it will be, reset
    decoche(OptH);
    decoche(OptF);
    LblCl->hide();
    // Coming from the menu, the result is hidden but its text kept; the other origins erase it.
    if (origine != Remise::Menu) LblCl->clear();
    LblU->hide();
    cacheDfg();
    for (QLabel* valeur : {LblDfg, LblDfgMotif, LblStade}) valeur->clear();
    for (QLineEdit* boite : {TxtA, TxtP, TxtC, TxtCm}) {
        // Silenced so that a reset does not run conversions and computations on half-emptied
        // boxes.
        const QSignalBlocker bloque(boite);
        boite->clear();
    }
    if (origine == Remise::Cmd0) Cmd0->hide();
}

// Hides without erasing: the label texts stay until the next result or a reset replaces them.
void FrmBio::cacheResultat()
{
    LblCl->hide();
    LblU->hide();
    cacheDfg();
}

void FrmBio::cacheDfg()
{
    for (QLabel* l : {LblDfg, LblDfgU, LblDfgMotif, LblStadeTitre, LblStade}) l->hide();
}

void FrmBio::afficheDfg(const tess::biologie::EgfrOutcome& dfg)
{
    using Status = tess::biologie::EgfrOutcome::Status;
    // Everything is hidden first and each status then shows only its own labels, so a reason and a
    // value never appear together.
    cacheDfg();
    switch (dfg.status) {
    case Status::Incomplete:
        return;
    case Status::Minor:
    case Status::Invalid:
        LblDfgMotif->setText(QString::fromStdString(dfg.reason));
        LblDfgMotif->show();
        return;
    case Status::Computed:
        LblDfg->setText(QString::fromStdString(dfg.text));
        LblStade->setText(QString::fromStdString(dfg.categoryText));
        for (QLabel* l : {LblDfg, LblDfgU, LblStadeTitre, LblStade}) l->show();
        return;
    }
}

void FrmBio::TxtC_Change()
{
    // Comes first so that an outdated result is not on screen while a warning is open or after an
    // early return.
    cacheResultat();
    // When the box is not the active one, its change converts nothing but still leads to the
    // computation below.
    if (m_boiteActive == 3) {
        const tess::biologie::CreatinineConversion conversion =
            tess::biologie::mgPerLToUmolPerL(TxtC->text().toStdString());
        // Keeps the text written into TxtCm from starting a second computation through its own
        // handler.
        const QSignalBlocker bloque(TxtCm);
        switch (conversion.status) {
        case tess::biologie::CreatinineConversion::Status::Empty:
            TxtCm->clear();
            break;
        case tess::biologie::CreatinineConversion::Status::Converted:
            TxtCm->setText(QString::fromStdString(conversion.text));
            break;
        case tess::biologie::CreatinineConversion::Status::NotANumber: {
            m_platform.messageBox(versQt(tess::biologie::kNotNumericWarning), tess::MessageButtons::Ok,
                                  tess::MessageIcon::Warning);
            // With both boxes silenced, clearing them does not enter the handlers again; the
            // return skips a computation that would lack the creatinine.
            const QSignalBlocker bloqueC(TxtC);
            TxtC->clear();
            TxtCm->clear();
            TxtC->setFocus();
            return;
        }
        }
    }
    CalculClairance();
}

void FrmBio::TxtCm_Change()
{
    cacheResultat();
    if (m_boiteActive == 4) {
        const tess::biologie::CreatinineConversion conversion =
            tess::biologie::umolPerLToMgPerL(TxtCm->text().toStdString());
        const QSignalBlocker bloque(TxtC);
        switch (conversion.status) {
        case tess::biologie::CreatinineConversion::Status::Empty:
            TxtC->clear();
            break;
        case tess::biologie::CreatinineConversion::Status::Converted:
            TxtC->setText(QString::fromStdString(conversion.text));
            break;
        case tess::biologie::CreatinineConversion::Status::NotANumber:
            m_platform.messageBox(versQt(tess::biologie::kNotNumericWarning), tess::MessageButtons::Ok,
                                  tess::MessageIcon::Warning);
            // Makes no signal, as `bloque` still holds TxtC.
            TxtC->clear();
            // Entering the mg/l box empties both boxes and makes it the active one.
            TxtC->setFocus();
            // setFocus does not give the focus at once when the window is inactive, for instance.
            // The lines below then do what eventFilter does on FocusIn: 3 becomes the active box
            // and both boxes end up empty.
            if (!TxtC->hasFocus()) {
                m_boiteActive = 3;
                const QSignalBlocker bloqueCm(TxtCm);
                TxtCm->clear();
            }
            return;
        }
    }
    CalculClairance();
}

void FrmBio::CalculClairance()
{
    tess::biologie::ClearanceBoxes boites;
    boites.age = TxtA->text().toStdString();
    boites.weight = TxtP->text().toStdString();
    boites.creatMgPerL = TxtC->text().toStdString();
    boites.creatUmolPerL = TxtCm->text().toStdString();
    // With neither option checked, as after a reset, the sex keeps its initial value from
    // ClearanceBoxes.
    if (OptH->isChecked()) boites.sex = tess::biologie::Sex::Homme;
    if (OptF->isChecked()) boites.sex = tess::biologie::Sex::Femme;
    if (m_boiteActive == 3) boites.typedIn = tess::biologie::ClearanceBoxes::Unit::MgPerL;
    // Shown before the clearance because it needs no weight: it can be ready while calculClairance
    // still reports Incomplete and this method returns.
    afficheDfg(tess::biologie::estimateEgfr(boites));

    const tess::biologie::ClearanceOutcome issue = tess::biologie::calculClairance(boites);
    switch (issue.status) {
    // Nothing old stays visible after the early returns, since each caller runs cacheResultat
    // before coming here. A new caller must do the same.
    case tess::biologie::ClearanceOutcome::Status::Incomplete:
        return;
    case tess::biologie::ClearanceOutcome::Status::Invalid:
        m_platform.messageBox(QString::fromStdString(issue.result.error), tess::MessageButtons::Ok,
                              tess::MessageIcon::Warning);
        return;
    case tess::biologie::ClearanceOutcome::Status::Computed:
        break;
    }
    LblCl->setText(QString::fromStdString(issue.result.text));
    LblCl->show();
    LblU->show();
    Cmd0->show();
    // An empty result text leaves the clipboard as it was.
    if (!LblCl->text().isEmpty()) m_platform.setClipboardText(QString::fromStdString(issue.clipboard));
}
