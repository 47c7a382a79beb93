/*
 * Loads the sound module on the first play() and hands it a resource path for each sound. The
 * state leaves NotLoaded once, so a failed load is not tried again.
 */
#include "platform/soundplayer.h"

#include <QCoreApplication>
#include <QFile>

#include "platform/programmodule.h"
#include "platform/sound/soundmodule.h"

namespace tess {

SoundPlayer::SoundPlayer(QString modulePath) : m_modulePath(std::move(modulePath)) {}

SoundPlayer::~SoundPlayer()
{
    // The module itself stays loaded until the process ends: unloading
    // Qt Multimedia and the audio libraries under their own threads is not
    // safe.
    if (m_close)
        m_close(m_player);
}

QString SoundPlayer::resourcePath(SoundId sound)
{
    return QStringLiteral(":/sounds/%1.wav").arg(static_cast<int>(sound));
}

QString SoundPlayer::defaultModulePath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') +
           QLatin1String(soundmodule::kFileName);
}

void SoundPlayer::load()
{
    // Set first, so that the early return below leaves the player silent for good.
    m_state = State::Unavailable;
    const auto open = moduleFunction<soundmodule::OpenFunction>(m_modulePath, soundmodule::kOpenSymbol);
    const auto play = moduleFunction<soundmodule::PlayFunction>(m_modulePath, soundmodule::kPlaySymbol);
    const auto close = moduleFunction<soundmodule::CloseFunction>(m_modulePath, soundmodule::kCloseSymbol);
    // All three functions are needed before a player is opened.
    if (!open || !play || !close)
        return;
    m_player = open(soundmodule::kVersion);
    if (!m_player) {
        m_state = State::NoOutput;
        return;
    }
    // Stored only once a player exists, so the destructor closes nothing unless the state reached
    // Ready.
    m_play = play;
    m_close = close;
    m_state = State::Ready;
}

void SoundPlayer::play(SoundId sound)
{
    if (m_state == State::NotLoaded)
        load();
    if (m_state != State::Ready)
        return;
    const QString path = resourcePath(sound);
    if (!QFile::exists(path))
        return;
    // The temporary UTF-8 bytes live until this call returns.
    m_play(m_player, static_cast<int>(sound), path.toUtf8().constData());
}

}  // namespace tess
