#pragma once
// A label that acts like a button: the red menu labels of the main window
// ("Risque cardio-vasculaire", "Prescription ROACCUTANE", " Jours fériés"),
// the toolbar's "Perso" and "Réduire", and the clickable pictures (euro,
// sticky notes). It takes the keyboard focus (Tab), reacts to Enter and
// Space as to a click, and tells screen readers it is a button named after
// its text or, for a picture, its tooltip.
//
// The caption is painted here rather than by QLabel: a QLabel that takes
// the focus lays its text out in a rich-text document of its own, which
// cost the main window's first paint several milliseconds for five labels.

#include <QColor>
#include <QLabel>

namespace tess {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    struct Colours {
        QColor text;
        QColor background;  // invalid: transparent
    };

    ClickableLabel(const QString& text, QWidget* parent);
    // A picture: its accessible name is `toolTip`, shown as its tooltip too.
    ClickableLabel(const QPixmap& picture, const QString& toolTip, QWidget* parent);

    // The caption (QLabel's own text stays empty).
    QString text() const { return m_caption; }
    void setText(const QString& caption);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void setColours(const Colours& colours);
    Colours colours() const { return m_colours; }

    // The keyboard's and the screen reader's way in: activatedWithoutMouse,
    // then clicked at the label's lower left corner.
    void activateWithoutMouse();

signals:
    // `globalPos` is where a pop-up menu belongs: the mouse, or the
    // label's lower left corner when the keyboard pressed it.
    void clicked(QPoint globalPos);
    void rightPressed(QPoint globalPos);
    void pressed();
    void released();
    void hovered();
    // Enter or Space pressed on it, or a screen reader's press action
    // (clicked is emitted too): what a mouse press does for a label that
    // acts on the press.
    void activatedWithoutMouse();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applyColours();
    int captionFlags() const;

    QString m_caption;
    Colours m_colours;
};

}  // namespace tess
