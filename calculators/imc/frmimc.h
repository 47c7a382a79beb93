#pragma once
// frmIMC: body-mass index from a weight and a height chosen on two sliders,
// the weight class by sex, the ideal-weight band, and the waist-to-hip
// morphology from two measurements typed in. The lines the practitioner
// ticks make the summary, copied to the clipboard when the window closes.
// The computations are calculators/imc/imc_core.h.

#include <QImage>
#include <QWidget>

#include <string>

class LumenButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QScrollBar;

namespace tess {
class Platform;
class ShellServices;
}  // namespace tess

class frmIMC : public QWidget {
    Q_OBJECT

public:
    // The help topic of the window, in the program's help book.
    static constexpr int kSujetAide = 203;

    frmIMC(tess::Platform& platform, tess::ShellServices& services, QWidget* parent = nullptr);
    ~frmIMC() override;

    // The summary as the clipboard receives it, lines separated by CR LF.
    QString recapitulatif() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Construction, in order.
    void createControls();
    void placeControls();
    void placeTabOrder();
    void connectEvents();
    void Form_Load();

    // Events.
    void hsbpoids_Change();
    void hsbtaille_Change();
    void cmdCalcul_Click();
    void CmdTT_Click();
    void CmdHanche_Click();
    void Chk_Click();
    void Opt_Click();
    void CmdInfos_Click();

    // Computations of the window.
    void CalculIMC();
    void TypeObese();
    void updaterec();

    void effaceResultats(bool bandeAussi);
    void effaceMorphologie();
    void decocheTout();
    bool homme() const;
    // Asks for a waist or hip measurement; false when nothing was stored.
    bool demandeMesure(const QString& invite, const QString& titreAvertissement, QLabel* etiquette,
                       std::string& mesure);

    tess::Platform& m_platform;
    tess::ShellServices& m_services;

    QRadioButton* OptHomme = nullptr;
    QRadioButton* OptFemme = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LblDate = nullptr;
    QLabel* LblPoids = nullptr;
    QScrollBar* hsbpoids = nullptr;
    QLabel* LblTaille = nullptr;
    QScrollBar* hsbtaille = nullptr;
    QLabel* LblIMC = nullptr;
    QLabel* LblIMCresult = nullptr;
    QLineEdit* txtIMC = nullptr;
    LumenButton* cmdCalcul = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* LblP1 = nullptr;
    QLabel* Lbla = nullptr;
    QLabel* LblP2 = nullptr;
    QLabel* LblKg = nullptr;
    LumenButton* CmdTT = nullptr;
    LumenButton* CmdHanche = nullptr;
    QLabel* LblTdT = nullptr;
    QLabel* LblTdH = nullptr;
    QLabel* LblRapport1 = nullptr;
    QLabel* LblRapport2 = nullptr;
    QLabel* LblType = nullptr;
    QLabel* Lblcomm1 = nullptr;
    QLabel* Lblcomm2 = nullptr;
    QLabel* LblOA = nullptr;
    QCheckBox* ChkPoids = nullptr;
    QCheckBox* ChkTaille = nullptr;
    QCheckBox* ChkIMC = nullptr;
    QCheckBox* ChkConstit = nullptr;
    QCheckBox* ChkRapport = nullptr;
    QCheckBox* ChkType = nullptr;
    QLabel* LblResume = nullptr;
    QPlainTextEdit* txtRecap = nullptr;
    LumenButton* CmdInfos = nullptr;
    LumenButton* CmdFermer = nullptr;

    std::string m_tourTaille;  // as typed, decimal comma; empty when none
    std::string m_tourHanches;
    float m_imc = 0;           // 0 while no index since the last reset
    int m_calculs = 0;         // computations since Load, never reset
    QString m_recap;           // the summary, CR LF line breaks
    QImage m_fondDegrade;      // painted once at Load when the option is on
};
