// Press, move, release and the hover poll of a LumenButton, driven by a
// pointer probe the test moves by hand; focus, access keys and the
// Default/Cancel routing.

#include "lumenkittesthelpers.h"

#include "lumenkit/buttonlookrules.h"
#include "lumenkit/lumenbutton.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace Lumenkit;
using namespace LumenkitTest;

// Plays a user at the button: mouse events are sent straight to it, while the place of the pointer
// on the screen comes from a fake probe that the test moves separately. Event positions feed the
// coordinates of the mouse signals, and the probe feeds the decisions on release and on each poll
// tick. Tests therefore set the probe first and then send the event or call the tick. Host, probe
// and button are rebuilt before each test, so no press, focus or poll carries over. Key, tooltip
// and cursor tests use the same button with real windows.
class InteractionTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_host;
    // Shared with the button, so a new pointer position set here is what the button reads at its
    // next release or tick, with no need to install the probe again.
    std::shared_ptr<FakeProbe> m_probe;
    // Owned by m_host, so it must not be used after cleanup and needs no delete of its own.
    LumenButton* m_button = nullptr;

    // Pointer positions on the screen around the 65 x 22 control at
    // (100, 200): Right = 165, Bottom = 222.
    static QPoint inside() { return {130, 210}; }
    // Far beyond both edges, so tests using it don't depend on how the border pixels are counted.
    static QPoint outside() { return {300, 300}; }

private slots:
    // Qt Test calls this before each test function, and again for each data row.
    void init()
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(200, 100);
        m_button = new LumenButton(m_host.get());
        m_button->setStyle(Etiquette);
        m_button->setCaption(QStringLiteral("Fermer"));
        // The 65 x 22 size is the one that inside(), outside() and the rows of releaseEdges are
        // worked out for.
        m_button->setGeometry(10, 10, 65, 22);
        m_probe = std::make_shared<FakeProbe>();
        // The pointer starts over the control, so a test that never moves the probe sees releases
        // and ticks as inside.
        m_probe->pointer = inside();
        m_button->setPointerProbe(m_probe);
        m_host->show();
    }

    void cleanup() { m_host.reset(); }

    void pressShowsPressedLookAndRaisesMouseDown()
    {
        QSignalSpy down(m_button, &LumenButton::MouseDown);
        const QRectF caption = m_button->captionRect();
        // Taken 5 right and 3 down from the caption's corner, wherever the font puts it, so the
        // expected arguments hold for any caption height.
        const QPointF at = caption.topLeft() + QPointF(5, 3);
        sendMouse(m_button, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton,
                  Qt::ShiftModifier);
        QCOMPARE(m_button->State(), int(BoutonEnfonce));
        QVERIFY(m_button->isMouseHeld());
        QCOMPARE(down.count(), 1);
        const QList<QVariant> args = down.takeFirst();
        QCOMPARE(args.at(0).toInt(), 1); // left button
        QCOMPARE(args.at(1).toInt(), 1); // Shift
        // Measured from the caption, the element under the pointer.
        QCOMPARE(args.at(2).toFloat(), 5.0f);
        QCOMPARE(args.at(3).toFloat(), 3.0f);
    }

    void coordinatesOutsideCaptionAreTheControls()
    {
        QSignalSpy moved(m_button, &LumenButton::MouseMove);
        // The point (2, 1) lies outside the caption, so the signal carries it unchanged, measured
        // from the corner of the control.
        move(m_button, QPointF(2, 1));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(2).toFloat(), 2.0f);
        QCOMPARE(moved.at(0).at(3).toFloat(), 1.0f);
    }

    void hoverMoveShowsHotLookAndStartsPoll()
    {
        QVERIFY(!m_button->isPollRunning());
        QSignalSpy moved(m_button, &LumenButton::MouseMove);
        move(m_button, QPointF(20, 10));
        QCOMPARE(m_button->State(), int(BoutonSelectionne));
        QVERIFY(m_button->isPollRunning());
        QCOMPARE(moved.count(), 1);
        // Argument 0 is the button number, and 0 here means that the move came with no button
        // held.
        QCOMPARE(moved.at(0).at(0).toInt(), 0);
    }

    void movesWithLeftButtonHeldChangeNothing()
    {
        press(m_button, QPointF(20, 10));
        move(m_button, QPointF(21, 10), Qt::LeftButton);
        // Even a move to x = 200, well past the 65 px width, leaves the pressed look alone. Only a
        // release or a poll tick looks at where the pointer really is.
        move(m_button, QPointF(200, 10), Qt::LeftButton);
        QCOMPARE(m_button->State(), int(BoutonEnfonce));
        // The press came without a hover before it, so nothing has started the poll, and moves
        // with the left button held don't start it either.
        QVERIFY(!m_button->isPollRunning());
    }

    void pollTickLeavesWhenPointerGone()
    {
        move(m_button, QPointF(20, 10));
        // Calling the tick directly tests one step of the poll without waiting for the timer. With
        // the pointer still inside, the step must change nothing and leave the poll running.
        m_button->TimerEnd_Timer();
        QCOMPARE(m_button->State(), int(BoutonSelectionne));
        QVERIFY(m_button->isPollRunning());

        m_probe->pointer = outside();
        m_button->TimerEnd_Timer();
        QCOMPARE(m_button->State(), int(BoutonNormal));
        // The tick that finds the pointer gone also ends the poll; the next hover move has to
        // start it again.
        QVERIFY(!m_button->isPollRunning());
    }

    void pollRunsOnItsOwnEvery100ms()
    {
        move(m_button, QPointF(20, 10));
        m_probe->pointer = outside();
        // Here the real timer must fire. The limit of 5000 ms is far above one 100 ms interval, so
        // a slow machine doesn't fail the test.
        QTRY_COMPARE_WITH_TIMEOUT(m_button->State(), int(BoutonNormal), 5000);
        QVERIFY(!m_button->isPollRunning());
    }

    void releaseInsideShowsHotLookAndClicks()
    {
        QSignalSpy up(m_button, &LumenButton::MouseUp);
        QSignalSpy clicked(m_button, &LumenButton::Click);
        move(m_button, QPointF(20, 10));
        press(m_button, QPointF(20, 10));
        release(m_button, QPointF(20, 10));
        QCOMPARE(m_button->State(), int(BoutonSelectionne));
        QVERIFY(!m_button->isMouseHeld());
        QCOMPARE(up.count(), 1);
        QCOMPARE(clicked.count(), 1);
        // The pointer is still over the button after the click, so the poll has to go on, or
        // nothing would notice it leaving later.
        QVERIFY(m_button->isPollRunning());
    }

    void releaseEdges_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<int>("state");
        QTest::newRow("colonne juste à droite") << QPoint(165, 210) << int(BoutonSelectionne);
        QTest::newRow("ligne juste en dessous") << QPoint(130, 222) << int(BoutonSelectionne);
        QTest::newRow("coin haut gauche") << QPoint(100, 200) << int(BoutonSelectionne);
        // One column further, 166, is outside, as are 99 on the left and 199 above, so the extra
        // pixel exists only on the right and at the bottom.
        QTest::newRow("deux colonnes à droite") << QPoint(166, 210) << int(BoutonNormal);
        QTest::newRow("une ligne au-dessus") << QPoint(130, 199) << int(BoutonNormal);
        QTest::newRow("une colonne à gauche") << QPoint(99, 210) << int(BoutonNormal);
    }

    void releaseEdges()
    {
        QFETCH(QPoint, pointer);
        QFETCH(int, state);
        move(m_button, QPointF(20, 10));
        press(m_button, QPointF(20, 10));
        m_probe->pointer = pointer;
        QSignalSpy up(m_button, &LumenButton::MouseUp);
        // The event position doesn't settle the outcome. For the pointer (130, 199) the event is
        // at (40, 9), within 65 x 22, yet the button must go back to normal because the probe is
        // one line above it.
        release(m_button, QPointF(pointer - QPoint(90, 190)));
        QCOMPARE(m_button->State(), state);
        // The poll runs exactly when the hot look is left showing, since that look needs something
        // to take it away.
        QCOMPARE(m_button->isPollRunning(), state == BoutonSelectionne);
        // MouseUp is raised for a release on either side of the edge; only the look and the poll
        // depend on the position.
        QCOMPARE(up.count(), 1);
    }

    void releaseOutsideDoesNotClick()
    {
        QSignalSpy clicked(m_button, &LumenButton::Click);
        press(m_button, QPointF(20, 10));
        m_probe->pointer = outside();
        release(m_button, QPointF(200, 90));
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(m_button->State(), int(BoutonNormal));
    }

    void rightButtonPressMovesAndTicks()
    {
        QSignalSpy clicked(m_button, &LumenButton::Click);
        press(m_button, QPointF(20, 10), Qt::RightButton);
        QCOMPARE(m_button->State(), int(BoutonEnfonce));

        // With the right button held, each move shows the hot look and each tick with the pointer
        // inside brings the pressed look back. Three rounds show that the alternation goes on and
        // isn't a first-time effect.
        for (int i = 0; i < 3; ++i) {
            move(m_button, QPointF(21 + i, 10), Qt::RightButton);
            QCOMPARE(m_button->State(), int(BoutonSelectionne));
            QVERIFY(m_button->isPollRunning());
            m_button->TimerEnd_Timer();
            QCOMPARE(m_button->State(), int(BoutonEnfonce));
        }
        // Held and away from the control: the hot look, the poll keeps on.
        m_probe->pointer = outside();
        m_button->TimerEnd_Timer();
        QCOMPARE(m_button->State(), int(BoutonSelectionne));
        QVERIFY(m_button->isPollRunning());

        // The release ends the hold, so with the pointer outside the button rests and the poll,
        // kept alive during the hold, stops.
        release(m_button, QPointF(200, 90), Qt::RightButton);
        QCOMPARE(m_button->State(), int(BoutonNormal));
        QVERIFY(!m_button->isPollRunning());
        QCOMPARE(clicked.count(), 0);
    }

    void heldButtonComingBackShowsPressedLook()
    {
        move(m_button, QPointF(20, 10));
        press(m_button, QPointF(20, 10));
        m_probe->pointer = outside();
        // While the press is held, a tick with the pointer outside gives the hot look, not the
        // normal one, so that coming back can restore the pressed look.
        m_button->TimerEnd_Timer();
        QCOMPARE(m_button->State(), int(BoutonSelectionne));
        m_probe->pointer = inside();
        m_button->TimerEnd_Timer();
        QCOMPARE(m_button->State(), int(BoutonEnfonce));
    }

    void disabledButtonIgnoresTheMouse()
    {
        m_button->setEnabled(false);
        QSignalSpy down(m_button, &LumenButton::MouseDown);
        // Qt drops mouse events sent to a disabled widget, so neither MouseDown nor a change of
        // state may follow.
        press(m_button, QPointF(20, 10));
        move(m_button, QPointF(21, 10));
        QCOMPARE(down.count(), 0);
        QCOMPARE(m_button->State(), int(BoutonNormal));
    }

    // Disabled and enabled again while the button is held: the release that
    // follows is no click; the next press and release is one.
    void disabledBetweenPressAndReleaseDoesNotClick_data()
    {
        QTest::addColumn<bool>("wholeWindow");
        QTest::newRow("le bouton") << false;
        QTest::newRow("sa fenêtre") << true;
    }

    void disabledBetweenPressAndReleaseDoesNotClick()
    {
        QFETCH(bool, wholeWindow);
        QSignalSpy clicked(m_button, &LumenButton::Click);
        press(m_button, QPointF(20, 10));
        if (wholeWindow) {
            // Disabling the window disables its children too, without a call on the button itself.
            // The button must forget its press on this route as well.
            m_host->setEnabled(false);
            m_host->setEnabled(true);
        } else {
            m_button->setEnabled(false);
            m_button->setEnabled(true);
        }
        release(m_button, QPointF(20, 10));
        QCOMPARE(clicked.count(), 0);
        // A complete press and release afterwards must click once, which shows that the dropped
        // press leaves nothing behind to block the next one.
        press(m_button, QPointF(20, 10));
        release(m_button, QPointF(20, 10));
        QCOMPARE(clicked.count(), 1);
    }

    // A context menu opens on the press and takes the release: when the
    // focus comes back from it, the press is over and the focus look shows
    // again; a stray release later is no click.
    void popupTakingThePressGivesFocusLookBack()
    {
        // Sent as an event instead of asking for focus, so the test doesn't depend on the window
        // being active.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(m_button, &in);
        // Kept before the press, to compare the whole look with it once the popup has closed.
        const QString focused = describe(m_button->look());
        press(m_button, QPointF(20, 10));
        QFocusEvent toPopup(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(m_button, &toPopup);
        // The pointer is moved away before focus returns, so the expected result is the resting
        // state with its focus lines and not the hot look.
        m_probe->pointer = outside();
        QFocusEvent fromPopup(QEvent::FocusIn, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(m_button, &fromPopup);
        // No release ever reached the button, so the returning focus has to clear the hold;
        // otherwise the stray release below would count as a click.
        QVERIFY(!m_button->isMouseHeld());
        QCOMPARE(m_button->State(), int(BoutonNormal));
        QVERIFY(!m_button->isPollRunning());
        QCOMPARE(describe(m_button->look()), focused);

        QSignalSpy clicked(m_button, &LumenButton::Click);
        release(m_button, QPointF(20, 10));
        QCOMPARE(clicked.count(), 0);
    }

    void focusGainedWhileHeldKeepsPressedLook()
    {
        press(m_button, QPointF(20, 10));
        const QString pressed = describe(m_button->look());
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(m_button, &in);
        // Focus is recorded at once even though nothing is drawn for it yet: the pressed look has
        // priority over the focus look.
        QVERIFY(m_button->hasFocusFeedback());
        QCOMPARE(describe(m_button->look()), pressed);
    }

    void windowSwitchKeepsFocusLook()
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(m_button, &in);
        // Losing focus because another window became active isn't a real departure: the same
        // widget gets it back with the window. Leaving with Tab, by contrast, removes the
        // feedback.
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(m_button, &out);
        QVERIFY(m_button->hasFocusFeedback());
        QCOMPARE(m_button->look().line2.color, LookColor::FocusTop);
    }

    void keys_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<bool>("isCancel");
        QTest::addColumn<bool>("focusButton");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("clicks");
        // Modifiers and keys travel through the table as int, and keys() turns them back into
        // their Qt types.
        const int alt = int(Qt::AltModifier);
        const int none = int(Qt::NoModifier);
        QTest::newRow("touche d'accès Alt+N") << "&Nouvelle mesure ?" << false << false << false
                                              << int(Qt::Key_N) << alt << 1;
        QTest::newRow("autre lettre") << "&Nouvelle mesure ?" << false << false << false
                                      << int(Qt::Key_M) << alt << 0;
        // A doubled ampersand stands for a literal one, so "P && Q" has no access key and Alt+Q
        // must do nothing.
        QTest::newRow("&& n'est pas une touche") << "P && Q" << false << false << false
                                                 << int(Qt::Key_Q) << alt << 0;
        QTest::newRow("Entrée vers le bouton par défaut") << "OK" << true << false << false
                                                          << int(Qt::Key_Return) << none << 1;
        QTest::newRow("Echap vers le bouton d'annulation") << "Annuler" << false << true << false
                                                           << int(Qt::Key_Escape) << none << 1;
        // Having the focus isn't enough for Return: the button also has to be the default one.
        // Space in the next row does click it.
        QTest::newRow("Entrée sans bouton par défaut") << "OK" << false << false << true
                                                       << int(Qt::Key_Return) << none << 0;
        QTest::newRow("Espace sur le bouton qui a le focus") << "OK" << false << false << true
                                                             << int(Qt::Key_Space) << none << 1;
    }

    void keys()
    {
        QFETCH(QString, caption);
        QFETCH(bool, isDefault);
        QFETCH(bool, isCancel);
        QFETCH(bool, focusButton);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, clicks);

        m_button->setCaption(caption);
        m_button->setDefault(isDefault);
        m_button->setCancel(isCancel);
        QApplication::setActiveWindow(m_host.get());
        // Access keys and real focus work only in an active window, so the test waits for it
        // before sending a key.
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
        if (focusButton) {
            m_button->SetFocus();
            QVERIFY(m_button->hasFocus());
        }
        QSignalSpy clicked(m_button, &LumenButton::Click);
        // Without focus on the button, the key goes to the window. That is the point of the first
        // rows: the click must come from routing, not from the button receiving the key itself.
        QWidget* target = focusButton ? static_cast<QWidget*>(m_button) : m_host.get();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicked.count(), clicks);
    }

    void accessKeyIgnoredWhileDisabled()
    {
        m_button->setCaption(QStringLiteral("&Quitter"));
        m_button->setEnabled(false);
        QApplication::setActiveWindow(m_host.get());
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
        QSignalSpy clicked(m_button, &LumenButton::Click);
        QTest::keyClick(m_host.get(), Qt::Key_Q, Qt::AltModifier);
        QCOMPARE(clicked.count(), 0);
    }

    void tooltips_data()
    {
        QTest::addColumn<QString>("hostTooltip");
        QTest::addColumn<bool>("overCaption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ToolTipText sur la légende") << "" << true << "Aide";
        QTest::newRow("rien hors de la légende") << "" << false << "";
        // Off the caption, the tooltip set on the widget itself is used; over the caption,
        // ToolTipText wins, as the last row shows.
        QTest::newRow("info-bulle de l'hôte hors de la légende") << "Hôte" << false << "Hôte";
        QTest::newRow("ToolTipText prime sur la légende") << "Hôte" << true << "Aide";
    }

    void tooltips()
    {
        QFETCH(QString, hostTooltip);
        QFETCH(bool, overCaption);
        QFETCH(QString, shown);
        m_button->setToolTipText(QStringLiteral("Aide"));
        m_button->setToolTip(hostTooltip);
        // (2, 1) is the same spot near the corner that the mouse move test uses as a point outside
        // the caption.
        const QPoint at = overCaption ? m_button->captionRect().center().toPoint() : QPoint(2, 1);
        QHelpEvent help(QEvent::ToolTip, at, m_button->mapToGlobal(at));
        QCoreApplication::sendEvent(m_button, &help);
        // The text counts only while a tip is visible, so a tip that isn't shown compares as an
        // empty string.
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), shown);
        QToolTip::hideText();
    }

    void mousePointer_data()
    {
        QTest::addColumn<int>("pointer");
        QTest::addColumn<bool>("withIcon");
        QTest::addColumn<int>("shape");
        QTest::newRow("0 par défaut") << 0 << false << int(Qt::ArrowCursor);
        QTest::newRow("3 I") << 3 << false << int(Qt::IBeamCursor);
        QTest::newRow("11 sablier") << 11 << false << int(Qt::WaitCursor);
        // A cursor built from a pixmap reports BitmapCursor, so this row shows that the icon is in
        // use. Without an icon, 99 falls back to the arrow.
        QTest::newRow("99 avec MouseIcon") << 99 << true << int(Qt::BitmapCursor);
        QTest::newRow("99 sans MouseIcon") << 99 << false << int(Qt::ArrowCursor);
    }

    void mousePointer()
    {
        QFETCH(int, pointer);
        QFETCH(bool, withIcon);
        QFETCH(int, shape);
        if (withIcon) {
            QPixmap icon(16, 16);
            icon.fill(Qt::black);
            m_button->setMouseIcon(icon);
        }
        m_button->setMousePointer(pointer);
        QCOMPARE(int(m_button->cursor().shape()), shape);
    }

    void ambientChangeFollowsContainerInDesignModeOnly_data()
    {
        QTest::addColumn<bool>("designMode");
        QTest::newRow("mode création") << true;
        QTest::newRow("exécution") << false;
    }

    void ambientChangeFollowsContainerInDesignModeOnly()
    {
        QFETCH(bool, designMode);
        // A colour different from the host's new blue, so the two rows can't give the same answer
        // by chance.
        m_button->setBackColor(rgb(1, 2, 3));
        m_button->setDesignMode(designMode);
        QPalette pal = m_host->palette();
        pal.setColor(QPalette::Window, QColor(0, 0, 255));
        // A new palette on the host reaches its children as a change event. In design mode
        // BackColor becomes (0, 0, 255); at run time the colour set above stays.
        m_host->setPalette(pal);
        QCOMPARE(m_button->BackColor(), designMode ? rgb(0, 0, 255) : rgb(1, 2, 3));
    }
};

QTEST_MAIN(InteractionTest)
#include "interaction_test.moc"
