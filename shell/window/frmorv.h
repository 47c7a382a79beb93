#pragma once
// frmORV, the farewell window shown after "Quitter": the program's name on
// a pink card. 1500 ms after it becomes active it asks the program to end.

#include <QTimer>
#include <QWidget>

class QLabel;

namespace tess {

class FrmORV : public QWidget {
    Q_OBJECT
public:
    static constexpr int FarewellDelayMs = 1500;

    explicit FrmORV(QWidget* parent = nullptr);

    bool isTimerActive() const { return TmrORV.isActive(); }

signals:
    // The first tick of TmrORV: time to remove the tray icons and unload
    // every window.
    void farewellElapsed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();
    void TmrORV_Timer();

    QTimer TmrORV;
    QLabel* Label2 = nullptr;
    QLabel* LblORV1 = nullptr;
    QLabel* LblORV2 = nullptr;
};

}  // namespace tess
