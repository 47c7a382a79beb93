#include <QFile>
#include <QTest>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

#include "platform/soundplayer.h"

using tess::SoundId;

namespace {

struct WaveInfo {
    bool riff = false;
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    QByteArray samples;
};

WaveInfo readWave(const QByteArray& bytes)
{
    WaveInfo info;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return info;
    info.riff = qFromLittleEndian<quint32>(bytes.constData() + 4) + 8 == quint32(bytes.size());
    int at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char* body = bytes.constData() + at + 8;
        if (id == "fmt " && size >= 16) {
            info.format = qFromLittleEndian<quint16>(body);
            info.channels = qFromLittleEndian<quint16>(body + 2);
            info.rate = int(qFromLittleEndian<quint32>(body + 4));
            info.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            info.samples = bytes.mid(at + 8, int(size));
        }
        at += 8 + int(size) + int(size % 2);
    }
    return info;
}

}  // namespace

class SoundsTest : public QObject {
    Q_OBJECT
private slots:
    void compiled_in_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("seconds");
        QTest::newRow("16 clic de la barre d'outils") << 16 << 11025 << 0.50;
        QTest::newRow("17 au revoir") << 17 << 22050 << 0.57;
        QTest::newRow("18 résultat") << 18 << 11025 << 0.44;
        QTest::newRow("19 tic du chronomètre") << 19 << 11127 << 0.15;
    }

    void compiled_in()
    {
        QFETCH(int, id);
        QFETCH(int, rate);
        QFETCH(double, seconds);
        QFile file(tess::SoundPlayer::resourcePath(SoundId(id)));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const WaveInfo wave = readWave(file.readAll());
        QVERIFY(wave.riff);
        QCOMPARE(wave.format, 1);  // PCM
        QCOMPARE(wave.channels, 1);
        QCOMPARE(wave.bits, 8);
        QCOMPARE(wave.rate, rate);
        QCOMPARE(qRound(wave.samples.size() * 100.0 / rate), qRound(seconds * 100));

        // Audible but not clipped, and no click at either end: 8-bit PCM
        // is unsigned, silence is 128.
        int peak = 0;
        for (const char c : wave.samples)
            peak = qMax(peak, qAbs(int(quint8(c)) - 128));
        QVERIFY2(peak >= 30 && peak < 127, qPrintable(QString::number(peak)));
        QVERIFY(qAbs(int(quint8(wave.samples.front())) - 128) <= 2);
        QVERIFY(qAbs(int(quint8(wave.samples.back())) - 128) <= 2);
    }

    // Qt Multimedia reads each file as it is (8-bit PCM at an odd rate
    // included); this needs no sound device.
    void decoded_by_qt_multimedia_data()
    {
        QTest::addColumn<int>("id");
        for (int id = 16; id <= 19; ++id)
            QTest::newRow(qPrintable(QString("son %1").arg(id))) << id;
    }

    void decoded_by_qt_multimedia()
    {
        QFETCH(int, id);
        QSoundEffect effect;
        effect.setSource(QUrl("qrc" + tess::SoundPlayer::resourcePath(SoundId(id))));
        QTRY_VERIFY_WITH_TIMEOUT(effect.status() != QSoundEffect::Loading &&
                                     effect.status() != QSoundEffect::Null, 5000);
        QCOMPARE(effect.status(), QSoundEffect::Ready);
    }

    void playing_never_fails()
    {
        // With or without a sound device (none on a test machine), playing
        // returns at once and nothing is reported; the module is loaded by
        // the first sound, not before.
        tess::SoundPlayer player(QStringLiteral(TESS_SOUND_MODULE));
        QVERIFY(!player.moduleLoaded());
        player.play(SoundId(16));
        QVERIFY(player.moduleLoaded());
        const bool output = player.hasOutput();
        for (int id = 17; id <= 19; ++id)
            player.play(SoundId(id));
        player.play(SoundId(42));  // no such sound: silence, and the player carries on
        QVERIFY(player.moduleLoaded());
        QCOMPARE(player.hasOutput(), output);

        // A module that is missing leaves every sound silent, without a word.
        tess::SoundPlayer silent(QStringLiteral("/nonexistent/libTessalineSon.so"));
        silent.play(SoundId(16));
        QVERIFY(!silent.moduleLoaded());
        QVERIFY(!silent.hasOutput());
    }
};

QTEST_MAIN(SoundsTest)
#include "sounds_test.moc"
