/*
 * Serves many controls with one tip window, driven by an event filter. Enter, or focus by Tab,
 * calls startDelay, which records the control in m_active and starts m_delay; its timeout runs
 * showTipFor, which sizes, places and shapes the window, shows it and starts m_visible. That
 * second timeout, or an event such as Leave or a key press, ends in hideTip, which stops both
 * timers and clears m_active. paintEvent looks the text up again through m_active and must use the
 * same measures as tipSizeFor and showTipFor, or text and outline no longer fit the window.
 */
#include "services/window/tipwindow.h"

#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolTip>

namespace tess {

namespace {

constexpr int kPlainPadding = 3;
constexpr int kBalloonPadding = 8;
constexpr int kStemHeight = 12;
constexpr int kStemInset = 16;   // from the balloon's left edge
constexpr int kCornerRadius = 8;
constexpr int kCursorGap = 20;   // a plain tip shows this far below the mouse

}  // namespace

TipWindow::TipWindow(QWidget* owner, bool balloon)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint)
{
    m_style.balloon = balloon;
    setObjectName(balloon ? QStringLiteral("BulleBallon") : QStringLiteral("Bulle"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // If the tip took the mouse, opening under the pointer would send the control a Leave, and
    // eventFilter would hide the tip at once.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFont(QToolTip::font());
    m_delay.setSingleShot(true);
    m_visible.setSingleShot(true);
    // m_active is a QPointer: it turns null if the control is destroyed during the delay, and then
    // nothing is shown.
    connect(&m_delay, &QTimer::timeout, this, [this] {
        if (m_active)
            showTipFor(m_active, m_cursor.isNull() ? QCursor::pos() : m_cursor);
    });
    connect(&m_visible, &QTimer::timeout, this, &TipWindow::hideTip);
}

TipWindow::~TipWindow()
{
    // removeTool erases the entry, so the loop takes the first one afresh each time instead of
    // keeping an iterator.
    while (!m_tools.empty())
        removeTool(m_tools.begin()->first);
}

void TipWindow::addTool(QWidget* control, const QString& text, bool centred)
{
    if (!control)
        return;
    // A second call for a watched control changes its text and centring but keeps
    // previousDescription; saving it again would store the tip's own text as the one to restore.
    if (!hasTool(control)) {
        control->installEventFilter(this);
        connect(control, &QObject::destroyed, this, [this, control] { m_tools.erase(control); });
        m_tools[control].previousDescription = control->accessibleDescription();
    }
    Tool& tool = m_tools[control];
    tool.text = text;
    tool.centred = centred;
    control->setAccessibleDescription(text);
}

void TipWindow::removeTool(QWidget* control)
{
    const auto found = m_tools.find(control);
    if (found == m_tools.end())
        return;
    control->removeEventFilter(this);
    disconnect(control, &QObject::destroyed, this, nullptr);
    // The old description comes back only while the present one is still the tip's; one set
    // elsewhere in the meantime stays.
    if (control->accessibleDescription() == found->second.text)
        control->setAccessibleDescription(found->second.previousDescription);
    m_tools.erase(found);
    if (m_active == control)
        hideTip();
}

bool TipWindow::hasTool(QWidget* control) const
{
    return m_tools.count(control) > 0;
}

QString TipWindow::toolText(QWidget* control) const
{
    const auto found = m_tools.find(control);
    return found == m_tools.end() ? QString() : found->second.text;
}

void TipWindow::startDelay(QWidget* control)
{
    m_active = control;
    // Stopped so that the time left to an earlier tip cannot hide the new one.
    m_visible.stop();
    m_delay.start(qMax(0, m_style.delayMs));
}

bool TipWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || !hasTool(control))
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ToolTip:
        return true;  // this window shows the tip, not Qt's own
    case QEvent::Enter:
        m_cursor = QCursor::pos();
        startDelay(control);
        break;
    case QEvent::MouseMove:
        // The recorded position follows the mouse until the tip shows, then stays put.
        if (!isVisible())
            m_cursor = QCursor::pos();
        break;
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            m_cursor = {};  // by keyboard: below the control
            startDelay(control);
        }
        break;
    }
    case QEvent::Leave:
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        // An event from another watched control leaves the present tip alone.
        if (m_active == control)
            hideTip();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

QRect TipWindow::textRectFor(const QString& text) const
{
    const QFontMetrics metrics(font());
    const int wrapWidth = m_style.maxWidthPixels > 0 ? m_style.maxWidthPixels : 10000;
    return metrics.boundingRect(QRect(0, 0, wrapWidth, 10000), Qt::TextWordWrap | Qt::AlignLeft, text);
}

QSize TipWindow::tipSizeFor(const QString& text) const
{
    const QRect textRect = textRectFor(text);
    const int padding = m_style.balloon ? kBalloonPadding : kPlainPadding;
    // The last 2 is one pixel of border on each side. A text of 100 by 16 gives 108 by 24 as a
    // plain tip; as a balloon 118 by 34, then 46 high with the stem.
    QSize size(textRect.width() + 2 * padding + 2, textRect.height() + 2 * padding + 2);
    if (m_style.balloon)
        size.rheight() += kStemHeight;
    return size;
}

void TipWindow::showTipFor(QWidget* control, const QPoint& cursor)
{
    const auto found = m_tools.find(control);
    // The map is searched before control is dereferenced, so a null or unknown pointer gets no
    // further than this test.
    if (found == m_tools.end() || found->second.text.isEmpty() || !control->isVisible()) {
        hideTip();
        return;
    }
    m_active = control;
    m_delay.stop();
    const Tool& tool = found->second;
    const QSize size = tipSizeFor(tool.text);
    resize(size);

    // Centred tips and tips shown for the keyboard hang below the control;
    // the others below the mouse.
    const QRect controlOnScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
    QPoint topLeft;
    const bool belowControl = tool.centred || cursor.isNull();
    if (belowControl) {
        topLeft = QPoint(tool.centred ? controlOnScreen.center().x() - size.width() / 2
                                      : controlOnScreen.left(),
                         controlOnScreen.bottom() + 2);
        m_stemLeft = !tool.centred;
    } else {
        // The balloon starts kStemInset to the left so that its stem points at the mouse: for a
        // cursor at x = 300 the window starts at 284 and the stem tip is at 284 + 16 = 300, unless
        // the screen edge below moves it.
        topLeft = m_style.balloon ? QPoint(cursor.x() - kStemInset, cursor.y() + kCursorGap / 2)
                                  : QPoint(cursor.x(), cursor.y() + kCursorGap);
        m_stemLeft = true;
    }
    if (QScreen* screen = control->screen()) {
        const QRect area = screen->availableGeometry();
        // With an area from 0 to 1919 and a tip 120 wide, a left edge of 1900 becomes 1799. The
        // inner qMax keeps the upper bound from falling below the lower one when the tip is larger
        // than the screen, and its left edge then stays visible.
        topLeft.setX(qBound(area.left(), topLeft.x(), qMax(area.left(), area.right() - size.width())));
        topLeft.setY(qBound(area.top(), topLeft.y(), qMax(area.top(), area.bottom() - size.height())));
    }
    move(topLeft);
    setAccessibleName(tool.text);

    if (m_style.balloon) {
        QPainterPath outline;
        const QRectF body(0, kStemHeight, size.width(), size.height() - kStemHeight);
        outline.addRoundedRect(body, kCornerRadius, kCornerRadius);
        const qreal stemX = m_stemLeft ? kStemInset : size.width() / 2.0;
        QPainterPath stem;
        // The stem's base reaches one pixel into the body, so that united() joins the two into a
        // single outline.
        stem.moveTo(stemX - 8, kStemHeight + 1);
        stem.lineTo(stemX, 0);
        stem.lineTo(stemX + 8, kStemHeight + 1);
        stem.closeSubpath();
        setMask(QRegion(outline.united(stem).toFillPolygon().toPolygon()));
    } else {
        // The style can change between two tips, so a mask left by a balloon has to go.
        clearMask();
    }
    show();
    raise();
    update();
    // With visibleMs at 0 or less no hiding is timed here, and the tip waits for an event or a
    // call to hideTip.
    if (m_style.visibleMs > 0)
        m_visible.start(m_style.visibleMs);
}

void TipWindow::hideTip()
{
    m_delay.stop();
    m_visible.stop();
    m_active = nullptr;
    hide();
}

void TipWindow::paintEvent(QPaintEvent*)
{
    if (!m_active)
        return;
    const QString text = toolText(m_active);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_style.balloon);
    const QColor border = m_style.text;
    int top = 0;
    if (m_style.balloon) {
        top = kStemHeight;
        QPainterPath outline;
        // The half-pixel offsets centre the one-pixel pen on whole pixels, which keeps the
        // antialiased border sharp. The stem must follow m_stemLeft as in showTipFor, or the mask
        // would cut it off.
        outline.addRoundedRect(QRectF(0.5, kStemHeight + 0.5, width() - 1, height() - kStemHeight - 1),
                               kCornerRadius, kCornerRadius);
        const qreal stemX = m_stemLeft ? kStemInset : width() / 2.0;
        QPainterPath stem;
        stem.moveTo(stemX - 8, kStemHeight + 1);
        stem.lineTo(stemX, 0.5);
        stem.lineTo(stemX + 8, kStemHeight + 1);
        stem.closeSubpath();
        painter.setPen(QPen(border, 1));
        painter.setBrush(m_style.background);
        painter.drawPath(outline.united(stem));
    } else {
        painter.fillRect(rect(), m_style.background);
        painter.setPen(QPen(border, 1));
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    const int padding = m_style.balloon ? kBalloonPadding : kPlainPadding;
    // Takes off what tipSizeFor added: a plain tip 108 wide leaves 108 - 6 - 2 = 100 for the text,
    // so it wraps as it was measured.
    const QRect textArea(padding + 1, top + padding + 1, width() - 2 * padding - 2,
                         height() - top - 2 * padding - 2);
    painter.setPen(m_style.text);
    painter.drawText(textArea, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace tess
