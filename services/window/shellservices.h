#pragma once
// What a calculator or a desk window needs of the main window, without
// including it: the settings, the main window's state, a way to show it
// again, the scaling factors shared by the windows, and the platform.
// The main window implements it; window tests use a small fake.

#include "services/window/scalingfactors.h"
#include "services/settings/shellsettings.h"

namespace tess {

class Platform;

class ShellServices {
public:
    virtual ~ShellServices() = default;

    virtual const ShellSettings& settings() const = 0;
    // True when the main window is in its normal state (shown, or hidden
    // only while a toolbar calculator is open), false when it is minimised
    // or in the tray. A closing calculator shows it again only then.
    virtual bool isMainWindowNormal() const = 0;
    virtual void showMainWindow() = 0;
    // The factors of the last window scaled by AdapteTaille (1 and 1 until
    // then); a window scaling itself writes them.
    virtual ScalingFactors& scalingFactors() = 0;
    virtual Platform& platform() = 0;
};

}  // namespace tess
