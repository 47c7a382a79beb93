#include "services/window/stylememoire.h"

#include "lumenkit/keptpicture.h"
#include "services/window/cleimage.h"
#include "services/window/iconedifferee.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <QVarLengthArray>

#include <bit>
#include <cmath>

namespace tess {

namespace {

// What the painter does to what it draws, beyond the pixels of the drawing
// itself: a picture drawn at an integer offset gives the same pixels only
// when the painter merely translates by whole pixels, blends normally and
// resolves fonts as a picture of the same screen does.
bool peutMemoriser(const QPainter* painter)
{
    if (!painter || !painter->isActive() || !painter->device()) return false;
    const QTransform& t = painter->transform();
    if (t.type() > QTransform::TxTranslate) return false;
    if (t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy())) return false;
    if (painter->compositionMode() != QPainter::CompositionMode_SourceOver) return false;
    if (painter->backgroundMode() != Qt::TransparentMode) return false;
    static const int dpiImage = QPixmap(1, 1).logicalDpiY();
    return painter->device()->logicalDpiY() == dpiImage;
}

// Draws `dessin` into a transparent picture of `taille` (logical pixels) at
// the painter's pixel ratio, keeps it under `cle` and blits it at `coin`.
template <typename Dessin>
void dessineMemorise(QPainter* painter, const CleImage& cle, const QPoint& coin, const QSize& taille,
                     Dessin&& dessin)
{
    const qreal ratio = painter->device()->devicePixelRatio();
    painter->drawPixmap(coin, Lumenkit::keptPicture(cle.texte(), taille, ratio, true, [&](QPainter& p) {
                            p.setRenderHints(painter->renderHints());
                            p.setLayoutDirection(painter->layoutDirection());
                            p.setFont(painter->font());
                            p.setPen(painter->pen());
                            p.setBrush(painter->brush());
                            dessin(p);
                        }));
}

CleImage& ajoutePeintre(CleImage& cle, const QPainter* painter)
{
    return cle << painter->device()->devicePixelRatio() << qint64(painter->renderHints())
               << qint64(painter->layoutDirection()) << painter->font();
}

CleImage& ajouteOption(CleImage& cle, const QStyleOption& option)
{
    cle << qint64(option.type) << qint64(option.state) << qint64(option.direction)
        << option.rect.size() << qint64(option.palette.currentColorGroup());
    return cle.couleurs(option.palette, option.palette.currentColorGroup());
}

// What a cell of a list or a calendar shows, when it holds no picture and
// a plain background; false when it cannot be keyed.
bool ajouteCellule(CleImage& cle, const QStyleOptionViewItem& v)
{
    const Qt::BrushStyle fond = v.backgroundBrush.style();
    if (!v.icon.isNull() || (fond != Qt::NoBrush && fond != Qt::SolidPattern)) return false;
    ajouteOption(cle, v) << qint64(v.displayAlignment) << qint64(v.decorationAlignment)
                         << qint64(v.textElideMode) << qint64(v.decorationPosition) << v.decorationSize
                         << v.font << qint64(v.showDecorationSelected) << qint64(v.features)
                         << qint64(v.checkState) << qint64(v.viewItemPosition) << qint64(fond)
                         << v.backgroundBrush.color() << v.text;
    return true;
}

// Sizes of cells kept at most: a list of many notes must not grow it forever.
constexpr qsizetype kTaillesGardees = 4096;

// Indicators may draw a pixel or two around their box (focus, shadow).
constexpr int kMarge = 2;

// A glyph may lean a pixel or two past its advance (italics, overhangs).
constexpr int kMargeTexte = 2;

}  // namespace

StyleMemoire::StyleMemoire(QStyle* base) : QProxyStyle(base) {}

void StyleMemoire::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                const QPalette& palette, bool enabled, const QString& text,
                                QPalette::ColorRole textRole) const
{
    const bool penUni = painter && painter->pen().style() != Qt::NoPen &&
                        painter->pen().brush().style() == Qt::SolidPattern;
    const bool roleUni = textRole == QPalette::NoRole ||
                         palette.brush(textRole).style() == Qt::SolidPattern;
    if (text.isEmpty() || rect.isEmpty() || !penUni || !roleUni || !peutMemoriser(painter)) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    CleImage cle('t');
    ajoutePeintre(cle, painter) << qint64(flags) << rect.size() << painter->pen().color()
                                << painter->pen().widthF() << qint64(enabled)
                                << qint64(textRole) << qint64(palette.currentColorGroup());
    if (textRole != QPalette::NoRole)
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            cle << palette.color(g, textRole);
    cle << text;
    // Beyond its box a caption is clipped, unless asked not to be (a menu
    // bar's titles): then a picture of the box holds it only when it lies
    // well within, and only such a caption is ever kept, so one found kept
    // needs no measuring.
    if (flags & Qt::TextDontClip) {
        QPixmap gardee;
        const QRect dedans = rect.adjusted(kMargeTexte, 0, -kMargeTexte, 0);
        if (!QPixmapCache::find(cle.texte(), &gardee) &&
            !dedans.contains(painter->fontMetrics().boundingRect(rect, flags, text))) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
            return;
        }
    }
    dessineMemorise(painter, cle, rect.topLeft(), rect.size(), [&](QPainter& p) {
        QProxyStyle::drawItemText(&p, QRect(QPoint(0, 0), rect.size()), flags, palette, enabled, text,
                                  textRole);
    });
}

void StyleMemoire::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    // The style reads the option through its own type: the copy drawn at
    // the picture's corner must keep it.
    const auto* bouton = qstyleoption_cast<const QStyleOptionButton*>(option);
    const auto* cadre = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const bool indicateur = (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton ||
                             element == PE_PanelButtonCommand) &&
                            bouton;
    const bool champ = (element == PE_PanelLineEdit || element == PE_FrameGroupBox) && cadre;
    if (!(indicateur || champ) || option->rect.isEmpty() || !peutMemoriser(painter)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    CleImage cle('p');
    ajouteOption(ajoutePeintre(cle, painter) << qint64(element), *option);
    if (champ)
        cle << qint64(cadre->lineWidth) << qint64(cadre->midLineWidth) << qint64(cadre->features)
            << qint64(cadre->frameShape);
    else
        cle << qint64(bouton->features);
    const QPoint coin = option->rect.topLeft() - QPoint(kMarge, kMarge);
    const QSize taille = option->rect.size() + QSize(2 * kMarge, 2 * kMarge);
    const auto dessineA = [&](QPainter& p, auto copie) {
        copie.rect.moveTopLeft(QPoint(kMarge, kMarge));
        QProxyStyle::drawPrimitive(element, &copie, &p, widget);
    };
    dessineMemorise(painter, cle, coin, taille, [&](QPainter& p) {
        if (champ)
            dessineA(p, QStyleOptionFrame(*cadre));
        else
            dessineA(p, QStyleOptionButton(*bouton));
    });
}

void StyleMemoire::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    const auto* barre = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // A combo box's frame and arrow; its text is drawn apart, as a caption.
    const auto* liste = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    // A group box's frame and title, which the style places by measuring
    // the title each time.
    const auto* groupe = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    const bool gardee = (control == CC_ScrollBar && barre) || (control == CC_ComboBox && liste) ||
                        (control == CC_GroupBox && groupe);
    if (!gardee || option->rect.isEmpty() || !peutMemoriser(painter)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    CleImage cle('b');
    ajouteOption(ajoutePeintre(cle, painter) << qint64(control), *option)
        << qint64(option->subControls) << qint64(option->activeSubControls);
    if (barre)
        cle << qint64(barre->orientation) << qint64(barre->minimum) << qint64(barre->maximum)
            << qint64(barre->sliderPosition) << qint64(barre->sliderValue) << qint64(barre->singleStep)
            << qint64(barre->pageStep) << qint64(barre->upsideDown);
    else if (liste)
        cle << qint64(liste->editable) << qint64(liste->frame) << qint64(liste->iconSize.width())
            << qint64(liste->iconSize.height());
    else
        // The title is measured with the option's metrics, which need not
        // be the painter's font's.
        cle << qint64(groupe->features) << qint64(groupe->textAlignment) << groupe->textColor
            << qint64(groupe->lineWidth) << qint64(groupe->midLineWidth)
            << qint64(groupe->fontMetrics.height()) << qint64(groupe->fontMetrics.ascent())
            << qint64(groupe->fontMetrics.averageCharWidth()) << qint64(groupe->fontMetrics.maxWidth())
            << groupe->text;
    dessineMemorise(painter, cle, option->rect.topLeft(), option->rect.size(), [&](QPainter& p) {
        const auto dessineA = [&](auto copie) {
            copie.rect.moveTopLeft(QPoint(0, 0));
            QProxyStyle::drawComplexControl(control, &copie, &p, widget);
        };
        if (barre)
            dessineA(QStyleOptionSlider(*barre));
        else if (liste)
            dessineA(QStyleOptionComboBox(*liste));
        else
            dessineA(QStyleOptionGroupBox(*groupe));
    });
}

// What of a tab the drawing of its shape reads; false when it cannot be keyed.
bool ajouteOnglet(CleImage& cle, const QStyleOptionTab& o)
{
    if (!o.icon.isNull() || !o.leftButtonSize.isEmpty() || !o.rightButtonSize.isEmpty()) return false;
    ajouteOption(cle, o);
    cle << qint64(o.shape) << qint64(o.position) << qint64(o.selectedPosition) << qint64(o.cornerWidgets)
        << qint64(o.documentMode) << qint64(o.features) << qint64(o.row) << qint64(o.tabIndex);
    return true;
}

void StyleMemoire::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (element == CE_TabBarTabShape) {
        const auto* onglet = qstyleoption_cast<const QStyleOptionTab*>(option);
        CleImage cle('o');
        if (onglet && !onglet->rect.isEmpty() && peutMemoriser(painter) &&
            ajouteOnglet(ajoutePeintre(cle, painter), *onglet)) {
            // A tab's shape reaches a little past its rectangle, under its
            // neighbour: the picture holds a margin all round.
            constexpr int kMarge = 4;
            dessineMemorise(painter, cle, onglet->rect.topLeft() - QPoint(kMarge, kMarge),
                            onglet->rect.size() + QSize(2 * kMarge, 2 * kMarge), [&](QPainter& p) {
                                QStyleOptionTab copie(*onglet);
                                copie.rect.moveTopLeft(QPoint(kMarge, kMarge));
                                QProxyStyle::drawControl(element, &copie, &p, widget);
                            });
            return;
        }
    }
    const auto* cellule = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    CleImage cle('c');
    if (element != CE_ItemViewItem || !cellule || cellule->rect.isEmpty() || !peutMemoriser(painter) ||
        !ajouteCellule(ajoutePeintre(cle, painter), *cellule)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    dessineMemorise(painter, cle, cellule->rect.topLeft(), cellule->rect.size(), [&](QPainter& p) {
        QStyleOptionViewItem copie(*cellule);
        copie.rect.moveTopLeft(QPoint(0, 0));
        QProxyStyle::drawControl(element, &copie, &p, widget);
    });
}

QSize StyleMemoire::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                     const QWidget* widget) const
{
    const auto* cellule = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    CleImage cle('s');
    if (type != CT_ItemViewItem || !cellule || !ajouteCellule(cle << size, *cellule))
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    // A wrapped text's height depends on the width it is given.
    const QString texteCle = cle.texte();
    if (const auto trouvee = m_taillesElements.constFind(texteCle); trouvee != m_taillesElements.constEnd())
        return *trouvee;
    const QSize taille = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (m_taillesElements.size() >= kTaillesGardees) m_taillesElements.clear();
    m_taillesElements.insert(texteCle, taille);
    return taille;
}

QIcon StyleMemoire::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (option) return QProxyStyle::standardIcon(icon, option, widget);
    const int cle = int(icon) * 2 + (widget && widget->isRightToLeft() ? 1 : 0);
    if (const auto trouvee = m_icones.constFind(cle); trouvee != m_icones.constEnd()) return *trouvee;
    // Read at its first use, through this style while it lasts.
    const QPointer<const StyleMemoire> style(this);
    const QPointer<const QWidget> pour(widget);
    const QIcon differee = iconeDifferee([style, pour, icon] {
        return style ? style->QProxyStyle::standardIcon(icon, nullptr, pour.data())
                     : QApplication::style()->standardIcon(icon, nullptr, pour.data());
    });
    m_icones.insert(cle, differee);
    return differee;
}

void installeStyleMemoire()
{
    QApplication::setStyle(new StyleMemoire);
}

}  // namespace tess
