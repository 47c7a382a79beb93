/*
 * Makes a label behave as a button for mouse, keyboard and screen readers. The caption is kept in
 * m_caption and not handed to QLabel, so size hints and painting are done here; when it is empty,
 * QLabel's own versions take over, which is how the picture form works. A left click, the Return,
 * Enter and Space keys and the accessible press action all end in the clicked signal, the last two
 * ways through activateWithoutMouse.
 */
#include "shell/window/clickablelabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace tess {
namespace {

// Screen readers meet a push button they can press, not static text.
class ClickableLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickableLabelAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Button)
    {
    }
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << pressAction();
    }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction()) {
            // The cast holds because the factory below makes this interface for ClickableLabel
            // objects alone.
            static_cast<ClickableLabel*>(widget())->activateWithoutMouse();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface* clickableLabelFactory(const QString& className, QObject* object)
{
    // The name must match the class name with its namespace, as Qt's meta-object gives it; after a
    // rename the label would lose its button role without any error.
    if (className == QLatin1String("tess::ClickableLabel") && object && object->isWidgetType())
        return new ClickableLabelAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void installAccessibilityOnce()
{
    // The static's initialiser runs once per process, however many labels are made, so the factory
    // is not installed again.
    static const bool installed = [] {
        QAccessible::installFactory(clickableLabelFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(parent), m_caption(text)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Without tracking, Qt sends moves only while a button is held, and hovered would not follow
    // the bare pointer.
    setMouseTracking(true);
    setAutoFillBackground(true);
    setAccessibleName(text.trimmed());
    installAccessibilityOnce();
}

// Passes an empty caption on, so that QLabel draws the pixmap, then undoes the background fill the
// other constructor turned on.
ClickableLabel::ClickableLabel(const QPixmap& picture, const QString& toolTip, QWidget* parent)
    : ClickableLabel(QString(), parent)
{
    setPixmap(picture);
    setScaledContents(true);
    setAutoFillBackground(false);
    setToolTip(toolTip);
    setAccessibleName(toolTip);
}

void ClickableLabel::setText(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    // sizeHint depends on the caption, so the layout has to ask for it again.
    updateGeometry();
    update();
}

int ClickableLabel::captionFlags() const
{
    // QLabel keeps the word-wrap flag with its alignment.
    return int(QStyle::visualAlignment(layoutDirection(), alignment())) | (wordWrap() ? Qt::TextWordWrap : 0);
}

QSize ClickableLabel::sizeHint() const
{
    if (m_caption.isEmpty())
        return QLabel::sizeHint();
    const int frame = 2 * frameWidth();
    // Wrapped text is measured at the label's present width, so the height fits that width;
    // otherwise 32767 stands for no limit. A text of 80 by 16 with a frame of 1 gives 82 by 18.
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, wordWrap() ? width() - frame : 32767, 32767),
                                                    captionFlags(), m_caption);
    return bounds.size() + QSize(frame, frame);
}

QSize ClickableLabel::minimumSizeHint() const { return m_caption.isEmpty() ? QLabel::minimumSizeHint() : sizeHint(); }

void ClickableLabel::paintEvent(QPaintEvent* event)
{
    if (m_caption.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), captionFlags(), palette(), isEnabled(), m_caption,
                          foregroundRole());
}

void ClickableLabel::setColours(const Colours& colours)
{
    m_colours = colours;
    applyColours();
}

void ClickableLabel::applyColours()
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, m_colours.text);
    // An invalid background colour means none: filling is turned off and what lies behind shows
    // through.
    setAutoFillBackground(m_colours.background.isValid());
    if (m_colours.background.isValid())
        p.setColor(QPalette::Window, m_colours.background);
    setPalette(p);
}

void ClickableLabel::activateWithoutMouse()
{
    // Sent before clicked, so a listener to both knows by then that no mouse was used. Having no
    // pointer position, clicked gets the label's bottom left corner on the screen.
    emit activatedWithoutMouse();
    emit clicked(mapToGlobal(rect().bottomLeft()));
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit rightPressed(event->globalPosition().toPoint());
    // Sent for any button, so a right press gives rightPressed first and then pressed.
    emit pressed();
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    emit released();
    // Qt sends the release to the widget that took the press, even with the pointer outside it;
    // leaving the label before letting go thus cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(event->globalPosition().toPoint());
    event->accept();
}

void ClickableLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Comes with each move, not once on entry, so slots must bear repeated calls.
    emit hovered();
    QLabel::mouseMoveEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activateWithoutMouse();
        event->accept();
        return;
    default:
        // Other keys go on to QLabel, which can let the parent have them.
        QLabel::keyPressEvent(event);
    }
}

// The focus shows with the highlighted look, as the pointer does.
void ClickableLabel::focusInEvent(QFocusEvent* event)
{
    emit hovered();
    QLabel::focusInEvent(event);
}

void ClickableLabel::focusOutEvent(QFocusEvent* event)
{
    update();
    QLabel::focusOutEvent(event);
}

}  // namespace tess
