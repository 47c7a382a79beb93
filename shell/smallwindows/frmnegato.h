#pragma once
// FrmNegato, the negatoscope: the whole screen white, against which the
// practitioner reads an X-ray film. Any key or mouse button closes it.

#include <QWidget>

class QScreen;

class FrmNegato : public QWidget {
    Q_OBJECT

public:
    // Covers `screen` (the one the main window is on); the primary screen
    // when none is given.
    explicit FrmNegato(QScreen* screen = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
