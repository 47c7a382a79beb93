#pragma once
// The settings record of the main program, held by the main window for the
// whole run and read by every other window. Texts are UTF-8 in memory; the
// files of the program folder hold them in Windows-1252 (see settingsstore.h).

#include <cstdint>
#include <string>

namespace tess {

// Flags keep the values the settings files have always used in memory:
// -1 for on, 0 for off. Test them with isOn(), never against 1.
using SettingFlag = short;
inline constexpr SettingFlag FlagOn = -1;
inline constexpr SettingFlag FlagOff = 0;
constexpr bool isOn(SettingFlag flag) { return flag != FlagOff; }
constexpr SettingFlag toFlag(bool on) { return on ? FlagOn : FlagOff; }

struct ShellSettings {
    // The ten fields of ORV.cfg, in the order of the file.
    SettingFlag TooltipsOn = FlagOn;
    SettingFlag TrayAtLaunch = FlagOff;
    SettingFlag StartWithWindows = FlagOff;
    SettingFlag SoundOn = FlagOff;
    SettingFlag GradientBackground = FlagOff;
    SettingFlag NotesActive = FlagOff;
    SettingFlag PersonalPageOn = FlagOff;
    std::string PersonalHelpFile;           // full path, empty when none
    std::string PersonalHelpPage = "0";     // topic number as text, "0" = contents
    SettingFlag PrintMenuDropDown = FlagOff;  // off: "&Boite de dialogue"

    // From Moniteur.cfg: 1 keeps the design size, 0 scales the windows to the
    // screen, any other value leaves them unscaled with the menu unchecked.
    std::uint8_t ReducedSize = 1;

    // From Praticien.cfg; shown as "Docteur " + name, the commune below.
    std::string PractitionerName;
    std::string PractitionerCommune;
};

}  // namespace tess
