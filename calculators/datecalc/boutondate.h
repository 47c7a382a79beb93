#pragma once
// A date of the window: a label the keyboard reaches and screen readers
// announce as a button. It paints itself as a flat box: its background, a
// 1 px dark border (2 px gold while it has the focus) and its text in bold,
// centred. Drawn by hand rather than by a style sheet: a style sheet costs
// each opening of the window its parsing and its own drawing of every
// button.

#include <QColor>
#include <QPushButton>

namespace tess::datecalc {

class BoutonDate : public QPushButton {
    Q_OBJECT
public:
    BoutonDate(const QString& texte, QWidget* parent);

    // The background and the text's colour.
    void setCouleurs(const QColor& fond, const QColor& texte);
    QColor fond() const { return m_fond; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fond;
    QColor m_texte;
};

}  // namespace tess::datecalc
