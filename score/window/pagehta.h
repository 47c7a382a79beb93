#pragma once
// Page 4, "Risque CV et HTA": risk class of a hypertensive patient and the
// treatment advice that goes with it.

#include "score/window/pagescore.h"

class LumenButton;
class QComboBox;
class QLabel;

namespace tess::score {

class PageHta : public PageScore {
    Q_OBJECT
public:
    PageHta(ServicesPage services, QWidget* parent);

    QString rapport() const override;

    QComboBox* CboTA = nullptr;
    QComboBox* CboRisque = nullptr;
    QComboBox* CboOC = nullptr;
    QComboBox* CboDiabete = nullptr;
    QComboBox* CboMCR = nullptr;
    QLabel* LblRisque = nullptr;
    QLabel* LblComment = nullptr;
    LumenButton* CmdInfoHTA = nullptr;
    LumenButton* CmdRisque = nullptr;
    LumenButton* CmdRAZ = nullptr;

private:
    void createControls();
    // The class and its advice once all five lists have a choice.
    void RisqueHTA();
    void CmdRAZ_Click();

    ServicesPage m_services;
};

}  // namespace tess::score
