#include "score/window/legende.h"

#include <QStyle>
#include <QTextDocument>

namespace tess::score {

bool Legende::simple() const
{
    const QString texte = text();
    const bool texteSimple = textFormat() == Qt::PlainText ||
                             (textFormat() == Qt::AutoText && !Qt::mightBeRichText(texte));
    constexpr Qt::TextInteractionFlags kSelection =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    return !texte.isEmpty() && texteSimple && !wordWrap() && !(textInteractionFlags() & kSelection) &&
           frameWidth() == 0 && indent() <= 0 && margin() == 0 && !texte.contains(QLatin1Char('&')) &&
           pixmap().isNull() && picture().isNull() && !movie();
}

QSize Legende::sizeHint() const
{
    if (!simple()) return QLabel::sizeHint();
    ensurePolished();
    const QString texte = text();
    const QMargins marges = contentsMargins();
    if (m_mesure && m_mesure->texte == texte && m_mesure->police == font() &&
        m_mesure->alignement == alignment() && m_mesure->marges == marges &&
        m_mesure->style == style())
        return m_mesure->taille;

    // QLabel's own measure of a line of plain text: its alignment less the
    // centring, tabs expanded, in a box as wide as its minimum width or
    // 2000 pixels, less the margins.
    const Qt::LayoutDirection sens = texte.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int drapeaux = int(QStyle::visualAlignment(sens, alignment()) & ~(Qt::AlignVCenter | Qt::AlignHCenter)) |
                         Qt::TextExpandTabs;
    const int largeurMarges = marges.left() + marges.right();
    const int largeur = (minimumWidth() > 0 ? minimumWidth() : 2000) - largeurMarges;
    const QRect cadre = fontMetrics().boundingRect(0, 0, largeur, 2000, drapeaux, texte);
    const QSize taille = (cadre.size() + QSize(largeurMarges, marges.top() + marges.bottom())).expandedTo(minimumSize());
    m_mesure = Mesure{texte, font(), alignment(), marges, style(), taille};
    return taille;
}

// On one line the narrowest width is the whole line's, and its height the
// line's height: the same size.
QSize Legende::minimumSizeHint() const { return simple() ? sizeHint() : QLabel::minimumSizeHint(); }

}  // namespace tess::score
