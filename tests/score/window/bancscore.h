#pragma once
// The test bench of the risk-score window: a fresh program folder, the
// scripted platform and the window, plus the user's gestures.

#include "platform/scriptedplatform.h"
#include "score/window/frmscore.h"
#include "score/window/pageframingham.h"
#include "score/window/pageinsuffisance.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QRadioButton>
#include <QScopeGuard>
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

// The desktop's font at `points` (0 keeps it) until the guard ends.
[[nodiscard]] inline auto policeDuBureau(qreal points)
{
    const QFont bureau = QApplication::font();
    if (points > 0) {
        QFont police = bureau;
        police.setPointSizeF(points);
        QApplication::setFont(police);
    }
    return qScopeGuard([bureau] { QApplication::setFont(bureau); });
}

// The practitioner picks item `index` of a list.
inline void choisis(QComboBox* liste, int index)
{
    liste->setCurrentIndex(index);
    emit liste->activated(index);
}

// A man of the third age band, total cholesterol and smoking first
// choices, HDL second, treated blood pressure first.
inline void remplisFramingham(PageFramingham& p)
{
    p.OptS.options[0]->click();
    choisis(p.CboAge, 2);
    choisis(p.CboCT, 0);
    choisis(p.CboHDL, 1);
    choisis(p.CboT, 0);
    p.OptPA.options[0]->click();
    choisis(p.CboPA, 0);
}

// A woman of the tenth age band, a complete heart-failure case.
inline void remplisFemme(PageInsuffisance& p)
{
    p.OptHF.options[1]->click();
    choisis(p.CboAgeIC, 9);
    choisis(p.CboBMI, 3);
    choisis(p.CboPAS, 2);
    choisis(p.CboFC, 3);
    choisis(p.CboHVG, 0);
    choisis(p.CboD, 0);
    choisis(p.CboV, 0);
    choisis(p.CboMC, 0);
}

inline QStringList items(const QComboBox* liste)
{
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i) textes << liste->itemText(i);
    return textes;
}

}  // namespace tess::score::test
