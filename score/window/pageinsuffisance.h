#pragma once
// Page 3, "Risque d' insuffisance cardiaque": four-year risk of heart
// failure. Choosing the sex refills the lists that depend on it and starts
// the page afresh.

#include "score/window/elements.h"
#include "score/window/pagescore.h"

#include <array>

class LumenButton;
class QComboBox;
class QLabel;

namespace tess::score {

class PageInsuffisance : public PageScore {
    Q_OBJECT
public:
    PageInsuffisance(ServicesPage services, QWidget* parent);

    QString rapport() const override;

    PaireOptions OptHF;  // "Homme", "Femme"
    QLabel* ImgIC = nullptr;
    QComboBox* CboAgeIC = nullptr;
    QComboBox* CboBMI = nullptr;
    QComboBox* CboPAS = nullptr;
    QComboBox* CboFC = nullptr;
    QComboBox* CboHVG = nullptr;
    QComboBox* CboD = nullptr;
    QComboBox* CboV = nullptr;
    QComboBox* CboMC = nullptr;
    std::array<QLabel*, 8> PIC{};  // PIC1 .. PIC8
    QLabel* PICtot = nullptr;
    QLabel* RIC = nullptr;
    LumenButton* CmdInfoIC = nullptr;
    LumenButton* CmdResetIC = nullptr;

private:
    void createControls();
    std::array<QComboBox*, 8> listes() const;
    void OptHF_Click();
    void CmdResetIC_Click();
    // Points of the chosen items, the total, and the band once every
    // item the sex requires is chosen.
    void CalculRIC();
    void effaceResultats();

    ServicesPage m_services;
};

}  // namespace tess::score
