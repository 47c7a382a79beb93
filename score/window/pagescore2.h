#pragma once
// Page 5, "SCORE2": the ten-year cardiovascular risk of the ESC 2021
// guideline (SCORE2 below 70 years, SCORE2-OP from 70), from typed values,
// with its category and its bar. The cholesterol unit the practitioner
// chooses is kept in Score2.cfg for the next time.

#include "score/core/score2.h"
#include "score/window/elements.h"
#include "score/window/pagescore.h"

class LumenButton;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tess::score {

class BarreRisque;

class PageScore2 : public PageScore {
    Q_OBJECT
public:
    PageScore2(ServicesPage services, QWidget* parent);

    QString rapport() const override;
    SaisieScore2 saisie() const;

    PaireOptions OptS;       // "Homme", "Femme"
    PaireOptions OptTabac;   // "Non fumeur", "Fumeur"
    PaireOptions OptDiabete; // "Non diabétique", "Diabétique"
    PaireOptions OptUnite;   // "g/l", "mmol/l"
    QLineEdit* TxtAge = nullptr;
    QLineEdit* TxtPAS = nullptr;
    QLineEdit* TxtCT = nullptr;
    QLineEdit* TxtHDL = nullptr;
    QLabel* LblCTConverti = nullptr;   // the typed value in the other unit
    QLabel* LblHDLConverti = nullptr;
    QComboBox* CboRegion = nullptr;
    QLabel* LblModele = nullptr;
    QLabel* LblRisque = nullptr;
    QLabel* LblCategorie = nullptr;
    QLabel* LblMessage = nullptr;
    BarreRisque* Barre = nullptr;
    LumenButton* CmdAide = nullptr;
    LumenButton* CmdRAZ = nullptr;

private:
    void createControls();
    void placeControls();
    void chargeUnite();
    void OptUnite_Click();
    void CmdRAZ_Click();
    // Shows the result of what the page holds. While a field is being
    // typed in, its own range message waits until it is left.
    void CalculScore2(bool champQuitte);
    void effaceResultat();
    void montreMessage(const QString& message);
    void montreConversions();
    QLineEdit* champ(ChampScore2 champ) const;

    ServicesPage m_services;
    UniteCholesterol m_unite = UniteCholesterol::GrammesParLitre;
    QLabel* m_legendeCT = nullptr;
    QLabel* m_legendeHDL = nullptr;
};

}  // namespace tess::score
