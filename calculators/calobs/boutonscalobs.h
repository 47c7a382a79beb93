#pragma once
// The two looks of the pregnancy calendar's buttons, painted here rather
// than by style sheets: a style sheet hands each button to Qt's style-sheet
// style, which costs the window a tenth of its opening.

#include <QPushButton>

namespace tess::calobs {

// "Calendrier": white, a grey rounded border, blue and thicker with the
// focus, light grey while pressed.
class BoutonBlanc : public QPushButton {
public:
    BoutonBlanc(const QString& legende, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// "Imprimer" and "Fermer": a bold caption on the window's own background,
// underlined while it has the focus. The caption takes the palette's
// button text colour.
class EtiquetteBouton : public QPushButton {
public:
    EtiquetteBouton(const QString& legende, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tess::calobs
