/*
 * Catches a missing display in two stages. Before the QApplication exists, the command line and
 * environment are searched for a usable display; if none is found to be missing, a message handler
 * then watches the construction itself. That handler is a plain function, so the program name, the
 * previous handler and the held messages live at file scope. startWithDisplayCheck fills that
 * state, and endDisplayCheck puts the old handler back and replays what was held.
 */
#include "platform/displaycheck.h"

#include <QtGlobal>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tess {

namespace {

// Plugins that draw without a display server.
bool needsNoDisplay(std::string_view plugin)
{
    for (std::string_view own : {"offscreen", "minimal", "minimalegl", "vnc", "linuxfb", "eglfs",
                                 "vkkhrdisplay", "directfb"}) {
        if (plugin == own)
            return true;
    }
    return false;
}

bool waylandSocketExists(const std::function<std::string(const char*)>& environment)
{
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    if (runtime.empty())
        return false;
    // Covers a session where WAYLAND_DISPLAY is unset, as wayland-0 is the client library's
    // default socket name. An ordinary file of that name does not count.
    struct stat info {};
    return ::stat((runtime + "/wayland-0").c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

std::string pluginRequested(int argc, char** argv,
                            const std::function<std::string(const char*)>& environment)
{
    // Stopping one short of argc guarantees a value after the option; a trailing -platform is
    // passed over.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform")
            return argv[i + 1];
    }
    return environment("QT_QPA_PLATFORM");
}

// --- the fallback while the QApplication is built ---------------------------

QtMessageHandler previousHandler = nullptr;
std::string programName;

struct HeldMessage {
    QtMsgType type;
    // A copy, since the context's pointer need not outlive the handler call.
    std::string category;
    QString text;
};
std::vector<HeldMessage>& heldMessages()
{
    static std::vector<HeldMessage> held;
    return held;
}

void startUpHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // The only fatal message of the QApplication's construction is the
        // platform plugin's: no display could be reached.
        std::fputs(noDisplayMessage(programName).c_str(), stderr);
        // _exit runs no exit handlers and flushes no streams, so the message is flushed by hand.
        std::fflush(stderr);
        ::_exit(1);
    }
    const std::string_view category = context.category ? context.category : "";
    if (category.substr(0, 7) == "qt.qpa.") {
        heldMessages().push_back({type, std::string(category), text});
        return;
    }
    if (previousHandler)
        previousHandler(type, context, text);
}

}  // namespace

bool displayIsMissing(int argc, char** argv,
                      const std::function<std::string(const char*)>& environment)
{
    std::string plugins = pluginRequested(argc, argv, environment);
    bool wantsX11 = plugins.empty();
    bool wantsWayland = plugins.empty();
    // "xcb;offscreen": the plugins are tried in turn; ":option" follows a name.
    std::size_t start = 0;
    // For "xcb;offscreen" the first pass takes characters 0 to 2 and sets wantsX11; the second
    // starts at 4, meets offscreen and returns false. An empty name, as after a final ";", is
    // skipped.
    while (start <= plugins.size() && !plugins.empty()) {
        const std::size_t end = std::min(plugins.find(';', start), plugins.size());
        std::string_view plugin = std::string_view(plugins).substr(start, end - start);
        plugin = plugin.substr(0, plugin.find(':'));
        if (needsNoDisplay(plugin))
            return false;
        if (plugin == "xcb")
            wantsX11 = true;
        else if (plugin.substr(0, 7) == "wayland")
            wantsWayland = true;
        else if (!plugin.empty())
            return false;  // a plugin of its own: let Qt judge
        start = end + 1;
    }
    if (wantsX11 && !environment("DISPLAY").empty())
        return false;
    if (wantsWayland && (!environment("WAYLAND_DISPLAY").empty() || waylandSocketExists(environment)))
        return false;
    return true;
}

std::string noDisplayMessage(const std::string& program)
{
    return program + " ne peut pas démarrer : aucun écran graphique n'est disponible.\n"
                     "Lancez-le depuis une session de bureau (la variable DISPLAY ou "
                     "WAYLAND_DISPLAY doit désigner un affichage joignable).\n";
}

bool startWithDisplayCheck(int argc, char** argv, const char* program)
{
    // Set before the handler is installed, which reads it.
    programName = program;
    const auto environment = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    if (displayIsMissing(argc, argv, environment)) {
        std::fputs(noDisplayMessage(programName).c_str(), stderr);
        return false;
    }
    previousHandler = qInstallMessageHandler(startUpHandler);
    return true;
}

void endDisplayCheck()
{
    // Restored before the replay; otherwise startUpHandler would append to the list being walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages()) {
        const QMessageLogger logger(nullptr, 0, nullptr, message.category.c_str());
        // Info and critical messages come out as warnings; "%s" keeps percent signs in the text
        // from being read as formats.
        if (message.type == QtDebugMsg)
            logger.debug("%s", qUtf8Printable(message.text));
        else
            logger.warning("%s", qUtf8Printable(message.text));
    }
    heldMessages().clear();
}

}  // namespace tess
