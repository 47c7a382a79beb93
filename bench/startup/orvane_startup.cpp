// Orvane's start-up exactly as the program makes it, with the probe watching
// the main window.

#include "shell/window/orvane.h"
#include "startupprobe.h"

#include <QWidget>

#include <memory>

int main(int argc, char* argv[])
{
    std::unique_ptr<StartupProbe> probe;
    const int idle = idleSecondsFromArguments(argc, argv);
    return tess::runOrvane(argc, argv, [&](QWidget& window) {
        probe = std::make_unique<StartupProbe>(window, idle);
    });
}
