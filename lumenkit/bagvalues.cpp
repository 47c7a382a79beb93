/*
 * Converts variants into colours, flags, numbers, text, fonts and pictures. The readers look at
 * the variant's own type id instead of letting QVariant convert, so only the types they name are
 * accepted. Colours, flags and integers share two helpers, one that recognises native integer
 * types and one that reads a decimal or &H number from text. No state is kept between calls.
 */
#include "lumenkit/bagvalues.h"

#include <QIcon>
#include <QImage>

namespace Lumenkit::BagValues {

namespace {

// Reads "&HFF&" as 255; the closing "&" may be missing. The result has 64 bits so that
// "&H8000000F&" comes out as 2147483663 and not as an overflow. Empty text, or "&H" without
// digits, gives nothing.
std::optional<qint64> parseInteger(QString text)
{
    text = text.trimmed();
    bool ok = false;
    qint64 value = 0;
    if (text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        text = text.mid(2);
        if (text.endsWith(QLatin1Char('&')))
            text.chop(1);
        value = text.toLongLong(&ok, 16);
    } else {
        value = text.toLongLong(&ok, 10);
    }
    if (!ok)
        return std::nullopt;
    return value;
}

// Bool is left out on purpose of the callers: toBool tests for it first, while toColor and toInt
// refuse it.
bool isInteger(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<ColorRef> toColor(const QVariant& v)
{
    // Only the low 32 bits are kept, so a signed value with its top bit set keeps its pattern:
    // -2147483633 becomes 0x8000000F.
    if (isInteger(v))
        return ColorRef(quint32(v.toLongLong()));
    if (v.typeId() == QMetaType::QColor) {
        const QColor c = v.value<QColor>();
        if (!c.isValid())
            return std::nullopt;
        return fromQColor(c);
    }
    if (v.typeId() == QMetaType::QString) {
        const QString text = v.toString().trimmed();
        // QColor::fromString also knows names such as "red". Asking for the "#" first keeps those
        // out: they go on to parseInteger, which refuses them.
        if (text.startsWith(QLatin1Char('#'))) {
            const QColor c = QColor::fromString(text);
            if (!c.isValid())
                return std::nullopt;
            return fromQColor(c);
        }
        if (const auto n = parseInteger(text))
            return ColorRef(quint32(*n));
    }
    return std::nullopt;
}

std::optional<bool> toBool(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (isInteger(v))
        return v.toLongLong() != 0;
    if (v.typeId() == QMetaType::QString) {
        const QString text = v.toString().trimmed();
        for (const char* yes : {"True", "Vrai", "#TRUE#"}) {
            if (text.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
                return true;
        }
        for (const char* no : {"False", "Faux", "#FALSE#"}) {
            if (text.compare(QLatin1String(no), Qt::CaseInsensitive) == 0)
                return false;
        }
        // Numbers in text follow the same rule as native ones: "0" is false, "-1" and "&H1" are
        // true. Other words give nothing rather than false.
        if (const auto n = parseInteger(text))
            return *n != 0;
    }
    return std::nullopt;
}

std::optional<int> toInt(const QVariant& v)
{
    if (isInteger(v)) {
        const qint64 n = v.toLongLong();
        if (n < INT_MIN || n > INT_MAX)
            return std::nullopt;
        return int(n);
    }
    if (v.typeId() == QMetaType::QString) {
        // A number outside the int range is refused, not wrapped. "&HFFFFFFFF" is 4294967295 and
        // gives nothing here, though toColor accepts it.
        if (const auto n = parseInteger(v.toString()); n && *n >= INT_MIN && *n <= INT_MAX)
            return int(*n);
    }
    return std::nullopt;
}

std::optional<QString> toText(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return std::nullopt;
}

std::optional<QFont> toFont(const QVariant& v)
{
    if (v.typeId() == QMetaType::QFont)
        return v.value<QFont>();
    if (v.typeId() == QMetaType::QString) {
        QFont f;
        if (f.fromString(v.toString()))
            return f;
    }
    return std::nullopt;
}

std::optional<QPixmap> toPicture(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QPixmap();
    switch (v.typeId()) {
    case QMetaType::QPixmap:
        return v.value<QPixmap>();
    case QMetaType::QImage:
        return QPixmap::fromImage(v.value<QImage>());
    case QMetaType::QIcon: {
        const QIcon icon = v.value<QIcon>();
        const QList<QSize> sizes = icon.availableSizes();
        // An icon that lists no sizes is asked for 32 x 32. Otherwise the last size listed is
        // taken, which is 48 for a list of 16, 32, 48.
        const QSize size = sizes.isEmpty() ? QSize(32, 32) : sizes.last();
        return icon.pixmap(size);
    }
    case QMetaType::QString: {
        const QString path = v.toString();
        // An empty path is an answer, an empty pixmap, while a file that does not load gives
        // nullopt. The caller can so tell "no picture" from "not readable".
        if (path.isEmpty())
            return QPixmap();
        QPixmap pixmap(path);
        if (pixmap.isNull())
            return std::nullopt;
        return pixmap;
    }
    default:
        return std::nullopt;
    }
}

} // namespace Lumenkit::BagValues
