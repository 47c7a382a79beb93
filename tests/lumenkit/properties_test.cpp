// The property bag of a LumenButton both ways, the new-control step, the
// control factory and the side effects of the property setters.

#include "lumenkittesthelpers.h"

#include "lumenkit/buttonlookrules.h"
#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"
#include "lumenkit/propertybag.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Lumenkit;
using namespace LumenkitTest;

// Exercises a LumenButton through its property bag and its setters, comparing the getters, the
// computed look, the saved bag and the signals sent. Buttons are either restored from a bag or
// built directly, with a host widget that is made afresh for each run as their parent. Where
// layout matters, the button gets a size and the host is shown before the signal spy starts, so
// that only the step under test is counted. Slots ending in _data fill a table, and Qt Test runs
// the slot of the same name once per row.
class PropertiesTest : public QObject
{
    Q_OBJECT

private:
    // Parent of the buttons the tests create, so it owns them: the tests keep raw pointers and
    // don't delete them.
    std::unique_ptr<QWidget> m_host;

    // Builds the button as a form load would, from stored values, so the side effects of the
    // setters don't take part.
    LumenButton* restore(const PropertyBag& bag)
    {
        return createButton(bag, m_host.get());
    }

private slots:
    // Qt Test calls this before each test function and again before each data row. The dark red
    // window colour gives the host a background that a new button can be seen to pick up.
    void init()
    {
        m_host = std::make_unique<QWidget>();
        QPalette pal = m_host->palette();
        pal.setColor(QPalette::Window, QColor(128, 0, 0));
        m_host->setPalette(pal);
        m_host->resize(300, 200);
    }

    // Deletes the host together with its child buttons, so no button pointer may outlive the test
    // that obtained it.
    void cleanup() { m_host.reset(); }

    // Writing CAPTION over Caption replaces the value but keeps the first spelling and its place.
    // A new key goes to the end, and removing one closes the gap without disturbing the rest.
    void bagKeysIgnoreCaseAndKeepOrder()
    {
        PropertyBag bag{{"Caption", "Fermer"}, {"Style", 1}};
        bag.setValue(QStringLiteral("CAPTION"), QStringLiteral("Quitter"));
        bag.setValue(QStringLiteral("Shape"), 2);
        QCOMPARE(bag.keys(), (QStringList{"Caption", "Style", "Shape"}));
        QCOMPARE(bag.value(QStringLiteral("caption")).toString(), QStringLiteral("Quitter"));
        QVERIFY(bag.contains(QStringLiteral("sTyLe")));
        QCOMPARE(bag.value(QStringLiteral("Absent"), 42).toInt(), 42);
        bag.remove(QStringLiteral("STYLE"));
        QCOMPARE(bag.keys(), (QStringList{"Caption", "Shape"}));
    }

    // With each key absent, the getters show the fallbacks used on reading. Saving leaves out
    // values equal to those fallbacks, so changing one here would also change what an already
    // saved bag means when it is read again.
    void emptyBagGivesTheDefaults()
    {
        LumenButton* b = restore(PropertyBag());
        QCOMPARE(b->BackColor(), SysButtonFace);
        QCOMPARE(b->ForeColor(), SysButtonText);
        QVERIFY(b->Enabled());
        QCOMPARE(b->Font(), m_host->font());
        QVERIFY(b->Picture().isNull());
        QVERIFY(b->MouseIcon().isNull());
        QCOMPARE(b->MousePointer(), 0);
        QVERIFY(b->Stretch());
        QCOMPARE(b->Shape(), 4);
        QCOMPARE(b->Style(), 0);
        QCOMPARE(b->Caption(), QStringLiteral("Etiquette"));
        QCOMPARE(b->ToolTipText(), QString());
        QVERIFY(!b->FontBold());
        QVERIFY(!b->FontItalic());
        QCOMPARE(b->BorderStyle(), 1); // no "BorderStyle" key gives 1
        QCOMPARE(b->FillColor(), rgb(250, 245, 240));
        QCOMPARE(b->storedFillColor(), rgb(250, 245, 240));
        QVERIFY(!b->Focus());
        // Defaults are not written back.
        QVERIFY(saveButton(*b).isEmpty());
    }

    // A control newly placed on a form differs from one restored from an empty bag: its border is
    // 0 instead of 1. That 0 has to be written, because a bag without the key would come back with
    // a border.
    void newControlStartsWithoutBorder()
    {
        LumenButton* b = placeNewButton(m_host.get());
        QCOMPARE(b->BorderStyle(), 0);
        QVERIFY(!b->Focus());
        QCOMPARE(b->Style(), 0);
        QCOMPARE(b->BackColor(), rgb(128, 0, 0)); // the container's background
        QCOMPARE(b->Font(), m_host->font());
        QCOMPARE(b->look().lineC.color, LookColor::LightGrey);
        QCOMPARE(b->look().line2.color, LookColor::White);
        // Written: BackColor and the BorderStyle 0 that differs from 1.
        const PropertyBag bag = saveButton(*b);
        QCOMPARE(bag.keys(), (QStringList{"BackColor", "BorderStyle"}));
        QCOMPARE(bag.value(QStringLiteral("BorderStyle")).toInt(), 0);
    }

    // The values differ from the defaults (Style 0, BorderStyle 1, no focus), so a key missed
    // because of its case would show up as the default.
    void keysReadInAnyCase()
    {
        LumenButton* b = restore({{"caption", "Fermer"}, {"STYLE", 1}, {"borderstyle", 0},
                                  {"FOCUS", true}, {"fillcolor", rgb(1, 2, 3)}});
        QCOMPARE(b->Caption(), QStringLiteral("Fermer"));
        QCOMPARE(b->Style(), 1);
        QCOMPARE(b->BorderStyle(), 0);
        QVERIFY(b->Focus());
        QCOMPARE(b->storedFillColor(), rgb(1, 2, 3));
    }

    // The stored values are chosen away from the defaults, so that saving has to write each of
    // these keys. FontBold stays at its default and is therefore absent from both bags.
    void bagRoundTrip()
    {
        QFont font(QStringLiteral("DejaVu Serif"), 11);
        QPixmap picture(16, 16);
        picture.fill(Qt::blue);
        const PropertyBag stored{
            {"BackColor", rgb(192, 224, 255)},
            {"ForeColor", rgb(0, 0, 128)},
            {"Enabled", false},
            {"Font", font},
            {"MousePointer", 16},
            {"Stretch", false},
            {"Shape", 5},
            {"Style", 3},
            {"Caption", QStringLiteral("Quitter et\nenregistrer")},
            {"ToolTipText", QStringLiteral("Fermer la fenêtre")},
            {"FontItalic", true},
            {"BorderStyle", 0},
            {"FillColor", rgb(200, 220, 255)},
            {"Focus", true},
        };
        LumenButton* b = restore(stored);
        PropertyBag written = saveButton(*b);
        // Font comes back with the italic that FontItalic gave it.
        QFont italic = font;
        italic.setItalic(true);
        PropertyBag expected = stored;
        expected.setValue(QStringLiteral("Font"), italic);
        // The key lists are compared first: this fixes the order of writing, and a failure here
        // names the differing keys, which the plain true or false of the next check can't do.
        QCOMPARE(written.keys(), expected.keys());
        QVERIFY(written == expected);

        // A picture goes round too.
        b->setPicture(picture);
        written = saveButton(*b);
        QVERIFY(written.contains(QStringLiteral("Picture")));
        // Feeds the saved bag to a second button, which shows that the picture is stored in a form
        // that ReadProperties accepts.
        LumenButton* again = restore(written);
        QCOMPARE(again->Picture().size(), QSize(16, 16));
    }

    // Only the star is replaced, so the blank after it survives: "Calculer* IMC" becomes
    // "Calculer", a line feed, then " IMC". The bag then holds the line feed and the star doesn't
    // come back.
    void captionWithStarIsStoredWithLineFeed()
    {
        LumenButton* b = restore({{"Caption", "Calculer* IMC"}});
        QCOMPARE(b->Caption(), QStringLiteral("Calculer\n IMC"));
        QCOMPARE(saveButton(*b).value(QStringLiteral("Caption")).toString(),
                 QStringLiteral("Calculer\n IMC"));
    }

    // ReadProperties sets values without the consequences that setStyle has. Were it to go through
    // the setter, a stored BorderStyle or Focus could be overwritten by the ones belonging to the
    // style.
    void readingDoesNotRunChangeStyleNorLayout()
    {
        auto* b = new LumenButton(m_host.get());
        QSignalSpy resized(b, &LumenButton::Resize);
        b->ReadProperties({{"Style", 1}});
        QCOMPARE(b->BorderStyle(), 1);
        QVERIFY(!b->Focus()); // ChangeStyle would have set it
        QCOMPARE(resized.count(), 0);
        // Qt holds back the resize event of a hidden widget until it is shown, so sizing and
        // showing together must end in exactly one Resize.
        b->setGeometry(0, 0, 65, 22);
        m_host->show();
        QCOMPARE(resized.count(), 1);
        QVERIFY(b->look().caption.visible);
    }

    // The first read gives the button known values, the second offers bad ones. "rond" is no
    // number, a point is no text and the file doesn't exist, so Shape, Caption and Picture stay as
    // they were. The bad entries don't stop the good ones: "&H3&" is read as 3 and "Faux" as
    // false.
    void wrongValuesLeaveAttributeAndGoOn()
    {
        auto* b = new LumenButton(m_host.get());
        b->ReadProperties({{"Shape", 2}, {"Caption", "Avant"}});
        b->ReadProperties({{"Shape", QStringLiteral("rond")},
                           {"Caption", QPointF(1, 2)},
                           {"Picture", QStringLiteral("/nulle/part/absent.png")},
                           {"Style", QStringLiteral("&H3&")},
                           {"Enabled", QStringLiteral("Faux")}});
        QCOMPARE(b->Shape(), 2);
        QCOMPARE(b->Caption(), QStringLiteral("Avant"));
        QVERIFY(b->Picture().isNull());
        QCOMPARE(b->Style(), 3);
        QVERIFY(!b->Enabled());
    }

    // A Picture value may be a file path instead of an image. The unequal sides, 24 by 12, would
    // reveal a swap of width and height.
    void pictureFromFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("logo.png"));
        QImage image(24, 12, QImage::Format_ARGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(path));
        LumenButton* b = restore({{"Picture", path}});
        QCOMPARE(b->Picture().size(), QSize(24, 12));
    }

    // Reading Enabled as false leaves ForeColor alone, whereas setEnabled(false) replaces it with
    // the disabled colour.
    void enabledFromBagKeepsColours()
    {
        LumenButton* b = restore({{"Enabled", false}, {"ForeColor", rgb(0, 0, 128)}});
        QVERIFY(!b->Enabled());
        QCOMPARE(b->ForeColor(), rgb(0, 0, 128));
    }

    // The caption colour can reach the button through the setter or through a bag, and both ways
    // must leave it remembered for when the button is enabled again.
    void enabledFalseThenTrue_data()
    {
        QTest::addColumn<bool>("fromBag");
        QTest::newRow("ForeColor posé par le programme") << false;
        QTest::newRow("ForeColor lu dans le sac") << true;
    }

    // Disabling shows a substitute colour while the real one is kept aside. If the substitute were
    // saved, a form stored while the button is disabled would lose its navy caption for good.
    void enabledFalseThenTrue()
    {
        QFETCH(bool, fromBag);
        const ColorRef navy = rgb(0, 0, 128);
        LumenButton* b = restore(PropertyBag{{"Style", 1}, {"Caption", "OK"}});
        if (fromBag)
            b->ReadProperties({{"Style", 1}, {"ForeColor", navy}});
        else
            b->setForeColor(navy);
        b->setGeometry(0, 0, 65, 22);
        m_host->show();
        // While enabled, the outline has its own blue and doesn't follow the navy ForeColor. Only
        // the disabled state gives outline and caption the same colour.
        QCOMPARE(b->look().face.outlineColor, LookColor::LabelBlue);

        // Created after the host is shown, so the first layout isn't counted. From here on
        // disabling adds no Resize and enabling adds one.
        QSignalSpy resized(b, &LumenButton::Resize);
        b->setEnabled(false);
        QCOMPARE(b->ForeColor(), rgb(210, 160, 110));
        QCOMPARE(b->look().face.outlineColor, rgb(210, 160, 110));
        QCOMPARE(resized.count(), 0);
        // Saved while disabled, the bag keeps the real caption colour.
        QCOMPARE(saveButton(*b).value(QStringLiteral("ForeColor")).toUInt(), navy);

        b->setEnabled(true);
        QCOMPARE(b->ForeColor(), navy);
        QCOMPARE(b->look().face.outlineColor, LookColor::LabelBlue);
        QCOMPARE(resized.count(), 1);
    }

    // Of the styles listed, only 3 accepts a fill colour. For 0 and 1 the stored value ends up as
    // cream too, so the refused colour isn't kept for a later change of style.
    void fillColor_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<uint>("face");
        QTest::addColumn<uint>("stored");
        const ColorRef mine = rgb(200, 220, 255);
        QTest::newRow("BleuEtiquette garde la couleur") << 3 << uint(mine) << uint(mine);
        QTest::newRow("Etiquette la refuse") << 1 << uint(LookColor::Cream)
                                             << uint(LookColor::Cream);
        QTest::newRow("Image la refuse") << 0 << uint(LookColor::Cream) << uint(LookColor::Cream);
    }

    void fillColor()
    {
        QFETCH(int, style);
        QFETCH(uint, face);
        QFETCH(uint, stored);
        auto* b = new LumenButton(m_host.get());
        b->setStyle(style);
        // The spy starts after setStyle because that setter sends PropertyChanged as well. A
        // refused colour is still announced, hence one signal in each row.
        QSignalSpy changed(b, &LumenButton::PropertyChanged);
        b->setFillColor(rgb(200, 220, 255));
        QCOMPARE(b->FillColor(), ColorRef(face));
        QCOMPARE(b->storedFillColor(), ColorRef(stored));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("FillColor"));
    }

    // FillColor gives the colour the face has at the moment, not the one that was set: in the
    // selected state it is the hot blue. Code that needs the set colour must use storedFillColor.
    void fillColorReadsTheHotFace()
    {
        auto* b = new LumenButton(m_host.get());
        b->setStyle(BleuEtiquette);
        b->Boutons_SetState(BoutonSelectionne);
        QCOMPARE(b->FillColor(), LookColor::BlueHot);
    }

    // Styles 1 and 3 bring a border and focus, styles 0 and 2 take both away. The out-of-range 7
    // is accepted and behaves like a label style in this respect.
    void styleSetter_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("border");
        QTest::addColumn<bool>("focus");
        QTest::newRow("Image") << 0 << 0 << false;
        QTest::newRow("Etiquette") << 1 << 1 << true;
        QTest::newRow("BleuImage") << 2 << 0 << false;
        QTest::newRow("BleuEtiquette") << 3 << 1 << true;
        QTest::newRow("hors limites") << 7 << 1 << true;
    }

    void styleSetter()
    {
        QFETCH(int, style);
        QFETCH(int, border);
        QFETCH(bool, focus);
        auto* b = new LumenButton(m_host.get());
        b->setGeometry(0, 0, 65, 22);
        m_host->show();
        // Starting from Image gives each row the same border, focus and picture state. The first
        // row then sets Image a second time and still expects a Resize, so setting an equal style
        // is not skipped.
        b->setStyle(Image);
        const bool pictureBefore = b->look().picture.visible;
        QSignalSpy resized(b, &LumenButton::Resize);
        b->setStyle(style);
        QCOMPARE(b->BorderStyle(), border);
        QCOMPARE(b->Focus(), focus);
        QCOMPARE(resized.count(), 1);
        if (style > 3) // the layout pass leaves the elements as they were
            QCOMPARE(b->look().picture.visible, pictureBefore);
    }

    void shapeSetterLines_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("lines");
        QTest::newRow("Etiquette cadre, rectangle") << 1 << 1 << 0 << "C#DCDCDC 1- 2#FFFFFF 3-";
        QTest::newRow("Etiquette cadre, carré: plus de lignes") << 1 << 1 << 1 << "C- 1- 2- 3-";
        QTest::newRow("Etiquette sans cadre") << 1 << 0 << 4 << "C- 1- 2#FFFFFF 3-";
        QTest::newRow("Image cadre") << 0 << 1 << 4 << "C- 1- 2- 3-";
    }

    void shapeSetterLines()
    {
        QFETCH(int, style);
        QFETCH(int, border);
        QFETCH(int, shape);
        QFETCH(QString, lines);
        auto* b = new LumenButton(m_host.get());
        b->setStyle(style);
        b->setGeometry(0, 0, 65, 22);
        m_host->show();
        // Must come after setStyle, which sets the border itself: for the row with style 1 and
        // border 0, the reverse order would bring the border back to 1.
        b->setBorderStyle(border);
        b->setShape(shape);
        // Fields count from 0, so section 2 drops the outline and fill parts and leaves the text
        // from "C" to the end.
        QCOMPARE(describe(b->look()).section(QLatin1Char(' '), 2), lines);
        QCOMPARE(b->look().face.outline, border == 1);
    }

    void factoryByTypeName_data()
    {
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<bool>("made");
        QTest::newRow("nom exact") << "Lumenkit.LumenButton" << true;
        QTest::newRow("autre casse") << "lumenkit.lumenbutton" << true;
        QTest::newRow("inconnu") << "VB.CommandButton" << false;
        QTest::newRow("vide") << "" << false;
    }

    // An unknown or empty type name gives a null pointer, so callers have to test the result
    // before using it. The bag must also have been applied to a control that was made, which
    // Caption and Style confirm.
    void factoryByTypeName()
    {
        QFETCH(QString, typeName);
        QFETCH(bool, made);
        QWidget* w = createControl(typeName, {{"Caption", "Fermer"}, {"Style", 1}}, m_host.get());
        QCOMPARE(w != nullptr, made);
        if (!w)
            return;
        auto* b = qobject_cast<LumenButton*>(w);
        QVERIFY(b);
        QCOMPARE(b->parentWidget(), m_host.get());
        QCOMPARE(b->Caption(), QStringLiteral("Fermer"));
        QCOMPARE(saveControl(w).value(QStringLiteral("Style")).toInt(), 1);
    }

    // A widget that is no LumenButton yields an empty bag, the same result as a button with
    // nothing but defaults, so emptiness doesn't tell the two apart.
    void saveControlOfOtherWidgetIsEmpty()
    {
        QWidget other;
        QVERIFY(saveControl(&other).isEmpty());
    }

    // Each call sends one signal, in call order. setStyle(1) also alters the border and the focus,
    // and setEnabled(false) the caption colour, yet only the property that was set is named.
    void settersNotifyTheHost()
    {
        auto* b = new LumenButton(m_host.get());
        QSignalSpy changed(b, &LumenButton::PropertyChanged);
        b->setCaption(QStringLiteral("A"));
        b->setStyle(1);
        b->setEnabled(false);
        b->setFocus(true);
        b->setBackColor(rgb(1, 1, 1));
        QStringList names;
        for (const auto& args : changed)
            names << args.at(0).toString();
        QCOMPARE(names, (QStringList{"Caption", "Style", "Enabled", "Focus", "BackColor"}));
    }

    // ToolTipText is separate from the toolTip of QWidget. Passing it on would overwrite a tooltip
    // that the host gave to the whole control.
    void tooltipTextGoesToPictureAndCaptionOnly()
    {
        auto* b = new LumenButton(m_host.get());
        b->setToolTipText(QStringLiteral("Aide"));
        QCOMPARE(b->ToolTipText(), QStringLiteral("Aide"));
        QVERIFY(b->toolTip().isEmpty()); // the whole-control tooltip is the host's
    }
};

// Supplies a main with a QApplication, which widgets require. The moc include below is needed
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PropertiesTest)
#include "properties_test.moc"
