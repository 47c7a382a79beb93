// Shows one of the small windows for a person to look at (not a test):
//   fenetres_apercu calendrier|selecteur|negato|apropos|roac|euro [agrandi]
// "roac" is filled with 65 kg, 120 mg/kg, 0,7 mg/kg and a start 30 days
// ago; "euro" converts 100.

#include "calculators/euro/frmeuro.h"
#include "calculators/isotretinoin/frmroac.h"
#include "lumenkit/lumenbutton.h"
#include "platform/frenchtranslation.h"
#include "platform/scriptedplatform.h"
#include "services/calendar/frmcalend.h"
#include "shell/smallwindows/frmapro.h"
#include "shell/smallwindows/frmnegato.h"
#include "tests/calculators/calobs/fauxshell.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTemporaryDir>

// Builds the one window named by the first argument, the calendar when there is none, and runs the
// event loop until that window is closed. The windows that need a platform get a scripted one with
// a temporary program folder and the date fixed at 31 January 2025, so what they show does not
// depend on the day. An unknown name ends the program with code 2 before the loop starts.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tess::installFrenchTranslation(app);
    const QStringList args = app.arguments();
    const QString quoi = args.value(1, QStringLiteral("calendrier"));
    QTemporaryDir dossier;
    tess::ScriptedPlatform platform;
    platform.setProgramFolder(dossier.path());
    platform.setToday(QDate(2025, 1, 31));
    tess::calobs::test::FauxShell shell(platform);
    // Accepted anywhere among the arguments, and set before the windows that receive the shell are
    // built.
    if (args.contains(QStringLiteral("agrandi"))) shell.reglages.ReducedSize = 0;

    QWidget* fenetre = nullptr;
    if (quoi == QLatin1String("calendrier")) {
        fenetre = new FrmCalend(platform);
    } else if (quoi == QLatin1String("selecteur")) {
        auto* picker = new FrmCalend(platform);
        picker->preparePicker(QStringLiteral("Date de début de traitement"), QColor(0xFE, 0xFC, 0xDA), 4200);
        fenetre = picker;
    } else if (quoi == QLatin1String("negato")) {
        fenetre = new FrmNegato;
    } else if (quoi == QLatin1String("apropos")) {
        auto* apropos = new FrmApro(platform, false, {3, 1, 4});
        apropos->Timer1().start();
        fenetre = apropos;
    } else if (quoi == QLatin1String("roac")) {
        auto* roac = new FrmRoAc(platform, shell);
        // The answers are queued before the clicks and used in that order: CmdP takes 65, CmdDT
        // 120 and CmdDq 0,7, with a decimal comma as a French user types it.
        for (const char* r : {"65", "120", "0,7"}) platform.queueInputAnswer(QString::fromLatin1(r));
        for (const char* b : {"CmdP", "CmdDT", "CmdDq"}) emit roac->findChild<LumenButton*>(b)->Click();
        platform.queueMessageAnswer(tess::MessageAnswer::Ok);
        // Plays the user inside the calendar dialog: activating 1 January gives the start 30 days
        // before the scripted 31 January.
        platform.queueDialogAnswer([](QDialog& d) {
            auto* cal = d.findChild<QCalendarWidget*>("Calendar");
            emit cal->activated(QDate(2025, 1, 1));
            return d.result();
        });
        emit roac->findChild<LumenButton*>("CmdDd")->Click();
        fenetre = roac;
    } else if (quoi == QLatin1String("euro")) {
        auto* euro = new FrmEuro(platform, shell);
        fenetre = euro;
        euro->show();
        euro->findChild<QLineEdit*>("TxtEuro")->setText(QStringLiteral("100"));
    }
    if (!fenetre) return 2;
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    // WA_DeleteOnClose makes closing destroy the window, and that ends the loop. The window must
    // therefore be on the heap.
    QObject::connect(fenetre, &QObject::destroyed, &app, &QApplication::quit);
    fenetre->show();
    return app.exec();
}
