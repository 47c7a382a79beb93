// The user's own copy of Dep.db in an installed copy's per-user folder:
// seeded as a copy, brought up to date from a newer shipped database at
// start through the program's module, the practitioner's rows kept; a copy
// that cannot be upgraded left byte for byte, with one French message.

#include "platform/scriptedplatform.h"
#include "platform/userfolder.h"
#include "services/database/depdatabase.h"
#include "services/database/depdbbuild.h"
#include "services/database/depdbusercopy.h"
#include "tests/common/normaluser.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace tess;
using depdb::BiologieRow;

namespace {

BiologieRow row(const QString& name, double asToSi, const QString& as = QStringLiteral("g/l"))
{
    // The values follow from the one factor: 4 gives 4, its inverse 0.25, the range 0 to 1, and
    // that range converted, 0 to 4. The factor must not be 0, because of the division.
    return {name, asToSi, 1 / asToSi, 0, 1, 0, asToSi, as, QStringLiteral("mmol/l")};
}

// A file that cannot be opened gives a marker text rather than an empty array, so it cannot pass
// for an empty file in a comparison.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<illisible>");
}

void execute(const QString& path, const QString& sql)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("essai"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY2(query.exec(sql), qPrintable(sql));
    }
    // A connection may be removed once no QSqlDatabase or QSqlQuery uses it, which the inner
    // braces ensure. Removing it frees the name for the next call.
    QSqlDatabase::removeDatabase(QStringLiteral("essai"));
}

}  // namespace

class DepDbUserCopyTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so a copy spoilt by one fault
    // is not carried into the next.
    void init()
    {
        m_root.reset(new QTemporaryDir);
        QVERIFY(m_root->isValid());
        m_shared = m_root->filePath(QStringLiteral("usr/share/tessaline"));
        m_user = m_root->filePath(QStringLiteral("home/.local/share/Tessaline"));
        QVERIFY(QDir().mkpath(m_shared));
        // Shipping comes before seeding, because the user's Dep.db is copied from what the shared
        // folder holds at that moment.
        ship({{QStringLiteral("H30"), QStringLiteral("170"), 600}},
             {row(QStringLiteral("Urée"), 16.65), row(QStringLiteral("Créatinine"), 8.84)});
        const UserFolderSeeding seeding = seedUserFolder(m_shared, m_user);
        QVERIFY2(seeding.ok(), qPrintable(seeding.errorMessage));
        m_platform = std::make_unique<ScriptedPlatform>();
        m_platform->setProgramFolder(m_user);
        m_copy = m_user + QStringLiteral("/Dep.db");
    }

    void aFreshCopyNeedsNoUpgradeAndNoModule()
    {
        // A link to the shipped file would also pass the byte comparison below, but the user's
        // changes would then go into the shared file.
        QVERIFY(!QFileInfo(m_copy).isSymLink());
        QCOMPARE(bytesOf(m_copy), bytesOf(shipped()));
        // Equal stamps: the module (Qt SQL) is not even looked for.
        m_platform->setModuleFolder(m_root->filePath(QStringLiteral("sans_module")));
        QCOMPARE(depdb::upgradeUserCopy(*m_platform, m_shared), depdb::CopyUpgrade::NotNeeded);
        QCOMPARE(depdb::upgradeUserCopy(*m_platform, QString()), depdb::CopyUpgrade::NotNeeded);
        QVERIFY(m_platform->messages().empty());
    }

    void aNewerShippedDatabaseIsMergedIntoTheCopy()
    {
        {
            depdb::DepDatabase copy(m_copy);
            QVERIFY(copy.addBiologie(row(QStringLiteral("Mon examen"), 3)));
            // Deleting the shipped Urée and adding another under the same name turns it into the
            // practitioner's own row, with its own unit and the factor 99.
            const auto uree = copy.findBiologie(QStringLiteral("Urée"));
            QVERIFY(uree && copy.deleteBiologie(uree->rowId));
            QVERIFY(copy.addBiologie(row(QStringLiteral("Urée"), 99, QStringLiteral("à moi"))));
        }
        // The new package moves the peak flow from 600 to 610, changes Urée and Créatinine and
        // adds Glucose, so the merge meets changed, conflicting and new rows at once.
        ship({{QStringLiteral("H30"), QStringLiteral("170"), 610}},
             {row(QStringLiteral("Urée"), 17), row(QStringLiteral("Créatinine"), 8.85),
              row(QStringLiteral("Glucose"), 5.55)});
        // With equal stamps the upgrade would answer NotNeeded and the checks below would say
        // nothing about merging.
        QVERIFY(depdb::databaseStamp(m_copy) != depdb::databaseStamp(shipped()));

        QCOMPARE(depdb::upgradeUserCopy(*m_platform, m_shared), depdb::CopyUpgrade::Done);
        QVERIFY(m_platform->messages().empty());
        depdb::DepDatabase copy(m_copy);
        QCOMPARE(copy.findBiologie(QStringLiteral("Mon examen"))->row, row(QStringLiteral("Mon examen"), 3));
        // The practitioner's Urée wins over the shipped factor 17, whereas the untouched
        // Créatinine moves from 8.84 to 8.85.
        QCOMPARE(copy.findBiologie(QStringLiteral("Urée"))->row.AS, QStringLiteral("à moi"));
        QCOMPARE(copy.findBiologie(QStringLiteral("Créatinine"))->row, row(QStringLiteral("Créatinine"), 8.85));
        QCOMPARE(copy.findBiologie(QStringLiteral("Glucose"))->row, row(QStringLiteral("Glucose"), 5.55));
        // Mon examen, Urée, Créatinine and Glucose: a fifth row would mean that the shipped Urée
        // was added beside the practitioner's.
        QCOMPARE(int(copy.biologie().size()), 4);
        QCOMPARE(copy.lookupDep(QStringLiteral("H30"), QStringLiteral("170")), std::optional<QString>("610"));
        // The copy takes the shipped stamp although its rows still differ from the shipped ones:
        // the stamp tells which package was merged, not that the contents are equal.
        QCOMPARE(depdb::databaseStamp(m_copy), depdb::databaseStamp(shipped()));
        // Up to date now: the next start has nothing to do.
        QCOMPARE(depdb::upgradeUserCopy(*m_platform, m_shared), depdb::CopyUpgrade::NotNeeded);
    }

    void aCopyThatCannotBeUpgradedStaysAsItIs_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("pas une base de données") << "pas une base";
        QTest::newRow("table Biologie d'une autre forme") << "autre forme";
        QTest::newRow("module absent") << "module absent";
        QTest::newRow("copie en lecture seule") << "lecture seule";
    }

    void aCopyThatCannotBeUpgradedStaysAsItIs()
    {
        QFETCH(QString, fault);
        if (fault == "pas une base") {
            QFile file(m_copy);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("Ceci n'est pas une base de données.\r\n").repeated(50));
        } else if (fault == "autre forme") {
            // The file remains a valid SQLite database, but its Biologie table has a Nom column
            // and no place for factors or units.
            execute(m_copy, QStringLiteral("DROP TABLE Biologie"));
            execute(m_copy, QStringLiteral("CREATE TABLE Biologie (Nom TEXT)"));
            execute(m_copy, QStringLiteral("PRAGMA user_version = 7"));
        } else if (fault == "module absent") {
            execute(m_copy, QStringLiteral("PRAGMA user_version = 7"));
            m_platform->setModuleFolder(m_root->filePath(QStringLiteral("sans_module")));
        } else {
            // Root can write to a read-only file, so the upgrade would not meet the fault this row
            // is about.
            QVERIFY2(!test::runningAsRoot(), test::RootMessage);
            execute(m_copy, QStringLiteral("PRAGMA user_version = 7"));
            QVERIFY(QFile::setPermissions(m_copy, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        ship({{QStringLiteral("H30"), QStringLiteral("170"), 610}}, {row(QStringLiteral("Glucose"), 5.55)});
        // Taken once the fault is in place, so the comparison is with the spoilt copy and not with
        // the seeded one.
        const QByteArray before = bytesOf(m_copy);

        QCOMPARE(depdb::upgradeUserCopy(*m_platform, m_shared), depdb::CopyUpgrade::Failed);
        QCOMPARE(bytesOf(m_copy), before);
        QCOMPARE(int(m_platform->messages().size()), 1);
        const QString message = m_platform->messages().front().prompt;
        QVERIFY2(message.contains(QStringLiteral("n'a pas pu être mise à jour")) && message.contains(m_copy),
                 qPrintable(message));
        QCOMPARE(m_platform->messages().front().icon, MessageIcon::Warning);
        // SQLite keeps a rollback journal beside the database while it writes; one left here would
        // point to a change begun and not finished.
        QVERIFY(QDir(m_user).entryList({QStringLiteral("*journal*")}, QDir::Files).isEmpty());
    }

private:
    QString shipped() const { return m_shared + QStringLiteral("/Dep.db"); }

    // A package's Dep.db: built fresh, then put in place of the old one.
    void ship(const std::vector<depdb::PeakFlowRow>& peakFlow, const std::vector<BiologieRow>& biologie)
    {
        // The database is built under another name and then moved. QFile::rename does not
        // overwrite, so the old Dep.db is removed first; on the call from init there is none yet,
        // and the result of remove is ignored.
        const QString fresh = m_root->filePath(QStringLiteral("paquet.db"));
        QFile::remove(fresh);
        QVERIFY(depdb::buildDatabase(fresh, peakFlow, biologie).ok);
        QFile::remove(shipped());
        QVERIFY(QFile::rename(fresh, shipped()));
    }

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<ScriptedPlatform> m_platform;
    QString m_shared, m_user, m_copy;
};

// The Q_OBJECT class is declared in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(DepDbUserCopyTest)
#include "depdbusercopy_test.moc"
