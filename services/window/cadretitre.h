#pragma once
// A group box with its title in bold, in a colour of its own, and if asked
// a background of its own, title row included. The controls inside keep their
// own font and colours: nothing of this reaches them. A style sheet would
// look the same, but it hands the box and every control inside to Qt's
// style-sheet style, which polishes, measures and paints each several times
// slower, and which the programs' remembering style cannot serve.

#include <QColor>
#include <QGroupBox>

namespace tess {

class CadreTitre : public QGroupBox {
public:
    CadreTitre(const QString& titre, QWidget* parent);

    // An invalid colour: the title in the box's own text colour.
    void setCouleurTitre(const QColor& couleur);
    // The whole box, title row included. An invalid colour: no background,
    // the window shows through.
    void setFondCadre(const QColor& couleur);

protected:
    void initStyleOption(QStyleOptionGroupBox* option) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFont policeTitre() const;

    QColor m_couleurTitre;
    QColor m_fond;
};

}  // namespace tess
