#pragma once
// BarreRisque, the picture of the SCORE2 page: a bar from 0 to 30 % in the
// three colours of the categories of the patient's age band (green, orange,
// red, as the ESC charts), with the patient's mark. Drawn at the screen's
// own resolution, so that it stays sharp at any scale. A screen reader
// reads it as a progress bar named with its scale and the band's
// thresholds, whose value is the risk as the page shows it.

#include "score/core/score2.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace tess::score {

class BarreRisque : public QWidget {
    Q_OBJECT
public:
    explicit BarreRisque(QWidget* parent = nullptr);

    static constexpr double kEchelleMaximum = 30;  // percent at the right end

    // The risk shown (one decimal), the thresholds of the patient's age
    // band and the text of the risk ("5,9 %"); nothing empties the bar.
    void montre(double risqueAffiche, SeuilsScore2 seuils, const QString& texte, const QString& categorie);
    void efface();

    std::optional<double> risque() const { return m_risque; }
    SeuilsScore2 seuils() const { return m_seuils; }
    QString texteValeur() const { return m_texte; }
    QString description() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The bar's colours: low to moderate, high, very high.
    static QColor couleurCategorie(CategorieScore2 categorie);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    // The bar's rectangle and the x of a percentage on it.
    QRect rectangleBarre() const;
    int abscisse(double pourcent) const;

    std::optional<double> m_risque;
    SeuilsScore2 m_seuils{};
    QString m_texte;
    QString m_categorie;
};

}  // namespace tess::score
