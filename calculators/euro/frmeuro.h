#pragma once
// FrmEuro: one amount converted both ways between the euro and a national
// currency at a fixed rate (the French franc unless changed from the menu;
// a changed rate is kept in Euro.txt). Opened modally by the main window.

#include <QDialog>
#include <QString>

class LumenButton;
class QLabel;
class QLineEdit;
class QMenuBar;

namespace tess {
class Platform;
class ShellServices;
}  // namespace tess

class FrmEuro : public QDialog {
    Q_OBJECT

public:
    FrmEuro(tess::Platform& platform, tess::ShellServices& services, QWidget* parent = nullptr);

    const QString& rate() const { return m_taux; }
    const QString& currency() const { return m_devise; }

    // The menu "&Modifier le taux de l'Euro".
    void mnuEuro_Click();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createMenu();
    void placeControls();
    void connectEvents();
    void Form_Load();

    void Form_Activate();
    void TxtEuro_Change();
    void CmdEfface_Click();
    void CmdQuitte_Click();
    void Conversion();
    void efface();
    void montreTaux();

    tess::Platform& m_platform;
    tess::ShellServices& m_services;

    QMenuBar* m_barre = nullptr;
    QWidget* m_surface = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* TxtEuro = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* LblE = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* LblF = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* LblEuro = nullptr;
    LumenButton* CmdEfface = nullptr;
    LumenButton* CmdQuitte = nullptr;

    QString m_taux;
    QString m_devise;
};
