#pragma once
// Start-up without a display. Qt aborts with an English message (status
// 134) when its platform plugin finds no display; both programs instead
// print a French message and end with status 1. Call startWithDisplayCheck
// first thing in main, before the QApplication exists, and
// endDisplayCheck once it does.

#include <functional>
#include <string>

namespace tess {

// True when the environment names no display for the platform plugin Qt
// will choose: -platform on the command line, else QT_QPA_PLATFORM, else
// the desktop's (X11 or Wayland). Plugins that need no display (offscreen,
// minimal, vnc, linuxfb, eglfs...) never miss one. `environment` gives a
// variable's value, empty when unset.
bool displayIsMissing(int argc, char** argv,
                      const std::function<std::string(const char*)>& environment);

// The French message, for `program` ("Orvane", "score").
std::string noDisplayMessage(const std::string& program);

// Prints the message and returns false when no display is named. Otherwise
// returns true and, until endDisplayCheck, turns Qt's fatal "no display"
// (a display named but not reachable) into the same message and status 1;
// Qt's own platform warnings of that moment are held back and given out
// only if the start succeeds.
bool startWithDisplayCheck(int argc, char** argv, const char* program);
void endDisplayCheck();

}  // namespace tess
