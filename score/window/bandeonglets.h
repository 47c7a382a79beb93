#pragma once
// Tbs, the tab strip of the risk-score window. Its captions are shown on
// two lines to keep the window as narrow as its pages; the strip makes its
// tabs tall enough for them.

#include <QTabBar>

#include <vector>

namespace tess::score {

class BandeOnglets : public QTabBar {
    Q_OBJECT
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override;
    void changeEvent(QEvent* evenement) override;

private:
    // The tabs' sizes, each kept with the caption and icon it was measured
    // for. Qt asks for every tab's size at each tab added, chosen or laid
    // out, and each answer shapes the caption's text; the size of a tab
    // depends only on its caption, icon, font and style (not on its place
    // in the strip nor on being the one chosen).
    struct Mesure {
        QString texte;
        qint64 icone = 0;
        QSize taille;
    };
    mutable std::vector<Mesure> m_mesures;
};

}  // namespace tess::score
