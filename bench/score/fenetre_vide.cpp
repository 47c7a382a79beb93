// The yardstick of the start-up benchmark: an empty Qt Widgets window of
// the risk-score window's size, built and started like score, which writes
// "peint" once painted and quits.
//
// Built with TESS_FENETRE_AVEC_TEXTE (bench_score_fenetre_texte) it is
// built as Orvane's yardstick is: the platform layer linked, Qt's French
// translation installed and one line of text shown (Orvane's has its menu
// title). The first text drawn brings in the font machinery (Fontconfig,
// FreeType, HarfBuzz, the font files), which any window with a caption
// pays; this variant tells that share from the program's own.
#ifdef TESS_FENETRE_AVEC_TEXTE
#include "platform/frenchtranslation.h"
#include <QLabel>
#endif

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class FenetreVide : public QWidget {
protected:
    void paintEvent(QPaintEvent* evenement) override
    {
        QWidget::paintEvent(evenement);
        if (m_peinte) return;
        m_peinte = true;
        std::fputs("peint\n", stdout);
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    bool m_peinte = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
#ifdef TESS_FENETRE_AVEC_TEXTE
    tess::installFrenchTranslation(application);
#endif
    FenetreVide fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenêtre vide"));
#ifdef TESS_FENETRE_AVEC_TEXTE
    (new QLabel(QStringLiteral("Fenêtre vide"), &fenetre))->move(8, 8);
#endif
    fenetre.resize(319, 385);
    fenetre.show();
    return application.exec();
}
