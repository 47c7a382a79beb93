// The notice shown at closing: its text is shown whole, on as many lines
// as its width needs, whatever the desktop's font.
#include "bancscore.h"

#include "score/window/frmmessage.h"

#include <QLabel>
#include <QTest>

using namespace tess::score;
using namespace tess::score::test;

class TestFrmMessage : public QObject {
    Q_OBJECT

private slots:
    void texteEntierementVisible_data()
    {
        QTest::addColumn<qreal>("points");  // the desktop's font size, 0 to keep it
        QTest::newRow("police du bureau") << qreal(0);
        QTest::newRow("police agrandie à 14 points") << qreal(14);
        QTest::newRow("police agrandie à 22 points") << qreal(22);
    }
    void texteEntierementVisible()
    {
        QFETCH(qreal, points);
        const auto police = policeDuBureau(points);
        BancScore banc;
        FrmMessage notice(banc.platform);
        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        QLabel* texte = nullptr;
        for (QLabel* l : notice.findChildren<QLabel*>())
            if (l->text().startsWith(QStringLiteral("Le résultat"))) texte = l;
        QVERIFY(texte);

        // A plain label of the same text and font, wrapped at the same width.
        QLabel mesure(texte->text());
        mesure.setFont(texte->font());
        mesure.setWordWrap(true);
        const int hauteur = mesure.heightForWidth(texte->width());
        QVERIFY2(texte->height() >= hauteur, qPrintable(QStringLiteral("%1 < %2").arg(texte->height()).arg(hauteur)));
        QCOMPARE(texte->heightForWidth(texte->width()), hauteur);
        QVERIFY(notice.rect().contains(texte->geometry()));

        // Asked again once its font has changed, the height follows the font.
        QFont double_ = texte->font();
        double_.setPointSizeF(double_.pointSizeF() * 2);
        texte->setFont(double_);
        mesure.setFont(double_);
        QCOMPARE(texte->heightForWidth(texte->width()), mesure.heightForWidth(texte->width()));
    }
};

QTEST_MAIN(TestFrmMessage)
#include "frmmessage_test.moc"
