// The "Général" property page: what it shows of the first selected button,
// its changed flag, and what Apply does to the button and to its bag.

#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"
#include "lumenkit/propertybag.h"
#include "lumenkit/propertypage.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Drives the property page the way a designer and its user would: hand it a selection, pick a
// style, type a caption, apply. SelectionChanged loads the fields from the first button and clears
// the changed flag, so it has to come before the edits. ApplyChanges then writes Style and
// Caption, in that order, to the button itself or through a writer callback if one is set. The
// results are read from the button, its saved bag and its signals. Declaring PropertyBag as a
// metatype lets the test tables hold whole bags in their columns.
Q_DECLARE_METATYPE(Lumenkit::PropertyBag)

using namespace Lumenkit;

// Each test has its own page on the stack, while the buttons belong to the host. The page is gone
// before cleanup deletes the host, so it doesn't outlive the remaining buttons.
class PropertyPageTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_host;

    // Restored buttons take just what the bag says: Style 1 alone doesn't switch Focus on. That is
    // why several bags below state Focus themselves.
    LumenButton* button(const PropertyBag& bag) { return createButton(bag, m_host.get()); }

    // The user picks entry i of the list as a click would.
    static void pick(PropertyPage1& page, int i)
    {
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal has to be sent by hand after the index is in place.
        page.styleList()->setCurrentIndex(i);
        emit page.styleList()->activated(i);
    }

    // Real key events make the line edit report user input. With an empty text no key is sent and
    // the box simply stays cleared.
    static void type(PropertyPage1& page, const QString& text)
    {
        page.captionBox()->clear();
        QTest::keyClicks(page.captionBox(), text);
    }

private slots:
    void init() { m_host = std::make_unique<QWidget>(); }
    void cleanup() { m_host.reset(); }

    // The order of the entries matters, since the position in the list is the style number that
    // gets applied: entry 3 gives Style 3.
    void initialisedPage()
    {
        PropertyPage1 page;
        QCOMPARE(PropertyPage1::tabTitle(), QStringLiteral("Général"));
        QCOMPARE(page.size(), QSize(316, 233));
        QComboBox* cbo = page.styleList();
        QCOMPARE(cbo->count(), 4);
        QCOMPARE(cbo->itemText(0), QStringLiteral("Image"));
        QCOMPARE(cbo->itemText(1), QStringLiteral("Etiquette"));
        QCOMPARE(cbo->itemText(2), QStringLiteral("BleuImage ")); // trailing blank kept
        QCOMPARE(cbo->itemText(3), QStringLiteral("BleuEtiquette"));
        QCOMPARE(cbo->currentIndex(), 0);
        // With a fixed list the user can't enter a style outside the four entries.
        QVERIFY(!cbo->isEditable());
        QVERIFY(!page.changed());
    }

    // The labels are looked up by object name, so renaming one makes findChild return null and the
    // test stop at the check below.
    void labelsNameTheirFieldsAndTabOrder()
    {
        PropertyPage1 page;
        auto* lblStyle = page.findChild<QLabel*>(QStringLiteral("LblStyle"));
        auto* label1 = page.findChild<QLabel*>(QStringLiteral("Label1"));
        auto* label2 = page.findChild<QLabel*>(QStringLiteral("Label2"));
        QVERIFY(lblStyle && label1 && label2);
        QCOMPARE(lblStyle->text(), QStringLiteral("Style du Bouton"));
        QCOMPARE(label1->text(), QStringLiteral("Propriété Caption du contrôle"));
        QCOMPARE(label2->text(), QStringLiteral("pour style Etiquette ou BleuEtiquette"));
        QVERIFY(lblStyle->font().bold() && label1->font().bold() && !label2->font().bold());
        QCOMPARE(lblStyle->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(lblStyle->buddy(), page.styleList());
        QCOMPARE(label1->buddy(), page.captionBox());
        // 600, 720 twips; 600, 2280 twips.
        QCOMPARE(page.styleList()->geometry(), QRect(40, 48, 153, 21));
        // At 15 twips to the pixel, 600 becomes 40, 720 becomes 48 and 2280 becomes 152.
        QCOMPARE(page.captionBox()->geometry(), QRect(40, 152, 185, 25));
        page.show();
        // Keyboard focus exists only in the active window. Without this wait focusWidget could
        // still be null when it is compared.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.styleList()->setFocus();
        QTest::keyClick(page.styleList(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page.captionBox());
        QCOMPARE(lblStyle->focusPolicy(), Qt::NoFocus);
        // A screen reader gets the label's text as the name of the box, as the box has no text of
        // its own to describe it.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(page.captionBox());
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Propriété Caption du contrôle"));
    }

    // In the rows with a valid style the list starts on another entry, so it has to move to pass:
    // from 3 to 0 in the first.
    void selectionShowsFirstButton_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("listBefore");
        QTest::addColumn<int>("shown");
        QTest::newRow("Image") << 0 << "Etiquette" << 3 << 0;
        QTest::newRow("Etiquette") << 1 << "Fermer" << 0 << 1;
        QTest::newRow("BleuImage") << 2 << "" << 0 << 2;
        QTest::newRow("BleuEtiquette") << 3 << "Calculer* IMC" << 0 << 3;
        // A style outside 0 to 3 leaves the list where it was.
        QTest::newRow("style 7 keeps list") << 7 << "X" << 2 << 2;
        // For a combo box index -1 means no current entry, so handing this style straight to the
        // list would leave it blank.
        QTest::newRow("style -1 keeps list") << -1 << "X" << 1 << 1;
    }

    void selectionShowsFirstButton()
    {
        QFETCH(int, style);
        QFETCH(QString, caption);
        QFETCH(int, listBefore);
        QFETCH(int, shown);
        LumenButton* b = button({{"Style", style}, {"Caption", caption}});
        PropertyPage1 page;
        page.styleList()->setCurrentIndex(listBefore);
        page.SelectionChanged({b});
        QCOMPARE(page.styleList()->currentIndex(), shown);
        // Compared with the button and not with the table, because a star has already become a
        // line feed there: "Calculer* IMC" is shown in its converted form.
        QCOMPARE(page.captionBox()->text(), b->Caption());
        QVERIFY(!page.changed());
    }

    void userActionsSetChangedAndSelectionClearsIt()
    {
        LumenButton* b = button({{"Style", 1}, {"Caption", "Fermer"}});
        PropertyPage1 page;
        QSignalSpy spy(&page, &PropertyPage1::changedChanged);
        page.SelectionChanged({b});
        QVERIFY(!page.changed());
        // The flag was false already, so loading a selection sends no signal: changedChanged
        // reports a change of value, not each assignment.
        QCOMPARE(spy.count(), 0);

        pick(page, 3);
        QVERIFY(page.changed());
        QCOMPARE(spy.count(), 1);
        page.SelectionChanged({b});
        QVERIFY(!page.changed());

        QTest::keyClicks(page.captionBox(), QStringLiteral("x"));
        QVERIFY(page.changed());
        page.ApplyChanges();
        QVERIFY(!page.changed()); // nothing left to apply
        // The four are the pick (true), the new selection (false), the typed x (true) and
        // ApplyChanges (false).
        QCOMPARE(spy.count(), 4);
    }

    // Each field's effect on the button and on the bag its form keeps.
    void applyWritesStyleThenCaption_data()
    {
        // The bags in "after" leave out what equals a default: Style 0, BorderStyle 1, Focus false
        // and the caption "Etiquette". A missing key there is thus an expectation as well.
        QTest::addColumn<PropertyBag>("before");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<PropertyBag>("after");
        const PropertyBag labelButton{{"Style", 1}, {"Caption", "Fermer"}, {"Focus", true}};
        QTest::newRow("label to picture: no border, no focus")
            << labelButton << 0 << "Fermer" << "Fermer"
            << PropertyBag{{"Caption", "Fermer"}, {"BorderStyle", 0}};
        QTest::newRow("label to blue label")
            << labelButton << 3 << "Fermer" << "Fermer"
            << PropertyBag{{"Style", 3}, {"Caption", "Fermer"}, {"Focus", true}};
        // The starting bag has the BorderStyle 0 of a newly placed button. Changing to a label
        // sets the border to 1, the default, so the key vanishes while Focus appears.
        QTest::newRow("new picture button to label: border and focus")
            << PropertyBag{{"BorderStyle", 0}} << 1 << "Calculer" << "Calculer"
            << PropertyBag{{"Style", 1}, {"Caption", "Calculer"}, {"Focus", true}};
        // Only the text up to the second star is kept: the first star becomes the line feed, and
        // "*plus" is dropped.
        QTest::newRow("star becomes a line break")
            << labelButton << 1 << "Quitter et*enregistrer*plus" << "Quitter et\nenregistrer"
            << PropertyBag{{"Style", 1}, {"Caption", "Quitter et\nenregistrer"}, {"Focus", true}};
        QTest::newRow("default caption is left out of the bag")
            << labelButton << 2 << "Etiquette" << "Etiquette"
            << PropertyBag{{"Style", 2}, {"BorderStyle", 0}};
        // An empty caption differs from the default "Etiquette" and so must be written, or the
        // next load would bring the default text back.
        QTest::newRow("empty caption")
            << labelButton << 1 << "" << "" << PropertyBag{{"Style", 1}, {"Caption", ""}, {"Focus", true}};
        QTest::newRow("access key kept")
            << labelButton << 1 << "&Nouvelle mesure ?" << "&Nouvelle mesure ?"
            << PropertyBag{{"Style", 1}, {"Caption", "&Nouvelle mesure ?"}, {"Focus", true}};
    }

    void applyWritesStyleThenCaption()
    {
        QFETCH(PropertyBag, before);
        QFETCH(int, entry);
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        QFETCH(PropertyBag, after);
        LumenButton* b = button(before);
        // Watching starts after the restore, so only what ApplyChanges causes is recorded.
        QSignalSpy changes(b, &LumenButton::PropertyChanged);
        PropertyPage1 page;
        page.SelectionChanged({b});
        pick(page, entry);
        type(page, typed);
        page.ApplyChanges();
        QCOMPARE(b->Style(), entry);
        QCOMPARE(b->Caption(), caption);
        // Entries 1 and 3 are the label styles, the ones that come with a border and focus. The
        // page doesn't write these two itself: they follow from setting Style.
        const bool label = entry == 1 || entry == 3;
        QCOMPARE(b->BorderStyle(), label ? 1 : 0);
        QCOMPARE(b->Focus(), label);
        QCOMPARE(saveButton(*b), after);
        // The host hears Style first, then Caption, and saves its form.
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("Style"));
        QCOMPARE(changes.at(1).at(0).toString(), QStringLiteral("Caption"));
    }

    // The host is never shown, so the one Resize comes from applying the style and not from a
    // window event. Writing the caption afterwards adds no second one.
    void applyLaysTheButtonOut()
    {
        LumenButton* b = button({{"Style", 0}, {"BorderStyle", 0}});
        b->resize(65, 22);
        QSignalSpy resized(b, &LumenButton::Resize);
        PropertyPage1 page;
        page.SelectionChanged({b});
        pick(page, 1);
        page.ApplyChanges();
        QCOMPARE(resized.count(), 1);
        QVERIFY(b->look().face.outline); // label style: outline per BorderStyle 1
    }

    // Style 2 goes with border 0 and no focus, which the stored bag already has. Setting the same
    // style again therefore leaves the bag equal to what was loaded.
    void blueImageUntouchedWritesTheSameBack()
    {
        const PropertyBag stored{{"Style", 2}, {"Caption", "Coeur"}, {"BorderStyle", 0}};
        LumenButton* b = button(stored);
        PropertyPage1 page;
        page.SelectionChanged({b});
        QCOMPARE(page.styleList()->currentText(), QStringLiteral("BleuImage "));
        page.ApplyChanges();
        QCOMPARE(b->Style(), 2);
        QCOMPARE(saveButton(*b), stored);
    }

    // The box holds the line feed itself, not a star, and applying it must not convert or cut the
    // text a second time.
    void lineBreakCaptionRoundTrips()
    {
        LumenButton* b = button({{"Style", 1}, {"Caption", "Calculer* IMC"}, {"Focus", true}});
        PropertyPage1 page;
        page.SelectionChanged({b});
        QCOMPARE(page.captionBox()->text(), QStringLiteral("Calculer\n IMC"));
        page.ApplyChanges();
        QCOMPARE(b->Caption(), QStringLiteral("Calculer\n IMC"));
    }

    void onlyTheFirstOfTheSelection()
    {
        LumenButton* first = button({{"Style", 1}, {"Caption", "Premier"}});
        LumenButton* second = button({{"Style", 3}, {"Caption", "Second"}});
        // Taken before the page exists, as the reference that shows the second button is left
        // alone.
        const PropertyBag secondBag = saveButton(*second);
        PropertyPage1 page;
        page.SelectionChanged({first, second});
        QCOMPARE(page.styleList()->currentIndex(), 1);
        QCOMPARE(page.captionBox()->text(), QStringLiteral("Premier"));
        pick(page, 0);
        type(page, QStringLiteral("Suivant"));
        page.ApplyChanges();
        QCOMPARE(first->Style(), 0);
        QCOMPARE(first->Caption(), QStringLiteral("Suivant"));
        QCOMPARE(saveButton(*second), secondBag);
    }

    // With a writer in place the page hands over the text as typed, "A*B". Turning the star into a
    // line break is left to the caption setter, so the writer has to pass the value on to the
    // property.
    void designerWriterGetsStyleThenCaption()
    {
        LumenButton* b = button({{"Style", 1}, {"Caption", "Fermer"}});
        PropertyPage1 page;
        QStringList written;
        page.setPropertyWriter([&](LumenButton* target, const QString& name, const QVariant& v) {
            // A failing QCOMPARE returns from the lambda only. The entry is then missing from the
            // list, and the comparison after ApplyChanges fails too.
            QCOMPARE(target, b);
            written << name + QLatin1Char('=') + v.toString();
        });
        page.SelectionChanged({b});
        pick(page, 3);
        type(page, QStringLiteral("A*B"));
        page.ApplyChanges();
        QCOMPARE(written, (QStringList{"Style=3", "Caption=A*B"}));
        QCOMPARE(b->Style(), 1); // only the writer touched it
    }

    // Covers both ways of having no target: nothing was selected, or the selected button has since
    // been deleted. The page has to notice the deletion, since a plain stored pointer would
    // dangle. Applying clears the changed flag even though nothing was written.
    void applyWithoutButtonChangesNothing()
    {
        PropertyPage1 page;
        page.SelectionChanged({});
        pick(page, 3);
        page.ApplyChanges(); // empty selection: nothing to write to

        LumenButton* b = button({{"Style", 1}});
        page.SelectionChanged({b});
        delete b; // the designer removed the button while the page was open
        pick(page, 2);
        page.ApplyChanges();
        QVERIFY(!page.changed());
    }
};

// Defines main, so this test and the other one must be built as separate executables.
QTEST_MAIN(PropertyPageTest)
#include "propertypage_test.moc"
