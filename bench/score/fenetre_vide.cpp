// The yardstick of the start-up benchmark: an empty Qt Widgets window of
// the risk-score window's size, built and started like score, which writes
// "peint" once painted and quits.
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
    FenetreVide fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenêtre vide"));
    fenetre.resize(319, 385);
    fenetre.show();
    return application.exec();
}
