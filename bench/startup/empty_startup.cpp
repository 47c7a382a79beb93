// The yardstick: an empty Qt Widgets main window of the same size, with a
// menu bar, built and shown the same way as Orvane's, with the probe.

#include "platform/frenchtranslation.h"
#include "startupprobe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vide"));
    tess::installFrenchTranslation(application);
    application.setQuitOnLastWindowClosed(false);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Fenêtre vide"));
    window.menuBar()->addMenu(QStringLiteral("&Fichier"));
    window.setCentralWidget(new QWidget);
    window.resize(476, 359);
    StartupProbe probe(window, idleSecondsFromArguments(argc, argv));
    window.show();
    return application.exec();
}
