#pragma once
// Page 2, "Score de Framingham": ten-year cardiovascular risk by points.
// The lists open in a leading order: sex first (age and HDL), then age
// (cholesterol and smoking), and the treatment option before the pressure.

#include "score/window/elements.h"
#include "score/window/pagescore.h"

#include <array>

class LumenButton;
class QComboBox;
class QLabel;

namespace tess::score {

class PageFramingham : public PageScore {
    Q_OBJECT
public:
    PageFramingham(ServicesPage services, QWidget* parent);

    QString rapport() const override;

    PaireOptions OptS;   // "Homme", "Femme"
    PaireOptions OptPA;  // "Non traitée", "Traitée"
    QLabel* Img = nullptr;
    QComboBox* CboAge = nullptr;
    QComboBox* CboCT = nullptr;
    QComboBox* CboHDL = nullptr;
    QComboBox* CboT = nullptr;
    QComboBox* CboPA = nullptr;
    std::array<QLabel*, 5> P{};  // P1 .. P5
    QLabel* PTot = nullptr;
    QLabel* RCV = nullptr;
    QLabel* RCVR = nullptr;
    LumenButton* CmdAide = nullptr;
    LumenButton* CmdReset = nullptr;

private:
    void createControls();
    void OptS_Click();
    void CboAge_Click();
    void OptPA_Click();
    void CmdReset_Click();
    void CmdAide_Click();
    // Points of every chosen list, the total, and the risk once all five
    // lists have a choice.
    void CalculScoreRCV();

    ServicesPage m_services;
};

}  // namespace tess::score
