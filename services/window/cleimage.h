#pragma once
// The key of a kept picture (QPixmapCache, Lumenkit::keptPicture): every
// field that changes the pixels, appended as raw 16-bit units, cheap to
// build and to compare (a key is only compared, never read).

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QSize>
#include <QString>
#include <QVarLengthArray>

#include <bit>

namespace tess {

// `nature` tells apart the kinds of drawing that share the cache.
class CleImage {
public:
    explicit CleImage(char nature) { m_unites.append(char16_t(nature)); }

    CleImage& operator<<(qint64 n)
    {
        const auto u = quint64(n);
        const char16_t quatre[4]{char16_t(u), char16_t(u >> 16), char16_t(u >> 32), char16_t(u >> 48)};
        m_unites.append(quatre, 4);
        return *this;
    }
    CleImage& operator<<(double x) { return *this << std::bit_cast<qint64>(x); }
    CleImage& operator<<(const QSize& s) { return *this << ((qint64(s.width()) << 32) | quint32(s.height())); }
    CleImage& operator<<(const QColor& c) { return *this << qint64(c.rgba64()); }
    CleImage& operator<<(const QString& s)
    {
        *this << qint64(s.size());
        m_unites.append(reinterpret_cast<const char16_t*>(s.utf16()), s.size());
        return *this;
    }
    // What of a font changes its glyphs (QFont::key() says the same at
    // many times the cost).
    CleImage& operator<<(const QFont& f)
    {
        return *this << f.families().join(QChar(0x1f)) << f.pointSizeF() << qint64(f.pixelSize())
                     << qint64(f.weight()) << qint64(f.style()) << qint64(f.stretch())
                     << qint64(f.underline() | f.overline() << 1 | f.strikeOut() << 2 | f.kerning() << 3 |
                               f.fixedPitch() << 4)
                     << qint64(f.styleStrategy()) << qint64(f.hintingPreference())
                     << qint64(f.capitalization()) << f.letterSpacing() << qint64(f.letterSpacingType())
                     << f.wordSpacing() << qint64(f.styleHint());
    }
    // Every colour of the group the drawing reads.
    CleImage& couleurs(const QPalette& palette, QPalette::ColorGroup groupe)
    {
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            *this << palette.color(groupe, QPalette::ColorRole(role));
        return *this;
    }
    QString texte() const { return QString(reinterpret_cast<const QChar*>(m_unites.data()), m_unites.size()); }

private:
    QVarLengthArray<char16_t, 512> m_unites;
};

}  // namespace tess
