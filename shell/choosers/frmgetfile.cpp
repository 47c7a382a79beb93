/*
 * Asks the platform for a file and splits the answer into the name and folder it remembers and the
 * full path it returns.
 */
#include "shell/choosers/frmgetfile.h"

#include "platform/platform.h"

#include <QFileInfo>

namespace tess {

FrmGetFile::FrmGetFile(Platform& platform, QString startFolder)
    : m_platform(platform), m_folder(std::move(startFolder))
{
}

QString FrmGetFile::choose(const QStringList& types)
{
    // Cleared before asking, so a cancel leaves no name, while m_folder keeps its value.
    m_fileName.clear();
    const auto chosen = m_platform.openFileName(QString::fromUtf8(Caption), types, 0, m_folder);
    if (!chosen || chosen->isEmpty())
        return {};
    const QFileInfo info(*chosen);
    m_fileName = info.fileName();
    m_folder = info.absolutePath();
    return info.absoluteFilePath();
}

}  // namespace tess
