// score: the risk-score program, started by Orvane's risk menu after it
// wrote the tab to open into score.ini.

#include "platform/frenchtranslation.h"
#include "platform/programfolder.h"
#include "platform/qtplatform.h"
#include "score/window/frmscore.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

// Start-up benchmark: with this variable set, the program writes "peint" on
// its standard output as soon as its window has been painted once, and quits.
constexpr char kQuitterApresAffichage[] = "TESSALINE_QUITTER_APRES_AFFICHAGE";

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
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("score"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    tess::installFrenchTranslation(application);

    const tess::ProgramFolderChoice dossier = tess::resolveProgramFolder();
    if (!dossier.ok()) {
        QMessageBox::critical(nullptr, QStringLiteral("Autres Tessaline"), dossier.errorMessage);
        return 1;
    }
    tess::QtPlatform platform(dossier.folder, QStringLiteral("Tessaline"));

    tess::score::FrmScore fenetre(platform);
    if (qEnvironmentVariableIsSet(kQuitterApresAffichage))
        fenetre.installEventFilter(new QuitteApresPeinture(&fenetre));
    fenetre.show();
    return application.exec();
}
