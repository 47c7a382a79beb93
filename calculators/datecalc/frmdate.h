#pragma once
// FrmDate: the days (and weeks and days) between two dates, and the date a
// number of days before or after another. Each date is chosen by clicking
// its label, which opens a month calendar, then a day. Nothing is copied
// to the clipboard. The computations are calculators/datecalc/datecalc_core.h.

#include "services/window/scalingfactors.h"

#include <QDate>
#include <QWidget>

#include <optional>

class QCalendarWidget;
class QLabel;
class QPushButton;
namespace tess::datecalc {
class BoutonDate;
}
class LumenButton;

namespace tess {
class ConstructionDifferee;
class Platform;
class ShellServices;
}  // namespace tess

class FrmDate : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSujetAide = 208;
    // What the next day chosen in Cal1 is: the start date or the base date.
    enum class ModeCal1 { Intervalle, Decalage };

    FrmDate(tess::Platform& platform, tess::ShellServices& services, QWidget* parent = nullptr);
    ~FrmDate() override;

    ModeCal1 modeCal1() const { return m_mode; }
    // Line1 and Line2 in window pixels, as painted.
    QLineF ligne(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void placeControls();
    void placeTabOrder();
    void creeCalendriers();
    void connectEvents();
    void Form_Load();

    void Form_Activate();
    void LblDate1_Click();
    void LblDate2_Click();
    void LblDate3_Click();
    void Cal1_Click(const QDate& jour);
    void Cal2_Click(const QDate& jour);
    void CmdIni_Click();

    void montreCal1(bool visible);
    void montreCal2(bool visible);
    void remetDecalage();
    void remetIntervalle();
    void calculeIntervalle();
    void decale(const QDate& base);
    void ecrit(QLabel* etiquette, const QString& texte);
    void ecrit(tess::datecalc::BoutonDate* etiquette, const QString& texte, bool valeur);

    tess::Platform& m_platform;
    tess::ShellServices& m_services;

    QLabel* Label1 = nullptr;
    tess::datecalc::BoutonDate* LblDate1 = nullptr;
    QLabel* Label3 = nullptr;
    tess::datecalc::BoutonDate* LblDate2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* LblJour = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* LblSemaine = nullptr;
    QLabel* Label2 = nullptr;
    tess::datecalc::BoutonDate* LblDate3 = nullptr;
    QLabel* LblAjout = nullptr;
    QLabel* LblRes = nullptr;
    // Hidden at opening: built once the window is painted or activated, or
    // at the first need before that (creeCalendriers).
    tess::ConstructionDifferee* m_calendriers = nullptr;
    QCalendarWidget* Cal1 = nullptr;
    QCalendarWidget* Cal2 = nullptr;
    QPushButton* Cmd1 = nullptr;
    QPushButton* Cmd2 = nullptr;
    QPushButton* Cmd3 = nullptr;
    QPushButton* Cmd4 = nullptr;
    LumenButton* CmdIni = nullptr;
    LumenButton* CmdFerme = nullptr;

    QDate m_depart;
    QDate m_arrivee;
    QDate m_base;
    ModeCal1 m_mode = ModeCal1::Intervalle;
    double m_ligneY[2] = {0, 0};  // pixels, scaled with the window
    std::optional<tess::ScalingFactors> m_echelle;  // what AdapteTaille applied, if it ran
};
