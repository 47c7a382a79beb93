// The Designer plugin of LumenButton without Designer: its widget box entry,
// the widget it creates, its task menu and the property page dialog.

#include "lumenbuttonplugin.h"
#include "lumenbuttontaskmenu.h"
#include "propertypagedialog.h"

#include "lumenkit/lumenbutton.h"
#include "lumenkit/propertypage.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QtDesigner/QExtensionManager>

using namespace Lumenkit;

// Runs the plugin classes directly, with no Designer around them. The plugin object is asked for
// its metadata and for a widget, the task menu is looked up through a real extension manager, and
// the property dialog is driven through its own button box. Each test builds its own objects on
// the stack, so the tests share no state and need no order among themselves.
class DesignerPluginTest : public QObject
{
    Q_OBJECT

private slots:
    void widgetBoxEntry()
    {
        LumenButtonPlugin plugin;
        QCOMPARE(plugin.name(), QStringLiteral("LumenButton"));
        QCOMPARE(plugin.includeFile(), QStringLiteral("lumenkit/lumenbutton.h"));
        QVERIFY(!plugin.isContainer());
        QVERIFY(!plugin.icon().isNull());
        // QIcon may hand back a smaller pixmap than asked for, so an exact 16 x 15 shows that the
        // icon has an image filling that size.
        QCOMPARE(plugin.icon().pixmap(QSize(16, 15)).size(), QSize(16, 15));
    }

    void domXmlNamesTheClassAndItsHeader()
    {
        LumenButtonPlugin plugin;
        QDomDocument doc;
        QVERIFY(doc.setContent(plugin.domXml()));
        const QDomElement widget = doc.documentElement().firstChildElement(QStringLiteral("widget"));
        QCOMPARE(widget.attribute(QStringLiteral("class")), QStringLiteral("LumenButton"));
        QCOMPARE(doc.documentElement()
                     .firstChildElement(QStringLiteral("customwidgets"))
                     .firstChildElement(QStringLiteral("customwidget"))
                     .firstChildElement(QStringLiteral("header"))
                     .text(),
                 QStringLiteral("lumenkit/lumenbutton.h"));
    }

    void createdWidgetIsANewControlInDesignMode()
    {
        QWidget form;
        QPalette pal = form.palette();
        // The form gets a distinctive dark red, so that the BackColor check below shows the new
        // control took its colour from the parent it was created on.
        pal.setColor(QPalette::Window, QColor(128, 0, 0));
        form.setPalette(pal);
        LumenButtonPlugin plugin;
        auto* b = qobject_cast<LumenButton*>(plugin.createWidget(&form));
        QVERIFY(b);
        QVERIFY(b->designMode());
        QCOMPARE(b->BackColor(), rgb(128, 0, 0));
        QCOMPARE(b->BorderStyle(), 0);
        QVERIFY(!b->Focus());
    }

    void taskMenuOnlyForLumenButtons()
    {
        QExtensionManager manager;
        // Declared after the manager, the factory is destroyed before it when the test ends.
        LumenButtonTaskMenuFactory factory(&manager);
        manager.registerExtensions(&factory, Q_TYPEID(QDesignerTaskMenuExtension));
        QWidget form;
        auto* b = new LumenButton(&form);
        auto* other = new QWidget(&form);
        auto* menu = qt_extension<QDesignerTaskMenuExtension*>(&manager, b);
        QVERIFY(menu);
        QCOMPARE(menu->taskActions().size(), 2);
        QCOMPARE(menu->preferredEditAction(), menu->taskActions().first());
        QCOMPARE(menu->taskActions().at(0)->text(), QStringLiteral("Propriétés du bouton..."));
        // A plain QWidget on the same form gets no extension, so the factory has to look at the
        // class of the object and not just at the extension asked for.
        QVERIFY(!qt_extension<QDesignerTaskMenuExtension*>(&manager, other));
        manager.unregisterExtensions(&factory, Q_TYPEID(QDesignerTaskMenuExtension));
    }

    // Apply is enabled by a change; OK applies, Annuler does not.
    void dialogButtons_data()
    {
        QTest::addColumn<QString>("closeWith");
        QTest::addColumn<int>("style");
        QTest::newRow("OK applies") << "ok" << 3;
        QTest::newRow("Annuler leaves") << "cancel" << 1;
        QTest::newRow("Appliquer then Annuler keeps") << "apply-cancel" << 3;
    }

    void dialogButtons()
    {
        QFETCH(QString, closeWith);
        QFETCH(int, style);
        QWidget form;
        auto* b = new LumenButton(&form);
        // Starting from style 1 makes the 3 chosen below a real change, and gives the cancel row a
        // value that must survive.
        b->setStyle(Etiquette);
        PropertyPageDialog dialog({b}, nullptr, &form);
        auto* page = dialog.findChild<PropertyPage1*>();
        auto* box = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(page && box);
        QPushButton* apply = box->button(QDialogButtonBox::Apply);
        QVERIFY(!apply->isEnabled());
        page->styleList()->setCurrentIndex(3);
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex,
        // so the test emits it by hand after moving the index.
        emit page->styleList()->activated(3);
        QVERIFY(apply->isEnabled());
        if (closeWith == QLatin1String("ok")) {
            box->button(QDialogButtonBox::Ok)->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        } else {
            if (closeWith == QLatin1String("apply-cancel")) {
                apply->click();
                // Applying uses up the pending change, so the Annuler that follows has nothing
                // left to drop and the button stays at style 3.
                QVERIFY(!apply->isEnabled());
            }
            box->button(QDialogButtonBox::Cancel)->click();
        }
        QCOMPARE(b->Style(), style);
    }
};

QTEST_MAIN(DesignerPluginTest)
#include "designerplugin_test.moc"
