/*
 * Emits fini either at once, when the clipboard has no text or another program owns it, or later,
 * when the time limit runs out or a clipboard change shows that ownership is lost.
 */
#include "score/window/gardepressepapiers.h"

#include <QClipboard>

namespace tess::score {

GardePressePapiers::GardePressePapiers(QClipboard* pressePapiers, std::chrono::milliseconds limite,
                                       std::function<bool()> possede, QObject* parent)
    : QObject(parent), m_pressePapiers(pressePapiers), m_possede(std::move(possede))
{
    if (!m_possede) m_possede = [pressePapiers] { return pressePapiers->ownsClipboard(); };
    m_limite.setSingleShot(true);
    m_limite.setInterval(limite);
    connect(&m_limite, &QTimer::timeout, this, &GardePressePapiers::fini);
    connect(m_pressePapiers, &QClipboard::changed, this, &GardePressePapiers::pressePapiersChange);
}

void GardePressePapiers::derniereFenetreFermee()
{
    if (m_pressePapiers->text().isEmpty() || !m_possede()) {
        emit fini();
        return;
    }
    m_enGarde = true;
    m_limite.start();
}

void GardePressePapiers::pressePapiersChange()
{
    // Changes made before the last window closes, or while this program still owns the clipboard,
    // do not end the wait.
    if (m_enGarde && !m_possede()) {
        m_limite.stop();
        emit fini();
    }
}

}  // namespace tess::score
