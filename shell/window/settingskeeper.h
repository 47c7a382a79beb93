#pragma once
// Saves the settings files for the main window and tells the user, once per
// run, when the program folder refuses them: the program then carries on
// with its settings in memory.

#include "services/settings/settingsstore.h"

namespace tess {

class Platform;

class SettingsKeeper {
public:
    SettingsKeeper(settings::SettingsStore store, Platform& platform);

    const settings::SettingsStore& store() const { return m_store; }

    // Each returns true when the file was written.
    bool saveShellSettings(const ShellSettings& settings);
    bool saveReducedSize(std::uint8_t reducedSize);
    bool savePractitioner(const settings::PractitionerIdentity& identity);

    bool failureReported() const { return m_failureReported; }

    // Tells the user, at load, of the settings files that exist but could
    // not be read: their defaults are used, and they are not replaced.
    void reportUnreadableFiles();

private:
    bool check(const files::WriteResult& result, const char* fileName);

    settings::SettingsStore m_store;
    Platform& m_platform;
    bool m_failureReported = false;
};

}  // namespace tess
