// Orvane's start-up exactly as the program does it (main.cpp), with the probe.

#include "platform/frenchtranslation.h"
#include "platform/programfolder.h"
#include "platform/qtplatform.h"
#include "platform/terminationsignals.h"
#include "shell/window/frmchoix.h"
#include "shell/window/stickynotes.h"
#include "startupprobe.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    tess::catchTerminationSignals();
    QApplication application(argc, argv);
    tess::onTerminationSignal(&application, [] { QCoreApplication::quit(); });
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    tess::installFrenchTranslation(application);
    const tess::ProgramFolderChoice folder = tess::resolveProgramFolder();
    if (!folder.ok())
        return 1;
    tess::QtPlatform platform(folder.folder, QStringLiteral("Tessaline"));
    application.setQuitOnLastWindowClosed(false);
    tess::StickyNotesLink notes(platform);
    tess::FrmChoix window(platform, notes.hooks());
    notes.attach(window);
    QApplication::setWindowIcon(window.windowIcon());
    StartupProbe probe(window, idleSecondsFromArguments(argc, argv));
    window.showAtStart();
    return application.exec();
}
