// The about box that ShowAboutBox opens, and the toolbox image.

#include "lumenkit/aboutbox.h"
#include "lumenkit/lumenbutton.h"
#include "lumenkit/toolboximage.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace Lumenkit;

// Checks the about box by two routes: through ShowAboutBox on a button, a call that blocks, so
// timers look at the dialog from inside its event loop, and on a FrmAbout built on the stack,
// whose size, flags, labels and colours are compared one by one. The toolbox bitmap is read pixel
// by pixel. Each test builds what it needs, so nothing passes from one to the next.
class AboutBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void showAboutBoxIsModalAndDiscarded()
    {
        QWidget host;
        auto* button = new LumenButton(&host);
        host.show();
        // Goes null when the dialog is destroyed, which tells a discarded box from one that is
        // merely hidden.
        QPointer<QDialog> seen;
        QString text;
        bool modal = false;
        // The box runs its own event loop: look at it from inside, then close.
        QTimer::singleShot(0, this, [&] {
            // Results go into locals and are verified after the call: a failing QVERIFY in here
            // would leave only the lambda, with the box still open.
            seen = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!seen)
                return;
            modal = seen->isModal() && seen->isVisible();
            if (auto* lbl = seen->findChild<QLabel*>(QStringLiteral("Lbl")))
                text = lbl->text();
            seen->reject();
        });
        // Captures nothing, since this timer can still be pending once the function's locals are
        // gone.
        QTimer::singleShot(5000, this, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close(); // never hang the run
        });
        // Returns only when the box closes, so both timers must be armed before it.
        button->ShowAboutBox();
        QVERIFY(modal);
        QCOMPARE(text, FrmAbout::descriptionText());
        QVERIFY(seen.isNull()); // discarded once closed
        QVERIFY(!QApplication::activeModalWidget());
    }

    void aboutBoxWindow()
    {
        FrmAbout box;
        QCOMPARE(box.objectName(), QStringLiteral("FrmAbout"));
        QCOMPARE(box.size(), QSize(317, 83));
        QVERIFY(box.windowTitle().isEmpty());
        QVERIFY(!(box.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(box.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!box.windowIcon().isNull());
        QVERIFY(!box.accessibleName().isEmpty());

        auto* lbl = box.findChild<QLabel*>(QStringLiteral("Lbl"));
        auto* label1 = box.findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(lbl && label1);
        QVERIFY(lbl->text().startsWith(QStringLiteral("ActiveX simulant un bouton à la mode XP\n")));
        QCOMPARE(lbl->text().count(QLatin1Char('\n')), 1);
        QCOMPARE(lbl->geometry(), QRect(8, 16, 297, 33));
        QCOMPARE(label1->geometry(), QRect(8, 64, 297, 17));
        QVERIFY(lbl->alignment() & Qt::AlignHCenter);
        QVERIFY(label1->alignment() & Qt::AlignHCenter);
        QVERIFY(lbl->autoFillBackground());
        // Compared with the application palette, not fixed colours, so the check holds under any
        // theme.
        QCOMPARE(lbl->palette().color(QPalette::Window), qApp->palette().color(QPalette::Dark));
        QCOMPARE(lbl->palette().color(QPalette::WindowText),
                 qApp->palette().color(QPalette::HighlightedText));
        QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(64, 64, 64));
        QVERIFY(!label1->autoFillBackground());
        QVERIFY(!label1->text().isEmpty());
    }

    void aboutBoxOpensAtScreenCentre()
    {
        FrmAbout box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QPoint centre = box.screen()->availableGeometry().center();
        // The two axis offsets are added: (1, 1) gives 2 and passes, (2, 1) gives 3 and fails.
        // This leaves room for rounding when sizes are odd.
        QVERIFY((box.frameGeometry().center() - centre).manhattanLength() <= 2);
    }

    void toolboxImage()
    {
        const QImage image = Lumenkit::toolboxImage();
        QCOMPARE(image.size(), QSize(16, 15));
        const QRgb frame = qRgb(0x80, 0, 0);
        for (int x = 0; x < 16; ++x) {
            QCOMPARE(image.pixel(x, 0), frame);
            QCOMPARE(image.pixel(x, 14), frame);
        }
        for (int y = 0; y < 15; ++y) {
            QCOMPARE(image.pixel(0, y), frame);
            QCOMPARE(image.pixel(15, y), frame);
        }
        // Inside: white with black letters, nothing else.
        int black = 0;
        for (int y = 1; y < 14; ++y) {
            for (int x = 1; x < 15; ++x) {
                const QRgb p = image.pixel(x, y);
                QVERIFY(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255));
                black += p == qRgb(0, 0, 0);
            }
        }
        // The inside is 14 by 13, or 182 pixels; an all-white one would pass the loop but fails
        // here.
        QVERIFY(black > 20);
    }
};

QTEST_MAIN(AboutBoxTest)
#include "aboutbox_test.moc"
