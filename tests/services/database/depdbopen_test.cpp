// A window opens Dep.db through the program's module: the build's module
// reads the database the build's tool wrote; without the module every call
// answers ModuleMissing and the message names the module.

#include "platform/scriptedplatform.h"
#include "services/database/depdbbuild.h"
#include "services/database/depdbmodule.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tess;

// Checks that depdb::open gives a usable object both when the module loads and when it cannot be
// found. Each test starts from the same Dep.db, written by init straight through buildDatabase,
// and reaches it only through the platform and the opened object.
class DepDbOpenTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test on the same path, so the second run upgrades the existing file. The
    // first test deletes the row it adds, which leaves one Biologie row.
    void init()
    {
        QVERIFY(m_folder.isValid());
        m_path = m_folder.filePath(QStringLiteral("Dep.db"));
        depdb::BiologieRow row;
        row.Item = QStringLiteral("Créatinine");
        row.ConvASSI = 8.84;
        row.ConvSIAS = 0.113;
        row.AS = QStringLiteral("mg/l");
        row.SI = QStringLiteral("µmol/l");
        const std::vector<depdb::PeakFlowRow> dep{{QStringLiteral("H30"), QStringLiteral("170"), 600}};
        QVERIFY(depdb::buildDatabase(m_path, dep, {row}).ok);
    }

    void throughTheBuildsModule()
    {
        ScriptedPlatform platform;
        const auto base = depdb::open(platform, m_path);
        QCOMPARE(base->path(), m_path);
        QCOMPARE(base->lookupDep(QStringLiteral("H30"), QStringLiteral("170")), std::optional<QString>("600"));
        QCOMPARE(base->lastStatus(), depdb::Status::Ok);
        const auto found = base->findBiologie(QStringLiteral("Créatinine"));
        QVERIFY(found);
        QCOMPARE(found->row.SI, QStringLiteral("µmol/l"));
        // A copy of the row found, changed only in its name, so the addition depends on no other
        // value.
        depdb::BiologieRow added = found->row;
        added.Item = QStringLiteral("Urée");
        const auto key = base->addBiologie(added);
        QVERIFY(key);
        QCOMPARE(int(base->biologie().size()), 2);
        QVERIFY(base->deleteBiologie(*key));
        QCOMPARE(int(base->biologie().size()), 1);
    }

    void withoutTheModule()
    {
        ScriptedPlatform platform;
        // This folder is never created. Dep.db itself exists, so the failure can only come from
        // the module.
        platform.setModuleFolder(m_folder.filePath(QStringLiteral("absent")));
        const auto base = depdb::open(platform, m_path);
        QCOMPARE(base->path(), m_path);
        QVERIFY(!base->lookupDep(QStringLiteral("H30"), QStringLiteral("170")));
        QVERIFY(base->biologie().empty());
        // Even without the module the object can be called: each call returns its empty or false
        // answer, and the status and message below give the reason.
        QVERIFY(!base->addBiologie({}));
        QVERIFY(!base->deleteBiologie(1));
        QCOMPARE(base->lastStatus(), depdb::Status::ModuleMissing);
        QVERIFY(base->lastMessage().contains(QLatin1String(depdb::kModuleFileName)));
        QVERIFY(base->lastMessage().contains(m_path));
    }

private:
    QTemporaryDir m_folder;
    QString m_path;
};

QTEST_MAIN(DepDbOpenTest)
#include "depdbopen_test.moc"
