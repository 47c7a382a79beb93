#pragma once
// One tooltip window: the coloured tip (plain rectangle, or balloon with
// its stem) shown for the controls it watches after the initial delay and
// hidden after the visible time, when the mouse leaves or on a click. Like
// the system's tooltip windows, the colours, width and delays belong to
// the window, and every control added to it shares them.

#include <map>

#include <QColor>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace tess {

struct TipStyle {
    bool balloon = false;
    QColor background{255, 255, 225};
    QColor text{Qt::black};
    int maxWidthPixels = 0;  // 0: no limit, one line
    int delayMs = 500;       // before the tip shows
    int visibleMs = 5000;    // then it hides
};

class TipWindow : public QWidget {
    Q_OBJECT
public:
    TipWindow(QWidget* owner, bool balloon);
    ~TipWindow() override;

    TipStyle& style() { return m_style; }
    const TipStyle& style() const { return m_style; }

    // Starts watching `control`; the text is also its accessible
    // description, for screen readers.
    void addTool(QWidget* control, const QString& text, bool centred);
    void removeTool(QWidget* control);
    bool hasTool(QWidget* control) const;
    QString toolText(QWidget* control) const;

    // The control whose tip is shown, or null.
    QWidget* shownFor() const { return isVisible() ? m_active.data() : nullptr; }

    // Shows the tip of `control` at once (the delay over). `cursor` is the
    // mouse position on the screen; ignored for centred tips.
    void showTipFor(QWidget* control, const QPoint& cursor);
    void hideTip();

    // The size of the tip for `text` in the present style, stem included.
    QSize tipSizeFor(const QString& text) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Tool {
        QString text;
        bool centred = false;
        QString previousDescription;
    };
    QRect textRectFor(const QString& text) const;
    void startDelay(QWidget* control);

    TipStyle m_style;
    std::map<QWidget*, Tool> m_tools;
    QPointer<QWidget> m_active;    // tip shown or about to show
    QPoint m_cursor;
    bool m_stemLeft = true;        // balloon stem near the left, else centre
    QTimer m_delay;
    QTimer m_visible;
};

}  // namespace tess
