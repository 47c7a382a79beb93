#pragma once
// A fresh program folder per test, its files written and read as bytes.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFolder {
public:
    QString path() const { return m_dir.path(); }
    // Joined by hand: QTemporaryDir::filePath refuses a name beginning with
    // ":", which Qt takes for a resource path.
    QString file(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(file(name)).absolutePath());
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    bool exists(const QString& name) const { return QFile::exists(file(name)); }

    // A program file the platform may start.
    void writeExecutable(const QString& name) const
    {
        write(name, "#!/bin/sh\n");
        QFile::setPermissions(file(name), QFile::permissions(file(name)) | QFileDevice::ExeOwner);
    }

private:
    QTemporaryDir m_dir;
};

// ORV.cfg with the defaults, and with some fields changed.
inline QByteArray orvCfg(const char* tooltips = "#TRUE#", const char* tray = "#FALSE#",
                         const char* start = "#FALSE#", const char* sound = "#FALSE#",
                         const char* gradient = "#FALSE#", const char* notes = "#FALSE#",
                         const char* perso = "#FALSE#", const char* file = "\"\"",
                         const char* page = "\"0\"", const char* dropDown = "#FALSE#")
{
    return QByteArray(tooltips) + ',' + tray + ',' + start + ',' + sound + ',' + gradient + ',' + notes +
           ',' + perso + ',' + file + ',' + page + ',' + dropDown + "\r\n";
}
