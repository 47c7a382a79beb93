// The pictures the build draws ahead of time must be exactly what the SVG
// gives at that size, each under its own name; any other size is still
// drawn from the SVG.

#include "shell/window/picture.h"
#include "shell/window/picturedrawing.h"
#include "shell/window/prerenderedpictures.h"

#include <QApplication>
#include <QImage>
#include <QSet>
#include <QtTest>

using namespace tess;

namespace {

QImage pixelsOf(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 1.0); }

    // Every drawing of the table is the SVG's own at its size: a picture
    // filed under another name, a stale drawing or a wrong pixel layout
    // shows here.
    void drawnAheadEqualsTheSvg()
    {
        QVERIFY(prerendered::kPictureCount > 0);
        QSet<QString> seen;
        for (int i = 0; i < prerendered::kPictureCount; ++i) {
            const prerendered::Picture& entry = prerendered::kPictures[i];
            const QString resource = QString::fromLatin1(entry.resource);
            const QSize size(entry.width, entry.height);
            const QString key = QStringLiteral("%1 %2x%3").arg(resource).arg(size.width()).arg(size.height());
            QVERIFY2(!seen.contains(key), qPrintable(key));
            seen.insert(key);

            const QImage expected = drawPicture(resource, size);
            QVERIFY2(!expected.isNull(), qPrintable(key));
            QCOMPARE(pixelsOf(renderPicture(resource, size)), expected);
        }
    }

    void otherSizesComeFromTheSvg()
    {
        const QString resource = QStringLiteral(":/pictures/calobs.svg");
        const QImage drawn = pixelsOf(renderPicture(resource, QSize(40, 40)));
        QCOMPARE(drawn.size(), QSize(40, 40));
        QCOMPARE(drawn, drawPicture(resource, QSize(40, 40)));
        QImage blank(drawn.size(), drawn.format());
        blank.fill(Qt::transparent);
        QVERIFY(drawn != blank);
    }

    void programIconHasEverySize()
    {
        const QIcon icon = renderIcon(QStringLiteral(":/pictures/orvane.svg"));
        const QList<QSize> sizes = icon.availableSizes();
        for (int side : {16, 22, 32, 48, 64}) {
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
            QCOMPARE(pixelsOf(icon.pixmap(QSize(side, side))),
                     drawPicture(QStringLiteral(":/pictures/orvane.svg"), QSize(side, side)));
        }
    }

    void missingPictureGivesAnEmptyPixmapOfTheSize()
    {
        const QPixmap none = renderPicture(QStringLiteral(":/pictures/absente.svg"), QSize(12, 10));
        QCOMPARE(none.size(), QSize(12, 10));
        QCOMPARE(pixelsOf(none).pixel(5, 5), 0u);
    }
};

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
