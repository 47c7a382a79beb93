// The "&Documents" and "&Imprimer" menus: what the program folder puts in
// them at load, and what their entries open.

#include "platform/scriptedplatform.h"
#include "shell/window/frmchoix.h"
#include "testfolder.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace tess;

namespace {

// Fills a temporary program folder, builds the main window over it and checks the document menus,
// then triggers entries and reads what the scripted platform recorded: documents opened, help
// shown, messages and file choosers. The files must be written and the folder set before FrmChoix
// is built, because the menus are filled at load. Answers to messages and choosers are likewise
// queued before the click that needs them. The print menu is tested in its two modes, a file
// chooser or a list of documents. This helper reads the captions a user would see, leaving hidden
// entries out.
QStringList visibleCaptions(const QMenu* menu)
{
    QStringList captions;
    for (QAction* action : menu->actions())
        if (action->isVisible())
            captions << action->text();
    return captions;
}

// Counts hidden entries too, unlike visibleCaptions. The entry at 0 is the menu's fixed one, a
// placeholder or "&Ouvrir", so documents start at 1. An index past the end gives a null pointer.
QAction* entry(const FrmChoix& window, const char* menu, int index)
{
    return window.menu(menu)->actions().value(index);
}

// The title "&Imprimer" clicked: its menu is about to open.
void clickPrintTitle(FrmChoix& window)
{
    // The signal is emitted without popping the menu up, which would need a user to close it.
    // Processing events then runs whatever the handler has put off, before the test looks at the
    // result.
    emit window.menu("mnuImprime")->aboutToShow();
    QCoreApplication::processEvents();
}

}  // namespace

// Each test has its own folder, platform and window, so files and recorded calls do not pass from
// one to the next.
class FrmChoixDocumentsTest : public QObject {
    Q_OBJECT

private slots:
    // Captions are the visible ones, in menu order, without the extension. The files are listed
    // out of order so that the sorting has work to do.
    void documentMenusListTheFolderSortedWithoutRegardToCase_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("captions");
        // In plain character order "Guide" would come before "abc", since capitals precede small
        // letters. The extension is also recognised in capitals.
        QTest::newRow("help files, the program's own left out")
            << QStringList{"Guide.HLP", "Aide_Orvane.hlp", "abc.hlp", "Aide_Post-It.hlp"} << "mnuHlp"
            << QStringList{"abc", "Guide"};
        // A folder counts as a book when it holds index.html, so "vide" gives no entry. The
        // program's own help is left out in this form too.
        QTest::newRow("help book folders and their former .hlp file")
            << QStringList{"Pediatrie/index.html", "Pediatrie.hlp", "Aide_Orvane/index.html", "vide/x.txt"}
            << "mnuHlp" << QStringList{"Pediatrie"};
        // The caption keeps the folder's spelling, not that of the .hlp file.
        QTest::newRow("a book folder and its .hlp of another case: one book")
            << QStringList{"Pediatrie/index.html", "PEDIATRIE.HLP"} << "mnuHlp" << QStringList{"Pediatrie"};
        // This caption has two spaces before the extension, the pdf one a single space; both are
        // compared exactly.
        QTest::newRow("no help file: the placeholder") << QStringList{"notes.txt"} << "mnuHlp"
                                                       << QStringList{"Pas de fichier  .hlp"};
        // Without their extensions page.html and page.htm look the same, yet both keep an entry.
        QTest::newRow("web pages, html and htm both, then chm")
            << QStringList{"page.html", "page.htm", "Zeta.CHM", "Alpha.htm"} << "mnuHtm"
            << QStringList{"Alpha", "page", "page", "Zeta"};
        // By character code É comes after the plain letters, which would put "École" last. Here it
        // is compared as an E, and "ecg" precedes it because g comes before o.
        QTest::newRow("French order: É with the E")
            << QStringList{"Fiche.pdf", "École.pdf", "ecg.pdf"} << "mnuPdf"
            << QStringList{"ecg", "École", "Fiche"};
        QTest::newRow("no pdf: the placeholder") << QStringList{"a.htm"} << "mnuPdf"
                                                 << QStringList{"Pas de fichier .pdf"};
    }

    void documentMenusListTheFolderSortedWithoutRegardToCase()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, menu);
        QFETCH(QStringList, captions);
        TestFolder folder;
        for (const QString& file : files)
            folder.write(file, "x");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        QCOMPARE(visibleCaptions(window.menu(menu)), captions);
    }

    void aWebEntryOpensEveryPageOfItsName()
    {
        TestFolder folder;
        folder.write("page.html", "x");
        folder.write("page.htm", "x");
        folder.write("pages.htm", "x");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        // Entries 1 and 2 are the two called "page". Either one opens both files, the .html first,
        // while pages.htm, which only begins the same way, stays closed. The records are cleared
        // each time so that the second click is judged alone.
        for (int index : {1, 2}) {
            platform.clearRecords();
            entry(window, "mnuHtm", index)->trigger();
            QCOMPARE(platform.openedDocuments(), (QStringList{folder.file("page.html"), folder.file("page.htm")}));
        }
        QVERIFY(platform.messages().empty());
    }

    void aHelpEntryOpensItsBook()
    {
        TestFolder folder;
        folder.write("Guide.HLP", "x");
        folder.write("Pediatrie/index.html", "x");
        folder.write(":Cardio/index.html", "x");  // not a Qt resource path
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        entry(window, "mnuHlp", 1)->trigger();
        entry(window, "mnuHlp", 2)->trigger();
        entry(window, "mnuHlp", 3)->trigger();
        // One record for each click, in menu order: the colon sorts before the letters, so
        // ":Cardio" is entry 1, then "Guide" and "Pediatrie".
        QCOMPARE(int(platform.helpShown().size()), 3);
        QCOMPARE(platform.helpShown().at(0).kind, ScriptedPlatform::HelpRecord::Contents);
        QCOMPARE(platform.helpShown().at(0).book, folder.file(":Cardio"));
        // For a .hlp file the book is the file itself with its extension as written on disk; for a
        // book folder it is the folder, not its index.html.
        QCOMPARE(platform.helpShown().at(1).book, folder.file("Guide.HLP"));
        QCOMPARE(platform.helpShown().at(2).book, folder.file("Pediatrie"));
        // The placeholder is hidden and does nothing.
        QVERIFY(!window.menuAction("mnuItem1(0)")->isVisible());
    }

    void theAldBookletNamesItsAuthorsFirst()
    {
        TestFolder folder;
        folder.write("ALD.hlp", "x");
        // The byte E9 is é in Latin-1, and the lines end in CR LF. The message expected below has
        // a proper é and plain line feeds, so the test covers both conversions.
        folder.write("ALD_auteurs.txt", "Dr A. Martin\r\nDr B. L\xe9vy\r\n");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        platform.queueMessageAnswer(MessageAnswer::Ok);
        entry(window, "mnuHlp", 1)->trigger();
        QCOMPARE(int(platform.messages().size()), 1);
        QCOMPARE(platform.messages().front().prompt,
                 QStringLiteral("Le fichier sur les ALD est publié avec l'aimable autorisation de leurs "
                                "auteurs :\n\nDr A. Martin\nDr B. Lévy\n"));
        QCOMPARE(platform.helpShown().front().book, folder.file("ALD.hlp"));
        // The authors' file is no document of the print menu.
        QCOMPARE(visibleCaptions(window.menu("mnuImprime")), QStringList{"&Ouvrir"});
        // With no document to list, drop-down mode cannot be chosen.
        QVERIFY(!window.menuAction("mnuDeroule")->isEnabled());
    }

    // Names are handed over whole: nothing in them is read as a command or
    // an option.
    void namesAreOpenedLiterally_data()
    {
        // The names all end in .pdf, which the test relies on when it cuts four characters to get
        // the caption.
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces") << "Fiche  de   suivi.pdf";
        QTest::newRow("quotes") << "L'\"avis\" du 'cardio'.pdf";
        // A shell that expanded this name in the program folder would leave a file "pirate" there,
        // which the test looks for at the end.
        QTest::newRow("command substitution") << "$(touch pirate) `id`.pdf";
        QTest::newRow("leading dash") << "-rf --help.pdf";
        QTest::newRow("non-ASCII") << "Œdème été ½ €.pdf";
        QTest::newRow("ampersand, not an access key") << "R&D cabinet.pdf";
        QTest::newRow("leading colon, not a Qt resource") << ":Fiche.pdf";
    }

    void namesAreOpenedLiterally()
    {
        QFETCH(QString, name);
        TestFolder folder;
        folder.write(name, "x");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        QAction* document = entry(window, "mnuPdf", 1);
        // iconText() is derived by Qt from the entry's text with the access-key marks resolved, so
        // "R&D cabinet" must come back with its ampersand.
        QCOMPARE(document->iconText(), name.chopped(4));  // shown without access-key marks
        document->trigger();
        QCOMPARE(platform.openedDocuments(), QStringList{folder.file(name)});
        QVERIFY(!folder.exists("pirate"));
    }

    void aDocumentThatCannotBeOpenedIsTold()
    {
        TestFolder folder;
        folder.write("Fiche.pdf", "x");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        // Makes the platform report a failure for the opening. The test asks only that the message
        // name the file, so its wording can change freely.
        platform.setOpenDocumentSucceeds(false);
        FrmChoix window(platform);
        platform.queueMessageAnswer(MessageAnswer::Ok);
        entry(window, "mnuPdf", 1)->trigger();
        QCOMPARE(int(platform.messages().size()), 1);
        QVERIFY(platform.messages().front().prompt.contains("Fiche.pdf"));
    }

    void dropDownModeListsTheDocumentsAndOpensEveryOneOfAName()
    {
        TestFolder folder;
        // The settings are read at load, so the file must exist before the window is built. With
        // this one the window starts in drop-down mode, as the check on mnuDeroule confirms.
        folder.write("ORV.cfg", orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#",
                                       "\"\"", "\"0\"", "#TRUE#"));
        folder.write("Notes.txt", "x");
        folder.write("Notes.doc", "x");
        folder.write("Saints.txt", "x");
        folder.write("Euro.txt", "x");
        folder.write("Post-It.txt", "x");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        // Saints, Euro and Post-It belong to the program and are left out. The two Notes files
        // give two entries with the same caption.
        QCOMPARE(visibleCaptions(window.menu("mnuImprime")), (QStringList{"Notes", "Notes"}));
        QVERIFY(window.menuAction("mnuDeroule")->isChecked());
        // The second "Notes" entry still opens both files, the .doc first, as a web entry does for
        // its pages.
        entry(window, "mnuImprime", 2)->trigger();
        QCOMPARE(platform.openedDocuments(), (QStringList{folder.file("Notes.doc"), folder.file("Notes.txt")}));
    }

    void theTwoLeafletsAskToKeepTheirTitle()
    {
        TestFolder folder;
        folder.write("ORV.cfg", orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#",
                                       "\"\"", "\"0\"", "#TRUE#"));
        // The space before the first underscore is part of the file's name.
        folder.write("alimentation _1ER_mois.doc", "x");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        platform.queueMessageAnswer(MessageAnswer::Ok);
        // The request about the title does not stand in the way: once it is answered, the leaflet
        // is opened.
        entry(window, "mnuImprime", 1)->trigger();
        QCOMPARE(platform.messages().front().prompt, QStringLiteral("Merci de ne pas modifier le titre de ce fichier."));
        QCOMPARE(platform.openedDocuments(), QStringList{folder.file("alimentation _1ER_mois.doc")});
    }

    void withOnlyTheProgramsOwnTextsThereIsNothingToPrint()
    {
        TestFolder folder;
        folder.write("Saints.txt", "x");
        folder.write("Euro.txt", "x");
        // Two quoted fields. Opening the menu must copy them to the clipboard as a heading,
        // "Docteur" before the first and the second on its own line, even though there is nothing
        // to print.
        folder.write("Praticien.cfg", "\"Durand\",\"Lyon\"\r\n");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        platform.queueMessageAnswer(MessageAnswer::Ok);
        clickPrintTitle(window);
        QCOMPARE(platform.clipboardText(), QStringLiteral("Docteur Durand\nLyon"));
        QCOMPARE(int(platform.messages().size()), 1);
        QCOMPARE(platform.messages().front().prompt,
                 QStringLiteral("Aucun document n'est actuellement placé dans le répertoire de Orvane !"));
        QCOMPARE(platform.messages().front().icon, MessageIcon::Information);
        // With nothing to print neither mode applies, so both entries are greyed and unchecked,
        // and the click brings up the message in place of a chooser.
        for (const char* mode : {"mnuBoite", "mnuDeroule"}) {
            QVERIFY(!window.menuAction(mode)->isEnabled());
            QVERIFY(!window.menuAction(mode)->isChecked());
        }
        QVERIFY(platform.choosers().empty());
    }

    // Three outcomes are covered: opened without a word, refused with a message, and, for the
    // leaflet, a message followed by the opening. Cancelling gives neither message nor document.
    void dialogueModeOpensTheChosenFileExceptTheProgramsOwn_data()
    {
        QTest::addColumn<QString>("chosen");  // in the program folder; empty = cancelled
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("opened");
        QTest::newRow("a letter") << "Lettre.txt" << "" << true;
        QTest::newRow("cancelled") << "" << "" << false;
        QTest::newRow("saints") << "Saints.txt" << "Fichier secret ... shuuuut !" << false;
        QTest::newRow("sticky notes") << "Post-It.txt"
                                      << "Ce fichier contient les infos de vos 'post-it' ... ne toucher sous "
                                         "aucun prétexte !"
                                      << false;
        QTest::newRow("euro") << "Euro.txt"
                              << "Ce fichier tient en mémoire le taux de l'Euro !\nAprès l'Ecu, l'Euro, et "
                                 "bientôt le Pet !!!"
                              << false;
        QTest::newRow("leaflet") << "Alimentation _4eme _mois.doc" << "Merci de ne pas modifier le titre de ce fichier."
                                 << true;
    }

    void dialogueModeOpensTheChosenFileExceptTheProgramsOwn()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, message);
        QFETCH(bool, opened);
        TestFolder folder;
        for (const char* name : {"Lettre.txt", "Saints.txt", "Post-It.txt", "Euro.txt", "Alimentation _4eme _mois.doc"})
            folder.write(name, "x");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        // An empty optional is the chooser's answer when the user cancels.
        platform.queueChooserAnswer(chosen.isEmpty() ? std::nullopt : std::optional<QString>(folder.file(chosen)));
        // Queued only for the rows that expect a message, so that no answer is left over.
        if (!message.isEmpty())
            platform.queueMessageAnswer(MessageAnswer::Ok);
        clickPrintTitle(window);
        QCOMPARE(int(platform.choosers().size()), 1);
        QCOMPARE(platform.choosers().front().filters.size(), 4);
        QVERIFY(platform.choosers().front().filters.at(0).startsWith("Word (*.doc"));
        QCOMPARE(platform.choosers().front().filters.at(3), QStringLiteral("Tous (*)"));
        // The chooser must start in the program folder.
        QCOMPARE(platform.choosers().front().suggested, folder.path());
        QCOMPARE(platform.messages().empty(), message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(platform.messages().front().prompt, message);
            // These remarks carry no icon, unlike the information box shown when there is nothing
            // to print.
            QCOMPARE(platform.messages().front().icon, MessageIcon::None);
        }
        QCOMPARE(platform.openedDocuments(), opened ? QStringList{folder.file(chosen)} : QStringList{});
    }

    void switchingThePrintModeBuildsAndRemovesTheEntries()
    {
        TestFolder folder;
        folder.write("b.txt", "x");
        folder.write("A.xls", "x");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        // The pointer is kept across both switches: the menu object has to stay the same while its
        // entries change.
        QMenu* print = window.menu("mnuImprime");
        // Without a settings file the window starts in dialogue mode, with the single entry that
        // leads to the chooser.
        QCOMPARE(visibleCaptions(print), QStringList{"&Ouvrir"});

        window.menuAction("mnuDeroule")->trigger();
        QCOMPARE(visibleCaptions(print), (QStringList{"A", "b"}));
        // The two modes exclude each other, so choosing one must uncheck the other.
        QVERIFY(!window.menuAction("mnuBoite")->isChecked());
        // Already in drop-down mode: nothing more.
        window.menuAction("mnuDeroule")->trigger();
        QCOMPARE(visibleCaptions(print), (QStringList{"A", "b"}));
        // In drop-down mode opening the menu shows the list and must not bring up a chooser as
        // well.
        clickPrintTitle(window);
        QVERIFY(platform.choosers().empty());

        window.menuAction("mnuBoite")->trigger();
        // Delivers the deletions still pending, since no event loop runs here to do it, so that
        // entries given to deleteLater are gone before the menu is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(visibleCaptions(print), QStringList{"&Ouvrir"});
        QVERIFY(!window.menuAction("mnuDeroule")->isChecked());
        // The test wrote no ORV.cfg, so the window has created it. After going to drop-down mode
        // and back, it must hold the default settings again.
        QCOMPARE(folder.read("ORV.cfg"), orvCfg());
    }
};

QTEST_MAIN(FrmChoixDocumentsTest)
#include "frmchoix_documents_test.moc"
