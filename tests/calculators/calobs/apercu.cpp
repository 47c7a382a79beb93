// Shows the obstetric calendar window for a person to look at (not a test):
//   calobs_apercu [choix|affichage] [degrade] [agrandi] [pdf <file>] [imprimer]
// "affichage" picks the DDR 01/01/2013 seen on 16/02/2013; "pdf" also
// prints the page to <file> as the "no printer" path does; "imprimer"
// clicks "Imprimer" with the real dialogues and the desktop's printer.

#include "calculators/calobs/frmcalobs.h"
#include "calculators/calobs/impressionparsource.h"
#include "fauxshell.h"
#include "platform/frenchtranslation.h"
#include "platform/qtplatform.h"
#include "platform/scriptedplatform.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

namespace {
class SansImprimante : public tess::calobs::SourceImprimante {
public:
    std::unique_ptr<QPrinter> imprimanteParDefaut() override { return nullptr; }
};
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tess::installFrenchTranslation(app);
    const QStringList args = app.arguments();
    tess::ScriptedPlatform platform;
    platform.setNow(QDateTime(QDate(2013, 2, 16), QTime(10, 20, 30)));
    tess::QtPlatform reel(QCoreApplication::applicationDirPath(), QStringLiteral("Tessaline"));
    const bool imprimer = args.contains("imprimer");
    tess::Platform& utilise = imprimer ? static_cast<tess::Platform&>(reel) : platform;
    tess::calobs::test::FauxShell shell(utilise);
    shell.reglages.PractitionerName = "MARTIN Jean";
    shell.reglages.PractitionerCommune = "Montélimar";
    shell.reglages.GradientBackground = tess::toFlag(args.contains("degrade"));
    if (args.contains("agrandi")) shell.reglages.ReducedSize = 0;  // scaled to the screen

    auto* fenetre = new FrmCalObs(utilise, shell);
    if (!imprimer)
        fenetre->setImpression(
            std::make_unique<tess::calobs::ImpressionParSource>(utilise, std::make_unique<SansImprimante>()));
    fenetre->show();
    QObject::connect(fenetre, &QObject::destroyed, &app, &QApplication::quit);
    QTimer::singleShot(500, fenetre, [&] {
        if (!args.contains("affichage")) return;
        emit fenetre->findChild<QCalendarWidget*>("Calendar")->clicked(QDate(2013, 1, 1));
        const int pdf = args.indexOf("pdf");
        if (pdf > 0 && pdf + 1 < args.size()) {
            platform.queueMessageAnswer(tess::MessageAnswer::Yes);
            platform.queueChooserAnswer(args[pdf + 1]);
            fenetre->findChild<QPushButton*>("LblCom(0)")->click();
        }
        if (imprimer) fenetre->findChild<QPushButton*>("LblCom(0)")->click();
    });
    return app.exec();
}
