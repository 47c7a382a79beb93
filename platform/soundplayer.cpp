#include "platform/soundplayer.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace tess {

SoundPlayer::SoundPlayer()
    : m_hasOutput(!QMediaDevices::audioOutputs().isEmpty())
{
}

SoundPlayer::~SoundPlayer() = default;

QString SoundPlayer::resourcePath(SoundId sound)
{
    return QStringLiteral(":/sounds/%1.wav").arg(static_cast<int>(sound));
}

void SoundPlayer::play(SoundId sound)
{
    if (!m_hasOutput)
        return;
    const int id = static_cast<int>(sound);
    auto found = m_effects.find(id);
    if (found == m_effects.end()) {
        const QString path = resourcePath(sound);
        if (!QFile::exists(path))
            return;
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl(QStringLiteral("qrc") + path));
        found = m_effects.emplace(id, std::move(effect)).first;
    }
    // A sound still playing starts again from its beginning. A device that
    // fails later leaves QSoundEffect in its error state: still silent.
    found->second->stop();
    found->second->play();
}

}  // namespace tess
