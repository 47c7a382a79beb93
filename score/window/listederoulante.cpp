#include "score/window/listederoulante.h"

#include "lumenkit/keptpicture.h"
#include "services/window/cleimage.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <optional>

namespace tess::score {
namespace {

int g_cadresDessines = 0;

// The key of a frame's look: everything the style's drawing of a
// non-editable list reads, the colours included (all of them, every group).
// None when a colour is a pattern or a picture, which is drawn each time.
std::optional<QString> cleDuCadre(const QStyle& style, const QStyleOptionComboBox& option, qreal ratio)
{
    CleImage cle('L');
    cle << style.name() << qint64(option.state) << qint64(option.direction) << qint64(option.subControls)
        << qint64(option.activeSubControls) << qint64(int(option.editable) * 2 + int(option.frame))
        << option.rect.size() << double(ratio);
    for (int groupe = 0; groupe < int(QPalette::NColorGroups); ++groupe) {
        for (int role = 0; role < int(QPalette::NColorRoles); ++role) {
            const QBrush& pinceau =
                option.palette.brush(QPalette::ColorGroup(groupe), QPalette::ColorRole(role));
            if (pinceau.style() != Qt::SolidPattern && pinceau.style() != Qt::NoBrush) return std::nullopt;
            cle << pinceau.color();
        }
    }
    return cle.texte();
}

}  // namespace

int ListeDeroulante::cadresDessines() { return g_cadresDessines; }

// Without a minimum contents length, QComboBox computes its minimum size by
// the very steps of its size hint (the widest item, the placeholder, the
// style's margins); the hint is kept, so its result is reused.
QSize ListeDeroulante::minimumSizeHint() const
{
    return minimumContentsLength() == 0 ? sizeHint() : QComboBox::minimumSizeHint();
}

// As QComboBox::paintEvent, with the frame taken from the cache.
void ListeDeroulante::paintEvent(QPaintEvent*)
{
    QStylePainter peintre(this);
    peintre.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);

    // The style draws the frame at the widget's place; the copy is drawn at
    // the origin of a transparent picture, then laid where the style would
    // have drawn it: the same pixels.
    const qreal ratio = qApp->devicePixelRatio();
    const std::optional<QString> cle = option.editable ? std::nullopt : cleDuCadre(*style(), option, ratio);
    if (!cle) {
        ++g_cadresDessines;
        peintre.drawComplexControl(QStyle::CC_ComboBox, option);
    } else {
        peintre.drawPixmap(option.rect.topLeft(),
                           Lumenkit::keptPicture(*cle, option.rect.size(), ratio, true, [&](QPainter& copie) {
                               ++g_cadresDessines;
                               QStyleOptionComboBox aLOrigine = option;
                               aLOrigine.rect.moveTopLeft(QPoint(0, 0));
                               copie.setPen(peintre.pen());
                               style()->drawComplexControl(QStyle::CC_ComboBox, &aLOrigine, &copie, this);
                           }));
    }

    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    peintre.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace tess::score
