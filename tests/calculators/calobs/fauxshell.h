#pragma once
// The main window as a calculator sees it, for the window tests: settings
// set by the test, a main-window state, and a count of "show it again".

#include "platform/platform.h"
#include "services/window/shellservices.h"

namespace tess::calobs::test {

class FauxShell : public ShellServices {
public:
    explicit FauxShell(Platform& platform) : m_platform(platform) {}

    const ShellSettings& settings() const override { return reglages; }
    bool isMainWindowNormal() const override { return principaleNormale; }
    void showMainWindow() override { ++principaleMontree; }
    ScalingFactors& scalingFactors() override { return facteurs; }
    Platform& platform() override { return m_platform; }

    ShellSettings reglages;
    bool principaleNormale = true;
    int principaleMontree = 0;
    ScalingFactors facteurs;

private:
    Platform& m_platform;
};

}  // namespace tess::calobs::test
