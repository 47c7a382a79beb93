/*
 * Checks that FichierExiste says yes to a file, even an empty one, and no to a folder, an absent
 * name, an empty path or a path with a NUL in it. The files are made once, in a temporary folder,
 * before the tests run.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "services/window/fichierexiste.h"

class FichierExisteTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile cfg(m_dir.filePath("ORV.cfg"));
        QVERIFY(cfg.open(QIODevice::WriteOnly));
        cfg.write("#TRUE#\r\n");
        QFile empty(m_dir.filePath("Calc.ini"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        QDir(m_dir.path()).mkdir("Raccourcis_prg");
    }

    void exists_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("fichier présent") << "ORV.cfg" << true;
        QTest::newRow("fichier vide") << "Calc.ini" << true;
        QTest::newRow("fichier absent") << "Moniteur.cfg" << false;
        QTest::newRow("dossier") << "Raccourcis_prg" << false;
        QTest::newRow("sous un fichier") << "ORV.cfg/x" << false;
        QTest::newRow("chemin vide") << "" << false;
    }

    void exists()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        // The empty name is passed as it is: filePath("") would give the temporary folder itself
        // and test another case.
        QCOMPARE(tess::FichierExiste(name.isEmpty() ? QString() : m_dir.filePath(name)), exists);
    }

    void nul_character_refused()
    {
        // Cut at the NUL, as a C string is, this path would name ORV.cfg, which exists.
        QVERIFY(!tess::FichierExiste(m_dir.filePath("ORV.cfg") + QChar(0) + "x"));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(FichierExisteTest)
#include "fichierexiste_test.moc"
