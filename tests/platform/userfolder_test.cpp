// The per-user program folder of an installed copy: where it is, how it is
// seeded from the shipped files, and when the program folder choice uses it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "platform/programfolder.h"
#include "platform/userfolder.h"
#include "tests/common/normaluser.h"

namespace {

// Returns void because QVERIFY leaves the function with a bare return when it fails. That return
// ends only the helper: the test is marked failed, but its caller goes on to the next line. An
// existing file is truncated, and a symbolic link is written through to its target.
void writeFile(const QString& path, const QByteArray& content)
{
    // Opening a QFile never makes missing folders, so the parents must exist first; this is also
    // what brings the user folder into being in tests that write there before seeding.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// An unreadable file gives a marker instead of an empty array, so a comparison fails visibly and a
// missing file can't pass for an empty one. Links are followed, so the bytes may come from the
// shipped file.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<illisible>");
}

}  // namespace

class UserFolderTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row, so no row sees the links,
    // copies or permissions left by the one before.
    void init()
    {
        // Replacing the pointer destroys the previous QTemporaryDir, which deletes its tree from
        // the disk.
        m_root.reset(new QTemporaryDir);
        QVERIFY(m_root->isValid());
        // An installed tree: <prefix>/lib/tessaline and <prefix>/share/tessaline.
        m_programs = m_root->filePath("usr/lib/tessaline");
        m_shared = m_root->filePath("usr/share/tessaline");
        QVERIFY(QDir().mkpath(m_programs));
        writeFile(m_shared + "/Saints.txt", "livré");
        writeFile(m_shared + "/Aide_Orvane/index.html", "<html>sommaire</html>");
        writeFile(m_shared + "/Dep.db", "base");
        // Only a path at this point: the folder isn't made, so tests can check both that it is
        // created when needed and that it stays absent otherwise.
        m_user = m_root->filePath("home/.local/share/Tessaline");
    }

    void user_folder_location_data()
    {
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("expected");
        // The trailing slash must not be doubled: "/srv/donnees/" gives "/srv/donnees/Tessaline".
        QTest::newRow("XDG_DATA_HOME absolu") << "/srv/donnees/" << "/srv/donnees/Tessaline";
        QTest::newRow("XDG_DATA_HOME absent") << "" << "/home/dr/.local/share/Tessaline";
        QTest::newRow("XDG_DATA_HOME relatif, ignoré") << "donnees" << "/home/dr/.local/share/Tessaline";
    }

    void user_folder_location()
    {
        QFETCH(QString, dataHome);
        QFETCH(QString, expected);
        QCOMPARE(tess::userProgramFolder(dataHome, "/home/dr"), expected);
    }

    // The data folder is derived from the program folder: usr/lib/tessaline leads to
    // usr/share/tessaline. A path outside such a layout gives an empty string.
    void installed_tree_recognised()
    {
        QCOMPARE(tess::installedDataFolder(m_programs), QDir::cleanPath(m_shared));
        QVERIFY(tess::installedDataFolder(m_root->filePath("build/bin")).isEmpty());
    }

    void seeding_links_the_shipped_files_and_keeps_the_users()
    {
        writeFile(m_user + "/Saints.txt", "les miens");
        // A dangling link still counts as the user's entry. QFileInfo::exists() follows links and
        // would answer false here, so a seeding that relied on it alone would take the name for
        // free.
        QVERIFY(QFile::link(m_root->filePath("disparu.db"), m_user + "/Dep.db"));  // broken

        const tess::UserFolderSeeding first = tess::seedUserFolder(m_shared, m_user);
        QVERIFY2(first.ok(), qPrintable(first.errorMessage));
        // Three entries are shipped, but Saints.txt and Dep.db are already taken by name, so only
        // the help folder is reported as added.
        QCOMPARE(first.added, QStringList{"Aide_Orvane"});
        QCOMPARE(readFile(m_user + "/Saints.txt"), QByteArray("les miens"));
        QCOMPARE(QFileInfo(m_user + "/Dep.db").symLinkTarget(), m_root->filePath("disparu.db"));
        QCOMPARE(readFile(m_user + "/Aide_Orvane/index.html"), QByteArray("<html>sommaire</html>"));

        // Seeding can be repeated at each start: with every name now present, it succeeds and adds
        // nothing.
        const tess::UserFolderSeeding second = tess::seedUserFolder(m_shared, m_user);
        QVERIFY(second.ok());
        QVERIFY(second.added.isEmpty());
    }

    void seeding_an_empty_folder_links_the_shipped_files_and_copies_the_database()
    {
        const tess::UserFolderSeeding seeding = tess::seedUserFolder(m_shared, m_user);
        QVERIFY(seeding.ok());
        // QStringList equality depends on order, so this also fixes the order in which the added
        // names are reported.
        QCOMPARE(seeding.added, (QStringList{"Aide_Orvane", "Dep.db", "Saints.txt"}));
        QVERIFY(QFileInfo(m_user + "/Saints.txt").isSymLink());
        QVERIFY(QFileInfo(m_user + "/Aide_Orvane").isSymLink());
        QVERIFY(!QFileInfo(m_user + "/Dep.db").isSymLink());
        QCOMPARE(readFile(m_user + "/Dep.db"), QByteArray("base"));
        // No temporary copy of the database may stay behind; the Hidden filter also catches names
        // that begin with a dot.
        QVERIFY(QDir(m_user).entryList({"*.copie*"}, QDir::Files | QDir::Hidden).isEmpty());
        QCOMPARE(readFile(m_user + "/Saints.txt"), QByteArray("livré"));
        // A file written by the program replaces the link, never the shipped file.
        QFile::remove(m_user + "/Saints.txt");
        // The link has to be removed before this write, since opening it for writing would follow
        // it and truncate the shipped file.
        writeFile(m_user + "/Saints.txt", "modifié");
        QCOMPARE(readFile(m_shared + "/Saints.txt"), QByteArray("livré"));
    }

    // The shipped files belong to root: the user's database must be the
    // user's to write, whatever the shipped one allows.
    void seeded_database_is_the_users_to_write()
    {
        // Root ignores permission bits, so the open below would succeed whatever seeding did and
        // prove nothing.
        QVERIFY2(!tess::test::runningAsRoot(), tess::test::RootMessage);
        // The shipped database becomes read-only for everyone; a copy that kept these bits would
        // refuse the ReadWrite open.
        QVERIFY(QFile::setPermissions(m_shared + "/Dep.db", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(tess::seedUserFolder(m_shared, m_user).ok());
        QFile copy(m_user + "/Dep.db");
        QVERIFY2(copy.open(QIODevice::ReadWrite), qPrintable(copy.errorString()));
        QCOMPARE(copy.write("BASE"), qint64(4));
        copy.close();
        QCOMPARE(readFile(m_shared + "/Dep.db"), QByteArray("base"));
    }

    void a_link_to_the_shipped_database_becomes_a_copy_data()
    {
        QTest::addColumn<bool>("toTheShippedOne");
        QTest::newRow("lien vers la base livrée (ancienne installation) : remplacé") << true;
        QTest::newRow("lien vers une autre base, celle de l'utilisateur : gardé") << false;
    }

    void a_link_to_the_shipped_database_becomes_a_copy()
    {
        QFETCH(bool, toTheShippedOne);
        const QString elsewhere = m_root->filePath("partage/Dep.db");
        writeFile(elsewhere, "ma base partagée");
        QVERIFY(QDir().mkpath(m_user));
        // The two rows differ only in the target of the link, so seeding has to look at where it
        // points, not just at the fact that it is a link.
        QVERIFY(QFile::link(toTheShippedOne ? m_shared + "/Dep.db" : elsewhere, m_user + "/Dep.db"));

        const tess::UserFolderSeeding seeding = tess::seedUserFolder(m_shared, m_user);
        QVERIFY2(seeding.ok(), qPrintable(seeding.errorMessage));
        QCOMPARE(seeding.added.contains("Dep.db"), toTheShippedOne);
        QCOMPARE(QFileInfo(m_user + "/Dep.db").isSymLink(), !toTheShippedOne);
        QCOMPARE(readFile(m_user + "/Dep.db"), toTheShippedOne ? QByteArray("base") : QByteArray("ma base partagée"));
        // Neither target may change in either row: the link itself is replaced, and nothing is
        // written through it.
        QCOMPARE(readFile(m_shared + "/Dep.db"), QByteArray("base"));
        QCOMPARE(readFile(elsewhere), QByteArray("ma base partagée"));
        // Done once: the next start finds the copy and keeps it.
        QVERIFY(tess::seedUserFolder(m_shared, m_user).added.isEmpty());
    }

    void seeding_fails_in_french_when_the_folder_cannot_be_made()
    {
        // A regular file stands where a parent folder is needed, so the creation fails whatever
        // the user's rights, root included.
        writeFile(m_root->filePath("home/fichier"), "x");
        const tess::UserFolderSeeding seeding =
            tess::seedUserFolder(m_shared, m_root->filePath("home/fichier/Tessaline"));
        QVERIFY(!seeding.ok());
        QVERIFY2(seeding.errorMessage.contains("ne peut pas être créé"), qPrintable(seeding.errorMessage));
    }

    void installed_copy_uses_the_user_folder()
    {
        const tess::ProgramFolderChoice choice =
            tess::resolveProgramFolder({"Orvane"}, {}, m_programs, m_user);
        QVERIFY2(choice.ok(), qPrintable(choice.errorMessage));
        QCOMPARE(choice.folder, QDir::cleanPath(m_user));
        QCOMPARE(choice.sharedFolder, QDir::cleanPath(m_shared));
        QVERIFY(!choice.overridden);
        // Resolving the folder also seeds it: this page can be read only if the shipped help was
        // linked in.
        QCOMPARE(readFile(m_user + "/Aide_Orvane/index.html"), QByteArray("<html>sommaire</html>"));
    }

    void named_folder_wins_over_the_user_folder_data()
    {
        // The --dossier row leaves out its value because the data function runs before init()
        // makes the row's temporary folder; the test appends the path itself.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("fromEnvironment");
        QTest::newRow("--dossier") << QStringList{"Orvane", "--dossier"} << false;
        QTest::newRow("TESSALINE_DOSSIER") << QStringList{"Orvane"} << true;
    }

    void named_folder_wins_over_the_user_folder()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, fromEnvironment);
        const QString named = m_root->filePath("ancien_windows");
        QVERIFY(QDir().mkpath(named));
        if (!fromEnvironment)
            arguments << named;
        const tess::ProgramFolderChoice choice = tess::resolveProgramFolder(
            arguments, fromEnvironment ? named : QString(), m_programs, m_user);
        QVERIFY(choice.ok());
        QCOMPARE(choice.folder, QDir::cleanPath(named));
        QVERIFY(choice.sharedFolder.isEmpty());
        QVERIFY(!QFileInfo::exists(m_user));  // nothing made for nothing
    }

    // A writable program folder with no installed data folder beside it is used as it is, and the
    // user folder is not created.
    void build_tree_keeps_its_own_folder()
    {
        const QString build = m_root->filePath("build/bin");
        QVERIFY(QDir().mkpath(build));
        const tess::ProgramFolderChoice choice = tess::resolveProgramFolder({"Orvane"}, {}, build, m_user);
        QCOMPARE(choice.folder, QDir::cleanPath(build));
        QVERIFY(!QFileInfo::exists(m_user));
    }

    void read_only_folder_uses_the_user_folder()
    {
        const QString build = m_root->filePath("lecture_seule");
        QVERIFY(QDir().mkpath(build));
        QVERIFY2(!tess::test::runningAsRoot(), tess::test::RootMessage);
        // Read and search rights without write are what send the choice to the user folder. The
        // folder stays empty, so the temporary tree can still be deleted.
        QVERIFY(QFile::setPermissions(build, QFile::ReadOwner | QFile::ExeOwner));
        const tess::ProgramFolderChoice choice = tess::resolveProgramFolder({"Orvane"}, {}, build, m_user);
        QVERIFY(choice.ok());
        QCOMPARE(choice.folder, QDir::cleanPath(m_user));
        // This tree has no shared data folder to seed from, yet the user folder must still exist.
        QVERIFY(QFileInfo(m_user).isDir());
    }

private:
    std::unique_ptr<QTemporaryDir> m_root;
    // Set again by init() for each row; they point inside m_root and are valid only as long as it
    // is.
    QString m_programs, m_shared, m_user;
};

QTEST_GUILESS_MAIN(UserFolderTest)
#include "userfolder_test.moc"
