// Moving and sizing the note: its text area fitted to its size, its place
// and size recorded, and the mouse on its labels and boxes (drag by the
// grip, the date or the text; double-click to edit; right button).

#include "desk/postit/postitwindow.h"

#include "desk/postit/postitdesk.h"
#include "platform/twipsgeometry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSizeGrip>

#include <algorithm>

namespace tess::postit {

namespace {

// Places of the design, in twips.
constexpr int DateLeft = 390, DateTop = 30;
constexpr int TextLeft = 480, TextTop = 600;

}  // namespace

// The size is passed on before the geometry, and fitTextArea is called by hand because Qt sends no
// resize event when the size does not change and puts it off while the widget is hidden. Without
// that call the labels could keep their old places.
void PostItWindow::applyRecordGeometry()
{
    const NoteRecord& record = m_desk.record(m_index);
    setTextSize(record.textSize);
    setGeometry(twips::rect(record.left, record.top, record.width, record.height));
    fitTextArea();
    // Only -2 means off. mnuToujours_Click writes -1 or -2, but any other value in the record also
    // sets the mark.
    setAlwaysVisibleMark(record.alwaysVisible != -2);
}

// AjusterPostIt: the text fills the note below the date; the date runs
// along the top, right of the grip.
void PostItWindow::fitTextArea()
{
    const QPoint text = twips::point(TextLeft, TextTop);
    // The area keeps 4 pixels free at the right and bottom. With a note 200 wide and text.x() at
    // 32, the width is 200 - 32 - 4 = 164. The lower bound of 1 keeps the size positive when the
    // note is smaller than its margins.
    const QRect textRect(text, QSize(std::max(1, width() - text.x() - 4), std::max(1, height() - text.y() - 4)));
    LblTexte->setGeometry(textRect);
    // The boxes do not exist before createEditBoxes has run. It ends with a call to this method,
    // which gives them their first place.
    if (TxtTexte)
        TxtTexte->setGeometry(textRect);
    const QPoint date = twips::point(DateLeft, DateTop);
    const QRect dateRect(date, QSize(std::max(1, width() - date.x() - 4), std::max(1, text.y() - date.y())));
    LblDate->setGeometry(dateRect);
    // The date box gets about two thirds of the label's height: for a label 38 high, 38 / 3 gives
    // 12 and the box is 26 high.
    if (TxtDate)
        TxtDate->setGeometry(dateRect.adjusted(0, 0, 0, -dateRect.height() / 3));
    if (m_grip)
        m_grip->setGeometry(width() - 16, height() - 16, 16, 16);
}

void PostItWindow::recordPlaceAndSize()
{
    // activeNote() counts from 1 and m_index from 0. Only the active note, shown and not
    // minimized, writes its geometry, so sizes set on a hidden note do not replace the recorded
    // ones.
    if (isMinimized() || !isVisible() || m_desk.activeNote() != m_index + 1)
        return;
    NoteRecord& record = m_desk.record(m_index);
    record.width = static_cast<std::int16_t>(pixelsToTwips(width()));
    record.height = static_cast<std::int16_t>(pixelsToTwips(height()));
    record.left = static_cast<std::int16_t>(pixelsToTwips(x()));
    record.top = static_cast<std::int16_t>(pixelsToTwips(y()));
}

void PostItWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitTextArea();
    recordPlaceAndSize();
    // At the end of the session the record is still updated above, but the settings are not
    // written from here.
    if (!m_desk.isEnding())
        m_desk.saveSettings();
}

// A move by itself records nothing. A drag stores its place once, when the button is released in
// eventFilter, rather than at each step of the mouse.
void PostItWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
}

// --- The mouse and the keys on the labels and boxes ------------------------------

bool PostItWindow::isMoveHandle(QObject* watched) const
{
    return watched == Image1 || watched == LblDate || watched == LblTexte;
}

// Sees the events of the watched children before they do. Returning true keeps an event from the
// child; a break passes it on to the base class and then to the child.
bool PostItWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // A key that previewKey does not consume must still reach the box, so afterKey is queued
        // to run once the key has been handled. "+" is such a key while editing: it enlarges the
        // text and is typed as well.
        const bool consumed = previewKey(key);
        if (consumed)
            afterKey();
        else
            QMetaObject::invokeMethod(this, &PostItWindow::afterKey, Qt::QueuedConnection);
        return consumed;
    }
    case QEvent::FocusIn: {
        // A box that takes the focus selects all its text, unless the mouse
        // placed the cursor.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::MouseFocusReason) {
            // The selection in the date box is queued so that it comes after the line edit's own
            // handling of the focus, which could otherwise change it.
            if (watched == TxtDate)
                QMetaObject::invokeMethod(TxtDate, &QLineEdit::selectAll, Qt::QueuedConnection);
            else if (watched == TxtTexte)
                TxtTexte->selectAll();
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A scroll area receives its mouse events on the viewport, so the test is on that and not
        // on TxtTexte itself.
        if (TxtTexte && watched == TxtTexte->viewport() && mouse->button() == Qt::RightButton) {
            reduce();
            return true;
        }
        if (mouse->button() == Qt::RightButton && (watched == LblDate || watched == LblTexte)) {
            popUpMenu(mouse->globalPosition().toPoint());
            return true;
        }
        if (mouse->button() == Qt::LeftButton && isMoveHandle(watched)) {
            static_cast<QWidget*>(watched)->setCursor(Qt::SizeAllCursor);
            // The offset from the note's corner to the mouse stays fixed during the drag. Pressed
            // at (510, 320) with the note at (400, 300), it is (110, 20); with the mouse at (530,
            // 330) the note goes to (420, 310).
            m_dragOffset = mouse->globalPosition().toPoint() - pos();
            m_dragged = false;
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!isMoveHandle(watched))
            break;
        if (m_dragOffset && (mouse->buttons() & Qt::LeftButton)) {
            move(mouse->globalPosition().toPoint() - *m_dragOffset);
            m_dragged = true;
            return true;
        }
        static_cast<QWidget*>(watched)->setCursor(watched == Image1 ? Qt::SizeAllCursor : Qt::ArrowCursor);
        break;
    }
    case QEvent::MouseButtonRelease: {
        if (!isMoveHandle(watched) || !m_dragOffset)
            break;
        m_dragOffset.reset();
        if (watched != Image1)
            static_cast<QWidget*>(watched)->setCursor(Qt::ArrowCursor);
        // A click without movement saves nothing. Unlike recordPlaceAndSize, this does not ask
        // whether the note is the active one.
        if (m_dragged) {
            NoteRecord& record = m_desk.record(m_index);
            record.left = static_cast<std::int16_t>(pixelsToTwips(x()));
            record.top = static_cast<std::int16_t>(pixelsToTwips(y()));
            m_desk.saveSettings();
        }
        return true;
    }
    // Qt sends this event in place of the second press. The first release has already cleared
    // m_dragOffset, so the last release is not taken for the end of a drag.
    case QEvent::MouseButtonDblClick: {
        if (watched == LblDate || watched == LblTexte) {
            startEditing();
            return true;
        }
        if (TxtTexte && watched == TxtTexte->viewport()) {
            commit();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void PostItWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_editing) {
        commit();
        return;
    }
    // The base class handles a double-click as a press, so this leads back to mousePressEvent,
    // where the right button opens the menu.
    QWidget::mouseDoubleClickEvent(event);
}

}  // namespace tess::postit
