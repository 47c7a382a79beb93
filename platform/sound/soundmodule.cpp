// libTessalineSon.so: the Qt Multimedia side of the sounds (see
// soundmodule.h). Loaded by the platform layer at the first sound.

#include "platform/sound/soundmodule.h"

#include <map>
#include <memory>

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

namespace {

class Player {
public:
    void play(int sound, const QString& resource)
    {
        auto found = m_effects.find(sound);
        if (found == m_effects.end()) {
            if (!QFile::exists(resource))
                return;
            auto effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl(QStringLiteral("qrc") + resource));
            found = m_effects.emplace(sound, std::move(effect)).first;
        }
        // A sound still playing starts again from its beginning. A device
        // that fails later leaves QSoundEffect in its error state: still
        // silent.
        found->second->stop();
        found->second->play();
    }

private:
    std::map<int, std::unique_ptr<QSoundEffect>> m_effects;
};

}  // namespace

#define TESS_SOUND_EXPORT extern "C" __attribute__((visibility("default")))

TESS_SOUND_EXPORT void* tessaline_son_ouvrir(int version) noexcept
{
    if (version != tess::soundmodule::kVersion)
        return nullptr;
    try {
        if (QMediaDevices::audioOutputs().isEmpty())
            return nullptr;
        return new Player;
    } catch (...) {
        return nullptr;
    }
}

TESS_SOUND_EXPORT void tessaline_son_jouer(void* player, int sound, const char* resource) noexcept
{
    if (!player || !resource)
        return;
    try {
        static_cast<Player*>(player)->play(sound, QString::fromUtf8(resource));
    } catch (...) {
    }
}

TESS_SOUND_EXPORT void tessaline_son_fermer(void* player) noexcept
{
    delete static_cast<Player*>(player);
}

// The definitions above must match the types the platform layer calls them by.
[[maybe_unused]] static constexpr tess::soundmodule::OpenFunction kCheckOpen = &tessaline_son_ouvrir;
[[maybe_unused]] static constexpr tess::soundmodule::PlayFunction kCheckPlay = &tessaline_son_jouer;
[[maybe_unused]] static constexpr tess::soundmodule::CloseFunction kCheckClose = &tessaline_son_fermer;
