// The sound module (libTessalineSon.so) is loaded at the first sound only,
// and brings Qt Multimedia with it; a missing or unfit module is silence.
// This executable does not link Qt Multimedia, so the memory map of the
// process shows exactly what the sounds loaded.

#include <QFile>
#include <QLibrary>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qtplatform.h"
#include "platform/sound/soundmodule.h"
#include "platform/soundplayer.h"

using tess::SoundId;
using tess::SoundPlayer;

namespace {

// Whether a file whose name starts with `name` is mapped into this process.
bool mapped(const QString& name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QRegularExpression pattern(QStringLiteral("/%1[^/]*$").arg(QRegularExpression::escape(name)),
                                     QRegularExpression::MultilineOption);
    return pattern.match(QString::fromLocal8Bit(maps.readAll())).hasMatch();
}

const QString kModule = QStringLiteral("libTessalineSon");
const QString kMultimedia = QStringLiteral("libQt6Multimedia");

}  // namespace

class SoundModuleTest : public QObject {
    Q_OBJECT
private slots:
    // In declaration order: everything before first_sound_loads_the_module
    // runs with neither library loaded.

    void nothing_loaded_before_the_first_sound()
    {
        QTemporaryDir folder;
        tess::QtPlatform platform(folder.path(), QStringLiteral("Tessaline"));
        SoundPlayer player(QStringLiteral(TESS_SOUND_MODULE));
        QVERIFY(!player.moduleLoaded());
        QVERIFY(!mapped(kModule));
        QVERIFY(!mapped(kMultimedia));
    }

    void unfit_module_is_silence_data()
    {
        QTest::addColumn<QString>("module");
        QTest::newRow("no path") << QString();
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/libTessalineSon.so");
        QTest::newRow("not a library") << QStringLiteral("TEXT");
        QTest::newRow("library without the entry points") << QStringLiteral(TESS_SOUND_EMPTY_MODULE);
    }

    void unfit_module_is_silence()
    {
        QFETCH(QString, module);
        QTemporaryDir folder;
        if (module == QLatin1String("TEXT")) {
            module = folder.filePath(QStringLiteral("libTessalineSon.so"));
            QFile text(module);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("ceci n'est pas une bibliothèque\n");
        }
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        SoundPlayer player(module);
        for (int id = 16; id <= 19; ++id)
            player.play(SoundId(id));
        QVERIFY(!player.moduleLoaded());
        QVERIFY(!player.hasOutput());
        QVERIFY(!mapped(kModule));
        QVERIFY(!mapped(kMultimedia));
    }

    void first_sound_loads_the_module()
    {
        SoundPlayer player(QStringLiteral(TESS_SOUND_MODULE));
        QVERIFY(!mapped(kModule));
        player.play(SoundId::Tick);
        QVERIFY(player.moduleLoaded());
        QVERIFY(mapped(kModule));
        QVERIFY(mapped(kMultimedia));
        // With or without a sound device, the next sounds and a sound that
        // does not exist return at once.
        player.play(SoundId::Click);
        player.play(SoundId::Tick);
        player.play(SoundId(42));
    }

    void module_refuses_another_version()
    {
        QLibrary module(QStringLiteral(TESS_SOUND_MODULE));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        const auto open = reinterpret_cast<tess::soundmodule::OpenFunction>(
            module.resolve(tess::soundmodule::kOpenSymbol));
        const auto close = reinterpret_cast<tess::soundmodule::CloseFunction>(
            module.resolve(tess::soundmodule::kCloseSymbol));
        QVERIFY(open && close);
        QCOMPARE(open(tess::soundmodule::kVersion + 1), nullptr);
        QCOMPARE(open(tess::soundmodule::kVersion - 1), nullptr);
        close(nullptr);
    }
};

QTEST_MAIN(SoundModuleTest)
#include "soundmodule_test.moc"
