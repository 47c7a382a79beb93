#pragma once
// Plays the four compiled-in sounds (resources :/sounds/<id>.wav) through
// libTessalineSon.so, the module that holds the Qt Multimedia side
// (platform/sound/soundmodule.h). The module, and with it Qt Multimedia and
// the audio back end, is loaded at the first sound only: never at start-up.
// Without the module, with a module that does not fit, or without a sound
// device, the sounds are silent and nothing is reported.

#include <QString>

#include "platform/platform.h"

namespace tess {

class SoundPlayer {
public:
    // `modulePath`: the module's file; defaultModulePath() for the programs.
    explicit SoundPlayer(QString modulePath);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(SoundId sound);

    // After the first sound: whether the module was loaded, and whether it
    // found a sound output. Both false before the first sound.
    bool moduleLoaded() const { return m_state == State::Ready || m_state == State::NoOutput; }
    bool hasOutput() const { return m_state == State::Ready; }

    // The resource holding a sound ("qrc:/sounds/16.wav" form without the
    // scheme), whether or not it exists.
    static QString resourcePath(SoundId sound);

    // libTessalineSon.so in the folder of the running executable.
    static QString defaultModulePath();

private:
    enum class State { NotLoaded, Ready, NoOutput, Unavailable };
    void load();

    QString m_modulePath;
    State m_state = State::NotLoaded;
    void* m_player = nullptr;
    void (*m_play)(void*, int, const char*) = nullptr;
    void (*m_close)(void*) = nullptr;
};

}  // namespace tess
