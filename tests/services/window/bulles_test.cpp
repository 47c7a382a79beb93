/*
 * Checks the tooltip windows that Bulles creates, styles and destroys for a window's controls.
 * CreeBulle must come first: it adds a TipWindow that becomes the current one, and AjouteBulle
 * then gives that one its style and ties a text to a control. From there the control's enter,
 * leave and focus events show and hide the tip, within a set delay and display time. The tests
 * send those events directly and run on a fresh window and button from init.
 */
#include <QApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "services/window/bulles.h"

using tess::Bulles;
using tess::TipWindow;

namespace {

// Sends the event straight to the control, so the test does not depend on the real pointer.
// sendEvent is synchronous: the event has been handled when it returns.
void enter(QWidget* control)
{
    QEnterEvent event(QPointF(5, 5), control->mapTo(control->window(), QPointF(5, 5)),
                      control->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(control, &event);
}

void leave(QWidget* control)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(control, &event);
}

}  // namespace

class BullesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each test function, so no tip or description
    // carries over.
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->setGeometry(100, 100, 476, 339);
        m_button = new QPushButton(m_window.get());
        m_button->setObjectName("ImgIcone0");
        m_button->setGeometry(8, 2, 40, 40);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Also deletes the button, a child of the window; after owner_closed_first the pointer is
    // already empty and this does nothing.
    void cleanup() { m_window.reset(); }

    void one_window_per_creation()
    {
        Bulles bulles;
        TipWindow* first = bulles.CreeBulle(m_window.get(), false);
        TipWindow* second = bulles.CreeBulle(m_window.get(), true);
        QCOMPARE(bulles.count(), 2);
        QCOMPARE(bulles.current(), second);
        QVERIFY(!first->style().balloon);
        QVERIFY(second->style().balloon);
    }

    void styled_by_ajoute_bulle()
    {
        Bulles bulles;
        bulles.CreeBulle(m_window.get(), true);
        // After the text come background, text colour, maximum width in pixels, delay and display
        // time in milliseconds; they land in the current window's style.
        bulles.AjouteBulle(m_button, "Indice de masse corporelle", QColor(0, 100, 0), Qt::white, 80, 200, 5000, false);
        const tess::TipStyle& style = bulles.current()->style();
        QCOMPARE(style.background, QColor(0, 100, 0));
        QCOMPARE(style.text, QColor(Qt::white));
        QCOMPARE(style.maxWidthPixels, 80);
        QCOMPARE(style.delayMs, 200);
        QCOMPARE(style.visibleMs, 5000);
        QCOMPARE(bulles.current()->toolText(m_button), QString("Indice de masse corporelle"));
        QCOMPARE(m_button->accessibleDescription(), QString("Indice de masse corporelle"));
    }

    void nothing_without_a_tooltip_window()
    {
        Bulles bulles;
        // Without CreeBulle there is no current window to style, so the call leaves no trace, not
        // even the accessible description.
        bulles.AjouteBulle(m_button, "Quitter", Qt::red, Qt::white, 80, 200, 5000, false);
        QVERIFY(m_button->accessibleDescription().isEmpty());
        QCOMPARE(bulles.count(), 0);
    }

    void shows_after_the_delay_and_hides_on_leave()
    {
        Bulles bulles;
        TipWindow* tip = bulles.CreeBulle(m_window.get(), false);
        // The 5000 ms display time outlasts the 2000 ms wait below, so the tip's hiding is the
        // work of the leave event.
        bulles.AjouteBulle(m_button, "Calendrier obstétrical", QColor(0, 100, 200), Qt::white, 80, 200, 5000, true);
        enter(m_button);
        QVERIFY(!tip->isVisible());  // not before the delay
        QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 2000);
        QCOMPARE(tip->shownFor(), m_button);
        leave(m_button);
        QVERIFY(!tip->isVisible());
    }

    void hides_after_its_visible_time()
    {
        Bulles bulles;
        TipWindow* tip = bulles.CreeBulle(m_window.get(), true);
        // No delay and 100 ms of display; no leave is sent, so the tip must go when its time is
        // up.
        bulles.AjouteBulle(m_button, "Quitter", QColor(128, 0, 0), Qt::white, 80, 0, 100, false);
        enter(m_button);
        QTRY_VERIFY(tip->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible(), 2000);
    }

    void keyboard_focus_shows_the_tip_too()
    {
        Bulles bulles;
        TipWindow* tip = bulles.CreeBulle(m_window.get(), false);
        bulles.AjouteBulle(m_button, "Biologie", QColor(0, 100, 200), Qt::white, 100, 0, 5000, true);
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(m_button, &focusIn);
        QTRY_VERIFY(tip->isVisible());
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(m_button, &focusOut);
        QVERIFY(!tip->isVisible());
    }

    void qt_tooltip_replaced()
    {
        Bulles bulles;
        bulles.CreeBulle(m_window.get(), false);
        m_button->setToolTip("ancienne bulle");
        bulles.AjouteBulle(m_button, "Quitter", Qt::red, Qt::white, 80, 200, 5000, false);
        // The event Qt sends when the pointer rests on a widget. It must be reported as handled
        // while Qt's own tooltip stays closed, or two tips would appear.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), m_button->mapToGlobal(QPoint(5, 5)));
        QVERIFY(QApplication::sendEvent(m_button, &help));
        QVERIFY(!QToolTip::isVisible());
    }

    void wraps_at_the_maximum_width()
    {
        Bulles bulles;
        TipWindow* tip = bulles.CreeBulle(m_window.get(), false);
        bulles.AjouteBulle(m_button, "Indice de masse corporelle", Qt::blue, Qt::white, 80, 0, 5000, false);
        const QSize wrapped = tip->tipSizeFor("Indice de masse corporelle");
        // Zero means no limit, so the same text is measured on one line, to compare with the
        // wrapped size.
        tip->style().maxWidthPixels = 0;
        const QSize oneLine = tip->tipSizeFor("Indice de masse corporelle");
        QVERIFY2(wrapped.width() <= 80 + 8 + 10, qPrintable(QString::number(wrapped.width())));
        QVERIFY(wrapped.height() > oneLine.height());
        QVERIFY(oneLine.width() > wrapped.width());
    }

    void painted_in_its_colours()
    {
        Bulles bulles;
        TipWindow* tip = bulles.CreeBulle(m_window.get(), false);
        bulles.AjouteBulle(m_button, "Indice de Ruffier", QColor(255, 255, 150), Qt::black, 80, 0, 5000, true);
        // Shows the tip at once, without the enter event, and comes before the image because that
        // takes the tip's size.
        tip->showTipFor(m_button, QPoint());
        QImage image(tip->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        tip->render(&image);
        QCOMPARE(QColor(image.pixel(2, tip->height() - 3)), QColor(255, 255, 150));  // background
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::black));                      // border
    }

    void centred_below_the_control()
    {
        Bulles bulles;
        TipWindow* tip = bulles.CreeBulle(m_window.get(), false);
        bulles.AjouteBulle(m_button, "Calcul sur dates", QColor(0, 100, 0), Qt::white, 80, 0, 5000, true);
        tip->showTipFor(m_button, QCursor::pos());
        const QRect control(m_button->mapToGlobal(QPoint(0, 0)), m_button->size());
        QVERIFY(tip->geometry().top() > control.bottom());
        // Integer centres can differ by one pixel when one width is odd and the other even.
        QVERIFY(qAbs(tip->geometry().center().x() - control.center().x()) <= 1);
    }

    void destroyed_together()
    {
        // QPointer turns null when its object is deleted, so the checks right after DetruitBulles
        // show immediate deletion, not deleteLater.
        QPointer<TipWindow> first;
        QPointer<TipWindow> second;
        {
            Bulles bulles;
            first = bulles.CreeBulle(m_window.get(), false);
            bulles.AjouteBulle(m_button, "Quitter", Qt::red, Qt::white, 80, 200, 5000, false);
            second = bulles.CreeBulle(m_window.get(), true);
            bulles.DetruitBulles();
            QVERIFY(first.isNull());
            QVERIFY(second.isNull());
            QCOMPARE(bulles.count(), 0);
            QVERIFY(m_button->accessibleDescription().isEmpty());
            bulles.DetruitBulles();  // a second time does nothing
        }
        enter(m_button);  // no tooltip window left to react
    }

    void owner_closed_first()
    {
        Bulles bulles;
        bulles.CreeBulle(m_window.get(), false);
        bulles.AjouteBulle(m_button, "Quitter", Qt::red, Qt::white, 80, 200, 5000, false);
        // The count must drop without a call to Bulles, and DetruitBulles afterwards must not
        // touch the deleted windows.
        m_window.reset();  // takes its tooltip windows with it
        QCOMPARE(bulles.count(), 0);
        bulles.DetruitBulles();
    }

private:
    std::unique_ptr<QWidget> m_window;
    QPushButton* m_button = nullptr;
};

QTEST_MAIN(BullesTest)
#include "bulles_test.moc"
