#pragma once
// FrmRoAc: the isotretinoin course. From the weight, the total dose and the
// daily dose (mg per kg) it gives the doses in mg and the course length;
// from the start date, picked on the month calendar, the dose taken and
// what remains. The summary goes to the clipboard when the window closes.
// Opened modally by the main window, which stays shown.

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string_view>

class LumenButton;
class QLabel;
class QLineEdit;
class QPushButton;
class FrmCalend;

namespace tess {
class Platform;
class ShellServices;
namespace isotretinoin {
struct Answer;
}
}  // namespace tess

class FrmRoAc : public QDialog {
    Q_OBJECT

public:
    FrmRoAc(tess::Platform& platform, tess::ShellServices& services, QWidget* parent = nullptr);
    ~FrmRoAc() override;

    static constexpr int kHelpTopic = 18;

    // Window state, for the tests: W, T, D and N.
    float W() const { return m_W; }
    float T() const { return m_T; }
    float D() const { return m_D; }
    std::int32_t N() const { return m_N; }

    // Lets a test look at the picker before it is shown.
    void setPickerHook(std::function<void(FrmCalend&)> hook) { m_pickerHook = std::move(hook); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void placeControls();
    void connectEvents();
    void Form_Load();

    void CmdP_Click();
    void CmdDT_Click();
    void CmdDq_Click();
    void CmdDd_Click();
    void CmdHelp_Click();
    void TxtDq_Change();
    void Calcul_Doses();
    void montreAvancement();
    void videDebut();
    void copieResume();
    bool poidsRenseigne() const;
    bool lireReponse(const QString& reponse, tess::isotretinoin::Answer (*lire)(std::string_view), float& valeur);

    tess::Platform& m_platform;
    tess::ShellServices& m_services;

    LumenButton* CmdP = nullptr;
    QLabel* LblP = nullptr;
    QLabel* Label9 = nullptr;
    LumenButton* CmdDT = nullptr;
    QLabel* LblDt = nullptr;
    QLabel* LblDt1 = nullptr;
    QLabel* Label10 = nullptr;
    LumenButton* CmdDq = nullptr;
    QLineEdit* TxtDq = nullptr;
    QLabel* LblDq = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* LblDuree = nullptr;
    LumenButton* CmdDd = nullptr;
    QLabel* LblDebut = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* LblDate = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* LblDa = nullptr;
    QLabel* LblFait = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* LblDr = nullptr;
    QLabel* LblReste = nullptr;
    QLabel* Label11 = nullptr;
    LumenButton* CmdHelp = nullptr;
    QPushButton* CmdFocus = nullptr;

    float m_W = 0;
    float m_T = 0;
    float m_D = 0;
    std::int32_t m_N = 0;
    bool m_resumeCopie = false;
    std::function<void(FrmCalend&)> m_pickerHook;
};
