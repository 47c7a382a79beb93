/*
 * Lets assistive tools read and press a LumenButton through Qt's accessibility layer. Once the
 * factory is installed, QAccessible hands it a class name and an object, and gets back an
 * interface or null. Names, state and key bindings are worked out from the live button at each
 * query, so no copy can go stale. A press travels back to the button through the event loop.
 */
#include "lumenkit/lumenbuttonaccessible.h"

#include "lumenkit/lumenbutton.h"

#include <QKeySequence>
#include <QPointer>

#include <mutex>

namespace Lumenkit {

namespace {

QAccessibleInterface* lumenButtonFactory(const QString& className, QObject* object)
{
    // Qt asks again with each superclass name, so a class derived from LumenButton can get this
    // interface too.
    if (className == QLatin1String("LumenButton") && object && object->isWidgetType())
        return new LumenButtonAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

bool isPictureStyle(int style)
{
    return style == Image || style == BleuImage;
}

} // namespace

QString plainCaption(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QLatin1Char('&')) {
            // Only a pair yields "&"; a single marker is dropped, even at the end: "A&&B &C&"
            // gives "A&B C".
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += c == QLatin1Char('\n') ? QLatin1Char(' ') : c;
    }
    return out.simplified();
}

void installLumenButtonAccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(lumenButtonFactory); });
}

LumenButtonAccessible::LumenButtonAccessible(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Button)
{
    addControllingSignal(QStringLiteral("Click()"));
}

LumenButton* LumenButtonAccessible::button() const
{
    return static_cast<LumenButton*>(widget());
}

QString LumenButtonAccessible::text(QAccessible::Text t) const
{
    const LumenButton* b = button();
    switch (t) {
    case QAccessible::Name: {
        if (!b->accessibleName().isEmpty())
            return b->accessibleName();
        // A picture button can still hold a caption, as loading a bag without one applies
        // "Etiquette"; that text must not become its name.
        if (!isPictureStyle(b->Style())) {
            const QString caption = plainCaption(b->Caption());
            if (!caption.isEmpty())
                return caption;
        }
        if (!b->toolTip().isEmpty())
            return b->toolTip();
        return b->ToolTipText();
    }
    case QAccessible::Description:
        if (!b->accessibleDescription().isEmpty())
            return b->accessibleDescription();
        return b->toolTip().isEmpty() ? b->ToolTipText() : b->toolTip();
    case QAccessible::Accelerator: {
        // updateAccessKey() grabs no shortcut for picture styles, so a marker in their caption
        // must not be announced as a key.
        if (isPictureStyle(b->Style()))
            return QString();
        const QKeySequence key = QKeySequence::mnemonic(b->Caption());
        return key.toString(QKeySequence::NativeText);
    }
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State LumenButtonAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // A held button whose pointer has left shows BoutonSelectionne, so it reports hotTracked and
    // not pressed.
    s.pressed = button()->State() == BoutonEnfonce;
    s.hotTracked = button()->State() == BoutonSelectionne;
    return s;
}

QStringList LumenButtonAccessible::actionNames() const
{
    if (!widget()->isEnabled())
        return {};
    return {pressAction()};
}

void LumenButtonAccessible::doAction(const QString& actionName)
{
    if (actionName != pressAction() || !widget()->isEnabled())
        return;
    // Queued: the screen reader's call returns before the host reacts to
    // the click, which may open a modal dialogue.
    QPointer<LumenButton> target = button();
    QMetaObject::invokeMethod(
        target,
        [target] {
            // The button may be disabled or destroyed while the call waits in the queue, so both
            // are tested again here.
            if (target && target->isEnabled())
                target->AccessKeyPressed();
        },
        Qt::QueuedConnection);
}

QStringList LumenButtonAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction()) {
        const QString key = text(QAccessible::Accelerator);
        if (!key.isEmpty())
            return {key};
    }
    return {};
}

} // namespace Lumenkit
