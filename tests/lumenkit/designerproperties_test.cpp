// The properties a form designer sees (Qt's property system): each write goes
// through the control's setter, so it reaches the button and the bag, and
// reads give back what the getter does.

#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

using namespace Lumenkit;

// Drives the control through QObject::setProperty and the meta-object, the same way a form file or
// a designer does. The table test writes one property per row, then follows the value to the
// change signal and to the saved bag. The other tests cover a property whose write depends on
// another one, and the declaration details that designer tools read: order, enum keys and setter
// flags. Each test makes its own button on a local host, which deletes it.
class DesignerPropertiesTest : public QObject
{
    Q_OBJECT

private slots:
    void writeReachesButtonAndBag_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("stored"); // as the bag keeps it
        QTest::newRow("Style") << "Style" << QVariant::fromValue(BleuEtiquette) << QVariant(3);
        // The enum property also takes a plain integer, so callers that know only the number need
        // no enum type.
        QTest::newRow("Style as int") << "Style" << QVariant(1) << QVariant(1);
        // The setter turns the star into a line break, so the bag holds the converted caption and
        // not the text that was written.
        QTest::newRow("Caption") << "Caption" << QVariant("Quitter et*enregistrer")
                                 << QVariant("Quitter et\nenregistrer");
        QTest::newRow("BorderStyle") << "BorderStyle" << QVariant::fromValue(None) << QVariant(0);
        QTest::newRow("Shape") << "Shape" << QVariant(3) << QVariant(3);
        QTest::newRow("Focus") << "Focus" << QVariant(true) << QVariant(true);
        QTest::newRow("Stretch") << "Stretch" << QVariant(false) << QVariant(false);
        QTest::newRow("ToolTipText") << "ToolTipText" << QVariant("Aide") << QVariant("Aide");
        QTest::newRow("FontBold") << "FontBold" << QVariant(true) << QVariant(true);
        QTest::newRow("FontItalic") << "FontItalic" << QVariant(true) << QVariant(true);
        QTest::newRow("BackColor") << "BackColor" << QVariant(QColor(128, 0, 0))
                                   << QVariant(rgb(128, 0, 0));
        QTest::newRow("ForeColor") << "ForeColor" << QVariant(QColor(0, 0, 255))
                                   << QVariant(rgb(0, 0, 255));
        QTest::newRow("MousePointer") << "MousePointer" << QVariant(16) << QVariant(16);
    }

    void writeReachesButtonAndBag()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        QFETCH(QVariant, stored);
        QWidget host;
        // An empty bag leaves the button at its defaults, so each row starts from the same point.
        LumenButton* b = createButton({}, &host);
        QSignalSpy changed(b, &LumenButton::PropertyChanged);
        QVERIFY(b->setProperty(name.toLatin1().constData(), value));
        // Exactly one signal: a setter that notified twice, or a write that changed nothing, would
        // fail here.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), name);
        const PropertyBag bag = saveButton(*b);
        QVERIFY2(bag.contains(name), qPrintable(bag.keys().join(',')));
        // Compared as text, so that an enum or integer kept under another QVariant type still
        // matches: 3 against "3", true against "true".
        QCOMPARE(bag.value(name).toString(), stored.toString());
    }

    // FillColor is kept only in the blue caption style, as its setter says.
    void fillColorFollowsTheStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Etiquette") << 1 << false;
        QTest::newRow("BleuEtiquette") << 3 << true;
    }

    void fillColorFollowsTheStyle()
    {
        QFETCH(int, style);
        QFETCH(bool, kept);
        QWidget host;
        LumenButton* b = createButton({{"Style", style}}, &host);
        b->setProperty("FillColor", QColor(225, 235, 250));
        // In style 1 the write is dropped and the read gives the cream 250, 245, 240; in style 3
        // it gives the colour just written.
        QCOMPARE(b->property("FillColor").value<QColor>(),
                 kept ? QColor(225, 235, 250) : QColor(250, 245, 240));
        QCOMPARE(saveButton(*b).contains(QStringLiteral("FillColor")), kept);
    }

    void styleComesFirstAndEnumsHaveNames()
    {
        const QMetaObject& mo = LumenButton::staticMetaObject;
        // propertyOffset skips the properties inherited from QWidget, so this is the first one the
        // class itself declares. Style has to lead because the fate of other writes, such as
        // FillColor, depends on the style already set.
        QCOMPARE(QString::fromLatin1(mo.property(mo.propertyOffset()).name()),
                 QStringLiteral("Style"));
        const QMetaProperty style = mo.property(mo.indexOfProperty("Style"));
        QVERIFY(style.isEnumType());
        QCOMPARE(QString::fromLatin1(style.enumerator().valueToKey(2)), QStringLiteral("BleuImage"));
        const QMetaProperty border = mo.property(mo.indexOfProperty("BorderStyle"));
        QCOMPARE(QString::fromLatin1(border.enumerator().valueToKey(1)),
                 QStringLiteral("FixedSingle"));
        // Colours are not written through a set<Name> member: a form file
        // stores them for setProperty, which converts them.
        QVERIFY(!mo.property(mo.indexOfProperty("BackColor")).hasStdCppSet());
        QVERIFY(mo.property(mo.indexOfProperty("Caption")).hasStdCppSet());
    }
};

QTEST_MAIN(DesignerPropertiesTest)
#include "designerproperties_test.moc"
