#pragma once
// FrmApro, the about box of Orvane: a gradient from black to blue, an
// animated picture, the version, and a credit line scrolling in a loop
// while the caller's timer runs.

#include <QDialog>
#include <QImage>
#include <QTimer>

class LumenButton;
class QLabel;
class QMovie;

namespace tess {
class Platform;
}

class FrmApro : public QDialog {
    Q_OBJECT

public:
    struct Version {
        int major = 0, minor = 0, revision = 0;
    };
    static constexpr int kScrollIntervalMs = 30;
    static constexpr int kScrollStepPixels = 2;

    FrmApro(tess::Platform& platform, bool soundOn, Version version, QWidget* parent = nullptr);
    ~FrmApro() override;

    // The caller enables the scrolling before showing the box.
    QTimer& Timer1() { return m_timer1; }

    // Inspection, for the tests.
    QLabel* creditLine() const { return PctL; }
    int stripWidth() const;
    QMovie* movie() const { return m_movie; }

    // One scrolling step, as each tick of Timer1 runs it.
    void Timer1_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void createControls();
    void Form_Load();
    void Command1_Click();
    void placeCreditAtRightEdge();

    tess::Platform& m_platform;
    bool m_soundOn;
    Version m_version;
    QLabel* lblAPro1 = nullptr;
    QLabel* LblAPro3 = nullptr;
    QLabel* AniGIF1 = nullptr;
    QLabel* LblVersion = nullptr;
    QWidget* Pct = nullptr;
    QLabel* PctL = nullptr;
    LumenButton* Command1 = nullptr;
    QMovie* m_movie = nullptr;
    QTimer m_timer1;
    QImage m_fond;
};
