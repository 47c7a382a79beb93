// Orvane's start-up exactly as the program makes it, with the probe watching
// the main window.

#include "shell/window/orvane.h"
#include "startupprobe.h"

#include <QWidget>

int main(int argc, char* argv[])
{
    const int idle = idleSecondsFromArguments(argc, argv);
    // The probe belongs to the window, which deletes it.
    return tess::runOrvane(argc, argv, [idle](QWidget& window) { new StartupProbe(window, idle); });
}
