// LumenButton: properties, methods and the layout pass. Mouse, focus, keys
// and painting are in lumenbuttonevents.cpp; the property bag in
// lumenbuttonpersistence.cpp.

#include "lumenkit/lumenbutton.h"

#include "lumenkit/aboutbox.h"
#include "lumenkit/buttonlookrules.h"
#include "lumenkit/lumenbuttonaccessible.h"
#include "lumenkit/pointerprobe.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPointer>
#include <QTimer>

using namespace Lumenkit;

namespace {

// Made on the first call and shared by the buttons that have no probe of their own.
std::shared_ptr<PointerProbe> systemProbe()
{
    static const auto probe = std::make_shared<SystemPointerProbe>();
    return probe;
}

} // namespace

LumenButton::LumenButton(QWidget* parent)
    : QWidget(parent)
    , m_probe(systemProbe())
{
    installLumenButtonAccessibility();
    // The control paints all of its pixels: its parent is never asked to
    // repaint behind it when its look changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events come only while a mouse button is held, and the hover poll
    // starts from a plain move over the control.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    // Creation settings of the elements.
    m_look.face.shape = ShapeRoundedRectangle;
    m_look.face.outline = false;
    m_look.face.fillColor = LookColor::Cream;
    m_look.picture = PictureLook{};
    m_look.caption.color = m_ForeColor;
    m_look.line1.visible = false;
    m_look.line2.visible = true;
    m_look.line3.visible = false;
    m_look.lineC.visible = true;
    m_look.lineC.color = LookColor::LightGrey;
    m_look.line2.color = LookColor::White;
    m_look.line1.color = LookColor::White;
    m_look.line3.color = LookColor::White;

    m_TimerEnd = new QTimer(this);
    // The interval is set but the timer isn't started, so a new button doesn't poll.
    m_TimerEnd->setInterval(100);
    connect(m_TimerEnd, &QTimer::timeout, this, &LumenButton::TimerEnd_Timer);
}

LumenButton::~LumenButton() = default;

// ---- Properties ------------------------------------------------------------

ColorRef LumenButton::BackColor() const
{
    return m_backColor;
}

void LumenButton::setBackColor(ColorRef color)
{
    m_backColor = color;
    update();
    notifyChanged("BackColor");
}

ColorRef LumenButton::ForeColor() const
{
    return m_look.caption.color;
}

void LumenButton::setForeColor(ColorRef color)
{
    // The colour is kept twice. The look's copy is the one drawn, and the disabled look may
    // replace it; m_ForeColor remembers what setEnabled(true) puts back.
    m_look.caption.color = color;
    m_ForeColor = color;
    update();
    notifyChanged("ForeColor");
}

bool LumenButton::Enabled() const
{
    // The control's own setting, whatever its container's.
    return !testAttribute(Qt::WA_Disabled);
}

void LumenButton::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    // Enabling goes through the whole layout pass, so Resize is emitted although the size is the
    // same. Disabling only alters the look in place.
    if (enabled) {
        m_look.caption.color = m_ForeColor;
        layOut();
    } else {
        applyDisabledLook(m_look);
        update();
    }
    notifyChanged("Enabled");
}

QFont LumenButton::Font() const
{
    return font();
}

void LumenButton::setFont(const QFont& font)
{
    QWidget::setFont(font);
    update();
    notifyChanged("Font");
}

quintptr LumenButton::hwnd() const
{
    // internalWinId() reports the handle as it stands, whereas winId() would create a native
    // window for the control.
    return quintptr(internalWinId());
}

QPixmap LumenButton::MouseIcon() const
{
    return m_mouseIcon;
}

void LumenButton::setMouseIcon(const QPixmap& icon)
{
    m_mouseIcon = icon;
    applyMousePointer();
    notifyChanged("MouseIcon");
}

int LumenButton::MousePointer() const
{
    return m_mousePointer;
}

void LumenButton::setMousePointer(int pointer)
{
    m_mousePointer = pointer;
    applyMousePointer();
    notifyChanged("MousePointer");
}

void LumenButton::applyMousePointer()
{
    // Indexed by the pointer value, 0 to 16. Entry 0 only fills its place, because 0 goes to
    // unsetCursor(). So do negative values, 17 and above, and 99 without a MouseIcon, and the
    // control then shows its parent's cursor.
    static const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,    Qt::IBeamCursor,
        Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,  Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor,
        Qt::PointingHandCursor,
    };
    if (m_mousePointer == 99 && !m_mouseIcon.isNull())
        setCursor(QCursor(m_mouseIcon));
    else if (m_mousePointer > 0 && m_mousePointer < int(std::size(shapes)))
        setCursor(shapes[m_mousePointer]);
    else
        unsetCursor();
}

QPixmap LumenButton::Picture() const
{
    return m_picture;
}

void LumenButton::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
    notifyChanged("Picture");
}

bool LumenButton::Stretch() const
{
    return m_look.picture.stretch;
}

void LumenButton::setStretch(bool stretch)
{
    m_look.picture.stretch = stretch;
    update();
    notifyChanged("Stretch");
}

QString LumenButton::Caption() const
{
    return m_caption;
}

void LumenButton::setCaption(const QString& caption)
{
    applyCaptionText(caption);
    notifyChanged("Caption");
}

void LumenButton::applyCaptionText(const QString& text)
{
    // The text is stored after the rule, so Caption() can differ from what was set: "a*b" reads
    // back as "a", a line feed and "b".
    m_caption = applyCaptionRule(text);
    updateAccessKey();
    update();
    notifyAccessibleName();
}

QString LumenButton::ToolTipText() const
{
    return m_ToolTipText;
}

void LumenButton::setToolTipText(const QString& text)
{
    m_ToolTipText = text;
    notifyAccessibleName();
    notifyChanged("ToolTipText");
}

bool LumenButton::FontBold() const
{
    return font().bold();
}

void LumenButton::setFontBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    // Calls the base setter because the control's own setFont() would announce a change of Font as
    // well as of FontBold.
    QWidget::setFont(f);
    update();
    notifyChanged("FontBold");
}

bool LumenButton::FontItalic() const
{
    return font().italic();
}

void LumenButton::setFontItalic(bool italic)
{
    QFont f = font();
    f.setItalic(italic);
    QWidget::setFont(f);
    update();
    notifyChanged("FontItalic");
}

int LumenButton::Shape() const
{
    return m_look.face.shape;
}

void LumenButton::setShape(int shape)
{
    m_look.face.shape = shape;
    applyShapeLines(m_look, m_BorderStyle, m_Style);
    update();
    notifyChanged("Shape");
}

int LumenButton::Style() const
{
    return m_Style;
}

void LumenButton::setStyle(int style)
{
    m_Style = style;
    // Puts BorderStyle and Focus back to the defaults of the new style, so a host that wants other
    // values sets them after Style. It comes before layOut(), which reads the border style.
    ChangeStyle();
    layOut();
    updateAccessKey();
    notifyAccessibleName();
    notifyChanged("Style");
}

int LumenButton::BorderStyle() const
{
    return m_BorderStyle;
}

void LumenButton::setBorderStyle(int border)
{
    m_BorderStyle = border;
    applyBorderStyle(m_look, border, m_Style);
    update();
    notifyChanged("BorderStyle");
}

ColorRef LumenButton::FillColor() const
{
    return m_look.face.fillColor;
}

void LumenButton::setFillColor(ColorRef color)
{
    // BleuEtiquette alone takes the colour, both in the face and in m_FillColor, which later
    // states and layouts start from. In another style the argument is dropped, the face turns
    // cream and m_FillColor keeps its value.
    if (m_Style == BleuEtiquette) {
        m_look.face.fillColor = color;
        m_FillColor = color;
    } else {
        m_look.face.fillColor = LookColor::Cream;
    }
    update();
    notifyChanged("FillColor");
}

bool LumenButton::Focus() const
{
    return m_Focus;
}

void LumenButton::setFocus(bool showsFocus)
{
    m_Focus = showsFocus;
    notifyChanged("Focus");
}

// ---- Methods -----------------------------------------------------------------

void LumenButton::Boutons_SetState(int state)
{
    // The look changes in two steps: the colours first, then the picture's position once pending
    // paints have run. Asking again for the current state costs no repaint.
    if (state == m_State)
        return;
    m_State = state;
    // Another value is recorded, and State() returns it, but the look stays as it was.
    if (state != BoutonNormal && state != BoutonEnfonce && state != BoutonSelectionne)
        return;
    applyStateLook(m_look, state, StateInput{m_Style, m_BorderStyle, m_HasFocus, m_FillColor});
    update();

    // Let the colour change be painted before the picture moves. Input
    // waits: a release run inside the press handler would reach the host
    // before the press.
    QPointer<LumenButton> self(this);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The events just processed may have deleted this button, after which no member can be
    // touched.
    if (!self)
        return;
    // The second repaint is needed only when the step reports a change and the picture is visible.
    if (applyPictureStep(m_look, state, m_ImageRestLeft) && m_look.picture.visible)
        update();
}

void LumenButton::ChangeStyle()
{
    // Any value other than the two picture styles counts as a label style. The members are
    // assigned directly, so no PropertyChanged is emitted for BorderStyle or Focus, and the look
    // waits for the layout pass that setStyle() runs next.
    if (m_Style != Image && m_Style != BleuImage) {
        m_BorderStyle = FixedSingle;
        m_Focus = true;
    } else {
        m_BorderStyle = None;
        m_Focus = false;
    }
}

void LumenButton::SetFocus()
{
    QWidget::setFocus(Qt::OtherFocusReason);
}

void LumenButton::ShowAboutBox()
{
    // The box is parented to the top-level window rather than to the button. exec() returns once
    // it is closed, and the box goes with the scope.
    FrmAbout box(window());
    box.exec();
}

void LumenButton::AccessKeyPressed()
{
    if (isEnabled())
        emit Click();
}

bool LumenButton::Default() const
{
    return m_isDefault;
}

void LumenButton::setDefault(bool isDefault)
{
    m_isDefault = isDefault;
    updateDefaultCancelKeys();
}

bool LumenButton::Cancel() const
{
    return m_isCancel;
}

void LumenButton::setCancel(bool isCancel)
{
    m_isCancel = isCancel;
    updateDefaultCancelKeys();
}

void LumenButton::AmbientChanged()
{
    // At run time the control keeps the BackColor its host gave it.
    if (!m_designMode)
        return;
    const QWidget* container = parentWidget();
    // backgroundRole() is the palette role the container really uses, which need not be Window.
    // The setter also emits PropertyChanged, on which the host saves the colour.
    if (container)
        setBackColor(fromQColor(container->palette().color(container->backgroundRole())));
}

bool LumenButton::isPollRunning() const
{
    return m_TimerEnd->isActive();
}

void LumenButton::setPointerProbe(std::shared_ptr<PointerProbe> probe)
{
    // A null argument falls back to the shared probe, so m_probe isn't null after this call.
    m_probe = probe ? std::move(probe) : systemProbe();
}

QSize LumenButton::sizeHint() const
{
    return QSize(65, 22);
}

// ---- Layout ------------------------------------------------------------------

qreal LumenButton::captionHeight() const
{
    // The first line counts for its height and each further one for a line spacing: with a height
    // of 15 and a spacing of 18, two lines give 15 + 18 = 33. An empty caption counts as one line.
    const QFontMetricsF metrics(font());
    const int lines = int(m_caption.count(QLatin1Char('\n'))) + 1;
    return metrics.height() + (lines - 1) * metrics.lineSpacing();
}

QRectF LumenButton::captionRect() const
{
    return QRectF(m_look.caption.left, m_look.caption.top, m_look.caption.width, captionHeight());
}

QRectF LumenButton::pictureRect() const
{
    // A stretched or absent picture takes the box held in the look. Otherwise the look gives only
    // the corner and the pixmap its own size in logical pixels: 48 device pixels at ratio 2 count
    // as 24.
    const PictureLook& p = m_look.picture;
    if (p.stretch || m_picture.isNull())
        return QRectF(p.left, p.top, p.width, p.height);
    return QRectF(QPointF(p.left, p.top), m_picture.deviceIndependentSize());
}

// Gathers the size, styles, caption height and picture size into a LayoutInput and lets
// layOutLook() rewrite m_look from it. Resize is emitted on each pass, whether or not the size
// changed.
void LumenButton::layOut()
{
    // Comes before captionHeight(), which counts the line feeds that the rule puts in the text.
    m_caption = applyCaptionRule(m_caption);
    LayoutInput in;
    in.style = m_Style;
    in.borderStyle = m_BorderStyle;
    in.innerWidth = float(width());
    in.innerHeight = float(height());
    in.captionHeight = float(captionHeight());
    // Without a picture the look's present size is handed back to the layout in place of a size of
    // zero.
    if (m_picture.isNull()) {
        in.pictureWidth = m_look.picture.width;
        in.pictureHeight = m_look.picture.height;
    } else {
        const QSizeF natural = m_picture.deviceIndependentSize();
        in.pictureWidth = float(natural.width());
        in.pictureHeight = float(natural.height());
    }
    in.fillColor = m_FillColor;
    layOutLook(m_look, in);
    // Taken right after the layout, while the picture is at rest; Boutons_SetState() passes it on
    // as the reference for moving the picture.
    m_ImageRestLeft = m_look.picture.left;
    update();
    emit Resize();
}

// ---- Notifications -------------------------------------------------------------

void LumenButton::notifyChanged(const char* name)
{
    emit PropertyChanged(QString::fromLatin1(name));
}

void LumenButton::notifyAccessibleName()
{
    // With no assistive technology active, the event isn't built at all.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
