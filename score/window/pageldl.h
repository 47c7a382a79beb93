#pragma once
// Page 1, "Facteurs de risque et LDL-C": the risk factors ticked, the LDL
// value asked for, and the advice text (editable) that goes with them.

#include "score/window/pagescore.h"

#include <array>

class LumenButton;
class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace tess::score {

class PageLdl : public PageScore {
    Q_OBJECT
public:
    PageLdl(ServicesPage services, QWidget* parent);

    QString rapport() const override;
    // Runs the advice computation and replaces the whole advice text.
    void ScoreRisque();

    // Controls, named as the form names them.
    LumenButton* CmdAfssaps = nullptr;
    LumenButton* CmdTaux = nullptr;
    QLabel* LblTaux = nullptr;
    LumenButton* CmdInfo = nullptr;
    std::array<QCheckBox*, 8> Chk{};
    QPlainTextEdit* Txt = nullptr;

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    void createControls();
    void Chk_Click();
    void CmdTaux_Click();
    void CmdAfssaps_Click();
    void CmdInfo_Click();

    ServicesPage m_services;
};

}  // namespace tess::score
