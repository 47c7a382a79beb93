#pragma once
// Orvane's start: the display check, the application, its French texts and
// style, the program folder, the user's copy of the reference database, the
// main window and its sticky notes, then the event loop. The program's main
// is this call; the start-up benchmark makes the same one, watching the
// main window before it shows.

#include <functional>

class QWidget;

namespace tess {

int runOrvane(int argc, char* argv[], const std::function<void(QWidget&)>& beforeShow = {});

}  // namespace tess
