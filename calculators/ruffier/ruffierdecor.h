#pragma once
// Two small pieces of the Ruffier window drawn by hand: the beating heart
// that stands for its animated picture, and the line drawn across the
// loudspeaker while the chronometer's tick is muted (a line control: its
// end points are its own and are scaled by the window, not by AdapteTaille).

#include <QLineF>
#include <QWidget>

class QPainter;
class QTimer;

namespace tess::ruffier {

class CoeurAnime : public QWidget {
    Q_OBJECT
public:
    explicit CoeurAnime(QWidget* parent = nullptr);
    void start();
    void stop();
    bool isPlaying() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* m_minuterie = nullptr;
    void dessineCoeur(QPainter& p) const;
    int m_image = 0;
};

// Covers its parent and lets the mouse through; shows one straight line.
class LigneSon : public QWidget {
    Q_OBJECT
public:
    explicit LigneSon(QWidget* parent = nullptr);
    void setLine(const QLineF& line);
    QLineF line() const { return m_ligne; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLineF m_ligne;
};

}  // namespace tess::ruffier
