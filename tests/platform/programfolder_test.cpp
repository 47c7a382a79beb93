/*
 * Checks how the program folder is chosen from the command line, an environment value and the
 * executable's own folder. Three existing temporary folders stand for these sources, so the
 * returned path tells which one won. The accepted and refused cases are tables whose rows are fed
 * to one test function each. The environment value is passed as a plain argument, so the process
 * environment plays no part.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "platform/programfolder.h"

using tess::ProgramFolderChoice;
using tess::resolveProgramFolder;

class ProgramFolderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_exe.isValid());
        QVERIFY(m_chosen.isValid());
        QVERIFY(m_fromEnvironment.isValid());
    }

    void resolves_data()
    {
        QTest::addColumn<QStringList>("extraArguments");
        QTest::addColumn<QString>("environment");
        // A word rather than a path; resolves() turns it into the matching temporary folder.
        QTest::addColumn<QString>("expected");  // "exe", "chosen", "env"
        QTest::addColumn<bool>("overridden");

        const QString chosen = m_chosen.path();
        const QString env = m_fromEnvironment.path();
        QTest::newRow("rien : dossier de l'exécutable") << QStringList{} << QString() << "exe" << false;
        QTest::newRow("--dossier <chemin>") << QStringList{"--dossier", chosen} << QString() << "chosen" << true;
        QTest::newRow("--dossier=<chemin>") << QStringList{"--dossier=" + chosen} << QString() << "chosen" << true;
        QTest::newRow("variable seule") << QStringList{} << env << "env" << true;
        // Both folders exist and differ, so the result can only come from the order of precedence.
        QTest::newRow("l'option l'emporte sur la variable") << QStringList{"--dossier", chosen} << env << "chosen" << true;
        // The expected path has no final slash, so the one typed here must be gone from the
        // result.
        QTest::newRow("chemin avec barre finale") << QStringList{"--dossier", chosen + "/"} << QString() << "chosen" << true;
        QTest::newRow("autres arguments ignorés") << QStringList{"auto", "--dossier", chosen, "x"} << QString() << "chosen" << true;
        // Three spaces count as no value at all: the executable's folder is used and overridden
        // stays false.
        QTest::newRow("variable faite d'espaces") << QStringList{} << QString("   ") << "exe" << false;
    }

    void resolves()
    {
        QFETCH(QStringList, extraArguments);
        QFETCH(QString, environment);
        QFETCH(QString, expected);
        QFETCH(bool, overridden);

        // The list starts with the program's name, as a real argument list does, and the row's
        // arguments follow it.
        const ProgramFolderChoice choice =
            resolveProgramFolder(QStringList{"Orvane"} + extraArguments, environment, m_exe.path());
        QVERIFY2(choice.ok(), qPrintable(choice.errorMessage));
        const QString want = expected == "exe" ? m_exe.path()
                             : expected == "chosen" ? m_chosen.path()
                                                    : m_fromEnvironment.path();
        QCOMPARE(choice.folder, QDir::cleanPath(want));
        QCOMPARE(choice.overridden, overridden);
    }

    void refuses_data()
    {
        QTest::addColumn<QStringList>("extraArguments");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("messagePart");
        QTest::newRow("dossier absent") << QStringList{"--dossier", "/nulle/part/tessaline"} << QString()
                                        << "« /nulle/part/tessaline » n'existe pas";
        QTest::newRow("variable vers un dossier absent") << QStringList{} << "/nulle/part/env" << "n'existe pas";
        // The option comes last, so no argument is left to serve as its value.
        QTest::newRow("--dossier sans valeur") << QStringList{"--dossier"} << QString() << "doit être suivie";
    }

    void refuses()
    {
        QFETCH(QStringList, extraArguments);
        QFETCH(QString, environment);
        QFETCH(QString, messagePart);
        const ProgramFolderChoice choice =
            resolveProgramFolder(QStringList{"Orvane"} + extraArguments, environment, m_exe.path());
        // A refusal still yields a usable folder: the error is set, yet folder holds the
        // executable's own and overridden is false.
        QVERIFY(!choice.ok());
        QVERIFY2(choice.errorMessage.contains(messagePart), qPrintable(choice.errorMessage));
        QCOMPARE(choice.folder, QDir::cleanPath(m_exe.path()));  // the fallback
        QVERIFY(!choice.overridden);
    }

    void a_file_is_not_a_folder()
    {
        const QString file = m_chosen.filePath("ORV.cfg");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The empty file now exists, so a check for existence alone would accept this path.
        f.close();
        QVERIFY(!resolveProgramFolder({"Orvane", "--dossier", file}, {}, m_exe.path()).ok());
    }

    void option_removed_from_arguments()
    {
        // Both spellings go. The two-word form takes its value "/a" with it, while "auto",
        // standing between the two options, is kept.
        QCOMPARE(tess::withoutProgramFolderOption({"Orvane", "--dossier", "/a", "auto", "--dossier=/b"}),
                 (QStringList{"Orvane", "auto"}));
    }

private:
    QTemporaryDir m_exe;
    QTemporaryDir m_chosen;
    QTemporaryDir m_fromEnvironment;
};

// No widget is used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(ProgramFolderTest)
#include "programfolder_test.moc"
