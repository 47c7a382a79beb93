#pragma once
// FrmCalend: a month calendar in two modes.
//  - Desk mode (the default): the main window shows it without waiting;
//    its caption follows the date selected, "<" and ">" move by a month.
//  - Picker mode (preparePicker): the title line and the four buttons are
//    hidden; a double click (or Enter) on a day records the date in tag()
//    and hides the window, which ends the caller's modal run.

#include <QDate>
#include <QDialog>
#include <QString>

class LumenButton;
class QCalendarWidget;

namespace tess {
class Platform;
}

class FrmCalend : public QDialog {
    Q_OBJECT

public:
    explicit FrmCalend(tess::Platform& platform, QWidget* parent = nullptr);

    // Puts the window in picker mode: no title line, the four buttons
    // hidden, the given caption, calendar background and height.
    void preparePicker(const QString& caption, const QColor& calendarBackground, int calendarHeightTwips);
    bool isPickerMode() const;

    // The last date picked, dd/mm/yyyy; empty until one is picked.
    const QString& tag() const { return m_tag; }
    QDate selectedDate() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void placeControls(int calendarHeightTwips);
    void Form_Load();

    void cmdAv_Click();
    void CmdAp_Click();
    void CmdAuj_Click();
    void CmdReduit_Click();
    void Calendar_DateDblClick(const QDate& date);
    void Calendar_SelChange();
    void moisVoisin(int decalage);
    void afficheDateDansLegende();

    tess::Platform& m_platform;
    QCalendarWidget* Calendar = nullptr;
    LumenButton* cmdAv = nullptr;
    LumenButton* CmdAuj = nullptr;
    LumenButton* CmdAp = nullptr;
    LumenButton* CmdReduit = nullptr;
    QString m_tag;
};
