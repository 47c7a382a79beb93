/*
 * Watches a window through an event filter and prints what the process has used once the first
 * paint is over. The paint event only queues reportPainted() on the event loop; that method prints
 * its two lines, then either ends the application or notes the CPU time and arms a timer for
 * reportIdle(), which prints the difference and ends it. The helpers read the figures from
 * getrusage and /proc, so they describe the whole process and not the window alone.
 */
#include "startupprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {

// User and system time added, for all threads since the process started.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

// Gives -1 when the file cannot be opened or has no VmRSS line.
long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Shared objects mapped into the process, and which of the Qt libraries
// that only later windows need are among them: Multimedia (the sounds),
// Print Support (printing) and SQL (Dep.db) are loaded by their modules at
// first use, never at start-up.
struct SharedObjects {
    int count = 0;
    bool multimedia = false;
    bool printSupport = false;
    bool sql = false;
};

SharedObjects sharedObjects()
{
    SharedObjects found;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return found;
    // A library is mapped in several segments, one line each; the set counts its path once.
    QSet<QByteArray> paths;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // Anonymous mappings and entries such as [heap] have no slash and are skipped.
        const int slash = line.indexOf('/');
        if (slash < 0 || !line.contains(".so"))
            continue;
        const QByteArray path = line.mid(slash);
        paths.insert(path);
        found.multimedia = found.multimedia || path.contains("/libQt6Multimedia");
        found.printSupport = found.printSupport || path.contains("/libQt6PrintSupport");
        found.sql = found.sql || path.contains("/libQt6Sql");
    }
    found.count = int(paths.size());
    return found;
}

}  // namespace

StartupProbe::StartupProbe(QWidget& window, int idleSeconds) : QObject(&window), m_idleSeconds(idleSeconds)
{
    // Must happen before the window is first shown, or the first paint would be missed and a later
    // one reported.
    window.installEventFilter(this);
}

bool StartupProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        // After the paint has been done and flushed to the screen.
        QTimer::singleShot(0, this, &StartupProbe::reportPainted);
    }
    // The base class returns false, so the window still receives its paint event.
    return QObject::eventFilter(watched, event);
}

void StartupProbe::reportPainted()
{
    std::printf("painted rss_kb=%ld cpu_ms=%.1f\n", residentKilobytes(), 1000.0 * cpuSeconds());
    // Standard output is fully buffered when it is a pipe: without the flush the runner would get
    // the line late and time too much.
    std::fflush(stdout);
    // After the line the runner times.
    const SharedObjects objects = sharedObjects();
    std::printf("loaded shared_objects=%d multimedia=%d printsupport=%d sql=%d\n", objects.count,
                objects.multimedia ? 1 : 0, objects.printSupport ? 1 : 0, objects.sql ? 1 : 0);
    std::fflush(stdout);
    if (m_idleSeconds <= 0) {
        QCoreApplication::exit(0);
        return;
    }
    // Taken after both reports, so that their own cost stays out of the idle figure.
    m_cpuAtPaint = cpuSeconds();
    QTimer::singleShot(m_idleSeconds * 1000, this, &StartupProbe::reportIdle);
}

void StartupProbe::reportIdle()
{
    // With 0.05 s used over 10 s, cpu_percent is 0.500. The divisor cannot be 0: reportPainted()
    // exits earlier in that case.
    const double used = cpuSeconds() - m_cpuAtPaint;
    std::printf("idle seconds=%d cpu_percent=%.3f\n", m_idleSeconds, 100.0 * used / m_idleSeconds);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

int idleSecondsFromArguments(int argc, char* argv[])
{
    // Stops one short of the end so that a value always follows; a final "--idle" alone counts as
    // absent.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--idle") == 0)
            return std::atoi(argv[i + 1]);
    return 0;
}
