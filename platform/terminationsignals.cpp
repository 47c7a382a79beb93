/*
 * Brings termination signals into the Qt event loop through a pipe: the handler writes a byte, and
 * a socket notifier runs the action. catchTerminationSignals() must succeed in making the pipe
 * before onTerminationSignal(), which otherwise does nothing.
 */
#include "platform/terminationsignals.h"

#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tess {

namespace {

int signalPipe[2] = {-1, -1};

void rememberSignal(int)
{
    // write() may change errno under the code the signal interrupted.
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a pending quit.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

bool catchTerminationSignals()
{
    if (signalPipe[0] >= 0)
        return true;
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        signalPipe[0] = signalPipe[1] = -1;
        return false;
    }
    struct sigaction action {};
    action.sa_handler = rememberSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool all = true;
    // The call stands before "&& all", so a failure does not skip the remaining signals.
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        all = ::sigaction(signal, &action, nullptr) == 0 && all;
    return all;
}

void onTerminationSignal(QObject* context, std::function<void()> action)
{
    if (signalPipe[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [action = std::move(action)] {
        char bytes[64];
        // Empties the pipe, so signals that piled up run the action once.
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        action();
    });
}

}  // namespace tess
