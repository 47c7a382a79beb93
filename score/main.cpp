// score: the risk-score program, started by Orvane's risk menu after it
// wrote the tab to open into score.ini.

#include "platform/displaycheck.h"
#include "platform/frenchtranslation.h"
#include "platform/programfolder.h"
#include "platform/qtplatform.h"
#include "score/window/frmscore.h"
#include "score/window/gardepressepapiers.h"
#include "services/window/stylememoire.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

// Start-up benchmark: with this variable set, the program writes "peint" on
// its standard output as soon as its window has been painted once, and quits.
constexpr char kQuitterApresAffichage[] = "TESSALINE_QUITTER_APRES_AFFICHAGE";

// How long the program keeps its report on the clipboard once its windows
// are closed, when nothing else is copied meanwhile.
constexpr std::chrono::hours kGardeDuPressePapiers{1};

class QuitteApresPeinture : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint) {
            objet->removeEventFilter(this);
            std::fputs("peint\n", stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(objet, evenement);
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    if (!tess::startWithDisplayCheck(argc, argv, "score"))
        return 1;
    QApplication application(argc, argv);
    tess::endDisplayCheck();
    QApplication::setApplicationName(QStringLiteral("score"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    tess::installFrenchTranslation(application);
    tess::installeStyleMemoire();

    const tess::ProgramFolderChoice dossier = tess::resolveProgramFolder();
    if (!dossier.ok()) {
        QMessageBox::critical(nullptr, QStringLiteral("Autres Tessaline"), dossier.errorMessage);
        return 1;
    }
    tess::QtPlatform platform(dossier.folder, QStringLiteral("Tessaline"));

    // The report copied at closing must outlive the windows (see
    // GardePressePapiers).
    QApplication::setQuitOnLastWindowClosed(false);
    tess::score::GardePressePapiers garde(QGuiApplication::clipboard(), kGardeDuPressePapiers);
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &garde,
                     &tess::score::GardePressePapiers::derniereFenetreFermee);
    QObject::connect(&garde, &tess::score::GardePressePapiers::fini, &application, &QCoreApplication::quit);

    tess::score::FrmScore fenetre(platform);
    if (qEnvironmentVariableIsSet(kQuitterApresAffichage))
        fenetre.installEventFilter(new QuitteApresPeinture(&fenetre));
    fenetre.show();
    return application.exec();
}
