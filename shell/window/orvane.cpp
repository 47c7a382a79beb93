// Orvane's start, from the command line to the main window's event loop.

#include "shell/window/orvane.h"

#include "platform/displaycheck.h"
#include "platform/frenchtranslation.h"
#include "platform/programfolder.h"
#include "platform/qtplatform.h"
#include "platform/terminationsignals.h"
#include "services/database/depdbusercopy.h"
#include "services/window/stylememoire.h"
#include "shell/window/frmchoix.h"
#include "shell/window/picture.h"
#include "shell/window/stickynotes.h"

#include <QApplication>
#include <QMessageBox>

namespace tess {

int runOrvane(int argc, char* argv[], const std::function<void(QWidget&)>& beforeShow)
{
    // A shutdown or a `kill` ends the program through its event loop, so that
    // the notes being typed are written first.
    catchTerminationSignals();
    if (!tess::startWithDisplayCheck(argc, argv, "Orvane"))
        return 1;
    QApplication application(argc, argv);
    endDisplayCheck();
    onTerminationSignal(&application, [] { QCoreApplication::quit(); });
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    installFrenchTranslation(application);
    installeStyleMemoire();

    const tess::ProgramFolderChoice folder = tess::resolveProgramFolder();
    if (!folder.ok()) {
        QApplication::setWindowIcon(renderIcon(QStringLiteral(":/pictures/orvane.svg")));
        QMessageBox::critical(nullptr, QStringLiteral("Tessaline"), folder.errorMessage);
        return 1;
    }
    QtPlatform platform(folder.folder, QStringLiteral("Tessaline"));
    // Reads two file headers; loads Qt SQL only after a package upgrade.
    depdb::upgradeUserCopy(platform, folder.sharedFolder);

    // The window may live in the tray with no window shown, and a calculator
    // opened from the tray may be the last window closed: the program ends
    // only when the main window is unloaded.
    application.setQuitOnLastWindowClosed(false);
    StickyNotesLink notes(platform);
    FrmChoix window(platform, notes.hooks());
    notes.attach(window);
    // The main window draws the program's icon; the other windows take it
    // from there rather than have it drawn twice at start-up.
    QApplication::setWindowIcon(window.windowIcon());
    QObject::connect(&window, &tess::FrmChoix::unloaded, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    if (beforeShow) beforeShow(window);
    window.showAtStart();
    return application.exec();
}

}  // namespace tess
