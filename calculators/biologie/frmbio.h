#pragma once
// FrmBio: three pages in one window, reached from its menu bar.
//  - Conversion: a laboratory value between the old units and the
//    international system for the test chosen in the list (table Biologie
//    of Dep.db), its coefficients and normal limits; tests can be added to
//    the table and deleted from it.
//  - Respiratory constants: a fixed reference page.
//  - Creatinine clearance (Cockcroft and Gault), and beside it the filtration
//    rate estimated by CKD-EPI 2021 with its KDIGO category: each complete
//    computation is copied to the clipboard at once.
// Closing copies nothing and shows the main window again.

#include "services/database/depbase.h"
#include "services/window/scalingfactors.h"

#include <QWidget>

#include <memory>
#include <optional>

class LumenButton;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QRadioButton;

namespace tess::biologie {
struct EgfrOutcome;
}  // namespace tess::biologie

namespace tess {
class ConstructionDifferee;
class Platform;
class ShellServices;
}  // namespace tess

class FrmBio : public QWidget {
    Q_OBJECT

public:
    enum class Page { Conversion, Respiratoire, Clairance };

    FrmBio(tess::Platform& platform, tess::ShellServices& services, QWidget* parent = nullptr);
    ~FrmBio() override;

    Page page() const { return m_page; }
    // 1 old-system box, 2 SI box, 3 mg/l box, 4 µmol/l box; 0 none yet.
    int boiteActive() const { return m_boiteActive; }
    // The row the bound labels show, if any.
    const std::optional<tess::depdb::BiologieEntry>& ligneCourante() const { return m_ligne; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction.
    void createControls();
    void createConversionPage();
    void createRespiratoryPage();
    void createClearancePage();
    void createEgfrControls();
    void construitPagesCachees();
    void placeControls();
    void placeHiddenPages();
    void placeTabOrder();
    void connectEvents();
    void connectClearanceEvents();
    void Form_Load();

    // Conversion page.
    void chargeListe();
    void Lst_Click();
    void choisit(int ligne);
    void montreLigne();
    void TxtAS_Change();
    void TxtSI_Change();
    void convertit(QLineEdit* saisie, QLineEdit* autre, int boite, double facteur);
    void CmdAjoute_Click();
    void CmdSupprime_Click();
    bool demandeNom(QString& nom);
    bool demandeValeurs(const QString& nom, tess::depdb::BiologieRow& ligne);
    bool signaleSiInutilisable();

    // Pages and menus.
    void Menu_Click(QAction* entree);
    void affichePage(Page page);
    void Form_Activate();

    // Clearance page.
    enum class Remise { Cmd0, Activation, Menu };
    void reinitialiseClairance(Remise origine);
    void TxtC_Change();
    void TxtCm_Change();
    void cacheResultat();
    void CalculClairance();
    void cacheDfg();
    void afficheDfg(const tess::biologie::EgfrOutcome& dfg);

    tess::Platform& m_platform;
    tess::ShellServices& m_services;
    std::unique_ptr<tess::depdb::DepBase> m_base;

    QMenuBar* m_menu = nullptr;
    QAction* mnuRespire = nullptr;
    QAction* mnuCoc = nullptr;
    QWidget* m_surface = nullptr;  // the client area below the menu bar

    // Conversion page.
    QLabel* Label11 = nullptr;
    QListWidget* Lst = nullptr;
    QLabel* LblTitre = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* TxtAS = nullptr;
    QLabel* Label18 = nullptr;
    QLineEdit* TxtSI = nullptr;
    QLabel* Label19 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label17 = nullptr;
    LumenButton* CmdAjoute = nullptr;
    LumenButton* CmdSupprime = nullptr;
    LumenButton* CmdFermer = nullptr;

    // Respiratory page.
    // The respiratory and clearance pages, hidden at opening: built once the
    // window is painted, or at the first need before that.
    tess::ConstructionDifferee* m_pagesCachees = nullptr;
    QWidget* FrameR = nullptr;
    QWidget* Image1 = nullptr;

    // Clearance page.
    QWidget* FrameCoc = nullptr;
    QLabel* Label46 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* OptH = nullptr;
    QRadioButton* OptF = nullptr;
    QLabel* Label40 = nullptr;
    QLineEdit* TxtA = nullptr;
    QLabel* Label41 = nullptr;
    QLineEdit* TxtP = nullptr;
    QLabel* Label42 = nullptr;
    QLineEdit* TxtC = nullptr;
    QLabel* Label43 = nullptr;
    QLineEdit* TxtCm = nullptr;
    QLabel* Label44 = nullptr;
    QLabel* LblRes = nullptr;
    QLabel* LblCl = nullptr;
    QLabel* LblU = nullptr;
    QLabel* LblDfgTitre = nullptr;  // "DFG estimé (CKD-EPI 2021) ="
    QLabel* LblDfg = nullptr;       // its value
    QLabel* LblDfgU = nullptr;      // its unit
    QLabel* LblDfgMotif = nullptr;  // why no value is shown
    QLabel* LblStadeTitre = nullptr;
    QLabel* LblStade = nullptr;     // the KDIGO category
    LumenButton* Cmd0 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QLabel* Label45 = nullptr;

    std::optional<tess::depdb::BiologieEntry> m_ligne;
    Page m_page = Page::Conversion;
    int m_boiteActive = 0;
    std::optional<tess::ScalingFactors> m_echelle;  // what AdapteTaille applied, if it ran
};
