// LumenButton: mouse press, move and release, the hover poll, focus, keys,
// tooltips and painting.

#include "lumenkit/lumenbutton.h"

#include "lumenkit/buttonlookrules.h"
#include "lumenkit/buttonpainter.h"
#include "lumenkit/pointerprobe.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcutEvent>
#include <QTimer>
#include <QToolTip>

using namespace Lumenkit;

namespace {

// The platform's button mask: 1 left, 2 right, 4 middle.
int buttonMask(Qt::MouseButtons buttons)
{
    int mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= 1;
    if (buttons & Qt::RightButton)
        mask |= 2;
    if (buttons & Qt::MiddleButton)
        mask |= 4;
    return mask;
}

// The platform's modifier mask: 1 Shift, 2 Ctrl, 4 Alt.
int shiftMask(Qt::KeyboardModifiers modifiers)
{
    int mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= 1;
    if (modifiers & Qt::ControlModifier)
        mask |= 2;
    if (modifiers & Qt::AltModifier)
        mask |= 4;
    return mask;
}

bool isLabelStyle(int style)
{
    return style != Image && style != BleuImage;
}

} // namespace

LumenButton::Element LumenButton::elementAt(QPointF pos) const
{
    if (m_look.caption.visible && captionRect().contains(pos))
        return Element::Caption;
    if (m_look.picture.visible && pictureRect().contains(pos))
        return Element::Picture;
    return Element::Control;
}

QPointF LumenButton::elementOrigin(Element element) const
{
    switch (element) {
    case Element::Caption: return QPointF(m_look.caption.left, m_look.caption.top);
    case Element::Picture: return QPointF(m_look.picture.left, m_look.picture.top);
    case Element::Control: break;
    }
    return QPointF(0, 0);
}

bool LumenButton::pointerInside() const
{
    const ScreenRect window = m_probe->windowRect(*this);
    return window.containsInclusive(m_probe->pointerPosition());
}

// ---- Mouse ---------------------------------------------------------------------

void LumenButton::handlePress(QMouseEvent* e)
{
    m_pressedElement = elementAt(e->position());
    const QPointF at = e->position() - elementOrigin(m_pressedElement);
    m_MouseDown = 1;
    m_clickArmed = e->button() == Qt::LeftButton;
    QPointer<LumenButton> self(this);
    Boutons_SetState(BoutonEnfonce);
    if (!self)
        return;
    emit MouseDown(buttonMask(e->button()), shiftMask(e->modifiers()), float(at.x()),
                   float(at.y()));
}

void LumenButton::mousePressEvent(QMouseEvent* e)
{
    handlePress(e);
}

void LumenButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click is a press like the first.
    handlePress(e);
}

void LumenButton::mouseMoveEvent(QMouseEvent* e)
{
    const int buttons = buttonMask(e->buttons());
    // While a button is held the element that took the press keeps the
    // pointer, as the platform's capture does.
    const Element element = buttons != 0 ? m_pressedElement : elementAt(e->position());
    const QPointF at = e->position() - elementOrigin(element);
    if (buttons != 1) {
        QPointer<LumenButton> self(this);
        Boutons_SetState(BoutonSelectionne);
        if (!self)
            return;
        if (!m_TimerEnd->isActive())
            m_TimerEnd->start();
    }
    emit MouseMove(buttons, shiftMask(e->modifiers()), float(at.x()), float(at.y()));
}

void LumenButton::mouseReleaseEvent(QMouseEvent* e)
{
    const ScreenRect window = m_probe->windowRect(*this);
    const QPoint pointer = m_probe->pointerPosition();
    const QPointF at = e->position() - elementOrigin(m_pressedElement);
    const int button = buttonMask(e->button());
    const int shift = shiftMask(e->modifiers());
    // A press the control lost on the way (disabled, or taken by a pop-up
    // menu) makes no click of its release.
    const bool clicked = m_clickArmed && e->button() == Qt::LeftButton
                         && rect().contains(e->position().toPoint());
    m_clickArmed = false;

    // Pending paints and timers run here; input waits its turn, so the
    // host sees the events of the mouse in the order they happened.
    QPointer<LumenButton> self(this);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!self)
        return;

    if (!showReleased(window.containsInclusive(pointer)))
        return;
    m_MouseDown = 0;
    emit MouseUp(button, shift, float(at.x()), float(at.y()));
    if (self && clicked && isEnabled())
        emit Click();
}

// What a release shows: the hot look with the pointer inside, else the rest
// look with the poll stopped. False when the control went away meanwhile.
bool LumenButton::showReleased(bool inside)
{
    QPointer<LumenButton> self(this);
    if (inside) {
        Boutons_SetState(BoutonSelectionne);
    } else {
        Boutons_SetState(BoutonNormal);
        if (self)
            m_TimerEnd->stop();
    }
    return !self.isNull();
}

void LumenButton::TimerEnd_Timer()
{
    const bool inside = pointerInside();
    if (m_MouseDown != 1) {
        if (!inside) {
            m_TimerEnd->stop();
            Boutons_SetState(BoutonNormal);
        }
    } else {
        Boutons_SetState(inside ? BoutonEnfonce : BoutonSelectionne);
    }
}

// ---- Focus -------------------------------------------------------------------------

void LumenButton::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    // Switching to another window and back is not a focus move inside the
    // form: the focus look stays as it was.
    if (e->reason() == Qt::ActiveWindowFocusReason)
        return;
    if (e->reason() == Qt::PopupFocusReason) {
        comeBackFromPopup();
        return;
    }
    if (!m_Focus)
        return;
    m_HasFocus = true;
    if (m_MouseDown == 0 && m_Style == Etiquette)
        applyLabelFocusLook(m_look);
    else if (m_MouseDown == 0 && m_Style == Image)
        applyPictureFocusLook(m_look);
    update();
}

// A pop-up menu opened over a held press (a context menu opens on the
// press) takes the release with its mouse grab: the press is over, and the
// control shows what the pointer and the focus say.
void LumenButton::comeBackFromPopup()
{
    if (m_MouseDown == 1) {
        m_MouseDown = 0;
        m_clickArmed = false;
        const bool inside = pointerInside();
        if (!showReleased(inside))
            return;
        // The hot look lasts while the pointer stays: the poll watches it.
        if (inside && !m_TimerEnd->isActive())
            m_TimerEnd->start();
    }
    if (!m_Focus)
        return;
    m_HasFocus = true;
    if (m_State != BoutonNormal)
        return;
    if (m_Style == Etiquette)
        applyLabelFocusLook(m_look);
    else if (m_Style == Image)
        applyPictureFocusLook(m_look);
    update();
}

void LumenButton::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    if (!m_Focus)
        return;
    m_HasFocus = false;
    if (m_Style == Etiquette)
        applyLabelFocusLost(m_look);
    else if (m_Style == Image)
        applyPictureFocusLost(m_look, m_BorderStyle);
    update();
}

// ---- Keys ----------------------------------------------------------------------------

void LumenButton::keyReleaseEvent(QKeyEvent* e)
{
    // Space clicks the focused button, so that a keyboard user can press
    // picture buttons, which have no access key.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && e->modifiers() == Qt::NoModifier) {
        e->accept();
        AccessKeyPressed();
        return;
    }
    QWidget::keyReleaseEvent(e);
}

void LumenButton::updateAccessKey()
{
    if (m_accessKeyId != 0) {
        releaseShortcut(m_accessKeyId);
        m_accessKeyId = 0;
    }
    if (!isLabelStyle(m_Style))
        return;
    const QKeySequence key = QKeySequence::mnemonic(m_caption);
    if (!key.isEmpty())
        m_accessKeyId = grabShortcut(key, Qt::WindowShortcut);
}

void LumenButton::updateDefaultCancelKeys()
{
    for (int& id : m_defaultKeyIds) {
        if (id != 0)
            releaseShortcut(id);
        id = 0;
    }
    if (m_cancelKeyId != 0)
        releaseShortcut(m_cancelKeyId);
    m_cancelKeyId = 0;
    if (m_isDefault) {
        m_defaultKeyIds[0] = grabShortcut(QKeySequence(Qt::Key_Return), Qt::WindowShortcut);
        m_defaultKeyIds[1] = grabShortcut(QKeySequence(Qt::Key_Enter), Qt::WindowShortcut);
    }
    if (m_isCancel)
        m_cancelKeyId = grabShortcut(QKeySequence(Qt::Key_Escape), Qt::WindowShortcut);
}

// ---- Events ------------------------------------------------------------------------------

bool LumenButton::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Shortcut:
        if (isEnabled() && isVisible())
            AccessKeyPressed();
        return true;
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(e);
        const Element element = elementAt(help->pos());
        if (!m_ToolTipText.isEmpty() && element != Element::Control) {
            QToolTip::showText(help->globalPos(), m_ToolTipText, this);
            return true;
        }
        if (toolTip().isEmpty()) {
            QToolTip::hideText();
            e->ignore();
            return true;
        }
        break;
    }
    case QEvent::ToolTipChange:
        notifyAccessibleName();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void LumenButton::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Disabled between press and release, itself or with its window: the
    // press no longer counts for a click.
    if (e->type() == QEvent::EnabledChange && !isEnabled())
        m_clickArmed = false;
    if (m_designMode && e->type() == QEvent::PaletteChange)
        AmbientChanged();
}

void LumenButton::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    layOut();
}

void LumenButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ButtonContent content;
    content.backColor = m_backColor;
    content.size = size();
    content.caption = m_caption;
    content.font = font();
    content.captionHeight = float(captionHeight());
    content.picture = m_picture;
    paintButtonLookCached(painter, m_look, content);
}
