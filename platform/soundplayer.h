#pragma once
// Plays the four compiled-in sounds (resources :/sounds/<id>.wav) with
// Qt Multimedia. Created at the first sound only: the audio back end is
// not loaded at start-up. Without a sound device the sounds are silent.

#include <map>
#include <memory>

#include <QString>

#include "platform/platform.h"

class QSoundEffect;

namespace tess {

class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(SoundId sound);
    bool hasOutput() const { return m_hasOutput; }

    // The resource holding a sound ("qrc:/sounds/16.wav" form without the
    // scheme), whether or not it exists.
    static QString resourcePath(SoundId sound);

private:
    bool m_hasOutput = false;
    std::map<int, std::unique_ptr<QSoundEffect>> m_effects;
};

}  // namespace tess
