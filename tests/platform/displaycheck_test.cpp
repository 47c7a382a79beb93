// Which environments name no display for the plugin Qt will choose.

#include <QTest>

#include <map>
#include <string>

#include "platform/displaycheck.h"

// The variables come from a map handed to the check as a lookup, so the rows need not touch the
// environment of the test process.
class DisplayCheckTest : public QObject {
    Q_OBJECT

private slots:
    void missing_display_data()
    {
        QTest::addColumn<QString>("platformArgument");  // -platform value, empty for none
        QTest::addColumn<QString>("qpa");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<bool>("missing");
        QTest::newRow("rien") << "" << "" << "" << "" << true;
        QTest::newRow("X11") << "" << "" << ":0" << "" << false;
        QTest::newRow("Wayland") << "" << "" << "" << "wayland-0" << false;
        // A platform asked for by name needs its own variable: the Wayland display that is set
        // does not help xcb.
        QTest::newRow("xcb demandé sans DISPLAY") << "" << "xcb" << "" << "wayland-0" << true;
        QTest::newRow("wayland demandé sans WAYLAND_DISPLAY") << "" << "wayland" << ":0" << "" << true;
        QTest::newRow("offscreen sans rien") << "" << "offscreen" << "" << "" << false;
        // The list offers offscreen after xcb, and one entry that needs no display is enough.
        QTest::newRow("liste dont offscreen") << "" << "xcb;offscreen" << "" << "" << false;
        QTest::newRow("option après le nom") << "" << "xcb:nograb" << ":1" << "" << false;
        QTest::newRow("autre greffon laissé à Qt") << "" << "cocoa" << "" << "" << false;
        // The argument wins: xcb without DISPLAY is missing although the variable names offscreen.
        // The next row is the reverse.
        QTest::newRow("-platform prime sur la variable") << "xcb" << "offscreen" << "" << "" << true;
        QTest::newRow("-platform offscreen") << "offscreen" << "xcb" << "" << "" << false;
    }

    void missing_display()
    {
        QFETCH(QString, platformArgument);
        QFETCH(QString, qpa);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(bool, missing);
        // at() throws for a name not in the map, so any further variable the check reads needs an
        // entry here, even an empty one.
        const std::map<std::string, std::string> environment{
            {"QT_QPA_PLATFORM", qpa.toStdString()},
            {"DISPLAY", display.toStdString()},
            {"WAYLAND_DISPLAY", wayland.toStdString()},
            {"XDG_RUNTIME_DIR", "/nonexistent"}};
        std::string program = "Orvane", option = "-platform", value = platformArgument.toStdString();
        // Laid out like a real argv, writable and ended by a null pointer that the counts 3 and 1
        // leave out. The strings must outlive the arrays, which only point into them.
        char* withOption[] = {program.data(), option.data(), value.data(), nullptr};
        char* without[] = {program.data(), nullptr};
        const bool found = platformArgument.isEmpty()
                               ? tess::displayIsMissing(1, without, [&](const char* n) { return environment.at(n); })
                               : tess::displayIsMissing(3, withOption, [&](const char* n) { return environment.at(n); });
        QCOMPARE(found, missing);
    }

    void message_is_french_and_names_the_program()
    {
        const std::string message = tess::noDisplayMessage("score");
        // rfind with position 0 can match only at the very start, which makes this a test of the
        // prefix.
        QVERIFY(message.rfind("score ne peut pas démarrer", 0) == 0);
        QVERIFY(message.back() == '\n');
    }
};

QTEST_GUILESS_MAIN(DisplayCheckTest)
#include "displaycheck_test.moc"
