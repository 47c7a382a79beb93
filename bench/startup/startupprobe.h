#pragma once
// Reports, on standard output, the moment a window has been painted for the
// first time, with the resident memory of the process, then the shared
// objects it has loaded by then (Qt Multimedia, Print Support, SQL among
// them or not);
// optionally stays idle for a while afterwards and reports the CPU time it
// used meanwhile.
//
//   painted rss_kb=<kB> cpu_ms=<CPU time used until then>
//   loaded shared_objects=<n> multimedia=<0|1> printsupport=<0|1> sql=<0|1>
//   idle seconds=<s> cpu_percent=<%>
//
// The runner (run_startup.py) measures the time from starting the process to
// the first line, so dynamic loading and Qt's start-up are counted.

#include <QObject>

class QWidget;

class StartupProbe : public QObject {
public:
    // `idleSeconds` 0: quit right after reporting the paint.
    StartupProbe(QWidget& window, int idleSeconds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reportPainted();
    void reportIdle();

    int m_idleSeconds;
    bool m_painted = false;
    double m_cpuAtPaint = 0;
};

// Reads "--idle <s>" from the arguments; 0 when absent.
int idleSecondsFromArguments(int argc, char* argv[]);
