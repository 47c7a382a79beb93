/*
 * Refuses empty paths and those holding a null character, then accepts regular files, links to
 * them included.
 */
#include "services/window/fichierexiste.h"

#include <QFileInfo>
#include <QString>

namespace tess {

bool FichierExiste(const QString& path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

}  // namespace tess
