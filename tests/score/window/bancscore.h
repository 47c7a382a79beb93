#pragma once
// The test bench of the risk-score window: a fresh program folder, the
// scripted platform and the window, plus the user's gestures.

#include "platform/scriptedplatform.h"
#include "score/window/frmscore.h"

#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <memory>

namespace tess::score::test {

struct BancScore {
    QTemporaryDir dossier;
    ScriptedPlatform platform;
    std::unique_ptr<FrmScore> fenetre;

    BancScore() { platform.setProgramFolder(dossier.path()); }

    // Writes a file of the program folder, byte for byte.
    void ecris(const QString& nom, const QByteArray& octets) const
    {
        QFile fichier(dossier.filePath(nom));
        if (fichier.open(QIODevice::WriteOnly)) fichier.write(octets);
    }
    QByteArray lis(const QString& nom) const
    {
        QFile fichier(dossier.filePath(nom));
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }
    bool existe(const QString& nom) const { return QFile::exists(dossier.filePath(nom)); }

    FrmScore& ouvre()
    {
        fenetre = std::make_unique<FrmScore>(platform);
        fenetre->show();
        return *fenetre;
    }
};

// The practitioner picks item `index` of a list.
inline void choisis(QComboBox* liste, int index)
{
    liste->setCurrentIndex(index);
    emit liste->activated(index);
}

inline QStringList items(const QComboBox* liste)
{
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i) textes << liste->itemText(i);
    return textes;
}

}  // namespace tess::score::test
