#pragma once
// FrmCalObs: the obstetric calendar window. The practitioner clicks the
// first day of the last period (DDR) on a month calendar; the window shows
// the dates of the pregnancy (calculators/calobs/calculcalendrier.h), prints
// them for the patient and, on closing, copies them to the clipboard and
// shows the main window again.
//
// Two display states: Choosing (the calendar) and Showing (the results).

#include <QDate>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include "services/window/scalingfactors.h"

#include <array>
#include <memory>
#include <optional>

class LumenButton;
class QCalendarWidget;
class QDate;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tess {
class ConstructionDifferee;
class Platform;
class ReliefFrame;
class ShellServices;
}  // namespace tess

namespace tess::calobs {
class Impression;
struct TextesCalendrier;
}  // namespace tess::calobs

class FrmCalObs : public QWidget {
    Q_OBJECT

public:
    enum class Etat { Choix, Affichage };

    FrmCalObs(tess::Platform& platform, tess::ShellServices& services, QWidget* parent = nullptr);
    ~FrmCalObs() override;

    // Told when the printing module cannot be loaded (%1: its file name).
    static const QString kImpressionIndisponible;

    // The first and last day of the last period the calendar offers.
    static QDate premiereDdr();
    static QDate derniereDdr();

    Etat etat() const { return m_etat; }
    // The never-shown list of the print lines of the calendar shown.
    const QStringList& LstPrint() const { return m_lstPrint; }
    // The nine texts as their boxes hold them, line breaks as CR LF.
    tess::calobs::TextesCalendrier textesAffiches() const;
    // What "Imprimer" prints with: the printing module, loaded at the first
    // print, unless the tests give their own.
    void setImpression(std::unique_ptr<tess::calobs::Impression> impression);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction, in order.
    void createControls();
    void createResultTexts();
    void construitResultats();
    void placeControls();
    void placeResultTexts();
    void placeTabOrder();
    void connectEvents();
    void Form_Load();

    // Events.
    void Form_Activate();
    void Calendar_Click(const QDate& ddr);
    void CmdAv_Click();
    void CmdAp_Click();
    void CmdCalend_Click();
    void LblCom_Click(int index);

    // Display states.
    void afficheChoix(bool montrerLblDDR);
    void afficheResultats(const tess::calobs::TextesCalendrier& textes);
    void ecritTextes(const tess::calobs::TextesCalendrier& textes);
    void montreDateInversee(bool inversee);
    void moisVoisin(int decalage);

    tess::Platform& m_platform;
    tess::ShellServices& m_services;

    QLabel* LblDateConsultation = nullptr;
    QLabel* TxtDate = nullptr;
    QLabel* LblDDR = nullptr;
    QCalendarWidget* Calendar = nullptr;
    LumenButton* CmdAv = nullptr;
    LumenButton* CmdAp = nullptr;
    QPushButton* CmdCalend = nullptr;
    std::array<QPushButton*, 2> LblCom{};  // 0 "Imprimer", 1 "Fermer"
    // The results, hidden at opening: built once the window is painted, or
    // at the first need before that (construitResultats).
    tess::ConstructionDifferee* m_resultats = nullptr;
    QGroupBox* Frame = nullptr;
    QLineEdit* TxtDDR = nullptr;
    QLineEdit* TxtDebut = nullptr;
    QLineEdit* TxtTerme = nullptr;
    QLineEdit* TxtConge = nullptr;
    QPlainTextEdit* TxtEchos = nullptr;
    QLineEdit* TxtEx = nullptr;
    QPlainTextEdit* TxtExs = nullptr;
    QLineEdit* TxtAge = nullptr;
    QPlainTextEdit* TxtDates = nullptr;
    tess::ReliefFrame* m_relief = nullptr;  // Shape, Line1 and Line2

    QStringList m_lstPrint;
    Etat m_etat = Etat::Choix;
    std::optional<tess::ScalingFactors> m_echelle;  // what AdapteTaille applied, if it ran
    QImage m_fondDegrade;  // painted once at Load when the option is on
    std::unique_ptr<tess::calobs::Impression> m_impression;
};
