// The "&Lancer" menu and its editing, the calculator, the personal help
// page and the update page.

#include "platform/scriptedplatform.h"
#include "shell/window/clickablelabel.h"
#include "shell/window/frmchoix.h"
#include "shell/window/launchtarget.h"
#include "testfolder.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace tess;

namespace {

// Exercises what the main window starts or opens for the user: the programs of the launch menu, a
// calculator, the personal help page and the update page. A test fills a TestFolder, builds
// FrmChoix on a ScriptedPlatform, queues the answers in the order the window will ask for them,
// triggers a menu entry or label, then compares the platform's records and the files left behind.
// Appli.ini has to be written before the window is built, because the menu is filled from it at
// that moment. This helper skips hidden entries, so "&Explications" is listed only while the menu
// holds no program.
QStringList launchCaptions(const FrmChoix& window)
{
    QStringList captions;
    for (QAction* action : window.menu("mnuLancerProgramme")->actions())
        if (action->isVisible())
            captions << action->text();
    return captions;
}

// Finds an entry by its exact stored text, hidden or not, and returns the first match. The text is
// the one the menu holds, so an ampersand must be given doubled. The tests trigger the result
// without checking it, and a caption that is not there gives null.
QAction* launchEntry(const FrmChoix& window, const QString& caption)
{
    for (QAction* action : window.menu("mnuLancerProgramme")->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

// Appli.ini is Windows-1252: the tests' paths are Latin-1 text (toLatin1).
QByteArray appliIni(const QList<QByteArray>& lines)
{
    // A program takes two lines, its name and then its path, and every line ends in CR LF. For
    // example {"Un", "/a.html"} becomes "Un", CR LF, "/a.html", CR LF, and an empty list gives no
    // bytes, which is what the file holds once the last program is removed.
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

}  // namespace

class FrmChoixLaunchTest : public QObject {
    Q_OBJECT

private slots:
    void choosingProgramsAddsThemUntilTheUserStops()
    {
        TestFolder folder;
        // The two files qualify in different ways: "agenda" has no extension and counts as a
        // program through its execute permission, whereas the page is a plain file recognised by
        // ".html".
        folder.writeExecutable("outils/agenda");
        folder.write("outils/Vidal en ligne.html", "x");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        // One round takes three answers in this order: the file, its name in the menu, and whether
        // to add another. Yes starts a second round and No ends the loop, so six answers cover two
        // programs.
        platform.queueChooserAnswer(folder.file("outils/agenda"));
        platform.queueInputAnswer(QStringLiteral("Mon agenda"));
        platform.queueMessageAnswer(MessageAnswer::Yes);  // another one
        platform.queueChooserAnswer(folder.file("outils/Vidal en ligne.html"));
        platform.queueInputAnswer(QStringLiteral("Vidal"));
        platform.queueMessageAnswer(MessageAnswer::No);
        window.menuAction("mnuChoix")->trigger();

        QCOMPARE(platform.unansweredCount(), 0);
        QCOMPARE(platform.inputs().at(0).prompt, QStringLiteral("Donnez un nom au programme choisi :"));
        // The name proposed is the file name without folder or extension: "outils/agenda" gives
        // "agenda" and "outils/Vidal en ligne.html" gives "Vidal en ligne".
        QCOMPARE(platform.inputs().at(0).defaultText, QStringLiteral("agenda"));
        QCOMPARE(platform.inputs().at(1).defaultText, QStringLiteral("Vidal en ligne"));
        QCOMPARE(platform.messages().front().prompt, QStringLiteral("Ajouter un autre programme au menu 'Lancer'?"));
        // The second chooser opens where the first ended.
        QCOMPARE(platform.choosers().at(1).suggested, folder.file("outils"));
        QCOMPARE(launchCaptions(window), (QStringList{"Mon agenda", "Vidal"}));
        QVERIFY(window.menuAction("mnuSupprime")->isEnabled());
        // The file keeps the order in which the programs were added and holds the names typed by
        // the user, not the ones proposed.
        QCOMPARE(folder.read("Raccourcis_prg/Appli.ini"),
                 appliIni({"Mon agenda", folder.file("outils/agenda").toLatin1(), "Vidal",
                           folder.file("outils/Vidal en ligne.html").toLatin1()}));

        launchEntry(window, "Mon agenda")->trigger();
        QCOMPARE(platform.startedPrograms().back().program, folder.file("outils/agenda"));
        QVERIFY(platform.startedPrograms().back().arguments.isEmpty());
    }

    // "&" in a name is shown as typed, never taken as an access key, both
    // for an entry read at start and for one added.
    void anAmpersandInANameIsShownAsTyped()
    {
        TestFolder folder;
        folder.writeExecutable("compta");
        folder.write("Raccourcis_prg/Appli.ini", appliIni({"Dupont & fils", folder.file("compta").toLatin1()}));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        platform.queueChooserAnswer(folder.file("compta"));
        platform.queueInputAnswer(QStringLiteral("R&D"));
        platform.queueMessageAnswer(MessageAnswer::No);
        window.menuAction("mnuChoix")->trigger();
        QStringList shown;
        for (QAction* action : window.menu("mnuLancerProgramme")->actions())
            if (action->isVisible())
                shown << action->iconText();  // the text without its access-key marks
        QCOMPARE(shown, (QStringList{"Dupont & fils", "R&D"}));
        // In the action's text the ampersand is doubled, which is how Qt writes a literal one; a
        // single "&" would be taken as an access-key mark. The name "Dupont & fils" read from the
        // file is therefore looked up as "Dupont && fils".
        launchEntry(window, "Dupont && fils")->trigger();
        QCOMPARE(platform.startedPrograms().back().program, folder.file("compta"));
    }

    void aCancelledNameAddsNothing()
    {
        TestFolder folder;
        folder.writeExecutable("agenda");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        platform.queueChooserAnswer(folder.file("agenda"));
        // An empty optional stands for a cancelled box. No answer is queued for the question about
        // another program, because giving up at the name ends the whole command.
        platform.queueInputAnswer(std::nullopt);
        window.menuAction("mnuChoix")->trigger();
        QCOMPARE(launchCaptions(window), QStringList{"&Explications"});
        QVERIFY(!folder.exists("Raccourcis_prg/Appli.ini"));
    }

    // Programs, launchers and web pages are taken (the name is asked next);
    // any other file is refused and the chooser comes back.
    void aChosenFileIsTakenOnlyWhenItCanBeLaunched_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<bool>("taken");
        QTest::newRow("document") << "notes.odt" << false << false;
        QTest::newRow("page .html") << "Vidal.html" << false << true;
        QTest::newRow("page .htm") << "Vidal.htm" << false << true;
        // The extension is compared without regard to case, so "VIDAL.HTM" is taken just like
        // "Vidal.htm".
        QTest::newRow("page .HTM") << "VIDAL.HTM" << false << true;
        // A launcher is accepted by its extension alone: this row writes an ordinary file without
        // execute permission.
        QTest::newRow("desktop launcher") << "agenda.desktop" << false << true;
        QTest::newRow("program") << "agenda" << true << true;
    }

    void aChosenFileIsTakenOnlyWhenItCanBeLaunched()
    {
        QFETCH(QString, name);
        QFETCH(bool, executable);
        QFETCH(bool, taken);
        TestFolder folder;
        if (executable)
            folder.writeExecutable(name);
        else
            folder.write(name, "x");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        platform.queueChooserAnswer(folder.file(name));
        // What is queued mirrors the two paths. An accepted file leads to the name box, cancelled
        // here so that nothing is added. A refused one leads to a message and then a second
        // chooser, which has to be cancelled or the loop would go on.
        if (taken) {
            platform.queueInputAnswer(std::nullopt);  // then the name is not given
        } else {
            platform.queueMessageAnswer(MessageAnswer::Ok);
            platform.queueChooserAnswer(std::nullopt);
        }
        window.menuAction("mnuChoix")->trigger();
        QCOMPARE(platform.unansweredCount(), 0);
        // A second chooser is the sign of a refusal, and the name box must not have appeared in
        // that case.
        QCOMPARE(int(platform.choosers().size()), taken ? 1 : 2);
        QCOMPARE(platform.inputs().empty(), !taken);
        if (!taken)
            QVERIFY(platform.messages().front().prompt.contains(name));
    }

    void launchTargetsAreStartedLiterally_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");  // program, launcher, page
        // The names hold characters that a shell or an option parser would act on: spaces, quotes,
        // a leading dash and "$(...)". They must reach the platform as one unchanged string, with
        // no quoting added and nothing expanded.
        QTest::newRow("program with spaces and quotes") << "mon \"bel\" agenda" << "program";
        QTest::newRow("program with a leading dash") << "-rf" << "program";
        QTest::newRow("program with a substitution") << "$(touch pirate)" << "program";
        QTest::newRow("desktop launcher, non-ASCII") << "Réseau santé.desktop" << "launcher";
        QTest::newRow("page with quotes") << "l'\"aide\" $(id).html" << "page";
    }

    void launchTargetsAreStartedLiterally()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        TestFolder folder;
        if (kind == "program")
            folder.writeExecutable(name);
        else
            folder.write(name, "x");
        // The path goes into the file as Latin-1, so the "é" of "Réseau santé.desktop" is the
        // single byte E9 and must be read back as the same letter for the file to be found.
        folder.write("Raccourcis_prg/Appli.ini", appliIni({"Cible", folder.file(name).toLatin1()}));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        // Desktop launchers are not run directly but handed to gio, so the platform has to know
        // where that program is. The record then shows the full path that was looked up, not the
        // bare name.
        platform.addExecutable("gio", "/usr/bin/gio");
        FrmChoix window(platform);
        launchEntry(window, "Cible")->trigger();
        // The kind decides the route. A page is opened as a document, a program is started by its
        // own path without arguments, and a launcher becomes "/usr/bin/gio" with the two arguments
        // "launch" and the file.
        if (kind == "page") {
            QCOMPARE(platform.openedDocuments(), QStringList{folder.file(name)});
        } else {
            QCOMPARE(int(platform.startedPrograms().size()), 1);
            const auto& started = platform.startedPrograms().front();
            if (kind == "program") {
                QCOMPARE(started.program, folder.file(name));
                QVERIFY(started.arguments.isEmpty());
            } else {
                QCOMPARE(started.program, QStringLiteral("/usr/bin/gio"));
                QCOMPARE(started.arguments, (QStringList{"launch", folder.file(name)}));
            }
        }
        QVERIFY(platform.messages().empty());
        QVERIFY(!folder.exists("pirate"));
    }

    void aMissingTargetIsTold()
    {
        TestFolder folder;
        // The entry is complete, so it appears in the menu although nothing exists at that path.
        // The absence is told at the click, and no start is recorded.
        folder.write("Raccourcis_prg/Appli.ini", appliIni({"Agenda", "/nulle/part/agenda"}));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        platform.queueMessageAnswer(MessageAnswer::Ok);
        launchEntry(window, "Agenda")->trigger();
        QCOMPARE(int(platform.messages().size()), 1);
        QVERIFY(platform.messages().front().prompt.contains("introuvable"));
        QVERIFY(platform.startedPrograms().empty());
    }

    void explanationsOpenHelpTopic15()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        // Without any program in the menu, entry 0 is the one on show; it opens the help instead
        // of launching something.
        window.menuAction("mnuProg(0)")->trigger();
        QCOMPARE(int(platform.helpShown().size()), 1);
        QCOMPARE(platform.helpShown().front().topic, 15);
        QCOMPARE(platform.helpShown().front().book, QStringLiteral("Aide_Orvane"));
    }

    void deletionModeRemovesUntilTheUserStops()
    {
        TestFolder folder;
        folder.write("a.html", "x");
        // All three entries lead to the same file, so only the caption tells them apart. A removal
        // that matched on the path could take out the wrong one, or all three.
        folder.write("Raccourcis_prg/Appli.ini",
                     appliIni({"Un", folder.file("a.html").toLatin1(), "Deux", folder.file("a.html").toLatin1(), "Trois",
                               folder.file("a.html").toLatin1()}));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        // Choosing the command removes nothing by itself: it shows one notice and switches the
        // menu, so that the next click on a program offers to delete it.
        platform.queueMessageAnswer(MessageAnswer::Ok);
        window.menuAction("mnuSupprime")->trigger();
        QCOMPARE(platform.messages().back().prompt,
                 QStringLiteral("Sélectionnez, dans le menu 'Lancer', le programme à effacer en clickant sur le menu "
                                "correspondant."));
        platform.queueMessageAnswer(MessageAnswer::Yes);  // Supprimer Deux ?
        platform.queueMessageAnswer(MessageAnswer::Yes);  // continuer
        launchEntry(window, "Deux")->trigger();
        // Message 0 was the notice. The click on "Deux" added message 1, which asks for
        // confirmation, and message 2, which reports the removal and asks whether to continue.
        QCOMPARE(platform.messages().at(1).prompt, QStringLiteral("Supprimer Deux ?"));
        QCOMPARE(platform.messages().at(2).prompt, QStringLiteral("Deux supprimé... sniff !\nContinuer l'holocauste ?"));
        QCOMPARE(launchCaptions(window), (QStringList{"Un", "Trois"}));
        platform.queueMessageAnswer(MessageAnswer::Yes);
        // No answers the question about continuing, not the confirmation before it, so "Un" is
        // still removed and only "Trois" stays in the file.
        platform.queueMessageAnswer(MessageAnswer::No);  // stop there
        launchEntry(window, "Un")->trigger();
        QCOMPARE(folder.read("Raccourcis_prg/Appli.ini"), appliIni({"Trois", folder.file("a.html").toLatin1()}));
        // The clicks made in deletion mode must not have opened anything, which an empty record
        // shows before the mode's end is tested.
        QVERIFY(platform.openedDocuments().isEmpty());
        // Out of deletion mode, a click opens again.
        launchEntry(window, "Trois")->trigger();
        QCOMPARE(platform.openedDocuments(), QStringList{folder.file("a.html")});
        QCOMPARE(platform.unansweredCount(), 0);
    }

    void decliningTheRemovalEndsDeletionMode()
    {
        TestFolder folder;
        folder.write("a.html", "x");
        const QByteArray ini = appliIni({"Un", folder.file("a.html").toLatin1()});
        folder.write("Raccourcis_prg/Appli.ini", ini);
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        platform.queueMessageAnswer(MessageAnswer::Ok);
        window.menuAction("mnuSupprime")->trigger();
        // Refusing the confirmation leaves the mode as well, without asking whether to continue.
        // The click is used up by the question, so it takes a second one to open the page.
        platform.queueMessageAnswer(MessageAnswer::No);
        launchEntry(window, "Un")->trigger();
        QCOMPARE(folder.read("Raccourcis_prg/Appli.ini"), ini);
        QVERIFY(platform.openedDocuments().isEmpty());
        launchEntry(window, "Un")->trigger();
        QCOMPARE(platform.openedDocuments(), QStringList{folder.file("a.html")});
    }

    // Removed by another copy of the program since the menu was read: no
    // "supprimé", the failure is said and nothing is rewritten.
    void removingAnEntryNoLongerInTheFileIsToldAsAFailure()
    {
        TestFolder folder;
        folder.write("a.html", "x");
        folder.write("Raccourcis_prg/Appli.ini",
                     appliIni({"Un", folder.file("a.html").toLatin1(), "Deux", folder.file("a.html").toLatin1()}));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        // The file is rewritten after the window has filled its menu, so "Un" is still offered
        // although its lines are gone. The removal has to compare with the file as it is now, not
        // as it was read at the start.
        const QByteArray elsewhere = appliIni({"Deux", folder.file("a.html").toLatin1()});
        folder.write("Raccourcis_prg/Appli.ini", elsewhere);
        platform.queueMessageAnswer(MessageAnswer::Ok);
        window.menuAction("mnuSupprime")->trigger();
        platform.queueMessageAnswer(MessageAnswer::Yes);  // Supprimer Un ?
        // This answers the warning. It takes the place of the question about continuing, since a
        // failed removal also ends the mode.
        platform.queueMessageAnswer(MessageAnswer::Ok);
        launchEntry(window, "Un")->trigger();
        QCOMPARE(platform.unansweredCount(), 0);
        const auto& told = platform.messages().back();
        QVERIFY2(told.prompt.startsWith(QStringLiteral("Un n'a pas été supprimé : il n'est plus dans le fichier Appli.ini")),
                 qPrintable(told.prompt));
        QCOMPARE(told.icon, MessageIcon::Warning);
        QCOMPARE(folder.read("Raccourcis_prg/Appli.ini"), elsewhere);
        // Deletion mode is over: the next click opens.
        launchEntry(window, "Deux")->trigger();
        QCOMPARE(platform.openedDocuments(), QStringList{folder.file("a.html")});
    }

    void removingTheLastEntryEndsDeletionMode()
    {
        TestFolder folder;
        folder.write("a.html", "x");
        folder.write("b.html", "x");
        folder.write("Raccourcis_prg/Appli.ini", appliIni({"Un", folder.file("a.html").toLatin1()}));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        platform.queueMessageAnswer(MessageAnswer::Ok);
        window.menuAction("mnuSupprime")->trigger();
        platform.queueMessageAnswer(MessageAnswer::Yes);
        // With nothing left to delete there is no point in asking whether to continue, so the last
        // message only informs and is answered with Ok.
        platform.queueMessageAnswer(MessageAnswer::Ok);
        launchEntry(window, "Un")->trigger();
        QCOMPARE(platform.messages().back().prompt, QStringLiteral("Un supprimé... sniff !\nPlus de programme à supprimer"));
        QCOMPARE(launchCaptions(window), QStringList{"&Explications"});
        QVERIFY(!window.menuAction("mnuSupprime")->isEnabled());
        QCOMPARE(folder.read("Raccourcis_prg/Appli.ini"), QByteArray());

        // The next entry added is launched by a click, not offered for removal.
        platform.queueChooserAnswer(folder.file("b.html"));
        platform.queueInputAnswer(QStringLiteral("Deux"));
        platform.queueMessageAnswer(MessageAnswer::No);
        window.menuAction("mnuChoix")->trigger();
        QAction* added = launchEntry(window, "Deux");
        QCOMPARE(added->objectName(), QStringLiteral("mnuProg(2)"));  // index 1 is never reused
        // The count is taken just before the click. Had deletion mode survived the empty menu, the
        // click would have asked for confirmation and raised it.
        const int asked = int(platform.messages().size());
        added->trigger();
        QCOMPARE(int(platform.messages().size()), asked);
        QCOMPARE(platform.openedDocuments(), QStringList{folder.file("b.html")});
    }

    // --- Calculator ---------------------------------------------------------------

    void calculatorsOfTheCurrentDesktopComeFirst_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("first");
        QTest::newRow("KDE") << "KDE" << "kcalc";
        // The desktop can be a list separated by colons. Here "ubuntu" selects nothing and "GNOME"
        // decides, which gives gnome-calculator.
        QTest::newRow("Ubuntu's GNOME") << "ubuntu:GNOME" << "gnome-calculator";
        QTest::newRow("Xfce") << "XFCE" << "galculator";
        QTest::newRow("MATE") << "MATE" << "mate-calc";
        QTest::newRow("LXQt, as the desktop writes it") << "LXQt" << "qalculate-qt";
        QTest::newRow("lower case") << "xfce" << "galculator";
        // An empty value matches no desktop, and the list then starts with gnome-calculator.
        QTest::newRow("unknown") << "" << "gnome-calculator";
    }

    void calculatorsOfTheCurrentDesktopComeFirst()
    {
        QFETCH(QString, desktop);
        QFETCH(QString, first);
        const QStringList programs = calculatorPrograms(desktop);
        QCOMPARE(programs.front(), first);
        // The preferred program is moved to the front, not copied there: a second occurrence would
        // make the search try it twice. The others stay in the list as fallbacks.
        QCOMPARE(programs.count(first), 1);
        QVERIFY(programs.contains("xcalc"));
        QVERIFY(programs.contains("qalculate-gtk"));
    }

    void theDesktopsCalculatorComesFirst()
    {
        TestFolder folder;
        // Calc.ini names another program on purpose, to show that an installed calculator wins
        // over the file. Only galculator is registered, so it is the one found.
        folder.write("Calc.ini", "\"/ailleurs/calc\"\r\n");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        platform.addExecutable("galculator", "/usr/bin/galculator");
        FrmChoix window(platform);
        window.menuAction("mnuCalculatrice")->trigger();
        QCOMPARE(int(platform.startedPrograms().size()), 1);
        QCOMPARE(platform.startedPrograms().front().program, QStringLiteral("/usr/bin/galculator"));
        QVERIFY(platform.messages().empty());
    }

    void calcIniIsTheSecondChoice()
    {
        TestFolder folder;
        // No calculator is registered, so the search by name fails and the file is used. The path
        // is stored between quotes, which are taken off before it is started.
        folder.write("Calc.ini", "\"/opt/calculette/calc\"\r\n");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.menuAction("mnuCalculatrice")->trigger();
        QCOMPARE(int(platform.startedPrograms().size()), 1);
        QCOMPARE(platform.startedPrograms().front().program, QStringLiteral("/opt/calculette/calc"));
        QVERIFY(platform.messages().empty());
    }

    void withoutCalculatorTheUsersFolderIsKeptInCalcIni()
    {
        TestFolder folder;
        // The accented folder name checks that the path survives being written to Calc.ini as
        // Latin-1. The program is called xcalc because the folder is searched for known calculator
        // names.
        folder.writeExecutable("calculettes é/xcalc");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        platform.queueMessageAnswer(MessageAnswer::Ok);
        // The user points at a folder, not at the program. The window finds xcalc in it, keeps the
        // full path in Calc.ini and starts it straight away.
        platform.queueChooserAnswer(folder.file("calculettes é"));
        window.menuAction("mnuCalculatrice")->trigger();
        QCOMPARE(platform.messages().front().icon, MessageIcon::Information);
        QVERIFY(platform.messages().front().prompt.startsWith(
            "Sélectionnez le répertoire contenant le fichier lançant la calculatrice"));
        QCOMPARE(platform.choosers().front().kind, ScriptedPlatform::ChooserRecord::Folder);
        QCOMPARE(platform.choosers().front().title,
                 QStringLiteral("Sélectionnez le répertoire et validez en cliquant sur OK"));
        QCOMPARE(folder.read("Calc.ini"), "\"" + folder.file("calculettes é/xcalc").toLatin1() + "\"\r\n");
        QCOMPARE(platform.startedPrograms().back().program, folder.file("calculettes é/xcalc"));
        QCOMPARE(int(platform.messages().size()), 1);
    }

    void aCalcIniThatCannotStartIsToldAndTheFolderAskedAgain()
    {
        TestFolder folder;
        folder.write("Calc.ini", "\"/disparu/calc\"\r\n");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        platform.addFailingPath("/disparu/calc");
        FrmChoix window(platform);
        // Three messages are expected around one chooser: the first names the path that failed,
        // the second asks for the folder, and after the chooser is cancelled the third says that
        // the calculator cannot be launched.
        platform.queueMessageAnswer(MessageAnswer::Ok);
        platform.queueMessageAnswer(MessageAnswer::Ok);
        platform.queueChooserAnswer(std::nullopt);
        platform.queueMessageAnswer(MessageAnswer::Ok);
        window.menuAction("mnuCalculatrice")->trigger();
        QCOMPARE(int(platform.messages().size()), 3);
        QVERIFY(platform.messages().at(0).prompt.contains("/disparu/calc"));
        QCOMPARE(platform.messages().at(2).prompt, QStringLiteral("La calculatrice ne peut être lancée !"));
        // Cancelling leaves the old path in place; it is replaced only when a new folder has been
        // given.
        QCOMPARE(folder.read("Calc.ini"), QByteArray("\"/disparu/calc\"\r\n"));
    }

    // --- Personal help page ------------------------------------------------------------

    void rightClickOnPersoChoosesThePage_data()
    {
        // An empty file or page means that the box was cancelled. The two expected fields carry
        // their own quotes, as ORV.cfg stores them, and "<folder>" is filled in later because the
        // path of the test folder is known only at run time.
        QTest::addColumn<QString>("file");     // chosen in the folder; empty = cancelled
        QTest::addColumn<QString>("page");     // answer of the paediatrics question
        QTest::addColumn<QByteArray>("orvFile");
        QTest::addColumn<QByteArray>("orvPage");
        QTest::addColumn<QString>("lastMessage");
        QTest::newRow("cancelled") << "" << "" << QByteArray("\"\"") << QByteArray("\"0\"")
                                   << "Aucune page perso ne sera sélectionnée !";
        // For "Cardio/index.html" the message names the book after its folder, "Cardio", since
        // "index" would tell the user nothing.
        QTest::newRow("a book") << "Cardio/index.html" << "" << QByteArray("\"<folder>/Cardio/index.html\"")
                                << QByteArray("\"0\"") << "Un click gauche sur le bouton 'perso' affichera\nle fichier Cardio";
        QTest::newRow("paediatrics, posology") << "pediatrie.hlp" << "24" << QByteArray("\"<folder>/pediatrie.hlp\"")
                                               << QByteArray("\"24\"") << "";
        QTest::newRow("paediatrics, contents") << "pediatrie.hlp" << "0" << QByteArray("\"<folder>/pediatrie.hlp\"")
                                               << QByteArray("\"0\"") << "";
        // Cancelling the page question drops the file too: both fields return to their empty
        // values, exactly as if no file had been chosen.
        QTest::newRow("paediatrics, cancelled") << "pediatrie.hlp" << "" << QByteArray("\"\"") << QByteArray("\"0\"")
                                                << "Aucune page perso ne sera sélectionnée !";
    }

    void rightClickOnPersoChoosesThePage()
    {
        QFETCH(QString, file);
        QFETCH(QString, page);
        QFETCH(QByteArray, orvFile);
        QFETCH(QByteArray, orvPage);
        QFETCH(QString, lastMessage);
        TestFolder folder;
        folder.write("Cardio/index.html", "x");
        folder.write("pediatrie.hlp", "x");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        platform.queueChooserAnswer(file.isEmpty() ? std::nullopt : std::optional<QString>(folder.file(file)));
        // Only the paediatrics file brings up the page question. Queuing an answer for the other
        // rows would leave it unused, and the check on unanswered entries would fail.
        if (file.startsWith("pediatrie"))
            platform.queueInputAnswer(page.isEmpty() ? std::nullopt : std::optional<QString>(page));
        if (!lastMessage.isEmpty())
            platform.queueMessageAnswer(MessageAnswer::Ok);
        auto* perso = window.findChild<ClickableLabel*>("LblReduire(1)");
        QTest::mousePress(perso, Qt::RightButton);
        QTest::mouseRelease(perso, Qt::RightButton);

        QCOMPARE(platform.unansweredCount(), 0);
        QCOMPARE(platform.choosers().front().filters.front(), QStringLiteral("Aide (*.hlp *.html *.htm *.pdf)"));
        if (file.startsWith("pediatrie")) {
            QCOMPARE(platform.inputs().front().title, QStringLiteral("Page du fichier pediatrie qui sera affichée :"));
            QCOMPARE(platform.inputs().front().prompt,
                     QStringLiteral("0     pour le Sommaire\n2     pour Maturation Génitale\n3     pour Maturation "
                                    "Dentaire\n24   pour Posologies"));
        }
        if (!lastMessage.isEmpty())
            QCOMPARE(platform.messages().back().prompt, lastMessage);
        orvFile.replace("<folder>", folder.path().toLatin1());
        // The whole file is compared, so the other settings must keep their defaults. The seventh
        // flag stays "#FALSE#": choosing a page does not turn on the option that shows the label.
        QCOMPARE(folder.read("ORV.cfg"), orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#",
                                                "#FALSE#", orvFile.constData(), orvPage.constData()));
    }

    void theContextMenuKeyChoosesThePageToo()
    {
        TestFolder folder;
        // The seventh flag shows the personal label; a hidden widget could not take the keyboard
        // focus.
        folder.write("ORV.cfg", orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#"));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.show();
        window.activateWindow();
        // Keyboard focus depends on the window being active, so the test waits for that before it
        // sends any key.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* perso = window.findChild<ClickableLabel*>("LblReduire(1)");
        perso->setFocus();
        platform.queueChooserAnswer(std::nullopt);
        platform.queueMessageAnswer(MessageAnswer::Ok);
        QTest::keyClick(perso, Qt::Key_Menu);
        QCOMPARE(int(platform.choosers().size()), 1);
        // Shift+F10 is the other usual key for a context menu. The count goes from 1 to 2, so both
        // keys lead to the chooser.
        QTest::keyClick(perso, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(int(platform.choosers().size()), 2);
    }

    void leftClickOnPersoOpensThePageChosen()
    {
        TestFolder folder;
        // Fields eight and nine hold the page's file and its topic, both quoted. The click must
        // pass them on without the quotes, with "24" turned into the number 24.
        folder.write("ORV.cfg", orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#",
                                       "\"/aide/Pediatrie.hlp\"", "\"24\""));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        auto* perso = window.findChild<ClickableLabel*>("LblReduire(1)");
        QTest::mouseClick(perso, Qt::LeftButton);
        QCOMPARE(int(platform.helpShown().size()), 1);
        QCOMPARE(platform.helpShown().front().book, QStringLiteral("/aide/Pediatrie.hlp"));
        QCOMPARE(platform.helpShown().front().topic, 24);
    }

    // --- Update page -----------------------------------------------------------------------

    void updatePageOnlyWithAConnection()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        // The first answer says that there is no connection, and the second closes the advice to
        // try later. Nothing may be opened on this path.
        platform.queueMessageAnswer(MessageAnswer::No);
        platform.queueMessageAnswer(MessageAnswer::Ok);
        window.menuAction("mnuMAJ")->trigger();
        QCOMPARE(platform.messages().at(0).prompt, QStringLiteral("Votre connexion Internet est-elle disponible ?"));
        QCOMPARE(platform.messages().at(1).prompt, QStringLiteral("Réessayez plus tard."));
        QVERIFY(platform.openedUrls().isEmpty());
        platform.queueMessageAnswer(MessageAnswer::Yes);
        window.menuAction("mnuMAJ")->trigger();
        QCOMPARE(platform.openedUrls().size(), 1);
        // Only the scheme is checked, so the page can move without breaking the test.
        QVERIFY(platform.openedUrls().front().startsWith("https://"));
    }
};

QTEST_MAIN(FrmChoixLaunchTest)
#include "frmchoix_launch_test.moc"
