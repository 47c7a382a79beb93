// What a screen reader sees of a LumenButton, read in-process through
// QAccessible: role, name, states, the Press action and name changes.

#include "lumenkit/lumenbutton.h"
#include "lumenkit/lumenbuttonaccessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Lumenkit;

namespace {

// Reads a LumenButton through the interface QAccessible returns for it and compares role, name,
// states and actions with what the setters were given. init() makes a new host and button before
// each test and cleanup() destroys them, while the handler installed once in initTestCase()
// collects the event types sent for the current button. The list and the watched object are
// globals because that handler is a plain function with no context argument.
QList<QAccessible::Event> g_events;
QObject* g_watched = nullptr;

// Filters on the object, so an event sent for the host or another widget cannot satisfy a check on
// the button.
void recordEvent(QAccessibleEvent* event)
{
    if (event->object() == g_watched)
        g_events << event->type();
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_host;
    LumenButton* m_button = nullptr;

    // Looked up at each call, so it follows m_button when init() replaces it. Qt's accessibility
    // cache owns the interface: callers must not delete it.
    QAccessibleInterface* iface() { return QAccessible::queryAccessibleInterface(m_button); }

private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(recordEvent);
        QAccessible::setActive(true);
        // On an X session the AT-SPI bridge comes up once the event loop
        // has reached the accessibility bus.
        if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
            QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 5000);
    }

    // Qt Test runs this before each test function and again before each data row, so a style or
    // caption set by one row never reaches the next.
    void init()
    {
        m_host = std::make_unique<QWidget>();
        m_button = new LumenButton(m_host.get());
        m_button->setGeometry(0, 0, 65, 22);
        g_watched = m_button;
        // Cleared last, so events raised while building and placing the button are not counted.
        g_events.clear();
    }

    void cleanup()
    {
        // Watching stops before the host goes, as the host owns the button and deletes it;
        // m_button then dangles until the next init().
        g_watched = nullptr;
        m_host.reset();
    }

    void isAPushButton()
    {
        QAccessibleInterface* a = iface();
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QVERIFY(a->actionInterface());
        QCOMPARE(a->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }

    // Styles 1 and 3 take the name from the caption, 0 and 2 from a tooltip. In a caption a single
    // & is dropped and && gives one &.
    void name_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hostTooltip");
        QTest::addColumn<QString>("toolTipText");
        QTest::addColumn<QString>("name");
        QTest::newRow("légende avec touche d'accès") << 1 << "&Nouvelle mesure ?" << "" << ""
                                                     << "Nouvelle mesure ?";
        // The * stands for the line break; in the spoken name it becomes a space.
        QTest::newRow("légende sur deux lignes") << 3 << "Quitter et*enregistrer" << "" << ""
                                                 << "Quitter et enregistrer";
        QTest::newRow("&& garde une esperluette") << 1 << "P && Q" << "" << "" << "P & Q";
        // The caption is filled in on purpose: a picture button must not be named after it.
        QTest::newRow("image: info-bulle de l'hôte") << 0 << "Etiquette" << "Calendrier de grossesse"
                                                     << "" << "Calendrier de grossesse";
        QTest::newRow("image bleue: ToolTipText") << 2 << "Etiquette" << "" << "Quitter" << "Quitter";
        QTest::newRow("légende vide: info-bulle") << 1 << "" << "Aide" << "" << "Aide";
    }

    void name()
    {
        QFETCH(int, style);
        QFETCH(QString, caption);
        QFETCH(QString, hostTooltip);
        QFETCH(QString, toolTipText);
        QFETCH(QString, name);
        m_button->setStyle(style);
        m_button->setCaption(caption);
        m_button->setToolTip(hostTooltip);
        m_button->setToolTipText(toolTipText);
        QCOMPARE(iface()->text(QAccessible::Name), name);
    }

    void states()
    {
        m_host->show();
        QApplication::setActiveWindow(m_host.get());
        // A widget reports focus only in an active window, so the focus checks below have to wait
        // for activation.
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
        QVERIFY(iface()->state().focusable);
        m_button->SetFocus();
        QVERIFY(iface()->state().focused);
        m_button->clearFocus();
        QVERIFY(!iface()->state().focused);
        m_button->setEnabled(false);
        QVERIFY(iface()->state().disabled);
        QVERIFY(iface()->actionInterface()->actionNames().isEmpty());
    }

    void pressIsQueued()
    {
        QSignalSpy clicked(m_button, &LumenButton::Click);
        iface()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), 0); // the call returns before the host reacts
        // Spins the event loop until the queued click arrives; a plain QCOMPARE would still see 0.
        QTRY_COMPARE(clicked.count(), 1);
    }

    void pressOnDisabledButtonDoesNothing()
    {
        QSignalSpy clicked(m_button, &LumenButton::Click);
        m_button->setEnabled(false);
        iface()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Gives a click queued by mistake the chance to arrive; without it a count of 0 would
        // prove nothing.
        QCoreApplication::processEvents();
        QCOMPARE(clicked.count(), 0);
    }

    // Qt hands accessibility events on only while an assistive client
    // listens: the offscreen platform never has one, an X session with
    // QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 does.
    void nameChanges_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("byCaption");
        QTest::newRow("légende") << 1 << true;
        QTest::newRow("info-bulle d'un bouton image") << 0 << false;
    }

    void nameChanges()
    {
        QFETCH(int, style);
        QFETCH(bool, byCaption);
        m_button->setStyle(style);
        // Drops events caused by the style change, so a NameChanged found below comes from the
        // caption or tooltip.
        g_events.clear();
        if (byCaption)
            m_button->setCaption(QStringLiteral("Fermer"));
        else
            m_button->setToolTip(QStringLiteral("Fermer"));
        // Stands before the skip so that the new name is checked even where no events are sent.
        QCOMPARE(iface()->text(QAccessible::Name), QStringLiteral("Fermer"));
        if (!QAccessible::isActive())
            QSKIP("no assistive client on this platform: events are not sent");
        QVERIFY(g_events.contains(QAccessible::NameChanged));
    }

    void accessKeyIsTheShortcut()
    {
        m_button->setStyle(Etiquette);
        m_button->setCaption(QStringLiteral("&Quitter"));
        const QStringList keys = iface()->actionInterface()->keyBindingsForAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(keys.size(), 1);
        // Only the final letter is compared, which leaves the modifier text before it free, as in
        // Alt+Q.
        QVERIFY(keys.first().endsWith(QLatin1Char('Q')));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
