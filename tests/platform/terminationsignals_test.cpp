// SIGTERM, SIGHUP and SIGINT become an action run by the event loop, even
// when the signal came before the action was connected.

#include "platform/terminationsignals.h"

#include <QObject>
#include <QtTest>

#include <csignal>
#include <memory>

using namespace tess;

class TerminationSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(catchTerminationSignals()); }

    void eachSignalRunsTheAction_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void eachSignalRunsTheAction()
    {
        QFETCH(int, signal);
        auto context = std::make_unique<QObject>();
        int runs = 0;
        onTerminationSignal(context.get(), [&runs] { ++runs; });
        QCOMPARE(::raise(signal), 0);  // the process is still here
        QTRY_COMPARE(runs, 1);
        QCOMPARE(::raise(signal), 0);
        QTRY_COMPARE(runs, 2);
    }

    void signalBeforeTheActionIsKept()
    {
        QCOMPARE(::raise(SIGTERM), 0);
        auto context = std::make_unique<QObject>();
        int runs = 0;
        onTerminationSignal(context.get(), [&runs] { ++runs; });
        QTRY_COMPARE(runs, 1);
        QTest::qWait(50);
        QCOMPARE(runs, 1);
    }
};

QTEST_MAIN(TerminationSignalsTest)
#include "terminationsignals_test.moc"
