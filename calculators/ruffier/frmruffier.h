#pragma once
// frmRuffier: the Ruffier-Dickson fitness index from three pulse rates (at
// rest, after 30 knee bends, after one minute of recovery), each chosen on
// a slider or typed as a count over 15 seconds; its class, the fitness
// check, and the 45-second chronometer panel PctRD for the knee bends.
// The summary is copied to the clipboard when the window closes. The
// computations are calculators/ruffier/ruffier_core.h.

#include <QDateTime>
#include <QImage>
#include <QWidget>

#include "services/window/scalingfactors.h"

#include <array>
#include <optional>

class LumenButton;
class QLabel;
class QPlainTextEdit;
class QScrollBar;
class QTimer;
class QToolButton;

namespace tess {
class ConstructionDifferee;
class Platform;
class ShellServices;
}  // namespace tess

namespace tess::ruffier {
class CoeurAnime;
class LigneSon;
}  // namespace tess::ruffier

class frmRuffier : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSujetAide = 204;

    frmRuffier(tess::Platform& platform, tess::ShellServices& services, QWidget* parent = nullptr);
    ~frmRuffier() override;

    // The summary as the clipboard receives it, CR LF line breaks.
    QString resultat() const { return m_resultat; }
    bool tickMuet() const { return m_tickMuet; }
    // The end points of LineSon, in pixels of the chronometer panel (which
    // it builds if it is not yet).
    QLineF ligneSon();
    // One tick of the chronometer, as the timer Tmr calls it every second.
    void Tmr_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    enum Rangee { P1, P2, P3 };

    void createControls();
    void createChronometre();
    void construitChronometre();
    void placeControls();
    void placeTabOrder();
    void connectEvents();
    void Form_Load();

    void Hsb_Change(int rangee);
    void CmdP_Click(int rangee);
    void CmdChrono_Click();
    void CmdDemarre_Click();
    void CmdRec_Click();
    void CmdQuitter_Click();
    void Img_Click();

    void CalculRD();
    void montreChronometre(bool visible);

    tess::Platform& m_platform;
    tess::ShellServices& m_services;

    // The main panel.
    QWidget* m_panneau = nullptr;
    QLabel* LblTitre = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* LblP1 = nullptr;
    std::array<LumenButton*, 3> CmdP{};    // CmdP1, CmdP2, CmdP3
    std::array<QLabel*, 3> LblCompte{};    // Lbl1, Lbl2, Lbl3
    std::array<QScrollBar*, 3> Hsb{};      // HsbP1, HsbP2, HsbP3
    std::array<QLabel*, 3> LblLigne{};     // Label1, LblP2, LblP3
    std::array<QLabel*, 3> LblRP{};        // LblRP1, lblRP2, LblRP3
    QLabel* Label3 = nullptr;
    QLabel* LblRufDic = nullptr;
    QLabel* lblcomm = nullptr;
    tess::ruffier::CoeurAnime* AniGIF1 = nullptr;
    QPlainTextEdit* TxtResult = nullptr;
    LumenButton* CmdChrono = nullptr;
    LumenButton* cmdClose = nullptr;

    // The chronometer panel, hidden at opening: built once the window is
    // painted, or at the first need before that (construitChronometre).
    tess::ConstructionDifferee* m_chronometre = nullptr;
    QWidget* PctRD = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* LblChrono = nullptr;
    QLabel* Label5 = nullptr;
    QToolButton* Img = nullptr;
    tess::ruffier::LigneSon* LineSon = nullptr;
    QLabel* LblSon = nullptr;
    LumenButton* CmdDemarre = nullptr;
    LumenButton* CmdRec = nullptr;
    LumenButton* CmdQuitter = nullptr;
    QTimer* Tmr = nullptr;

    QString m_resultat;
    QDateTime m_depart;  // when "Démarrer" was pressed
    bool m_tickMuet = false;
    QImage m_fondDegrade;
    std::optional<tess::ScalingFactors> m_echelle;  // what AdapteTaille applied, if it ran
};
