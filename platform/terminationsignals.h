#pragma once
// A polite end on SIGTERM, SIGHUP and SIGINT (the system shutting down
// without a session manager, the terminal closed, Ctrl+C, `kill`). By
// default these end the process at once and a note being typed is lost;
// caught here, they become an ordinary quit through the event loop, so
// that everything connected to aboutToQuit still runs.
//
// A signal handler may do next to nothing: it writes one byte to a pipe,
// and the event loop reads it and runs the action.

#include <functional>

class QObject;

namespace tess {

// Call first thing in main, before the application object exists: from
// then on the three signals are caught and remembered. False when the
// pipe or a handler could not be set up (the signals then keep their
// default effect).
bool catchTerminationSignals();

// Once the application object exists: `action` runs in the event loop
// after each caught signal, a signal caught before this call included.
// Ends with `context`.
void onTerminationSignal(QObject* context, std::function<void()> action);

}  // namespace tess
