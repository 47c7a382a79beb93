// A form saved by Qt Designer with two LumenButtons, compiled by uic: each
// property of the form reaches the button and the bag its host would save.

#include "ui_frmcalcul.h"

#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"

#include <QTest>

using namespace Lumenkit;

class DesignerFormTest : public QObject
{
    Q_OBJECT

private slots:
    void captionButtonFromTheForm()
    {
        QWidget form;
        Ui::FrmCalcul ui;
        ui.setupUi(&form);
        LumenButton* b = ui.CmdBouton;
        QCOMPARE(b->geometry(), QRect(40, 60, 101, 41));
        QCOMPARE(b->Style(), int(BleuEtiquette));
        // The style setter ran ChangeStyle: a caption button's border and focus.
        QCOMPARE(b->BorderStyle(), int(FixedSingle));
        QVERIFY(b->Focus());
        QCOMPARE(b->Caption(), QStringLiteral("Calculer\nIMC"));
        QCOMPARE(b->ToolTipText(), QStringLiteral("Calcul de l IMC"));
        QVERIFY(b->FontBold());
        // Blue caption style keeps the fill colour of the form.
        QCOMPARE(b->FillColor(), rgb(225, 245, 240));
        QCOMPARE(b->storedFillColor(), rgb(225, 245, 240));

        const PropertyBag bag = saveButton(*b);
        QCOMPARE(bag.value(QStringLiteral("Style")).toInt(), 3);
        QCOMPARE(bag.value(QStringLiteral("Caption")).toString(), QStringLiteral("Calculer\nIMC"));
        QCOMPARE(bag.value(QStringLiteral("FontBold")).toBool(), true);
        QCOMPARE(bag.value(QStringLiteral("FillColor")).toUInt(), rgb(225, 245, 240));
        QCOMPARE(bag.value(QStringLiteral("Focus")).toBool(), true);
        QVERIFY(!bag.contains(QStringLiteral("BorderStyle"))); // 1 is the default
    }

    void pictureButtonFromTheForm()
    {
        QWidget form;
        Ui::FrmCalcul ui;
        ui.setupUi(&form);
        LumenButton* b = ui.CmdCoeur;
        QCOMPARE(b->Style(), int(BleuImage));
        // Properties after Style in the form override what ChangeStyle set.
        QCOMPARE(b->BorderStyle(), int(FixedSingle));
        QVERIFY(b->Focus());
        QCOMPARE(b->Shape(), 2);
        QVERIFY(!b->Stretch());
        QCOMPARE(b->Picture().size(), QSize(32, 32));
        QCOMPARE(b->BackColor(), rgb(128, 0, 0));
        QCOMPARE(b->toolTip(), QStringLiteral("Risque cardio-vasculaire"));
        // "enabled" false goes through the control's own setter: the caption
        // takes disabled tan. (uic sets it before Style, whose layout pass then
        // gives the outline its style colour again.)
        QVERIFY(!b->Enabled());
        QCOMPARE(b->ForeColor(), rgb(210, 160, 110));

        const PropertyBag bag = saveButton(*b);
        QCOMPARE(bag.value(QStringLiteral("Enabled")).toBool(), false);
        QCOMPARE(bag.value(QStringLiteral("Shape")).toInt(), 2);
        QCOMPARE(bag.value(QStringLiteral("Stretch")).toBool(), false);
        QCOMPARE(bag.value(QStringLiteral("BackColor")).toUInt(), rgb(128, 0, 0));
        QVERIFY(bag.contains(QStringLiteral("Picture")));
    }
};

QTEST_MAIN(DesignerFormTest)
#include "designerform_test.moc"
