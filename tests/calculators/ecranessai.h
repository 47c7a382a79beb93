/*
 * Writes a one-screen JSON description to a temporary file, names that file to Qt's offscreen
 * platform plugin through QT_QPA_PLATFORM, then runs the test class with QTest::qExec and returns
 * its result. The file and the variable must both be ready before QApplication is constructed,
 * because the plugin is loaded there.
 */
#pragma once
// The main() of a window test on a 1024 x 768 offscreen screen, so that a
// window scaled by AdapteTaille (ReducedSize 0) grows by 1024 / 800.

#include <QApplication>
#include <QTemporaryFile>
#include <QTest>

// ecrans is a local of main, so the file exists until the tests end. The flush is needed because
// the plugin opens it by name and would miss buffered text.
#define TESS_MAIN_ECRAN_1024(ClasseDeTest)                                                              \
    int main(int argc, char* argv[])                                                                   \
    {                                                                                                  \
        QTemporaryFile ecrans;                                                                         \
        ecrans.open();                                                                                 \
        ecrans.write("{\"screens\": [{\"name\": \"s\", \"x\": 0, \"y\": 0, \"width\": 1024, "         \
                     "\"height\": 768, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");        \
        ecrans.flush();                                                                                \
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + ecrans.fileName().toLocal8Bit());         \
        QApplication application(argc, argv);                                                          \
        ClasseDeTest test;                                                                             \
        return QTest::qExec(&test, argc, argv);                                                        \
    }
