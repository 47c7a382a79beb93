#pragma once
// A part of a window that its first paint does not show (results still to
// come, a page behind another, a calendar opened on demand): built just
// after that first paint, or at its first need if that comes sooner, so the
// window shows without waiting for it.

#include <QObject>

#include <functional>

class QWidget;

namespace tess {

class ConstructionDifferee : public QObject {
public:
    // `construire` builds the part; it runs once. The object belongs to
    // `fenetre` and watches its first paint.
    ConstructionDifferee(QWidget& fenetre, std::function<void()> construire);

    // Builds the part now, unless it is built already.
    void construit();
    // Builds it as soon as the events in hand are handled: for a need that
    // may come before the first paint (the window activated), which it
    // must not delay.
    void prevoit();
    bool estConstruite() const { return m_construite; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QWidget& m_fenetre;
    std::function<void()> m_construire;
    bool m_construite = false;
    bool m_prevue = false;
};

}  // namespace tess
