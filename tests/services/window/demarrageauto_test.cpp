/*
 * Checks the autostart helpers and the folder chooser against a ScriptedPlatform, which keeps the
 * launcher entries and the chooser calls for the test to read back. Each test builds its own
 * platform, sets what it must answer, calls the helper and then looks at the record or the
 * returned value. No state passes from one test to the next, so their order does not matter.
 */
#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include "platform/scriptedplatform.h"
#include "services/window/choisirrepertoire.h"
#include "services/window/demarrageauto.h"

using tess::ScriptedPlatform;

class DemarrageAutoTest : public QObject {
    Q_OBJECT
private slots:
    void entry_starts_this_program_with_auto()
    {
        ScriptedPlatform platform;
        // The program folder is the test binary's own folder here, so the entry must carry "auto"
        // alone. A different folder, as in the next test, adds --dossier and its path.
        platform.setProgramFolder(QCoreApplication::applicationDirPath());
        QVERIFY(tess::EcritDemarrageAuto(platform, tess::kTitreProgramme));
        const auto& entries = platform.autostartEntries();
        QCOMPARE(entries.size(), size_t(1));
        const tess::LauncherEntry& entry = entries.at("Tessaline");
        QCOMPARE(entry.program, QCoreApplication::applicationFilePath());
        QCOMPARE(entry.arguments, QStringList{"auto"});
    }

    void another_program_folder_goes_with_it()
    {
        ScriptedPlatform platform;
        platform.setProgramFolder("/home/dr/Tessaline");
        const tess::LauncherEntry entry = tess::entreeDuProgramme(platform, "Orvane", {});
        QCOMPARE(entry.arguments, (QStringList{"--dossier", "/home/dr/Tessaline"}));
        QCOMPARE(entry.workingFolder, QString("/home/dr/Tessaline"));
    }

    // The three entries start the same program, so a removal that went by program would take
    // "Autre" as well: the choice has to be made on the title.
    void removes_title_and_title_1()
    {
        ScriptedPlatform platform;
        tess::LauncherEntry entry;
        entry.program = "/opt/Orvane";
        platform.setAutostart("Tessaline", entry);
        platform.setAutostart("Tessaline1", entry);
        platform.setAutostart("Autre", entry);
        tess::SupprimeDemarrageAuto(platform, tess::kTitreProgramme);
        QVERIFY(!platform.hasAutostart("Tessaline"));
        QVERIFY(!platform.hasAutostart("Tessaline1"));
        QVERIFY(platform.hasAutostart("Autre"));
    }

    void folder_chooser_data()
    {
        // An empty optional is a cancelled dialogue and gives an empty string. Otherwise the
        // result ends in exactly one slash: "/usr/bin" gains one, "/" and "/usr/bin/" stay as they
        // are.
        QTest::addColumn<std::optional<QString>>("chosen");
        QTest::addColumn<QString>("result");
        QTest::newRow("racine inchangée") << std::optional<QString>("/") << "/";
        QTest::newRow("dossier : barre finale ajoutée") << std::optional<QString>("/usr/bin") << "/usr/bin/";
        QTest::newRow("déjà terminé par /") << std::optional<QString>("/usr/bin/") << "/usr/bin/";
        QTest::newRow("annulé : vide") << std::optional<QString>() << "";
    }

    void folder_chooser()
    {
        QFETCH(std::optional<QString>, chosen);
        QFETCH(QString, result);
        ScriptedPlatform platform;
        platform.queueChooserAnswer(chosen);
        QCOMPARE(tess::ChoisirRepertoire(platform, "Sélectionnez le répertoire et validez en cliquant sur OK"), result);
        QCOMPARE(platform.choosers().front().title,
                 QString("Sélectionnez le répertoire et validez en cliquant sur OK"));
    }
};

// No widget is made, so a QCoreApplication is enough; applicationDirPath and applicationFilePath
// need one to exist.
QTEST_GUILESS_MAIN(DemarrageAutoTest)
#include "demarrageauto_test.moc"
