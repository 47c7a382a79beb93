// The file chooser's calling protocol: the caller's types, the first one
// selected, the chosen path or nothing, and the folder kept between uses.

#include "platform/scriptedplatform.h"
#include "shell/choosers/frmgetfile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tess;

// Each test queues the answers before calling the chooser, then reads back from the platform what
// was asked.
class FrmGetFileTest : public QObject {
    Q_OBJECT

private slots:
    void firstUseOpensOnTheProgramFolderWithTheCallersTypes()
    {
        ScriptedPlatform platform;
        FrmGetFile chooser(platform, "/programme");
        // An empty optional plays the user's cancel, which choose() reports as an empty string.
        platform.queueChooserAnswer(std::nullopt);
        const QStringList types{"Word (*.doc)", "Bloc Notes (*.txt)", "Excel (*.xls)", "Tous (*)"};
        QCOMPARE(chooser.choose(types), QString());
        QCOMPARE(int(platform.choosers().size()), 1);
        const auto& asked = platform.choosers().front();
        QCOMPARE(asked.kind, ScriptedPlatform::ChooserRecord::OpenFile);
        QCOMPARE(asked.title, QStringLiteral("  Ouvrir un Fichier"));
        QCOMPARE(asked.filters, types);
        // The index counts from 0, so this is the Word entry, the first of the caller's list.
        QCOMPARE(asked.selectedFilter, 0);
        QCOMPARE(asked.suggested, QStringLiteral("/programme"));
        QCOMPARE(chooser.selectedFileName(), QString());
    }

    void secondUseOpensWhereTheFirstEnded()
    {
        QTemporaryDir dir;
        // Only the folder is created, not the file. The space and the accent in the path must come
        // through unchanged.
        QDir(dir.path()).mkdir("sous dossier");
        const QString chosen = dir.path() + "/sous dossier/Lettre été.txt";
        ScriptedPlatform platform;
        FrmGetFile chooser(platform, dir.path());
        platform.queueChooserAnswer(chosen);
        // Answers are used in the order queued: the path for the first call, the cancel for the
        // second.
        platform.queueChooserAnswer(std::nullopt);
        QCOMPARE(chooser.choose({"Tous (*)"}), chosen);
        QCOMPARE(chooser.selectedFileName(), QStringLiteral("Lettre été.txt"));
        QCOMPARE(chooser.choose({"Tous (*)"}), QString());
        // The second opening, at index 1, starts in the folder of the chosen file and no longer in
        // the one given to the constructor.
        QCOMPARE(platform.choosers().at(1).suggested, dir.path() + "/sous dossier");
        // A cancel leaves the folder where it was.
        QCOMPARE(chooser.currentFolder(), dir.path() + "/sous dossier");
    }
};

QTEST_MAIN(FrmGetFileTest)
#include "frmgetfile_test.moc"
