/*
 * Checks how a launcher entry becomes the text of a .desktop file, and how that file is written,
 * found, replaced and removed. The text tests need no disk: they build an entry with orvane(),
 * turn it into text and pull the command back out with execLine(). The file tests mostly work in a
 * temporary folder and read the result back with readAll(). The last pair checks which autostart
 * folder comes out of XDG_CONFIG_HOME. A slot ending in _data supplies rows to the slot of the
 * same name, which Qt Test runs once per row.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "platform/desktopentry.h"

using tess::LauncherEntry;
using tess::LauncherResult;

namespace {

// Returns what follows "Exec=" on the first line that starts with it. Only the start of a line
// counts, so "Exec=" inside a name does not match.
QString execLine(const QString& text)
{
    for (const QString& line : text.split('\n')) {
        if (line.startsWith("Exec="))
            return line.mid(5);
    }
    return {};
}

// A file that cannot be opened reads as empty, so a missing launcher shows up as a failed content
// check.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

LauncherEntry orvane(const QString& program = "/opt/tessaline/Orvane")
{
    LauncherEntry entry;
    entry.name = "Tessaline";
    entry.program = program;
    entry.arguments = {"auto"};
    return entry;
}

}  // namespace

class DesktopEntryTest : public QObject {
    Q_OBJECT
private slots:
    void exec_is_quoted_and_escaped_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("exec");
        QTest::newRow("chemin simple") << "/opt/t/Orvane" << QStringList{"auto"} << "/opt/t/Orvane auto";
        QTest::newRow("espace dans le chemin")
            << "/home/dr/Mes programmes/Orvane" << QStringList{"auto"}
            << R"("/home/dr/Mes programmes/Orvane" auto)";
        // Two layers of escaping add up. Quoting puts a backslash before $ and ", then the file
        // format's own string escaping doubles that backslash: $HOME becomes \\$HOME in the file.
        QTest::newRow("dollar et guillemet dans un argument")
            << "/opt/t/Orvane" << QStringList{"--dossier", "/d/$HOME \"x\""}
            << R"(/opt/t/Orvane --dossier "/d/\\$HOME \\"x\\"")";
        // One backslash becomes two by quoting, then four by string escaping.
        QTest::newRow("barre oblique inverse doublée deux fois")
            << "/opt/t/Orvane" << QStringList{"a\\b"} << R"(/opt/t/Orvane "a\\\\b")";
        // A lone % would start a field code such as %f; doubling it keeps it literal, and it needs
        // no quotes.
        QTest::newRow("pourcent doublé (codes de champ)")
            << "/opt/t/Orvane" << QStringList{"100%"} << "/opt/t/Orvane 100%%";
        QTest::newRow("point-virgule cité, jamais exécuté")
            << "/opt/t/Orvane" << QStringList{"a; rm -rf ~"} << R"(/opt/t/Orvane "a; rm -rf ~")";
        // Without the quotes an empty argument would vanish from the command line.
        QTest::newRow("argument vide") << "/opt/t/Orvane" << QStringList{""} << R"(/opt/t/Orvane "")";
        QTest::newRow("accents laissés tels quels")
            << "/opt/Médecin/Orvane" << QStringList{} << "/opt/Médecin/Orvane";
    }

    void exec_is_quoted_and_escaped()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, exec);
        LauncherEntry entry = orvane(program);
        entry.arguments = arguments;
        QCOMPARE(execLine(tess::desktopEntryText(entry)), exec);
    }

    // A raw line break would end the Exec line and let the rest pass for a second key. It is
    // refused in the arguments and in the program path alike, and refusal shows as an empty text.
    void line_break_refused()
    {
        LauncherEntry entry = orvane();
        entry.arguments = {"a\nExec=/bin/evil"};
        QVERIFY(tess::desktopEntryText(entry).isEmpty());
        entry = orvane("/opt/t/Orv\nane");
        QVERIFY(tess::desktopEntryText(entry).isEmpty());
    }

    void name_line_breaks_escaped()
    {
        LauncherEntry entry = orvane();
        entry.name = "Orvane\nExec=/bin/evil";
        const QString text = tess::desktopEntryText(entry);
        // The break becomes a backslash and the letter n, so the whole name stays on the Name
        // line. execLine() then finds the real command, because the other "Exec=" does not start a
        // line.
        QVERIFY(text.contains("Name=Orvane\\nExec=/bin/evil\n"));
        QCOMPARE(execLine(text), QString("/opt/tessaline/Orvane auto"));
    }

    void safe_names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("Orvane") << "Orvane" << true;
        QTest::newRow("espaces et accents") << "Mon Orvane à moi" << true;
        QTest::newRow("vide") << "" << false;
        QTest::newRow("espaces seuls") << "   " << false;
        QTest::newRow("remonte d'un dossier") << "../autostart/x" << false;
        QTest::newRow("point-point seul") << ".." << false;
        QTest::newRow("fichier caché") << ".Orvane" << false;
        QTest::newRow("barre oblique") << "a/b" << false;
        QTest::newRow("retour à la ligne") << "a\nb" << false;
        QTest::newRow("trop long") << QString(201, 'a') << false;
        QTest::newRow("200 caractères") << QString(200, 'a') << true;
    }

    void safe_names()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(tess::isSafeEntryName(name), safe);
    }

    void write_then_exists_then_left_alone()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Bureau");  // created on demand
        // The fourth argument, false here, forbids replacing. With the fifth true, the owner's
        // execute permission is expected below.
        QCOMPARE(tess::writeDesktopEntry(folder, "Orvane", orvane(), false, true), LauncherResult::Created);
        const QString path = folder + "/Orvane.desktop";
        const QByteArray first = readAll(path);
        QVERIFY(first.startsWith("[Desktop Entry]\nType=Application\n"));
        QVERIFY(first.contains("\nExec=/opt/tessaline/Orvane auto\n"));
        QVERIFY(QFile::permissions(path) & QFileDevice::ExeOwner);
        QVERIFY(tess::desktopEntryExists(folder, "Orvane"));

        // A second launcher of the same name leaves the first untouched.
        QCOMPARE(tess::writeDesktopEntry(folder, "Orvane", orvane("/ailleurs/Orvane"), false, true),
                 LauncherResult::AlreadyExists);
        QCOMPARE(readAll(path), first);

        // Replacing (autostart) rewrites it.
        QCOMPARE(tess::writeDesktopEntry(folder, "Orvane", orvane("/ailleurs/Orvane"), true, false),
                 LauncherResult::Created);
        QVERIFY(readAll(path).contains("\nExec=/ailleurs/Orvane auto\n"));

        QVERIFY(tess::removeDesktopEntry(folder, "Orvane"));
        QVERIFY(!QFile::exists(path));
        QVERIFY(tess::removeDesktopEntry(folder, "Orvane"));  // already gone: fine
    }

    // A name that means something to a path parser (":" for a Qt resource,
    // "~" for a shell) is still only a file name inside its folder.
    void odd_names_stay_in_their_folder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("deux-points (ressource Qt)") << ":Orvane";
        QTest::newRow("tilde") << "~Orvane";
        QTest::newRow("tiret") << "-Orvane";
        QTest::newRow("lecteur Windows") << "C:\\Orvane";
    }

    void odd_names_stay_in_their_folder()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString folder = dir.filePath("Bureau");
        // Where the file would land if the name were resolved against the current folder instead
        // of inside the given one.
        const QString stray = QDir::currentPath() + "/" + name + ".desktop";
        QCOMPARE(tess::writeDesktopEntry(folder, name, orvane(), false, true), LauncherResult::Created);
        // Kept in a variable so that the stray file can be removed first: a failing QVERIFY
        // returns at once and would leave it behind.
        const bool leftTheFolder = QFileInfo::exists(stray);
        if (leftTheFolder)
            QFile::remove(stray);
        QVERIFY(!leftTheFolder);
        // Joined by hand, because QDir::filePath may take a name starting with ":" for an absolute
        // resource path and drop the folder.
        const QString path = folder + "/" + name + ".desktop";
        QVERIFY(QFileInfo(path).isFile());
        QVERIFY(QFile::permissions(path) & QFileDevice::ExeOwner);
        QVERIFY(tess::desktopEntryExists(folder, name));
        QVERIFY(tess::removeDesktopEntry(folder, name));
        QVERIFY(!QFileInfo::exists(path));
    }

    void relative_folder_refused()
    {
        // A relative folder would depend on the current directory, and one starting with ":/" is a
        // Qt resource, which cannot be written.
        QCOMPARE(tess::writeDesktopEntry("Bureau", "Orvane", orvane(), false, true), LauncherResult::Failed);
        QCOMPARE(tess::writeDesktopEntry(":/Bureau", "Orvane", orvane(), false, true), LauncherResult::Failed);
        QVERIFY(!QFileInfo::exists("Bureau/Orvane.desktop"));
    }

    void unsafe_name_writes_nothing()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Bureau");
        QCOMPARE(tess::writeDesktopEntry(folder, "../evasion", orvane(), false, true),
                 LauncherResult::InvalidName);
        QVERIFY(!QFile::exists(dir.filePath("evasion.desktop")));
        // An invalid name makes removal fail, unlike a valid name whose file is already gone,
        // which counts as success.
        QVERIFY(!tess::removeDesktopEntry(folder, "../evasion"));
    }

    void unwritable_folder_fails()
    {
        QTemporaryDir dir;
        // A plain file in the middle of the path stops folder creation whatever the user's rights,
        // even for root, where permission bits would not.
        QFile blocker(dir.filePath("fichier"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A folder cannot be made below a file.
        QCOMPARE(tess::writeDesktopEntry(dir.filePath("fichier/sous"), "Orvane", orvane(), true, false),
                 LauncherResult::Failed);
    }

    void autostart_folder_follows_xdg_config_home_data()
    {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("XDG_CONFIG_HOME absolu") << QByteArray("/tmp/cfg") << "/tmp/cfg/autostart";
        // The XDG rules ask for absolute paths, so "cfg" is dropped and the result falls back to
        // .config in the home folder, as it does for an empty value.
        QTest::newRow("XDG_CONFIG_HOME relatif ignoré") << QByteArray("cfg") << QDir::homePath() + "/.config/autostart";
        QTest::newRow("XDG_CONFIG_HOME vide") << QByteArray() << QDir::homePath() + "/.config/autostart";
    }

    void autostart_folder_follows_xdg_config_home()
    {
        QFETCH(QByteArray, configHome);
        QFETCH(QString, expected);
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", configHome);
        const QString folder = tess::xdgAutostartFolder();
        // Put back before the comparison, because a failing QCOMPARE returns early and would leave
        // the test value to later rows.
        qputenv("XDG_CONFIG_HOME", saved);
        QCOMPARE(folder, QDir::cleanPath(expected));
    }
};

QTEST_GUILESS_MAIN(DesktopEntryTest)
#include "desktopentry_test.moc"
