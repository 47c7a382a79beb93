#pragma once
// The coloured tooltips of the main window's toolbar (CreeBulle,
// AjouteBulle, DetruitBulles). The owner keeps one Bulles for its whole
// life: each CreeBulle makes a tooltip window, the current one, which
// AjouteBulle then styles and attaches to a control; DetruitBulles (or the
// destructor) destroys every tooltip window made.
//
// The common-controls initialisation that preceded them on Windows
// (InitControlesCommuns) has no counterpart: Qt needs none.

#include <vector>

#include <QColor>
#include <QPointer>
#include <QString>

#include "services/window/tipwindow.h"

class QWidget;

namespace tess {

class Bulles {
public:
    Bulles() = default;
    ~Bulles();
    Bulles(const Bulles&) = delete;
    Bulles& operator=(const Bulles&) = delete;

    // A new tooltip window owned by `owner`, plain or balloon; it becomes
    // the current one.
    TipWindow* CreeBulle(QWidget* owner, bool balloon);

    // Sets the current window's width, delays and colours, then attaches
    // `text` to `control`. Without a current window nothing happens.
    void AjouteBulle(QWidget* control, const QString& text, const QColor& background,
                     const QColor& textColour, int maxWidthPixels, int delayMs, int visibleMs,
                     bool centred);

    void DetruitBulles();

    TipWindow* current() const { return m_current; }
    // The tooltip windows made and not yet destroyed.
    int count() const;

private:
    std::vector<QPointer<TipWindow>> m_windows;
    QPointer<TipWindow> m_current;
};

}  // namespace tess
