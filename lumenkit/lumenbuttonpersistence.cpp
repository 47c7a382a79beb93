// LumenButton and its property bag: the new-control step, reading and
// writing. Keys are read and written in one fixed order.

#include "lumenkit/lumenbutton.h"

#include "lumenkit/bagvalues.h"
#include "lumenkit/buttonlookrules.h"

#include <QApplication>

using namespace Lumenkit;

namespace {

namespace Default {
constexpr ColorRef BackColor = SysButtonFace;
constexpr ColorRef ForeColor = SysButtonText;
constexpr bool Enabled = true;
constexpr int MousePointer = 0;
constexpr bool Stretch = true;
constexpr int Shape = ShapeRoundedRectangle;
constexpr int Style = Image;
const QString Caption = QStringLiteral("Etiquette");
constexpr bool FontBold = false;
constexpr bool FontItalic = false;
constexpr int BorderStyle = FixedSingle;
constexpr ColorRef FillColor = LookColor::Cream;
constexpr bool Focus = false;
} // namespace Default

QFont containerFont(const QWidget* control)
{
    const QWidget* container = control->parentWidget();
    return container ? container->font() : QApplication::font();
}

QVariant pictureValue(const QPixmap& pixmap)
{
    return pixmap.isNull() ? QVariant() : QVariant(pixmap);
}

} // namespace

void LumenButton::InitProperties()
{
    const QWidget* container = parentWidget();
    const QColor background = container ? container->palette().color(container->backgroundRole())
                                        : QApplication::palette().color(QPalette::Window);
    setBackColor(fromQColor(background));
    QWidget::setFont(containerFont(this));
    m_look.lineC.color = LookColor::LightGrey;
    m_look.line2.color = LookColor::White;
    m_ToolTipText.clear();
    m_FillColor = LookColor::Cream;
    m_BorderStyle = None;
    m_Focus = false;
}

void LumenButton::ReadProperties(const PropertyBag& bag)
{
    using namespace BagValues;
    // Each key: the default when absent; a value that cannot be applied
    // leaves the attribute as it was.
    if (const auto c = toColor(bag.value(QStringLiteral("BackColor"), Default::BackColor)))
        m_backColor = *c;
    if (const auto c = toColor(bag.value(QStringLiteral("ForeColor"), Default::ForeColor))) {
        m_look.caption.color = *c;
        m_ForeColor = *c;
    }
    if (const auto b = toBool(bag.value(QStringLiteral("Enabled"), Default::Enabled)))
        QWidget::setEnabled(*b);
    if (bag.contains(QStringLiteral("Font"))) {
        if (const auto f = toFont(bag.value(QStringLiteral("Font"))))
            QWidget::setFont(*f);
    } else {
        QWidget::setFont(QFont()); // follow the container's font
    }
    if (const auto p = toPicture(bag.value(QStringLiteral("MouseIcon"))))
        m_mouseIcon = *p;
    if (const auto n = toInt(bag.value(QStringLiteral("MousePointer"), Default::MousePointer)))
        m_mousePointer = *n;
    applyMousePointer();
    if (const auto p = toPicture(bag.value(QStringLiteral("Picture"))))
        m_picture = *p;
    if (const auto b = toBool(bag.value(QStringLiteral("Stretch"), Default::Stretch)))
        m_look.picture.stretch = *b;
    if (const auto n = toInt(bag.value(QStringLiteral("Shape"), Default::Shape)))
        m_look.face.shape = *n;
    if (const auto n = toInt(bag.value(QStringLiteral("Style"), Default::Style)))
        m_Style = *n;
    if (const auto t = toText(bag.value(QStringLiteral("Caption"), Default::Caption)))
        applyCaptionText(*t);
    if (const auto t = toText(bag.value(QStringLiteral("ToolTipText"), QString())))
        m_ToolTipText = *t;
    if (const auto b = toBool(bag.value(QStringLiteral("FontBold"), Default::FontBold))) {
        QFont f = font();
        f.setBold(*b);
        QWidget::setFont(f);
    }
    if (const auto b = toBool(bag.value(QStringLiteral("FontItalic"), Default::FontItalic))) {
        QFont f = font();
        f.setItalic(*b);
        QWidget::setFont(f);
    }
    if (const auto n = toInt(bag.value(QStringLiteral("BorderStyle"), Default::BorderStyle)))
        m_BorderStyle = *n;
    if (const auto c = toColor(bag.value(QStringLiteral("FillColor"), Default::FillColor))) {
        m_look.face.fillColor = *c;
        m_FillColor = *c;
    }
    if (const auto b = toBool(bag.value(QStringLiteral("Focus"), Default::Focus)))
        m_Focus = *b;
    // A face read as an oval or a circle drops the lines of the shape it had
    // (or of its creation) at once, not at the next layout pass.
    hideLinesOffRoundFace(m_look);
    updateAccessKey();
    update();
}

void LumenButton::WriteProperties(PropertyBag& bag) const
{
    const auto write = [&bag](const char* key, const QVariant& value, const QVariant& def) {
        if (value != def)
            bag.setValue(QString::fromLatin1(key), value);
    };
    write("BackColor", BackColor(), Default::BackColor);
    // The colour last set or loaded, not the disabled tan the caption may
    // show at this moment: a bag saved while disabled must not keep the tan.
    write("ForeColor", m_ForeColor, Default::ForeColor);
    write("Enabled", Enabled(), Default::Enabled);
    write("Font", Font(), containerFont(this));
    write("MouseIcon", pictureValue(m_mouseIcon), QVariant());
    write("MousePointer", MousePointer(), Default::MousePointer);
    write("Picture", pictureValue(m_picture), QVariant());
    write("Stretch", Stretch(), Default::Stretch);
    write("Shape", Shape(), Default::Shape);
    write("Style", Style(), Default::Style);
    write("Caption", Caption(), Default::Caption);
    write("ToolTipText", ToolTipText(), QString());
    write("FontBold", FontBold(), Default::FontBold);
    write("FontItalic", FontItalic(), Default::FontItalic);
    write("BorderStyle", BorderStyle(), Default::BorderStyle);
    write("FillColor", m_FillColor, Default::FillColor);
    write("Focus", Focus(), Default::Focus);
}
